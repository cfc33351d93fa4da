// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/windowkeeping.h"

#include <QScreen>

void centreOnScreen(QWidget &window)
{
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}
