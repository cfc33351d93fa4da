// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/handbookkey.h"

#include "support/describedcase.h"
#include "support/programsonpath.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include <vector>

namespace {

// F1 as the key's press reaches whatever has the focus in the window.
void pressF1(QWidget *window, bool autoRepeat = false)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);
}

// The program's F1, watching every window, with the desktop's real launcher
// and only the help viewers a test installs on PATH.
class HandbookKeyTest : public WithProgramsOnPath<WindowTest>
{
protected:
    void SetUp() override
    {
        WithProgramsOnPath<WindowTest>::SetUp();
        openMainWindowWithTestScheme();
    }

    // A help viewer that writes down its name and its arguments, one a line,
    // and the folders it looks for help in, and leaves a mark as its last act.
    void installViewer(const QString &name) const
    {
        install(name, "printf '%s\\n' \"${0##*/}\" \"$@\" > started\n"
                      "printf '%s' \"$XDG_DATA_DIRS\" > data-dirs\n: > ran\n");
    }

    // What the viewer that started wrote down; empty when none did.
    QStringList started() const
    {
        if (!QTest::qWaitFor([this] { return exists(QStringLiteral("ran")); }, 10'000))
            return {};
        return QString::fromUtf8(readBytes(QStringLiteral("started"))).split(u'\n', Qt::SkipEmptyParts);
    }

    DesktopLauncher desktopLauncher{path()};
    HandbookKey key{desktopLauncher};
};

// Which window a row is about: the buttons that open it, from the main window.
struct WindowCase : cases::Described
{
    std::vector<const char *> openers;
};

class F1InAWindow : public HandbookKeyTest, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(F1InAWindow, OpensTheHandbookInYelp)
{
    installViewer(QStringLiteral("yelp"));
    installViewer(QStringLiteral("khelpcenter"));
    QWidget *window = windowOpenedThrough(form.get(), GetParam().openers);
    ASSERT_NE(window, nullptr);
    pressF1(window);
    EXPECT_EQ(started(), QStringList({QStringLiteral("yelp"), QStringLiteral("help:pikol")}));
}

const WindowCase windowCases[] = {
    {{"the main window"}, {}},
    {{"the settings"}, {"Command3"}},
    {{"the gallery"}, {"Command3", "Command2"}},
    {{"the history"}, {"Command6"}},
    {{"the music window"}, {"Command7"}},
    {{"the about window"}, {"Command5"}},
};

INSTANTIATE_TEST_SUITE_P(EachWindow, F1InAWindow, ::testing::ValuesIn(windowCases), cases::ByDescription());

// The tests run from the build tree, as a program started there does: the
// viewer looks first where the build put the handbook, in every language.
TEST_F(HandbookKeyTest, FromTheBuildTreeTheViewerFindsTheHandbookBuiltThere)
{
    installViewer(QStringLiteral("yelp"));
    pressF1(form.get());
    ASSERT_FALSE(started().isEmpty());
    const QString firstDataDir = QString::fromUtf8(readBytes(QStringLiteral("data-dirs"))).section(u':', 0, 0);
    for (const char *language : {"C", "cs", "sk"}) {
        EXPECT_TRUE(QFile::exists(path(firstDataDir + QStringLiteral("/help/%1/pikol/index.page").arg(QLatin1String(language)))))
            << firstDataDir.toStdString() << " " << language;
    }
}

TEST_F(HandbookKeyTest, WithoutYelpKHelpCenterOpensIt)
{
    installViewer(QStringLiteral("khelpcenter"));
    pressF1(form.get());
    EXPECT_EQ(started(), QStringList({QStringLiteral("khelpcenter"), QStringLiteral("help:pikol")}));
}

TEST_F(HandbookKeyTest, WithoutAHelpViewerOneLineSaysSo)
{
    testing::internal::CaptureStderr();
    pressF1(form.get());
    const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("yelp"))) << said.toStdString();
}

using HandbookKeyLaunches = WindowTest;

// Held down, F1 repeats; the handbook opens once, and only F1 alone opens it.
TEST_F(HandbookKeyLaunches, OnlyAFreshPressOfF1AloneOpensTheHandbook)
{
    openMainWindow();
    const HandbookKey key(launcher);
    pressF1(form.get());
    pressF1(form.get(), true);
    QTest::keyClick(form.get(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches.front().commandLine, handbookCommandLine);
}

} // namespace
