// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/windows/form1.h"
#include "gamefolder/diskcalls.h"
#include "gamefolder/picturerequest.h"
#include "support/facecolours.h"
#include "support/windowtest.h"
#include "widgets/picturebox.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cerrno>

using namespace std::chrono_literals;

namespace {

// Drives the main window with clicks and a virtual clock and reads the results back from its child
// widgets by object name. The fixture writes a six-picture scheme before a window opens; a test
// that needs other pictures rewrites Obr.ini before it calls openWindow. Game time passes only
// when a test advances the clock, so the faces on the reels are known for each moment: 5 and 4 on
// the outer reels at 250 ms, 4-2-2 at 500 ms, 5-2-1 at 750 ms and 5-5-5 at 1000 ms.
class MainWindow : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The scheme has to be there before openWindow, because the window reads Obr.ini while it
        // opens.
        writeSixPictureScheme(QStringLiteral("Obr.ini"), QStringLiteral("f"));
    }

    Form1 &openWindow() { return openMainWindow(); }

    // Hides the base's lookup, which takes a window, and fixes the window to form. It can be used
    // only between openWindow and form.reset.
    template<typename T = QWidget>
    T *control(const char *name) const
    {
        return WindowTest::control<T>(form.get(), name);
    }

    QString caption(const char *label) const { return control<QLabel>(label)->text(); }
    PictureBox *reel(int index) const { return control<PictureBox>(reelNames[index]); }

    // Returns the widget that was hit, which need not be the one aimed at. clickButton does the
    // same for the place of a named control, so a test can tell when something else lies on top.
    QWidget *clickAt(QPoint point) { return WindowTest::clickAt(form.get(), point); }
    QWidget *clickButton(const char *name) { return clickControl(form.get(), name); }

    // Recognises a face by the one pixel at (10, 10), so test pictures have to be filled with a
    // single colour and be larger than that. A blank picture or an unknown colour gives 0.
    static int faceShown(const QImage &picture)
    {
        for (int face = 1; face <= 6; ++face) {
            if (!picture.isNull() && QColor(picture.pixel(10, 10)) == faceColours[face - 1])
                return face;
        }
        return 0;
    }

    // Both arrays run left, middle, right, so one index finds a reel and the label with its digit.
    static constexpr std::array<const char *, 3> reelNames = {"Image1", "Image2", "Image3"};
    static constexpr std::array<const char *, 3> digitNames = {"Label14", "Label15", "Label16"};
};

TEST_F(MainWindow, OpensWithItsDesignedLook)
{
    Form1 &window = openWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("PIKOL verze 1.1"));
    EXPECT_EQ(window.size(), QSize(366, 200));
    EXPECT_EQ(window.backgroundPicture().size(), QSize(640, 450));
    EXPECT_EQ(control<PictureBox>("Image5")->picture().size(), QSize(32, 32));
    // The next line dereferences this pointer, so the test has to stop here if it is null.
    ASSERT_NE(window.focusWidget(), nullptr);
    EXPECT_EQ(window.focusWidget()->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(caption("Label8"), QStringLiteral("Počet her:"));
    EXPECT_EQ(caption("Label17"), QStringLiteral("Průměrný počet bodů:"));
    EXPECT_EQ(control<QPushButton>("Command6")->text(), QStringLiteral(" Historie programu"));
    EXPECT_FALSE(control("Command2")->isVisible());
    // The state labels are never seen.
    for (const char *hidden : {"Label1", "Label2", "Label7", "Label12", "Label13", "Label14", "Label16"})
        EXPECT_FALSE(control(hidden)->isVisible()) << hidden;
}

TEST_F(MainWindow, LoadRestoresTheSchemeAndTheFirstPictures)
{
    openWindow();
    EXPECT_EQ(caption("Label2"), QStringLiteral("f1.png"));
    EXPECT_EQ(caption("Label7"), QStringLiteral("f6.png"));
    // No game has run yet: 5, 3 and 6 are the faces the window opens with, not drawn ones.
    EXPECT_EQ(faceShown(reel(0)->picture()), 5);
    EXPECT_EQ(faceShown(reel(1)->picture()), 3);
    EXPECT_EQ(faceShown(reel(2)->picture()), 6);
}

