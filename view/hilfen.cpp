#include "view/hilfen.h"

#include "bilder_intern.h"
#include "rules/wiesen.h"
#include "rules/zugfolge.h"
#include "view/palette.h"
#include "view/szene.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace fesko {

namespace {

std::size_t I(int i) {
    return static_cast<std::size_t>(i);
}

// The ways the closing lines name a player: the player at this screen
// against the computer ("du"), the computer, or a player by name. Each way has
// sentences of its own, so that every language can word them as it needs.
enum class Wer { Du, Computer, Benannt };

struct Name {
    Wer wer = Wer::Benannt;
    QString name; // for Wer::Benannt
};

Name Spielername(const Einstellungen& e, int spieler) {
    if (e.Gegner == 0)
        return {spieler == 1 ? Wer::Computer : Wer::Du, QString()};
    return {Wer::Benannt, QString::fromStdString(spieler == 1 ? e.Name1 : e.Name2)};
}

QString T(const char* text) {
    return QCoreApplication::translate("Spielende", text);
}

// "von dir", "vom Computer", "von ANNA": who encloses the last free cells.
QString Von(const Name& n) {
    switch (n.wer) {
    case Wer::Du:
        return T(QT_TRANSLATE_NOOP("Spielende", "von dir"));
    case Wer::Computer:
        return T(QT_TRANSLATE_NOOP("Spielende", "vom Computer"));
    case Wer::Benannt:
        break;
    }
    return T(QT_TRANSLATE_NOOP("Spielende", "von %1")).arg(n.name);
}

// One sentence in three forms, chosen by who it is about; the named form
// takes the name as %1, all forms take `zahlen` as the following arguments.
QString Satz(const Name& n, const char* du, const char* computer, const char* benannt,
             const QStringList& zahlen) {
    QString text;
    switch (n.wer) {
    case Wer::Du:
        text = T(du);
        break;
    case Wer::Computer:
        text = T(computer);
        break;
    case Wer::Benannt:
        text = T(benannt);
        break;
    }
    // The name and the numbers go in at once, lowest marker first, so that a
    // name holding "%2" stays as it is.
    QStringList werte = zahlen;
    if (n.wer == Wer::Benannt)
        werte.prepend(n.name);
    switch (werte.size()) {
    case 1:
        return text.arg(werte[0]);
    case 2:
        return text.arg(werte[0], werte[1]);
    case 3:
        return text.arg(werte[0], werte[1], werte[2]);
    default:
        return text;
    }
}

// The lines beside the tip: the gain large, the reason below it smaller.
QFont TippSchrift(qsizetype zeile) {
    return zeile == 0 ? kunst::Schrift(13) : kunst::Schrift(11, false);
}

// The tip's lines end right above the strip where the gain of the colour
// under the pointer stands (Spielhilfen::GewinnBereich).
constexpr int TippUnterkante = 431;

// Slot k's flower on the palette.
QRect SlotBlume(const Einstellungen& e, int slot) {
    return {SlotLinks(e, slot) + 3, 452, 34, 34};
}

// Greys and darkens a piece of the scene: what may not be chosen recedes.
QImage Gedaempft(const QImage& kopie, const QRect& r) {
    QImage teil = kopie.copy(r);
    for (int y = 0; y < teil.height(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(teil.scanLine(y));
        for (int x = 0; x < teil.width(); ++x) {
            const int g = qGray(z[x]) * 2 / 5 + 18;
            z[x] = qRgb(g, g, g - 6 < 0 ? 0 : g - 6);
        }
    }
    return teil;
}

// The corners of a cell's hexagon relative to its picture's top left
// corner, clockwise from the top left; side i runs from corner i to i + 1.
constexpr std::array<QPoint, 6> Ecken{{{5, 0}, {15, 0}, {20, 9}, {15, 18}, {5, 18}, {0, 9}}};

// The side of a cell that faces the neighbour whose picture lies `d` away.
int SeiteZu(QPoint d) {
    if (d.x() == 0)
        return d.y() < 0 ? 0 : 3;
    if (d.x() > 0)
        return d.y() < 0 ? 1 : 2;
    return d.y() > 0 ? 4 : 5;
}

// Lightens cells of the scene and gives each a rim: a patch that reads as
// one, while a single cell still stands out.
void HebeHervor(QPainter& p, const QImage& kopie, const std::vector<int>& zellen,
                const QRect& bereich, QRgb rand, const Feinbild* fein) {
    QRect flaeche;
    for (const int k : zellen)
        flaeche |= QRect(Szene::ZellenPosition(k), QSize(20, 18));
    flaeche &= bereich;
    if (flaeche.isEmpty())
        return;
    if (fein) {
        // Finer than the scene: the same light and rim as shapes over the
        // cells' hexagons, so they stay sharp.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(flaeche);
        for (const int k : zellen) {
            const QPointF o = Szene::ZellenPosition(k);
            const QPointF ecken[6] = {o + QPointF(5, 0),   o + QPointF(15, 0), o + QPointF(20, 9),
                                      o + QPointF(15, 18), o + QPointF(5, 18), o + QPointF(0, 9)};
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 220, 102));
            p.drawPolygon(ecken, 6);
            const QPointF innen[6] = {o + QPointF(5.6, 0.5),  o + QPointF(14.4, 0.5),
                                      o + QPointF(19.4, 9),   o + QPointF(14.4, 17.5),
                                      o + QPointF(5.6, 17.5), o + QPointF(0.6, 9)};
            p.setPen(QPen(QColor(rand), 1.0));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(innen, 6);
        }
        p.restore();
        return;
    }
    QImage teil = kopie.copy(flaeche);
    const QImage& maske = AlleBilder().Maske;
    auto innen = [&maske](int x, int y) {
        return x >= 0 && y >= 0 && x < 20 && y < 18 && maske.pixel(x, y) == qRgb(0, 0, 0);
    };
    for (const int k : zellen) {
        const QPoint pos = Szene::ZellenPosition(k);
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 20; ++x) {
                const QPoint q = pos + QPoint(x, y) - flaeche.topLeft();
                if (!innen(x, y) || !teil.rect().contains(q))
                    continue;
                const bool amRand =
                    !innen(x - 1, y) || !innen(x + 1, y) || !innen(x, y - 1) || !innen(x, y + 1);
                const QRgb v = teil.pixel(q);
                teil.setPixel(q, amRand ? rand
                                        : qRgb((qRed(v) * 3 + 255 * 2) / 5,
                                               (qGreen(v) * 3 + 255 * 2) / 5,
                                               (qBlue(v) * 3 + 220 * 2) / 5));
            }
    }
    p.drawImage(flaeche.topLeft(), teil);
}

} // namespace

