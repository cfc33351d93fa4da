// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The name of a file as this system spells it. Schemes and choices made on
// Windows separate folders with backslashes ("obrazky\1.jpg"); here those
// become slashes.
QString localFileName(const QString &name);

// Whether path is folder or lies anywhere under it, the two taken as they
// are spelled once cleaned ("a/./b/" is "a/b"; "a/bc" is not under "a/b").
// No folder (an empty name) holds nothing.
bool isInFolder(const QString &path, const QString &folder);
