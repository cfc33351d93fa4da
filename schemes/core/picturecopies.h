// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "itemfile/itemwriter.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Pictures copied into a scheme's own folder in the game folder, so that the
// scheme keeps them when the originals are gone. Until kept, the copies go
// again with this object, and so does the folder when it was made for them:
// a scheme that fails to be made or changed leaves nothing behind.
class PictureCopies
{
public:
    // The folder, relative to the game folder, is made when it is missing.
    // Throws FileError (WriteFailed) when it cannot be.
    explicit PictureCopies(const QString &folder);
    ~PictureCopies();
    PictureCopies(const PictureCopies &) = delete;
    PictureCopies &operator=(const PictureCopies &) = delete;

    // Copies a picture file in, each file once, saved as the game saves its
    // files; returns the copy's name as schemes name it ("Moje\kocka.jpg").
    // The copy keeps the file's name, with the characters Windows forbids in
    // a name replaced, or takes the first free number ("kocka 2.jpg").
    // Throws FileError or SchemeError (a file grown too large meanwhile).
    QString add(const QString &picture);

    // What the copies made so far can promise.
    Saved saved() const { return m_saved; }

    // The copies and the folder stay.
    void keep() { m_kept = true; }

private:
    QString freeName(const QString &fileName) const;

    QString m_folder;
    bool m_madeFolder = false;
    bool m_kept = false;
    Saved m_saved = Saved::ForGood;
    QSet<QString> m_taken;            // the folder's names, case folded
    QHash<QString, QString> m_copies; // the copy of each picture file
    QStringList m_written;            // the copies' local names
};
