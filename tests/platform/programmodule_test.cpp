// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programmodule.h"
#include "support/describedcase.h"

#include <utility>

namespace {

// Checks which module file moduleFileFor() picks for a program, given the program's folder, the
// build tree, the built module and the installed module's path relative to the program. A table
// drives the parameterised test, each row pairing a program folder with the path expected, while a
// separate test covers an empty build tree.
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
    // Just the program's folder varies between cases. The last argument counts from that folder,
    // so /usr/bin with ../lib/pikol gives /usr/lib/pikol.
    const QString module = moduleFileFor(QString::fromUtf8(GetParam().programDir), QStringLiteral("/src/pikol/build"),
                                         QStringLiteral("/src/pikol/build/music/pikol-sdlsound.so"),
                                         QStringLiteral("../lib/pikol/pikol-sdlsound.so"));
    EXPECT_EQ(module, QString::fromUtf8(GetParam().module)) << GetParam().what;
}

// A package's program is built without a build tree (an empty path): wherever
// it runs, it loads the module installed with it.
TEST(ProgramModuleWithoutABuildTree, IsTheInstalledOneEverywhere)
{
    // The last row would count as inside the build tree if one were given; with none it resolves
    // as /src/pikol/build/../lib, that is /src/pikol/lib.
    const std::pair<const char *, const char *> cases[] = {
        {"/usr/games", "/usr/lib/pikol/pikol-sdlsound.so"},
        {"/opt/pikol/games", "/opt/pikol/lib/pikol/pikol-sdlsound.so"},
        {"/src/pikol/build", "/src/pikol/lib/pikol/pikol-sdlsound.so"},
    };
    for (const auto &[programDir, module] : cases) {
        EXPECT_EQ(moduleFileFor(QString::fromUtf8(programDir), QString(), QString(),
                                QStringLiteral("../lib/pikol/pikol-sdlsound.so")),
                  QString::fromUtf8(module))
            << programDir;
    }
}

// The last two rows rule out comparing plain text: build-old begins with the same characters as
// build, and build/../bin is really /src/pikol/bin.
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
