/*
 * Keeps the count of games against the computer per strength, saved as JSON, and shows it in a
 * dialog with a reset. The record reads its file once, on construction, and from then on rewrites
 * it whole after each counted game. A file it cannot read or understand sets a lock: games are
 * then counted in memory only, until a reset clears the lock and overwrites the file. The dialog
 * keeps no counts of its own but fetches them row by row and refreshes its labels after a reset.
 */
#include "shell/bilanz.h"

#include "shell/staerkenamen.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cstdio>

namespace fesko {

namespace {

// The layout of the file this version writes; a higher number is a newer
// game's, which this one does not understand and does not overwrite.
constexpr int Version = 1;

// The order is fixed by position: the dialog's columns, the second index of zahlen_ and the values
// in Zeige all follow it. The macro only marks the texts for translation; T looks them up when the
// dialog is built.
const char* const Spalten[] = {QT_TRANSLATE_NOOP("Bilanz", "Gewonnen"),
                               QT_TRANSLATE_NOOP("Bilanz", "Mit Tipp gewonnen"),
                               QT_TRANSLATE_NOOP("Bilanz", "Verloren")};

// For texts that arrive in a variable. The translation tools cannot find those at the call, so
// they must be marked where they are written.
QString T(const char* text) {
    return QCoreApplication::translate("Bilanz", text);
}

void Melde(const QString& zeile) {
    std::fprintf(stderr, "fesko: %s\n", zeile.toLocal8Bit().constData());
}

} // namespace

// Joins each strength's number, its key in the file and its name in the dialog. The number indexes
// the arrays of counts and labels, so it must stay within 0 to 4; the key must stay stable, or
// saved counts are no longer found.
const std::array<BilanzStaerke, Staerken.size()> BilanzStaerken = [] {
    std::array<BilanzStaerke, Staerken.size()> b{};
    for (std::size_t i = 0; i < Staerken.size(); ++i)
        b[i] = {Nummer(Staerken[i].staerke), Staerken[i].schluessel,
                NamenVon(Staerken[i].staerke).bilanz};
    return b;
}();

// Without a file name the record lives in memory only: nothing is read here, and Schreibe returns
// at once.
Bilanz::Bilanz(QString datei) : datei_(std::move(datei)) {
    if (!datei_.isEmpty())
        Lies();
}

// Qt builds this folder from the application's and organisation's names, so those must be set
// before the call.
QString Bilanz::StandardDatei() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/bilanz.json");
}

// Collects everything in a local array and takes it over only at the end, so a file refused
// halfway leaves no partial counts behind.
void Bilanz::Lies() {
    QFile f(datei_);
    // A missing or empty file holds no games yet.
    if (!f.exists() || QFileInfo(datei_).size() == 0)
        return;
    const auto verwerfen = [this](const QString& warum) {
        gesperrt_ = true;
        Melde(QCoreApplication::translate("Bilanz",
                                          "Bilanz %1 nicht verwendet (%2); sie bleibt unverändert.")
                  .arg(datei_, warum));
    };
    if (!f.open(QIODevice::ReadOnly))
        return verwerfen(f.errorString());
    QJsonParseError fehler{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &fehler);
    if (fehler.error != QJsonParseError::NoError || !doc.isObject())
        return verwerfen(QCoreApplication::translate("Bilanz", "beschädigt"));
    const QJsonObject wurzel = doc.object();
    // A missing version, or one that is not a whole number, becomes 0 and is refused below as
    // damaged; 2 would be refused as newer.
    const int version = wurzel.value(QStringLiteral("version")).toInt(0);
    if (version > Version)
        return verwerfen(QCoreApplication::translate("Bilanz", "von einer neueren Version"));
    if (version < 1)
        return verwerfen(QCoreApplication::translate("Bilanz", "beschädigt"));
    std::array<Bilanzzeile, 5> gelesen{};
    // If this object is missing, an empty one takes its place and all strengths stay at zero,
    // without an error.
    const QJsonObject staerken = wurzel.value(QStringLiteral("staerken")).toObject();
    for (const BilanzStaerke& st : BilanzStaerken) {
        const QJsonValue wert = staerken.value(QLatin1String(st.schluessel));
        // A strength or a single count absent from the file means zero; only a value of the wrong
        // kind refuses the file.
        if (wert.isUndefined())
            continue;
        if (!wert.isObject())
            return verwerfen(QCoreApplication::translate("Bilanz", "beschädigt"));
        const QJsonObject o = wert.toObject();
        Bilanzzeile& z = gelesen[static_cast<std::size_t>(st.nummer)];
        const std::array<std::pair<const char*, int*>, 3> felder{
            {{"gewonnen", &z.gewonnen}, {"mitHilfe", &z.mitHilfe}, {"verloren", &z.verloren}}};
        for (const auto& [name, ziel] : felder) {
            const QJsonValue v = o.value(QLatin1String(name));
            if (v.isUndefined())
                continue;
            // A count is a whole number from 0 up; anything else is damage.
            const double d = v.toDouble(-1);
            // The range is tested before the cast, because converting a double that does not fit
            // an int is undefined. 2.5 fails the last test, as the cast makes it 2; a text fails
            // isDouble.
            if (!v.isDouble() || d < 0 || d > 1e9 || d != static_cast<int>(d))
                return verwerfen(QCoreApplication::translate("Bilanz", "beschädigt"));
            *ziel = static_cast<int>(d);
        }
    }
    zeilen_ = gelesen;
}

