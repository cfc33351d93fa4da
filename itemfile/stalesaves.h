// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QStringView>

// Removes from the current folder what saves of these files cut short
// between writing and renaming left behind: regular files named like
// "Obr.ini.a1B2c3", the name, a dot and six letters or digits. A suffix that
// is a plain lower-case word ("Obr.ini.backup") is no save's and stays.
void removeStaleSaves(const QStringList &fileNames);

// Whether what follows "Obr.ini." is such a leftover's suffix.
bool isStaleSaveSuffix(QStringView suffix);
