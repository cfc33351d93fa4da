// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/windows/droppedpictures.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Web addresses are left out, so a drag that brings only those gives an empty list.
QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

// A file manager told its files were moved would delete them.
bool DroppedPictures::acceptAsCopy(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // The source must also allow copying; otherwise the event is left untouched.
    if ((localFiles(data).isEmpty() && !data->hasImage()) || !event->possibleActions().testFlag(Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

DroppedPictures::DroppedPictures(const QMimeData *data)
    : m_files(localFiles(data))
{
    // Files win over image data when a drop brings both.
    if (!m_files.isEmpty())
        return;
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    if (picture.isNull())
        return;
    // "kocka.min.jpg" in the address gives "kocka.min"; an address without a file name falls to
    // the default below.
    if (!data->urls().isEmpty())
        m_pictureName = QFileInfo(data->urls().first().fileName()).completeBaseName();
    if (m_pictureName.isEmpty())
        m_pictureName = QCoreApplication::translate("DroppedPictures", "obrázek");
    m_holder = std::make_unique<QTemporaryDir>();
    const QString file = m_holder->filePath(m_pictureName + QStringLiteral(".png"));
    // If the folder or the save fails, files() stays empty although pictureName() is set, so
    // callers must test files().
    if (m_holder->isValid() && picture.save(file))
        m_files.append(file);
}

// Defined here, where QTemporaryDir is a complete type, as unique_ptr needs to delete it; the
// temporary picture goes with it.
DroppedPictures::~DroppedPictures() = default;
