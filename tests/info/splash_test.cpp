// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/windows/frmsplash.h"
#include "support/windowtest.h"
#include "widgets/picturebox.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// Tests a splash window that opens the main window 342 ms after its first frame and then closes,
// while a click on its bare frame or an early close ends the program. The fixture gives frmSplash
// a clock that the tests advance by hand and a callback that opens the main window and counts the
// calls. Showing and drawing are separate steps, because time that passes before the first frame
// must not count; openSplash does both for the tests that don't care.
class Splash : public WindowTest
{
protected:
    // Shown, but not yet drawn: a platform may take a while to draw it.
    frmSplash *showSplash()
    {
        splash = new frmSplash(clock, [this] {
            // A count rather than a flag, so that a wait ending twice shows up as 2.
            ++mainWindowsShown;
            openMainWindow();
        });
        splash->show();
        return splash;
    }

    // Shown and drawn for the first time.
    frmSplash *openSplash()
    {
        showSplash();
        drawFirstFrame();
        return splash;
    }

    // repaint() draws at once instead of waiting for the event loop, and sendPostedEvents() then
    // delivers what the drawing posted. Only after that does advancing the clock measure from the
    // first frame.
    void drawFirstFrame()
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(splash));
        splash->repaint();
        QCoreApplication::sendPostedEvents();
    }

    // Looks at all top-level windows of the application, so a main window opened by mistake is
    // found as well as a splash left behind.
    static bool anyWindowVisible()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](QWidget *window) { return window->isVisible(); });
    }

    // The centre is mapped into the splash's own coordinates, since the clicks are aimed at the
    // splash and not at the control.
    QPoint centreOf(const char *name) const
    {
        const QWidget *target = control(splash, name);
        return target->mapTo(splash.data(), target->rect().center());
    }

    // Becomes null when the window is deleted, which is how the tests see that it is gone; a plain
    // pointer would dangle.
    QPointer<frmSplash> splash;
    int mainWindowsShown = 0;
    // Inside the frame, left of the notices, under the logo.
    static constexpr QPoint bareFrame{12, 154};
};

TEST_F(Splash, ShowsNameVersionAndPlatformWithoutATitleBar)
{
    openSplash();
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->size(), QSize(390, 230));
    EXPECT_EQ(control<QLabel>(splash, "lblProductName")->text(), QStringLiteral("Pikolar "));
    EXPECT_EQ(control<QLabel>(splash, "lblCompanyProduct")->text(), QStringLiteral("The"));
    EXPECT_EQ(control<QLabel>(splash, "lblPlatform")->text(), QStringLiteral("Windows 95/98 a vyšší"));
    EXPECT_EQ(control<QLabel>(splash, "Label1")->text(), QStringLiteral("Verze"));
    EXPECT_EQ(control<QLabel>(splash, "lblVersion")->text(), QStringLiteral("1.1"));
    EXPECT_EQ(control<QLabel>(splash, "Label2")->text(), QStringLiteral("Malý moment."));
    EXPECT_EQ(control<PictureBox>(splash, "Image1")->picture().size(), QSize(32, 32));
    EXPECT_EQ(control<PictureBox>(splash, "imgLogo")->size(), QSize(72, 72));
    for (const char *notice : {"lblCopyright", "lblCompany", "lblWarning"})
        EXPECT_FALSE(control<QLabel>(splash, notice)->text().isEmpty()) << notice;
    // None of the controls may take the keyboard focus.
    EXPECT_EQ(splash->focusWidget(), nullptr);

    // A thin grey margin round the frame.
    const QImage look = splash->grab().toImage();
    // The point 2, 2 lies in the margin, outside the frame; bareFrame lies inside it and shows the
    // base colour.
    EXPECT_EQ(look.pixelColor(2, 2), splash->palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(look.pixelColor(bareFrame), splash->palette().color(QPalette::Base));
}

