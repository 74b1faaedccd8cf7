// Where the game finds its tunes, effect sounds and help text.
//
// They are read from the working directory (the tunes from the directory the
// game was started in). A program started from a menu or from a terminal in
// the home folder has a working directory without them; then the game makes
// its data folder the working directory at start: the program's own folder
// (the build folder, where the data lies beside the program) or the installed
// data folder, which lies at a fixed path relative to the program's folder.
#pragma once

#include <QString>

namespace fesko {

// True if the folder holds any of the files the game reads at run time.
bool HaeltSpieldaten(const QString& ordner);

// The folder to work in: empty if the working directory holds the data or no
// candidate does, else the program's folder or `programmordner/relativ`,
// whichever holds the data first.
QString Datenordner(const QString& arbeitsordner, const QString& programmordner,
                    const QString& relativ);

// Makes the data folder the working directory if the current one does not
// hold the data; `relativ` is the installed data folder relative to the
// program's folder. Needs the application object.
void WechsleInDatenordner(const QString& relativ);

} // namespace fesko
