// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/localpath.h"

QString localFileName(const QString &name)
{
    QString local = name;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
}
