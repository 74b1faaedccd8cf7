#include "szene.h"

#include "view/palette.h"

#include <QPainter>
#include <QString>

#include <algorithm>
#include <string>

namespace fesko {

namespace {

constexpr int NamenBreite = 154;
constexpr int NamenHoehe = 13;
constexpr QPoint NamenLinks{25, 452};
constexpr QPoint NamenRechts{593, 452};
// The strip that `SpielerWechsel` brings to the screen: both name images,
// from the left one's first column to x 750, and y 452 to 465. It ends
// above the score digits.
constexpr QRect NamenStreifen{QPoint(25, 452), QPoint(749, 465)};

constexpr QPoint BannerPos{206, 449};
constexpr QPoint PokalLinks{215, 452};
constexpr QPoint PokalRechts{521, 452};

constexpr int ZiffernBreite = 14;
constexpr int ZiffernHoehe = 19;
constexpr int ZiffernY = 467;

// Left x of the hundreds digit: the tens and units follow 14 px apart.
constexpr int ZiffernLinks(int spieler) {
    return spieler == 1 ? 81 : 649;
}

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// The pixel size of the name font: the largest one at which a line fits the
// 13 px strip and ten of the widest upper-case letter fit its 154 px.
QFont WaehleNamenSchrift() {
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setBold(true);
    // Antialiased edges would be grey, not black, so they would not drop out
    // with the black ground and would leave a dark fringe on the grass.
    schrift.setStyleStrategy(QFont::NoAntialias);
    for (int groesse = NamenHoehe; groesse > 6; --groesse) {
        schrift.setPixelSize(groesse);
        const QFontMetrics fm(schrift);
        if (fm.height() <= NamenHoehe &&
            fm.horizontalAdvance(QStringLiteral("WWWWWWWWWW")) <= NamenBreite)
            break;
    }
    return schrift;
}

} // namespace

Szene::Szene(const Spielzustand& s, const Einstellungen& e, const Bilder& b)
    : s_(s), e_(e), b_(b), kopie_(Breite, Hoehe, QImage::Format_RGB32),
      spielernamen_(NamenBreite, NamenHoehe, QImage::Format_RGB32),
      namenSchrift_(WaehleNamenSchrift()) {
    kopie_.fill(Qt::black);
    spielernamen_.fill(Qt::black);
}

void Szene::SetzeFeinskala(double skala) {
    if (skala <= 1) {
        fein_.reset();
        return;
    }
    if (fein_ && fein_->Skala() == skala)
        return;
    fein_ = std::make_unique<Feinbild>(skala, b_);
    // The fine picture is drawn from the game state, the way a loaded or
    // taken back game is drawn; the 1x picture and the screen are left as
    // they were.
    const QImage einfach = kopie_;
    Bildschirm* const bildschirm = bildschirm_;
    bildschirm_ = nullptr;
    if (s_.MarkerPos[1] != 0)
        ZeichneSpielstand();
    else if (kopie_.pixel(0, 0) != qRgb(0, 0, 0))
        ShowBackground();
    kopie_ = einfach;
    bildschirm_ = bildschirm;
}

QPoint Szene::ZellenPosition(int k) {
    const int reihe = Reihe(k);
    const int spalte = Spalte(k);
    const int x = reihe % 2 == 0 ? 30 * spalte + 38 : 30 * spalte + 23;
    return {x, 9 * reihe + 24};
}

// The mask and the flower are combined with the pixel values directly rather
// than through a QPainter: a move redraws every owned cell, several hundred
// late in a game, and opening a painter per cell would cost more than the
// whole move may take. The effect is exactly that of the AND and XOR raster
// operations on RGB32 (the alpha byte stays 0xff).
void Szene::ZeichneBlume(int k, int c) {
    if (k < 1 || k > ZellenZahl || c < 1 || c > FarbenGesamt)
        return;
    const QImage& maske = b_.Maske;
    const QImage& blume = b_.B[Index(c)];
    const QPoint pos = ZellenPosition(k);
    const int breite = std::min({maske.width(), blume.width(), Breite - pos.x()});
    const int hoehe = std::min({maske.height(), blume.height(), Hoehe - pos.y()});
    uchar* const ziel = kopie_.bits();
    const qsizetype zielZeile = kopie_.bytesPerLine();
    for (int y = 0; y < hoehe; ++y) {
        auto* z = reinterpret_cast<QRgb*>(ziel + (pos.y() + y) * zielZeile) + pos.x();
        const auto* m = reinterpret_cast<const QRgb*>(maske.constScanLine(y));
        const auto* f = reinterpret_cast<const QRgb*>(blume.constScanLine(y));
        for (int x = 0; x < breite; ++x)
            z[x] = ((z[x] & m[x]) ^ f[x]) | 0xff000000u;
    }
    if (fein_)
        fein_->Blume(k, c);
}

void Szene::ZeichneBild(const QImage& bild, QPoint pos) {
    KopiereRechteck(bild, bild.rect(), pos);
}

void Szene::KopiereRechteck(const QImage& quelle, const QRect& bereich, QPoint ziel) {
    {
        QPainter p(&kopie_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(ziel, quelle, bereich);
    }
    if (fein_)
        fein_->Kopiere(quelle, bereich, ziel);
}

void Szene::ZeichneTransparent(QImage& ziel, const QImage& bild, QPoint pos) {
    if (!bild.isNull())
        ZeichneTransparent(ziel, bild, pos, bild.pixel(0, bild.height() - 1));
}

void Szene::ZeichneTransparent(QImage& ziel, const QImage& bild, QPoint pos, QRgb durchsichtig) {
    const QRect bereich = QRect(pos, bild.size()).intersected(ziel.rect());
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(ziel.scanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(bild.constScanLine(y - pos.y()));
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QRgb farbe = q[x - pos.x()];
            if (farbe != durchsichtig)
                z[x] = farbe;
        }
    }
}

void Szene::ShowBackground() {
    {
        QPainter p(&kopie_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        Feinbild* fein = fein_.get();
        auto bild = [&p, fein](const QImage& b, int x, int y) {
            p.drawImage(x, y, b);
            if (fein)
                fein->Kopiere(b, b.rect(), QPoint(x, y));
        };

        for (int i = 0; i <= 7; ++i)
            for (int j = 0; j <= 5; ++j)
                bild(b_.Gras, 100 * i, 100 * j);
        for (int i = 1; i <= 24; ++i) {
            bild(b_.HS, 0, 20 * i + 2);
            bild(b_.HS, 748, 20 * i + 2);
        }
        for (int i = 1; i <= 31; ++i) {
            bild(b_.HW, 24 * i, 2);
            bild(b_.HW, 24 * i, 430);
            bild(b_.HW, 24 * i, 488);
        }
        bild(b_.HE[1], 0, 2);
        bild(b_.HE[2], 748, 2);
        bild(b_.HE[3], 748, 488);
        bild(b_.HE[4], 0, 488);
        bild(b_.HM[2], 748, 430);
        bild(b_.HM[1], 0, 430);
        for (const int x : {180, 568}) {
            bild(b_.HM[3], x, 430);
            bild(b_.HS, x, 450);
            bild(b_.HS, x, 470);
            bild(b_.HM[4], x, 488);
        }

        switch (e_.Wiese) {
        case 2:
            for (int i = 6; i <= 20; ++i)
                bild(b_.HW, 20 * i + 105, 212);
            bild(b_.HA[2], 207, 212);
            bild(b_.HA[1], 525, 212);
            break;
        case 3:
            for (int i = 1; i <= 10; ++i) {
                bild(b_.HS, 224, 18 * i + 2);
                bild(b_.HS, 509, 430 - 18 * i);
            }
            bild(b_.HM[3], 224, 2);
            bild(b_.HA[3], 224, 192);
            bild(b_.HM[4], 509, 430);
            bild(b_.HA[4], 509, 233);
            break;
        case 4:
            for (int i = 1; i <= 5; ++i) {
                bild(b_.HS, 359, 232 - 20 * i);
                bild(b_.HS, 359, 20 * i + 192);
            }
            bild(b_.HA[4], 359, 125);
            bild(b_.HA[3], 359, 307);
            for (int i = 6; i <= 16; ++i)
                bild(b_.HW, 24 * i + 100, 212);
            bild(b_.HK1, 359, 212);
            bild(b_.HA[2], 237, 212);
            bild(b_.HA[1], 495, 212);
            break;
        case 5:
            for (int i = 1; i <= 4; ++i) {
                bild(b_.HS, 373, 20 * i + 2);
                bild(b_.HS, 373, 430 - 20 * i);
            }
            bild(b_.HM[3], 373, 2);
            bild(b_.HA[3], 373, 93);
            bild(b_.HM[4], 373, 430);
            bild(b_.HA[4], 373, 340);
            for (int i = 1; i <= 5; ++i) {
                bild(b_.HW, 24 * i - 10, 221);
                bild(b_.HW, 750 - 24 * i, 221);
            }
            bild(b_.HM[1], 0, 221);
            bild(b_.HM[2], 748, 221);
            bild(b_.HA[1], 120, 221);
            bild(b_.HA[2], 613, 221);
            break;
        case 6:
            for (int i = 1; i <= 10; ++i) {
                bild(b_.HS, 149, 20 * i + 110);
                bild(b_.HS, 599, 20 * i + 110);
            }
            for (int i = 1; i <= 3; ++i) {
                bild(b_.HW, 24 * i + 149, 113);
                bild(b_.HW, 24 * i + 149, 329);
                bild(b_.HW, 599 - 24 * i, 113);
                bild(b_.HW, 599 - 24 * i, 329);
            }
            bild(b_.HE[1], 149, 113);
            bild(b_.HE[2], 599, 113);
            bild(b_.HE[4], 149, 329);
            bild(b_.HE[3], 599, 329);
            bild(b_.HA[1], 240, 113);
            bild(b_.HA[2], 510, 113);
            bild(b_.HA[1], 240, 329);
            bild(b_.HA[2], 510, 329);
            break;
        default: // Layout 1 is open meadow.
            break;
        }

        const PalettenEintrag& palette = Palette(e_.FarbZahl);
        int m = palette.Links;
        for (int i = 1; i <= FarbenGesamt; ++i) {
            if (e_.BlumenAktiv[Index(i)] != 1)
                continue;
            p.drawImage(QPoint(m + 3, 452), b_.GBlume, QRect(34 * (i - 1), 0, 34, 34));
            if (fein)
                fein->Kopiere(b_.GBlume, QRect(34 * (i - 1), 0, 34, 34), QPoint(m + 3, 452));
            m += palette.Schritt;
        }
    }
}

QPoint Szene::Kachelposition(int zentrum) {
    const int r = Reihe(zentrum);
    const int sp = Spalte(zentrum);
    if (r % 2 == 0)
        return {30 * sp + 28, 9 * r + 11};
    return {30 * sp + 13, 9 * r + 10};
}

QPoint Szene::Markerposition(int zentrum) {
    return Kachelposition(zentrum) + QPoint(15, 17);
}

void Szene::Startkachel(int spieler, int zentrum) {
    const bool mensch = e_.Gegner == 1;
    const QImage& kachel =
        spieler == 1 ? (mensch ? b_.LStart : b_.CStart) : (mensch ? b_.RStart : b_.SStart);
    ZeichneTransparent(kopie_, kachel, Kachelposition(zentrum));
    if (fein_)
        fein_->Startkachel(kachel, Kachelposition(zentrum));
}

void Szene::ZeichneAufbau() {
    for (const int spieler : {1, 2})
        Startkachel(spieler, s_.MarkerPos[Index(spieler)]);
    // The sowing goes through the cells in order and fills every one that is
    // neither hedge nor start area.
    for (int k = 1; k <= ZellenZahl; ++k) {
        const int c = s_.Blumen[Index(k)];
        if (c >= 1 && c <= FarbenGesamt)
            ZeichneBlume(k, c);
    }
}

void Szene::ZeigeZug(const Zugergebnis& r) {
    for (const std::uint16_t k : r.gefaerbt)
        ZeichneBlume(k, r.farbe);
    if (r.spieler == 1 || r.spieler == 2)
        ZeichneMarker(r.spieler, r.farbe, s_.MarkerPos[Index(r.spieler)]);
    ZeigeErgebnis(r.punkte);
    SpielfeldPaint();
}

void Szene::ZeichneMarker(int spieler, int farbe, int zentrum) {
    if (spieler < 1 || spieler > 2 || farbe < 1 || farbe > FarbenGesamt)
        return;
    KopiereRechteck(b_.KGross, QRect(12 * (farbe - 1), 12 * (spieler - 1), 12, 12),
                    Markerposition(zentrum));
}

std::string Szene::Anzeigetext(int punkte) {
    // A score below 0 would need a record with fewer cells than its start
    // area; it cannot arise in play, and a minus sign has no digit picture,
    // so it shows as "000".
    std::string text = std::to_string(std::max(punkte, 0)).substr(0, 3);
    text.insert(0, 3 - text.size(), '0');
    return text;
}

void Szene::ZeichneZiffern(QPainter& p, int spieler, int punkte) {
    const std::string text = Anzeigetext(punkte);
    for (int i = 0; i < 3; ++i) {
        const int d = text[Index(i)] - '0';
        const QPoint ziel(ZiffernLinks(spieler) + ZiffernBreite * i, ZiffernY);
        const QRect quelle(ZiffernBreite * d, 0, ZiffernBreite, ZiffernHoehe);
        p.drawImage(ziel, b_.Ziffern, quelle);
        if (fein_)
            fein_->Kopiere(b_.Ziffern, quelle, ziel);
    }
}

void Szene::ZeigeErgebnis(const std::array<int, 3>& punkte) {
    QPainter p(&kopie_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const int spieler : {1, 2})
        ZeichneZiffern(p, spieler, punkte[Index(spieler)]);
}

void Szene::ZeigeErgebnis() {
    ZeigeErgebnis({0, Punkte(s_.Spieler1), Punkte(s_.Spieler2)});
}

void Szene::SpielfeldPaint() {
    if (bildschirm_)
        bildschirm_->Zeige(kopie_.rect());
}

void Szene::LetterName(const std::string& name, const QColor& farbe) {
    spielernamen_.fill(Qt::black);
    const QString text = QString::fromStdString(name);
    if (text.isEmpty())
        return;
    QPainter p(&spielernamen_);
    p.setFont(namenSchrift_);
    p.setPen(farbe);
    // Right-to-left names are still placed from the left edge of the strip,
    // so that they are centred and cut exactly like any other name.
    p.setLayoutDirection(Qt::LeftToRight);
    const QFontMetrics fm(namenSchrift_);
    const int x = NamenX(fm.horizontalAdvance(text));
    p.drawText(QRect(x, 0, NamenBreite * 4, NamenHoehe),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextForceLeftToRight, text);
}

int Szene::NamenX(int breite) {
    return breite <= NamenBreite ? (NamenBreite - breite) / 2 : 0;
}

void Szene::LetterNamen(int amZug) {
    const bool eins = amZug == 1;
    auto fein = [this](const std::string& name, const QColor& farbe, QPoint ort) {
        if (!fein_)
            return;
        const QString text = QString::fromStdString(name);
        fein_->Name(text, namenSchrift_, farbe, QRect(ort, spielernamen_.size()),
                    NamenX(QFontMetrics(namenSchrift_).horizontalAdvance(text)));
    };
    LetterName(eins ? e_.Name2 : e_.Name1, Qt::white);
    // Black is the name surface's transparent colour. It is named here rather
    // than read from the bottom left pixel, which a name cut at the left edge
    // could cover with a letter.
    ZeichneTransparent(kopie_, spielernamen_, eins ? NamenRechts : NamenLinks, qRgb(0, 0, 0));
    fein(eins ? e_.Name2 : e_.Name1, Qt::white, eins ? NamenRechts : NamenLinks);
    LetterName(eins ? e_.Name1 : e_.Name2, QColor(255, 0, 0));
    ZeichneTransparent(kopie_, spielernamen_, eins ? NamenLinks : NamenRechts, qRgb(0, 0, 0));
    fein(eins ? e_.Name1 : e_.Name2, QColor(255, 0, 0), eins ? NamenLinks : NamenRechts);
}

void Szene::SpielerWechsel() {
    LetterNamen(s_.AmZug);
    if (bildschirm_)
        bildschirm_->Zeige(NamenStreifen);
}

void Szene::ZeichneSpielende(int sieger) {
    ZeichneBild(b_.GameOver, BannerPos);
    ZeichneTransparent(kopie_, b_.Pokal, sieger == 1 ? PokalLinks : PokalRechts);
    if (fein_)
        fein_->Transparent(b_.Pokal, sieger == 1 ? PokalLinks : PokalRechts, qRgb(0, 0, 0));
}

void Szene::ZeigeSpielende(int sieger) {
    ZeichneBild(b_.GameOver, BannerPos);
    if (bildschirm_)
        bildschirm_->Zeige(QRect(BannerPos, b_.GameOver.size()));
    const QPoint pokal = sieger == 1 ? PokalLinks : PokalRechts;
    ZeichneTransparent(kopie_, b_.Pokal, pokal);
    if (fein_)
        fein_->Transparent(b_.Pokal, pokal, qRgb(0, 0, 0));
    if (bildschirm_)
        bildschirm_->Zeige(QRect(pokal, b_.Pokal.size()));
}

void Szene::ZeichneSpielstand() {
    ShowBackground();
    // A flower replaces exactly its cell's hexagon, so each cell drawn once
    // in its present colour looks as if sown and recoloured move by move.
    ZeichneAufbau();
    for (const int spieler : {1, 2})
        ZeichneMarker(spieler, s_.Spieler(spieler).Farbe, s_.MarkerPos[Index(spieler)]);
    {
        QPainter p(&kopie_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const int spieler : {1, 2}) {
            // The panel shows the scores reached: an early end raises the
            // winner's count, but the panel is not redrawn then.
            const int punkte =
                s_.SpielAus != 0 ? s_.Erreicht[Index(spieler)] : Punkte(s_.Spieler(spieler));
            ZeichneZiffern(p, spieler, punkte);
        }
    }
    // A game over keeps the names of the last completed turn: the turn that
    // ended it still passed `AmZug` on. So does a turn that waits for the
    // early-end question about the other player, which has passed it too.
    LetterNamen(s_.SpielAus != 0 || s_.FrageOffen == 2 ? 3 - s_.AmZug : s_.AmZug);
    if (s_.SpielAus != 0)
        ZeichneSpielende(s_.Sieger);
}

QRect Szene::AuswahlRechteck(int slot) const {
    // Settings are checked before a game starts; a frame drawn meanwhile
    // stays on a valid row.
    const auto& pal = Palette(std::clamp<int>(e_.FarbZahl, 5, FarbenGesamt));
    return QRect(pal.Links + pal.Schritt * (slot - 1) - 1, 449, 42, 40);
}

} // namespace fesko
