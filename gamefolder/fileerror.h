// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// A file action of the game that failed, with the sentence the user is told.
class FileError : public std::runtime_error
{
public:
    enum class Kind {
        NotFound,    // no such file to read
        Incomplete,  // the file ended before an item the caller needed
        ReadFailed,  // the file exists but cannot be read
        WriteFailed, // creating, writing or replacing the file failed
        NotANumber,  // an item that had to be a number was text
        Refused,     // the game will not do it; the sentence says why
    };

    // Told in the usual sentence for the kind; a refusal has none.
    FileError(Kind kind, const QString &fileName);
    // Refused, told in a sentence of the caller's.
    explicit FileError(const QString &userMessage);

    Kind kind() const { return m_kind; }
    const QString &userMessage() const { return m_userMessage; }

private:
    Kind m_kind;
    QString m_userMessage;
};
