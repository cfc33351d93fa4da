// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/popupmenu.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QWindow>

#include <memory>

namespace {

// Takes the Menu key's request for a menu before the control's own handling.
class MenuKeyFilter : public QObject
{
public:
    MenuKeyFilter(QWidget *control, const std::function<void()> &open)
        : QObject(control)
        , m_open(open)
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu
            || static_cast<QContextMenuEvent *>(event)->reason() != QContextMenuEvent::Keyboard)
            return false;
        m_open();
        return true;
    }

private:
    std::function<void()> m_open;
};

} // namespace

void popUpMenu(QMenu *menu, QPoint at, MenuOpening opening)
{
    menu->popup(at);
    if (opening != MenuOpening::ByKeyboard)
        return;
    // Down highlights the first item that can be chosen, as in a menu bar's
    // menu, without opening it when it is a submenu.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &down);
    // A window system may hand the focus to the menu's window and back to
    // the window it opened from; screen readers then announce that window,
    // so the highlighted item is announced again after it.
    auto announcing = std::make_shared<QMetaObject::Connection>();
    *announcing = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, menu, [menu, announcing] {
        if (!menu->isVisible()) {
            QObject::disconnect(*announcing);
            return;
        }
        if (QAction *active = menu->activeAction()) {
            QAccessibleEvent focus(menu, QAccessible::Focus);
            focus.setChild(int(menu->actions().indexOf(active)));
            QAccessible::updateAccessibility(&focus);
        }
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [announcing] { QObject::disconnect(*announcing); },
                     Qt::SingleShotConnection);
}

void onMenuKeys(QWidget *control, const std::function<void()> &open)
{
    new MenuKeyFilter(control, open);
    auto *shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), control, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(shiftF10, &QShortcut::activated, control, open);
}
