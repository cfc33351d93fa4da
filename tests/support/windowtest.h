#pragma once

#include "game/form1.h"
#include "platform/desktop.h"
#include "platform/registry.h"
#include "platform/virtualclock.h"
#include "support/recordinglauncher.h"
#include "support/recordingmediaplayer.h"
#include "support/tempfolder.h"

#include <QApplication>
#include <QPoint>
#include <QWidget>

#include <memory>

// A main window on a virtual clock, with an empty registry, in a fresh
// current folder with the Czech number format. Every window still open at
// the end is closed.
class WindowTest : public InTempFolder
{
protected:
    void SetUp() override;
    void TearDown() override;

    Form1 &openMainWindow();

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

    // Clicks whatever the user would hit at that point of the window.
    static QWidget *clickAt(QWidget *window, QPoint point);
    // Clicks the middle of a control.
    static QWidget *clickControl(QWidget *window, const char *name);

    VirtualClock clock;
    RecordingLauncher launcher;
    RegistryStore registry;
    // What the main window's media player was asked, in order.
    std::vector<std::string> playerCalls;
    Desktop desktop{clock, launcher, registry,
                    [this] { return std::make_unique<RecordingMediaPlayer>(playerCalls); }};
    std::unique_ptr<Form1> form;
};
