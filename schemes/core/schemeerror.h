// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// Why a scheme cannot be made, changed or deleted, in words a user can read.
class SchemeError : public std::runtime_error
{
public:
    explicit SchemeError(const QString &userMessage)
        : std::runtime_error(userMessage.toStdString())
        , m_userMessage(userMessage)
    {
    }

    const QString &userMessage() const { return m_userMessage; }

private:
    QString m_userMessage;
};
