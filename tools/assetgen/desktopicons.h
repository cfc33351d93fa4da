// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>

// The program icon for the desktop's icon theme: PNG files at the usual
// sizes and a scalable SVG, under out/icons/hicolor. Prints each path it
// writes; false when one cannot be written.
bool writeDesktopIcons(const QDir &out);
