// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// One folder serves the whole process: it is made on the first call, and its destructor removes it
// at a normal exit.
const QTemporaryDir &fuzzerFolder()
{
    static const QTemporaryDir folder;
    require(folder.isValid());
    return folder;
}

// Nothing an earlier input made is left to change what this one does.
QString emptied(const QTemporaryDir &folder)
{
    const QDir top(folder.path());
    // Hidden and system entries count too, dangling links among them. A link is removed itself, so
    // what it points to stays untouched.
    for (const QFileInfo &entry : top.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        require(entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                    : QFile::remove(entry.filePath()));
    return folder.path();
}

} // namespace

InputFolder::InputFolder(const QString &fileName, const std::uint8_t *data, std::size_t size)
    : m_game(emptied(fuzzerFolder()))
{
    // The file closes as the constructor returns, which flushes the input before the code under
    // test reads it.
    QFile file(m_game.filePath(fileName));
    require(file.open(QIODevice::WriteOnly)
            && file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
}

QStringList InputFolder::entries() const
{
    // Sorted, so that comparing two listings does not depend on directory order.
    QStringList names = m_game.entries();
    names.sort();
    return names;
}

void require(bool holds)
{
    if (!holds)
        std::abort();
}
