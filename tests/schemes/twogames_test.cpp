// SPDX-License-Identifier: GPL-3.0-or-later
// Two games in one game folder, each a process of its own, as when a second
// game could not hand over to the first (no session bus and no local socket,
// or the folder shared with another machine): what one does, the other's
// start never undoes, and every scheme is whole or absent.
#include "gamefolder/fileerror.h"
#include "gamefolder/folderstep.h"
#include "schemes/core/activescheme.h"
#include "schemes/core/picturesinuse.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schememaking.h"
#include "schemes/core/schemesharing.h"
#include "support/facecolours.h"
#include "support/hookeddiskcalls.h"
#include "support/tempfolder.h"
#include "support/testhome.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs an action in a process of its own and waits for it; true when it
// ended without a throw.
bool inAnotherProcess(const std::function<void()> &action)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            action();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What another game does as it starts in the folder.
void anotherGameStarts(const QString &folder)
{
    finishInterruptedStep(GameFolder(folder));
}

// A shared scheme "Fotky" of six pictures, made in a folder of its own, and
// the pictures it was made of.
class TwoGames : public InTempFolder
{
protected:
    void SetUp() override
    {
        InTempFolder::SetUp();
        const GameFolder maker(m_maker.path());
        for (int face = 1; face <= schemeFaceCount; ++face) {
            m_pictures << m_maker.filePath(QStringLiteral("foto%1.png").arg(face));
            writePicture(m_pictures.last(), faceColours[std::size_t(face - 1)]);
        }
        makeScheme(maker, QStringLiteral("Fotky"), m_pictures);
        shareScheme(maker, QStringLiteral("Fotky.schm"), sharedFile());
    }

    QString sharedFile() const { return m_maker.filePath(QStringLiteral("Fotky.pikol")); }
    const QStringList &pictures() const { return m_pictures; }

    // Every scheme file of the folder names six pictures that are there and
    // whole; the names of those that do not, with why.
    QStringList brokenSchemes() const
    {
        QStringList broken;
        for (const QString &scheme : schemeFiles(folder())) {
            try {
                for (const QString &picture : readSchemeFile(folder(), scheme)) {
                    const QString file = pictureFile(folder(), picture);
                    if (QImage(file).isNull())
                        broken << scheme + QStringLiteral(": ") + picture;
                }
            } catch (const FileError &error) {
                broken << scheme + QStringLiteral(": ") + error.userMessage();
            }
        }
        return broken;
    }

    // What a sweep would still find: marked names left by either game.
    QStringList leftOvers() const
    {
        return everythingBelow().filter(QStringLiteral(".pikol-save-"));
    }

    TestHome home;

private:
    QTemporaryDir m_maker;
    QStringList m_pictures;
};

// At every disk call of each kind of change, another game starts in the
// folder and is done before the change goes on.
TEST_F(TwoGames, AStartAtAnyDiskCallOfAnImportASaveOrADeleteUndoesNothing)
{
    const QString here = path();
    int rounds = 0;
    const auto startsAt = [&](int call, const std::function<void()> &change) {
        int calls = 0;
        bool startedAll = true;
        const HookedDiskCalls hooked([&] {
            if (++calls == call)
                startedAll = inAnotherProcess([&] { anotherGameStarts(here); }) && startedAll;
        });
        change();
        ++rounds;
        EXPECT_TRUE(startedAll) << "start at disk call " << call;
        return calls >= call;
    };

    for (int call = 1; call < 100; ++call) {
        MadeScheme added;
        const bool reached = startsAt(call, [&] { added = addSharedScheme(folder(), sharedFile()); });
        EXPECT_TRUE(exists(added.fileName)) << "import, start at disk call " << call;
        EXPECT_EQ(brokenSchemes(), QStringList()) << "import, start at disk call " << call;
        if (!reached)
            break;
    }

    ActiveScheme active(folder());
    for (int call = 1; call < 100; ++call) {
        SchemeNames names = readSchemeFile(folder(), QStringLiteral("Fotky.schm"));
        names[0] = QStringLiteral("Fotky\\foto%1.png").arg(call % schemeFaceCount + 1);
        const bool reached = startsAt(call, [&] { active.makeActive(names); });
        EXPECT_EQ(readSchemeFile(folder(), ActiveScheme::storeFileName), names) << "save, start at disk call " << call;
        if (!reached)
            break;
    }

    for (int call = 1; call < 100; ++call) {
        QStringList schemes = schemeFiles(folder());
        schemes.removeAll(QStringLiteral("Fotky.schm"));
        ASSERT_FALSE(schemes.isEmpty()) << "more disk calls than schemes to delete";
        const QString deleted = schemes.first();
        const bool reached = startsAt(call, [&] { deleteScheme(folder(), deleted, active); });
        EXPECT_FALSE(exists(deleted)) << "delete, start at disk call " << call;
        EXPECT_EQ(schemeFiles(folder()).size(), schemes.size()) << "delete, start at disk call " << call;
        EXPECT_EQ(brokenSchemes(), QStringList()) << "delete, start at disk call " << call;
        if (!reached)
            break;
    }
    EXPECT_EQ(leftOvers(), QStringList());
    std::printf("rounds with a start at a disk call: %d\n", rounds);
}

// Both games change the folder at once, as the scheduler interleaves them:
// one brings shared schemes in while the other starts, saves Obr.ini, makes
// a scheme and deletes the one it made before.
TEST_F(TwoGames, ChangingTheFolderAtOnceForAHundredRoundsLosesNothing)
{
    const QString here = path();
    constexpr int rounds = 100;
    for (int round = 0; round < rounds; ++round) {
        const QString made = QStringLiteral("Hra %1").arg(round);
        const QString madeBefore = QStringLiteral("Hra %1.schm").arg(round - 1);
        SchemeNames names;
        for (int face = 0; face < schemeFaceCount; ++face)
            names[std::size_t(face)] = QStringLiteral("Fotky\\foto%1.png").arg((face + round) % schemeFaceCount + 1);

        std::fflush(nullptr);
        const pid_t other = ::fork();
        if (other == 0) {
            try {
                const GameFolder game(here);
                finishInterruptedStep(game);
                ActiveScheme active(game);
                active.makeActive(names);
                makeScheme(game, made, pictures());
                if (game.exists(madeBefore))
                    deleteScheme(game, madeBefore, active);
            } catch (const FileError &error) {
                std::fprintf(stderr, "the other game, round %d: %s\n", round, qPrintable(error.userMessage()));
                ::_exit(1);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        bool imported = true;
        try {
            addSharedScheme(folder(), sharedFile());
        } catch (const FileError &error) {
            imported = false;
            ADD_FAILURE() << "round " << round << ": " << error.userMessage().toStdString();
        }
        int status = 0;
        ::waitpid(other, &status, 0);
        EXPECT_TRUE(imported);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;

        const QStringList schemes = schemeFiles(folder());
        EXPECT_EQ(schemes.filter(QStringLiteral("Fotky")).size(), round + 1) << "round " << round;
        EXPECT_TRUE(schemes.contains(made + QStringLiteral(".schm"))) << "round " << round;
        EXPECT_FALSE(schemes.contains(madeBefore)) << "round " << round;
        EXPECT_EQ(readSchemeFile(folder(), ActiveScheme::storeFileName), names) << "round " << round;
        EXPECT_EQ(brokenSchemes(), QStringList()) << "round " << round;
    }
    EXPECT_EQ(leftOvers(), QStringList());
}

} // namespace
