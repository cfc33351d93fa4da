// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/gamefolder.h"

#include <QFile>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The real path of what a name leads to, taken from the file it opens, so
// it is where the file is now, whatever the names on its way.
QByteArray realPathAt(int folder, const QByteArray &name)
{
    const int fd = ::openat(folder, name.constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return {};
    char *const resolved = ::realpath(("/proc/self/fd/" + QByteArray::number(fd)).constData(), nullptr);
    ::close(fd);
    if (!resolved)
        return {};
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

} // namespace

QByteArray GameFolder::realPathInside(const QString &name) const
{
    const QByteArray folder = realPathAt(fd(), ".");
    const QByteArray real = realPathAt(fd(), name.isEmpty() ? QByteArray(".") : QFile::encodeName(name));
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
