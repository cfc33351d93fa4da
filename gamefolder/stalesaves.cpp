// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/stalesaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Followed by the six characters mkstemp() and mkdtemp() fill in.
const QRegularExpression &markedName()
{
    static const QRegularExpression marked(QRegularExpression::anchoredPattern(
        QStringLiteral("(.+)%1[A-Za-z0-9]{6}").arg(QRegularExpression::escape(QLatin1String(unfinishedSaveMarker)))));
    return marked;
}

void removeStaleSavesIn(const QString &folder)
{
    const QDir::Filters entries = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(entries)) {
        if (entry.isSymLink() || !isUnfinishedSave(entry.fileName()))
            continue;
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace

bool isUnfinishedSave(const QString &name)
{
    return markedName().match(name).hasMatch();
}

QString finishedName(const QString &name)
{
    return markedName().match(name).captured(1);
}

void removeStaleSaves()
{
    removeStaleSavesIn(QStringLiteral("."));
    // Scheme pictures are copied one folder down; links are not followed.
    for (const QFileInfo &folder : QDir().entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!folder.isSymLink())
            removeStaleSavesIn(folder.fileName());
    }
}
