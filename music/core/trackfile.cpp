// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/trackfile.h"

#include "gamefolder/fileerror.h"
#include "gamefolder/regularfile.h"

// Turns a FileError from the read into an empty optional, so the caller learns of failure without
// its reason.
std::optional<QByteArray> readTrackFile(const GameFolder &folder, const QString &fileName)
{
    try {
        return folder.readWhole(fileName, gameFileSizeLimit);
    } catch (const FileError &) {
        return std::nullopt;
    }
}
