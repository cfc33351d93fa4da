// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/describedcase.h"

#include <cctype>

namespace cases {

// Prints a row as its quoted description, and cuts free text down to a test name.
std::ostream &operator<<(std::ostream &out, const Described &row)
{
    return out << '"' << row.what << '"';
}

std::string testName(const std::string &text)
{
    std::string name;
    bool pendingGap = false;
    for (const unsigned char c : text) {
        if (std::isalnum(c)) {
            if (pendingGap && !name.empty())
                name += '_';
            name += static_cast<char>(c);
            pendingGap = false;
        } else {
            // A gap is written only once another letter or digit follows, so "(a), b!" gives
            // "a_b".
            pendingGap = true;
        }
    }
    return name;
}

} // namespace cases