QStringList EndeZeilen(const Ausgang& a, const Einstellungen& e) {
    if (a.grund == Endgrund::Laeuft)
        return {};
    const Name sieger = Spielername(e, a.sieger);
    const Name verlierer = Spielername(e, 3 - a.sieger);
    const int fuerSieger = a.sieger == 1 ? a.punkte1 : a.punkte2;
    const int fuerVerlierer = a.sieger == 1 ? a.punkte2 : a.punkte1;
    const QString zuSieger = QString::number(fuerSieger);
    const QString zuVerlierer = QString::number(fuerVerlierer);
    QStringList zeilen;
    zeilen << Satz(sieger, QT_TRANSLATE_NOOP("Spielende", "Du gewinnst mit %1 zu %2 Blumen."),
                   QT_TRANSLATE_NOOP("Spielende", "Der Computer gewinnt mit %1 zu %2 Blumen."),
                   QT_TRANSLATE_NOOP("Spielende", "%1 gewinnt mit %2 zu %3 Blumen."),
                   {zuSieger, zuVerlierer});
    switch (a.grund) {
    case Endgrund::Eingeschlossen: {
        QString satz =
            Satz(verlierer,
                 QT_TRANSLATE_NOOP("Spielende", "Vorzeitig entschieden: Du kannst kein Feld mehr "
                                                "gewinnen"),
                 QT_TRANSLATE_NOOP("Spielende", "Vorzeitig entschieden: Der Computer kann kein "
                                                "Feld mehr gewinnen"),
                 QT_TRANSLATE_NOOP("Spielende", "Vorzeitig entschieden: %1 kann kein Feld mehr "
                                                "gewinnen"),
                 {});
        if (a.frei == 1)
            satz +=
                T(QT_TRANSLATE_NOOP("Spielende", ", das letzte freie Feld ist %1 eingeschlossen"))
                    .arg(Von(sieger));
        else if (a.frei > 1)
            satz += T(QT_TRANSLATE_NOOP("Spielende",
                                        ", die übrigen %1 freien Felder sind %2 eingeschlossen"))
                        .arg(QString::number(a.frei), Von(sieger));
        zeilen << satz + QLatin1Char('.');
        break;
    }
    case Endgrund::Abgebrochen:
        zeilen << Satz(
            verlierer,
            QT_TRANSLATE_NOOP("Spielende", "Mit „Nein“ beendet: Du kommst höchstens "
                                           "noch auf %1 Blumen, zum Sieg braucht es %2."),
            QT_TRANSLATE_NOOP("Spielende", "Mit „Nein“ beendet: Der Computer kommt höchstens noch "
                                           "auf %1 Blumen, zum Sieg braucht es %2."),
            QT_TRANSLATE_NOOP("Spielende", "Mit „Nein“ beendet: %1 kommt höchstens noch "
                                           "auf %2 Blumen, zum Sieg braucht es %3."),
            {QString::number(a.hoechstens), QString::number(a.schwelle)});
        break;
    default:
        break;
    }
    return zeilen;
}

