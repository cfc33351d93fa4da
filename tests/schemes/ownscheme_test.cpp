// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/laterstart.h"
#include "gamefolder/picturedecoder.h"
#include "gamefolder/picturerequest.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schemeimport.h"
#include "schemes/core/schememaking.h"
#include "schemes/core/schemesharing.h"
#include "schemes/windows/form2.h"
#include "schemes/windows/form3.h"
#include "schemes/windows/schemenamedialog.h"
#include "support/describedcase.h"
#include "support/facecolours.h"
#include "support/smallfilesystem.h"
#include "support/testhome.h"
#include "support/windowtest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <random>

using namespace std::chrono_literals;

namespace {

// A colour for each picture brought, so a face shown tells which it is.
const std::array<QColor, 8> pictureColours = {faceColours[0], faceColours[1], faceColours[2], faceColours[3],
                                              faceColours[4], faceColours[5], QColor(Qt::black), QColor(Qt::gray)};

// An empty picture gives an invalid colour, which matches none of those expected, so a face left
// empty fails the comparison without a pixel being read.
QColor colourOf(const QImage &picture)
{
    return picture.isNull() ? QColor() : QColor(picture.pixel(5, 5));
}

// The settings window over the main window with the test scheme active. The
// user's pictures are brought from a folder "Dovolená" elsewhere and handed
// in as what the file dialog chose; the trash is the test's own.
class OwnScheme : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Called before any window opens, so what a derived fixture puts into the game folder is
        // there when the list is filled. The call is made here and not in a constructor because
        // only then does it reach the derived class's override.
        setUpGameFolder();
        openMainWindowWithTestScheme();
        settings = openSettings();
    }

    // Whatever the game folder holds, or is, before the windows open.
    virtual void setUpGameFolder() {}

    Form2 *openSettings()
    {
        auto *opened = openedBy<Form2>(form.get(), "Command3");
        if (opened) {
            // Replaces the file dialog, which a test could not answer. The function belongs to the
            // window it is set on, so tests that reopen the settings go through this method again.
            // It reads the choice when called, so a test may set that after the window is open.
            opened->setPictureChooser([this](QWidget *, PictureCount count) {
                asked.push_back(count);
                return choice;
            });
        }
        return opened;
    }

    // Makes the folder as needed and returns the full path, ready to be put into the choice or
    // into a dropped URL. The folder's name matters: the name dialog offers it for the new scheme.
    QString brought(const QString &name, QColor colour)
    {
        const QString file = m_brought.filePath(QStringLiteral("Dovolená/") + name);
        QDir().mkpath(QFileInfo(file).path());
        writePicture(file, colour);
        return file;
    }

    // Called after a scheme is made and before its pictures are looked at again, to prove that
    // they come from copies in the game folder.
    void forgetTheOriginals() { ASSERT_TRUE(QDir(m_brought.filePath(QStringLiteral("Dovolená"))).removeRecursively()); }

    QListWidget *list() const { return control<QListWidget>(settings, "File1"); }

    // A right click as the window system gives it: the click, then the
    // request for the context menu.
    static void rightClick(QWidget *target, QPoint at)
    {
        // QTest sends only the press and the release. The request for a menu, which a real window
        // system adds, has to be sent separately.
        QTest::mouseClick(target, Qt::RightButton, {}, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &request);
    }

    // The menu the last right click or key opened.
    static QMenu *openMenu()
    {
        // Lets a menu that is still being opened appear first. The result is null when no popup is
        // open or when the popup is not a menu.
        QCoreApplication::processEvents();
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // Picks an item of the scheme list's menu by its key, the menu opened with a right click.
    void pickFromListMenu(Qt::Key key)
    {
        // The click goes to the viewport, the part of a list that receives the mouse. It also
        // selects the row under this point, near the top of the list, so the menu then acts on
        // that row.
        rightClick(list()->viewport(), QPoint(5, 5));
        QMenu *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        // A menu opened by the mouse starts with nothing highlighted, unlike one opened from the
        // keyboard, whose first item is active.
        EXPECT_EQ(menu->activeAction(), nullptr) << "opened by the mouse";
        QTest::keyClick(menu, key);
        QCoreApplication::processEvents();
    }

    // Null means none open, and also more than one, so a test that gets a dialog from here knows
    // it is the only one.
    static SchemeNameDialog *nameDialog()
    {
        const auto dialogs = openWindows<SchemeNameDialog>();
        return dialogs.size() == 1 ? dialogs.front() : nullptr;
    }

    // Empty unless exactly one row is selected.
    QString selectedScheme() const
    {
        const auto selected = list()->selectedItems();
        return selected.size() == 1 ? selected.front()->text() : QString();
    }

    // Follows the same rule as the name dialog: a message comes back only when it is the single
    // one open.
    static QMessageBox *onlyMessage()
    {
        const auto boxes = openWindows<QMessageBox>();
        return boxes.size() == 1 ? boxes.front() : nullptr;
    }

    // A name in place of the one offered, then Enter.
    static void enterName(SchemeNameDialog *dialog, const QString &name)
    {
        auto *field = control<QLineEdit>(dialog, "name");
        // Replaces the whole offered name at once, so nothing of the offer is left around the new
        // one.
        field->setText(name);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }

    // A drag from another program over a point of a window, and the drop
    // there; what the window told the program it did with the data.
    static Qt::DropAction drop(QWidget *window, QPoint at, const QMimeData &data)
    {
        // Both actions are offered, as file managers do. The window has to pick copying, since a
        // reported move would let the source delete the user's originals.
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window, &enter);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, {});
        // Carries the window's answer to the entering drag over into the move, as happens in a
        // real drag, where a window that took the data once need not decide again.
        move.setDropAction(enter.dropAction());
        move.setAccepted(enter.isAccepted());
        QApplication::sendEvent(window, &move);
        // A drag refused at this point never becomes a drop, so the window gets no drop event and
        // the result is that nothing was done.
        if (!move.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent dropped(at, offered, &data, Qt::LeftButton, {});
        dropped.setDropAction(move.dropAction());
        QApplication::sendEvent(window, &dropped);
        return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
    }

    Form3 *showAll() { return openedBy<Form3>(settings, "Command2"); }

    static QColor faceColour(const Form3 *gallery, int face)
    {
        const QByteArray name = "Image" + QByteArray::number(face);
        return colourOf(control<PictureBox>(gallery, name.constData())->picture());
    }

    // What the next file dialog answers. It starts empty, which stands for a dialog that was
    // cancelled.
    QStringList choice;
    // Grows with each dialog opened, so a test can check both how often it was asked and for how
    // many pictures.
    std::vector<PictureCount> asked;
    TestHome home;
    Form2 *settings = nullptr;

