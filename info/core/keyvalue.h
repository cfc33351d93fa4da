// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/registry.h"

#include <QString>

// Reads one registry value as text into text: a string as it is, a 32-bit
// number as "&h" and its hexadecimal digits, any other type leaving text as it
// was. Returns false, with text emptied, when the key cannot be opened for
// reading and writing or the value cannot be read.
bool GetKeyValue(RegistryStore &registry, RegistryHandle root, const QString &keyName, const QString &valueName,
                 QString &text);
