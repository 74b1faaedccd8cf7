#include "infobox.h"

#include "dialogstil.h"
#include "platzierung.h"
#include "view/bilder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace fesko {

namespace {

// A raised line along the top of its box, as the separators of the box.
class TBevel : public QWidget {
public:
    explicit TBevel(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setPen(Qt::white);
        maler.drawLine(0, 0, width() - 1, 0);
        maler.setPen(QColor(128, 128, 128));
        maler.drawLine(0, 1, width() - 1, 1);
    }
};

// A blue text that opens its target when clicked, or with Enter or Space
// once Tab has brought the focus to it; the focus shows as a dotted frame.
// A target that cannot be opened is ignored: there is nothing useful to
// tell the player.
class TLink : public QLabel {
public:
    TLink(const QString& text, QUrl ziel, QWidget* parent) : QLabel(text, parent), ziel_(ziel) {
        setTextFormat(Qt::PlainText);
        setCursor(Qt::PointingHandCursor);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, Qt::blue);
        setPalette(palette);
        setToolTip(ziel_.toString());
        // Only Tab reaches it, so a click leaves the box as it looks.
        setFocusPolicy(Qt::TabFocus);
    }
    const QUrl& Ziel() const { return ziel_; }

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override {
        if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
            QDesktopServices::openUrl(ziel_);
    }
    void keyPressEvent(QKeyEvent* ereignis) override {
        switch (ereignis->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            QDesktopServices::openUrl(ziel_);
            break;
        default:
            QLabel::keyPressEvent(ereignis);
        }
    }
    void paintEvent(QPaintEvent* ereignis) override {
        QLabel::paintEvent(ereignis);
        if (!hasFocus())
            return;
        QPainter maler(this);
        maler.setPen(QPen(Qt::black, 1, Qt::DotLine));
        maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QUrl ziel_;
};

QLabel* Text(QWidget* parent, const QString& text, int x, int y, int breite = -1, int hoehe = 13) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int noetig = QFontMetrics(label->font()).horizontalAdvance(text) + 1;
    label->setGeometry(x, y, std::max(breite, noetig), hoehe);
    return label;
}

TLink* Link(QWidget* parent, const char* text, const char* ziel, int x, int y, int breite) {
    auto* link = new TLink(QString::fromUtf8(text), QUrl(QString::fromUtf8(ziel)), parent);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A longer address may reach to the panel's inner edge, never beyond.
    const int noetig = QFontMetrics(link->font()).horizontalAdvance(link->text()) + 1;
    link->setGeometry(x, y, std::min(std::max(breite, noetig), 257 - x), 13);
    return link;
}

TBevel* Bevel(QWidget* parent, int y) {
    auto* bevel = new TBevel(parent);
    bevel->setGeometry(13, y, 234, 5);
    return bevel;
}