private:
    QTemporaryDir m_brought;
};

struct MadeCase : cases::Described
{
    // In the order chosen, which need not be the order of the faces. A row may hold eight at most,
    // because each takes its colour from the table of eight.
    std::vector<const char *> pictures;
    std::array<int, 6> faces; // which of the pictures each face shows
    // Empty when the dialog should carry no note.
    const char *note;
};

class NewScheme : public OwnScheme, public ::testing::WithParamInterface<MadeCase>
{
};

TEST_P(NewScheme, IsSelectedWithItsPreviewAndOutlivesTheOriginals)
{
    const MadeCase &row = GetParam();
    for (std::size_t i = 0; i < row.pictures.size(); ++i)
        choice << brought(QString::fromUtf8(row.pictures[i]), pictureColours[i]);
    pickFromListMenu(Qt::Key_N);
    EXPECT_EQ(asked, std::vector<PictureCount>{PictureCount::Several});

    SchemeNameDialog *dialog = nameDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(control<QLineEdit>(dialog, "name")->text(), QStringLiteral("Dovolená"));
    // A label that is absent and one without text count the same, so rows without a note do not
    // depend on which it is.
    const QLabel *note = dialog->findChild<QLabel *>(QStringLiteral("note"));
    EXPECT_EQ(note ? note->text() : QString(), QString::fromUtf8(row.note)) << row.what;
    QTest::keyClick(control(dialog, "name"), Qt::Key_Return);
    settle();

    EXPECT_EQ(nameDialog(), nullptr);
    EXPECT_EQ(onlyMessage(), nullptr);
    EXPECT_EQ(selectedScheme(), QStringLiteral("Dovolená.schm"));
    EXPECT_EQ(control<QLineEdit>(settings, "Text1")->text(), QStringLiteral("Dovolená.schm"));
    const QImage preview = control<PictureBox>(settings, "Image1")->picture();
    // The preview is the sixth face, hence index 5. With three pictures that is picture 2, counted
    // from 0.
    EXPECT_EQ(colourOf(preview), pictureColours[std::size_t(row.faces[5])]) << row.what;

    // The gallery opens only after the originals are gone, so every face it shows was read from
    // the scheme's own pictures.
    forgetTheOriginals();
    const Form3 *gallery = showAll();
    ASSERT_NE(gallery, nullptr);
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(faceColour(gallery, face), pictureColours[std::size_t(row.faces[std::size_t(face - 1)])])
            << row.what << " face " << face;
    EXPECT_EQ(onlyMessage(), nullptr);
}

