// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class GameFolder;

// A save writes the new file beside the old one, named after it with this
// marker and six random letters or digits ("Obr.ini.pikol-save-a1B2c3"); a
// folder step makes its new folders under such names too. The game gives no
// file of a user's such a name (see withoutMarker), so the sweep can never
// take one for a leftover.
inline constexpr char unfinishedSaveMarker[] = ".pikol-save-";

// Whether a name is a marked one, and the name it stands for ("Obr.ini").
bool isUnfinishedSave(const QString &name);
QString finishedName(const QString &name);

// The name, or where it would read as a marked name, the same with the
// marker's dot made an underscore ("foto_pikol-save-a1B2c3").
QString withoutMarker(const QString &name);

// The name with the marker and six new random letters or digits.
QByteArray newMarkedName(const QByteArray &name);

// Makes a new, empty, marked file or folder for a name of the folder
// ("Moje" makes "Moje.pikol-save-a1B2c3"), as mkstemp() and mkdtemp() do;
// returns the marked name, or nothing when none could be made. A file is
// opened for writing, its handle in fd.
QByteArray makeMarkedFile(const GameFolder &folder, const QByteArray &name, mode_t mode, int &fd);
QByteArray makeMarkedFolder(const GameFolder &folder, const QByteArray &name);

// Removes from the game folder and from its subfolders the files and folders
// with marked names: what saves and folder steps cut short left behind;
// nothing else, whatever its name, and nothing a link leads to. Expects the
// folder held for a sweep (folderlock.h).
void removeStaleSaves(const GameFolder &folder);
