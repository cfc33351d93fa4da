// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tempfolder.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

void InTempFolder::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    m_previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
}

void InTempFolder::TearDown()
{
    QDir::setCurrent(m_previous);
}

void InTempFolder::writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray InTempFolder::readBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList InTempFolder::everythingBelow()
{
    QStringList names;
    QDirIterator entries(QStringLiteral("."), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        names << entries.next();
    names.sort();
    return names;
}

void InTempFolder::writePicture(const QString &fileName, QColor colour, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(fileName));
}