// Names sort by the value of their numbers. Of the eight, foto1, 2, 3, 4, 5 and 9 come first,
// found at places 2, 1, 4, 6, 7 and 3 of the choice, while foto10 and foto11 are left over. With
// three pictures the faces start again, so face 4 shows picture 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewScheme,
    ::testing::Values(
        MadeCase{"six pictures", {"1.png", "2.png", "3.png", "4.png", "5.png", "6.png"}, {0, 1, 2, 3, 4, 5}, ""},
        MadeCase{"three pictures repeat",
                 {"1.png", "2.png", "3.png"},
                 {0, 1, 2, 0, 1, 2},
                 "Jsou vybrány jen 3 obrázky, strany 4 až 6 je zopakují popořadě."},
        MadeCase{"names with diacritics and in Cyrillic",
                 {"1 kůň.png", "2 žluťoučký.bmp", "3 кот.png", "4 Ёжик.bmp", "5 čáp.png", "6 дом.png"},
                 {0, 1, 2, 3, 4, 5},
                 ""},
        MadeCase{"eight pictures, the first six by name",
                 {"foto10.png", "foto2.png", "foto1.png", "foto9.png", "foto3.png", "foto11.png", "foto4.png",
                  "foto5.png"},
                 {2, 1, 4, 6, 7, 3},
                 "Vybraných obrázků je 8, schéma dostane prvních šest podle názvu."}),
    cases::ByDescription());

// Brings a picture of a colour under a name, and says where it lies.
using Bring = std::function<QString(const QString &name, QColor colour)>;

struct DropCase : cases::Described
{
    // A function and not ready data, because the parameters exist before the fixture does and the
    // files can be made only once its temporary folder is there.
    std::function<void(QMimeData &data, const Bring &bring)> fill;
    const char *offered;
    // The first line expected in the scheme file, with the backslash that separates folder and
    // picture there.
    const char *madeOf;
};

class DroppedPictures : public OwnScheme, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(DroppedPictures, MakeASchemeAsChosenOnesDoAndStayWhereTheyWere)
{
    QMimeData data;
    // Wraps the fixture's own method, which the parameter cannot reach by itself.
    GetParam().fill(data, [this](const QString &name, QColor colour) { return brought(name, colour); });
    const QWidget *field = control(settings, "Text1");
    // The point lies over the text field, a control that could take dropped text itself, and is
    // turned into window coordinates because the drag is sent to the window.
    EXPECT_EQ(drop(settings, field->mapTo(settings, field->rect().center()), data), Qt::CopyAction);

    SchemeNameDialog *dialog = nameDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(control<QLineEdit>(dialog, "name")->text(), QString::fromUtf8(GetParam().offered));
    QTest::keyClick(control(dialog, "name"), Qt::Key_Return);
    settle();
    const QString made = QString::fromUtf8(GetParam().offered) + QStringLiteral(".schm");
    EXPECT_EQ(selectedScheme(), made);
    EXPECT_EQ(readSchemeFile(folder(), made)[0], QString::fromUtf8(GetParam().madeOf));
    // Local originals must survive the drop. A web address among the URLs has no file to look for
    // and is passed over.
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile()) {
            EXPECT_TRUE(QFile::exists(url.toLocalFile())) << GetParam().what;
        }
    }
}

// In the first row 2.png is listed before 1.png, yet 1.png comes first in the scheme, so dropped
// files are sorted as chosen ones are. In the second the image data is used and the address lends
// only its name: kocka.jpg gives a scheme "kocka" whose picture is saved as kocka.png.
INSTANTIATE_TEST_SUITE_P(
    Cases, DroppedPictures,
    ::testing::Values(DropCase{"files from a file manager",
                               [](QMimeData &data, const Bring &bring) {
                                   data.setUrls({QUrl::fromLocalFile(bring(QStringLiteral("2.png"), Qt::red)),
                                                 QUrl::fromLocalFile(bring(QStringLiteral("1.png"), Qt::blue))});
                               },
                               "Dovolená", "Dovolená\\1.png"},
                      DropCase{"a picture from a web page",
                               [](QMimeData &data, const Bring &) {
                                   QImage picture(161, 157, QImage::Format_RGB32);
                                   picture.fill(Qt::red);
                                   data.setImageData(picture);
                                   data.setUrls({QUrl(QStringLiteral("https://example.invalid/obrazky/kocka.jpg"))});
                               },
                               "kocka", "kocka\\kocka.png"}),
    cases::ByDescription());

