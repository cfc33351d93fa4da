// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/filesave.h"
#include "gamefolder/folderlock.h"
#include "gamefolder/gamefolder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Changes to several files of a game folder that take effect together or
// not at all, wherever the program is stopped (killed, a power cut). Every
// new file and folder is first written whole under a marked name (see
// stalesaves.h); commit() then saves the list of what to put in place, does
// it, and removes the list. Each step's list has a marked name of its own
// (".pikol-step.pikol-save-a1B2c3"), so that two games committing at once
// never take each other's. At the next start finishInterruptedStep() carries
// out every list it finds, and the marked names still left are removed.
// Names are relative to the game folder.
class FolderStep
{
public:
    explicit FolderStep(const GameFolder &folder);
    // What a step that was not committed made goes again.
    ~FolderStep();
    FolderStep(const FolderStep &) = delete;
    FolderStep &operator=(const FolderStep &) = delete;

    // A new folder of the game folder, made now under a marked name; it takes
    // its name at commit. Throws FileError (WriteFailed) when it cannot be
    // made or the name is taken.
    void makeFolder(const QString &folder);

    // The content of a file, put in place at commit; it replaces a file of
    // that name. A file of a folder this step makes is named with that
    // folder's own name. Returns where the content lies until commit, to
    // check it there. Throws FileError (WriteFailed).
    QString write(const QString &fileName, const QByteArray &content);

    // A file that goes to the trash at commit, once every new file is in
    // place; then its folder too, when that leaves it empty. Once one has to
    // stay, the files after it stay as well.
    void trash(const QString &fileName);

    // Puts everything in place, tells what that can promise. Throws
    // FileError (WriteFailed) when the step could not begin, or a new folder
    // could not take its name (another game took it meanwhile); then nothing
    // changed. Once begun, it is finished at the next start if need be.
    Saved commit();

    const GameFolder &folder() const { return m_game; }

    // Files to be trashed that had to stay.
    const QStringList &kept() const { return m_kept; }

    // The name the lists of steps under way are marked names of, in the
    // game folder; older versions gave their one list this name itself.
    static const QString listFileName;

private:
    struct Rename
    {
        QByteArray from; // marked
        QByteArray to;
    };

    GameFolder m_game;
    // Held while marked names of this step may exist.
    std::optional<FolderWriting> m_writing;
    QList<Rename> m_folders;
    QList<Rename> m_files;
    QStringList m_trash;
    QStringList m_kept;
    QByteArray m_list;
    bool m_committed = false;
};

// Finishes the steps that were cut short after their lists were saved, then removes
// the marked names left (removeStaleSaves). Only what a step can do is done:
// a marked name takes the name it stands for, and files of the game folder go
// to the trash. Nothing is done while another game writes in the folder:
// what it has under way is not left over.
void finishInterruptedStep(const GameFolder &folder);
