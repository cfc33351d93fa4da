// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/filesave.h"

#include "gamefolder/diskcalls.h"
#include "gamefolder/fileerror.h"
#include "gamefolder/stalesaves.h"

#include <QFile>

#include <cerrno>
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
// link resolves to; either must lie in the folder or below it, so a game
// folder cannot send a save anywhere else. Relative to the folder; empty
// when there is none.
QByteArray writableTarget(const GameFolder &folder, const QString &name)
{
    QByteArray target = QFile::encodeName(name);
    if (const auto status = folder.status(name)) {
        if (S_ISLNK(status->st_mode)) {
            const auto real = folder.realNameInside(name);
            const auto linked = real ? folder.status(QFile::decodeName(*real)) : std::nullopt;
            if (!linked || !S_ISREG(linked->st_mode))
                return {};
            target = *real;
        } else if (!S_ISREG(status->st_mode)) {
            return {};
        }
    } else if (errno != ENOENT) {
        return {};
    }
    const auto realFolder = folder.realNameInside(QFile::decodeName(folderOf(target)));
    if (!realFolder)
        return {};
    return *realFolder == "." ? baseNameOf(target) : *realFolder + '/' + baseNameOf(target);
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

// A file without a name is named through /proc, which a container may lack.
bool canNameUnnamedFiles()
{
    static const bool procMounted = ::access("/proc/self/fd", X_OK) == 0;
    return procMounted;
}

QByteArray procPathOf(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

} // namespace

bool syncFolder(const GameFolder &game, const QByteArray &folder)
{
    const int fd =
        ::openat(game.fd(), folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = diskCalls().syncFolder(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

DiskCalls &diskCalls()
{
    static DiskCalls calls{::write, ::fdatasync, ::fsync, ::renameat, ::linkat};
    return calls;
}

FileSave::FileSave(const GameFolder &folder, const QString &fileName)
    : m_folder(folder)
    , m_fileName(fileName)
    , m_target(writableTarget(folder, fileName))
{
    if (m_target.isEmpty())
        fail();
    const auto existing = folder.status(QFile::decodeName(m_target), true);
    // A file the user may not write is not replaced behind their back.
    if (existing && ::faccessat(folder.fd(), m_target.constData(), W_OK, AT_EACCESS) != 0)
        fail();
    const mode_t mode = existing ? existing->st_mode & 07777 : newFileMode();

    m_writing.emplace(folder);
    if (canNameUnnamedFiles()) {
        m_fd = ::openat(folder.fd(), folderOf(m_target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        m_unnamed = m_fd >= 0;
    }
    if (m_fd < 0)
        m_temporary = makeMarkedFile(folder, m_target, mode, m_fd);
    if (m_fd >= 0) {
        // The mask may have taken bits the replaced file had.
        if (::fchmod(m_fd, mode) != 0)
            fail();
        return;
    }
    // A folder the user may not write can still hold a file they may.
    if (!existing || (errno != EACCES && errno != EPERM))
        fail();
    m_inPlace = true;
    m_fd = ::openat(folder.fd(), m_target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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
        ::unlinkat(m_folder.fd(), m_temporary.constData(), 0);
    m_temporary.clear();
    m_writing.reset();
}

Saved FileSave::commit(const QByteArray &content)
{
    if (m_inPlace) {
        commitInPlace(content);
        return Saved::ForGood;
    }
    return commitReplacing(content);
}

void FileSave::writeAndSync(const QByteArray &content)
{
    if (!writeAll(m_fd, content) || diskCalls().syncData(m_fd) != 0)
        fail();
}

// Gives the unnamed new file a marked name beside the target.
QByteArray FileSave::markedName()
{
    const QByteArray from = procPathOf(m_fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray marked = newMarkedName(m_target);
        if (diskCalls().link(AT_FDCWD, from.constData(), m_folder.fd(), marked.constData(), AT_SYMLINK_FOLLOW) == 0)
            return marked;
        if (errno != EEXIST)
            fail();
    }
    fail();
}

// Once the new file has taken the old one's place, the save is done; a
// folder that cannot be synced only leaves the rename less sure to last.
Saved FileSave::commitReplacing(const QByteArray &content)
{
    writeAndSync(content);
    bool named = false;
    if (m_unnamed) {
        // A new file takes its name in one step, and nothing is left beside it.
        if (!m_folder.exists(QFile::decodeName(m_target))) {
            named = diskCalls().link(AT_FDCWD, procPathOf(m_fd).constData(), m_folder.fd(), m_target.constData(),
                                     AT_SYMLINK_FOLLOW)
                == 0;
            if (!named && errno != EEXIST)
                fail();
        }
        if (!named)
            m_temporary = markedName();
    }
    // A name given to the unnamed file is put in place at once, the file
    // synced and still open: nothing is left beside the target but while
    // the one rename runs.
    const bool closedFirst = !m_unnamed;
    if (closedFirst && ::close(std::exchange(m_fd, -1)) != 0)
        fail();
    if (!named && diskCalls().rename(m_folder.fd(), m_temporary.constData(), m_folder.fd(), m_target.constData()) != 0)
        fail();
    m_temporary.clear();
    // Its bytes were synced before it took its name: closing has nothing left to tell.
    if (!closedFirst)
        ::close(std::exchange(m_fd, -1));
    const bool synced = syncFolder(m_folder, folderOf(m_target));
    m_writing.reset();
    return synced ? Saved::ForGood : Saved::UntilPowerCut;
}

QByteArray FileSave::stage(const QByteArray &content)
{
    if (m_inPlace)
        fail();
    writeAndSync(content);
    if (m_unnamed)
        m_temporary = markedName();
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        fail();
    m_writing.reset();
    return std::exchange(m_temporary, {});
}

// Not atomic: the bytes go over the old ones, then the file is cut to length.
void FileSave::commitInPlace(const QByteArray &content)
{
    if (::lseek(m_fd, 0, SEEK_SET) != 0 || !writeAll(m_fd, content) || ::ftruncate(m_fd, content.size()) != 0
        || diskCalls().syncData(m_fd) != 0)
        fail();
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        fail();
    m_writing.reset();
}

void FileSave::fail()
{
    release();
    throw FileError(FileError::Kind::WriteFailed, m_fileName);
}
