// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's version history as the history window shows it: lines
// separated by CR LF, many padded with tabs, ending with "*Konec*".
QString versionHistory();
