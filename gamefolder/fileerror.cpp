// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/fileerror.h"

#include <QCoreApplication>

namespace {

// Turns a failed file action into an exception that carries its Czech sentence in two forms: UTF-8
// bytes for what() and a QString for userMessage(). The sentence comes from the kind and the file
// name, or from the caller when the game refuses.
QString usualMessage(FileError::Kind kind, const QString &fileName)
{
    switch (kind) {
    case FileError::Kind::NotFound:
        return QCoreApplication::translate("FileError", "Soubor „%1“ nebyl nalezen.").arg(fileName);
    case FileError::Kind::Incomplete:
        return QCoreApplication::translate("FileError",
                                           "Soubor „%1“ je neúplný: obsahuje méně položek, než je třeba.")
            .arg(fileName);
    case FileError::Kind::ReadFailed:
        return QCoreApplication::translate("FileError", "Soubor „%1“ nelze přečíst.").arg(fileName);
    case FileError::Kind::WriteFailed:
        return QCoreApplication::translate("FileError", "Soubor „%1“ nelze zapsat.").arg(fileName);
    case FileError::Kind::NotANumber:
        return QCoreApplication::translate("FileError", "Soubor „%1“ neobsahuje číslo.").arg(fileName);
    // Listed by name instead of under a default, so a compiler that checks enum switches can point
    // out a new kind without a sentence.
    case FileError::Kind::Refused:
        break;
    }
    // A refusal always comes with its own sentence.
    return {};
}

} // namespace

// The base class is initialised before the members, so the sentence is built once for each.
FileError::FileError(Kind kind, const QString &fileName)
    : std::runtime_error(usualMessage(kind, fileName).toStdString())
    , m_kind(kind)
    , m_userMessage(usualMessage(kind, fileName))
{
}

FileError::FileError(const QString &userMessage)
    : std::runtime_error(userMessage.toStdString())
    , m_kind(Kind::Refused)
    , m_userMessage(userMessage)
{
}