TEST_F(MainWindow, FirstPicturesThatCannotLoadKeepTheDesignedOnesAndEmptyNamesBlank)
{
    // The reels open on faces 5, 3 and 6, so the left one meets nic.png and the middle one
    // chybi.png, neither of which exists, and the right one meets the empty sixth name.
    writeBytes(QStringLiteral("Obr.ini"), "f1.png\r\nf2.png\r\nchybi.png\r\nf4.png\r\nnic.png\r\n\r\n");
    openWindow();
    for (int index : {0, 1})
        EXPECT_EQ(reel(index)->picture().size(), QSize(161, 157)) << reelNames[index];
    EXPECT_TRUE(reel(2)->picture().isNull());

    QFile::remove(path(QStringLiteral("Obr.ini")));
    // The old window goes first, then a new one opens without any scheme file and has to treat all
    // its names as empty.
    form.reset();
    openWindow();
    for (int index : {0, 1, 2})
        EXPECT_TRUE(reel(index)->picture().isNull()) << reelNames[index];
}

TEST_F(MainWindow, ReelsShowThePictureOfTheDigitTheyDrew)
{
    openWindow();
    EXPECT_EQ(clickButton("Command1")->objectName(), QStringLiteral("Command1"));
    // "Stop" now lies exactly over "Start".
    EXPECT_EQ(form->childAt(control("Command1")->geometry().center())->objectName(), QStringLiteral("Command2"));
    EXPECT_EQ(caption("Label1"), QStringLiteral("1"));

    // From 500 ms on, every reel has drawn at least once.
    clock.advance(250ms);
    // Covers the ticks from 500 ms to 2250 ms. The middle reel draws on every second step only and
    // must keep its picture and digit in between.
    for (int step = 0; step < 8; ++step) {
        clock.advance(250ms);
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(QString::number(faceShown(reel(index)->picture())), caption(digitNames[index]))
                << reelNames[index] << " at " << clock.now().count() << " ms";
    }

    const QString digits = caption("Label14") + caption("Label15") + caption("Label16");
    // The click aimed at "Start" lands on "Stop" and ends the game. Stopping draws nothing, so the
    // score consists of the digits read just before.
    EXPECT_EQ(clickButton("Command1")->objectName(), QStringLiteral("Command2"));
    EXPECT_EQ(caption("Label10"), digits);

    // Stopped reels stand still.
    const QImage standing = reel(0)->picture();
    clock.advance(1s);
    EXPECT_EQ(reel(0)->picture(), standing);
}

// The game keeps numbers; the window shows them as text in the user's format.
TEST_F(MainWindow, CaptionsShowTheGameAsText)
{
    openWindow();
    clickButton("Command1");
    clock.advance(750ms);
    // The outer reels drew 5 and 1 at 750 ms, while the middle one still stands on its 2 from 500
    // ms, which makes 521.
    clickButton("Command2");
    EXPECT_EQ(caption("Label1"), QStringLiteral("0"));
    EXPECT_EQ(caption("Label10"), QStringLiteral("521"));
    EXPECT_EQ(caption("Label12"), QStringLiteral("521"));

    clickButton("Command1");
    clock.advance(250ms); // at 1000 ms every reel draws a 5; two games, 521 points
    EXPECT_EQ(caption("Label1"), QStringLiteral("1"));
    EXPECT_EQ(caption("Label9"), QStringLiteral("2"));
    // A new game clears the last score but not the total, which the average still uses: 521 / 2 =
    // 260.5, written with a decimal comma.
    EXPECT_EQ(caption("Label10"), QStringLiteral("0"));
    EXPECT_EQ(caption("Label14") + caption("Label15") + caption("Label16"), QStringLiteral("555"));
    EXPECT_EQ(caption("Label18"), QStringLiteral("260,5"));
    EXPECT_EQ(control("Label18")->accessibleName(), QStringLiteral("Průměrný počet bodů: 260,5"));
}

