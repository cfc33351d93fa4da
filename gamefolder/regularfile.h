// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

#include <sys/stat.h>

class GameFolder;
class NativePath;

// The largest picture or track file the game reads; larger ones are refused
// unread.
inline constexpr qint64 gameFileSizeLimit = 64 * 1024 * 1024;

// A file opened for reading only when it is a regular file of at most a
// given size, named relative to a folder (or absolutely). The open never
// waits: a FIFO without a writer opens at once and is refused, and so are
// devices such as /dev/zero and folders.
class RegularFile
{
public:
    RegularFile(const GameFolder &folder, const QString &fileName, qint64 sizeLimit);
    // A file anywhere, named by its bytes.
    RegularFile(const NativePath &path, qint64 sizeLimit);

    // Empty when the file is open; otherwise why it is not.
    const QString &refusal() const { return m_refusal; }
    // Whether it was refused because there is no such file.
    bool missing() const { return m_missing; }
    // Whether it was refused before it could be opened at all.
    bool unopened() const { return m_unopened; }
    QFile &file() { return m_file; }
    const struct stat &status() const { return m_status; }

    // All of the file; nothing when it reads past the size it had when it was
    // opened, as a file that grows meanwhile or a /proc file does.
    std::optional<QByteArray> readAll();

private:
    RegularFile(int folderFd, const char *name, qint64 sizeLimit);

    QFile m_file;
    struct stat m_status{};
    QString m_refusal;
    bool m_missing = false;
    bool m_unopened = false;
};
