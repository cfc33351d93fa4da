// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// The fuzzers work as the program does, in a game folder of their own: each
// input is written to the file the code under test reads.
inline void writeInput(const QString &fileName, const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir folder;
    static const bool entered = QDir::setCurrent(folder.path());
    QFile file(fileName);
    if (!entered || !file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
}

// A property that failed: libFuzzer keeps the input that made it fail.
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}
