// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timerservice.h"
#include "widgets/formwindow.h"

#include <functional>
#include <memory>

// The first window: the program's name, version and platform for a moment.
// It opens the main window 342 ms after its first frame and closes; closed before
// then, by a click on a bare part of its frame or through the window manager,
// it ends the program instead.
// It deletes itself when it closes. Its controls are made when it is first
// shown, after its window: the display prepares the window meanwhile.
class frmSplash : public FormWindow
{
    Q_OBJECT

public:
    frmSplash(TimerService &timers, std::function<void()> showMainWindow);
    ~frmSplash() override;

    void setVisible(bool visible) override;

    // Looks up, on any thread, what Qt keeps for all threads alike and the
    // first frame needs: the font database with the families its fonts come
    // to, and the list of image plugins its pictures are read past. Run
    // beside the start of the main thread, it spares the splash that time.
    static void lookUpFontsAndPictureReaders();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildFrame();
    void buildControls(QWidget *frame);
    void startTime();
    void Timer1_Timer();
    void Frame1_Click();

    TimerService &m_timers;
    std::function<void()> m_showMainWindow;
    std::unique_ptr<TimerService::Timer> Timer1;
    QWidget *Frame1 = nullptr;
    bool m_drawn = false;
    bool m_mainWindowShown = false;
};
