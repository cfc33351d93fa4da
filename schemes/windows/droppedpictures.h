// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QDropEvent;
class QMimeData;
class QTemporaryDir;

// Pictures dropped on a window: the files a file manager drags, or the
// picture a browser hands over itself, kept in a temporary file for as long
// as this lives.
class DroppedPictures
{
public:
    // Takes a drag, or a drop, that brings files or a picture, as a copy.
    static bool acceptAsCopy(QDropEvent *event);

    explicit DroppedPictures(const QMimeData *data);
    ~DroppedPictures();

    const QStringList &files() const { return m_files; }
    // A browser's picture is named as on the web page; empty for files.
    const QString &pictureName() const { return m_pictureName; }

private:
    std::unique_ptr<QTemporaryDir> m_holder;
    QStringList m_files;
    QString m_pictureName;
};
