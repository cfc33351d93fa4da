// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include <cstring>

RegistryStore::Key &RegistryStore::keyAt(RegistryHandle root, const QByteArray &keyName)
{
    // A missing key is created here with full access. Map nodes do not move, so the key pointers
    // held by open handles stay valid as keys are added.
    return m_keys[{root, keyName.toLower()}];
}

void RegistryStore::addKey(RegistryHandle root, const QByteArray &keyName, std::uint32_t grantedAccess)
{
    // An existing key keeps its values; handles already open keep the access they were opened
    // with.
    keyAt(root, keyName).grantedAccess = grantedAccess;
}

void RegistryStore::setValue(RegistryHandle root, const QByteArray &keyName, const QByteArray &valueName,
                             Value value)
{
    keyAt(root, keyName).values[valueName.toLower()] = std::move(value);
}

RegistryStatus RegistryStore::RegOpenKeyExA(RegistryHandle root, const QByteArray &subKey, std::uint32_t,
                                            std::uint32_t desiredAccess, RegistryHandle &result)
{
    const auto found = m_keys.find({root, subKey.toLower()});
    if (found == m_keys.end())
        return registry::notFound;
    // One bit beyond the grant is enough to refuse: asking for 0x3 where 0x1 is granted leaves
    // 0x2. On refusal result is left as it was.
    if ((desiredAccess & ~found->second.grantedAccess) != 0)
        return registry::accessDenied;
    result = m_nextHandle++;
    m_open[result] = {&found->second, desiredAccess};
    return registry::success;
}

RegistryStatus RegistryStore::RegQueryValueExA(RegistryHandle key, const QByteArray &valueName,
                                               std::uint32_t &type, char *data, std::uint32_t &dataSize)
{
    const auto open = m_open.find(key);
    if (open == m_open.end())
        return registry::invalidHandle;
    // What counts is the access asked for at opening, not what the key grants: a key opened with
    // setValue alone cannot be queried.
    if ((open->second.access & registry::queryValue) == 0)
        return registry::accessDenied;
    const auto found = open->second.key->values.find(valueName.toLower());
    if (found == open->second.key->values.end())
        return registry::notFound;

    const Value &value = found->second;
    const auto size = static_cast<std::uint32_t>(value.data.size());
    // Compared before dataSize is overwritten. With room for 4 bytes, a 10-byte value returns
    // moreData and sets dataSize to 10, leaving type and data untouched; a second call with 10
    // bytes succeeds.
    const bool fits = size <= dataSize;
    dataSize = size;
    if (!fits)
        return registry::moreData;
    type = value.type;
    std::memcpy(data, value.data.constData(), size);
    return registry::success;
}

RegistryStatus RegistryStore::RegCloseKey(RegistryHandle key)
{
    return m_open.erase(key) == 1 ? registry::success : registry::invalidHandle;
}
