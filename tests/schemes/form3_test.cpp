// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/picturerequest.h"
#include "schemes/windows/form2.h"
#include "schemes/windows/form3.h"
#include "support/describedcase.h"
#include "support/facecolours.h"
#include "support/windowtest.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

namespace {

// The settings window open over the main window, with a scheme of six
// one-colour pictures named in its text field.
class Gallery : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Writes the pictures g1.png to g6.png along with the scheme. Tests overwrite single ones
        // by these names before they open the gallery.
        writeSixPictureScheme(QStringLiteral("Puntíky.schm"), QStringLiteral("g"));
        openMainWindow();
        settings = openedBy<Form2>(form.get(), "Command3");
    }

    // Returns the gallery already open, if there is one, so a test that needs the files read again
    // has to close or delete it first.
    Form3 *showAll() { return openedBy<Form3>(settings, "Command2"); }

    // Numbers run from 1 to 6, as in the control names. Arrays of expected values are therefore
    // indexed with the number less one.
    static const PictureBox *face(const Form3 *gallery, int number)
    {
        const QByteArray name = "Image" + QByteArray::number(number);
        return control<PictureBox>(gallery, name.constData());
    }

    // An empty picture gives an invalid colour, which equals none of the expected ones, so a
    // comparison fails plainly and no pixel is read from an empty image.
    static QColor colourOf(const PictureBox *box)
    {
        return box->picture().isNull() ? QColor() : QColor(box->picture().pixel(5, 5));
    }

    // The gallery of a scheme that names a missing picture, and its one message.
    QMessageBox *messageOfAGalleryMissing(const QByteArray &pictureName)
    {
        // Two lines only, so the scheme is also four names short. All of that still has to arrive
        // in a single message.
        writeBytes(QStringLiteral("ukazka.schm"), pictureName + "\r\ng2.png\r\n");
        control<QLineEdit>(settings, "Text1")->setText(QStringLiteral("ukazka.schm"));
        showAll();
        QCoreApplication::processEvents();
        const auto boxes = openWindows<QMessageBox>();
        EXPECT_EQ(boxes.size(), 1u);
        // A function that returns a value cannot use the ASSERT macros, so null carries the
        // failure to the caller, which asserts on it.
        return boxes.size() == 1 ? boxes.front() : nullptr;
    }

    Form2 *settings = nullptr;
};

TEST_F(Gallery, ShowsTheSixFacesInTwoRowsOfThree)
{
    const Form3 *gallery = showAll();
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->windowTitle(), QStringLiteral("Zobrazení grafiky (výstup):"));
    EXPECT_EQ(gallery->size(), QSize(545, 372));
    // Columns are 176 pixels apart and rows 168. With frames of 161 by 157 this leaves gaps of 15
    // pixels across and 11 down.
    const std::array<QPoint, 6> corners = {QPoint(16, 16),  QPoint(192, 16),  QPoint(368, 16),
                                           QPoint(16, 184), QPoint(192, 184), QPoint(368, 184)};
    for (int number = 1; number <= 6; ++number) {
        const PictureBox *box = face(gallery, number);
        EXPECT_EQ(box->geometry(), QRect(corners[number - 1], QSize(161, 157))) << number;
        EXPECT_EQ(colourOf(box), faceColours[number - 1]) << number;
    }
    EXPECT_EQ(control<PictureBox>(gallery, "Image7")->picture(), form->backgroundPicture());
    EXPECT_TRUE(gallery->windowIcon().isNull());
    ASSERT_NE(gallery->focusWidget(), nullptr);
    EXPECT_EQ(gallery->focusWidget()->objectName(), QStringLiteral("Command1"));
    EXPECT_TRUE(openWindows<QMessageBox>().empty());
}

TEST_F(Gallery, ALargerPictureGrowsPastItsFrame)
{
    // Written before the gallery opens, because it reads its pictures then. At 300 pixels wide
    // from x 192 the box ends at 492, over the third column, which starts at 368; its corner must
    // not move.
    writePicture(QStringLiteral("g2.png"), Qt::black, {300, 250});
    const Form3 *gallery = showAll();
    EXPECT_EQ(face(gallery, 2)->geometry(), QRect(192, 16, 300, 250));
}

TEST_F(Gallery, ShowsWhatItCanAndSaysOnceWhatIsMissing)
{
    struct Case
    {
        const char *what;
        QByteArray scheme;
        // One entry for each face, true where a picture must appear. A gap does not stop the faces
        // after it: in the first row faces 2 and 4 stay empty while 3, 5 and 6 are filled.
        std::array<bool, 6> shown;
        // Each part must occur in the message exactly once, so a picture missing on two faces may
        // be named only once.
        QStringList told;
    };
    const Case cases[] = {
        {"a missing picture named twice", "g1.png\r\nchybi.png\r\ng3.png\r\nchybi.png\r\ng5.png\r\ng6.png\r\n",
         {true, false, true, false, true, true}, {"chybi.png"}},
        {"four names", "g1.png\r\ng2.png\r\ng3.png\r\ng4.png\r\n", {true, true, true, true, false, false},
         {"méně položek"}},
        {"no scheme file", {}, {false, false, false, false, false, false}, {"nebyl nalezen"}},
    };
    for (const Case &c : cases) {
        // No contents stand for no file. The round before has left one under this name, so it has
        // to be removed.
        if (c.scheme.isEmpty())
            QFile::remove(path(QStringLiteral("ukazka.schm")));
        else
            writeBytes(QStringLiteral("ukazka.schm"), c.scheme);
        control<QLineEdit>(settings, "Text1")->setText(QStringLiteral("ukazka.schm"));
        Form3 *gallery = showAll();
        ASSERT_NE(gallery, nullptr) << c.what;
        for (int number = 1; number <= 6; ++number)
            EXPECT_EQ(!face(gallery, number)->picture().isNull(), c.shown[number - 1]) << c.what << number;

        const auto boxes = openWindows<QMessageBox>();
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        const QString text = boxes.front()->text();
        EXPECT_TRUE(text.contains(QStringLiteral("ukazka.schm"))) << c.what;
        for (const QString &part : c.told) {
            EXPECT_TRUE(text.contains(part)) << c.what;
            EXPECT_EQ(text.count(part), 1) << c.what;
        }
        // Both go before the next round: a message left open would spoil the count, and a gallery
        // left open would be returned again without reading the new scheme.
        delete boxes.front();
        delete gallery;
    }
}

