// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "itemfile/itemwriter.h"

#include <QString>

// The background track chosen in the music window, kept across runs in
// sound.ini in the game folder: a prefix, then the track's file name.
namespace TrackChoice {

inline const QString storeFileName = QStringLiteral("sound.ini");

// The file to play: the prefix followed directly by the name. Whatever
// cannot be read stays empty, so without sound.ini the name is empty.
QString restore(const GameFolder &folder);

// Rewrites sound.ini with an empty prefix and the name; tells what the save
// can promise. Throws FileError when it cannot be written; the old file
// is then left as it was.
Saved record(const GameFolder &folder, const QString &fileName);

// The track of an option of the music window, numbered from 1 to 6.
QString trackOfOption(int option);

} // namespace TrackChoice
