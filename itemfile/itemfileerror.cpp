// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemfile/itemfileerror.h"

#include <QCoreApplication>

// Carries the kind of failure and the file name; what() gives just the name, while userMessage()
// builds the translated sentence from both each time it is called.
ItemFileError::ItemFileError(Kind kind, const QString &fileName)
    : std::runtime_error(fileName.toStdString())
    , m_kind(kind)
    , m_fileName(fileName)
{
}

QString ItemFileError::userMessage() const
{
    switch (m_kind) {
    case Kind::NotFound:
        return QCoreApplication::translate("ItemFileError", "Soubor „%1“ nebyl nalezen.").arg(m_fileName);
    case Kind::PastEnd:
        return QCoreApplication::translate("ItemFileError",
                                           "Soubor „%1“ je neúplný: obsahuje méně položek, než je třeba.")
            .arg(m_fileName);
    case Kind::ReadFailed:
        return QCoreApplication::translate("ItemFileError", "Soubor „%1“ nelze přečíst.").arg(m_fileName);
    case Kind::WriteFailed:
        return QCoreApplication::translate("ItemFileError", "Soubor „%1“ nelze zapsat.").arg(m_fileName);
    case Kind::NotANumber:
        return QCoreApplication::translate("ItemFileError", "Soubor „%1“ neobsahuje číslo.").arg(m_fileName);
    }
    // Reached only when m_kind matches no case; without a default label, compilers can warn when a
    // new Kind has no message.
    return {};
}
