// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/gamefolder.h"
#include "support/tempfolder.h"
#include "support/testhome.h"

#include <QDir>

namespace {

using Trash = InTempFolder;

// A home that has never had a desktop: no ~/.local/share yet.
TEST_F(Trash, TakesAFileIntoTheHomeTrashEvenWhereItHadToBeMade)
{
    const TestHome home;
    writeBytes(QStringLiteral("Moje.schm"), "Moje\\a1.png\r\n");
    ASSERT_TRUE(folder().moveToTrash(QStringLiteral("Moje.schm")));
    EXPECT_EQ(home.trashed(), QStringList{QStringLiteral("Moje.schm")});
    EXPECT_EQ(QDir(path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

} // namespace
