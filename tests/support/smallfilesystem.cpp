// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/smallfilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

// Mounts a size-limited tmpfs for the object's lifetime, keeping a failed mount's error as text;
// an empty text means it is mounted.
SmallFileSystem::SmallFileSystem(const QString &folder, const QByteArray &size)
    : m_folder(QFile::encodeName(QFileInfo(folder).absoluteFilePath()))
{
    QDir().mkpath(folder);
    if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=" + size) != 0)
        m_refusal = QStringLiteral("cannot mount a small file system here: ")
                  + QString::fromLocal8Bit(std::strerror(errno));
}

SmallFileSystem::~SmallFileSystem()
{
    // A lazy detach succeeds even while files on it are open.
    if (mounted())
        ::umount2(m_folder.constData(), MNT_DETACH);
}

void SmallFileSystem::fill(const QString &fileName)
{
    QFile filler(fileName);
    // Unbuffered, so a full disk shows in the write itself and ends the loop.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
}
