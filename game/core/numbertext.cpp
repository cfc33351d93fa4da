// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/core/numbertext.h"

namespace {
// Formats through a changed copy of the locale, rounding so that 0.1 + 0.2 gives 0.3.
constexpr int significantDigits = 15;
}

QString numberToText(double number, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(number, 'g', significantDigits);
}
