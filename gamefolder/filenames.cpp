// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/gamefolder.h"
#include "platform/localpath.h"

#include <QFile>

#include <optional>

// The name as found as Windows found it:
//  - the name as it is spelled, when that exists (no folder is listed then),
//    backslashes and all where a file of this system is named so;
//  - else each part of it without regard to letter case, the first in byte
//    order where several names differ only in case ("obrazky\kostka1.jpg"
//    finds "Obrazky/Kostka1.JPG");
//  - a Windows absolute name ("C:\PIKOL\OBR\1.JPG", "\\server\share\...")
//    by the longest trailing part of it found in the game folder
//    ("PIKOL/OBR/1.JPG", else "OBR/1.JPG", else "1.JPG").
// An absolute name of this system is used as it is. A name that matches
// nothing comes back as localFileName gives it, for the caller to report.

namespace {

QString joined(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The entry of a folder that is the name but for letter case; of several,
// the first in byte order.
std::optional<QString> caseVariant(const GameFolder &game, const QString &folder, const QString &name)
{
    const QStringList entries = game.entries(folder);
    std::optional<QString> first;
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0
            && (!first || QFile::encodeName(entry) < QFile::encodeName(*first)))
            first = entry;
    }
    return first;
}

// The path the parts lead to from a folder, each part as spelled where it
// exists, else its first case variant.
std::optional<QString> followParts(const GameFolder &game, QString path, const QStringList &parts)
{
    for (const QString &part : parts) {
        if (game.exists(joined(path, part))) {
            path = joined(path, part);
        } else if (const auto variant = caseVariant(game, path, part)) {
            path = joined(path, *variant);
        } else {
            return std::nullopt;
        }
    }
    return path;
}

bool hasDriveLetter(const QString &name)
{
    return name.size() >= 2 && name[1] == u':' && name[0].isLetter() && name[0].unicode() < 0x80;
}

} // namespace

QString GameFolder::find(const QString &name) const
{
    // Copied from Windows, a name may hold a backslash on this system.
    if (name.contains(QLatin1Char('\\')) && exists(name))
        return name;
    const QString local = localFileName(name);
    if (local.isEmpty() || exists(local))
        return local;
    const bool network = local.startsWith(QStringLiteral("//"));
    if (local.startsWith(QLatin1Char('/')) && !network)
        return local;
    if (!network && !hasDriveLetter(local))
        return followParts(*this, {}, local.split(QLatin1Char('/'), Qt::SkipEmptyParts)).value_or(local);

    // What stood in front of the game folder on Windows is unknown: the
    // longest trailing part that is found here is the file.
    const QStringList parts = local.mid(2).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype first = 0; first < parts.size(); ++first) {
        if (const auto found = followParts(*this, {}, parts.sliced(first)))
            return *found;
    }
    return local;
}
