// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Where the compositor draws the windows' frames itself (it offers the
// xdg-decoration protocol, as KWin and sway do), Qt's own title bars never
// show, yet Qt before 6.8 (6.4 on Debian 12) prepares its EGL support
// before the first window only to ask it whether it may draw them: Mesa's
// software renderer loaded, some 20 ms of the start, for a program that
// draws its windows in shared memory.
// Qt is told to draw no title bars there, for as long as this lives: Qt
// reads that once, for its first window, so this lives while the first
// window shows, and the programs the game starts later inherit nothing.
// Set already by the user, the setting stays as the user has it.
class FramesLeftToCompositor
{
public:
    // Asks the compositor, where the program runs on Wayland with a Qt
    // before 6.8.
    FramesLeftToCompositor();
    explicit FramesLeftToCompositor(bool drawnByCompositor);
    ~FramesLeftToCompositor();
    FramesLeftToCompositor(const FramesLeftToCompositor &) = delete;
    FramesLeftToCompositor &operator=(const FramesLeftToCompositor &) = delete;

private:
    bool m_set = false;
};

// Whether the Wayland compositor the program is connected to draws the
// windows' frames; false off Wayland. Asked of the seat watch
// (watchInputForActivation), which lists the compositor's globals.
bool compositorDrawsFrames();

// The variable by which Qt's Wayland plugin draws no title bars.
inline const QByteArray noQtTitleBars = QByteArrayLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION");
