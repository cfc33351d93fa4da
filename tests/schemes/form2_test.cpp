// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/picturerequest.h"
#include "schemes/windows/form2.h"
#include "schemes/windows/form3.h"
#include "support/windowtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

namespace {

// These exact bytes matter: the fixture writes them as a scheme, and the test of the OK button
// later compares Obr.ini with them byte for byte, CRLF endings included. The list of names below
// is the same six lines as the main window's labels show them.
const QByteArray redScheme = "r1.png\r\nr2.png\r\nr3.png\r\nr4.png\r\nr5.png\r\nr6.png\r\n";
const SchemeNames redNames = {"r1.png", "r2.png", "r3.png", "r4.png", "r5.png", "r6.png"};
// Shares no name with the red scheme, so a scheme that was applied and one that was not can be
// told apart from Obr.ini alone.
const QByteArray obrIni = "o1.png\r\no2.png\r\no3.png\r\no4.png\r\no5.png\r\no6.png\r\n";

// The main window with its settings window open, in a folder of schemes
// whose sixth pictures differ from their others.
class SettingsWindow : public WindowTest
{
protected:
    void SetUp() override
    {
        // The files are written before the windows open because the settings window fills its list
        // as it opens. A test that adds a scheme later has to delete the window and open a new one
        // to see it listed.
        WindowTest::SetUp();
        for (int face = 1; face <= 5; ++face)
            writePicture(QStringLiteral("r%1.png").arg(face), Qt::red);
        // The one blue picture among red ones: a blue preview can only have come from the sixth
        // line of the scheme.
        writePicture(QStringLiteral("r6.png"), Qt::blue);
        writeBytes(QStringLiteral("Puntíky.schm"), redScheme);
        writeBytes(QStringLiteral("Obr.ini"), obrIni);
        openMainWindow();
        settings = openSettings();
    }

    // Presses the button on the main window. While a settings window is open this returns that
    // same window, so a test that wants a fresh one deletes the old one first.
    Form2 *openSettings() { return openedBy<Form2>(form.get(), "Command3"); }

    // Looks the control up through the current settings pointer at each call, so it follows the
    // pointer when a test replaces the window.
    QListWidget *list() const { return control<QListWidget>(settings, "File1"); }
    QLineEdit *text() const { return control<QLineEdit>(settings, "Text1"); }
    const QImage &preview() const { return control<PictureBox>(settings, "Image1")->picture(); }