Spielhilfen::Spielhilfen(const Spielzustand& s, const Einstellungen& e) : s_(s), e_(e) {}

bool Spielhilfen::Gesperrt(int slot) const {
    if (s_.SpielAus != 0)
        return false;
    const int farbe = SlotFarbe(e_, slot);
    return farbe != 0 && !FarbeErlaubt(s_, e_, farbe);
}

bool Spielhilfen::GesperrtBei(int x, int y) const {
    const int slot = HandSlot(e_, x, y);
    return slot != 0 && Gesperrt(slot);
}

bool Spielhilfen::Markiere(const Zugergebnis& r) {
    markiert_.assign(r.gewonnen.begin(), r.gewonnen.end());
    if (r.spieler != 1 && r.spieler != 2)
        markiert_.clear();
    if (markiert_.empty())
        return false;
    markeBei_ = stellung_;
    return true;
}

std::vector<int> Spielhilfen::Markiert() const {
    if (markiert_.empty() || markeBei_ != stellung_)
        return {};
    return markiert_;
}

void Spielhilfen::SetzeTipp(int farbe) {
    tipp_ = farbe;
    tippBei_ = stellung_;
    // Worked out once, when the tip comes, not at every paint.
    tippGrund_ = farbe != 0 && s_.SpielAus == 0 && s_.FrageOffen == 0 && FarbeErlaubt(s_, e_, farbe)
                     ? BegruendeTipp(s_, e_, farbe)
                     : Tippbegruendung{};
}

int Spielhilfen::Tipp() const {
    if (tipp_ == 0 || s_.SpielAus != 0 || tippBei_ != stellung_)
        return 0;
    return tipp_;
}

QRect Spielhilfen::TippRing() const {
    const int farbe = Tipp();
    for (int k = 1; farbe != 0 && k <= e_.FarbZahl; ++k)
        if (SlotFarbe(e_, k) == farbe)
            return SlotBlume(e_, k).adjusted(-3, -3, 3, 3);
    return {};
}

QRect Spielhilfen::TippBereich() const {
    return TippRing() | TippTextBereich();
}

