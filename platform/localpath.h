// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The name of a file as this system spells it. Schemes and choices made on
// Windows separate folders with backslashes ("obrazky\1.jpg"); here those
// become slashes so the file is found.
QString localFileName(const QString &name);
