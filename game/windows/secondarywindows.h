// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "info/windows/form4.h"
#include "info/windows/frmabout.h"
#include "music/windows/form5.h"
#include "schemes/windows/form2.h"
#include "schemes/windows/form3.h"
#include "widgets/windowkeeping.h"

// The windows the main window opens, each of them open at most once. The
// gallery is opened from the settings window but outlives it, so it is kept
// here with the others.
struct SecondaryWindows
{
    WindowSlot<Form2> settings;
    WindowSlot<Form3> gallery;
    WindowSlot<frmAbout> about;
    WindowSlot<Form4> history;
    WindowSlot<Form5> music;
};
