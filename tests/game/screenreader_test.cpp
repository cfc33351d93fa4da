// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/windows/form2.h"
#include "support/describedcase.h"
#include "support/windowtest.h"
#include "widgets/picturebox.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Asks Qt's accessibility interfaces what a screen reader would hear from the game's windows, and
// compares names, descriptions, roles and focus with what the controls show. SetUp opens the main
// window on a test scheme; the tests then click controls by object name, advance the fixture's
// clock instead of waiting, and query the interfaces again after a change. EveryWindow builds on
// the same fixture to run one check over a table of windows, reached by chains of button clicks.
class ScreenReader : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A second scheme, so the list has somewhere to move to.
        writeSixPictureScheme(QStringLiteral("Římské.schm"), QStringLiteral("f"));
        openMainWindowWithTestScheme();
    }

    static QAccessibleInterface *heard(QObject *object)
    {
        // A missing interface counts as a failure but does not end the test, so the null pointer
        // still reaches the caller.
        QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(found, nullptr);
        return found;
    }

    QString nameOf(const char *control) const
    {
        // The parameter hides the inherited function of the same name, so the call has to be
        // qualified.
        QAccessibleInterface *found = heard(WindowTest::control(form.get(), control));
        return found ? found->text(QAccessible::Name) : QString();
    }

    QString caption(const char *label) const { return control<QLabel>(form.get(), label)->text(); }

    // The names of the controls the main window tells a screen reader of.
    QStringList announcedControls() const
    {
        QStringList names;
        QAccessibleInterface *window = heard(form.get());
        for (int index = 0; window && index < window->childCount(); ++index) {
            QAccessibleInterface *child = window->child(index);
            EXPECT_NE(child, nullptr) << index;
            if (child) {
                // Parent and child must agree on the position: the index a child is fetched by is
                // the one the window reports for it.
                EXPECT_EQ(window->indexOfChild(child), index);
                names << child->object()->objectName();
            }
        }
        return names;
    }
};

TEST_F(ScreenReader, ReelsAreNamedByTheFacesTheyStandOn)
{
    EXPECT_EQ(heard(control(form.get(), "Image1"))->role(), QAccessible::Graphic);
    // The load shows faces 5, 3 and 6 of the scheme.
    EXPECT_EQ(nameOf("Image1"), QStringLiteral("Levá kostka: 5"));
    EXPECT_EQ(nameOf("Image2"), QStringLiteral("Prostřední kostka: 3"));
    EXPECT_EQ(nameOf("Image3"), QStringLiteral("Pravá kostka: 6"));

    clickControl(form.get(), "Command1");
    for (int step = 0; step < 6; ++step) {
        // Label14 and Label16 hold the faces of the outer reels, so their names are compared after
        // each 250 ms step, six times over 1.5 s.
        clock.advance(250ms);
        EXPECT_EQ(nameOf("Image1"), QStringLiteral("Levá kostka: ") + caption("Label14")) << step;
        EXPECT_EQ(nameOf("Image3"), QStringLiteral("Pravá kostka: ") + caption("Label16")) << step;
        // The middle reel draws every 500 ms.
        if (step > 0) {
            // At step 0 only 250 ms have passed, so the middle reel is first compared at step 1,
            // after 500 ms.
            EXPECT_EQ(nameOf("Image2"), QStringLiteral("Prostřední kostka: ") + caption("Label15")) << step;
        }
    }
}

// Heard after the button's name as it takes the focus back at "Stop", once.
TEST_F(ScreenReader, TheResultIsStartsDescriptionUntilTheFocusLeavesIt)
{
    // A widget has the focus only while its window is active, so the focus checks below depend on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QWidget *start = control(form.get(), "Command1");
    for (int game = 0; game < 3; ++game) {
        clickControl(form.get(), "Command1");
        // From the second game on this shows that a new start clears the result of the game
        // before.
        EXPECT_EQ(heard(start)->text(QAccessible::Description), QString()) << game;
        // The games last 500, 1000 and 1500 ms, long enough for the middle reel to draw at least
        // once in each.
        clock.advance(500ms * (game + 1));
        clickControl(form.get(), "Command2");
        ASSERT_TRUE(start->hasFocus()) << game;
        // Faces 5, 3 and 6 are expected as "5, 3, 6: 536 bodů".
        const QString expected = caption("Label14") + QStringLiteral(", ") + caption("Label15")
                                 + QStringLiteral(", ") + caption("Label16") + QStringLiteral(": ")
                                 + caption("Label10") + QStringLiteral(" bodů");
        EXPECT_EQ(heard(start)->text(QAccessible::Description), expected) << game;
        // These are strings, so the faces are joined and not added: 5, 3 and 6 score 536, not 14.
        EXPECT_EQ(caption("Label10"), caption("Label14") + caption("Label15") + caption("Label16")) << game;
    }
    // No new game starts here; moving the focus to another button is enough to drop the
    // description.
    control(form.get(), "Command3")->setFocus();
    EXPECT_EQ(heard(start)->text(QAccessible::Description), QString());
}