// The typed name differs from the existing one only in its first letter's case and still counts as
// used. It gets the number 2 but keeps the spelling typed, and the older scheme's bytes stay
// untouched.
TEST_F(OwnScheme, AUsedNameIsOfferedAndGivenWithANumber)
{
    writeBytes(QStringLiteral("Dovolená.schm"), "kostka1.jpg\r\n");
    choice << brought(QStringLiteral("1.png"), Qt::red);
    pickFromListMenu(Qt::Key_N);
    SchemeNameDialog *dialog = nameDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(control<QLineEdit>(dialog, "name")->text(), QStringLiteral("Dovolená 2"));

    enterName(dialog, QStringLiteral("dovolená"));
    EXPECT_EQ(selectedScheme(), QStringLiteral("dovolená 2.schm"));
    EXPECT_EQ(readBytes(QStringLiteral("Dovolená.schm")), QByteArray("kostka1.jpg\r\n"));
}

TEST_F(OwnScheme, AForbiddenNameIsRefusedAndTheDialogWaitsForAnother)
{
    choice << brought(QStringLiteral("1.png"), Qt::red);
    const QStringList before = everythingBelow();
    pickFromListMenu(Qt::Key_N);
    SchemeNameDialog *dialog = nameDialog();
    ASSERT_NE(dialog, nullptr);

    // The colon is what makes this name unacceptable. The message has to list all the forbidden
    // characters, so the user can choose a name that will do.
    enterName(dialog, QStringLiteral("Léto: 2024"));
    QMessageBox *refusal = onlyMessage();
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->text().contains(QStringLiteral("\\ / : * ? \" < > |"))) << refusal->text().toStdString();
    // Checked while the message is still open: a refused name must leave no folder or copied
    // picture behind.
    EXPECT_EQ(everythingBelow(), before);
    QTest::keyClick(refusal, Qt::Key_Return);
    settle();

    // Compares the pointers, so closing the dialog and opening another in its place would fail.
    ASSERT_EQ(nameDialog(), dialog) << "the dialog stays for another name";
    enterName(dialog, QStringLiteral("Léto 2024"));
    EXPECT_EQ(selectedScheme(), QStringLiteral("Léto 2024.schm"));
}

TEST_F(OwnScheme, CancellingTheNameOrTheChoiceMakesNothing)
{
    // Taken before any picture is brought. Those lie in a temporary folder of their own, outside
    // the one listed here.
    const QStringList before = everythingBelow();
    // The choice is still empty here, so this covers the cancelled file dialog. The second half
    // fills it and cancels the name instead.
    pickFromListMenu(Qt::Key_N);
    EXPECT_EQ(nameDialog(), nullptr) << "nothing chosen";

    choice << brought(QStringLiteral("1.png"), Qt::red);
    pickFromListMenu(Qt::Key_N);
    SchemeNameDialog *dialog = nameDialog();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(control(dialog, "name"), Qt::Key_Escape);
    settle();
    EXPECT_EQ(nameDialog(), nullptr);
    EXPECT_EQ(everythingBelow(), before);
}

TEST_F(OwnScheme, TheListMenuOpensFromTheKeyboardWithNamedItems)
{
    // A control gets the focus only in the active window, so the key press waits for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr) << "Shift+F10";
    // Highlighted, so a screen reader says it at once.
    EXPECT_EQ(menu->activeAction(), menu->actions().at(0)) << "Shift+F10";
    // Reads the names a screen reader would get, not the texts of the actions, where the mark for
    // the shortcut letter would still be in place.
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(items, nullptr);
    QStringList names;
    for (int index = 0; index < items->childCount(); ++index)
        names << items->child(index)->text(QAccessible::Name);
    EXPECT_EQ(names, QStringList({"Nové schéma z obrázků…", "Smazat schéma", "Sdílet schéma…",
                                  "Přidat sdílené schéma…"}));
    EXPECT_FALSE(menu->actions().at(1)->isEnabled()) << "no scheme selected";
    EXPECT_FALSE(menu->actions().at(2)->isEnabled()) << "no scheme selected";
    // Has to be closed before the second half, or the search for an open menu could find this one
    // again.
    menu->close();

    // The Menu key, as the window system reports it.
    list()->setCurrentItem(list()->item(0));
    const QPoint item = list()->visualItemRect(list()->currentItem()).center();
    // Marked as coming from the keyboard and placed on the current row. It goes to the list itself
    // and not to its viewport, since it comes with no mouse position.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, item, list()->mapToGlobal(item));
    QApplication::sendEvent(list(), &menuKey);
    menu = openMenu();
    ASSERT_NE(menu, nullptr) << "the Menu key";
    EXPECT_EQ(menu->activeAction(), menu->actions().at(0)) << "the Menu key";
    EXPECT_TRUE(menu->actions().at(1)->isEnabled());
    EXPECT_TRUE(menu->actions().at(2)->isEnabled());
}

