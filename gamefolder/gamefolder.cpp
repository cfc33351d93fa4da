// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/gamefolder.h"

#include "gamefolder/fileerror.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

// Opens a folder once and reaches its contents through that descriptor. The constructor fills a
// shared Handle, and status() and entries() pass names to the *at() calls on it, which ignore the
// descriptor for an absolute name. filePath() instead joins names to the path resolved at opening,
// so it does not follow a later rename.
struct GameFolder::Handle
{
    int fd = -1;
    QString path;

    ~Handle()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

GameFolder::GameFolder(const QString &path)
{
    auto handle = std::make_shared<Handle>();
    const QByteArray name = QFile::encodeName(path);
    handle->fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Null stands for either failure, opening or resolving; the throw then releases the handle,
    // whose destructor closes a descriptor already open.
    char *const real = handle->fd >= 0 ? ::realpath(name.constData(), nullptr) : nullptr;
    if (!real)
        throw FileError(FileError::Kind::ReadFailed, path);
    handle->path = QFile::decodeName(real);
    std::free(real);
    m_handle = std::move(handle);
}

int GameFolder::fd() const
{
    return m_handle->fd;
}

const QString &GameFolder::path() const
{
    return m_handle->path;
}

QString GameFolder::filePath(const QString &name) const
{
    if (name.startsWith(QLatin1Char('/')))
        return name;
    if (name.isEmpty() || name == QLatin1String("."))
        return path();
    return path() == QLatin1String("/") ? path() + name : path() + QLatin1Char('/') + name;
}

std::optional<struct stat> GameFolder::status(const QString &name, bool followLinks) const
{
    struct stat status;
    const QByteArray native = name.isEmpty() ? QByteArray(".") : QFile::encodeName(name);
    if (::fstatat(fd(), native.constData(), &status, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

bool GameFolder::isFolder(const QString &name) const
{
    const auto found = status(name);
    return found && S_ISDIR(found->st_mode);
}

QStringList GameFolder::entries(const QString &folder) const
{
    const QByteArray native = folder.isEmpty() ? QByteArray(".") : QFile::encodeName(folder);
    // closedir() closes the descriptor it lists from, so the shared one cannot be lent to it. A
    // folder that cannot be opened reads like an empty one.
    const int listed = ::openat(fd(), native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return {};
    DIR *const dir = ::fdopendir(listed);
    // The stream owns the descriptor only on success, so a failure has to close it here.
    if (!dir) {
        ::close(listed);
        return {};
    }
    QStringList names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
    return names;
}
