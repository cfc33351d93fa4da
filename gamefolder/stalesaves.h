// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A save writes the new file beside the old one, named after it with this
// marker and six random letters or digits ("Obr.ini.pikol-save-a1B2c3"), a
// name nobody gives a file of their own; a folder step makes its new folders
// under such names too.
inline constexpr char unfinishedSaveMarker[] = ".pikol-save-";

// Whether a name is a marked one, and the name it stands for ("Obr.ini").
bool isUnfinishedSave(const QString &name);
QString finishedName(const QString &name);

// Removes from the game folder and from its subfolders the files and folders
// with marked names: what saves and folder steps cut short left behind;
// nothing else, whatever its name, and nothing a link leads to.
void removeStaleSaves();