TEST_F(OwnScheme, TheNameDialogNamesEveryControlThatTakesTheFocus)
{
    choice << brought(QStringLiteral("1.png"), Qt::red);
    pickFromListMenu(Qt::Key_N);
    SchemeNameDialog *dialog = nameDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), control(dialog, "name"));
    int focusable = 0;
    // Looks only at controls the Tab key stops at. Qt's internal helper widgets and plain labels
    // need no name here.
    for (QWidget *control : dialog->findChildren<QWidget *>()) {
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        ++focusable;
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
            << control->metaObject()->className();
    }
    // Guards the loop: without a count it would pass even if it found nothing. A control added to
    // the dialog or taken out of it changes this number.
    EXPECT_EQ(focusable, 3);
}

TEST_F(OwnScheme, DeletingAsksThenMovesTheSchemeAndItsPicturesToTheTrash)
{
    // Made straight through the core function, past the window, so the window has to be opened
    // again to list it.
    makeScheme(folder(), QStringLiteral("Dovolená"), {brought(QStringLiteral("1.png"), Qt::red)});
    delete settings;
    settings = openSettings();
    const auto row = list()->findItems(QStringLiteral("Dovolená.schm"), Qt::MatchExactly);
    ASSERT_EQ(row.size(), 1);
    const QPoint at = list()->visualItemRect(row.front()).center();

    // The refusal comes first. The second round finds the scheme still at the same place in the
    // list, which proves that "Ne" deleted nothing.
    for (const char *answer : {"&Ne", "&Ano"}) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
        rightClick(list()->viewport(), at);
        ASSERT_EQ(selectedScheme(), QStringLiteral("Dovolená.schm")) << "a right click selects";
        QMenu *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_S);
        QMessageBox *question = onlyMessage();
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->text().contains(QStringLiteral("Dovolená.schm")));
        for (QAbstractButton *button : question->buttons()) {
            // The buttons are found by their text, including the ampersand that marks the shortcut
            // letter.
            if (button->text() == QLatin1String(answer))
                button->click();
        }
        settle();
    }
    // Holds the scheme file and its picture exactly once, so the refused round put nothing in the
    // trash. The scheme's folder must be gone from the game folder too.
    EXPECT_EQ(home.trashed(), QStringList({"1.png", "Dovolená.schm"}));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Dovolená"))));
    EXPECT_TRUE(list()->findItems(QStringLiteral("Dovolená.schm"), Qt::MatchExactly).isEmpty());
    EXPECT_FALSE(selectedScheme().isEmpty()) << "the next scheme is selected";
}

TEST_F(OwnScheme, AFaceReplacedWhileItsPictureIsDecodedShowsTheNewOneAndWhatFailedIsStillTold)
{
    // Face 2 is decoded on the worker; face 4 is found to be no picture there.
    writePicture(QStringLiteral("f2.png"), faceColours[1], {2000, 1500});
    writeBytes(QStringLiteral("f4.png"), QByteArray(300 * 1024, 'x'));
    Form3 *gallery = showAll();
    ASSERT_NE(gallery, nullptr);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(brought(QStringLiteral("nový.png"), Qt::black))});
    // The new picture lands while the old one for this face is still being decoded. It shows at
    // once, and the late result must not cover it, which the second colour check tests.
    EXPECT_EQ(drop(gallery, control(gallery, "Shape2")->geometry().center(), data), Qt::CopyAction);
    EXPECT_EQ(faceColour(gallery, 2), QColor(Qt::black));

    ASSERT_TRUE(finishPictureDecoding(10000));
    EXPECT_EQ(faceColour(gallery, 2), QColor(Qt::black));
    // Replacing face 2 must not cancel the report on the others, so face 4's broken file is still
    // named.
    QMessageBox *told = onlyMessage();
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(told->text().contains(QStringLiteral("f4.png")));
}

// The gallery of the active scheme, Puntíky.schm.
class OwnFace : public OwnScheme
{
protected:
    void SetUp() override
    {
        OwnScheme::SetUp();
        gallery = showAll();
        ASSERT_NE(gallery, nullptr);
        // Waits until the gallery is active, because some tests send it keys and the menus depend
        // on the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(gallery));
    }

    QPoint middleOfFace(int face) const
    {
        const QByteArray name = "Shape" + QByteArray::number(face);
        // The geometry is relative to the parent, so this is a point in the gallery, as the drop
        // and the right click expect.
        return control(gallery, name.constData())->geometry().center();
    }

    QString caption(const char *label) const { return control<QLabel>(form.get(), label)->text(); }

    Form3 *gallery = nullptr;
};

