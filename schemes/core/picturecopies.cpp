// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/picturecopies.h"

#include "gamefolder/freename.h"
#include "gamefolder/folderstep.h"
#include "gamefolder/regularfile.h"
#include "schemes/core/schemename.h"
#include "schemes/core/schemepictures.h"

#include <QFileInfo>

PictureCopies::PictureCopies(FolderStep &step, const QString &folder)
    : m_step(step)
    , m_folder(folder)
{
    if (!step.folder().isFolder(folder)) {
        step.makeFolder(folder);
        return;
    }
    // Names already in the folder count as taken, so no copy is given one of them, even in
    // different case.
    m_taken = caseFolded(step.folder().entries(folder));
}

QString PictureCopies::add(const QString &picture)
{
    // The canonical path makes links and different spellings of one file share a single copy.
    const QString source = QFileInfo(picture).canonicalFilePath();
    if (const auto made = m_copies.constFind(source); made != m_copies.constEnd())
        return *made;

    // Checked again as it is read: the file may have changed since it was chosen.
    checkPicture(m_step.folder(), picture);
    const QByteArray bytes = m_step.folder().readWhole(picture, gameFileSizeLimit);
    const QString copy = write(QFileInfo(picture).fileName(), bytes).name;
    // Recorded only once the write has succeeded, so a picture that failed can be added again.
    m_copies.insert(source, copy);
    return copy;
}

QString PictureCopies::add(const QString &fileName, const QByteArray &bytes)
{
    const Copy copy = write(fileName, bytes);
    // The check works on a file, so the bytes are staged first. Nothing is recorded in m_copies
    // here: the same bytes added twice make two copies.
    checkPicture(m_step.folder(), copy.staged);
    return copy.name;
}

PictureCopies::Copy PictureCopies::write(const QString &fileName, const QByteArray &bytes)
{
    const QString name = freeFileName(m_taken, windowsFileName(fileName));
    const QString staged = m_step.write(m_folder + QLatin1Char('/') + name, bytes);
    m_taken.insert(name.toCaseFolded());
    // The step is given the path with a slash, while schemes name the copy with a backslash.
    return {m_folder + QLatin1Char('\\') + name, staged};
}
