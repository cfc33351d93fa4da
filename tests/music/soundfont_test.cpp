// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/soundfont.h"
#include "support/describedcase.h"

#include <QStringList>

namespace {

// Checks the order in which findSoundFont looks for a sound font, without touching the real file
// system. Each SearchCase gives an environment value, the files that count as present and the
// expected result. SoundFontSearch hands findSoundFont a predicate that answers from that list, so
// the outcome does not depend on what the machine has installed.
struct SearchCase : cases::Described
{
    const char *environment;
    QStringList present;
    const char *found;
};

class SoundFontSearch : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(SoundFontSearch, FindsTheFirstInDebiansOrder)
{
    const QStringList present = GetParam().present;
    // The lambda takes the place of a file check; it borrows the local list by reference, which
    // outlives the call.
    const QString found = findSoundFont(QString::fromUtf8(GetParam().environment),
                                        [&](const QString &name) { return present.contains(name); });
    EXPECT_EQ(found, QString::fromUtf8(GetParam().found)) << GetParam().what;
}

const QString defaultSf2 = QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2");
const QString defaultSf3 = QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3");
const QString timGm = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
const QString fluidSf2 = QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");
const QString fluidSf3 = QStringLiteral("/usr/share/sounds/sf3/FluidR3_GM.sf3");
// Runs from the last choice to the first, so a search that took the first present entry would
// return fluidSf3 instead of defaultSf2 and fail.
const QStringList everything{fluidSf3, fluidSf2, timGm, defaultSf3, defaultSf2};

// The cases drop the winner step by step, so each path has to win over those ranked below it. The
// second case has nothing present and still expects "/a.sf2:/b.sf3" back whole: a non-empty
// environment value is neither split nor checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundFontSearch,
    ::testing::Values(
        SearchCase{"the user's choice over everything", "/home/u/my.sf2", everything, "/home/u/my.sf2"},
        SearchCase{"the user's list as it stands", "/a.sf2:/b.sf3", {}, "/a.sf2:/b.sf3"},
        SearchCase{"the default-GM sf2 first", "", everything, "/usr/share/sounds/sf2/default-GM.sf2"},
        SearchCase{"then the default-GM sf3", "", {fluidSf3, timGm, defaultSf3}, "/usr/share/sounds/sf3/default-GM.sf3"},
        SearchCase{"then TimGM6mb", "", {fluidSf3, fluidSf2, timGm}, "/usr/share/sounds/sf2/TimGM6mb.sf2"},
        SearchCase{"then FluidR3 sf2", "", {fluidSf3, fluidSf2}, "/usr/share/sounds/sf2/FluidR3_GM.sf2"},
        SearchCase{"then FluidR3 sf3", "", {fluidSf3}, "/usr/share/sounds/sf3/FluidR3_GM.sf3"},
        SearchCase{"none at all", "", {}, ""}),
    cases::ByDescription());

} // namespace
