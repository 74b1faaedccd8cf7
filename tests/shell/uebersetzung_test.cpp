// The game in the player's language: the choice from the locale's variables,
// the real window in English and German, and English texts that fit their
// widgets in every dialog and box.
#include "dialoghilfen.h"
#include "net/verbindung.h"
#include "play/fragetext.h"
#include "rules/ausgang.h"
#include "rules/vorzeitig.h"
#include "shell/einstellungsfehler.h"
#include "shell/frage.h"
#include "shell/hauptfenster.h"
#include "shell/hilfe.h"
#include "shell/infobox.h"
#include "shell/netzwerkspiel.h"
#include "shell/optionen.h"
#include "shell/sprache.h"
#include "shell/wiesendialog.h"
#include "view/hilfen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fesko {
namespace {

using test::WennModal;

// The rows are passed to WaehleSprache as plain values, so the environment of the test process is
// neither read nor changed. The columns stand in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
// With "fr:it:en" and LANG "fr_FR.UTF-8" the two unknown languages are passed over and English is
// chosen.
TEST(Sprachwahl, FollowsTheLocaleVariablesAsGettextDoes) {
    const Sprache de = Sprache::Deutsch;
    const Sprache en = Sprache::Englisch;
    struct Fall {
        const char *language, *lcAll, *lcMessages, *lang;
        Sprache erwartet;
    } faelle[] = {
        {"", "", "", "", de}, // nothing set
        {"", "", "", "en_US.UTF-8", en},
        {"", "", "", "en_GB.UTF-8", en},
        {"", "", "", "en", en},
        {"", "", "", "en_IN@latin", en},
        {"", "", "", "de_DE.UTF-8", de},
        {"", "", "", "fr_FR.UTF-8", de}, // a language the game does not have
        {"", "", "", "eng_XX", de},      // not English, only alike
        {"", "", "", "C", de},
        {"", "", "", "C.UTF-8", de},
        {"", "", "", "POSIX", de},
        // LC_ALL over LC_MESSAGES over LANG.
        {"", "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", de},
        {"", "en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", en},
        {"", "", "en_US.UTF-8", "de_DE.UTF-8", en},
        {"", "", "de_AT.UTF-8", "en_US.UTF-8", de},
        // LANGUAGE: the first language the game has decides ...
        {"en_GB:de", "", "", "de_DE.UTF-8", en},
        {"de:en", "", "", "en_US.UTF-8", de},
        {"fr:it:en", "", "", "fr_FR.UTF-8", en},
        {"::en", "", "", "de_DE.UTF-8", en},
        // ... none of them: the texts stay as written, whatever the locale ...
        {"fr:it", "", "", "en_US.UTF-8", de},
        // ... and under C or POSIX, or with no locale, it is not looked at.
        {"en", "", "", "", de},
        {"en", "C", "", "en_US.UTF-8", de},
        {"en", "", "", "POSIX", de},
    };
    for (const Fall& f : faelle) {
        const Sprachumgebung u{QString::fromLatin1(f.language), QString::fromLatin1(f.lcAll),
                               QString::fromLatin1(f.lcMessages), QString::fromLatin1(f.lang)};
        // EXPECT lets the later rows run after a mismatch, and the message prints the four
        // variables because the row itself has no name.
        EXPECT_EQ(WaehleSprache(u), f.erwartet)
            << "LANGUAGE=" << f.language << " LC_ALL=" << f.lcAll << " LC_MESSAGES=" << f.lcMessages
            << " LANG=" << f.lang;
    }
}

// Sets the process's locale variables and the language they choose for the
// length of a test; German again afterwards, as every other test expects.
class Umgebung {
public:
    // The loop has to finish before the language is chosen, because the choice is made from the
    // process's variables and not from the arguments.
    Umgebung(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
        const std::pair<const char*, const char*> werte[] = {
            {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        for (const auto& [name, wert] : werte) {
            // The old value is saved before it is overwritten. The flag is kept beside it because
            // qgetenv gives an empty array both for a variable that is unset and for one set to an
            // empty text.
            alt_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            // An empty argument removes the variable, so a value from the tester's own shell
            // cannot leak into the case.
            if (*wert)
                qputenv(name, wert);
            else
                qunsetenv(name);
        }
        SetzeSprache(WaehleSprache(UmgebungDesProzesses()), spiel_, qt_);
    }
    // The body runs while both translators are still alive, so the language goes back to German
    // before they are destroyed. After that the saved variables are restored.
    ~Umgebung() {
        SetzeSprache(Sprache::Deutsch, spiel_, qt_);
        // Qt merely returns false when the translator is not installed, so this call is fine
        // whichever language was chosen.
        QCoreApplication::removeTranslator(&qt_);
        for (const Alt& a : alt_)
            a.gesetzt ? qputenv(a.name, a.wert) : qunsetenv(a.name);
    }

private:
    // One saved variable. `name` points to a string literal, so keeping the bare pointer until the
    // destructor is sound.
    struct Alt {
        const char* name;
        QByteArray wert;
        bool gesetzt;
    };
    std::vector<Alt> alt_;
    // Qt does not take ownership of an installed translator, so both must live as long as the
    // language they carry. They also make the class impossible to copy, since QTranslator cannot
    // be copied.
    QTranslator spiel_;
    QTranslator qt_;
};

// Only English when English is asked for.
struct Englisch : Umgebung {
    // The other three variables are removed, since a LC_ALL or LC_MESSAGES left over from outside
    // would outrank LANG.
    Englisch() : Umgebung("", "", "", "en_US.UTF-8") {}
};

// Builds the main window with fixed start values, so runs do not depend on the machine's screen or
// sound. A test that wants another language creates its Umgebung first; the window then speaks
// that language and is destroyed before the language goes back.
std::unique_ptr<TMainform> Hauptfenster() {
    Startwerte s;
    s.seed = 1;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 1;
    s.optionenBeimStart = false;
    return std::make_unique<TMainform>(s);
}

TEST(Sprachwahl, TheRealWindowSpeaksTheLanguageOfTheLocale) {
    struct Fall {
        const char *language, *lcAll, *lcMessages, *lang;
        const char *menue, *optionen, *hilfe;
    } faelle[] = {
        {"", "", "", "en_US.UTF-8", "&Game", "Options", "fesko-help.html"},
        {"", "", "", "en_GB.UTF-8", "&Game", "Options", "fesko-help.html"},
        {"", "", "", "de_DE.UTF-8", "&Spiel", "Optionen", "fesko-hilfe.html"},
        {"", "", "", "C", "&Spiel", "Optionen", "fesko-hilfe.html"},
        {"", "", "", "", "&Spiel", "Optionen", "fesko-hilfe.html"},
        {"", "", "", "ja_JP.UTF-8", "&Spiel", "Optionen", "fesko-hilfe.html"},
        {"", "en_US.UTF-8", "", "de_DE.UTF-8", "&Game", "Options", "fesko-help.html"},
        {"de", "", "", "en_US.UTF-8", "&Spiel", "Optionen", "fesko-hilfe.html"},
        {"fr:en", "", "", "fr_FR.UTF-8", "&Game", "Options", "fesko-help.html"},
    };
    for (const Fall& f : faelle) {
        // Declared before the window and therefore destroyed after it, so the window lives in one
        // language from start to end and the next row begins from German again.
        const Umgebung umgebung(f.language, f.lcAll, f.lcMessages, f.lang);
        const auto w = Hauptfenster();
        // LC_MESSAGES is left out of the label because no row of this table sets it.
        const std::string fall =
            std::string("LANGUAGE=") + f.language + " LC_ALL=" + f.lcAll + " LANG=" + f.lang;
        // constFirst on an empty list is not allowed, so an empty menu bar has to stop the test
        // here.
        ASSERT_FALSE(w->menuBar()->actions().isEmpty());
        EXPECT_EQ(w->menuBar()->actions().constFirst()->text(), QString::fromUtf8(f.menue)) << fall;
        EXPECT_EQ(w->FOptionen()->windowTitle(), QString::fromUtf8(f.optionen)) << fall;
        EXPECT_EQ(HilfeDateinameDerSprache(), QString::fromUtf8(f.hilfe)) << fall;
    }
}

// The rules say only whom the question is about; the words are the shell's.
// Without a catalogue they are the game's German, letter for letter (the
// double space included), naming the other player as the winner.
TEST(Sprachwahl, TheEarlyEndQuestionIsTheGermanWordForWordAndEnglishWhenAsked) {
    Spielzustand s;
    struct Fall {
        // The winner is the player who is not to move. With amZug 2 that is player 1: the computer
        // when gegner is 0, and ANNA when gegner is 1. With amZug 1 it is player 2: "Du" or BERND.
        int amZug, gegner;
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {2, 0, "Der Computer steht  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?",
         "The computer has already won.\n\nKeep playing anyway?"},
        {1, 0, "Du stehst  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?",
         "You have already won.\n\nKeep playing anyway?"},
        {2, 1, "ANNA steht  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?",
         "ANNA has already won.\n\nKeep playing anyway?"},
        {1, 1, "BERND steht  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?",
         "BERND has already won.\n\nKeep playing anyway?"},
    };
    for (const Fall& f : faelle) {
        Einstellungen e;
        e.Gegner = static_cast<std::uint8_t>(f.gegner);
        // The names are set in the computer rows too, where the expected sentences must not use
        // them.
        e.Name1 = "ANNA";
        e.Name2 = "BERND";
        s.AmZug = static_cast<std::uint8_t>(f.amZug);
        // German is checked before `englisch` exists. That object ends with the loop body, so the
        // next row starts in German again.
        EXPECT_EQ(VorzeitigFrage(s, e), f.deutsch);
        const Englisch englisch;
        EXPECT_EQ(VorzeitigFrage(s, e), f.englisch);
    }
}

// The same reader is asked twice, once in each language, so the words must be chosen when
// LeserFehler is called and not when the input was refused. The row with type 99 shows that the
// value is carried into the translated sentence.
TEST(Englisch, TheReasonForRefusedNetworkInputIsTranslatedWithItsWords) {
    struct Fall {
        std::vector<std::uint8_t> bytes;
        const char* englisch;
    } faelle[] = {
        {{0, 1, 3}, "malformed message (move)"},
        {{0, 2, 6, 2}, "malformed message (answer to a new game)"},
        {{0, 1, 99}, "unknown message (type 99)"},
        {{0, 0}, "empty message"},
    };
    for (const Fall& f : faelle) {
        // A fresh reader for each row keeps the failure of one input from affecting the next.
        Leser l;
        EXPECT_FALSE(l.Fuettere(f.bytes.data(), f.bytes.size()));
        // Without a catalogue the shell's text must equal the reader's own message.
        EXPECT_EQ(LeserFehler(l), QString::fromStdString(l.Fehler()));
        const Englisch englisch;
        EXPECT_EQ(LeserFehler(l), QString::fromUtf8(f.englisch));
    }
}

// The rules refuse settings with a code and values; the window words them,
// in German as the game was written and in English when English is asked for.
TEST(Englisch, RefusedSettingsAreWordedByTheShellInBothLanguages) {
    using F = Einstellungsfehler;
    struct Fall {
        // The code of the refusal with its values. FarbzahlFalsch carries two, here 7 and 8, and
        // they must appear in the sentence in that order; the other rows carry one.
        UngueltigeEinstellungen fehler;
        const char *deutsch, *englisch;
    } faelle[] = {
        {{F::Wiese, 7},
         "Unbekanntes Spielfeldlayout 7: erlaubt sind die Layouts 1 bis 6.",
         "Unknown field layout 7: layouts 1 to 6 are allowed."},
        {{F::Startposition, 3},
         "Unbekannte Startposition 3: erlaubt sind 0 (Ecke), 1 (Mitte) und 2 (Zufall).",
         "Unknown start position 3: allowed are 0 (corner), 1 (middle) and 2 (random)."},
        {{F::Gegner, 2},
         "Unbekannter Gegner 2: erlaubt sind 0 (Computer) und 1 (Mensch).",
         "Unknown opponent 2: allowed are 0 (computer) and 1 (human)."},
        {{F::Blumenfarbe, 3},
         "Blumenfarbe 3 ist weder an (1) noch aus (0).",
         "Flower colour 3 is neither on (1) nor off (0)."},
        {{F::ZuWenigeFarben, 4},
         "Es müssen mindestens 5 Blumenfarben im Spiel sein, gewählt sind 4.",
         "At least 5 flower colours must be in play; 4 are chosen."},
        {{F::FarbzahlFalsch, 7, 8},
         "Die Farbzahl 7 stimmt nicht mit den 8 gewählten Blumenfarben überein.",
         "The number of colours 7 does not match the 8 flower colours chosen."},
        {{F::FarbzahlBereich, 9},
         "Die Farbzahl 9 liegt nicht zwischen 5 und 8.",
         "The number of colours 9 is not between 5 and 8."},
        {{F::Computerstaerke, 9}, "Unbekannte Computerstärke 9.", "Unknown computer strength 9."},
    };
    for (const Fall& f : faelle) {
        // Names the row in the output of both checks below, which would otherwise look alike for
        // every row.
        SCOPED_TRACE(f.deutsch);
        EXPECT_EQ(Einstellungsmeldung(f.fehler), QString::fromUtf8(f.deutsch));
        const Englisch englisch;
        EXPECT_EQ(Einstellungsmeldung(f.fehler), QString::fromUtf8(f.englisch));
    }

    // The window shows the sentence when a new game is refused, in English too.
    const Englisch englisch;
    auto w = Hauptfenster();
    // Colours count from 1, so the entry at index 0 stands for none. Colours 1 to 4 are on and
    // FarbZahl agrees with them, so the new game is refused for too few colours and not for a
    // number that does not match.
    w->Werte().BlumenAktiv = {0, 1, 1, 1, 1, 0, 0, 0, 0};
    w->Werte().FarbZahl = 4;
    QString gezeigt;
    // Set up before the click, because the box appears while NewGameClick is running and its text
    // is compared right afterwards.
    test::WennModal([&gezeigt](QWidget* modal) {
        auto* m = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(m);
        gezeigt = m->text();
        m->button(QMessageBox::Ok)->click();
    });
    w->NewGameClick();
    EXPECT_EQ(gezeigt, QStringLiteral("At least 5 flower colours must be in play; 4 are chosen."));
}

// The scores stay at 410 and 530 in every row, and the winner's comes first even when it is the
// lower one. The lines must therefore follow `sieger` and not compare the points. One free cell
// gives "the last free cell", seven give "the remaining 7 free cells".
TEST(Englisch, TheClosingLinesNameEachPlayerInWholeEnglishSentences) {
    struct Fall {
        int gegner, sieger;
        Endgrund grund;
        int frei;
        // A null zeile2 means that the ending has a single line.
        const char *zeile1, *zeile2;
    } faelle[] = {
        {0, 2, Endgrund::Erreicht, 0, "You win by 530 flowers to 410.", nullptr},
        {0, 1, Endgrund::Eingeschlossen, 1, "The computer wins by 410 flowers to 530.",
         "Decided early: you cannot win another cell, the last free cell is enclosed by the "
         "computer."},
        {0, 2, Endgrund::Abgebrochen, 0, "You win by 530 flowers to 410.",
         "Ended with “No”: the computer can reach at most 480 flowers, and a win takes 521."},
        {1, 1, Endgrund::Eingeschlossen, 7, "ANNA wins by 410 flowers to 530.",
         "Decided early: %2 cannot win another cell, the remaining 7 free cells are enclosed by "
         "ANNA."},
        {1, 2, Endgrund::Abgebrochen, 0, "%2 wins by 530 flowers to 410.",
         "Ended with “No”: ANNA can reach at most 480 flowers, and a win takes 521."},
    };
    const Englisch englisch;
    for (const Fall& f : faelle) {
        Einstellungen e;
        e.Gegner = static_cast<std::uint8_t>(f.gegner);
        e.Name1 = "ANNA";
        e.Name2 = "%2"; // a name that looks like a marker stays as it is
        Ausgang a;
        a.grund = f.grund;
        a.sieger = f.sieger;
        a.punkte1 = 410;
        a.punkte2 = 530;
        a.schwelle = 521;
        a.frei = f.frei;
        a.hoechstens = 480;
        QStringList erwartet{QString::fromUtf8(f.zeile1)};
        if (f.zeile2)
            erwartet << QString::fromUtf8(f.zeile2);
        // Whole lists are compared, so a surplus line fails the test just as a missing or wrong
        // one does.
        EXPECT_EQ(EndeZeilen(a, e), erwartet);
    }
}

// The text a widget shows, without the '&' of its shortcut key.
QString Sichtbar(QString text) {
    // A doubled '&' stands for a real one and is parked as \x01 while the single ones are removed.
    // "&Save && quit" becomes "Save & quit"; without the detour the real '&' would be lost as
    // well.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

// Every text of `fenster` that is wider or taller than the room its widget
// gives it, as "widget: text".
QStringList Zuschnitte(QWidget* fenster) {
    // A label can be listed several times: once for each line that is too wide and once more for
    // its height.
    QStringList fehler;
    const auto melde = [&](const QWidget* w, const QString& text) {
        fehler
            << QStringLiteral("%1 %2: %3").arg(w->metaObject()->className(), w->objectName(), text);
    };
    for (QLabel* l : fenster->findChildren<QLabel*>()) {
        // isVisibleTo leaves out widgets on a hidden page, so a dialog with pages has to be
        // measured once for each page.
        if (!l->isVisibleTo(fenster) || l->text().isEmpty())
            continue;
        const QRect platz = l->contentsRect();
        const QFontMetrics fm(l->font());
        // A wrapped text breaks to fit the width, so what can go wrong is the height it needs at
        // that width.
        if (l->wordWrap()) {
            if (l->heightForWidth(platz.width()) > l->height())
                melde(l, l->text());
            continue;
        }
        // Lines are measured one by one, since the widest line decides whether the label is wide
        // enough.
        const QStringList zeilen = Sichtbar(l->text()).split(u'\n');
        for (const QString& zeile : zeilen)
            if (fm.horizontalAdvance(zeile) > platz.width())
                melde(l, zeile);
        // The first line counts with its full height and each further one with the line spacing,
        // so three lines need height plus twice the spacing.
        if (fm.height() + fm.lineSpacing() * (zeilen.size() - 1) > platz.height())
            melde(l, l->text());
    }
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(fenster) || b->text().isEmpty())
            continue;
        const int text = QFontMetrics(b->font()).horizontalAdvance(Sichtbar(b->text()));
        // A check box's or radio button's text stands right of its indicator,
        // a push button's beside its icon, inside the frame's margins.
        int rand = 12;
        // Check boxes and radio buttons take a flat 20 pixels. A push button takes 12, and with an
        // icon 16 pixels wide 12 + 16 + 4 = 32.
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            rand = 20;
        else if (!b->icon().isNull())
            rand += b->iconSize().width() + 4;
        if (text + rand > b->width())
            melde(b, b->text());
    }
    // A group box title gets 16 pixels of allowance: a title 100 pixels wide needs a box of at
    // least 116.
    for (QGroupBox* g : fenster->findChildren<QGroupBox*>())
        if (g->isVisibleTo(fenster) &&
            QFontMetrics(g->font()).horizontalAdvance(Sichtbar(g->title())) + 16 > g->width())
            melde(g, g->title());
    return fehler;
}

// Shows `fenster` as a player sees it and lists what does not fit.
QStringList ZuschnitteGezeigt(QWidget* fenster) {
    fenster->show();
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
    // compile in a function that returns a list. Waiting matters because the layout settles the
    // widgets' sizes when the window is shown.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster));
    const QStringList fehler = Zuschnitte(fenster);
    fenster->close();
    return fehler;
}

TEST(Englisch, NoTextIsWiderThanItsWidgetInAnyDialogOrBox) {
    const Englisch englisch;
    const auto w = Hauptfenster();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    Einstellungen e;
    // Must run before the cases, whose lambdas hold `e` by reference and read it when they are
    // called.
    TFOptionen::Grundwerte(e);
    struct Fall {
        const char* name;
        // Builds its dialog, measures it and returns what does not fit. The lambdas refer to
        // locals of this test and so must not outlive it.
        std::function<QStringList()> pruefe;
    } faelle[] = {
        {"options at the first showing",
         [&] {
             TFOptionen d(e);
             return ZuschnitteGezeigt(&d);
         }},
        {"options during a game",
         [&] {
             // ZuschnitteGezeigt would measure straight after showing. Here the dialog has to be
             // switched over and the opponent clicked first, so showing, measuring and closing are
             // done by hand.
             TFOptionen d(e);
             d.show();
             EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
             d.SchalteAufZurueck();
             d.RGegnerItems[1]->click(); // the human opponent's longer names
             const QStringList fehler = Zuschnitte(&d);
             d.close();
             return fehler;
         }},
        {"meadow number",
         [&] {
             TWiesenDialog d(123456789, w.get());
             return ZuschnitteGezeigt(&d);
         }},
        {"network game, both pages",
         [&] {
             TNetzwerkDialog d(e, Zeiten{}, w.get());
             QStringList fehler;
             // The page is made current before measuring, because Zuschnitte skips what lies on
             // the hidden one. The results of the pages are added up.
             for (int seite = 0; seite < d.Seiten->count(); ++seite) {
                 d.Seiten->setCurrentIndex(seite);
                 fehler += ZuschnitteGezeigt(&d);
             }
             return fehler;
         }},
        {"early-end question",
         [&] {
             FrageBox box(w.get());
             Spielzustand s;
             s.AmZug = 2;
             box.setText(QString::fromStdString(VorzeitigFrage(s, e)));
             return ZuschnitteGezeigt(&box);
         }},
        {"about box",
         [&] {
             TInfoBoxDlg info(w.get());
             QStringList fehler;
             // Execute does not return until the box is closed, so the measuring and the closing
             // are handed over beforehand.
             WennModal([&](QWidget* box) {
                 fehler = Zuschnitte(box);
                 box->close();
             });
             info.Execute();
             return fehler;
         }},
    };
    for (const Fall& f : faelle) {
        const QStringList fehler = f.pruefe();
        EXPECT_TRUE(fehler.isEmpty()) << f.name << ":\n" << fehler.join(u'\n').toStdString();
    }
}

// Collects the texts of menus, buttons, labels and group boxes without showing a window.
// findChildren also reaches widgets on pages that are not current, so the network dialog needs no
// paging here.
TEST(Englisch, TheMenusAndDialogsShowNoGermanWord) {
    const Englisch englisch;
    const auto w = Hauptfenster();
    // Words every German text of the game is full of, and no English one has.
    const char* deutsch[] = {"Spiel", "Wiese", "Zug", "Optionen", "Blumen", "beenden", "Hilfe"};
    QStringList texte;
    // A std::function, because the lambda calls itself for submenus and needs a name it can
    // capture.
    std::function<void(QMenu*)> sammle = [&](QMenu* menue) {
        for (QAction* a : menue->actions()) {
            texte << a->text();
            if (a->menu())
                sammle(a->menu());
        }
    };
    for (QAction* a : w->menuBar()->actions()) {
        texte << a->text();
        if (a->menu())
            sammle(a->menu());
    }
    TFOptionen optionen(w->Werte());
    TNetzwerkDialog netz(w->Werte(), Zeiten{}, w.get());
    // The element type is written out because the two pointers have different classes and no
    // common type could be deduced.
    for (QWidget* d : std::initializer_list<QWidget*>{&optionen, &netz}) {
        texte << d->windowTitle();
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
            texte << b->text();
        for (QLabel* l : d->findChildren<QLabel*>())
            texte << l->text();
        for (QGroupBox* g : d->findChildren<QGroupBox*>())
            texte << g->title();
    }
    // Guards against an empty pass: if the collecting found next to nothing, the search below
    // would succeed without having checked anything.
    ASSERT_GT(texte.size(), 40);
    // Sichtbar comes before the search, since a shortcut mark inside a word, as in "S&piel", would
    // hide it. The search also finds the word inside longer ones such as "Spielfeld".
    for (const QString& t : texte)
        for (const char* wort : deutsch)
            EXPECT_FALSE(Sichtbar(t).contains(QLatin1String(wort))) << t.toStdString();
}

// The list of the eight flowers in the help file of the active language:
// the first cell of each row of its table, in colour order.
QStringList BlumenDerHilfe() {
    QFile datei(FindeHilfeDatei(HilfeOrdner()));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << datei.fileName().toStdString();
    const QString html = QString::fromUtf8(datei.readAll());
    // The table is cut out from the marker to the first closing tag after it, so rows of other
    // tables in the help do not count.
    const qsizetype anfang = html.indexOf(QLatin1String("name=\"blumen\""));
    const qsizetype ende = html.indexOf(QLatin1String("</table>"), anfang);
    EXPECT_GE(anfang, 0) << "the help lists the flowers";
    QStringList namen;
    // Matches rows whose first cell follows the row tag directly and holds plain text. Attributes
    // on these tags, a space between them or markup inside the cell would drop the flower from the
    // list.
    const QRegularExpression zeile(QStringLiteral("<tr><td>([^<]*)</td>"));
    for (const auto& m : zeile.globalMatch(html.mid(anfang, ende - anfang)))
        namen << m.captured(1);
    return namen;
}

// Every flower colour the network dialog offers carries the name the help
// gives that flower, in German and in English.
TEST(Sprachwahl, TheNetworkDialogNamesEachFlowerAsTheHelpDoes) {
    // Works in whatever language is active when it is called, so one lambda serves both passes. It
    // builds a new window and dialog each time, because their texts must come from that language.
    const auto vergleiche = [] {
        const auto w = Hauptfenster();
        TNetzwerkDialog netz(w->Werte(), Zeiten{}, w.get());
        QStringList imDialog;
        // Colours run from 1, so index 0 of Farbe is left out. The order matters, as the list is
        // compared entry by entry with the rows of the help.
        for (int c = 1; c <= FarbenGesamt; ++c)
            imDialog << Sichtbar(netz.Farbe[static_cast<std::size_t>(c)]->text());
        const QStringList inDerHilfe = BlumenDerHilfe();
        EXPECT_EQ(inDerHilfe.size(), FarbenGesamt);
        EXPECT_EQ(imDialog, inDerHilfe);
        // value(0) gives an empty string for an empty list, where at(0) would not be allowed.
        return imDialog.value(0);
    };
    // The fixed word shows that the expected language was really active; dialog and help could
    // agree with each other in the wrong one.
    EXPECT_EQ(vergleiche(), QString::fromUtf8("Weiß")) << "the daisy is white";
    const Englisch englisch;
    EXPECT_EQ(vergleiche(), QStringLiteral("White"));
}

} // namespace
} // namespace fesko
