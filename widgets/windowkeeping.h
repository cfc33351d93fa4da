// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Places a window in the middle of the screen it is on.
void centreOnScreen(QWidget &window);

// Brings a shown window forward and gives it the keyboard: on Wayland with
// an activation token for the user's last press (a compositor may refuse
// Qt's own), elsewhere as Qt does.
void bringToFront(QWidget &window);

// Brings a window just shown forward once its first frame is drawn: a
// compositor asked to activate a window it has not mapped yet has nothing
// to put in front.
void bringToFrontOnceDrawn(QWidget &window);

// Shows a window and brings it forward.
void showInFront(QWidget &window);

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
            showInFront(*m_window);
        } else {
            bringToFront(*m_window);
        }
        return m_window;
    }

private:
    QPointer<Window> m_window;
};