    // The assertion leaves only this helper when the name is not listed exactly once. The test is
    // marked as failed but goes on with the old selection.
    void select(const QString &fileName)
    {
        const auto found = list()->findItems(fileName, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << fileName.toStdString();
        list()->setCurrentItem(found.front());
    }

    void typeName(const QString &fileName)
    {
        text()->clear();
        // Goes through key events, as a user's typing does, after the offered text has been
        // cleared.
        QTest::keyClicks(text(), fileName);
    }

    SchemeNames mainWindowLabels() const
    {
        SchemeNames labels;
        for (int face = 1; face <= 6; ++face) {
            // The labels are numbered one higher than the faces and the array one lower: face 1 is
            // read from Label2 into index 0, face 6 from Label7 into index 5.
            const QByteArray name = "Label" + QByteArray::number(face + 1);
            labels.at(face - 1) = control<QLabel>(form.get(), name.constData())->text();
        }
        return labels;
    }

    // Dangles once the window is deleted or closes itself, so tests that go on afterwards assign
    // it again from openSettings().
    Form2 *settings = nullptr;
};

TEST_F(SettingsWindow, OpensWithItsDesignedLook)
{
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Nastavení:"));
    EXPECT_EQ(settings->size(), QSize(307, 221));
    EXPECT_EQ(text()->text(), QStringLiteral("Puntíky.schm"));
    EXPECT_EQ(preview().size(), QSize(161, 157));
    ASSERT_NE(settings->focusWidget(), nullptr);
    EXPECT_EQ(settings->focusWidget()->objectName(), QStringLiteral("Command1"));
    // The background picture is shifted 56 pixels left and 16 up.
    const PictureBox *background = control<PictureBox>(settings, "Image2");
    EXPECT_EQ(background->pos(), QPoint(-56, -16));
    // Compares with the picture the main window holds, so both windows must show the same
    // background.
    EXPECT_EQ(background->picture(), form->backgroundPicture());
    EXPECT_TRUE(settings->windowIcon().isNull());
}

TEST_F(SettingsWindow, ThePreviewOutlineIsInTheWindowTextColourNotTheFramesWhite)
{
    const QWidget *outline = control(settings, "Shape1");
    const QImage look = settings->grab().toImage();
    // The middle of the outline's top edge, moved into window coordinates. They serve as image
    // coordinates in the grab as long as one window unit is one image pixel.
    const QPoint topEdge = outline->mapTo(settings, QPoint(outline->width() / 2, 0));
    EXPECT_EQ(look.pixelColor(topEdge), settings->palette().color(QPalette::WindowText));
    EXPECT_NE(look.pixelColor(topEdge), QColor(Qt::white));
}

// The expected order puts b before P, which plain byte order would not, and Ř between P and V,
// where its code point would put it last. The ending counts in capitals too, while the text file
// and the folder with a scheme's ending stay out.
TEST_F(SettingsWindow, ListsTheSchemeFilesByName)
{
    delete settings;
    for (const char *name : {"b.schm", "A.schm", "Římské.schm", "Velké.SCHM", "poznamky.txt"})
        writeBytes(QString::fromUtf8(name), redScheme);
    QDir(path()).mkpath(QStringLiteral("slozka.schm"));
    settings = openSettings();

    QStringList shown;
    for (int row = 0; row < list()->count(); ++row)
        shown.append(list()->item(row)->text());
    EXPECT_EQ(shown, QStringList({"A.schm", "b.schm", "Puntíky.schm", "Římské.schm", "Velké.SCHM"}));
}

TEST_F(SettingsWindow, SelectingPreviewsTheSixthPicture)
{
    // Ends with a red picture where the fixture's scheme ends with a blue one, so moving from one
    // to the other must change the sampled pixel.
    writeBytes(QStringLiteral("jine.schm"), "r1.png\r\nr2.png\r\nr3.png\r\nr4.png\r\nr5.png\r\nr1.png\r\n");
    delete settings;
    settings = openSettings();

    select(QStringLiteral("Puntíky.schm"));
    EXPECT_EQ(text()->text(), QStringLiteral("Puntíky.schm"));
    EXPECT_EQ(QColor(preview().pixel(5, 5)), QColor(Qt::blue));

    select(QStringLiteral("jine.schm"));
    EXPECT_EQ(text()->text(), QStringLiteral("jine.schm"));
    EXPECT_EQ(QColor(preview().pixel(5, 5)), QColor(Qt::red));
}

TEST_F(SettingsWindow, AVanishedFileEmptiesThePreviewAndStillNamesIt)
{
    writeBytes(QStringLiteral("zmizi.schm"), redScheme);
    // The second way to have no preview: this scheme can be read, but the picture on its sixth
    // line was never written. The first one is listed and then removed behind the window's back.
    writeBytes(QStringLiteral("spatne.schm"), "1\r\n2\r\n3\r\n4\r\n5\r\nnic.png\r\n");
    delete settings;
    settings = openSettings();
    QFile::remove(path(QStringLiteral("zmizi.schm")));

    for (const QString &name : {QStringLiteral("zmizi.schm"), QStringLiteral("spatne.schm")}) {
        // Each round starts from a filled preview. Otherwise an empty one could be left over from
        // the round before and would prove nothing.
        select(QStringLiteral("Puntíky.schm"));
        ASSERT_FALSE(preview().isNull());
        select(name);
        EXPECT_EQ(text()->text(), name);
        EXPECT_TRUE(preview().isNull()) << name.toStdString();
    }
}

TEST_F(SettingsWindow, ALargePreviewIsShownOnceDecodedAndNothingStandsForItMeanwhile)
{
    // Large enough to be decoded after the selection returns, unlike the small pictures of the
    // other schemes, which show at once.
    writePicture(QStringLiteral("velky.png"), Qt::green, {2000, 1500});
    writeBytes(QStringLiteral("velke.schm"), "r1.png\r\nr2.png\r\nr3.png\r\nr4.png\r\nr5.png\r\nvelky.png\r\n");
    delete settings;
    settings = openSettings();
    select(QStringLiteral("Puntíky.schm"));
    ASSERT_FALSE(preview().isNull());

    select(QStringLiteral("velke.schm"));
    EXPECT_EQ(text()->text(), QStringLiteral("velke.schm"));
    // The blue preview of the scheme selected before must be gone already, or it would pass for
    // the new scheme's picture until decoding ends.
    EXPECT_TRUE(preview().isNull());
    ASSERT_TRUE(finishPictureDecoding(10000));
    ASSERT_FALSE(preview().isNull());
    EXPECT_EQ(QColor(preview().pixel(5, 5)), QColor(Qt::green));
}

TEST_F(SettingsWindow, OkAppliesTheNamedSchemeAndCloses)
{
    struct Case
    {
        const char *what;
        QByteArray scheme;
    };
    // Both rows expect the same six lines in Obr.ini. With seven names in the scheme, this shows
    // that the first six are written out and the file is not copied as it is.
    const Case cases[] = {
        {"six names", redScheme},
        {"the seventh name is ignored", redScheme + "r7.png\r\n"},
    };
    for (const Case &c : cases) {
        writeBytes(QStringLiteral("nove.schm"), c.scheme);
        select(QStringLiteral("Puntíky.schm"));
        // A typed name counts, whatever the list has selected.
        typeName(QStringLiteral("nove.schm"));
        clickControl(settings, "Command1");

        EXPECT_EQ(readBytes(QStringLiteral("Obr.ini")), redScheme) << c.what;
        EXPECT_EQ(mainWindowLabels(), redNames) << c.what;
        EXPECT_TRUE(openWindows<Form2>().empty()) << c.what;

        // Puts the first contents back, so the next round's check of Obr.ini cannot pass on what
        // this round wrote.
        writeBytes(QStringLiteral("Obr.ini"), obrIni);
        settings = openSettings();
        EXPECT_EQ(text()->text(), QStringLiteral("Puntíky.schm")) << "a new window starts afresh";
    }
}

TEST_F(SettingsWindow, ASchemeThatCannotBeReadChangesNothing)
{
    writeBytes(QStringLiteral("kratke.schm"), "r1.png\r\nr2.png\r\n");
    // Removed only after the window opened, so the text field still names a file that no longer
    // exists.
    QFile::remove(path(QStringLiteral("Puntíky.schm")));
    const SchemeNames before = mainWindowLabels();
    // First with the text the window opens with, then with a typed name.
    const std::pair<const char *, const char *> cases[] = {
        {"", "Puntíky.schm: nebyl nalezen"}, {"kratke.schm", "kratke.schm: méně položek"}};
    for (const auto &[typed, problem] : cases) {
        if (*typed)
            typeName(QLatin1String(typed));
        clickControl(settings, "Command1");

        const auto boxes = openWindows<QMessageBox>();
        ASSERT_EQ(boxes.size(), 1u) << problem;
        const QStringList told = QString::fromUtf8(problem).split(QStringLiteral(": "));
        for (const QString &part : told)
            EXPECT_TRUE(boxes.front()->text().contains(part)) << problem;
        // Clears the way for the next round, which again expects exactly one message.
        delete boxes.front();
        EXPECT_EQ(readBytes(QStringLiteral("Obr.ini")), obrIni) << problem;
        EXPECT_EQ(mainWindowLabels(), before) << problem;
        // The window stays open after a failure, and the next round types into this same one.
        EXPECT_EQ(openWindows<Form2>().size(), 1u) << problem;
    }
}

TEST_F(SettingsWindow, ASecondPressBringsTheOpenWindowForward)
{
    // Half-typed text works as a marker: it survives only if the second press neither replaces the
    // window nor fills it afresh.
    typeName(QStringLiteral("rozepsane.schm"));
    EXPECT_EQ(openSettings(), settings);
    EXPECT_EQ(text()->text(), QStringLiteral("rozepsane.schm"));
}

TEST_F(SettingsWindow, TheVolumeControlStartsThroughTheLauncher)
{
    // Makes the launch fail, so the test covers two things: the program is asked for exactly once,
    // and its failure brings up no message.
    launcher.succeeds = false;
    clickControl(settings, "Command3");
    EXPECT_EQ(launcher.launches,
              std::vector<RecordingLauncher::Launch>({{QStringLiteral("sndvol32.exe"), LaunchWindow::Normal}}));
    EXPECT_TRUE(openWindows<QMessageBox>().empty());
}

} // namespace