TEST_F(ScreenReader, StatisticsAreNamedByTheirCaptions)
{
    EXPECT_EQ(nameOf("Label9"), QStringLiteral("Počet her: 0"));
    clickControl(form.get(), "Command1");
    clock.advance(250ms);
    clickControl(form.get(), "Command2");
    clickControl(form.get(), "Command1");
    clock.advance(250ms);
    // The second game is still running: it is already counted, and the points are back at 0 until
    // it is stopped.
    EXPECT_EQ(nameOf("Label9"), QStringLiteral("Počet her: 2"));
    EXPECT_EQ(nameOf("Label10"), QStringLiteral("Počet bodů: 0"));
    // The average depends on the faces drawn, so the expected name is built from the label's own
    // caption. The next check makes sure that the running game has not reset it to 0.
    EXPECT_EQ(nameOf("Label18"), QStringLiteral("Průměrný počet bodů: ") + caption("Label18"));
    EXPECT_NE(caption("Label18"), QStringLiteral("0"));
    clickControl(form.get(), "Command2");
    EXPECT_EQ(nameOf("Label10"), QStringLiteral("Počet bodů: ") + caption("Label10"));
}

TEST_F(ScreenReader, HiddenLabelsHotSpotsAndRepeatedCaptionsAreLeftOut)
{
    const QStringList announced = announcedControls();
    for (const char *shown : {"Command1", "Command2", "Command4", "Image1", "Image2", "Image3", "Label9", "Label10",
                              "Label18"})
        EXPECT_TRUE(announced.contains(QLatin1String(shown))) << shown;
    for (const char *left : {"Label1", "Label2", "Label7", "Label8", "Label11", "Label12", "Label13", "Label14",
                             "Label16", "Label17", "Label19", "Label20"})
        EXPECT_FALSE(announced.contains(QLatin1String(left))) << left;
}

// Qt tells a screen reader of a change only through a valid interface of the
// control that changed.
TEST_F(ScreenReader, ControlsLeftOutHaveNothingToTellOfTheirChanges)
{
    // The event is only built, never sent. It looks up the interface of its control, and a null
    // result means that there is nothing through which a change could be announced.
    const auto tells = [this](const char *name) {
        QAccessibleEvent changed(control(form.get(), name), QAccessible::NameChanged);
        return changed.accessibleInterface() != nullptr;
    };
    for (const char *heard : {"Image1", "Label9", "Label18", "Command1"})
        EXPECT_TRUE(tells(heard)) << heard;
    for (const char *left : {"Label1", "Label2", "Label7", "Label8", "Label12", "Label13", "Label14", "Label15",
                             "Label16", "Label19", "Image4", "Image5"})
        EXPECT_FALSE(tells(left)) << left;
}

TEST_F(ScreenReader, AListItemIsFocusedOnlyWhileTheListHasTheFocus)
{
    auto *settings = openedBy<Form2>(form.get(), "Command3");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    auto *list = control<QListWidget>(settings, "File1");
    // Reads the states afresh at each call, so the same helper serves before and after the focus
    // moves.
    const auto focusedItems = [list] {
        QStringList focused;
        QAccessibleInterface *items = heard(list);
        for (int index = 0; items && index < items->childCount(); ++index) {
            if (items->child(index)->state().focused)
                focused << items->child(index)->text(QAccessible::Name);
        }
        return focused;
    };
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    // With exactly one item selected, front() is valid and is the item that Down moved to.
    ASSERT_EQ(list->selectedItems().size(), 1);
    const QString chosen = list->selectedItems().front()->text();
    EXPECT_EQ(focusedItems(), QStringList{chosen});

    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(settings->focusWidget()->objectName(), QStringLiteral("Text1"));
    EXPECT_EQ(focusedItems(), QStringList());
    // The selection outlives the loss of focus; only the item's focused state goes away.
    ASSERT_EQ(list->selectedItems().size(), 1);

    // Going back from Text1 makes the same item focused again, without another arrow key.
    QTest::keyClick(settings->focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusedItems(), QStringList{chosen});
}

