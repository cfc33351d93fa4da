// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance/startrequest.h"

class Form1;

// A later start in the game folder, taken by the game running there as a
// first start goes: the main window comes forward, and the shared scheme
// among the start's files comes in through the settings window.
void takeLaterStart(Form1 &mainWindow, const StartRequest &request);
