// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/filenames.h"
#include "platform/localpath.h"

#include <QDir>
#include <QFile>

#include <optional>

#include <sys/stat.h>

namespace {

bool exists(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

QString joined(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The entry of a folder that is the name but for letter case; of several,
// the first in byte order.
std::optional<QString> caseVariant(const QString &folder, const QString &name)
{
    const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::NoSort);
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
std::optional<QString> followParts(QString path, const QStringList &parts)
{
    for (const QString &part : parts) {
        if (exists(joined(path, part))) {
            path = joined(path, part);
        } else if (const auto variant = caseVariant(path, part)) {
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

QString findGameFile(const QString &name)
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
        return followParts({}, local.split(QLatin1Char('/'), Qt::SkipEmptyParts)).value_or(local);

    // What stood in front of the game folder on Windows is unknown: the
    // longest trailing part that is found here is the file.
    const QStringList parts = local.mid(2).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype first = 0; first < parts.size(); ++first) {
        if (const auto found = followParts({}, parts.sliced(first)))
            return *found;
    }
    return local;
}