// An unknown strength gives a row of zeros.
Bilanzzeile Bilanz::Zeile(int staerke) const {
    if (staerke < 0 || staerke >= static_cast<int>(zeilen_.size()))
        return {};
    return zeilen_[static_cast<std::size_t>(staerke)];
}

void Bilanz::Zaehle(int staerke, Ergebnis e) {
    if (staerke < 0 || staerke >= static_cast<int>(zeilen_.size()))
        return;
    Bilanzzeile& z = zeilen_[static_cast<std::size_t>(staerke)];
    (e == Ergebnis::Gewonnen ? z.gewonnen : e == Ergebnis::MitHilfe ? z.mitHilfe : z.verloren)++;
    // While locked, the game still counts in memory, so the dialog shows it, but the file on disk
    // stays as it was.
    if (!gesperrt_)
        Schreibe();
}

// Lifts the lock as well, so later games are saved again.
void Bilanz::Zuruecksetzen() {
    zeilen_ = {};
    gesperrt_ = false;
    Schreibe();
}

// Does not look at the lock itself: a caller must check it first, unless it means to overwrite the
// file.
void Bilanz::Schreibe() {
    if (datei_.isEmpty())
        return;
    QJsonObject staerken;
    for (const BilanzStaerke& st : BilanzStaerken) {
        const Bilanzzeile& z = zeilen_[static_cast<std::size_t>(st.nummer)];
        staerken.insert(QLatin1String(st.schluessel),
                        QJsonObject{{QStringLiteral("gewonnen"), z.gewonnen},
                                    {QStringLiteral("mitHilfe"), z.mitHilfe},
                                    {QStringLiteral("verloren"), z.verloren}});
    }
    const QJsonObject wurzel{{QStringLiteral("version"), Version},
                             {QStringLiteral("staerken"), staerken}};
    // Written whole or not at all: a crash never leaves half a record.
    QSaveFile f(datei_);
    // Each step runs only if the one before succeeded. The old file is replaced only by commit,
    // which also reports write errors that came up late.
    const bool ok = QDir().mkpath(QFileInfo(datei_).absolutePath()) &&
                    f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(wurzel).toJson()) >= 0 &&
                    f.commit();
    if (!ok && !fehlerGemeldet_) {
        // Once a run: the game goes on, the record is kept in memory.
        fehlerGemeldet_ = true;
        Melde(QCoreApplication::translate("Bilanz", "Bilanz %1 nicht geschrieben (%2).")
                  .arg(datei_, f.errorString()));
    }
}

