// The help window: the help text in HTML, in the game's language, read at run
// time from the file beside the program.
#pragma once

#include <QStringList>
#include <QWidget>

class QColor;
class QFont;
class QPalette;
class QTextBrowser;

namespace fesko {

inline constexpr const char* HilfeDateiname = "fesko-hilfe.html";
inline constexpr const char* HilfeDateinameEnglisch = "fesko-help.html";

// The help file's name in the game's language (shell/sprache.h).
QString HilfeDateinameDerSprache();

// Where the help file is looked for, in this order: the program's folder,
// then the current folder.
QStringList HilfeOrdner();

// Path of the first help file in the game's language found in `ordner`, else
// of the first German one (the text the game is written in), else an empty
// string.
QString FindeHilfeDatei(const QStringList& ordner);

// The contrast of two colours as readability on screens is judged, from 1
// (the same) to 21 (black on white).
double Kontrast(const QColor& a, const QColor& b);

// The help text fitted to the desktop it is shown on. Its colours: the text
// in the palette's own text colour, and on a dark page (a dark or
// high-contrast desktop) headings, table heads and key caps in colours that
// stand out from it; the file's colours are those for a light page. Its
// sizes: the file's sizes suit a desktop font of up to 10 points; a larger
// desktop font enlarges them all in proportion.
QString HilfeFuerDenDesktop(const QString& html, const QPalette& palette, const QFont& schrift);

class THilfeFenster : public QWidget {
    Q_OBJECT
public:
    // `html` is the help text; `basis` the file it came from, for its links.
    THilfeFenster(const QString& html, const QString& basis, QWidget* parent = nullptr);

    QTextBrowser* Text = nullptr;
};

// Shows the help window over the main window, or brings an open one to the
// front. A missing or unreadable help file gives an error box instead. Returns
// the window, or nullptr after the error box.
THilfeFenster* ZeigeHilfe(QWidget* hauptfenster, const QStringList& ordner = HilfeOrdner());

} // namespace fesko
