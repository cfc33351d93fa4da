// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schemes/core/schemefile.h"

#include <QStringList>

// The pictures a scheme is made of, from those the user chose: each file
// once, the first six by file name in the order a file manager shows them
// ("foto2" before "foto10").
QStringList schemePictures(const QStringList &chosen);

// The pictures for faces 1 to 6: the pictures in order, repeated from the
// first when there are fewer than six.
SchemeNames facesOf(const QStringList &pictures);

// Refuses a file the reels could not show, before anything is copied: one
// that is missing or no regular file (FileError), larger than the game
// reads (gameFileSizeLimit) or no picture the game decodes (SchemeError).
// The name is relative to the game folder, or absolute.
void checkPicture(const GameFolder &folder, const QString &fileName);
