// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/insidegamefolder.h"

#include <QFile>

#include <cstdlib>

namespace {

QByteArray realPath(const QByteArray &path)
{
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

} // namespace

QByteArray realPathInGameFolder(const QByteArray &path)
{
    const QByteArray gameFolder = realPath(".");
    const QByteArray real = realPath(path);
    if (gameFolder.isEmpty() || real.isEmpty())
        return {};
    if (real == gameFolder || real.startsWith(gameFolder.endsWith('/') ? gameFolder : gameFolder + '/'))
        return real;
    return {};
}

bool liesInGameFolder(const QString &path)
{
    const QByteArray real = realPathInGameFolder(QFile::encodeName(path));
    return !real.isEmpty() && real != realPathInGameFolder(".");
}
