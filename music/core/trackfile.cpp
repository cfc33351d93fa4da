// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/trackfile.h"

#include "platform/localpath.h"
#include "platform/regularfile.h"

std::optional<QByteArray> readTrackFile(const QString &fileName)
{
    return RegularFile(findGameFile(fileName), gameFileSizeLimit).readAll();
}
