// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include <functional>

class QMenu;
class QWidget;

enum class MenuOpening {
    ByMouse,
    ByKeyboard,
};

// Opens the menu at a point of the screen. Opened from the keyboard, its
// first item that can be chosen stands highlighted, so a screen reader says
// it at once and Enter chooses it (or opens it, when it is a submenu).
void popUpMenu(QMenu *menu, QPoint at, MenuOpening opening);

// Calls `open` when the control, having the focus, is asked for its menu from
// the keyboard: by the Menu key or by Shift+F10.
void onMenuKeys(QWidget *control, const std::function<void()> &open);
