// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/regularfile.h"

#include "gamefolder/fileerror.h"
#include "gamefolder/gamefolder.h"
#include "platform/nativepath.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

// Opens a file first and judges it afterwards through the same descriptor, so a name replaced in
// between cannot change what was checked. The public constructors pass a name to the private one,
// which leaves either an open m_file or a reason in m_refusal. readAll goes by that reason, and
// readWhole turns the outcome into bytes or a FileError.
RegularFile::RegularFile(const GameFolder &folder, const QString &fileName, qint64 sizeLimit)
    : RegularFile(folder.fd(), QFile::encodeName(fileName).constData(), sizeLimit)
{
}

RegularFile::RegularFile(const NativePath &path, qint64 sizeLimit)
    : RegularFile(AT_FDCWD, path.bytes().constData(), sizeLimit)
{
}

RegularFile::RegularFile(int folderFd, const char *name, qint64 sizeLimit)
{
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_unopened = true;
        m_missing = errno == ENOENT;
        m_refusal = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // m_file owns fd from here on, so closing it after a refusal also closes the descriptor.
    m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (::fstat(fd, &m_status) != 0 || !S_ISREG(m_status.st_mode))
        m_refusal = QStringLiteral("not a regular file");
    else if (m_status.st_size > sizeLimit)
        m_refusal = QStringLiteral("larger than %1 bytes").arg(sizeLimit);
    if (!m_refusal.isEmpty())
        m_file.close();
}

std::optional<QByteArray> RegularFile::readAll()
{
    if (!m_refusal.isEmpty())
        return std::nullopt;
    // One byte more than the file had, to tell whether it has more.
    const QByteArray bytes = m_file.read(qint64(m_status.st_size) + 1);
    // A file of 10 bytes is asked for 11: getting 11 means it grew, so nothing is returned.
    if (m_file.error() != QFileDevice::NoError || bytes.size() > m_status.st_size)
        return std::nullopt;
    return bytes;
}

QByteArray GameFolder::readWhole(const QString &name, qint64 sizeLimit) const
{
    RegularFile file(*this, find(name), sizeLimit);
    if (file.missing())
        throw FileError(FileError::Kind::NotFound, name);
    std::optional<QByteArray> bytes = file.readAll();
    // Refusals other than a missing file, such as one over the limit, end here too.
    if (!bytes)
        throw FileError(FileError::Kind::ReadFailed, name);
    return *std::move(bytes);
}
