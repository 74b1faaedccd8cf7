#include "shell/befehlszeile.h"

#include "shell/sprache.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fesko {

namespace {

void Beschreibe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "Befehlszeile",
        "Fesko – Strategiespiel für zwei auf einer Blumenwiese aus 1056 Sechsecken.\n"
        "Gespielt wird gegen den Computer, zu zweit an einem Bildschirm oder über das "
        "Netzwerk (TCP-Port 47110).\n"
        "Die Musik braucht einen General-MIDI-Soundfont (SDL_SOUNDFONTS oder die Pakete "
        "timgm6mb-soundfont, fluid-soundfont-gm); siehe man fesko."));
    parser.addHelpOption();
    parser.addVersionOption();
}

bool IstAuskunft(const char* argument) {
    for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
        if (std::strcmp(argument, option) == 0)
            return true;
    return false;
}

} // namespace

void BeantworteAuskunft(int argc, char** argv) {
    bool gefragt = false;
    for (int i = 1; i < argc && !gefragt; ++i)
        gefragt = IstAuskunft(argv[i]);
    if (!gefragt)
        return;
    // A core application is enough for the texts; no display is opened.
    QCoreApplication app(argc, argv);
    QTranslator spiel;
    QTranslator qt;
    SetzeSprache(WaehleSprache(UmgebungDesProzesses()), spiel, qt);
    QCommandLineParser parser;
    Beschreibe(parser);
    // Other arguments beside the question are not checked: the answer is the same.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    parser.showHelp(0);
}

void PruefeArgumente() {
    if (QCoreApplication::arguments().size() <= 1)
        return;
    QCommandLineParser parser;
    Beschreibe(parser);
    // Prints Qt's message for an unknown option and ends with status 1.
    parser.process(QCoreApplication::arguments());
    if (!parser.positionalArguments().isEmpty()) {
        // The game takes no file or other argument of its own.
        std::fprintf(
            stderr, "fesko: %s\n",
            qPrintable(QCoreApplication::translate(
                           "Befehlszeile", "unerwartetes Argument \"%1\" (siehe fesko --help)")
                           .arg(parser.positionalArguments().constFirst())));
        std::exit(1);
    }
}

} // namespace fesko
