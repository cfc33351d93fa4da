#pragma once

#include <QPointer>
#include <QWidget>

// Places a window in the middle of the screen it is on.
void centreOnScreen(QWidget &window);

// Shows the window kept in slot, making it first when none is open. An open
// window is only brought forward, so it is not loaded again; a closed one is
// destroyed, so the next opening starts from its designed state. A closed
// window waiting for its deletion counts as gone.
template<typename Window, typename Make>
Window *showOrRaise(QPointer<Window> &slot, Make make)
{
    if (!slot || slot->isHidden()) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}
