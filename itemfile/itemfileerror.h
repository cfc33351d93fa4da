// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// A failure of an item file operation, with a message a user can read.
class ItemFileError : public std::runtime_error
{
public:
    enum class Kind {
        NotFound,    // open for input: no such file
        PastEnd,     // the file ended before an item the caller needed
        ReadFailed,  // the file exists but cannot be read
        WriteFailed, // creating, writing or replacing the file failed
        NotANumber,  // an item that had to be a number was text
    };

    ItemFileError(Kind kind, const QString &fileName);

    Kind kind() const { return m_kind; }
    QString userMessage() const;

private:
    Kind m_kind;
    QString m_fileName;
};
