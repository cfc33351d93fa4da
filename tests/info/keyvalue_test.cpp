// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/core/keyvalue.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Feeds GetKeyValue one registry situation after another and checks its returned flag, the text it
// leaves in the caller's variable and that no key stays open afterwards. Each case gets a fresh
// RegistryStore with toolsKey in it and at most the value "Folder", then asks for the key and
// value its row names, which need not be the stored ones. The store takes key names as
// Windows-1250 bytes, GetKeyValue as a QString.
const QString toolsKey = QStringLiteral("SOFTWARE\\Pikol\\Tools");

// One value in a key of its own, read back with a text that held something before.
struct Case
{
    const char *what;
    std::optional<RegistryStore::Value> value; // no value: the key is there, empty
    // The rights the key grants in the store. With readAccess the read fails although key and
    // value are both there.
    std::uint32_t grantedAccess;
    QString keyRead;
    QString valueRead;
    bool read;
    // The text expected after the call. A failed read leaves it empty, while a value of another
    // type leaves it as it was.
    QString text;
};

QByteArray bytes(const char *data, int size)
{
    // The explicit size keeps zero bytes: "C:\\Tools\0" with 9 is eight characters and the zero,
    // which a search for the terminator would drop.
    return QByteArray(data, size);
}

TEST(GetKeyValue, ReadsOneValueAsText)
{
    // Must not be empty, or the cases could not tell a cleared text from an untouched one.
    const QString before = QStringLiteral("předtím");
    const auto string = [](QByteArray data) { return RegistryStore::Value{registry::stringValue, data}; };
    const auto number = [](QByteArray data) { return RegistryStore::Value{registry::numberValue, data}; };
    // With its zero this is 1024 bytes, the most that is still read; the case that appends another
    // 'x' has 1025 and fails.
    const QByteArray longest = QByteArray(1023, 'x') + '\0';

    // Numbers are stored lowest byte first and shown highest first: 78 56 34 12 becomes
    // &h12345678, two digits to a byte.
    const Case cases[] = {
        {"string with its terminating zero", string(bytes("C:\\Tools\0", 9)), registry::fullAccess, toolsKey,
         QStringLiteral("Folder"), true, QStringLiteral("C:\\Tools")},
        {"string without a terminating zero", string("C:\\Tools"), registry::fullAccess, toolsKey,
         QStringLiteral("Folder"), true, QStringLiteral("C:\\Tools")},
        {"Central European string", string(encodeWindows1250(u"Nápověda") + '\0'), registry::fullAccess, toolsKey,
         QStringLiteral("Folder"), true, QStringLiteral("Nápověda")},
        {"empty string", string(bytes("\0", 1)), registry::fullAccess, toolsKey, QStringLiteral("Folder"), true,
         QString()},
        {"names differing in case", string("C:\\Tools"), registry::fullAccess, toolsKey.toLower(),
         QStringLiteral("FOLDER"), true, QStringLiteral("C:\\Tools")},
        {"string filling the whole buffer", string(longest), registry::fullAccess, toolsKey,
         QStringLiteral("Folder"), true, QString(1023, QLatin1Char('x'))},
        {"string too long for the buffer", string(longest + 'x'), registry::fullAccess, toolsKey,
         QStringLiteral("Folder"), false, QString()},
        {"number", number(bytes("\x78\x56\x34\x12", 4)), registry::fullAccess, toolsKey, QStringLiteral("Folder"),
         true, QStringLiteral("&h12345678")},
        // The cut for a terminating zero takes a number's top byte when it is zero.
        {"number with a zero top byte", number(bytes("\x45\x23\x01\x00", 4)), registry::fullAccess, toolsKey,
         QStringLiteral("Folder"), true, QStringLiteral("&h012345")},
        {"other type", RegistryStore::Value{registry::binaryValue, "\x01\x02"}, registry::fullAccess, toolsKey,
         QStringLiteral("Folder"), true, before},
        {"missing key", string("C:\\Tools"), registry::fullAccess, QStringLiteral("SOFTWARE\\Pikol\\Other"),
         QStringLiteral("Folder"), false, QString()},
        {"missing value", std::nullopt, registry::fullAccess, toolsKey, QStringLiteral("Folder"), false,
         QString()},
        {"key open only for reading", string("C:\\Tools"), registry::readAccess, toolsKey,
         QStringLiteral("Folder"), false, QString()},
    };

    for (const Case &c : cases) {
        RegistryStore store;
        store.addKey(HKEY_LOCAL_MACHINE, encodeWindows1250(toolsKey), c.grantedAccess);
        // Without a value the key still exists, which keeps "missing value" apart from "missing
        // key".
        if (c.value)
            store.setValue(HKEY_LOCAL_MACHINE, encodeWindows1250(toolsKey), "Folder", *c.value);

        QString text = before;
        EXPECT_EQ(GetKeyValue(store, HKEY_LOCAL_MACHINE, c.keyRead, c.valueRead, text), c.read) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
        // Holds for the failing reads too: a key that was opened must be closed on every way out.
        EXPECT_EQ(store.openKeyCount(), 0u) << c.what;
    }
}

} // namespace
