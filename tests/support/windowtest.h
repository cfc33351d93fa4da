// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/windows/form1.h"
#include "platform/registry.h"
#include "platform/virtualclock.h"
#include "support/recordinglauncher.h"
#include "support/recordingmediaplayer.h"
#include "support/tempfolder.h"

#include <QApplication>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// A main window on a virtual clock, with an empty registry, in a fresh
// game folder with the Czech number format. Every window still open at
// the end is closed.
class WindowTest : public InTempFolder
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Deletes every window, the main window last.
    void closeAllWindows();

    Form1 &openMainWindow();
    // The main window with the active scheme and "Puntíky.schm" both naming
    // six one-colour pictures, f1.png to f6.png.
    Form1 &openMainWindowWithTestScheme();

    template<typename T = QWidget>
    static T *control(const QWidget *window, const char *name)
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The visible top-level windows of a kind.
    template<typename T>
    static std::vector<T *> openWindows()
    {
        std::vector<T *> found;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
                found.push_back(window);
        }
        return found;
    }

    // Clicks a button of a window and returns the one window of a kind that
    // is open then, or null when there is not exactly one.
    template<typename Window>
    static Window *openedBy(QWidget *window, const char *button)
    {
        clickControl(window, button);
        const std::vector<Window *> open = openWindows<Window>();
        EXPECT_EQ(open.size(), 1u) << button;
        return open.size() == 1 ? open.front() : nullptr;
    }

    // Clicks through buttons, each in the window the one before opened,
    // starting in the given window, and returns the window the last one
    // opened (the given window when there are none; null when a click opens
    // nothing).
    static QWidget *windowOpenedThrough(QWidget *window, const std::vector<const char *> &buttons);

    // Clicks whatever the user would hit at that point of the window.
    static QWidget *clickAt(QWidget *window, QPoint point);
    // Clicks the middle of a control.
    static QWidget *clickControl(QWidget *window, const char *name);

    // Deletes the windows that closed, as the event loop would have done.
    static void settle();
    // Runs the program's event loop around an action and returns the loop's
    // exit code; a guard ends the loop with 1 should nothing else end it.
    static int exitCodeOfEventLoopAround(const std::function<void()> &action);

    // A scheme file of six one-colour pictures, named prefix1.png to
    // prefix6.png, each in its face's test colour.
    void writeSixPictureScheme(const QString &schemeFile, const QString &prefix) const;

    VirtualClock clock;
    RecordingLauncher launcher;
    RegistryStore registry;
    // What the main window's media player was asked, in order.
    std::vector<std::string> playerCalls;
    std::unique_ptr<Form1> form;
};
