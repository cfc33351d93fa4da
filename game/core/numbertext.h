// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// The main window shows the game's numbers as text in the user's regional
// format: general form, at most 15 significant digits, no trailing zeros, no
// digit grouping (1000 / 3 reads "333,333333333333" in Czech).
QString numberToText(double number, const QLocale &locale);
