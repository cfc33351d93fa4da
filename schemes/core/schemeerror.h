// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/fileerror.h"

// Why a scheme cannot be made, changed or deleted, in words a user can read.
class SchemeError : public FileError
{
public:
    explicit SchemeError(const QString &userMessage)
        : FileError(userMessage)
    {
    }
};
