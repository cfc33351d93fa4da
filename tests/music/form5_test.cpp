// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/windows/form5.h"
#include "support/describedcase.h"
#include "support/windowtest.h"
#include "widgets/picturebox.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

using Calls = std::vector<std::string>;

// Drives the music window through the main window's own button and watches two results: the calls
// recorded for the player and the contents of sound.ini.
class MusicWindow : public WindowTest
{
protected:
    // The main window as loaded, and its music window opened with "Hudba".
    Form5 *openMusicWindow()
    {
        // Opens the main window only if the test has none yet, so a second call presses the button
        // again in the same main window instead of loading another.
        if (!form)
            openMainWindow();
        settle();
        return openedBy<Form5>(form.get(), "Command7");
    }

    // What the player was asked after the main window loaded.
    Calls callsSinceLoad() const { return Calls(playerCalls.begin() + 1, playerCalls.end()); }

    // Returns the lowest checked option, or 0 when none is checked, which no expected value here
    // equals.
    static int selectedOption(const Form5 *window)
    {
        for (int option = 1; option <= 6; ++option) {
            const QByteArray name = "Option" + QByteArray::number(option);
            if (control<QRadioButton>(window, name.constData())->isChecked())
                return option;
        }
        return 0;
    }

    // Where the Tab key goes from a control.
    static QWidget *nextOnTab(QWidget *from)
    {
        // The focus chain is a ring that also holds widgets Tab does not stop at, such as labels
        // and frames, so those are stepped over. If nothing else takes Tab, the walk comes back to
        // the starting control and ends there.
        QWidget *next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    }
};

TEST_F(MusicWindow, LoadPlaysTheRecordedTrack)
{
    openMainWindow();
    // With no sound.ini written, the name is empty and nothing follows the space.
    EXPECT_EQ(playerCalls, Calls{"file "});

    // The window goes before the list is cleared, so calls made while it closes are not counted
    // with those of the second load.
    form.reset();
    playerCalls.clear();
    // The folder and the file stand on separate lines and are joined as they are: "C:\hudba\" and
    // "4.mid" give "C:\hudba\4.mid".
    writeBytes(QStringLiteral("sound.ini"), "C:\\hudba\\\r\n4.mid\r\n");
    openMainWindow();
    EXPECT_EQ(playerCalls, Calls{"file C:\\hudba\\4.mid"});
}

