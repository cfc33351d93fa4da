// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class FolderStep;

// Pictures copied into a scheme's own folder in the game folder, so that the
// scheme keeps them when the originals are gone. The copies are part of a
// folder step: they come into place with the scheme file, or not at all.
class PictureCopies
{
public:
    // The folder, relative to the game folder, is made by the step when it
    // is missing. Throws FileError (WriteFailed) when it cannot be.
    // Pictures chosen by the user are named absolutely.
    PictureCopies(FolderStep &step, const QString &folder);

    // Copies a picture file in, each file once; returns the copy's name as
    // schemes name it ("Moje\kocka.jpg"). The copy keeps the file's name,
    // made one the game may give (windowsFileName), or takes the first free
    // number ("kocka 2.jpg"). Throws FileError (SchemeError for a
    // file grown too large meanwhile).
    QString add(const QString &picture);

    // A picture brought as its bytes (from a shared scheme), named fileName;
    // checked as checkPicture checks a file, where the step wrote it.
    QString add(const QString &fileName, const QByteArray &bytes);

private:
    struct Copy
    {
        QString name;    // as schemes name it
        QString staged;  // where the step keeps it until commit
    };
    Copy write(const QString &fileName, const QByteArray &bytes);

    FolderStep &m_step;
    QString m_folder;
    QSet<QString> m_taken;            // the folder's names, case folded
    QHash<QString, QString> m_copies; // the copy of each picture file
};