TEST_F(Gallery, LargePicturesAreShownOnceDecodedAndWhatCannotBeShownIsToldThen)
{
    writePicture(QStringLiteral("g2.png"), faceColours[1], {2000, 1500});
    // No picture at all, yet its size of 300 KB keeps that from being known at once. The small
    // g1.png shows straight away, whereas the verdict on this one comes with the end of decoding.
    writeBytes(QStringLiteral("g4.png"), QByteArray(300 * 1024, 'x'));
    const Form3 *gallery = showAll();
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(colourOf(face(gallery, 1)), faceColours[0]);
    EXPECT_TRUE(face(gallery, 2)->picture().isNull());
    // While decoding goes on nothing is reported, not even for a face that is still empty. That
    // face may merely be waiting, as face 2 is here.
    EXPECT_TRUE(openWindows<QMessageBox>().empty());

    ASSERT_TRUE(finishPictureDecoding(10000));
    EXPECT_EQ(colourOf(face(gallery, 2)), faceColours[1]);
    EXPECT_TRUE(face(gallery, 4)->picture().isNull());
    const auto boxes = openWindows<QMessageBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("g4.png")));
    EXPECT_FALSE(boxes.front()->text().contains(QStringLiteral("g2.png")));
}

TEST_F(Gallery, ASecondPressBringsTheOpenGalleryForward)
{
    Form3 *gallery = showAll();
    // Changes the file under the open gallery. The old colour shows that a second press does not
    // read it again, and the black one at the end shows that a new gallery does.
    writePicture(QStringLiteral("g1.png"), Qt::black);
    EXPECT_EQ(showAll(), gallery);
    EXPECT_EQ(colourOf(face(gallery, 1)), faceColours[0]) << "read once, when it opened";

    // The gallery outlives the settings window; a new one brings it forward too.
    clickControl(settings, "Command1");
    settings = openedBy<Form2>(form.get(), "Command3");
    EXPECT_EQ(showAll(), gallery);

    clickControl(gallery, "Command1");
    EXPECT_TRUE(openWindows<Form3>().empty());
    const Form3 *reopened = showAll();
    EXPECT_EQ(colourOf(face(reopened, 1)), QColor(Qt::black)) << "a new gallery reads afresh";
}

// The base carries the description, which also names the test. The key follows it in the braces.
struct DismissingKey : cases::Described
{
    Qt::Key key;
};

class GalleryMessage : public Gallery, public ::testing::WithParamInterface<DismissingKey>
{
};

TEST_P(GalleryMessage, ComesAboveTheGalleryAndGoesWithTheKey)
{
    QMessageBox *box = messageOfAGalleryMissing("chybi.png");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), box);
    QTest::keyClick(box, GetParam().key);
    EXPECT_FALSE(box->isVisible());
    // The key must dismiss the message alone and not reach the gallery beneath it.
    EXPECT_EQ(openWindows<Form3>().size(), 1u);
}

// Qt reports the main key as Return and the one on the number pad as Enter, so each needs a row of
// its own.
INSTANTIATE_TEST_SUITE_P(Keys, GalleryMessage,
                         ::testing::Values(DismissingKey{"Return", Qt::Key_Return}, DismissingKey{"Enter", Qt::Key_Enter},
                                           DismissingKey{"Esc", Qt::Key_Escape}),
                         cases::ByDescription());

TEST_F(Gallery, AMessageTakesTheFocusBackWhenItsWindowIsActivated)
{
    QMessageBox *box = messageOfAGalleryMissing("chybi.png");
    ASSERT_NE(box, nullptr);
    // As a window manager does with a window it has just mapped.
    Form3 *gallery = openWindows<Form3>().front();
    // Takes the activation away from the message. Once the events have run, the message must have
    // it again, or keys would go to the window behind it.
    gallery->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), box);
}

TEST_F(Gallery, AMessageAboutAVeryLongNameFitsOnTheScreen)
{
    // Over a million characters, with a distinct beginning and end. The message must keep both
    // ends and stay under 1000 characters in all, so the middle has to be cut.
    const QByteArray name = "zacatek-" + QByteArray(1 << 20, 'x') + "-konec.png";
    QMessageBox *box = messageOfAGalleryMissing(name);
    ASSERT_NE(box, nullptr);
    const QRect screen = box->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->frameGeometry().width() << "x"
                                                      << box->frameGeometry().height();
    EXPECT_TRUE(box->text().contains(QStringLiteral("„zacatek-xxx")));
    EXPECT_TRUE(box->text().contains(QStringLiteral("xxx-konec.png“")));
    EXPECT_LT(box->text().size(), 1000);
}

} // namespace
