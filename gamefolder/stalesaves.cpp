// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/stalesaves.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

void removeStaleSaves(const QStringList &fileNames)
{
    QStringList unfinishedNames;
    for (const QString &fileName : fileNames)
        unfinishedNames.append(QRegularExpression::escape(fileName + QLatin1String(unfinishedSaveMarker)));
    // Followed by the six characters mkstemp() fills in.
    const QRegularExpression unfinished(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:%1)[A-Za-z0-9]{6}").arg(unfinishedNames.join(QLatin1Char('|')))));
    for (const QString &candidate : QDir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (unfinished.match(candidate).hasMatch())
            QFile::remove(candidate);
    }
}