TEST_F(OwnFace, DroppedOnFaceFourOfTheActiveSchemeChangesObrIniAndTheReels)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(brought(QStringLiteral("nový.png"), Qt::black))});
    EXPECT_EQ(drop(gallery, middleOfFace(4), data), Qt::CopyAction);

    EXPECT_EQ(faceColour(gallery, 4), QColor(Qt::black));
    // Index 3 is face 4. The picture has been copied into a folder named after the scheme, and the
    // line points there.
    EXPECT_EQ(readSchemeFile(folder(), QStringLiteral("Puntíky.schm"))[3], QStringLiteral("Puntíky\\nový.png"));
    // Obr.ini holds one byte for each accented letter, í as ED and ý as FD, not UTF-8. The other
    // five lines stay as they were.
    EXPECT_EQ(readBytes(QStringLiteral("Obr.ini")), "f1.png\r\nf2.png\r\nf3.png\r\nPunt\xedky\\nov\xfd.png\r\n"
                                                    "f5.png\r\nf6.png\r\n");
    // Label5 belongs to face 4, as the main window's labels run one ahead of the faces.
    EXPECT_EQ(caption("Label5"), QStringLiteral("Puntíky\\nový.png"));

    // The left reel, once it stands on 4, shows the new picture.
    clickControl(form.get(), "Command1");
    // Turns the test clock in steps of 250 ms until the reel's number is 4. After 100 steps, 25
    // seconds of its time, the loop gives up and the assertion below reports it.
    for (int tick = 0; tick < 100 && caption("Label14") != QLatin1String("4"); ++tick)
        clock.advance(250ms);
    ASSERT_EQ(caption("Label14"), QStringLiteral("4"));
    EXPECT_EQ(colourOf(control<PictureBox>(form.get(), "Image1")->picture()), QColor(Qt::black));

    // The faces start 16 pixels in from the edges, so this point hits none and the drop must be
    // refused.
    EXPECT_EQ(drop(gallery, QPoint(2, 2), data), Qt::IgnoreAction) << "beside the faces";
}

TEST_F(OwnFace, APicturesMenuReplacesThatOneAndTheKeyboardMenuAsksWhich)
{
    choice << brought(QStringLiteral("nový.png"), Qt::black);
    // The right click itself says which picture is meant, so the file dialog follows straight
    // after the menu and asks for one picture only.
    rightClick(gallery, middleOfFace(2));
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->activeAction(), nullptr) << "opened by the mouse";
    QTest::keyClick(menu, Qt::Key_V);
    EXPECT_EQ(asked, std::vector<PictureCount>{PictureCount::One});
    EXPECT_EQ(faceColour(gallery, 2), QColor(Qt::black));

    // Shift+F10 on "Zpět": which picture, then the picture.
    choice = QStringList{brought(QStringLiteral("pátý.png"), Qt::gray)};
    // Pressed on a button, where no picture is under the pointer. The first menu therefore leads
    // to a second one that asks for the face by its number.
    QTest::keyClick(control(gallery, "Command1"), Qt::Key_F10, Qt::ShiftModifier);
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->activeAction(), menu->actions().at(0)) << "opened by the keyboard";
    QTest::keyClick(menu, Qt::Key_V);
    QMenu *faces = openMenu();
    ASSERT_NE(faces, nullptr);
    // Makes sure the second menu is a new one, since the key 5 would mean nothing in the first.
    ASSERT_NE(faces, menu);
    QTest::keyClick(faces, Qt::Key_5);
    EXPECT_EQ(faceColour(gallery, 5), QColor(Qt::gray));
    // Both replacements went into the same scheme. The four other lines keep their plain names
    // outside the scheme's folder.
    EXPECT_EQ(readSchemeFile(folder(), QStringLiteral("Puntíky.schm")),
              SchemeNames({"f1.png", "Puntíky\\nový.png", "f3.png", "f4.png", "Puntíky\\pátý.png", "f6.png"}));
}

// The game folder on a file system that a scheme's pictures fill.
class OwnSchemeOnAFullDisk : public OwnScheme
{
protected:
    void setUpGameFolder() override
    {
        m_disk.emplace(path(QStringLiteral("hra")), "64k");
        // Where the small file system cannot be mounted the test is skipped. The macro leaves only
        // this method, so the rest of the set-up still runs in the usual folder, but the test body
        // does not.
        if (!m_disk->mounted())
            GTEST_SKIP() << m_disk->refusal().toStdString();
        playIn(QStringLiteral("hra"));
    }
    void TearDown() override
    {
        // The base class finishes first, so the file system is taken away only after the fixture
        // is done with the folder on it.
        OwnScheme::TearDown();
        m_disk.reset();
    }

    // A picture of noise, which no compression makes small.
    QString broughtNoise(const QString &name, int side)
    {
        // Writes a plain black picture first, which also makes the folder, and then saves the
        // noise over it.
        const QString path = brought(name, Qt::black);
        QImage noise(side, side, QImage::Format_RGB32);
        // A fixed seed gives the same noise, and so the same file size, on each run.
        std::mt19937 random(7);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                noise.setPixel(x, y, random());
        }
        EXPECT_TRUE(noise.save(path));
        return path;
    }

