// fesko-bilddaten <out.cpp>: draws every picture of the game once and writes
// them as C++ source, pixel for pixel, so the game can show them at start
// without drawing them (EingebauteBilder in view/bilder.h).
#include "view/bilder.h"

#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

using namespace fesko;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: fesko-bilddaten <Ausgabe.cpp>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    Bilder bilder = ErzeugeBilder();

    std::ostringstream daten;
    std::ostringstream eintraege;
    int nummer = 0;
    JedesBild(bilder, [&](const QImage& bild) {
        if (bild.isNull()) {
            eintraege << "    {nullptr, 0, 0, 0, 0},\n";
            return;
        }
        const qsizetype groesse = bild.sizeInBytes();
        daten << "alignas(16) const char d" << nummer << "[] =\n    \"";
        const auto* bytes = reinterpret_cast<const unsigned char*>(bild.constBits());
        for (qsizetype i = 0; i < groesse; ++i) {
            if (i > 0 && i % 40 == 0)
                daten << "\"\n    \"";
            char puffer[5];
            std::snprintf(puffer, sizeof puffer, "\\%03o", unsigned(bytes[i]));
            daten << puffer;
        }
        daten << "\";\n";
        eintraege << "    {d" << nummer << ", " << bild.width() << ", " << bild.height() << ", "
                  << bild.bytesPerLine() << ", " << int(bild.format()) << "},\n";
        ++nummer;
    });

    std::ofstream aus(argv[1], std::ios::binary);
    aus << "// Made by fesko-bilddaten when the game was built; do not edit.\n"
           "#include \"view/bilder.h\"\n\n"
           "namespace fesko {\n\nnamespace {\n\n"
        << daten.str()
        << "\nstruct Eintrag {\n"
           "    const char* daten;\n"
           "    int breite, hoehe, zeile, format;\n"
           "};\n\n"
           "const Eintrag eintraege[] = {\n"
        << eintraege.str()
        << "};\n\n} // namespace\n\n"
           "Bilder EingebauteBilder() {\n"
           "    Bilder b;\n"
           "    const Eintrag* e = eintraege;\n"
           "    JedesBild(b, [&e](QImage& bild) {\n"
           "        if (e->daten)\n"
           "            bild = QImage(reinterpret_cast<const uchar*>(e->daten), e->breite, "
           "e->hoehe, e->zeile,\n"
           "                          QImage::Format(e->format));\n"
           "        ++e;\n"
           "    });\n"
           "    b.Icon = IconAus(b.IconBilder);\n"
           "    return b;\n"
           "}\n\n} // namespace fesko\n";
    aus.close();
    if (!aus) {
        std::fprintf(stderr, "kann %s nicht schreiben\n", argv[1]);
        return 1;
    }
    return 0;
}
