#pragma once

#include <QSaveFile>
#include <QString>

// Writes a small text file item by item, one item per line, CR LF line ends.
// The new content goes to a file beside the target, which commit() puts in
// its place in one step: a failed write never leaves a half-written or emptied
// file behind.
class ItemWriter
{
public:
    // Throws ItemFileError (WriteFailed) when the file cannot be created.
    explicit ItemWriter(const QString &fileName);

    // Writes the text as it stands, unquoted.
    void write(QStringView item);
    // Writes the text between double quotes when it would not read back as
    // written otherwise (commas, line ends, leading spaces or quote).
    void writeReadable(QStringView item);

    // Throws ItemFileError (WriteFailed); without it nothing is replaced.
    void commit();

    static bool needsQuotes(QStringView item);

private:
    QSaveFile m_file;
};