QStringList Spielhilfen::TippZeilen() const {
    if (Tipp() == 0)
        return {};
    QStringList zeilen{QStringLiteral("+%1").arg(tippGrund_.gewinn)};
    switch (tippGrund_.grund) {
    case Tippgrund::LaesstWeniger:
        zeilen << QCoreApplication::translate("Tipp", "lässt %1 weniger")
                      .arg(QString::fromStdString(s_.AmZug == 1 ? e_.Name2 : e_.Name1));
        break;
    case Tippgrund::Spaeter:
        zeilen << QCoreApplication::translate("Tipp", "zahlt sich später aus");
        break;
    case Tippgrund::GroessterGewinn:
        break;
    }
    return zeilen;
}

QRect Spielhilfen::TippTextBereich() const {
    const QRect ring = TippRing();
    const QStringList zeilen = TippZeilen();
    if (ring.isEmpty() || zeilen.isEmpty())
        return {};
    int breite = 0;
    int hoehe = 5;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QFontMetrics fm(TippSchrift(i));
        breite = std::max(breite, fm.horizontalAdvance(zeilen[i]));
        hoehe += fm.height();
    }
    // Room for the rim and for fonts that come out a little wider on a
    // finer picture.
    breite += 16;
    // Centred over the ring, on the meadow just above the hedge, where the
    // gain of the colour under the pointer leaves room; kept on the meadow
    // at its sides.
    const int links = std::clamp(ring.center().x() - breite / 2, 24, 748 - breite);
    return {links, TippUnterkante - hoehe, breite, hoehe};
}

void Spielhilfen::ZeichneTippText(QPainter& p, const QRect& bereich) const {
    const QRect r = TippTextBereich();
    if (r.isEmpty() || !r.intersects(bereich))
        return;
    const QStringList zeilen = TippZeilen();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The ring's colours, so that the lines read as the tip's.
    p.setPen(QPen(QColor(120, 230, 255), 1.5));
    p.setBrush(QColor(20, 40, 90, 230));
    p.drawRoundedRect(QRectF(r).adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
    p.setPen(QColor(255, 255, 255));
    int y = r.top() + 2;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QFont schrift = TippSchrift(i);
        const int h = QFontMetrics(schrift).height();
        p.setFont(schrift);
        p.drawText(QRect(r.left(), y, r.width(), h), Qt::AlignCenter, zeilen[i]);
        y += h;
    }
    p.restore();
}

std::vector<Randkante> Spielhilfen::Umriss(int spieler) const {
    // The territory is the player's list of cells: his start area too.
    const TSpielerFelder& sp = s_.Spieler(spieler);
    std::array<bool, ZellenZahl + 1> sein{};
    for (std::size_t i = 1; i < sp.Feld.size() && sp.Feld[i] != 0; ++i)
        sein[sp.Feld[i]] = true;
    // The centre under the start tile's marker belongs to no list, but the
    // line goes round the tile, not round the marker.
    sein[s_.MarkerPos[I(spieler)]] = true;
    std::vector<Randkante> kanten;
    for (int k = 1; k <= ZellenZahl; ++k) {
        if (!sein[I(k)])
            continue;
        std::array<bool, 6> innen{};
        const QPoint pos = Szene::ZellenPosition(k);
        for (const std::uint16_t n : NachbarnVon(k))
            if (sein[n])
                innen[I(SeiteZu(Szene::ZellenPosition(n) - pos))] = true;
        for (int seite = 0; seite < 6; ++seite)
            if (!innen[I(seite)])
                kanten.push_back({k, seite});
    }
    return kanten;
}

std::vector<std::uint16_t> Spielhilfen::Gewinn(int farbe) const {
    if (s_.SpielAus != 0 || s_.FrageOffen != 0 || !FarbeErlaubt(s_, e_, farbe))
        return {};
    Spielzustand probe = s_;
    return Wachse(probe, farbe).gewonnen;
}

int Spielhilfen::SlotBei(int x, int y) const {
    return HandSlot(e_, x, y);
}

bool Spielhilfen::SetzeMausSlot(int slot) {
    const bool anders = slot != mausSlot_;
    mausSlot_ = slot;
    return anders;
}

