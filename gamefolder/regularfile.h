// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

#include <sys/stat.h>

class GameFolder;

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

    // Empty when the file is open; otherwise why it is not.
    const QString &refusal() const { return m_refusal; }
    // Whether it was refused because there is no such file.
    bool missing() const { return m_missing; }
    QFile &file() { return m_file; }
    const struct stat &status() const { return m_status; }

    // All of the file; nothing when it reads past the size it had when it was
    // opened, as a file that grows meanwhile or a /proc file does.
    std::optional<QByteArray> readAll();

private:
    QFile m_file;
    struct stat m_status{};
    QString m_refusal;
    bool m_missing = false;
};