private:
    std::optional<SmallFileSystem> m_disk;
};

TEST_F(OwnSchemeOnAFullDisk, LeavesTheGameFolderAsItWas)
{
    // The red picture is small and fits. The noise does not: 200 by 200 pixels of three bytes are
    // 120,000 bytes that hardly compress, against a disk of 64 KB. Making the scheme thus fails
    // partway, when something may already have been written.
    choice << brought(QStringLiteral("1.png"), Qt::red) << broughtNoise(QStringLiteral("2.png"), 200);
    const QStringList before = everythingBelow();
    pickFromListMenu(Qt::Key_N);
    SchemeNameDialog *dialog = nameDialog();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(control(dialog, "name"), Qt::Key_Return);
    settle();

    QMessageBox *failure = onlyMessage();
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->text().contains(QStringLiteral("nelze zapsat"))) << failure->text().toStdString();
    // Whatever was written before the disk ran full must have been removed again.
    EXPECT_EQ(everythingBelow(), before);
    EXPECT_TRUE(list()->findItems(QStringLiteral("Dovolená.schm"), Qt::MatchExactly).isEmpty());
}

// Shared files are kept beside the game folder; the file dialogs are the
// test's answers.
class SharedScheme : public OwnScheme
{
protected:
    void SetUp() override
    {
        OwnScheme::SetUp();
        ASSERT_NE(settings, nullptr);
        // Two functions, one for where to save and one for what to open. Both name the same file,
        // so a scheme shared in a test is the one it adds back. The first also records the name
        // the window proposed.
        settings->setSharedFileChooser({[this](QWidget *, const QString &proposed) {
                                            proposals << proposed;
                                            return m_shared.filePath(QStringLiteral("Moje.pikol"));
                                        },
                                        [this](QWidget *) { return m_shared.filePath(QStringLiteral("Moje.pikol")); }});
    }

    // A scheme "Moje" of six pictures, in the list as the window opens.
    void setUpGameFolder() override
    {
        // Runs inside the base class's set-up, before the windows open, which is why the list
        // already shows this scheme.
        QStringList pictures;
        for (int face = 1; face <= 6; ++face)
            pictures << brought(QStringLiteral("%1.png").arg(face), pictureColours[std::size_t(face - 1)]);
        makeScheme(folder(), QStringLiteral("Moje"), pictures);
    }

    QString sharedFile() const { return m_shared.filePath(QStringLiteral("Moje.pikol")); }

    QStringList proposals;

private:
    QTemporaryDir m_shared;
};