TBilanzDialog::TBilanzDialog(Bilanz& bilanz, QWidget* eltern) : QDialog(eltern), bilanz_(bilanz) {
    setObjectName(QStringLiteral("Bilanz"));
    setWindowTitle(QCoreApplication::translate("Bilanz", "Bilanz"));
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(18);
    for (int s = 0; s < 3; ++s) {
        auto* kopf = new QLabel(QStringLiteral("<b>%1</b>").arg(T(Spalten[s])));
        raster->addWidget(kopf, 0, s + 1, Qt::AlignRight);
    }
    for (std::size_t i = 0; i < BilanzStaerken.size(); ++i) {
        const int zeile = static_cast<int>(i) + 1;
        raster->addWidget(new QLabel(T(BilanzStaerken[i].name)), zeile, 0);
        for (std::size_t s = 0; s < 3; ++s) {
            auto* zahl = new QLabel;
            // The grid row follows the order of the list, but the label is stored under the
            // strength's number, which is how Zeige and Zahl look it up.
            zahlen_[static_cast<std::size_t>(BilanzStaerken[i].nummer)][s] = zahl;
            raster->addWidget(zahl, zeile, static_cast<int>(s) + 1, Qt::AlignRight);
        }
    }
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close);
    Schliessen = knoepfe->button(QDialogButtonBox::Close);
    Zuruecksetzen = knoepfe->addButton(QCoreApplication::translate("Bilanz", "&Zurücksetzen"),
                                       QDialogButtonBox::ResetRole);
    Zuruecksetzen->setObjectName(QStringLiteral("Zuruecksetzen"));
    // Enter closes the window like Escape: a player who only looked at the
    // record must not lose it by the key that usually confirms. The reset
    // button stands first in the row and would otherwise take the focus and
    // with it the default.
    Zuruecksetzen->setAutoDefault(false);
    Schliessen->setDefault(true);
    connect(Zuruecksetzen, &QPushButton::clicked, this, &TBilanzDialog::ZuruecksetzenClick);
    // The Close button has the reject role, so its click arrives here as rejected.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(
        QCoreApplication::translate("Bilanz", "Spiele gegen den Computer, nach Computerstärke:")));
    spalte->addLayout(raster);
    spalte->addWidget(knoepfe);
    // Comes last, since it needs all the labels and the reset button to exist.
    Zeige();
}

// Reads the label, not the record, so a game counted since the last Zeige is not yet in it.
QString TBilanzDialog::Zahl(int staerke, int spalte) const {
    return zahlen_.at(static_cast<std::size_t>(staerke))
        .at(static_cast<std::size_t>(spalte))
        ->text();
}

void TBilanzDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The button box gives the focus to its first button, the reset, when
    // it is shown; the focus starts on closing instead.
    Schliessen->setFocus();
}

// Adds up all strengths: rows of 3, 1, 2 and 0, 0, 4 with the rest empty give 3 won, 1 won with a
// hint and 6 lost. With a locked file these are only the games counted in memory.
QString TBilanzDialog::Rueckfrage() const {
    Bilanzzeile summe;
    for (const BilanzStaerke& st : BilanzStaerken) {
        const Bilanzzeile z = bilanz_.Zeile(st.nummer);
        summe.gewonnen += z.gewonnen;
        summe.mitHilfe += z.mitHilfe;
        summe.verloren += z.verloren;
    }
    QString text = QCoreApplication::translate(
                       "Bilanz", "Die Bilanz zurücksetzen? Alle gezählten Spiele werden gelöscht:\n"
                                 "%1 gewonnen, %2 mit Tipp gewonnen, %3 verloren.")
                       .arg(summe.gewonnen)
                       .arg(summe.mitHilfe)
                       .arg(summe.verloren);
    if (bilanz_.Gesperrt())
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("Bilanz", "Die Datei der Bilanz, die das Spiel nicht "
                                                      "lesen konnte, wird dabei überschrieben.");
    return text;
}

void TBilanzDialog::ZuruecksetzenClick() {
    QMessageBox frage(QMessageBox::Warning,
                      QCoreApplication::translate("Bilanz", "Bilanz zurücksetzen"), Rueckfrage(),
                      QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(QCoreApplication::translate("Bilanz", "&Zurücksetzen"),
                                      QMessageBox::DestructiveRole);
    QPushButton* nein = frage.addButton(QCoreApplication::translate("Bilanz", "&Abbrechen"),
                                        QMessageBox::RejectRole);
    // Here too only a deliberate choice deletes: Enter and Escape keep.
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    // Compares the button itself, as the return value of exec has no defined meaning for buttons
    // added by hand.
    if (frage.clickedButton() != ja)
        return;
    bilanz_.Zuruecksetzen();
    Zeige();
    // Zeige has just disabled the reset button that was clicked, so the focus is moved to closing.
    Schliessen->setFocus();
}

void TBilanzDialog::Zeige() {
    // A locked record never counts as empty, even with all zeros: the reset must stay available to
    // replace the unreadable file.
    bool leer = !bilanz_.Gesperrt();
    for (const BilanzStaerke& st : BilanzStaerken) {
        const Bilanzzeile z = bilanz_.Zeile(st.nummer);
        const int werte[] = {z.gewonnen, z.mitHilfe, z.verloren};
        for (std::size_t s = 0; s < 3; ++s)
            zahlen_[static_cast<std::size_t>(st.nummer)][s]->setText(QString::number(werte[s]));
        leer = leer && z == Bilanzzeile{};
    }
    // An empty record has nothing to reset.
    Zuruecksetzen->setEnabled(!leer);
}

} // namespace fesko
