// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Moves a file to the desktop's trash (freedesktop.org's, the one file
// managers show), so the user can bring it back. False when it stays.
bool moveToTrash(const QString &fileName);
