/*
 * Shows the help text in a window of its own, fitted to the desktop's colours and font size.
 * ZeigeHilfe leads the way: it brings an open window forward, or else finds the file, reads it
 * whole and hands the text to a new THilfeFenster, which passes it through HilfeFuerDenDesktop
 * before showing it. The pointer behind OffenesFenster links one call to the next: it turns null
 * when the window is destroyed, so the call after that reads the file afresh. A file that is
 * missing or fails to read ends in the error box and a null result.
 */
#include "hilfe.h"

#include "platzierung.h"
#include "sprache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fesko {

namespace {

// The one help window of the run; closing it destroys it.
QPointer<THilfeFenster>& OffenesFenster() {
    static QPointer<THilfeFenster> fenster;
    return fenster;
}

// Top left corner that centres a box of `groesse` on the main window's frame: a centre of (500,
// 400) and 620 x 560 give (190, 120).
QPoint MitteUeber(QWidget* hauptfenster, QSize groesse) {
    if (!hauptfenster)
        return QPoint(0, 0);
    const QRect rahmen = AussenRahmen(hauptfenster);
    return rahmen.center() - QPoint(groesse.width() / 2, groesse.height() / 2);
}

void Fehler(QWidget* hauptfenster, const QStringList& ordner) {
    QMessageBox box(QMessageBox::Critical, THilfeFenster::tr("Fehler"),
                    THilfeFenster::tr("Die Hilfedatei „%1“ wurde nicht gefunden oder kann nicht "
                                      "gelesen werden.\n\nGesucht in:\n%2")
                        .arg(HilfeDateinameDerSprache(), ordner.isEmpty()
                                                             ? THilfeFenster::tr("(nirgends)")
                                                             : ordner.join(QLatin1Char('\n'))),
                    QMessageBox::NoButton, hauptfenster);
    box.setDefaultButton(box.addButton(THilfeFenster::tr("OK"), QMessageBox::AcceptRole));
    // The size has to be settled first, since the centred position is worked out from it.
    box.adjustSize();
    Platziere(&box, MitteUeber(hauptfenster, box.size()));
    box.exec();
}

} // namespace

