// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/describedcase.h"
#include "support/windowtest.h"

#include <QTest>

#include <vector>

namespace {

// Which window a row closes: the buttons that open it from the main window,
// and the one of its own that closes it (Enter on the focused control when
// there is none).
struct ClosingCase : cases::Described
{
    std::vector<const char *> openers;
    const char *closer;
};

class ClosingAWindow : public WindowTest, public ::testing::WithParamInterface<ClosingCase>
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        openMainWindowWithTestScheme();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Opens a window from another and waits until it is the active one, as a
    // window manager makes a window that has just opened.
    static QWidget *openActive(QWidget *from, const char *opener)
    {
        QWidget *opened = windowOpenedThrough(from, {opener});
        EXPECT_NE(opened, nullptr) << opener;
        EXPECT_TRUE(opened && QTest::qWaitForWindowActive(opened)) << opener;
        return opened;
    }

    static void close(QWidget *window, const char *closer)
    {
        if (closer)
            clickControl(window, closer);
        else
            QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

TEST_P(ClosingAWindow, GivesTheFocusBackToTheWindowItWasOpenedFrom)
{
    const ClosingCase &row = GetParam();
    std::vector<QWidget *> windows{form.get()};
    for (const char *opener : row.openers) {
        QWidget *opened = openActive(windows.back(), opener);
        ASSERT_NE(opened, nullptr);
        windows.push_back(opened);
    }
    close(windows.back(), row.closer);
    EXPECT_FALSE(windows.back()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), windows[windows.size() - 2]);
}

const ClosingCase closingCases[] = {
    {{"Ok in the settings"}, {"Command3"}, "Command1"},
    {{"Zpet in the gallery, back to the settings"}, {"Command3", "Command2"}, "Command1"},
    {{"Budiz in the history"}, {"Command6"}, "Command1"},
    {{"OK in the about window"}, {"Command5"}, "cmdOK"},
    {{"Ok in the music window"}, {"Command7"}, "Command1"},
    {{"Enter in the system information message, back to the about window"}, {"Command5", "cmdSysInfo"}, nullptr},
};

INSTANTIATE_TEST_SUITE_P(EachWindow, ClosingAWindow, ::testing::ValuesIn(closingCases), cases::ByDescription());

TEST_F(ClosingAWindow, TheGalleryOfAClosedSettingsWindowGivesTheFocusToTheMainWindow)
{
    QWidget *settings = openActive(form.get(), "Command3");
    ASSERT_NE(settings, nullptr);
    QWidget *gallery = openActive(settings, "Command2");
    ASSERT_NE(gallery, nullptr);
    settings->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    close(settings, "Command1");
    gallery->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(gallery));
    close(gallery, "Command1");
    EXPECT_EQ(QApplication::activeWindow(), form.get());
}

} // namespace
