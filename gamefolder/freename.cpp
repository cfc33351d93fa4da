// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/freename.h"

#include <QFileInfo>

#include <algorithm>

// Finds an unused name by trying the stem, then the stem with 2, 3 and so on, against a
// case-folded set that caseFolded() builds from a plain listing. A candidate has to be free with
// every suffix: for ".a" and ".b", a taken "x.b" alone moves both on to "x 2".
QString freeName(const QSet<QString> &taken, const QString &stem, const QStringList &suffixes)
{
    const auto isFree = [&](const QString &candidate) {
        return std::none_of(suffixes.begin(), suffixes.end(), [&](const QString &suffix) {
            return taken.contains((candidate + suffix).toCaseFolded());
        });
    };
    QString candidate = stem;
    for (int number = 2; !isFree(candidate); ++number)
        candidate = stem + QLatin1Char(' ') + QString::number(number);
    return candidate;
}

QString freeFileName(const QSet<QString> &taken, const QString &fileName)
{
    const QFileInfo file(fileName);
    if (file.suffix().isEmpty())
        return freeName(taken, fileName, {QString()});
    const QString suffix = QLatin1Char('.') + file.suffix();
    // With "a.b.jpg" taken, the stem is "a.b" and the result "a.b 2.jpg".
    return freeName(taken, file.completeBaseName(), {suffix}) + suffix;
}

QSet<QString> caseFolded(const QStringList &names)
{
    QSet<QString> folded;
    for (const QString &name : names)
        folded.insert(name.toCaseFolded());
    return folded;
}