bool Spielhilfen::SetzeRahmenSlot(int slot) {
    const bool anders = slot != rahmenSlot_;
    rahmenSlot_ = slot;
    return anders;
}

int Spielhilfen::VorschauFarbe() const {
    const int slot = mausSlot_ != 0 ? mausSlot_ : rahmenSlot_;
    if (slot < 1 || slot > e_.FarbZahl || s_.SpielAus != 0)
        return 0;
    const int farbe = SlotFarbe(e_, slot);
    return FarbeErlaubt(s_, e_, farbe) ? farbe : 0;
}

QRect Spielhilfen::GewinnBereich(const Einstellungen& e, int slot) {
    // On the hedge between the meadow and the palette, above the slot.
    return {SlotLinks(e, slot) - 2, 431, 44, 17};
}

QRect Spielhilfen::VorschauBereich() const {
    const int farbe = VorschauFarbe();
    if (farbe == 0)
        return {};
    QRect r;
    for (int k = 1; k <= e_.FarbZahl; ++k)
        if (SlotFarbe(e_, k) == farbe)
            r = GewinnBereich(e_, k);
    for (const std::uint16_t k : Gewinn(farbe))
        r |= QRect(Szene::ZellenPosition(k), QSize(20, 18));
    return r;
}

QRect Spielhilfen::ZielBereich(int spieler) {
    // Right of the three score digits, up to the hedge that ends the panel.
    return spieler == 1 ? QRect(125, 467, 54, 19) : QRect(693, 467, 54, 19);
}

QRect Spielhilfen::EndeBereich() {
    // Between the two corner start tiles, above the panel's hedge.
    return {88, 362, 596, 64};
}

QRect Spielhilfen::MarkenBereich() const {
    QRect r;
    for (const int k : Markiert())
        r |= QRect(Szene::ZellenPosition(k), QSize(20, 18));
    return r;
}

