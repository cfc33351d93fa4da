// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/picturecopies.h"

#include "gamefolder/fileerror.h"
#include "gamefolder/folderstep.h"
#include "gamefolder/regularfile.h"
#include "schemes/core/schemename.h"
#include "schemes/core/schemepictures.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// A name a picture copy can have on Windows as well.
QString windowsFileName(QString name)
{
    std::replace_if(name.begin(), name.end(), isForbiddenInNames, u'_');
    return name;
}

} // namespace

PictureCopies::PictureCopies(FolderStep &step, const QString &folder)
    : m_step(step)
    , m_folder(folder)
{
    if (!QFileInfo(folder).isDir()) {
        step.makeFolder(folder);
        return;
    }
    for (const QString &entry :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        m_taken.insert(entry.toCaseFolded());
}

QString PictureCopies::add(const QString &picture)
{
    const QString source = QFileInfo(picture).canonicalFilePath();
    if (const auto made = m_copies.constFind(source); made != m_copies.constEnd())
        return *made;

    // Checked again as it is read: the file may have changed since it was chosen.
    checkPicture(picture);
    RegularFile file(picture, gameFileSizeLimit);
    const std::optional<QByteArray> bytes = file.readAll();
    if (!bytes)
        throw FileError(FileError::Kind::ReadFailed, picture);

    const QString copy = write(QFileInfo(picture).fileName(), *bytes).name;
    m_copies.insert(source, copy);
    return copy;
}

QString PictureCopies::add(const QString &fileName, const QByteArray &bytes)
{
    const Copy copy = write(fileName, bytes);
    checkPicture(copy.staged);
    return copy.name;
}

PictureCopies::Copy PictureCopies::write(const QString &fileName, const QByteArray &bytes)
{
    const QString name = freeFileName(m_taken, windowsFileName(fileName));
    const QString staged = m_step.write(m_folder + QLatin1Char('/') + name, bytes);
    m_taken.insert(name.toCaseFolded());
    return {m_folder + QLatin1Char('\\') + name, staged};
}

QString freeFileName(const QSet<QString> &taken, const QString &fileName)
{
    const QFileInfo file(fileName);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    QString candidate = fileName;
    for (int number = 2; taken.contains(candidate.toCaseFolded()); ++number)
        candidate = file.completeBaseName() + QLatin1Char(' ') + QString::number(number) + suffix;
    return candidate;
}
