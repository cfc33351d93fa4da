// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemfile/stalesaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Lists the current folder once per file name with a six-character wildcard, then deletes only the
// candidates whose prefix and suffix pass a stricter check.
constexpr qsizetype randomLength = 6;

} // namespace

bool isStaleSaveSuffix(QStringView suffix)
{
    if (suffix.size() != randomLength)
        return false;
    bool lowerCaseOnly = true;
    for (QChar c : suffix) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z') && !(c >= u'0' && c <= u'9'))
            return false;
        lowerCaseOnly = lowerCaseOnly && c.isLower();
    }
    // One digit or capital is enough: "abcde1" counts as stale, "abcdef" does not.
    return !lowerCaseOnly;
}

void removeStaleSaves(const QStringList &fileNames)
{
    const QDir folder;
    for (const QString &fileName : fileNames) {
        const QString prefix = fileName + u'.';
        const QStringList candidates =
            folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QString &candidate : candidates) {
            // QDir's name filters ignore case by default, so the prefix is compared again exactly
            // before it is cut off.
            if (candidate.startsWith(prefix) && isStaleSaveSuffix(QStringView(candidate).sliced(prefix.size())))
                QFile::remove(candidate);
        }
    }
}