void Spielhilfen::Zeichne(QPainter& p, const QImage& kopie, const QRect& bereich,
                          const Feinbild* fein) const {
    // The tip: a bright double ring around the flower, unlike the keyboard's
    // square yellow frame, so that both can stand on the same slot. Its lines
    // come last, over whatever the aids light up on the meadow.
    const QRect tipp = TippRing();
    if (!tipp.isEmpty() && tipp.intersects(bereich)) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 40, 90), 4));
        p.drawEllipse(QRectF(tipp).adjusted(2, 2, -2, -2));
        p.setPen(QPen(QColor(120, 230, 255), 2));
        p.drawEllipse(QRectF(tipp).adjusted(2, 2, -2, -2));
        p.restore();
    }
    if (!an_) {
        ZeichneTippText(p, bereich);
        return;
    }
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Colours that may not be chosen: their flowers turn grey and dark.
    for (int k = 1; k <= e_.FarbZahl; ++k) {
        const QRect r = SlotBlume(e_, k);
        if (!Gesperrt(k) || !r.intersects(bereich))
            continue;
        if (fein)
            p.drawImage(QRectF(r), Gedaempft(fein->Bild(), fein->Geraetebereich(r)));
        else
            p.drawImage(r.topLeft(), Gedaempft(kopie, r));
    }

    // The cells of the computer's move: lightened, each with a light yellow
    // rim, so a large win reads as one bright patch and a single cell still
    // stands out.
    HebeHervor(p, kopie, Markiert(), bereich, qRgb(255, 236, 110), fein);

    // What the colour under the pointer or the keyboard frame would win: the
    // cells lightened with a light green rim, their number above the slot.
    if (const int farbe = VorschauFarbe(); farbe != 0) {
        const std::vector<std::uint16_t> gewinn = Gewinn(farbe);
        HebeHervor(p, kopie, std::vector<int>(gewinn.begin(), gewinn.end()), bereich,
                   qRgb(170, 255, 140), fein);
        for (int k = 1; k <= e_.FarbZahl; ++k) {
            if (SlotFarbe(e_, k) != farbe)
                continue;
            const QRectF r = QRectF(GewinnBereich(e_, k)).adjusted(0.5, 0.5, -0.5, -0.5);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(236, 210, 120), 1));
            p.setBrush(QColor(24, 40, 12, 225));
            p.drawRoundedRect(r, 5, 5);
            p.setFont(kunst::Schrift(12));
            p.setPen(QColor(255, 250, 206));
            p.drawText(r, Qt::AlignCenter, QStringLiteral("+%1").arg(gewinn.size()));
            p.setRenderHint(QPainter::Antialiasing, false);
        }
    }

    // The outline of each territory, on the sides of its cells: a dark
    // under-stroke and a light line in the player's colour, clear of the
    // flowers inside the cells.
    p.setRenderHint(QPainter::Antialiasing);
    for (const int spieler : {1, 2}) {
        QPainterPath umriss;
        for (const Randkante& k : Umriss(spieler)) {
            const QPoint pos = Szene::ZellenPosition(k.zelle);
            umriss.moveTo(pos + Ecken[I(k.seite)]);
            umriss.lineTo(pos + Ecken[I((k.seite + 1) % 6)]);
        }
        p.strokePath(umriss, QPen(QColor(0, 0, 0, 150), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(umriss, QPen(spieler == 1 ? QColor(255, 205, 50) : QColor(255, 255, 255), 1.6,
                                  Qt::SolidLine, Qt::RoundCap));
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    // The target beside each score, lettered like the score digits.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString ziel = QStringLiteral("/%1").arg(Siegschwelle(e_.Wiese));
    p.setFont(kunst::Schrift(15));
    for (const int spieler : {1, 2}) {
        const QRect r = ZielBereich(spieler);
        if (!r.intersects(bereich))
            continue;
        p.fillRect(r, QColor(128, 128, 0));
        p.setPen(QColor(60, 60, 0));
        p.drawText(r.translated(4, 1), Qt::AlignLeft | Qt::AlignVCenter, ziel);
        p.setPen(QColor(255, 250, 206));
        p.drawText(r.translated(3, 0), Qt::AlignLeft | Qt::AlignVCenter, ziel);
    }

    // The closing lines of a finished game.
    if (s_.SpielAus != 0 && EndeBereich().intersects(bereich)) {
        const QStringList zeilen = EndeZeilen(BestimmeAusgang(s_, e_), e_);
        if (!zeilen.isEmpty()) {
            // The box grows upwards from its bottom edge as far as its lines need.
            const QFont titel = kunst::Schrift(15);
            const QFont grund = kunst::Schrift(12, false);
            const QRect aussen = EndeBereich();
            const int breite = aussen.width() - 24;
            const int hoehe1 = QFontMetrics(titel).height();
            const int hoehe2 =
                zeilen.size() > 1
                    ? QFontMetrics(grund)
                              .boundingRect(QRect(0, 0, breite, aussen.height()),
                                            Qt::AlignHCenter | Qt::TextWordWrap, zeilen.back())
                              .height() +
                          2
                    : 0;
            const int hoehe = std::min(aussen.height(), hoehe1 + hoehe2 + 14);
            const QRect box(aussen.left(), aussen.bottom() + 1 - hoehe, aussen.width(), hoehe);
            p.setPen(QPen(QColor(236, 210, 120), 1.5));
            p.setBrush(QColor(24, 40, 12, 215));
            p.drawRoundedRect(QRectF(box).adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
            p.setPen(QColor(255, 250, 206));
            p.setFont(titel);
            const QRect innen = box.adjusted(12, 7, -12, -7);
            p.drawText(QRect(innen.left(), innen.top(), innen.width(), hoehe1),
                       Qt::AlignHCenter | Qt::AlignTop, zeilen.front());
            if (zeilen.size() > 1) {
                p.setFont(grund);
                p.drawText(innen.adjusted(0, hoehe1 + 2, 0, 0),
                           Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, zeilen.back());
            }
        }
    }
    p.restore();
    ZeichneTippText(p, bereich);
}

} // namespace fesko
