// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Places a window in the middle of the screen it is on.
void centreOnScreen(QWidget &window);

// Brings forward and activates the last of the windows that is still shown.
void activateNearestShown(const QList<QPointer<QWidget>> &windows);

// The one window of a kind that may be open at a time. Showing it makes the
// window when none is open; an open window is only brought forward, so it is
// not loaded again; a closed one is destroyed, so the next opening starts
// from its designed state. A closed window waiting for its deletion counts
// as gone. A window still open goes with its slot.
template<typename Window>
class WindowSlot
{
public:
    WindowSlot() = default;
    WindowSlot(const WindowSlot &) = delete;
    WindowSlot &operator=(const WindowSlot &) = delete;
    ~WindowSlot() { delete m_window.data(); }

    template<typename Make>
    Window *showOrRaise(Make make)
    {
        if (!m_window || m_window->isHidden()) {
            m_window = make();
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        return m_window;
    }

private:
    QPointer<Window> m_window;
};
