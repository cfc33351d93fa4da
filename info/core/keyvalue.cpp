// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/core/keyvalue.h"

#include "platform/codepage.h"

namespace {

// Asks for reading and writing, more than the reading needs; a key open only
// for reading refuses it.
constexpr std::uint32_t keyAccess = 0x2003F;
constexpr std::uint32_t bufferSize = 1024;

// Two digits per byte, the last byte first, as the number is written.
QString numberText(const QByteArray &bytes)
{
    QString digits;
    for (auto byte = bytes.crbegin(); byte != bytes.crend(); ++byte)
        digits += QStringLiteral("%1").arg(static_cast<unsigned char>(*byte), 2, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("&h") + digits;
}

} // namespace

bool GetKeyValue(RegistryStore &registry, RegistryHandle root, const QString &keyName, const QString &valueName,
                 QString &text)
{
    RegistryHandle key = 0;
    if (registry.RegOpenKeyExA(root, encodeWindows1250(keyName), 0, keyAccess, key) != registry::success) {
        text.clear();
        return false;
    }

    QByteArray buffer(bufferSize, '\0');
    std::uint32_t size = bufferSize;
    std::uint32_t type = 0;
    if (registry.RegQueryValueExA(key, encodeWindows1250(valueName), type, buffer.data(), size)
        != registry::success) {
        text.clear();
        registry.RegCloseKey(key);
        return false;
    }

    // Strings are stored with a terminating zero that is no part of the text.
    // The cut looks only at the last byte, whatever the type.
    buffer.truncate(size);
    if (buffer.endsWith('\0'))
        buffer.chop(1);

    switch (type) {
    case registry::stringValue:
        text = decodeWindows1250(buffer);
        break;
    case registry::numberValue:
        text = numberText(buffer);
        break;
    default:
        break;
    }
    registry.RegCloseKey(key);
    return true;
}
