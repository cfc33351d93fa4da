// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/filesave.h"

#include "gamefolder/diskcalls.h"
#include "gamefolder/fileerror.h"
#include "gamefolder/insidegamefolder.h"
#include "gamefolder/stalesaves.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray baseNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The regular file a save of this name may write: the name itself, or what a
// link resolves to; either must lie in the current folder or below it, so a
// game folder cannot send a save anywhere else. Empty when there is none.
QByteArray writableTarget(const QByteArray &name)
{
    QByteArray target = name;
    struct stat status;
    if (::lstat(name.constData(), &status) == 0) {
        if (S_ISLNK(status.st_mode)) {
            target = realPathInGameFolder(name);
            if (target.isEmpty() || ::stat(target.constData(), &status) != 0)
                return {};
        }
        if (!S_ISREG(status.st_mode))
            return {};
    } else if (errno != ENOENT) {
        return {};
    }
    const QByteArray folder = realPathInGameFolder(folderOf(target));
    if (folder.isEmpty())
        return {};
    return (folder.endsWith('/') ? folder : folder + '/') + baseNameOf(target);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = diskCalls().write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The mask can only be read by setting it, which would briefly change it for
// every thread: it is read once, before main, while no other thread runs.
const mode_t processUmask = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}();

mode_t newFileMode()
{
    return 0666 & ~processUmask;
}

} // namespace

bool syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = diskCalls().syncFolder(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

DiskCalls &diskCalls()
{
    static DiskCalls calls{::write, ::fdatasync, ::fsync, std::rename};
    return calls;
}

FileSave::FileSave(const QString &fileName)
    : m_fileName(fileName)
    , m_target(writableTarget(QFile::encodeName(fileName)))
{
    if (m_target.isEmpty())
        fail();
    struct stat existing;
    const bool exists = ::stat(m_target.constData(), &existing) == 0;
    // A file the user may not write is not replaced behind their back.
    if (exists && ::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0)
        fail();

    QByteArray pattern = m_target + unfinishedSaveMarker + "XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd >= 0) {
        m_temporary = pattern;
        if (::fchmod(m_fd, exists ? existing.st_mode & 07777 : newFileMode()) != 0)
            fail();
        return;
    }
    // A folder the user may not write can still hold a file they may.
    if (!exists || (errno != EACCES && errno != EPERM))
        fail();
    m_inPlace = true;
    m_fd = ::open(m_target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat opened;
    // One name only: rewriting a hard-linked file would change the other names too.
    if (m_fd < 0 || ::fstat(m_fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink != 1)
        fail();
}

FileSave::~FileSave()
{
    release();
}

// Lets go of the file; a new file never committed goes away.
void FileSave::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

Saved FileSave::commit(const QByteArray &content)
{
    if (m_inPlace) {
        commitInPlace(content);
        return Saved::ForGood;
    }
    return commitReplacing(content);
}

// Once the new file has taken the old one's place, the save is done; a
// folder that cannot be synced only leaves the rename less sure to last.
Saved FileSave::commitReplacing(const QByteArray &content)
{
    if (!writeAll(m_fd, content) || diskCalls().syncData(m_fd) != 0)
        fail();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 || diskCalls().rename(m_temporary.constData(), m_target.constData()) != 0)
        fail();
    m_temporary.clear();
    return syncFolder(folderOf(m_target)) ? Saved::ForGood : Saved::UntilPowerCut;
}

QByteArray FileSave::stage(const QByteArray &content)
{
    if (m_inPlace || !writeAll(m_fd, content) || diskCalls().syncData(m_fd) != 0)
        fail();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        fail();
    return std::exchange(m_temporary, {});
}

// Not atomic: the bytes go over the old ones, then the file is cut to length.
void FileSave::commitInPlace(const QByteArray &content)
{
    if (::lseek(m_fd, 0, SEEK_SET) != 0 || !writeAll(m_fd, content) || ::ftruncate(m_fd, content.size()) != 0
        || diskCalls().syncData(m_fd) != 0)
        fail();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        fail();
}

void FileSave::fail()
{
    release();
    throw FileError(FileError::Kind::WriteFailed, m_fileName);
}
