// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls.h"

#include <QDirIterator>

#include <gtest/gtest.h>

// The program reads its own pictures by the kind their names give, with no
// look at the content: a picture whose name lies would be missing.
TEST(OwnPictures, EveryOneReadsAsTheKindItsNameSays)
{
    int pictures = 0;
    for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString name = it.next();
        if (name.startsWith(QStringLiteral(":/qt-project.org")))
            continue;
        ++pictures;
        EXPECT_FALSE(loadSharpPicture(name).isNull()) << name.toStdString();
    }
    EXPECT_GT(pictures, 0);
}
