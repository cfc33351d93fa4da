// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/core/versionhistory.h"
#include "info/windows/form4.h"
#include "info/windows/frmabout.h"
#include "platform/codepage.h"
#include "support/windowtest.h"
#include "widgets/picturebox.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// Opens the history and about windows by pressing the main window's buttons, then checks their
// look, focus, keys and messages. The fixture opens the main window before each test, and the
// tests reach the other windows through it. Programs are not really started: a recording launcher
// notes each attempt and succeeds or fails as told, and a registry store in memory supplies what
// the system information button looks up. Closed windows are deleted only once events have
// settled, so tests that open a window repeatedly close it and settle before going on.
const QByteArray msinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// Its MSINFO value names a folder in which the tool is looked for, whereas PATH under the key
// above is started just as it is written.
const QByteArray locationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// The main window with its history and about windows, opened by its buttons.
class InfoWindows : public WindowTest
{
protected:
    // The main window has to be open before any test body runs, because the helpers below use form
    // without checking it.
    void SetUp() override
    {
        WindowTest::SetUp();
        openMainWindow();
    }

    // This hides the base class's function of the same name, so the call inside has to name
    // WindowTest. Tests then give only the button, and the main window is filled in.
    template<typename Window>
    Window *openedBy(const char *button)
    {
        return WindowTest::openedBy<Window>(form.get(), button);
    }

    // Whether the window shows the main window's background picture at a point.
    bool showsBackgroundAt(QWidget *window, QPoint point) const
    {
        // The same point is read from the window and from the picture, so this holds only while
        // the picture is drawn unscaled from the top-left corner, and for points that lie within
        // both.
        return window->grab().toImage().pixelColor(point) == form->backgroundPicture().pixelColor(point);
    }

    // Gives an empty string when no message is open. Otherwise it also expects exactly one box,
    // with OK as its only button, so a test that reads the text checks that too.
    static QString visibleMessage()
    {
        const std::vector<QMessageBox *> boxes = openWindows<QMessageBox>();
        if (boxes.empty())
            return {};
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front()->standardButtons(), QMessageBox::Ok);
        return boxes.front()->text();
    }

    // The load puts the focus on its first control; a window raised again
    // keeps the focus where the user moved it.
    template<typename Window>
    void expectShownOrRaised(const char *button)
    {
        // The pointer clears itself when the window is deleted, which the check after closing
        // relies on. An ASSERT that fails in here leaves only this helper, and the calling test
        // goes on.
        QPointer<Window> first = openedBy<Window>(button);
        ASSERT_FALSE(first.isNull()) << button;
        ASSERT_NE(first->focusWidget(), nullptr) << button;
        const QString loadFocus = first->focusWidget()->objectName();
        pressKey(first, Qt::Key_Tab);
        QWidget *moved = first->focusWidget();
        // The focus must really have moved, or the comparison after the second press would pass
        // even if the window had been loaded afresh.
        ASSERT_NE(moved->objectName(), loadFocus) << button;

        EXPECT_EQ(openedBy<Window>(button), first.data()) << button;
        EXPECT_EQ(first->focusWidget(), moved) << button;

        first->close();
        // Closing alone does not delete the window. After settling it is gone, so the next press
        // has to make a new one, whose focus is back on the control chosen by the load.
        settle();
        EXPECT_TRUE(first.isNull()) << button;
        Window *again = openedBy<Window>(button);
        ASSERT_NE(again, nullptr) << button;
        EXPECT_EQ(again->focusWidget()->objectName(), loadFocus) << button;
    }

    // The key goes straight to the widget with the focus, as a user's would, and to the window
    // itself only when nothing in it has the focus.
    static void pressKey(QWidget *window, Qt::Key key)
    {
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key);
    }
};