TEST_F(SharedScheme, GoesOutByTheListMenuAndComesBackSelectedAndPlayable)
{
    list()->findItems(QStringLiteral("Moje.schm"), Qt::MatchExactly).first()->setSelected(true);

    pickFromListMenu(Qt::Key_D);
    // The one proposal names the scheme, which shows that the right click left "Moje" selected.
    EXPECT_EQ(proposals, QStringList{proposedSharedFile(QStringLiteral("Moje.pikol"))});
    EXPECT_EQ(onlyMessage(), nullptr);
    ASSERT_TRUE(QFile::exists(path(sharedFile())));

    // From here on only the shared file and the game folder can supply the pictures.
    forgetTheOriginals();
    pickFromListMenu(Qt::Key_P);
    // Adding a scheme goes on after the menu has closed, so its outcome may be looked at only when
    // this wait has succeeded.
    ASSERT_TRUE(SchemeImport::finishAll(10'000));
    EXPECT_EQ(onlyMessage(), nullptr);
    // "Moje" itself still exists, so the one that comes back takes the next free number and does
    // not replace it.
    EXPECT_EQ(selectedScheme(), QStringLiteral("Moje 2.schm"));
    EXPECT_EQ(control<QLineEdit>(settings, "Text1")->text(), QStringLiteral("Moje 2.schm"));

    QTest::mouseClick(control(settings, "Command1"), Qt::LeftButton);
    settle();
    const SchemeNames active = readSchemeFile(folder(), QStringLiteral("Obr.ini"));
    EXPECT_EQ(active, readSchemeFile(folder(), QStringLiteral("Moje 2.schm")));
    for (std::size_t face = 0; face < active.size(); ++face) {
        // The lines point into the new scheme's own folder: face 1, at index 0, is "Moje 2\1.png".
        // Decoding each one then shows that the colours kept their order.
        EXPECT_EQ(active[face], QStringLiteral("Moje 2\\%1.png").arg(face + 1));
        EXPECT_EQ(colourOf(decodePicture(folder(), active[face])), pictureColours[face]) << face;
    }
}

TEST_F(SharedScheme, ADroppedFileComesInAndABrokenOneIsToldWithNothingAdded)
{
    shareScheme(folder(), QStringLiteral("Moje.schm"), sharedFile());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(sharedFile())});
    EXPECT_EQ(drop(settings, QPoint(10, 10), data), Qt::CopyAction);
    ASSERT_TRUE(SchemeImport::finishAll(10'000));
    EXPECT_EQ(onlyMessage(), nullptr);
    EXPECT_EQ(selectedScheme(), QStringLiteral("Moje 2.schm"));

    // Keeps only the first 100 bytes. The folder is listed after the good scheme has come in, so
    // the comparison below covers the broken file alone.
    writeBytes(sharedFile(), readBytes(sharedFile()).left(100));
    const QStringList before = everythingBelow();
    // The drop is accepted all the same: that the contents are broken comes out only during the
    // import, and a message tells it.
    EXPECT_EQ(drop(settings, QPoint(10, 10), data), Qt::CopyAction);
    ASSERT_TRUE(SchemeImport::finishAll(10'000));
    QMessageBox *refusal = onlyMessage();
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->text().contains(QStringLiteral("není platné sdílené schéma"))) << refusal->text().toStdString();
    EXPECT_EQ(everythingBelow(), before);
    EXPECT_EQ(nameDialog(), nullptr);
}

// A file manager's URL keeps every byte of a name that is no UTF-8.
TEST_F(SharedScheme, ADroppedFileNamedInAnyBytesComesIn)
{
    shareScheme(folder(), QStringLiteral("Moje.schm"), sharedFile());
    const QByteArray named = QFile::encodeName(sharedFile()).replace("Moje.pikol", "V\xfdlet.pikol");
    // Renamed through the C library with raw bytes. The byte FD cannot occur in UTF-8, so the name
    // is handed over without going through QString.
    ASSERT_EQ(::rename(QFile::encodeName(sharedFile()).constData(), named.constData()), 0);
    QMimeData data;
    // The URL list is written by hand, with the byte as %FD and the slashes left as they are.
    // Building it from a QString path could lose that byte.
    data.setData(QStringLiteral("text/uri-list"), "file://" + named.toPercentEncoding("/") + "\r\n");
    EXPECT_EQ(drop(settings, QPoint(10, 10), data), Qt::CopyAction);
    ASSERT_TRUE(SchemeImport::finishAll(10'000));
    EXPECT_EQ(onlyMessage(), nullptr);
    EXPECT_EQ(selectedScheme(), QStringLiteral("Moje 2.schm"));
}

TEST_F(SharedScheme, NamedAtStartItComesInWithTheSettingsWindowOverTheMainWindow)
{
    shareScheme(folder(), QStringLiteral("Moje.schm"), sharedFile());
    // Starts without a settings window, so the one found at the end was opened by adding the
    // scheme.
    settings->close();
    settle();
    ASSERT_TRUE(openWindows<Form2>().empty());

    form->addSharedScheme(sharedFile());
    ASSERT_TRUE(SchemeImport::finishAll(10'000));
    settle();
    const std::vector<Form2 *> opened = openWindows<Form2>();
    ASSERT_EQ(opened.size(), 1u);
    // The helpers for the list and the text field work through this pointer, which still points at
    // the closed window.
    settings = opened.front();
    EXPECT_EQ(onlyMessage(), nullptr);
    EXPECT_EQ(selectedScheme(), QStringLiteral("Moje 2.schm"));
}

TEST_F(SharedScheme, ALaterStartBringsTheMainWindowBackAndItsSchemeInWithTheSettingsWindow)
{
    shareScheme(folder(), QStringLiteral("Moje.schm"), sharedFile());
    settings->close();
    form->showMinimized();
    settle();
    ASSERT_TRUE(openWindows<Form2>().empty());

    // Its files are its arguments: what is no shared scheme is left, as at a first start.
    const QString notes = QFileInfo(sharedFile()).dir().filePath(QStringLiteral("poznamky.txt"));
    // The text file is named first, so it must neither stop the scheme after it nor bring up a
    // message.
    takeLaterStart(*form, StartRequest{{notes, sharedFile()}, {}, {}});
    ASSERT_TRUE(SchemeImport::finishAll(10'000));
    // The window system tells the main window its new state.
    QCoreApplication::processEvents();
    settle();
    EXPECT_FALSE(form->isMinimized());
    const std::vector<Form2 *> opened = openWindows<Form2>();
    // Exactly one settings window, even though the request named two files.
    ASSERT_EQ(opened.size(), 1u);
    settings = opened.front();
    EXPECT_EQ(onlyMessage(), nullptr);
    EXPECT_EQ(selectedScheme(), QStringLiteral("Moje 2.schm"));
}

} // namespace
