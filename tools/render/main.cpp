// fesko-render <seed> <outdir>: draws the scene of a new game for every
// layout, start position and opponent, one late position and one finished
// game, each as a PNG, so the meadow and the panel can be looked at without
// the window. The selection frame is drawn on top when it is visible, as the
// window shows it.
#include "play/auswahlrahmen.h"
#include "play/spielablauf.h"
#include "rules/computer.h"
#include "rules/spielende.h"
#include "rules/wiesen.h"
#include "rules/zugfolge.h"
#include "shell/klang.h"
#include "shell/maler.h"
#include "view/hilfen.h"
#include "view/szene.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using namespace fesko;

namespace {

// A few colour sets, so that every palette width appears among the pictures.
void WaehleFarben(Einstellungen& e, int wiese) {
    static const std::array<std::array<std::uint8_t, 9>, 4> saetze{{
        {0, 1, 1, 1, 1, 1, 1, 1, 1}, // all eight
        {0, 1, 0, 1, 1, 0, 1, 0, 1}, // 1, 3, 4, 6, 8
        {0, 0, 1, 1, 1, 1, 1, 1, 0}, // 2 to 7
        {0, 1, 1, 1, 1, 1, 1, 1, 0}, // 1 to 7
    }};
    e.BlumenAktiv = saetze[static_cast<std::size_t>((wiese - 1) % 4)];
    e.FarbZahl = static_cast<std::uint8_t>(AktiveFarben(e));
}

// The pictures are made by the game's own flow, without sound and without
// questions (the early end is not enabled here).
struct Stumm : Klang {
    bool TonAn() const override { return false; }
    void Effekt(const std::string&) override {}
    void StartSound() override {}
    void StopSound() override {}
};

struct ImmerJa : Fragesteller {
    void Frage(const std::string&, std::function<void(Antwort)> antwort) override {
        antwort(Antwort::Ja);
    }
};

// One greedy move for the player to move; false if he has no colour left.
bool GierigerZug(Spielzustand& s, const Einstellungen& e, Szene& szene) {
    const int farbe = GierigeFarbe(s, e, s.Spieler(s.AmZug));
    if (farbe == 0)
        return false;
    szene.ZeigeZug(Wachse(s, farbe));
    return true;
}

bool Speichere(const Szene& szene, const Auswahlrahmen& rahmen, const QString& datei) {
    QImage bild = szene.Kopie().copy();
    if (rahmen.Sichtbar()) {
        QPainter p(&bild);
        p.setPen(QColor(255, 255, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(szene.AuswahlRechteck(rahmen.Slot()).adjusted(0, 0, -1, -1));
    }
    if (!bild.save(datei)) {
        std::fprintf(stderr, "fesko-render: %s kann nicht geschrieben werden\n", qPrintable(datei));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: fesko-render <seed> <outdir>\n");
        return 2;
    }
    const auto seed = std::strtoull(argv[1], nullptr, 10);
    const QString ordner = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(ordner)) {
        std::fprintf(stderr, "fesko-render: Ordner %s fehlt\n", argv[2]);
        return 1;
    }

    Spielzustand s;
    Einstellungen e;
    Szene szene(s, e);
    Zufall z(seed);
    Stumm stumm;
    ImmerJa ja;
    Spielablauf ablauf(s, e, z, ja);
    Auswahlrahmen rahmen;
    Spielhilfen hilfen(s, e);
    Maler maler(ablauf, s, e, szene, rahmen, hilfen, stumm);
    ablauf.Beobachte(maler);
    bool gut = true;

    for (int wiese = 1; wiese <= WiesenZahl; ++wiese)
        for (int start = 0; start <= 2; ++start)
            for (int gegner = 0; gegner <= 1; ++gegner) {
                e = Einstellungen{};
                e.Wiese = static_cast<std::uint8_t>(wiese);
                e.StartPos = static_cast<std::uint8_t>(start);
                e.Gegner = static_cast<std::uint8_t>(gegner);
                if (gegner == 1) {
                    e.Name1 = "SPIELER 1";
                    e.Name2 = "SPIELER 2";
                }
                WaehleFarben(e, wiese);
                ablauf.NewGameClick();
                gut &= Speichere(szene, rahmen,
                                 QStringLiteral("%1/wiese%2_start%3_gegner%4.png")
                                     .arg(ordner)
                                     .arg(wiese)
                                     .arg(start)
                                     .arg(gegner));
            }

    // Names that test the lettering: the widest upper-case name, umlauts,
    // right-to-left script and an emoji.
    e = Einstellungen{};
    e.Name1 = "WWWWWWWWWW";
    e.Name2 = "ÄÖÜ שלום 😀";
    ablauf.NewGameClick();
    gut &= Speichere(szene, rahmen, ordner + QStringLiteral("/namen.png"));

    // A late position: both sides play greedily until one is close to winning.
    e = Einstellungen{};
    e.Wiese = 4;
    ablauf.NewGameClick();
    const int schwelle = Siegschwelle(e.Wiese);
    for (int zuege = 0;
         zuege < 2000 && std::max(Punkte(s.Spieler1), Punkte(s.Spieler2)) < schwelle - 40;
         ++zuege) {
        if (!GierigerZug(s, e, szene))
            break;
        s.AmZug = static_cast<std::uint8_t>(3 - s.AmZug);
        szene.SpielerWechsel();
    }
    gut &= Speichere(szene, rahmen, ordner + QStringLiteral("/spaet.png"));

    // The same game played to its end, with the banner and the cup.
    for (int zuege = 0; zuege < 2000 && !SpielIstAus(s, e); ++zuege) {
        if (!GierigerZug(s, e, szene))
            break;
        if (SpielIstAus(s, e))
            break;
        s.AmZug = static_cast<std::uint8_t>(3 - s.AmZug);
        szene.SpielerWechsel();
    }
    if (BeendeWennEntschieden(s, e)) {
        szene.ZeigeSpielende(s.Sieger);
        rahmen.SetzeSichtbar(false);
    }
    gut &= Speichere(szene, rahmen, ordner + QStringLiteral("/spielende.png"));

    return gut ? 0 : 1;
}
