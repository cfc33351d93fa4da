// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class ActiveScheme;

// The file a picture name means, so that names spelled otherwise
// ("rimske\1.jpg", "Rimske/1.JPG") are known for the same file: its
// canonical path, or the name as this system spells it when there is no
// such file.
QString pictureFile(const QString &name);

// Moves to the desktop's trash those of the pictures that lie in a scheme's
// own folder and that no scheme file of the game folder, nor Obr.ini, nor the
// active scheme names any more; then the folder too, when that leaves it
// empty. False when one of them could not go.
bool trashUnusedPictures(const QStringList &pictures, const QString &folder, const ActiveScheme &active);
