// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/localpath.h"

#include <QDir>

QString localFileName(const QString &name)
{
    QString local = name;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
}

bool isInFolder(const QString &path, const QString &folder)
{
    // Without this an empty folder would become "/" and match every absolute path.
    if (folder.isEmpty())
        return false;
    const QChar slash = QLatin1Char('/');
    // The added slash ends the match at a folder boundary: "a/bc/" does not start with "a/b/".
    return (QDir::cleanPath(path) + slash).startsWith(QDir::cleanPath(folder) + slash);
}
