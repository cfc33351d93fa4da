// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/windows/frmabout.h"
#include "info/windows/frmsplash.h"
#include "music/windows/form5.h"
#include "schemes/windows/form2.h"
#include "schemes/windows/form3.h"
#include "support/windowtest.h"
#include "widgets/picturebox.h"

#include <QGuiApplication>
#include <QLineEdit>

// Run at a scale factor of 2: two device pixels to a pixel.
namespace {

// Checks at a scale factor of 2 that pictures carry twice the pixels while the layout keeps its
// designed size. Widget sizes are in logical pixels, picture and grab sizes in device pixels, so a
// 32 by 32 icon needs a picture of 64 by 64 with a ratio of 2. Apart from the splash, the windows
// are reached through the buttons of the main window.
class TwiceTheDensity : public WindowTest
{
protected:
    // A picture drawn at twice the size that measures as the designed one.
    static void expectSharp(const PictureBox *box, QSize designed)
    {
        // ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->picture().devicePixelRatio(), 2.0) << box->objectName().toStdString();
        EXPECT_EQ(box->picture().size(), designed * 2) << box->objectName().toStdString();
        EXPECT_EQ(box->picture().deviceIndependentSize().toSize(), designed) << box->objectName().toStdString();
    }
};

TEST_F(TwiceTheDensity, IconsAreDrawnForTheDeviceAndLayOutAsDesigned)
{
    // The factor is set from outside the test, and without it none of the sizes below would mean
    // anything.
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    openMainWindow();
    EXPECT_EQ(form->size(), QSize(366, 200));
    const auto *cloud = control<PictureBox>(form.get(), "Image5");
    expectSharp(cloud, {32, 32});
    EXPECT_EQ(cloud->size(), QSize(32, 32));
    // The reel pictures have no second drawing and stay as they are.
    EXPECT_EQ(control<PictureBox>(form.get(), "Image1")->picture().devicePixelRatio(), 1.0);

    expectSharp(control<PictureBox>(openedBy<Form5>(form.get(), "Command7"), "Image1"), {32, 32});
    auto *about = openedBy<frmAbout>(form.get(), "Command5");
    ASSERT_NE(about, nullptr);
    expectSharp(control<PictureBox>(about, "picIcon"), {32, 32});
    EXPECT_TRUE(about->windowIcon().availableSizes().contains(QSize(64, 64)));
}

// An outline is a pixel wide, two device pixels, and covers the edge pixels of
// the picture it frames, on the right as on the left.
TEST_F(TwiceTheDensity, OutlinesAreAPixelWideAndCoverTheEdgesOfTheirPictures)
{
    writeSixPictureScheme(QStringLiteral("Puntíky.schm"), QStringLiteral("f"));
    openMainWindow();
    QWidget *gallery = windowOpenedThrough(form.get(), {"Command3", "Command2"});
    ASSERT_NE(gallery, nullptr);
    // Each row names a window and those of its children that are outlines.
    const std::pair<QWidget *, std::vector<const char *>> framed[] = {
        {form.get(), {"Shape1", "Shape2", "Shape3"}},
        {gallery, {"Shape1", "Shape6"}},
    };
    for (const auto &[window, outlines] : framed) {
        const QImage look = window->grab().toImage();
        // The grab has two device pixels per logical one, so logical column x covers columns 2x
        // and 2x + 1 of the image.
        ASSERT_EQ(look.size(), window->size() * 2);
        for (const char *name : outlines) {
            const QWidget *outline = control(window, name);
            const QColor ink = outline->palette().color(QPalette::WindowText);
            const QRect box = outline->geometry();
            // Halfway down the box the row crosses only the two vertical sides of the outline.
            const int row = 2 * box.center().y();
            // QRect::right() is the last column inside the box. With left 10 and width 20 it is
            // 29, and the columns tested are 20, 21, 58 and 59.
            for (const int column : {2 * box.left(), 2 * box.left() + 1, 2 * box.right(), 2 * box.right() + 1})
                EXPECT_EQ(look.pixelColor(column, row), ink) << name << " at device column " << column;
            // The third device column must show something else, or the line would be wider than
            // one logical pixel.
            EXPECT_NE(look.pixelColor(2 * box.left() + 2, row), ink) << name;
        }
    }
}

TEST_F(TwiceTheDensity, TheSplashLogoAndClockAreSharp)
{
    auto *splash = new frmSplash(clock, [] {});
    splash->show();
    expectSharp(control<PictureBox>(splash, "Image1"), {32, 32});
    const auto *logo = control<PictureBox>(splash, "imgLogo");
    // The picture has to measure 144 by 144 device pixels, while the widget below stays at 72 by
    // 72.
    expectSharp(logo, {72, 72});
    EXPECT_EQ(logo->size(), QSize(72, 72));
}

TEST_F(TwiceTheDensity, DrawingsOfASchemeAreDrawnForTheScreen)
{
    const QByteArray drawing = "<svg xmlns='http://www.w3.org/2000/svg' width='161' height='157'>"
                               "<circle cx='80' cy='78' r='20'/></svg>";
    writeBytes(QStringLiteral("kostka.svg"), drawing);
    // All six names are the same drawing, so it does not matter which face a reel opens with.
    writeBytes(QStringLiteral("Obr.ini"), QByteArray("kostka.svg\r\n").repeated(6));
    writeBytes(QStringLiteral("Kresby.schm"), QByteArray("kostka.svg\r\n").repeated(6));
    openMainWindow();

    // Stretched, a reel draws it at the reel's size in device pixels.
    const auto *reel = control<PictureBox>(form.get(), "Image1");
    EXPECT_EQ(reel->picture().size(), reel->size() * 2);
    // Label19 switches to natural size, where the drawing's own 161 by 157 counts and the picture
    // becomes 322 by 314 device pixels.
    clickControl(form.get(), "Label19");
    expectSharp(reel, {161, 157});
    EXPECT_EQ(reel->size(), QSize(161, 157));

    auto *settings = openedBy<Form2>(form.get(), "Command3");
    ASSERT_NE(settings, nullptr);
    // The name has to be in the field before Command2 opens the gallery.
    control<QLineEdit>(settings, "Text1")->setText(QStringLiteral("Kresby.schm"));
    auto *gallery = openedBy<Form3>(settings, "Command2");
    ASSERT_NE(gallery, nullptr);
    expectSharp(control<PictureBox>(gallery, "Image6"), {161, 157});
}

} // namespace

