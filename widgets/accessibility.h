// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// What screen readers see of the windows. Every window of the game and every
// picture box answers them through the interfaces made here; a control kept
// out is left out of its window's children and tells them nothing, so it is
// never announced.
void installAccessibility();
void keepOutOfAccessibility(QWidget *control);
// Screen readers say a focused control's description after its name: the
// text is heard with the control when it next takes the focus, and only then,
// for it goes again when the focus leaves.
// A window that screen readers present as a dialog: opened, it is read out
// with its texts of three words or more, as an about box is.
void presentAsDialog(QWidget *window);
void describeForNextFocus(QWidget *control, const QString &text);
// Screen readers hear a control by its caption and what it shows now.
void nameWithValue(QWidget *control, const QString &caption, const QString &value);
