// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/windowkeeping.h"

#include <QScreen>

// Centres a window in the screen area left free by panels, and passes activation back to an
// earlier window.
void centreOnScreen(QWidget &window)
{
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

void activateNearestShown(const QList<QPointer<QWidget>> &windows)
{
    // Destroyed windows read as null here and are skipped like hidden ones.
    for (auto window = windows.crbegin(); window != windows.crend(); ++window) {
        if (*window && (*window)->isVisible()) {
            (*window)->raise();
            (*window)->activateWindow();
            return;
        }
    }
}
