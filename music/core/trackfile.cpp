// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/trackfile.h"

#include "gamefolder/filenames.h"
#include "gamefolder/regularfile.h"

std::optional<QByteArray> readTrackFile(const QString &fileName)
{
    return RegularFile(findGameFile(fileName), gameFileSizeLimit).readAll();
}
