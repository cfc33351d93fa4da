// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charactertype.h"

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

#include <langinfo.h>
#include <strings.h>

namespace {

constexpr const char *utf8CharacterType = "C.UTF-8";

// Every category but the character type, as the environment names them.
constexpr const char *otherCategories[] = {
    "LC_NUMERIC", "LC_TIME",  "LC_COLLATE", "LC_MONETARY",    "LC_MESSAGES",       "LC_PAPER",
    "LC_NAME",    "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION",
};

bool isUtf8(const char *encoding)
{
    return strcasecmp(encoding, "UTF-8") == 0 || strcasecmp(encoding, "utf8") == 0;
}

} // namespace

void chooseUtf8CharacterType()
{
    std::setlocale(LC_ALL, "");
    if (isUtf8(nl_langinfo(CODESET)))
        return;
    const std::string_view characterType = std::setlocale(LC_CTYPE, nullptr);
    if (characterType != "C" && characterType != "POSIX")
        return;
    // Where the environment names a locale that is not installed, Qt's own
    // reading of it fails and leaves this in place.
    if (!std::setlocale(LC_CTYPE, utf8CharacterType))
        return;
    // LC_ALL outranks LC_CTYPE: each other category takes its value instead.
    if (const char *all = std::getenv("LC_ALL"); all && *all) {
        const std::string value = all;
        for (const char *category : otherCategories)
            setenv(category, value.c_str(), 1);
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", utf8CharacterType, 1);
}