TEST_F(MusicWindow, OpensInItsDesignedLook)
{
    Form5 *window = openMusicWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hudba"));
    EXPECT_EQ(window->size(), QSize(120, 134));
    EXPECT_EQ(window->parentWidget(), nullptr);
    // The mask joins the hints, so a single one of them being set fails the check.
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint
                                          | Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(control<QGroupBox>(window, "Frame1")->title(), QStringLiteral("Vyber si číslo hudby"));
    EXPECT_EQ(control<QPushButton>(window, "Command1")->text(), QStringLiteral("Ok"));
    EXPECT_EQ(control<QRadioButton>(window, "Option6")->text(), QStringLiteral("6"));
    EXPECT_EQ(control<PictureBox>(window, "Image1")->picture().size(), QSize(32, 32));
    EXPECT_EQ(selectedOption(window), 1);
    ASSERT_NE(window->focusWidget(), nullptr);
    EXPECT_EQ(window->focusWidget()->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(nextOnTab(window->focusWidget())->objectName(), QStringLiteral("Option1"));
    // Opening it asks nothing of the player.
    EXPECT_EQ(callsSinceLoad(), Calls{});
}

// Each option's box as designed, in pixels of the frame; a click anywhere in
// the box chooses the option, even in a corner far from its circle. (The
// bottom row of option 5 lies under option 6, as designed.)
TEST_F(MusicWindow, OptionsLieInTheirDesignedBoxesAndAClickInAFarCornerChoosesOne)
{
    Form5 *window = openMusicWindow();
    ASSERT_NE(window, nullptr);
    // Option 5 covers rows 48 to 64 and option 6 starts at row 64, so they share that one row.
    const QRect boxes[] = {{8, 24, 33, 21}, {8, 48, 33, 17}, {8, 72, 33, 17},
                           {48, 24, 33, 21}, {48, 48, 33, 17}, {48, 64, 33, 33}};
    // Counts down because option 1 is chosen on opening. Going up, the first click would prove
    // nothing; going down, each click has to change the selection.
    for (int option = 6; option >= 1; --option) {
        const QByteArray name = "Option" + QByteArray::number(option);
        auto *button = control<QRadioButton>(window, name.constData());
        EXPECT_EQ(button->geometry(), boxes[option - 1]) << name.constData();
        // For option 6 this corner is column 80, row 64, inside the row shared with option 5, so
        // the click also shows which of the two lies on top.
        clickAt(window, button->mapTo(window, button->rect().topRight()));
        EXPECT_EQ(selectedOption(window), option) << name.constData();
    }
}

TEST_F(MusicWindow, ASecondHudbaBringsTheOpenWindowForward)
{
    Form5 *first = openMusicWindow();
    ASSERT_NE(first, nullptr);
    clickControl(first, "Option3");
    // The same pointer shows that no second window was made, and option 3 still being chosen shows
    // that the open one was not reset.
    EXPECT_EQ(openMusicWindow(), first);
    EXPECT_EQ(selectedOption(first), 3);
}

struct Choice
{
    int option;
    const char *track;
};

class Choosing : public MusicWindow, public ::testing::WithParamInterface<Choice>
{
};

TEST_P(Choosing, OkRecordsTheTrackSwitchesToItAndCloses)
{
    // Starts with a folder line and another track, so that the check below can tell a full rewrite
    // from a changed second line.
    writeBytes(QStringLiteral("sound.ini"), "C:\\hudba\\\r\n4.mid\r\n");
    Form5 *window = openMusicWindow();
    ASSERT_NE(window, nullptr);
    const QByteArray option = "Option" + QByteArray::number(GetParam().option);
    clickControl(window, option.constData());
    clickControl(window, "Command1");

    // A std::string, as "file " could not be joined to a plain character pointer with a plus sign.
    const std::string track = GetParam().track;
    // The folder line is now empty, so the recorded name is the bare track name.
    EXPECT_EQ(readBytes(QStringLiteral("sound.ini")), QByteArray::fromStdString("\r\n" + track + "\r\n"));
    EXPECT_EQ(callsSinceLoad(), (Calls{"stop", "file " + track, "play"}));
    EXPECT_TRUE(openWindows<Form5>().empty());
}

// Has to stay in the namespace of Choice, where GoogleTest looks for it when it prints a
// parameter. Choice{4, "4.mid"} prints as "Option4 plays 4.mid".
std::ostream &operator<<(std::ostream &out, const Choice &choice)
{
    return out << "Option" << choice.option << " plays " << choice.track;
}

INSTANTIATE_TEST_SUITE_P(EveryOption, Choosing,
                         ::testing::Values(Choice{1, "1.sn2"}, Choice{2, "2.sn2"}, Choice{3, "3.mid"},
                                           Choice{4, "4.mid"}, Choice{5, "5.mid"}, Choice{6, "6.mid"}),
                         cases::ByPrintedRow());

TEST_F(MusicWindow, EveryOpeningStartsAtOptionOneSoOkAloneSwitchesToTrackOne)
{
    Form5 *window = openMusicWindow();
    ASSERT_NE(window, nullptr);
    clickControl(window, "Option5");
    clickControl(window, "Command1");

    // Ok closed the first window, so its pointer must not be used again.
    window = openMusicWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(selectedOption(window), 1);
    clickControl(window, "Command1");
    // The calls of both rounds add up, three for each Ok: first track 5, then track 1 without a
    // click on any option.
    EXPECT_EQ(callsSinceLoad(), (Calls{"stop", "file 5.mid", "play", "stop", "file 1.sn2", "play"}));
    EXPECT_EQ(readBytes(QStringLiteral("sound.ini")), QByteArray("\r\n1.sn2\r\n"));
}

TEST_F(MusicWindow, ASoundIniThatCannotBeWrittenIsReportedAndTheTrackStillPlays)
{
    // Makes sound.ini a folder with something in it, so no file can take its place. The inner
    // folder is looked for again at the end.
    QDir(path()).mkpath(QStringLiteral("sound.ini/blocked"));
    Form5 *window = openMusicWindow();
    ASSERT_NE(window, nullptr);
    clickControl(window, "Option2");
    clickControl(window, "Command1");

    std::vector<QMessageBox *> boxes = openWindows<QMessageBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("sound.ini")));
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("Zvolená hudba hraje")));
    EXPECT_EQ(callsSinceLoad(), (Calls{"stop", "file 2.sn2", "play"}));
    EXPECT_TRUE(openWindows<Form5>().empty());
    EXPECT_TRUE(QDir(path(QStringLiteral("sound.ini"))).exists(QStringLiteral("blocked")));
}

TEST_F(MusicWindow, GoesWithTheMainWindow)
{
    // A QPointer turns null when its object is destroyed. The window has no parent widget, so Qt's
    // deletion of child widgets does not account for it going away with the main window.
    const QPointer<Form5> window = openMusicWindow();
    ASSERT_FALSE(window.isNull());
    form.reset();
    EXPECT_TRUE(window.isNull());
}

} // namespace
