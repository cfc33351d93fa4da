// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/designedstate.h"

#include "widgets/windowkeeping.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates undesignedStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// A new surface starts in the normal state: the request made for the old
// one goes with it, and nothing is drawn at a size the window cannot take.
// A dialog hidden loses the modality open() gave it, so it gets it back.
void reopenAsDesigned(QWidget &window)
{
    const Qt::WindowModality modality = window.windowModality();
    window.hide();
    // Qt's title bar sets the state of the window's handle, not the widget's.
    window.windowHandle()->setWindowStates(Qt::WindowNoState);
    window.setWindowState(Qt::WindowNoState);
    window.setWindowModality(modality);
    showInFront(window);
}

} // namespace

void keepDesignedState(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (!handle || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // Queued: the state changes while Qt's title bar handles the click, and
    // the surface cannot go from under it there. The state asked for counts:
    // Qt takes a minimised state back at once, as Wayland never reports it.
    QObject::connect(
        handle, &QWindow::windowStateChanged, &window,
        [&window](Qt::WindowState state) {
            if (window.isVisible() && undesignedStates.testFlag(state))
                reopenAsDesigned(window);
        },
        Qt::QueuedConnection);
}
