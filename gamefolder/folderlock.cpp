// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/folderlock.h"

#include "gamefolder/gamefolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A lock of its own for each holder: flock() locks belong to an open file,
// and two writers of one program must not release each other's.
int openedAgain(const GameFolder &folder)
{
    return ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int lockedOrInterrupted(int fd, int operation)
{
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

FolderWriting::FolderWriting(const GameFolder &folder)
    : m_fd(openedAgain(folder))
{
    if (m_fd >= 0)
        lockedOrInterrupted(m_fd, LOCK_SH);
}

FolderWriting::~FolderWriting()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderSweep::FolderSweep(const GameFolder &folder)
    : m_fd(openedAgain(folder))
{
    if (m_fd < 0)
        return;
    // Only a writer holding the folder keeps the sweep out.
    m_held = lockedOrInterrupted(m_fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

FolderSweep::~FolderSweep()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
