// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>


// Runs each test with a fresh empty game folder: the test's own folder, or
// a folder of it with that name, so that "../" names what lies beside the
// game folder. The helpers name files relative to the game folder, as the
// game does; the process's current folder is never the game folder, so
// nothing passes that reaches it by the current folder.
class InTempFolder : public ::testing::Test
{
protected:
    explicit InTempFolder(const QString &gameFolderName = {});
    void SetUp() override;

    // Ready from the start, for the members of a fixture to take.
    const GameFolder &folder() const { return m_game; }
    // From now on the game folder is a folder of the test's folder (made
    // by then), as a game folder on a file system of its own may be.
    void playIn(const QString &folderName);
    // A name of the folder as an absolute path ("" for the folder itself).
    QString path(const QString &name = {}) const;

    void writeBytes(const QString &fileName, const QByteArray &bytes) const;
    QByteArray readBytes(const QString &fileName) const;
    void makeFolder(const QString &name) const;
    // Whether the name exists, a link whatever it leads to.
    bool exists(const QString &name) const;
    // Every file and folder below the folder, or one of its folders
    // ("./Moje/1.png"), sorted, to compare the folder before and after.
    QStringList everythingBelow(const QString &under = {}) const;
    // A one-colour picture file, in whatever format the name's suffix asks for.
    void writePicture(const QString &fileName, QColor colour, QSize size = {161, 157}) const;

private:
    QTemporaryDir m_folder;
    GameFolder m_game;
};