// The ratio of their relative luminances, each plus 0.05.
double Kontrast(const QColor& a, const QColor& b) {
    // Undoes the sRGB curve of each channel, then weights the channels. White gives 1 and black 0,
    // hence 1.05 / 0.05 = 21.
    auto leuchtdichte = [](const QColor& c) {
        auto kanal = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString HilfeFuerDenDesktop(const QString& html, const QPalette& palette, const QFont& schrift) {
    QString ergebnis = html;
    // A font sized in pixels reports -1 points; the factor is then negative and the sizes stay as
    // they are.
    const double faktor = schrift.pointSizeF() / 10;
    if (faktor > 1) {
        static const QRegularExpression groesse(QStringLiteral("font-size: ([0-9]+)pt"));
        QString vergroessert;
        // End of the last match in the unchanged text. Copying piece by piece scales each size
        // just once: with a 15 point font, 9pt becomes 14pt (13.5 rounded).
        qsizetype bisher = 0;
        for (auto it = groesse.globalMatch(ergebnis); it.hasNext();) {
            const auto m = it.next();
            vergroessert += QStringView(ergebnis).mid(bisher, m.capturedStart() - bisher);
            vergroessert += QStringLiteral("font-size: %1pt")
                                .arg(std::lround(m.captured(1).toDouble() * faktor));
            bisher = m.capturedEnd();
        }
        vergroessert += QStringView(ergebnis).mid(bisher);
        ergebnis = vergroessert;
    }
    const QColor seite = palette.color(QPalette::Base);
    const bool dunkel = seite.lightness() < 128;
    auto ersetze = [&](const char* hell, const QString& neu) {
        ergebnis.replace(QLatin1String(hell), neu, Qt::CaseInsensitive);
    };
    ersetze("#202020", palette.color(QPalette::Text).name());
    if (!dunkel)
        return ergebnis;
    // The heading's olive, lightened until it reads on the page.
    QColor kopf(0x55, 0x6b, 0x00);
    // The limit of eight steps ends the loop where 4.5 is out of reach: on a mid-grey page even
    // white gets only to about 4.
    for (int i = 0; i < 8 && Kontrast(kopf, seite) < 4.5; ++i)
        kopf = kopf.lighter(125);
    ersetze("#556b00", kopf.name());
    ersetze("#d8d8b0", QStringLiteral("#3c3c20"));
    ersetze("#d0d0d0", QStringLiteral("#505050"));
    ersetze("#eeeeee", QStringLiteral("#303030"));
    return ergebnis;
}

QStringList HilfeOrdner() {
    QStringList ordner;
    // The program's folder is known only once an application object exists.
    if (QCoreApplication::instance())
        ordner << QCoreApplication::applicationDirPath();
    const QString aktuell = QDir::currentPath();
    if (!ordner.contains(aktuell))
        ordner << aktuell;
    return ordner;
}

QString HilfeDateinameDerSprache() {
    return QString::fromUtf8(AktiveSprache() == Sprache::Englisch ? HilfeDateinameEnglisch
                                                                  : HilfeDateiname);
}

QString FindeHilfeDatei(const QStringList& ordner) {
    // The name is the outer loop, so the language outranks the folder: an English file in the
    // second folder wins over a German one in the first.
    for (const QString& name : {HilfeDateinameDerSprache(), QString::fromUtf8(HilfeDateiname)})
        for (const QString& o : ordner) {
            const QFileInfo datei(QDir(o), name);
            if (datei.isFile())
                return datei.absoluteFilePath();
        }
    return QString();
}

THilfeFenster::THilfeFenster(const QString& html, const QString& basis, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(tr("Fesko – Hilfe"));
    // Closing must destroy the window, or ZeigeHilfe would go on finding the old one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(620, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Text = new QTextBrowser(this);
    // Links inside the text jump to their section; web and mail links go to
    // the desktop's browser and mail program.
    Text->setOpenExternalLinks(true);
    Text->document()->setBaseUrl(QUrl::fromLocalFile(basis));
    Text->document()->setDocumentMargin(12);
    // Fitted once, to the browser's own palette and font; a later change of the desktop's colours
    // leaves an open window's text as it is.
    Text->setHtml(HilfeFuerDenDesktop(html, Text->palette(), Text->font()));
    layout->addWidget(Text);
    // Escape closes the help as it closes the game's dialogs, and so do
    // Ctrl+W and the platform's own key for closing a window. One shortcut
    // holds them all: two shortcuts on the same key would cancel each other.
    QList<QKeySequence> tasten{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::Close))
        if (!tasten.contains(k))
            tasten << k;
    auto* schliessen = new QShortcut(this);
    schliessen->setKeys(tasten);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);
}

THilfeFenster* ZeigeHilfe(QWidget* hauptfenster, const QStringList& ordner) {
    QPointer<THilfeFenster>& offen = OffenesFenster();
    if (offen) {
        offen->show();
        offen->raise();
        offen->activateWindow();
        return offen;
    }
    const QString pfad = FindeHilfeDatei(ordner);
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly)) {
        Fehler(hauptfenster, ordner);
        return nullptr;
    }
    const QByteArray inhalt = datei.readAll();
    // readAll returns whatever it got before a failure, so only the error state tells a cut-off
    // text from a whole one.
    if (datei.error() != QFileDevice::NoError) {
        Fehler(hauptfenster, ordner);
        return nullptr;
    }
    auto* fenster = new THilfeFenster(QString::fromUtf8(inhalt), pfad, hauptfenster);
    offen = fenster;
    // Placed by hand: the window keeps its size rather than shrinking to
    // what its layout would ask for.
    const QPoint wunsch = MitteUeber(hauptfenster, fenster->size());
    // Null when the corner lies off every screen: a main window centred at x = 200 puts it at
    // -110, with nothing to the left.
    QScreen* schirm = QGuiApplication::screenAt(wunsch);
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    if (schirm)
        fenster->move(AufBildschirm(wunsch, fenster->size(), schirm->availableGeometry()));
    fenster->show();
    return fenster;
}

} // namespace fesko
