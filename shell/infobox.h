// The about box: the program's icon, name and version, who made it, where to
// reach them and where the music comes from.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

class QDialog;

namespace fesko {

// The texts of the author block and of the links, kept together so they can
// be changed in one place. The box shows them translated.
namespace infotexte {
inline constexpr const char* Autor =
    QT_TRANSLATE_NOOP("fesko::TInfoBoxDlg", "Autoren : Die Fesko-Entwickler");
inline constexpr const char* Zeile1 =
    QT_TRANSLATE_NOOP("fesko::TInfoBoxDlg", "Ein Spiel für zwei Personen");
inline constexpr const char* Zeile2 =
    QT_TRANSLATE_NOOP("fesko::TInfoBoxDlg", "oder gegen den Computer,");
inline constexpr const char* Zeile3 =
    QT_TRANSLATE_NOOP("fesko::TInfoBoxDlg", "geschrieben in C++ mit Qt.");
inline constexpr const char* EMailText = "fesko@example.org";
inline constexpr const char* EMailZiel = "mailto:fesko@example.org";
inline constexpr const char* HomepageText = "fesko.example.org";
inline constexpr const char* HomepageZiel = "https://fesko.example.org";
inline constexpr const char* Musik = QT_TRANSLATE_NOOP(
    "fesko::TInfoBoxDlg", "Musik: Die Fesko-Entwickler, mit der Volksweise „Hänschen klein“");
inline constexpr const char* MusikText = "fesko.example.org/musik";
inline constexpr const char* MusikZiel = "https://fesko.example.org/musik";
} // namespace infotexte

// The about box's top-left corner for a main window with this outer frame:
// centred for the box's outer size of 285 x 350 pixels. The divisions
// truncate toward zero.
QPoint InfoBoxPosition(const QRect& hauptfensterRahmen);

class TInfoBoxDlg : public QObject {
    Q_OBJECT
public:
    explicit TInfoBoxDlg(QObject* parent = nullptr);

    QString ProgramName = QStringLiteral("Fesko");
    QString Version = QStringLiteral("2.0.0.0");
    // Screen position of the box's top-left corner. A position off the
    // screen's left or top edge is pulled back onto the screen.
    int Left = 0;
    int Top = 0;

    // Builds the box, shows it modally at Left, Top and destroys it when it
    // has been closed.
    void Execute();

signals:
    // The box has been built and is about to be shown; lets a caller (a
    // test, say) look at the freshly made box.
    void Gezeigt(QDialog* box);
};

} // namespace fesko
