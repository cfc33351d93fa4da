// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/windows/frmsplash.h"
#include "schemes/windows/schemenamedialog.h"
#include "support/windowtest.h"
#include "translations/translation.h"
#include "widgets/commandbutton.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <map>
#include <optional>
#include <set>

// Every window in English and Slovak beside the same window in Czech: each
// text fits its control at the designed size, and no Czech text is left.
// The suite runs at a scale factor of 1 (window_tests) and of 2 (hidpi_tests).
namespace {

struct Shown
{
    const char *name;
    // The buttons clicked from the main window, each in the window the one before opened.
    std::vector<const char *> through;
    enum class Made { ByClicks, Splash, SchemeNameDialog } made = Made::ByClicks;
};

void PrintTo(const Shown &window, std::ostream *out)
{
    *out << window.name;
}

const Shown shown[] = {
    {"Splash", {}, Shown::Made::Splash},
    {"Main", {}},
    {"Settings", {"Command3"}},
    {"Gallery", {"Command3", "Command2"}},
    {"History", {"Command6"}},
    {"About", {"Command5"}},
    {"SystemInformation", {"Command5", "cmdSysInfo"}},
    {"Music", {"Command7"}},
    {"SchemeName", {"Command3"}, Shown::Made::SchemeNameDialog},
};

// Texts that stay as they are in a language: names, numbers, and words the
// language shares with Czech or the game always had in English.
const std::set<QString> names = {QStringLiteral("Pikol"), QStringLiteral("PIKOL"), QStringLiteral("The"),
                                 QStringLiteral("Pikolar "), QStringLiteral("Puntíky.schm"),
                                 QStringLiteral("Výlet na hory")};
const std::map<QString, std::set<QString>> sameAsCzech = {
    {QStringLiteral("en"),
     {QStringLiteral("Start"), QStringLiteral("Stop"), QStringLiteral("Exit"), QStringLiteral("OK"),
      QStringLiteral("&System Info..."), QStringLiteral("System Information Is Unavailable At This Time")}},
    {QStringLiteral("sk"),
     {QStringLiteral("Stop"), QStringLiteral("OK"), QStringLiteral("Hudba"), QStringLiteral("Schéma:")}},
};

// What a window says: its caption, its controls' texts, tool tips and
// accessible names, and its menus' entries.
QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            for (const QAction *action : menu->actions())
                texts << action->text();
            continue;
        }
        if (!widget->isVisibleTo(window))
            continue;
        texts << widget->toolTip() << widget->accessibleName();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            texts << frame->title();
        else if (auto *editor = qobject_cast<QPlainTextEdit *>(widget))
            texts << editor->toPlainText();
    }
    texts.removeAll(QString());
    return texts;
}

// A control's text as drawn, the space it has and the space it needs.
struct Room
{
    QString text;
    QSize has;
    QSize needs;
};

std::optional<Room> roomOf(const QWidget *widget)
{
    QString text;
    QRect space = widget->contentsRect();
    bool wraps = false;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        text = label->text();
        wraps = label->wordWrap();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        text = button->text().remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (const auto *command = qobject_cast<const CommandButton *>(button)) {
            space = command->captionArea();
            wraps = command->captionWraps();
        }
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
        text = frame->title();
    }
    if (text.isEmpty())
        return std::nullopt;
    const QFontMetrics metrics(widget->font());
    const QRect needed = wraps ? metrics.boundingRect(QRect(0, 0, space.width(), 10000), Qt::TextWordWrap, text)
                               : metrics.boundingRect(QRect(), 0, text);
    return Room{text, space.size(), needed.size()};
}

// The texts of a window's visible controls, by the path of their names.
std::map<QString, Room> roomsOf(QWidget *window)
{
    std::map<QString, Room> rooms;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const std::optional<Room> room = roomOf(widget);
        if (!room || !widget->isVisibleTo(window))
            continue;
        QString path = widget->objectName();
        for (const QWidget *parent = widget->parentWidget(); parent && parent != window;
             parent = parent->parentWidget())
            path.prepend(parent->objectName() + QLatin1Char('/'));
        rooms.emplace(path, *room);
    }
    return rooms;
}

// Where a text needs more room than its control has, and than the Czech
// text needed there: the windows were designed around the Czech texts, some
// of which reach a little past their controls' edges.
QStringList tooLong(QWidget *window, const std::map<QString, Room> &czech)
{
    QStringList found;
    for (const auto &[path, room] : roomsOf(window)) {
        const auto designed = czech.find(path);
        const QSize has = designed == czech.end() ? room.has : room.has.expandedTo(designed->second.needs);
        if (room.needs.width() > has.width() || room.needs.height() > has.height())
            found << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                         .arg(path, room.text)
                         .arg(room.needs.width())
                         .arg(room.needs.height())
                         .arg(has.width())
                         .arg(has.height());
    }
    return found;
}

// The letters a menu's entries are reached by, where two entries share one.
QStringList sharedAccelerators(QWidget *window)
{
    QStringList found;
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        QSet<QChar> keys;
        for (const QAction *action : menu->actions()) {
            const qsizetype marker = action->text().indexOf(QLatin1Char('&'));
            if (marker >= 0 && marker + 1 < action->text().size()) {
                const QChar key = action->text().at(marker + 1).toLower();
                if (keys.contains(key))
                    found << action->text();
                keys.insert(key);
            }
        }
    }
    return found;
}

class Texts : public WindowTest, public testing::WithParamInterface<std::tuple<Shown, const char *>>
{
protected:
    // The window in a language, from a new main window; the ones before are gone.
    QWidget *open(const QString &language)
    {
        closeAllWindows();
        translation.emplace(language);
        const Shown &window = std::get<0>(GetParam());
        if (window.made == Shown::Made::Splash) {
            auto *splash = new frmSplash(clock, [] {});
            splash->show();
            return splash;
        }
        QWidget *opened = windowOpenedThrough(&openMainWindowWithTestScheme(), window.through);
        if (window.made == Shown::Made::SchemeNameDialog && opened) {
            opened = new SchemeNameDialog(QStringLiteral("Výlet na hory"), 3, 3, opened);
            opened->show();
        }
        return opened;
    }

    std::optional<Translation> translation;
};

TEST_P(Texts, FitTheirControlsAndLeaveNoCzechBehind)
{
    const QString language = QString::fromLatin1(std::get<1>(GetParam()));
    QWidget *czech = open(QStringLiteral("cs"));
    ASSERT_NE(czech, nullptr);
    const QStringList czechTexts = textsOf(czech);
    const std::map<QString, Room> czechRooms = roomsOf(czech);
    const QSize designed = czech->size();

    QWidget *window = open(language);
    ASSERT_NE(window, nullptr);
    // Dialogs take the size of what they say; the game's windows keep theirs.
    if (!qobject_cast<QDialog *>(window)) {
        EXPECT_EQ(window->size(), designed);
    }
    EXPECT_EQ(tooLong(window, czechRooms).join(u'\n').toStdString(), "");
    EXPECT_EQ(sharedAccelerators(window).join(u'\n').toStdString(), "");
    QStringList untranslated;
    for (const QString &text : textsOf(window)) {
        const bool word = text.contains(QRegularExpression(QStringLiteral("\\p{L}")));
        if (word && czechTexts.contains(text) && !names.contains(text) && !sameAsCzech.at(language).contains(text))
            untranslated << text;
    }
    EXPECT_EQ(untranslated.join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(PIKOL_SCALE, Texts, testing::Combine(testing::ValuesIn(shown), testing::Values("en", "sk")),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

} // namespace