// Which window a row looks at: the buttons that open it from the main window.
struct WindowCase : cases::Described
{
    // Clicked in order, each in the window the one before opened: Command3 then Command2 leads
    // through the settings to the gallery. An empty list means the main window itself.
    std::vector<const char *> openers;
};

// The parameter comes through WithParamInterface because ScreenReader is already a test class;
// TestWithParam would bring in a second ::testing::Test base.
class EveryWindow : public ScreenReader, public ::testing::WithParamInterface<WindowCase>
{
protected:
    // The pictures a screen reader can reach in the tree below an interface
    // that have no name.
    static QStringList unnamedPictures(QAccessibleInterface *parent)
    {
        // Walks the tree depth first. The parent must not be null; null children are skipped.
        QStringList unnamed;
        for (int index = 0; index < parent->childCount(); ++index) {
            QAccessibleInterface *child = parent->child(index);
            if (!child)
                continue;
            if (child->role() == QAccessible::Graphic && child->text(QAccessible::Name).isEmpty())
                unnamed << child->object()->objectName();
            // Descends into children of every role, so a picture inside a frame or another
            // container is found too.
            unnamed << unnamedPictures(child);
        }
        return unnamed;
    }
};

TEST_P(EveryWindow, NamesEveryControlThatTakesTheFocusAndEveryPicture)
{
    QWidget *window = windowOpenedThrough(form.get(), GetParam().openers);
    ASSERT_NE(window, nullptr);
    int focusable = 0;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // StrongFocus and WheelFocus include the TabFocus bit, so controls with those policies are
        // checked as well. NoFocus and ClickFocus lack it and are passed over.
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        ++focusable;
        EXPECT_FALSE(heard(control)->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
    }
    // Without this, a window in which no control takes the focus would pass with nothing checked.
    EXPECT_GT(focusable, 0);
    EXPECT_EQ(unnamedPictures(heard(window)), QStringList());
}

const WindowCase windowCases[] = {
    {{"The main window"}, {}},
    {{"The settings"}, {"Command3"}},
    {{"The gallery"}, {"Command3", "Command2"}},
    {{"The history"}, {"Command6"}},
    {{"The music window"}, {"Command7"}},
    {{"The about window"}, {"Command5"}},
    {{"The system information message"}, {"Command5", "cmdSysInfo"}},
};

INSTANTIATE_TEST_SUITE_P(All, EveryWindow, ::testing::ValuesIn(windowCases), cases::ByDescription());

TEST_F(ScreenReader, NamesThePicturesOfTheSettingsTheGalleryAndTheAboutWindow)
{
    QWidget *settings = windowOpenedThrough(form.get(), {"Command3"});
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(heard(control(settings, "Image1"))->text(QAccessible::Name), QStringLiteral("Náhled"));
    EXPECT_EQ(heard(control(settings, "File1"))->text(QAccessible::Name), QStringLiteral("Zde si vyber schéma"));

    // The gallery is opened from the settings window, so the path starts there and has one button
    // less than in the table above.
    QWidget *gallery = windowOpenedThrough(settings, {"Command2"});
    ASSERT_NE(gallery, nullptr);
    for (int face = 1; face <= 6; ++face) {
        // Kept in a named variable so that the pointer from constData() stays valid during the
        // lookup.
        const QByteArray name = "Image" + QByteArray::number(face);
        QAccessibleInterface *picture = heard(control(gallery, name.constData()));
        // The name carries the face number and the description the picture's file name: face 3
        // gives "Obrázek 3" and "f3.png".
        EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("Obrázek %1").arg(face));
        EXPECT_EQ(picture->text(QAccessible::Description), QStringLiteral("f%1.png").arg(face));
    }

    QWidget *about = windowOpenedThrough(form.get(), {"Command5"});
    ASSERT_NE(about, nullptr);
    // The expected names here are read from the windows themselves: the icon's tool tip, and below
    // it the title of the history window.
    EXPECT_EQ(heard(control(about, "picIcon"))->text(QAccessible::Name), control(about, "picIcon")->toolTip());
    QWidget *history = windowOpenedThrough(form.get(), {"Command6"});
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(heard(control(history, "Text1"))->text(QAccessible::Name), history->windowTitle());
}

} // namespace
