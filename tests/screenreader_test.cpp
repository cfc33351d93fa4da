// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowtest.h"
#include "widgets/picturebox.h"

#include <QAccessible>
#include <QLabel>

using namespace std::chrono_literals;

namespace {

// Drives the main window and checks what Qt's accessibility layer reports for it: the names given
// to reels and statistics, and which controls appear as the window's children. Each test starts
// with a six-picture scheme on disk and the window open, then clicks buttons and moves the clock
// by hand. Expected names are mostly built from the label captions at that same moment, so the
// checks hold whatever faces are drawn.
class ScreenReader : public WindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the scheme is written before the window opens so that
        // the load can find it.
        WindowTest::SetUp();
        writeSixPictureScheme(QStringLiteral("Obr.ini"), QStringLiteral("f"));
        openMainWindow();
    }

    static QAccessibleInterface *heard(QObject *object)
    {
        // A null is recorded as a failure but still returned, because the fatal ASSERT macros need
        // a void function; nameOf and announcedControls test for it before going on.
        QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(found, nullptr);
        return found;
    }

    QString nameOf(const char *control) const
    {
        // The parameter hides the inherited function of the same name, hence the qualified call.
        QAccessibleInterface *found = heard(WindowTest::control(form.get(), control));
        return found ? found->text(QAccessible::Name) : QString();
    }

    QString caption(const char *label) const { return control<QLabel>(form.get(), label)->text(); }

    // The names of the controls the main window tells a screen reader of.
    QStringList announcedControls() const
    {
        QStringList names;
        QAccessibleInterface *window = heard(form.get());
        // A null window ends the loop at once and gives an empty list.
        for (int index = 0; window && index < window->childCount(); ++index) {
            QAccessibleInterface *child = window->child(index);
            EXPECT_NE(child, nullptr) << index;
            if (child) {
                // Index and child must agree in both directions.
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
        clock.advance(250ms);
        EXPECT_EQ(nameOf("Image1"), QStringLiteral("Levá kostka: ") + caption("Label14")) << step;
        EXPECT_EQ(nameOf("Image3"), QStringLiteral("Pravá kostka: ") + caption("Label16")) << step;
        // The middle reel draws every 500 ms.
        if (step > 0) {
            // Step 0 ends at 250 ms, before the first middle draw; step 2 ends at 750 ms, between
            // draws, and the name must still match.
            EXPECT_EQ(nameOf("Image2"), QStringLiteral("Prostřední kostka: ") + caption("Label15")) << step;
        }
    }
}

TEST_F(ScreenReader, StatisticsAreNamedByTheirCaptions)
{
    EXPECT_EQ(nameOf("Label9"), QStringLiteral("Počet her: 0"));
    clickControl(form.get(), "Command1");
    clock.advance(250ms);
    clickControl(form.get(), "Command2");
    clickControl(form.get(), "Command1");
    clock.advance(250ms);
    EXPECT_EQ(nameOf("Label9"), QStringLiteral("Počet her: 2"));
    EXPECT_EQ(nameOf("Label10"), QStringLiteral("Počet bodů: 0"));
    EXPECT_EQ(nameOf("Label18"), QStringLiteral("Průměrný počet bodů: ") + caption("Label18"));
    // Without this, the comparison above would also pass if name and caption both stayed at 0.
    EXPECT_NE(caption("Label18"), QStringLiteral("0"));
    clickControl(form.get(), "Command2");
    EXPECT_EQ(nameOf("Label10"), QStringLiteral("Počet bodů: ") + caption("Label10"));
}

TEST_F(ScreenReader, HiddenLabelsHotSpotsAndRepeatedCaptionsAreLeftOut)
{
    const QStringList announced = announcedControls();
    // Only listed names are checked; a control in neither list passes either way.
    for (const char *shown : {"Command1", "Command2", "Command4", "Image1", "Image2", "Image3", "Label9", "Label10",
                              "Label18"})
        EXPECT_TRUE(announced.contains(QLatin1String(shown))) << shown;
    for (const char *left : {"Label1", "Label2", "Label7", "Label8", "Label11", "Label12", "Label13", "Label14",
                             "Label16", "Label17", "Label19", "Label20"})
        EXPECT_FALSE(announced.contains(QLatin1String(left))) << left;
}

} // namespace