TEST_F(InfoWindows, HistoryShowsItsTextOverTheBackgroundPicture)
{
    Form4 *history = openedBy<Form4>("Command6");
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->windowTitle(), QStringLiteral("Zorbin verze 1.14 - Historie programu"));
    EXPECT_EQ(history->size(), QSize(361, 217));
    // A window of its own, which the main window can come in front of.
    EXPECT_EQ(history->parentWidget(), nullptr);
    EXPECT_EQ(history->windowType(), Qt::Window);
    EXPECT_FALSE(history->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(history->windowIcon().isNull());

    auto *text = control<QPlainTextEdit>(history, "Text1");
    EXPECT_TRUE(text->isReadOnly());
    // The editor returns its line breaks as a bare "\n", so the "\r\n" of the history has to be
    // converted before the two can be equal.
    EXPECT_EQ(text->toPlainText(), versionHistory().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(history->focusWidget(), text);
    EXPECT_EQ(control<QPushButton>(history, "Command1")->text(), QStringLiteral("Budiž"));

    // The picture lies from the client area's top-left corner; the orange
    // background shows only where the window grows past it.
    for (const QPoint point : {QPoint(3, 3), QPoint(357, 3), QPoint(3, 214)})
        EXPECT_TRUE(showsBackgroundAt(history, point)) << point.x() << ", " << point.y();
    // The window grows from 361×217 to 700×300, so x = 680 lies to the right of the picture and
    // shows the plain background.
    history->resize(700, 300);
    EXPECT_EQ(history->grab().toImage().pixelColor(680, 10), QColor(0xFF, 0x80, 0x00));
}

TEST_F(InfoWindows, BudizClosesTheHistory)
{
    QPointer<Form4> history = openedBy<Form4>("Command6");
    clickControl(history, "Command1");
    // The window is no longer open as soon as the button is pressed, but the object may live on
    // until events have settled.
    EXPECT_TRUE(openWindows<Form4>().empty());
    settle();
    EXPECT_TRUE(history.isNull());
}

TEST_F(InfoWindows, ASecondPressBringsTheOpenWindowForwardAndAClosedOneComesBackFresh)
{
    expectShownOrRaised<Form4>("Command6");
    expectShownOrRaised<frmAbout>("Command5");
}

TEST_F(InfoWindows, AboutShowsTitleVersionNoticesAndTheBackgroundPicture)
{
    frmAbout *about = openedBy<frmAbout>("Command5");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("O programu"));
    EXPECT_EQ(about->size(), QSize(177, 233));
    EXPECT_EQ(about->parentWidget(), nullptr);
    EXPECT_EQ(about->windowType(), Qt::Window);
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    const QList<QSize> iconSizes = about->windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));

    EXPECT_EQ(control<QLabel>(about, "lblTitle")->text(), QStringLiteral("Pikol"));
    EXPECT_TRUE(control<QLabel>(about, "lblTitle")->font().underline());
    EXPECT_EQ(control<QLabel>(about, "lblVersion")->text(), QStringLiteral("Verze 1.1"));
    EXPECT_TRUE(control<QLabel>(about, "lblDescription")->text().isEmpty());
    for (const char *notice : {"Label1", "lblDisclaimer"})
        EXPECT_FALSE(control<QLabel>(about, notice)->text().isEmpty()) << notice;

    const std::pair<const char *, QString> tips[] = {
        {"cmdOK", QStringLiteral("Ukončí tento dialog.")},
        {"cmdSysInfo", QStringLiteral("Zobrazí informace o systému.")},
        {"Command1", QStringLiteral("Spustí nápovědu OS MS Windows")},
    };
    for (const auto &[name, tip] : tips)
        EXPECT_EQ(control(about, name)->toolTip(), tip) << name;
    EXPECT_FALSE(control(about, "picIcon")->toolTip().isEmpty());
    EXPECT_EQ(control<QPushButton>(about, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    EXPECT_EQ(control<QPushButton>(about, "Command1")->text(), QStringLiteral("Nápověda"));
    EXPECT_TRUE(control<QPushButton>(about, "cmdOK")->isDefault());

    // The icon in its box of 540 twips, within the box's sunken edge.
    const auto *icon = control<PictureBox>(about, "picIcon");
    // At 15 twips to the pixel, 540 twips make 36 pixels.
    EXPECT_EQ(icon->geometry(), QRect(16, 16, 36, 36));
    const QImage look = about->grab().toImage();
    int opaque = 0;
    int elsewhere = 0;
    for (int y = 0; y < icon->picture().height(); ++y) {
        for (int x = 0; x < icon->picture().width(); ++x) {
            const QColor colour = icon->picture().pixelColor(x, y);
            // Pixels that are partly transparent blend with what lies behind them and would not
            // match the icon's own colour, so only opaque ones are compared.
            if (colour.alpha() < 255)
                continue;
            ++opaque;
            // The offset of 18 is the box's position of 16 plus 2 pixels of sunken edge. Each
            // pixel that differs adds one.
            elsewhere += look.pixelColor(18 + x, 18 + y) != colour;
        }
    }
    // Without this an icon that is empty or wholly transparent would pass, since no pixel would
    // have been compared.
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(elsewhere, 0);

    EXPECT_EQ(control<PictureBox>(about, "Image2")->picture(), form->backgroundPicture());
    EXPECT_TRUE(showsBackgroundAt(about, {3, 3}));
    EXPECT_TRUE(showsBackgroundAt(about, {173, 100}));
}

TEST_F(InfoWindows, AboutFocusStartsOnOkAndTabVisitsTheIconAndTheLaunchers)
{
    frmAbout *about = openedBy<frmAbout>("Command5");
    ASSERT_NE(about, nullptr);
    QStringList visited;
    // There are four stops but five steps, so the last one shows that Tab comes round from the
    // last button to OK. The name is noted before the key is pressed, which makes the first entry
    // the focus at opening.
    for (int step = 0; step < 5; ++step) {
        visited << about->focusWidget()->objectName();
        pressKey(about, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QStringList({QStringLiteral("cmdOK"), QStringLiteral("picIcon"), QStringLiteral("cmdSysInfo"),
                                    QStringLiteral("Command1"), QStringLiteral("cmdOK")}));
}

TEST_F(InfoWindows, EnterAndEscPressOkUnlessAnotherButtonHasTheFocus)
{
    struct Case
    {
        int tabs; // from "OK"
        Qt::Key key;
        bool closes;
    };
    // By the tab order, one tab leads to the icon and three to Command1. The icon is no button, so
    // Enter there falls to the default button, OK. On Command1 Enter presses that button and the
    // window stays open, while Esc closes it from there as well.
    const Case cases[] = {
        {0, Qt::Key_Return, true},  {0, Qt::Key_Escape, true}, {1, Qt::Key_Return, true},
        {1, Qt::Key_Enter, true},   {3, Qt::Key_Escape, true}, {3, Qt::Key_Return, false},
    };
    for (const Case &c : cases) {
        // Each case needs a newly opened window, so that its tabs are counted from OK.
        QPointer<frmAbout> about = openedBy<frmAbout>("Command5");
        ASSERT_FALSE(about.isNull());
        for (int tab = 0; tab < c.tabs; ++tab)
            pressKey(about, Qt::Key_Tab);
        launcher.launches.clear();
        pressKey(about, c.key);
        // The window can still be asked here after closing because nothing has settled since. Once
        // settled, a closed window is deleted and the pointer is null.
        EXPECT_EQ(about->isVisible(), !c.closes) << c.tabs << " tabs, key " << c.key;
        // Enter on "Nápověda" presses it.
        EXPECT_EQ(launcher.launches.size(), c.closes ? 0u : 1u) << c.tabs << " tabs, key " << c.key;
        about->close();
        settle();
    }
}

TEST_F(InfoWindows, HelpStartsMinimisedAndItsFailureIsIgnored)
{
    frmAbout *about = openedBy<frmAbout>("Command5");
    ASSERT_NE(about, nullptr);
    // Both rounds use the same open window. A start that fails is still recorded, so the launch is
    // expected to be the same in each, with no message and the window left open.
    for (const bool starts : {true, false}) {
        launcher.succeeds = starts;
        launcher.launches.clear();
        clickControl(about, "Command1");
        EXPECT_EQ(launcher.launches,
                  std::vector<RecordingLauncher::Launch>(
                      {{QStringLiteral("WINHLP32.EXE HELP\\WINDOWS.HLP"), LaunchWindow::Minimized}}));
        EXPECT_TRUE(visibleMessage().isEmpty());
        EXPECT_TRUE(about->isVisible());
    }
}

TEST_F(InfoWindows, SystemInfoStartsTheRegisteredProgramOrSaysItIsUnavailable)
{
    QDir(path()).mkpath(QStringLiteral("with tool"));
    writeBytes(QStringLiteral("with tool/MSINFO32.EXE"), "#!/bin/sh\n");
    QDir(path()).mkpath(QStringLiteral("without tool"));
    const QString withTool = QDir(path()).absoluteFilePath(QStringLiteral("with tool"));
    const QString withoutTool = QDir(path()).absoluteFilePath(QStringLiteral("without tool"));
    // Builds a string value in the form the registry store holds: Windows-1250 bytes with a
    // terminating zero.
    const auto string = [](const QString &text) {
        return RegistryStore::Value{registry::stringValue, encodeWindows1250(text) + '\0'};
    };

    struct Case
    {
        const char *what;
        // When there is none, the MSINFO key is not made at all, and its access below does not
        // matter.
        std::optional<QString> path;
        std::uint32_t msinfoAccess;
        std::optional<QString> location;
        bool launcherSucceeds;
        std::optional<QString> started; // none: the message instead
    };
    // PATH is tried first and started without a look at the disk, so "hardinfo" is launched
    // although the location beside it holds no tool. If that launch fails, the message appears. A
    // key that grants only read access leads to no launch at all. The location counts only if
    // MSINFO32.EXE exists in it, and the command is then the folder, a backslash and that name.
    const Case cases[] = {
        {"PATH value", QStringLiteral("hardinfo"), registry::fullAccess, withoutTool, true,
         QStringLiteral("hardinfo")},
        {"PATH value naming nothing that starts", QStringLiteral("hardinfo"), registry::fullAccess, std::nullopt,
         false, std::nullopt},
        {"PATH key refusing reading and writing", QStringLiteral("hardinfo"), registry::readAccess, std::nullopt,
         true, std::nullopt},
        {"location with MSINFO32.EXE", std::nullopt, registry::fullAccess, withTool, true,
         withTool + QStringLiteral("\\MSINFO32.EXE")},
        {"location without MSINFO32.EXE", std::nullopt, registry::fullAccess, withoutTool, true, std::nullopt},
        {"nothing registered", std::nullopt, registry::fullAccess, std::nullopt, true, std::nullopt},
    };
    for (const Case &c : cases) {
        // Starts from an empty registry, so that no value of the case before can answer for this
        // one.
        registry = RegistryStore();
        if (c.path) {
            // The key is added first to give it the access of the case. The location key needs no
            // such step, as setting its value is enough.
            registry.addKey(HKEY_LOCAL_MACHINE, msinfoKey, c.msinfoAccess);
            registry.setValue(HKEY_LOCAL_MACHINE, msinfoKey, "PATH", string(*c.path));
        }
        if (c.location)
            registry.setValue(HKEY_LOCAL_MACHINE, locationKey, "MSINFO", string(*c.location));
        launcher.succeeds = c.launcherSucceeds;
        launcher.launches.clear();

        QPointer<frmAbout> about = openedBy<frmAbout>("Command5");
        ASSERT_FALSE(about.isNull());
        clickControl(about, "cmdSysInfo");
        if (c.started) {
            EXPECT_EQ(launcher.launches, std::vector<RecordingLauncher::Launch>({{*c.started, LaunchWindow::Normal}}))
                << c.what;
            EXPECT_EQ(visibleMessage(), QString()) << c.what;
        } else {
            // The launcher records an attempt even when it fails, so the case where it fails shows
            // one launch. In the other cases that end in the message, nothing was tried.
            EXPECT_EQ(launcher.launches.size(), c.launcherSucceeds ? 0u : 1u) << c.what;
            EXPECT_EQ(visibleMessage(), QStringLiteral("System Information Is Unavailable At This Time")) << c.what;
            // Just the text and OK: no warning icon.
            for (const QMessageBox *box : openWindows<QMessageBox>())
                EXPECT_EQ(box->icon(), QMessageBox::NoIcon) << c.what;
        }
        // Keys opened during the lookup must be closed again on every path, including those that
        // end in the message.
        EXPECT_EQ(registry.openKeyCount(), 0u) << c.what;
        about->close();
        // The message has to be gone as well before the next case, because visibleMessage()
        // expects no more than one box.
        settle();
    }
}

// The look of desktops whose theme puts icons on the buttons of dialogs,
// for as long as it lives.
class IconsOnDialogButtons
{
public:
    // The style is remembered by name, not by pointer, because QApplication owns its style and
    // deletes it when another is set. The destructor makes the old one anew from that name.
    IconsOnDialogButtons()
        : m_before(QApplication::style()->name())
    {
        QApplication::setStyle(new Style(m_before));
    }
    ~IconsOnDialogButtons() { QApplication::setStyle(m_before); }

private:
    struct Style : QProxyStyle
    {
        using QProxyStyle::QProxyStyle;

        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returned) const override
        {
            // Only this hint is answered here. All others go to the style that was in use before,
            // so the rest of the look stays the same.
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };

    QString m_before;
};

TEST_F(InfoWindows, NoMessageHasAnIconOnItsButton)
{
    // This must come before any message is opened, since the buttons get their icons while the box
    // is being built, and it must live until the last one has been checked.
    const IconsOnDialogButtons look;
    // The buttons are pressed in order, each in the window that the one before it opened; the last
    // brings up the message.
    const std::pair<const char *, std::vector<const char *>> messages[] = {
        {"the plain message that system information is unavailable", {"Command5", "cmdSysInfo"}},
        {"the warning of a gallery without its scheme file", {"Command3", "Command2"}},
    };
    for (const auto &[what, openers] : messages) {
        windowOpenedThrough(form.get(), openers);
        const std::vector<QMessageBox *> boxes = openWindows<QMessageBox>();
        ASSERT_EQ(boxes.size(), 1u) << what;
        // A box without buttons would pass the loop below without checking anything.
        ASSERT_FALSE(boxes.front()->buttons().isEmpty()) << what;
        for (const QAbstractButton *button : boxes.front()->buttons())
            EXPECT_TRUE(button->icon().isNull()) << what;
        // Closed so that the next round again finds exactly one box.
        boxes.front()->close();
    }
}

} // namespace
