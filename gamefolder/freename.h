// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The first of "stem", "stem 2", "stem 3"… that, with every one of the
// suffixes after it, is none of the taken names. Taken names are case
// folded: a folder of Windows' takes no two names that differ only in case.
QString freeName(const QSet<QString> &taken, const QString &stem, const QStringList &suffixes);

// The first free of "kocka.jpg", "kocka 2.jpg"…: the number goes before the
// last suffix.
QString freeFileName(const QSet<QString> &taken, const QString &fileName);

// The names of a folder's entries, case folded, to find a free name among.
QSet<QString> caseFolded(const QStringList &names);
