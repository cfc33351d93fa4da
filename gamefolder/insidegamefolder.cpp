// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/gamefolder.h"

#include <QFile>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray realPath(const QByteArray &path)
{
    char *const resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

// The real path of what a name leads to, taken from the file it opens, so
// it is where the file is now, whatever the names on its way; by the names
// where /proc is missing (a container may lack it).
QByteArray realPathAt(const GameFolder &game, const QString &name)
{
    const QByteArray native = name.isEmpty() ? QByteArray(".") : QFile::encodeName(name);
    const int fd = ::openat(game.fd(), native.constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return {};
    const QByteArray real = realPath("/proc/self/fd/" + QByteArray::number(fd));
    ::close(fd);
    if (!real.isEmpty() || ::access("/proc/self/fd", X_OK) == 0)
        return real;
    return realPath(QFile::encodeName(game.filePath(name)));
}

} // namespace

QByteArray GameFolder::realPathInside(const QString &name) const
{
    const QByteArray folder = realPathAt(*this, {});
    const QByteArray real = realPathAt(*this, name);
    if (folder.isEmpty() || real.isEmpty())
        return {};
    if (real == folder || real.startsWith(folder.endsWith('/') ? folder : folder + '/'))
        return real;
    return {};
}

std::optional<QByteArray> GameFolder::realNameInside(const QString &name) const
{
    const QByteArray real = realPathInside(name);
    if (real.isEmpty())
        return std::nullopt;
    const QByteArray folder = realPathInside({});
    if (real == folder)
        return QByteArray(".");
    return real.mid(folder.endsWith('/') ? folder.size() : folder.size() + 1);
}

bool GameFolder::liesInside(const QString &name) const
{
    const QByteArray real = realPathInside(name);
    return !real.isEmpty() && real != realPathInside({});
}
