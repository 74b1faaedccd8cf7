// The record window keeps the record unless the player deliberately resets
// it: Enter closes the window as Escape does, and the reset asks first,
// naming the games it would delete, with keeping as its default answer.
#include "dialoghilfen.h"
#include "rules/staerke.h"
#include "shell/bilanz.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace fesko {
namespace {

using test::WennModal;

QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BilanzFenster : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        // Games at two strengths, so the question adds them up.
        Bilanz b(datei);
        for (int i = 0; i < 3; ++i)
            b.Zaehle(Nummer(Spielstaerke::Leicht), Bilanz::Ergebnis::Gewonnen);
        b.Zaehle(Nummer(Spielstaerke::Meister), Bilanz::Ergebnis::Gewonnen);
        b.Zaehle(Nummer(Spielstaerke::Meister), Bilanz::Ergebnis::MitHilfe);
        b.Zaehle(Nummer(Spielstaerke::Leicht), Bilanz::Ergebnis::Verloren);
        b.Zaehle(Nummer(Spielstaerke::Meister), Bilanz::Ergebnis::Verloren);
        vorher = Inhalt(datei);
        ASSERT_FALSE(vorher.isEmpty());
    }
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bilanz.json"));
    QByteArray vorher;
};

// Each key as a player presses it on the open window, and, where the reset
// asks, the answer given in the question.
TEST_F(BilanzFenster, OnlyADeliberateResetDeletesTheRecord) {
    struct Fall {
        const char* was;
        QKeySequence taste;   // on the record window
        QKeySequence antwort; // in the question; empty: no question expected
        bool offen;           // the record window is still open afterwards
        bool geloescht;       // the record is empty, in memory and in the file
    } faelle[] = {
        {"Return", QKeySequence(Qt::Key_Return), {}, false, false},
        {"Enter on the keypad", QKeySequence(Qt::KeypadModifier | Qt::Key_Enter), {}, false, false},
        {"Escape", QKeySequence(Qt::Key_Escape), {}, false, false},
        {"Space on the focused button", QKeySequence(Qt::Key_Space), {}, false, false},
        {"reset, Return in the question", QKeySequence(Qt::ALT | Qt::Key_Z),
         QKeySequence(Qt::Key_Return), true, false},
        {"reset, Escape in the question", QKeySequence(Qt::ALT | Qt::Key_Z),
         QKeySequence(Qt::Key_Escape), true, false},
        {"reset, confirmed", QKeySequence(Qt::ALT | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Z),
         true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        {
            QFile d(datei);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(vorher);
        }
        Bilanz bilanz(datei);
        const Bilanzzeile leicht = bilanz.Zeile(Nummer(Spielstaerke::Leicht));
        ASSERT_EQ(leicht, (Bilanzzeile{3, 0, 1}));
        TBilanzDialog dialog(bilanz);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ASSERT_EQ(QApplication::focusWidget(), dialog.Schliessen);
        EXPECT_TRUE(dialog.Schliessen->isDefault());
        EXPECT_FALSE(dialog.Zuruecksetzen->isDefault());
        const QString rueckfrage = dialog.Rueckfrage();
        QString frage;
        bool gefragt = false;
        if (!f.antwort.isEmpty())
            WennModal([&](QWidget* modal) {
                gefragt = true;
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                    frage = box->text();
                QTest::keySequence(QApplication::focusWidget(), f.antwort);
            });
        QTest::keySequence(QApplication::focusWidget(), f.taste);
        // A shortcut key clicks its button a moment later, so that the press
        // shows: wait for the question to come and go, or long enough to see
        // that none comes.
        const bool beantwortet =
            QTest::qWaitFor([&] { return gefragt && !QApplication::activeModalWidget(); },
                            f.antwort.isEmpty() ? 400 : 5000);
        EXPECT_EQ(beantwortet, !f.antwort.isEmpty());
        if (gefragt) {
            EXPECT_EQ(frage.toStdString(), rueckfrage.toStdString());
        }
        EXPECT_EQ(dialog.isVisible(), f.offen);
        EXPECT_EQ(bilanz.Zeile(Nummer(Spielstaerke::Leicht)), f.geloescht ? Bilanzzeile{} : leicht);
        EXPECT_EQ(dialog.Zahl(Nummer(Spielstaerke::Leicht), 0), f.geloescht ? "0" : "3");
        if (f.geloescht) {
            EXPECT_EQ(Bilanz(datei).Zeile(Nummer(Spielstaerke::Meister)), Bilanzzeile{});
        } else {
            EXPECT_EQ(Inhalt(datei), vorher) << "the file is not even written again";
        }
    }
}

// The question names the games it would delete, added up over the
// strengths; a file the game could not read is said to be overwritten; an
// empty record has nothing to reset.
TEST_F(BilanzFenster, TheQuestionNamesWhatWouldBeLost) {
    Bilanz bilanz(datei);
    TBilanzDialog dialog(bilanz);
    EXPECT_TRUE(dialog.Zuruecksetzen->isEnabled());
    EXPECT_TRUE(
        dialog.Rueckfrage().contains(QStringLiteral("4 gewonnen, 1 mit Tipp gewonnen, 2 verloren")))
        << dialog.Rueckfrage().toStdString();
    EXPECT_FALSE(dialog.Rueckfrage().contains(QStringLiteral("überschrieben")));

    Bilanz leer(ordner.filePath(QStringLiteral("neu.json")));
    TBilanzDialog leerDialog(leer);
    EXPECT_FALSE(leerDialog.Zuruecksetzen->isEnabled());

    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.json"));
    {
        QFile d(kaputt);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("{\"version\":1,");
    }
    testing::internal::CaptureStderr(); // the one line about the damaged file
    Bilanz beschaedigt(kaputt);
    testing::internal::GetCapturedStderr();
    TBilanzDialog kaputtDialog(beschaedigt);
    EXPECT_TRUE(kaputtDialog.Zuruecksetzen->isEnabled()) << "the reset repairs the file";
    EXPECT_TRUE(kaputtDialog.Rueckfrage().contains(QStringLiteral("überschrieben")));
}

} // namespace
} // namespace fesko
