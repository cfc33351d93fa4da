// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>
#include <utility>

// A key registry read the way Windows programs read theirs: keys under a root,
// each granting some access and holding named values of raw bytes. Key and
// value names are 8-bit text and compared without regard to case.

using RegistryHandle = std::uint32_t;
using RegistryStatus = long;

// The one root the game reads.
constexpr RegistryHandle HKEY_LOCAL_MACHINE = 0x80000002;

namespace registry {

constexpr RegistryStatus success = 0;
constexpr RegistryStatus notFound = 2;
constexpr RegistryStatus accessDenied = 5;
constexpr RegistryStatus invalidHandle = 6;
constexpr RegistryStatus moreData = 234;

// Value types.
constexpr std::uint32_t stringValue = 1;
constexpr std::uint32_t binaryValue = 3;
constexpr std::uint32_t numberValue = 4;

// Access rights a key grants and an opening asks for.
constexpr std::uint32_t queryValue = 0x0001;
constexpr std::uint32_t setValue = 0x0002;
constexpr std::uint32_t createSubKey = 0x0004;
constexpr std::uint32_t enumerateSubKeys = 0x0008;
constexpr std::uint32_t notify = 0x0010;
constexpr std::uint32_t createLink = 0x0020;
constexpr std::uint32_t readControl = 0x20000;
constexpr std::uint32_t readAccess = readControl | queryValue | enumerateSubKeys | notify;
constexpr std::uint32_t fullAccess = readControl | queryValue | setValue | createSubKey | enumerateSubKeys
                                     | notify | createLink;

} // namespace registry

class RegistryStore
{
public:
    struct Value
    {
        std::uint32_t type;
        QByteArray data;
    };

    // Makes the key if it is missing and sets the access it grants.
    void addKey(RegistryHandle root, const QByteArray &keyName, std::uint32_t grantedAccess = registry::fullAccess);
    // Makes the key with full access if it is missing.
    void setValue(RegistryHandle root, const QByteArray &keyName, const QByteArray &valueName, Value value);

    // Opens a key of a root when it grants all the access asked for.
    RegistryStatus RegOpenKeyExA(RegistryHandle root, const QByteArray &subKey, std::uint32_t options,
                                 std::uint32_t desiredAccess, RegistryHandle &result);
    // Copies a value into data, which holds dataSize bytes; dataSize becomes the
    // value's size, also when the value does not fit (moreData).
    RegistryStatus RegQueryValueExA(RegistryHandle key, const QByteArray &valueName, std::uint32_t &type,
                                    char *data, std::uint32_t &dataSize);
    RegistryStatus RegCloseKey(RegistryHandle key);

    // Keys still open; every opening should be closed again.
    std::size_t openKeyCount() const { return m_open.size(); }

private:
    struct Key
    {
        std::uint32_t grantedAccess = registry::fullAccess;
        std::map<QByteArray, Value> values; // by lower-case name
    };
    struct OpenKey
    {
        const Key *key;
        std::uint32_t access;
    };

    Key &keyAt(RegistryHandle root, const QByteArray &keyName);

    std::map<std::pair<RegistryHandle, QByteArray>, Key> m_keys; // by root and lower-case name
    std::map<RegistryHandle, OpenKey> m_open;
    RegistryHandle m_nextHandle = 1;
};
