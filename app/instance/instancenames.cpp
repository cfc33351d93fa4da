// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/instancenames.h"

#include <QCryptographicHash>

InstanceNames instanceNames(const QString &realPath)
{
    // 128 bits of the hash tell folders apart and keep the socket's path
    // well within what a local socket's address holds.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(realPath.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    InstanceNames names;
    names.busName = QStringLiteral("cz.pikol.Pikol.Folder_") + hash;
    names.objectPath = QLatin1Char('/') + QString(names.busName).replace(QLatin1Char('.'), QLatin1Char('/'));
    names.socketName = QStringLiteral("pikol-") + hash;
    return names;
}