// Its controls are made after its window is shown: they are in its first frame all the same.
TEST_F(Splash, ItsFirstFrameHasEveryControl)
{
    // An event filter sees a paint event before the window does, so the names collected are those
    // of the controls visible when the first drawing begins. Later paints are ignored through
    // drawn.
    struct FirstFrame : QObject
    {
        QStringList controlsShown;
        bool drawn = false;

        bool eventFilter(QObject *window, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !drawn) {
                drawn = true;
                for (const QWidget *control : window->findChildren<QWidget *>()) {
                    if (control->isVisible())
                        controlsShown.append(control->objectName());
                }
            }
            // Passes the event on; with true the window would never be painted.
            return false;
        }
    } firstFrame;
    // Not made by showSplash(), because the filter has to be in place before show().
    splash = new frmSplash(clock, [] {});
    splash->installEventFilter(&firstFrame);
    splash->show();
    drawFirstFrame();

    ASSERT_TRUE(firstFrame.drawn);
    for (const char *name : {"Frame1", "imgLogo", "lblCompanyProduct", "lblProductName", "lblPlatform", "lblVersion",
                             "lblWarning", "lblCompany", "lblCopyright", "Label1", "Image1", "Label2"})
        EXPECT_TRUE(firstFrame.controlsShown.contains(QLatin1String(name))) << name;
}

// A second before showing and another before drawing must change nothing. From the first frame on,
// 341 ms are too few and the next one opens the main window.
TEST_F(Splash, OpensTheMainWindow342MsAfterItsFirstFrameAndCloses)
{
    clock.advance(1s);
    showSplash();
    clock.advance(1s);
    EXPECT_EQ(mainWindowsShown, 0);
    EXPECT_TRUE(splash->isVisible());

    drawFirstFrame();
    // A second paint must not begin a second wait, which would raise the count to 2.
    splash->repaint();
    clock.advance(341ms);
    EXPECT_EQ(mainWindowsShown, 0);
    EXPECT_TRUE(splash->isVisible());

    clock.advance(1ms);
    EXPECT_EQ(mainWindowsShown, 1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    settle();
    EXPECT_TRUE(splash.isNull());

    // The wait ends once: two more seconds open nothing further.
    clock.advance(2s);
    EXPECT_EQ(mainWindowsShown, 1);
}

TEST_F(Splash, ClicksOnItsLabelsPicturesAndMarginDoNothing)
{
    openSplash();
    const QPoint points[] = {centreOf("lblProductName"), centreOf("imgLogo"), centreOf("Image1"),
                             centreOf("lblWarning"), centreOf("Label2"), {2, 2}};
    for (const QPoint point : points) {
        clickAt(splash, point);
        EXPECT_TRUE(splash->isVisible()) << point.x() << ", " << point.y();
    }
    // No clock time passed during the clicks, so the whole wait is still ahead, and they must not
    // have stopped it.
    clock.advance(342ms);
    EXPECT_EQ(mainWindowsShown, 1);
}

// At 300 ms the wait is still running when the click comes. The extra second at the end shows that
// it ended with the window and opens nothing later.
TEST_F(Splash, AClickOnTheBareFrameEndsTheProgramWithNoWindowLeft)
{
    openSplash();
    clock.advance(300ms);
    QString clicked;
    // The name is taken inside the call, while the clicked control still exists; after the loop
    // the splash is gone.
    EXPECT_EQ(exitCodeOfEventLoopAround([&] { clicked = clickAt(splash, bareFrame)->objectName(); }), 0);

    EXPECT_EQ(clicked, QStringLiteral("Frame1"));
    EXPECT_TRUE(splash.isNull());
    EXPECT_FALSE(anyWindowVisible());
    clock.advance(1s);
    EXPECT_EQ(mainWindowsShown, 0);
}

TEST_F(Splash, ACloseThroughTheWindowManagerBeforeItsTimeEndsTheProgram)
{
    openSplash();
    clock.advance(300ms);
    EXPECT_EQ(exitCodeOfEventLoopAround([&] { splash->close(); }), 0);

    EXPECT_TRUE(splash.isNull());
    EXPECT_FALSE(anyWindowVisible());
    clock.advance(1s);
    EXPECT_EQ(mainWindowsShown, 0);
}

TEST_F(Splash, ClosingWhenItsTimeIsUpLeavesTheProgramRunning)
{
    openSplash();
    // Differs from the 0 of a normal end, so the exit code tells whether closing the splash ended
    // the event loop by itself.
    const int stillRunning = 7;
    EXPECT_EQ(exitCodeOfEventLoopAround([&] {
                  clock.advance(342ms);
                  // Fires only once control is back in the event loop, so the loop must have
                  // outlived the splash's time to return 7.
                  QTimer::singleShot(0, [=] { QCoreApplication::exit(stillRunning); });
              }),
              stillRunning);
    EXPECT_EQ(mainWindowsShown, 1);
    EXPECT_TRUE(form->isVisible());
}

} // namespace
