// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tempfolder.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

// Gives each test a game folder inside a QTemporaryDir and resolves the helpers' names against it.
// The constructor makes the folder while initialising m_game, which works because m_folder is
// declared first and so already exists. Names go through folder(), so after playIn() the same
// helpers read and write in the new game folder.
QString madeFolder(const QTemporaryDir &top, const QString &name)
{
    QDir(top.path()).mkpath(name.isEmpty() ? QStringLiteral(".") : name);
    return top.filePath(name);
}

} // namespace

InTempFolder::InTempFolder(const QString &gameFolderName)
    : m_game(madeFolder(m_folder, gameFolderName))
{
}

void InTempFolder::playIn(const QString &folderName)
{
    // The name is resolved against the present game folder before m_game changes, so a second call
    // goes one level deeper.
    m_game = GameFolder(path(folderName));
}

void InTempFolder::SetUp()
{
    // A fatal failure here keeps the test body from running.
    ASSERT_TRUE(m_folder.isValid());
}

QString InTempFolder::path(const QString &name) const
{
    return folder().filePath(name);
}

void InTempFolder::writeBytes(const QString &fileName, const QByteArray &bytes) const
{
    QFile file(path(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray InTempFolder::readBytes(const QString &fileName) const
{
    QFile file(path(fileName));
    // A file that cannot be opened reads as empty, just as an empty file does; exists() tells them
    // apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void InTempFolder::makeFolder(const QString &name) const
{
    ASSERT_TRUE(QDir(path()).mkpath(name)) << name.toStdString();
}

bool InTempFolder::exists(const QString &name) const
{
    return folder().exists(name);
}

QStringList InTempFolder::everythingBelow(const QString &under) const
{
    const QDir top(path(under));
    QStringList names;
    // Without FollowSymlinks a linked folder is listed but not entered.
    QDirIterator entries(top.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        names << QStringLiteral("./") + top.relativeFilePath(entries.next());
    // The iterator promises no order, so two listings compare equal only once sorted.
    names.sort();
    return names;
}

void InTempFolder::writePicture(const QString &fileName, QColor colour, QSize size) const
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path(fileName)));
}
