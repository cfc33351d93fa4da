// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// A save writes the new file beside the old one, named after it with this
// marker and six random letters or digits ("Obr.ini.pikol-save-a1B2c3"), a
// name nobody gives a file of their own.
inline constexpr char unfinishedSaveMarker[] = ".pikol-save-";

// Removes from the current folder the regular files that saves of these
// files left when they were cut short between writing and renaming; nothing
// else, whatever its name.
void removeStaleSaves(const QStringList &fileNames);
