// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of a track of the game folder, found as GameFolder::find finds
// it, read only from a regular file of at most
// `gameFileSizeLimit` bytes (gamefolder/regularfile.h). A FIFO, a device such
// as /dev/zero, a folder or a larger file gives nothing, and the open never
// waits for a writer.
std::optional<QByteArray> readTrackFile(const GameFolder &folder, const QString &fileName);
