// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/core/numbertext.h"
#include "support/describedcase.h"

#include <gtest/gtest.h>

namespace {

// Checks that numberToText writes a double as plain text with the decimal separator of the locale
// it is given. Each NumberCase row runs as a test of its own, which builds a QLocale from the
// row's language and compares the result with the row's UTF-8 text.
struct NumberCase
{
    double number;
    QLocale::Language language;
    const char *text;
};

std::ostream &operator<<(std::ostream &out, const NumberCase &row)
{
    return out << row.text << " in " << QLocale::languageToCode(row.language).toStdString();
}

class NumberText : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(NumberText, GeneralFormInTheUsersLocale)
{
    const QLocale locale(GetParam().language);
    EXPECT_EQ(numberToText(GetParam().number, locale), QString::fromUtf8(GetParam().text));
}

// 1000.0 / 3 is cut to 15 significant digits, while 1332.0 / 4 gives a bare 333 with no separator
// or zeros after it. 1234567 stays ungrouped in both languages.
INSTANTIATE_TEST_SUITE_P(Cases, NumberText,
                         ::testing::Values(NumberCase{1000.0 / 3, QLocale::Czech, "333,333333333333"},
                                           NumberCase{1000.0 / 3, QLocale::English, "333.333333333333"},
                                           NumberCase{426, QLocale::Czech, "426"},
                                           NumberCase{0, QLocale::Czech, "0"},
                                           NumberCase{1332.0 / 4, QLocale::Czech, "333"},
                                           NumberCase{1665.0 / 2, QLocale::Czech, "832,5"},
                                           NumberCase{1234567, QLocale::Czech, "1234567"},
                                           NumberCase{1234567, QLocale::English, "1234567"}),
                         cases::ByPrintedRow());

} // namespace
