// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The dark-blue marbled backdrop of the main window, 640×450.
QImage drawBackground();