// Builds the box with all its controls.
std::unique_ptr<QDialog> BaueInfoBox(const TInfoBoxDlg& daten) {
    // The box belongs to the window that owns the component, so the window
    // manager keeps it above that window, also when no window is active.
    QWidget* eltern = qobject_cast<QWidget*>(daten.parent());
    auto box =
        std::make_unique<QDialog>(eltern ? eltern : QApplication::activeWindow(),
                                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    box->setObjectName(QStringLiteral("InfoBox"));
    box->setFixedSize(277, 318);
    box->setPalette(SilberPalette());
    box->setAutoFillBackground(true);
    box->setFont(DialogSchrift(12, true));

    auto* panel = new QFrame(box.get());
    panel->setObjectName(QStringLiteral("MainPanel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(9, 5, 260, 269);
    panel->setFont(DialogSchrift(10));

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(20, 10, 32, 32);
    icon->setPixmap(AlleBilder().Icon.pixmap(32, 32));
    icon->setScaledContents(true);

    QLabel* name = Text(panel, QString(), 70, 8, 170, 16);
    name->setObjectName(QStringLiteral("ProgramName"));
    name->setFont(DialogSchrift(13, true));
    QPalette navy = name->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    name->setPalette(navy);
    QLabel* version = Text(panel, QString(), 70, 30, 170, 13);
    version->setObjectName(QStringLiteral("Version"));

    Bevel(panel, 70);
    Text(panel, TInfoBoxDlg::tr(infotexte::Autor), 15, 77, 200);
    Text(panel, TInfoBoxDlg::tr(infotexte::Zeile1), 70, 92, 170);
    Text(panel, TInfoBoxDlg::tr(infotexte::Zeile2), 70, 107, 170);
    Text(panel, TInfoBoxDlg::tr(infotexte::Zeile3), 70, 122, 170);
    // Each link starts at its usual place, or a blank behind its caption
    // if the caption needs more room in our font.
    const auto hinter = [](QLabel* beschriftung, int x) {
        return std::max(x, beschriftung->x() + beschriftung->width() + 3);
    };
    QLabel* email = Text(panel, TInfoBoxDlg::tr("EMail :"), 70, 145);
    Link(panel, infotexte::EMailText, infotexte::EMailZiel, hinter(email, 107), 145, 142)
        ->setObjectName(QStringLiteral("EMailAdresse"));
    QLabel* homepage = Text(panel, TInfoBoxDlg::tr("Homepage :"), 70, 160);
    Link(panel, infotexte::HomepageText, infotexte::HomepageZiel, hinter(homepage, 130), 160, 116)
        ->setObjectName(QStringLiteral("Homepageadresse"));
    Bevel(panel, 181);

    // The music credit may need a second line; the lines below it then move
    // down by as much.
    auto* musik = new QLabel(TInfoBoxDlg::tr(infotexte::Musik), panel);
    musik->setObjectName(QStringLiteral("Musik"));
    musik->setTextFormat(Qt::PlainText);
    musik->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    musik->setWordWrap(true);
    const QFontMetrics masse(musik->font());
    const QRect noetig =
        masse.boundingRect(QRect(0, 0, 230, 1000), Qt::TextWordWrap, musik->text());
    const int musikHoehe = std::max(15, noetig.height() + 2);
    musik->setGeometry(15, 189, 230, musikHoehe);
    const int tiefer = musikHoehe - 15;
    QLabel* musikseite = Text(panel, TInfoBoxDlg::tr("Homepage :"), 58, 204 + tiefer);
    Link(panel, infotexte::MusikText, infotexte::MusikZiel, hinter(musikseite, 120), 204 + tiefer,
         113)
        ->setObjectName(QStringLiteral("SoundWeb"));
    Bevel(panel, 227 + tiefer);

    auto* ok =
        new QPushButton(QIcon(Durchsichtig(AlleBilder().Haken)), TInfoBoxDlg::tr("OK"), box.get());
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(94, 285, 80, 25);
    ok->setIconSize(QSize(16, 16));
    ok->setDefault(true);
    // The box opens with the focus on OK, so Enter closes it; Tab goes on
    // to the links.
    ok->setFocus();
    QObject::connect(ok, &QPushButton::clicked, box.get(), &QDialog::accept);

    name->setText(daten.ProgramName);
    version->setText(TInfoBoxDlg::tr("Version : %1").arg(daten.Version));
    box->setWindowTitle(TInfoBoxDlg::tr("Info über %1").arg(daten.ProgramName));
    return box;
}

} // namespace

QPoint InfoBoxPosition(const QRect& rahmen) {
    // C++ division truncates toward zero, as the placement asks for.
    return {rahmen.left() + (rahmen.width() - 285) / 2, rahmen.top() + (rahmen.height() - 350) / 2};
}

TInfoBoxDlg::TInfoBoxDlg(QObject* parent) : QObject(parent) {}

void TInfoBoxDlg::Execute() {
    // The box is owned here and destroyed on every way out of this function.
    std::unique_ptr<QDialog> box = BaueInfoBox(*this);
    Platziere(box.get(), QPoint(Left, Top));
    emit Gezeigt(box.get());
    box->exec();
}

} // namespace fesko
