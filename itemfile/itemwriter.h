// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/filesave.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// The content of a small text file, item by item: one item per line, CR LF
// line ends, in Windows-1250 unless the text needs UTF-8 (encodeTextFile,
// platform/codepage.h).
class ItemLines
{
public:
    // Writes the text as it stands, unquoted.
    void write(QStringView item);
    // Writes the text between double quotes when it would not read back as
    // written otherwise (commas, line ends, leading spaces or quote).
    void writeReadable(QStringView item);

    QByteArray bytes() const;

    static bool needsQuotes(QStringView item);

private:
    QString m_text;
};

// Writes a small text file item by item, saved as FileSave saves a file: a
// failed save leaves the old file as it was.
class ItemWriter : public ItemLines
{
public:
    // Throws FileError (WriteFailed) when the file cannot be written.
    ItemWriter(const GameFolder &folder, const QString &fileName);

    // Throws FileError (WriteFailed) when the old file is still in place;
    // without it nothing is replaced.
    Saved commit();

private:
    FileSave m_file;
};
