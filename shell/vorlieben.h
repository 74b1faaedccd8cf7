// The choices kept between runs, in Qt's settings store in the user's
// configuration folder: whether the aids are on and the computer's strength.
// Everything else starts from its fixed value every run. Without a file
// the game starts exactly as it always has; the file is written only when
// the player changes one of these choices.
#pragma once

#include "rules/staerke.h"

#include <QString>

#include <optional>

namespace fesko {

class Vorlieben {
public:
    // Reads `datei` (INI, as QSettings writes it). A file that cannot be
    // read, is damaged or was written by a newer version is reported in one
    // line on the terminal and left alone: nothing from it is used and
    // nothing is written in this run. An empty `datei` keeps nothing.
    explicit Vorlieben(QString datei = {});

    // The file in the user's configuration folder (organisation and
    // application name of the program).
    static QString StandardDatei();

    // What the file holds; nothing for a choice it does not hold.
    std::optional<bool> Hilfen() const { return hilfen_; }
    std::optional<Spielstaerke> Staerke() const { return staerke_; }

    void SetzeHilfen(bool an);
    void SetzeStaerke(Spielstaerke staerke);
    bool Gesperrt() const { return gesperrt_; }

private:
    void Lies();
    void Schreibe(const char* schluessel, const QVariant& wert);

    QString datei_;
    std::optional<bool> hilfen_;
    std::optional<Spielstaerke> staerke_;
    bool gesperrt_ = false;
    bool fehlerGemeldet_ = false;
};

} // namespace fesko
