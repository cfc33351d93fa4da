// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of a track, found as findGameFile (gamefolder/filenames.h) finds
// it, read only from a regular file of at most
// `gameFileSizeLimit` bytes (gamefolder/regularfile.h). A FIFO, a device such
// as /dev/zero, a folder or a larger file gives nothing, and the open never
// waits for a writer.
std::optional<QByteArray> readTrackFile(const QString &fileName);
