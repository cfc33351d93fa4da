// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programmodule.h"
#include "support/describedcase.h"

namespace {

// Checks that moduleFileFor() gives the built module to a program inside the build tree and the
// installed module to one outside it. Each table row holds a program folder and the module path
// expected, and the single parameterised test runs once for each row.
struct ModuleCase : cases::Described
{
    const char *programDir;
    const char *module;
};

class ProgramModule : public ::testing::TestWithParam<ModuleCase>
{
};

// An installed program must never load a module from wherever it was built.
TEST_P(ProgramModule, IsTheBuiltOneOnlyForAProgramOfTheBuildTree)
{
    // The installed module is given relative to the program's folder, which lets a staged copy
    // find its own: /tmp/stage/usr/bin leads to /tmp/stage/usr/lib/pikol.
    const QString module = moduleFileFor(QString::fromUtf8(GetParam().programDir), QStringLiteral("/src/pikol/build"),
                                         QStringLiteral("/src/pikol/build/music/pikol-sdlsound.so"),
                                         QStringLiteral("../lib/pikol/pikol-sdlsound.so"));
    EXPECT_EQ(module, QString::fromUtf8(GetParam().module)) << GetParam().what;
}

// A trailing slash must not matter, and the folder has to be compared by whole path parts after
// any ".." is resolved.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramModule,
    ::testing::Values(
        ModuleCase{"the program in the build tree", "/src/pikol/build", "/src/pikol/build/music/pikol-sdlsound.so"},
        ModuleCase{"a test deeper in it", "/src/pikol/build/tests/", "/src/pikol/build/music/pikol-sdlsound.so"},
        ModuleCase{"the installed program", "/usr/bin", "/usr/lib/pikol/pikol-sdlsound.so"},
        ModuleCase{"a staged install", "/tmp/stage/usr/bin", "/tmp/stage/usr/lib/pikol/pikol-sdlsound.so"},
        ModuleCase{"a folder named like the build tree", "/src/pikol/build-old",
                   "/src/pikol/lib/pikol/pikol-sdlsound.so"},
        ModuleCase{"a folder that only passes through it", "/src/pikol/build/../bin",
                   "/src/pikol/lib/pikol/pikol-sdlsound.so"}),
    cases::ByDescription());

} // namespace