TEST_F(MainWindow, HotSpotsSwitchNaturalSizeAndStretching)
{
    // The right reel opens on the sixth picture, so giving that one a size of its own makes the
    // switch to natural size visible.
    writeBytes(QStringLiteral("Obr.ini"), "f1.png\r\nf2.png\r\nf3.png\r\nf4.png\r\nf5.png\r\nvelky.png\r\n");
    writePicture(QStringLiteral("velky.png"), faceColours[5], {200, 120});
    openWindow();

    EXPECT_EQ(clickAt({340, 4})->objectName(), QStringLiteral("Label19"));
    EXPECT_EQ(reel(0)->size(), QSize(161, 157));
    EXPECT_EQ(reel(1)->size(), QSize(161, 157));
    EXPECT_EQ(reel(2)->size(), QSize(200, 120));
    // The middle reel lies above both neighbours where they overlap.
    const QImage look = form->grab().toImage();
    // Both points must have the colour of face 3, which the middle reel shows: one just inside its
    // own left edge, one just inside the left edge of the right reel.
    EXPECT_EQ(QColor(look.pixel(reel(1)->x() + 5, 60)), faceColours[2]);
    EXPECT_EQ(QColor(look.pixel(reel(2)->x() + 5, 60)), faceColours[2]);

    // Stretching keeps the size the boxes have now.
    EXPECT_EQ(clickAt({363, 4})->objectName(), QStringLiteral("Label20"));
    EXPECT_EQ(reel(2)->size(), QSize(200, 120));
    // The right reel draws its first 3 at 1250 ms; the smaller picture is
    // read from its file then and scaled to the box.
    writePicture(QStringLiteral("f3.png"), faceColours[2], {20, 20});
    clickButton("Command1");
    clock.advance(1250ms);
    EXPECT_EQ(caption("Label16"), QStringLiteral("3"));
    EXPECT_EQ(reel(2)->size(), QSize(200, 120));
    EXPECT_EQ(reel(2)->picture().size(), QSize(200, 120));
    // A picture of 20 by 20 has no pixel at (100, 60), so finding the colour there proves that it
    // was scaled up.
    EXPECT_EQ(QColor(reel(2)->picture().pixel(100, 60)), faceColours[2]);

    // Natural size again: the picture the reel shows is read at its own size.
    clickAt({340, 4});
    EXPECT_EQ(reel(2)->size(), QSize(20, 20));
}

TEST_F(MainWindow, LargePicturesAreShownOnceDecodedAndTheReelsDoNotWaitForThem)
{
    // Three megapixels each: decoded on the worker, never on the window thread.
    for (int face = 1; face <= 6; ++face)
        writePicture(QStringLiteral("f%1.png").arg(face), faceColours[face - 1], {2000, 1500});
    openWindow();
    // 0 stands for no known face: the window has opened without waiting for the pictures.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(faceShown(reel(index)->picture()), 0) << reelNames[index];
    // Decoding takes real time on another thread, so advancing the virtual clock would not
    // complete it.
    ASSERT_TRUE(finishPictureDecoding(10000));
    EXPECT_EQ(faceShown(reel(0)->picture()), 5);
    EXPECT_EQ(faceShown(reel(1)->picture()), 3);
    EXPECT_EQ(faceShown(reel(2)->picture()), 6);

    // At 500 ms the left reel has drawn a 4: the digit counts at once, the
    // picture follows when it is decoded.
    clickButton("Command1");
    clock.advance(500ms);
    EXPECT_EQ(caption("Label14"), QStringLiteral("4"));
    EXPECT_EQ(faceShown(reel(0)->picture()), 5);
    ASSERT_TRUE(finishPictureDecoding(10000));
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(QString::number(faceShown(reel(index)->picture())), caption(digitNames[index])) << reelNames[index];
}

