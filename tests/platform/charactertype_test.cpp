// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charactertype.h"
#include "support/describedcase.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <langinfo.h>

namespace {

// The locale variables a start may find, and the language's category as it
// must still be once Qt has read the environment (glibc calls POSIX "C").
struct LocaleStart : cases::Described
{
    const char *lang;
    const char *all;
    const char *messages;
    const char *expectedMessages;
};

class CharacterType : public ::testing::TestWithParam<LocaleStart>
{
};

void setOrUnset(const char *name, const char *value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

// In a child of its own, as the locale belongs to the whole process: the
// program's choice, then Qt's reading of the environment after it.
[[noreturn]] void startAndExit(const LocaleStart &start)
{
    for (const char *name : {"LANG", "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LC_NUMERIC"})
        unsetenv(name);
    setOrUnset("LANG", start.lang);
    setOrUnset("LC_ALL", start.all);
    setOrUnset("LC_MESSAGES", start.messages);
    // As every program starts, whatever this test program chose.
    std::setlocale(LC_ALL, "C");
    chooseUtf8CharacterType();
    std::setlocale(LC_ALL, "");
    const char *encoding = nl_langinfo(CODESET);
    const char *messages = std::setlocale(LC_MESSAGES, nullptr);
    std::fprintf(stderr, "encoding %s, messages %s\n", encoding, messages);
    const bool chosen = std::strcmp(encoding, "UTF-8") == 0 && std::strcmp(messages, start.expectedMessages) == 0;
    // Straight out: the child is no place for the test program's clean-up.
    std::fflush(stderr);
    std::_Exit(chosen ? 0 : 1);
}

TEST_P(CharacterType, IsUtf8AndTheLanguageStays)
{
    EXPECT_EXIT(startAndExit(GetParam()), ::testing::ExitedWithCode(0), "") << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Starts, CharacterType,
    ::testing::Values(LocaleStart{"no locale set", nullptr, nullptr, nullptr, "C"},
                      LocaleStart{"LANG=C", "C", nullptr, nullptr, "C"},
                      LocaleStart{"LC_ALL=POSIX over LC_MESSAGES=C.UTF-8", nullptr, "POSIX", "C.UTF-8", "C"},
                      LocaleStart{"a locale that is not installed", "xx_XX.UTF-8", nullptr, nullptr, "C"},
                      LocaleStart{"LANG=C.UTF-8", "C.UTF-8", nullptr, nullptr, "C.UTF-8"}),
    cases::ByDescription());

} // namespace
