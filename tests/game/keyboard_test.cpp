// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/describedcase.h"
#include "support/windowtest.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace std::chrono_literals;

namespace {

// Plays the game and presses buttons with the keyboard alone, on a main window that SetUp has
// already opened. Keys go to the widget that has the focus, so each press depends on where the one
// before left it: starting a game moves the focus from Command1 to Command2, and stopping moves it
// back. The results are read from the captions, and game time moves only when a test advances the
// clock.
class Keyboard : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        openMainWindowWithTestScheme();
    }

    // A key goes to whatever has the focus in the window.
    static void press(QWidget *window, Qt::Key key)
    {
        // Falls back to the window itself when none of its widgets has the focus.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key);
    }

    // An empty name means that nothing in the window has the focus.
    QString focused() const { return form->focusWidget() ? form->focusWidget()->objectName() : QString(); }
    QString caption(const char *label) const { return control<QLabel>(form.get(), label)->text(); }
};

TEST_F(Keyboard, SpaceOnStartStartsAGameAndSpaceOnStopEndsItWithTheFocusFollowing)
{
    ASSERT_EQ(focused(), QStringLiteral("Command1"));
    press(form.get(), Qt::Key_Space);
    EXPECT_EQ(caption("Label1"), QStringLiteral("1"));
    EXPECT_EQ(caption("Label9"), QStringLiteral("1"));
    EXPECT_EQ(focused(), QStringLiteral("Command2"));

    clock.advance(500ms);
    press(form.get(), Qt::Key_Space);
    EXPECT_EQ(caption("Label1"), QStringLiteral("0"));
    EXPECT_EQ(caption("Label9"), QStringLiteral("1"));
    EXPECT_NE(caption("Label10"), QStringLiteral("0"));
    EXPECT_EQ(focused(), QStringLiteral("Command1"));
}

// A screen reader announces every control that takes the focus, so the focus
// may pass through nothing on its way between the two buttons.
TEST_F(Keyboard, TheFocusGoesStraightFromStartToStopAndBack)
{
    // focusChanged reports the focus of the whole application, which a widget gets only while its
    // window is active. Without the wait the list could stay empty.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Enter}) {
        QStringList focusedInTurn;
        // The lambda writes to a list that lives for one round of the loop, so it has to be
        // disconnected before the round ends.
        const auto recording = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget *, QWidget *now) {
            focusedInTurn << (now ? now->objectName() : QString());
        });
        press(form.get(), key);
        clock.advance(500ms);
        press(form.get(), key);
        QObject::disconnect(recording);
        // Exactly two entries are allowed. A stop at another widget would add its name, and a
        // moment without focus an empty string.
        EXPECT_EQ(focusedInTurn, QStringList({QStringLiteral("Command2"), QStringLiteral("Command1")})) << key;
    }
}

TEST_F(Keyboard, SpaceAfterSpacePlaysGameAfterGameAndCountsOnlyThosePlayed)
{
    double total = 0;
    for (int game = 1; game <= 3; ++game) {
        press(form.get(), Qt::Key_Space);
        clock.advance(500ms);
        press(form.get(), Qt::Key_Space);
        // The clock runs on through all three games, so they score 422, 555 and 653.
        total += caption("Label10").toDouble();
        EXPECT_EQ(caption("Label9"), QString::number(game));
    }
    // The average changes on its own tick, not when a game stops, so one more tick is needed to
    // bring in the last score. It is then 1630 / 3, or 543.333333333333 with 15 digits.
    clock.advance(250ms);
    EXPECT_EQ(caption("Label18"), QLocale().toString(total / 3, 'g', 15));
}

// Which window a row is about: the buttons that open it, from the main window.
struct EnterCase : cases::Described
{
    // Buttons to press in this order, starting from the main window. An empty list means the main
    // window itself.
    std::vector<const char *> openers;
    const char *button;
    Qt::Key key;
};

class EnterOnAFocusedButton : public Keyboard, public ::testing::WithParamInterface<EnterCase>
{
};

TEST_P(EnterOnAFocusedButton, PressesIt)
{
    const EnterCase &row = GetParam();
    QWidget *window = windowOpenedThrough(form.get(), row.openers);
    ASSERT_NE(window, nullptr);
    auto *button = control<QPushButton>(window, row.button);
    ASSERT_NE(button, nullptr);
    button->setFocus();
    // Makes sure that the button took the focus, since press would otherwise send the key
    // elsewhere.
    ASSERT_EQ(window->focusWidget(), button);
    QSignalSpy pressed(button, &QPushButton::clicked);
    press(window, row.key);
    // Exactly one click: the key must neither be ignored nor press the button twice.
    EXPECT_EQ(pressed.count(), 1);
}

// The first braces of a row fill the Described base, whose text names the test. Key_Return is the
// main Enter key, Key_Enter the one on the keypad.
const EnterCase enterCases[] = {
    {{"Start in the main window"}, {}, "Command1", Qt::Key_Return},
    {{"Nastaveni in the main window, with the keypad Enter"}, {}, "Command3", Qt::Key_Enter},
    {{"Informace in the main window"}, {}, "Command5", Qt::Key_Return},
    {{"Historie programu in the main window"}, {}, "Command6", Qt::Key_Return},
    {{"Hudba in the main window"}, {}, "Command7", Qt::Key_Return},
    {{"Ok in the settings"}, {"Command3"}, "Command1", Qt::Key_Return},
    {{"Zobrazit vse in the settings"}, {"Command3"}, "Command2", Qt::Key_Return},
    {{"Hlasitost hudby in the settings"}, {"Command3"}, "Command3", Qt::Key_Enter},
    {{"Zpet in the gallery"}, {"Command3", "Command2"}, "Command1", Qt::Key_Return},
    {{"Budiz in the history"}, {"Command6"}, "Command1", Qt::Key_Return},
    {{"Ok in the music window"}, {"Command7"}, "Command1", Qt::Key_Return},
    {{"System Info in the about window"}, {"Command5"}, "cmdSysInfo", Qt::Key_Return},
};

INSTANTIATE_TEST_SUITE_P(EachWindow, EnterOnAFocusedButton, ::testing::ValuesIn(enterCases),
                         cases::ByDescription());

TEST_F(Keyboard, EnterOnStartAndThenOnStopPlaysAGame)
{
    press(form.get(), Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("Command2"));
    clock.advance(500ms);
    // The same key now reaches Command2, because the focus moved there when the game started.
    press(form.get(), Qt::Key_Return);
    EXPECT_EQ(caption("Label9"), QStringLiteral("1"));
    EXPECT_EQ(caption("Label1"), QStringLiteral("0"));
    EXPECT_EQ(focused(), QStringLiteral("Command1"));
}

TEST_F(Keyboard, EnterOnExitEndsTheProgram)
{
    control(form.get(), "Command4")->setFocus();
    // The key press is handed over as a function, so that it happens as part of the event loop run
    // whose exit code is checked.
    EXPECT_EQ(exitCodeOfEventLoopAround([this] { press(form.get(), Qt::Key_Return); }), 0);
}

} // namespace
