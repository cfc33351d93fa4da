// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace cases {

// A row of a table of test cases that says in words what it tries. A failing
// case prints its description, and the case is named after it.
struct Described
{
    const char *what;
};

std::ostream &operator<<(std::ostream &out, const Described &row);

// A test name from free text: letters and digits, the rest joined by "_".
std::string testName(const std::string &text);

// Names a parameterised case after its row's description.
struct ByDescription
{
    template<typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row> &info) const
    {
        return testName(info.param.what);
    }
};

// Names a parameterised case after the way its row prints.
struct ByPrintedRow
{
    template<typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row> &info) const
    {
        std::ostringstream printed;
        printed << info.param;
        return testName(printed.str());
    }
};

} // namespace cases
