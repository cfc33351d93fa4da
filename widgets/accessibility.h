// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What screen readers see of the windows. Every window of the game and every
// picture box answers them through the interfaces made here; a control kept
// out is left out of its window's children and tells them nothing, so it is
// never announced.
void installAccessibility();
void keepOutOfAccessibility(QWidget *control);
