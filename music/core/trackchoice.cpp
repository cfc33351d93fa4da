// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/trackchoice.h"

#include "gamefolder/fileerror.h"
#include "itemfile/itemreader.h"
#include "itemfile/itemwriter.h"

#include <array>
#include <optional>

namespace TrackChoice {

// Keeps the chosen track as two items read back by position, so record must write the prefix first
// and the name second, just as restore reads them. A FileError in reading is swallowed here, while
// one in saving reaches the caller.
QString restore(const GameFolder &folder)
{
    QString prefix;
    QString name;
    try {
        ItemReader reader(folder, storeFileName);
        if (auto item = reader.read())
            prefix = *item;
        if (auto item = reader.read())
            name = *item;
    } catch (const FileError &) {
        // No stored choice: both stay empty and nothing plays.
    }
    return prefix + name;
}

Saved record(const GameFolder &folder, const QString &fileName)
{
    ItemWriter writer(folder, storeFileName);
    writer.write(u"");
    writer.writeReadable(fileName);
    return writer.commit();
}

QString trackOfOption(int option)
{
    static const std::array<QString, 6> tracks = {
        QStringLiteral("1.sn2"), QStringLiteral("2.sn2"), QStringLiteral("3.mid"),
        QStringLiteral("4.mid"), QStringLiteral("5.mid"), QStringLiteral("6.mid"),
    };
    // Option 1 gives index 0, "1.sn2"; 0 or 7 falls outside the array and at() throws
    // std::out_of_range.
    return tracks.at(static_cast<std::size_t>(option - 1));
}

} // namespace TrackChoice
