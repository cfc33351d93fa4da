// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"

#include <QString>

#include <optional>

// A new scheme's name names its scheme file ("Moje.schm") and the folder its
// pictures are copied into ("Moje"), so it must be a name Windows allows as
// well: the game's files go back and forth between the two.
inline const QString schemeFileSuffix = QStringLiteral(".schm");

// A character Windows allows in no file name: \ / : * ? " < > | and the
// control characters.
bool isForbiddenInNames(QChar character);

// A file name the game may give a copy of a picture: the characters Windows
// forbids made underscores, and no name the game keeps for its own
// unfinished files (see gamefolder/stalesaves.h).
QString windowsFileName(QString name);

// Why a new scheme may not be called so, or nothing when it may.
std::optional<QString> schemeNameRefusal(const QString &name);

// A text made a name a scheme may have: without the characters a scheme's
// name may not hold, white space (as QString::trimmed() sees it, a no-break
// space too) and dots at either end; empty when nothing is left.
QString schemeNameFrom(const QString &text);

// The name itself when neither its scheme file nor a folder of that name is
// in the game folder, whatever the letter case (Windows tells no difference);
// otherwise the name with the first free number after it ("Moje 2").
QString freeSchemeName(const GameFolder &folder, const QString &name);

// What is first offered as the name of a scheme made of pictures from a
// folder: the folder's name made a scheme's name (schemeNameFrom), free;
// empty when nothing of it is left.
QString proposedSchemeName(const GameFolder &folder, const QString &folderName);
