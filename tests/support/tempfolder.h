// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs each test in a fresh empty current folder, as the program works in its
// current folder.
class InTempFolder : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static void writeBytes(const QString &fileName, const QByteArray &bytes);
    static QByteArray readBytes(const QString &fileName);
    // Every file and folder below the current folder, sorted, to compare a
    // folder before and after.
    static QStringList everythingBelow();
    // A one-colour picture file, in whatever format the name's suffix asks for.
    static void writePicture(const QString &fileName, QColor colour, QSize size = {161, 157});

private:
    QTemporaryDir m_folder;
    QString m_previous;
};
