// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// The main window keeps its numbers as text. Both directions use the user's
// regional format: general form, at most 15 significant digits, no trailing
// zeros, no digit grouping (1000 / 3 reads "333,333333333333" in Czech).
QString numberToText(double number, const QLocale &locale);
double textToNumber(const QString &text, const QLocale &locale);