TEST_F(MainWindow, APictureThatCannotLoadBlanksTheReelButTheDigitCounts)
{
    writeBytes(QStringLiteral("Obr.ini"), "x\r\nx\r\nx\r\nx\r\nx\r\nx\r\n");
    // The file exists but holds no image, so it is the decoding that has to fail.
    writeBytes(QStringLiteral("x"), "no picture");
    openWindow();
    clickButton("Command1");
    clock.advance(250ms);
    EXPECT_TRUE(reel(0)->picture().isNull());
    EXPECT_EQ(caption("Label14"), QStringLiteral("5"));
    clickButton("Command2");
    // The middle reel has not drawn by 250 ms and counts as 0 between the 5 and the 4.
    EXPECT_EQ(caption("Label10"), QStringLiteral("504"));
}

TEST_F(MainWindow, AScoreFileThatCannotBeWrittenIsReportedAndPlayGoesOn)
{
    openWindow();
    // A directory that is not empty now has the name of the score file, so the file can be neither
    // opened for writing nor moved into place.
    QDir(path()).mkpath(QStringLiteral("pomocny.dat/blocked"));
    clickButton("Command1");
    clock.advance(500ms);
    clickButton("Command2");

    const auto boxes = openWindows<QMessageBox>();
    ASSERT_EQ(boxes.size(), 1u);
    QMessageBox *box = boxes.front();
    EXPECT_TRUE(box->text().contains(QStringLiteral("pomocny.dat")));
    // The game has ended in spite of the error, and its score is not in the total.
    EXPECT_EQ(caption("Label1"), QStringLiteral("0"));
    EXPECT_EQ(caption("Label12"), QStringLiteral("0"));
    EXPECT_TRUE(control("Command1")->isVisible());
    EXPECT_FALSE(control("Command2")->isVisible());

    box->close();
    // With the directory gone the next game can be saved. It stops at 750 ms with 521.
    QDir(path(QStringLiteral("pomocny.dat"))).removeRecursively();
    clickButton("Command1");
    clock.advance(250ms);
    clickButton("Command2");
    EXPECT_NE(caption("Label12"), QStringLiteral("0"));
}

TEST_F(MainWindow, AFullDiskAtStopKeepsTheOldScoreAndSaysTheFileCannotBeWritten)
{
    writeBytes(QStringLiteral("pomocny.dat"), "352\r\n");
    openWindow();
    clickButton("Command1");
    clock.advance(500ms);
    // A copy of the whole table, taken before one entry is replaced, so that it can be put back.
    const DiskCalls real = diskCalls();
    diskCalls().write = [](int, const void *, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    clickButton("Command2");
    // Restored before the checks: a failed ASSERT leaves the test at once, and the failing write
    // would stay in force for the tests after it.
    diskCalls() = real;

    // The old content has to be whole, so the file may not be emptied before the new score is
    // known to be written.
    EXPECT_EQ(readBytes(QStringLiteral("pomocny.dat")), QByteArray("352\r\n"));
    const auto boxes = openWindows<QMessageBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("„pomocny.dat“ nelze zapsat")));
    // Neither the 352 from the old file nor the unsaved 422 counts towards the total.
    EXPECT_EQ(caption("Label12"), QStringLiteral("0"));
}

TEST_F(MainWindow, ExitAndACloseFromTheWindowManagerEndTheProgram)
{
    // The functions look form up when they are called, so each acts on the window opened in its
    // own round of the loop.
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"Exit", [this] { clickButton("Command4"); }},
        {"window manager", [this] { form->close(); }},
    };
    for (const auto &[way, close] : ways) {
        openWindow();
        // With another window still open, closing the main window alone would not end the event loop.
        clickButton("Command7");
        EXPECT_EQ(exitCodeOfEventLoopAround(close), 0) << way;
        form.reset();
    }
}

} // namespace
