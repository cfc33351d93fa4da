// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/core/versionhistory.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Checks the text versionHistory() returns: its exact length, its line ends, its first and last
// lines, and the headings with their changes. The first test looks at the raw text and its tail,
// the second drops the first and last line and counts the "- " lines under the heading above them.
TEST(VersionHistory, RunsFromTheHeadingToTheEndMarkWithCrLfLines)
{
    const QString history = versionHistory();
    // Counts UTF-16 units, so each line end adds two.
    EXPECT_EQ(history.size(), 1632);
    // No line break stands alone.
    EXPECT_EQ(history.count(QLatin1Char('\n')), history.count(QStringLiteral("\r\n")));
    EXPECT_EQ(history.count(QLatin1Char('\r')), history.count(QStringLiteral("\r\n")));

    const QStringList lines = history.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.first(), QStringLiteral("Verze programu:"));
    EXPECT_EQ(lines.last(), QStringLiteral("*Konec*"));
    // A run of lines of tabs alone comes before the end.
    for (qsizetype back = 2; back <= 4; ++back) {
        // The three lines just before the end mark, since back = 1 would be the mark itself.
        const QString &line = lines[lines.size() - back];
        EXPECT_FALSE(line.isEmpty());
        EXPECT_EQ(line.count(QLatin1Char('\t')), line.size()) << "line " << lines.size() - back + 1;
    }
}

TEST(VersionHistory, ListsTheChangesOfTheDosTheFirstWindowsAndTheCurrentVersion)
{
    QStringList lines = versionHistory().split(QStringLiteral("\r\n"));
    lines = lines.mid(1, lines.size() - 2);

    // Each heading with the number of "- " lines below it.
    QStringList headings;
    QList<int> changes;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("- "))) {
            // A change above the first heading has no counter to go to, and last() must not be
            // called on an empty list.
            ASSERT_FALSE(changes.isEmpty()) << line.toStdString();
            ++changes.last();
        } else if (!line.trimmed().isEmpty()) {
            // Trimming takes off the tabs round a heading; lines of nothing but tabs were passed
            // over above.
            headings << line.trimmed();
            changes << 0;
        }
    }
    EXPECT_EQ(headings, QStringList({QStringLiteral("Dos"), QStringLiteral("Verze 1.0"),
                                     QStringLiteral("Windows 95/98 a vyšší"), QStringLiteral("Verze 1.0"),
                                     QStringLiteral("Verze 1.1")}));
    // The headings at 1, 3 and 4 are the versions; 0 and 2 name platforms and may have no changes
    // of their own. value() gives a default beyond the end, so a list too short fails instead of
    // crashing.
    for (qsizetype index : {1, 3, 4})
        EXPECT_GT(changes.value(index), 0) << headings.value(index).toStdString();
}

} // namespace
