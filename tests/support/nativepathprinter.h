// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/nativepath.h"

#include <ostream>

// A path in a failed expectation, its bytes as they are.
inline void PrintTo(const NativePath &path, std::ostream *out)
{
    *out << '"' << path.bytes().toStdString() << '"';
}
