// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machineregistry.h"
#include "platform/registry.h"
#include "support/programsonpath.h"

#include <array>

namespace {

// Exercises a registry store that answers calls shaped like the Windows registry functions, and
// then the store that machineRegistry() fills for this machine. A test adds keys or values, opens
// a key to get a handle, queries through that handle and closes it. Each call reports its outcome
// as a status, and the rights asked for at opening limit what the handle can do later.
const QByteArray toolsKey = "SOFTWARE\\Pikol\\Tools";

TEST(RegistryStore, OpensAKeyOnlyForTheAccessItGrants)
{
    RegistryStore store;
    store.addKey(HKEY_LOCAL_MACHINE, toolsKey, registry::readAccess);
    RegistryHandle key = 0;

    // The key grants reading alone, so asking for reading and writing together is refused as a
    // whole, not cut down to what is granted.
    EXPECT_EQ(store.RegOpenKeyExA(HKEY_LOCAL_MACHINE, toolsKey, 0, registry::readAccess | registry::setValue, key),
              registry::accessDenied);
    // Adding a key does not make its parent one that can be opened.
    EXPECT_EQ(store.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Pikol", 0, registry::readAccess, key),
              registry::notFound);
    EXPECT_EQ(store.openKeyCount(), 0u);

    // Key names match whatever their case, and a part of the granted access may be asked for by
    // itself.
    ASSERT_EQ(store.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\PIKOL\\tools", 0, registry::queryValue, key),
              registry::success);
    EXPECT_EQ(store.openKeyCount(), 1u);
    EXPECT_EQ(store.RegCloseKey(key), registry::success);
    EXPECT_EQ(store.RegCloseKey(key), registry::invalidHandle);
    EXPECT_EQ(store.openKeyCount(), 0u);
}

TEST(RegistryStore, QueriesCopyTheValueAndReportItsSize)
{
    RegistryStore store;
    // No addKey() call is needed: setting a value creates its key, which then opens with full
    // access. The length 9 is the eight characters of C:\Tools and the closing zero, which belongs
    // to the stored value.
    store.setValue(HKEY_LOCAL_MACHINE, toolsKey, "Folder", {registry::stringValue, QByteArray("C:\\Tools\0", 9)});
    RegistryHandle key = 0;
    ASSERT_EQ(store.RegOpenKeyExA(HKEY_LOCAL_MACHINE, toolsKey, 0, registry::fullAccess, key), registry::success);

    std::array<char, 16> buffer{};
    std::uint32_t type = 0;
    // The size works both ways: it goes in as the room in the buffer, 16, and comes out as the
    // bytes written, 9.
    std::uint32_t size = buffer.size();
    ASSERT_EQ(store.RegQueryValueExA(key, "FOLDER", type, buffer.data(), size), registry::success);
    EXPECT_EQ(type, registry::stringValue);
    EXPECT_EQ(QByteArray(buffer.data(), size), QByteArray("C:\\Tools\0", 9));

    // Too small a buffer learns the size it needs and is left alone.
    std::array<char, 4> small{};
    size = small.size();
    EXPECT_EQ(store.RegQueryValueExA(key, "Folder", type, small.data(), size), registry::moreData);
    EXPECT_EQ(size, 9u);
    EXPECT_EQ(small, (std::array<char, 4>{}));

    EXPECT_EQ(store.RegQueryValueExA(key, "Other", type, buffer.data(), size), registry::notFound);
    store.RegCloseKey(key);
    EXPECT_EQ(store.RegQueryValueExA(key, "Folder", type, buffer.data(), size), registry::invalidHandle);

    // A key opened without the right to query values gives none.
    ASSERT_EQ(store.RegOpenKeyExA(HKEY_LOCAL_MACHINE, toolsKey, 0, registry::enumerateSubKeys, key),
              registry::success);
    EXPECT_EQ(store.RegQueryValueExA(key, "Folder", type, buffer.data(), size), registry::accessDenied);
}

// The machine's registry names the installed system-information program.
using MachineRegistry = ProgramsOnPath;

TEST_F(MachineRegistry, NamesTheSystemInformationProgramWhenOneIsInstalled)
{
    // Gives the PATH value as raw bytes, or a short text saying which step failed, so that a
    // failed comparison shows the reason.
    const auto msinfoPath = [](RegistryStore &store) -> QByteArray {
        RegistryHandle key = 0;
        if (store.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", 0,
                                registry::fullAccess, key) != registry::success)
            return "no key";
        std::array<char, 1024> buffer{};
        std::uint32_t type = 0;
        std::uint32_t size = buffer.size();
        const RegistryStatus status = store.RegQueryValueExA(key, "PATH", type, buffer.data(), size);
        // Closed before the status is looked at, so that a failed query leaves no handle open
        // either.
        store.RegCloseKey(key);
        if (status != registry::success || type != registry::stringValue)
            return "no string";
        return QByteArray(buffer.data(), size);
    };

    RegistryStore bare = machineRegistry();
    EXPECT_EQ(msinfoPath(bare), "no key");
    RegistryHandle key = 0;
    EXPECT_EQ(bare.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location", 0,
                                 registry::readAccess, key),
              registry::notFound);

    const QString kinfocenter = install(QStringLiteral("kinfocenter"));
    // The store is built afresh after each install, since the test expects each one to reflect the
    // programs present when it was made.
    RegistryStore kde = machineRegistry();
    EXPECT_EQ(msinfoPath(kde), kinfocenter.toLocal8Bit() + '\0');

    // kinfocenter is still installed at this point, so this also shows that hardinfo is preferred
    // to it.
    const QString hardinfo = install(QStringLiteral("hardinfo"));
    RegistryStore withHardinfo = machineRegistry();
    EXPECT_EQ(msinfoPath(withHardinfo), hardinfo.toLocal8Bit() + '\0');
}

} // namespace
