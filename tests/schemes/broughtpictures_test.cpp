// SPDX-License-Identifier: GPL-3.0-or-later
// Game folders and pictures people bring: a folder copied from Windows, files
// saved by today's editors, photos from a phone.
#include "schemes/windows/form2.h"
#include "schemes/windows/form3.h"
#include "support/describedcase.h"
#include "support/facecolours.h"
#include "support/phonephoto.h"
#include "support/windowtest.h"
#include "widgets/picturebox.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The face whose test colour a picture shows, 0 for none.
int faceShown(const QImage &picture)
{
    // The colour must match exactly, which suits pictures of one flat colour stored without loss.
    // A null picture is ruled out before its pixel is read and ends as 0.
    for (int face = 1; face <= 6; ++face) {
        if (!picture.isNull() && QColor(picture.pixel(10, 10)) == faceColours[face - 1])
            return face;
    }
    return 0;
}

// The six pictures, each named by `picture` with its face number, and the
// lines of Obr.ini, each `line` with the face number, after `start`.
struct BroughtFolder : cases::Described
{
    // %1 marks the place of the face number in both. The picture name is UTF-8 text, but the line
    // is kept as raw bytes because its encoding is what some cases are about.
    const char *picture;
    QByteArray line;
    QByteArray start;
};

class BroughtGameFolder : public WindowTest, public ::testing::WithParamInterface<BroughtFolder>
{
};

TEST_P(BroughtGameFolder, ShowsItsOwnPictures)
{
    QByteArray obrIni = GetParam().start;
    for (int face = 1; face <= 6; ++face) {
        const QString picture = QString::fromUtf8(GetParam().picture).arg(face);
        // Some cases put the pictures in a subfolder, which has to exist before the picture is
        // written.
        QDir(path()).mkpath(QFileInfo(path(picture)).path());
        writePicture(picture, faceColours[face - 1]);
        // The number is put in at byte level, so that bytes such as \xf9 reach the file unchanged.
        // replace() alters its object, hence the fresh copy for each face.
        obrIni += QByteArray(GetParam().line).replace("%1", QByteArray::number(face)) + "\r\n";
    }
    // Written before the window opens, since the pictures checked are those it shows at its start.
    writeBytes(QStringLiteral("Obr.ini"), obrIni);
    openMainWindow();
    // The reels start with faces 5, 3 and 6.
    EXPECT_EQ(faceShown(control<PictureBox>(form.get(), "Image1")->picture()), 5) << GetParam().what;
    EXPECT_EQ(faceShown(control<PictureBox>(form.get(), "Image2")->picture()), 3) << GetParam().what;
    EXPECT_EQ(faceShown(control<PictureBox>(form.get(), "Image3")->picture()), 6) << GetParam().what;
}

// The last three rows name the same files: ůň is \xc5\xaf\xc5\x88 in UTF-8 and \xf9\xf2 in
// Windows-1250. In the second, C:\PIKOL\OBR\KOSTKA1.PNG has to lead to OBR/kostka1.png in the game
// folder, whatever the drive, outer folder and case.
INSTANTIATE_TEST_SUITE_P(
    Cases, BroughtGameFolder,
    ::testing::Values(
        BroughtFolder{"names in another case, from a FAT stick", "Obrazky/Kostka%1.PNG", "obrazky\\kostka%1.png", {}},
        BroughtFolder{"Windows absolute names", "OBR/kostka%1.png", "C:\\PIKOL\\OBR\\KOSTKA%1.PNG", {}},
        BroughtFolder{"UTF-8 names from gedit", "kůň %1.png", "k\xc5\xaf\xc5\x88 %1.png", {}},
        BroughtFolder{"UTF-8 names from Notepad", "kůň %1.png", "k\xc5\xaf\xc5\x88 %1.png", "\xef\xbb\xbf"},
        BroughtFolder{"Windows-1250 names", "kůň %1.png", "k\xf9\xf2 %1.png", {}}),
    cases::ByDescription());

class PhonePhoto : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QImage upright(160, 120, QImage::Format_RGB32);
        upright.fill(Qt::red);
        for (int y = 60; y < 120; ++y) {
            for (int x = 0; x < 160; ++x)
                upright.setPixelColor(x, y, Qt::blue);
        }
        writeBytes(QStringLiteral("fotka.jpg"), sidewaysPhoto(upright));
        // One photo serves all six faces, so it does not matter which face a reel or the preview
        // shows.
        writeBytes(QStringLiteral("Obr.ini"), QByteArray("fotka.jpg\r\n").repeated(6));
        writeBytes(QStringLiteral("Telefon.schm"), QByteArray("fotka.jpg\r\n").repeated(6));
    }

    // Red above, blue below, as it was taken.
    static void expectUpright(const PictureBox *box)
    {
        const QImage &picture = box->picture();
        // A failed assertion leaves only this helper, so the calling test still goes on to the
        // other boxes.
        ASSERT_FALSE(picture.isNull()) << box->objectName().toStdString();
        // In a picture 120 high these are rows 15 and 105, well away from the colour border at 60.
        // The limits are loose because JPEG does not keep colours exactly.
        const QColor top = picture.pixelColor(picture.width() / 2, picture.height() / 8);
        const QColor bottom = picture.pixelColor(picture.width() / 2, picture.height() * 7 / 8);
        EXPECT_GT(top.red(), 200) << box->objectName().toStdString();
        EXPECT_LT(top.blue(), 60) << box->objectName().toStdString();
        EXPECT_GT(bottom.blue(), 200) << box->objectName().toStdString();
        EXPECT_LT(bottom.red(), 60) << box->objectName().toStdString();
    }
};

TEST_F(PhonePhoto, StandsUprightInTheReelsThePreviewAndTheGallery)
{
    openMainWindow();
    for (const char *reel : {"Image1", "Image2", "Image3"})
        expectUpright(control<PictureBox>(form.get(), reel));
    // At the pictures' natural size the reels take the upright photo's shape.
    clickControl(form.get(), "Label19");
    for (const char *reel : {"Image1", "Image2", "Image3"}) {
        expectUpright(control<PictureBox>(form.get(), reel));
        // Width and height are checked in order: a photo left on its side would measure 120 by
        // 160.
        EXPECT_EQ(control<PictureBox>(form.get(), reel)->size(), QSize(160, 120)) << reel;
    }

    auto *settings = openedBy<Form2>(form.get(), "Command3");
    ASSERT_NE(settings, nullptr);
    auto *list = control<QListWidget>(settings, "File1");
    // value(0) gives a null item if the scheme is not listed, where indexing an empty list would
    // be an error.
    list->setCurrentItem(list->findItems(QStringLiteral("Telefon.schm"), Qt::MatchExactly).value(0));
    expectUpright(control<PictureBox>(settings, "Image1"));

    auto *gallery = openedBy<Form3>(settings, "Command2");
    ASSERT_NE(gallery, nullptr);
    for (const char *face : {"Image1", "Image6"}) {
        expectUpright(control<PictureBox>(gallery, face));
        EXPECT_EQ(control<PictureBox>(gallery, face)->size(), QSize(160, 120)) << face;
    }
}

} // namespace
