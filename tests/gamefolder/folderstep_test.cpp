// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/fileerror.h"
#include "gamefolder/folderstep.h"
#include "gamefolder/stalesaves.h"
#include "gamefolder/gamefolder.h"
#include "support/describedcase.h"
#include "support/hookeddiskcalls.h"
#include "support/stoppedrun.h"
#include "support/tempfolder.h"
#include "support/testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Tests that a batch of changes to a game folder happens as a whole or leaves the folder as it
// was, and that the clean-up at a start finishes or removes what an interrupted batch left. A test
// lays out files, collects changes in a FolderStep, then commits it, drops it or stops it partway,
// and compares the listing and contents of the folder. Calling finishInterruptedStep stands for
// the next start of the game. The later suites check the limits: trashing and sweeping must not
// reach through links or out of the folder, nor take files the user named.
class FolderSteps : public InTempFolder
{
protected:
    // In the test's folder, or in a folder of it.
    void sampleFolder(const QString &in = {}) const
    {
        // An empty argument stays empty, so names remain relative to the test's folder; "run1"
        // becomes "run1/" and gives "run1/Staré".
        const QString prefix = in.isEmpty() ? in : in + QLatin1Char('/');
        makeFolder(prefix + QStringLiteral("Staré"));
        writeBytes(prefix + QStringLiteral("Staré/old.png"), "old");
        writeBytes(prefix + QStringLiteral("Nová.schm"), "old scheme");
    }

    TestHome home;
};

// A step that makes a folder with two files, replaces a file and adds one
// beside it, and trashes an old one.
void sampleStep(const GameFolder &game)
{
    // The changes are only collected here; without the commit at the end, dropping the step would
    // leave the folder as it was.
    FolderStep step(game);
    step.makeFolder(QStringLiteral("Nová"));
    step.write(QStringLiteral("Nová/1.png"), "first");
    step.write(QStringLiteral("Nová/2.png"), "second");
    step.write(QStringLiteral("Staré/3.png"), "third");
    step.write(QStringLiteral("Nová.schm"), "new scheme");
    step.trash(QStringLiteral("Staré/old.png"));
    step.commit();
}

TEST_F(FolderSteps, StoppedAtAnyMomentIsWholeOrNotAtAllAfterTheNextStart)
{
    // Compared in order, so it must keep the order everythingBelow gives. Staré/old.png is absent
    // because the step trashes it.
    const QStringList after = {"./Nová", "./Nová.schm", "./Nová/1.png", "./Nová/2.png", "./Staré", "./Staré/3.png"};
    bool finished = false;
    // Stops one disk call later each round, until a run gets through without being stopped. The
    // bound of 100 only keeps a step that never finishes from looping for ever.
    for (int stop = 1; !finished && stop < 100; ++stop) {
        // A fresh folder for each stop, so that what one round leaves cannot affect the next.
        const QString run = QStringLiteral("run%1").arg(stop);
        makeFolder(run);
        sampleFolder(run);
        const GameFolder game(path(run));
        const QStringList before = everythingBelow(run);
        finished = runStoppedAtDiskCall(stop, [&game] { sampleStep(game); });
        // Whatever the stop left must now be either undone or completed; the listing taken next
        // may show nothing in between.
        finishInterruptedStep(game);
        const QStringList now = everythingBelow(run);
        // Nová.schm is in both listings, so names alone cannot tell whether it was replaced; its
        // content has to agree with the listing.
        if (now == before) {
            EXPECT_EQ(readBytes(run + QStringLiteral("/Nová.schm")), QByteArray("old scheme")) << "stopped at " << stop;
            // A run that was not stopped must have changed the folder, so it may not end up in
            // this branch.
            EXPECT_FALSE(finished);
        } else {
            EXPECT_EQ(now, after) << "stopped at " << stop;
            EXPECT_EQ(readBytes(run + QStringLiteral("/Nová.schm")), QByteArray("new scheme")) << "stopped at " << stop;
            EXPECT_EQ(readBytes(run + QStringLiteral("/Nová/2.png")), QByteArray("second")) << "stopped at " << stop;
            EXPECT_EQ(readBytes(run + QStringLiteral("/Staré/3.png")), QByteArray("third")) << "stopped at " << stop;
        }
    }
    // Fails if the loop ended at its bound, in which case the last stops were never reached.
    EXPECT_TRUE(finished);
}

TEST_F(FolderSteps, NotCommittedLeavesNothing)
{
    sampleFolder();
    const QStringList before = everythingBelow();
    {
        // The inner block ends the step's life uncommitted, so its destructor has run before the
        // folder is compared.
        FolderStep step(folder());
        step.makeFolder(QStringLiteral("Nová"));
        step.write(QStringLiteral("Nová/1.png"), "first");
        step.write(QStringLiteral("Nová.schm"), "new scheme");
    }
    EXPECT_EQ(everythingBelow(), before);
}

TEST_F(FolderSteps, ANewFolderWhoseNameIsTakenMeanwhileChangesNothing)
{
    sampleFolder();
    {
        FolderStep step(folder());
        step.makeFolder(QStringLiteral("Nová"));
        step.write(QStringLiteral("Nová/1.png"), "first");
        step.write(QStringLiteral("Nová.schm"), "new scheme");
        // Another game makes a scheme of the same name.
        QDir(path()).mkdir(QStringLiteral("Nová"));
        // A file inside shows that the other game's folder keeps its content, and is neither
        // replaced nor merged with the step's.
        writeBytes(QStringLiteral("Nová/jejich.png"), "theirs");
        EXPECT_THROW(step.commit(), FileError);
    }
    // Neither Nová/1.png nor any temporary name may remain once the failed step is gone.
    EXPECT_EQ(everythingBelow(),
              QStringList({"./Nová", "./Nová.schm", "./Nová/jejich.png", "./Staré", "./Staré/old.png"}));
    EXPECT_EQ(readBytes(QStringLiteral("Nová.schm")), QByteArray("old scheme"));
}

// Another game started in the same folder sweeps it while this one has a
// step under way: the step's marked names are its work, not leftovers.
TEST_F(FolderSteps, AStartMeanwhileLeavesAStepUnderWayAlone)
{
    sampleFolder();
    FolderStep step(folder());
    step.makeFolder(QStringLiteral("Nová"));
    step.write(QStringLiteral("Nová/1.png"), "first");
    step.write(QStringLiteral("Staré/3.png"), "third");
    step.write(QStringLiteral("Nová.schm"), "new scheme");
    // Taken after the writes, so it includes the temporary names the step is using; a sweep that
    // removed one would show as a difference.
    const QStringList underWay = everythingBelow();

    finishInterruptedStep(GameFolder(path()));
    EXPECT_EQ(everythingBelow(), underWay);

    step.commit();
    EXPECT_EQ(readBytes(QStringLiteral("Nová/1.png")), QByteArray("first"));
    EXPECT_EQ(readBytes(QStringLiteral("Staré/3.png")), QByteArray("third"));
    EXPECT_EQ(readBytes(QStringLiteral("Nová.schm")), QByteArray("new scheme"));
    // Once the step is done, a start sweeps again.
    writeBytes(QStringLiteral("Obr.ini.pikol-save-a1B2c3"), "left over");
    // The step object is still alive here, so it is the commit, not the destructor, that has to
    // let the sweep go ahead again.
    finishInterruptedStep(GameFolder(path()));
    EXPECT_FALSE(exists(QStringLiteral("Obr.ini.pikol-save-a1B2c3")));
}

// Two games in one folder: a step of the other game that comes and goes
// while this one is carried out leaves this one's list in place, so a stop
// now would still be finished at the next start.
TEST_F(FolderSteps, AnotherGamesStepLeavesThisStepsListInPlace)
{
    const GameFolder game(path());
    // Lists the folder afresh at each call. The leading "./" limits the match to names at the top
    // of the folder.
    const auto lists = [this] { return everythingBelow().filter(QStringLiteral("./.pikol-step")); };
    FolderStep mine(game);
    mine.write(QStringLiteral("Moje.schm"), "mine");
    // Fully prepared before the first step commits, so the hook has only to commit it.
    FolderStep other(game);
    other.write(QStringLiteral("Jine.schm"), "other");
    bool otherCommitted = false;
    QStringList listsLeft;
    {
        // At this step's first disk call once its list is saved.
        const HookedDiskCalls hooked([&] {
            // Waits until a list is on disk, and acts only once.
            if (otherCommitted || lists().isEmpty())
                return;
            // Set before the commit, so that if the other step's own disk calls come back to this
            // hook they return at once instead of committing again.
            otherCommitted = true;
            other.commit();
            // Must be read here, while the outer commit is still under way; afterwards its list is
            // gone too.
            listsLeft = lists();
        });
        mine.commit();
    }
    // If the hook never acted, listsLeft would be empty for the wrong reason and the checks below
    // would mean nothing.
    ASSERT_TRUE(otherCommitted);
    EXPECT_EQ(listsLeft.size(), 1) << listsLeft.join(u' ').toStdString();
    EXPECT_EQ(lists(), QStringList());
    EXPECT_EQ(readBytes(QStringLiteral("Moje.schm")), QByteArray("mine"));
    EXPECT_EQ(readBytes(QStringLiteral("Jine.schm")), QByteArray("other"));
}

// A list in a game folder from elsewhere may say anything: only what a step
// itself does is done.
TEST_F(FolderSteps, AListDoesOnlyWhatAStepCanDo)
{
    makeFolder(QStringLiteral("game"));
    writeBytes(QStringLiteral("outside.png"), "the user's");
    writeBytes(QStringLiteral("game/Obr.ini"), "mine");
    writeBytes(QStringLiteral("game/other.txt"), "theirs");
    // Fields are separated by tabs and %2F stands for a slash, so "..%2Foutside.png" is
    // "../outside.png", the user's file beside the game folder. The first line stays inside the
    // folder, but its source lacks the marker of a step's own temporary files.
    writeBytes(QStringLiteral("game/") + FolderStep::listFileName,
               "rename\tother.txt\tObr.ini\n"
               "rename\t..%2Foutside.png.pikol-save-a1B2c3\t..%2Foutside.png\n"
               "trash\t..%2Foutside.png\n"
               "trash\t%2Fetc%2Fhostname\n");
    finishInterruptedStep(GameFolder(path(QStringLiteral("game"))));
    EXPECT_EQ(readBytes(QStringLiteral("game/Obr.ini")), QByteArray("mine"));
    EXPECT_EQ(readBytes(QStringLiteral("game/other.txt")), QByteArray("theirs"));
    // The list is removed even though none of its lines was carried out.
    EXPECT_FALSE(exists(QStringLiteral("game/") + FolderStep::listFileName));
    EXPECT_EQ(readBytes(QStringLiteral("outside.png")), QByteArray("the user's"));
    EXPECT_EQ(home.trashed(), QStringList());
}

struct TrashCase : cases::Described
{
    // In UTF-8, and taken relative to the game folder.
    const char *name;
    // What moveToTrash must return.
    bool trashed;
};

class TrashingOnlyInside : public FolderSteps, public ::testing::WithParamInterface<TrashCase>
{
};

// The game folder is "game"; beside it lie the user's own files.
TEST_P(TrashingOnlyInside, TakesNothingALinkLeadsToOutside)
{
    makeFolder(QStringLiteral("victim"));
    writeBytes(QStringLiteral("victim/obr.jpg"), "the user's");
    makeFolder(QStringLiteral("game/Vlastní"));
    writeBytes(QStringLiteral("game/Vlastní/obr.jpg"), "the game's");
    // Two kinds of link: one to a folder, through which a file can be named, and one straight to a
    // file.
    QFile::link(path(QStringLiteral("victim")), path(QStringLiteral("game/Odkaz")));
    QFile::link(path(QStringLiteral("victim/obr.jpg")), path(QStringLiteral("game/odkaz.jpg")));
    const GameFolder game(path(QStringLiteral("game")));
    EXPECT_EQ(game.moveToTrash(QString::fromUtf8(GetParam().name)), GetParam().trashed) << GetParam().what;
    // Asked in each case: a link to a folder must not be taken for a folder of the game.
    EXPECT_FALSE(game.removeEmptyFolder(QStringLiteral("Odkaz"))) << GetParam().what;
    EXPECT_EQ(readBytes(QStringLiteral("victim/obr.jpg")), QByteArray("the user's")) << GetParam().what;
}

// Only a real file inside the folder may go. "Odkaz/obr.jpg" and "../victim/obr.jpg" reach the
// same user's file, one through a link and one without.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrashingOnlyInside,
    ::testing::Values(TrashCase{"a file of the game folder", "Vlastní/obr.jpg", true},
                      TrashCase{"a file through a linked folder", "Odkaz/obr.jpg", false},
                      TrashCase{"a link to a file outside", "odkaz.jpg", false},
                      TrashCase{"a name leading up and out", "../victim/obr.jpg", false},
                      TrashCase{"an absolute name outside", "/etc/hostname", false},
                      TrashCase{"the game folder itself", ".", false}),
    cases::ByDescription());

struct LeftOver : cases::Described
{
    const char *name;
    bool removed;
};

class StartUpCleaning : public InTempFolder, public ::testing::WithParamInterface<LeftOver>
{
};

TEST_P(StartUpCleaning, RemovesOnlyWhatASaveOrAStepCutShortLeft)
{
    writeBytes(QStringLiteral("Obr.ini"), "kostka.jpg\r\n");
    // For a plain name the path is ".", the folder itself; "Moje/kocka.jpg.pikol-save-a1B2c3"
    // gives "Moje".
    makeFolder(QFileInfo(QLatin1String(GetParam().name)).path());
    writeBytes(QLatin1String(GetParam().name), "left over\r\n");
    // No list was written, so names alone decide what is removed.
    finishInterruptedStep(folder());
    EXPECT_EQ(exists(QLatin1String(GetParam().name)), !GetParam().removed) << GetParam().what;
    EXPECT_EQ(readBytes(QStringLiteral("Obr.ini")), QByteArray("kostka.jpg\r\n"));
}

// A leftover is a name, then ".pikol-save-" in that exact case, then exactly six letters or
// digits, at the top or one folder down. So "a1B2c" (five) and "a1B2c3d" (seven) stay, as does the
// marker with no name before it. A folder so named goes with its content.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpCleaning,
    ::testing::Values(LeftOver{"an interrupted scheme save", "Obr.ini.pikol-save-a1B2c3", true},
                      LeftOver{"an interrupted track save", "sound.ini.pikol-save-XyZ123", true},
                      LeftOver{"an interrupted score save", "pomocny.dat.pikol-save-q9w8e7", true},
                      LeftOver{"an interrupted scheme file", "Puntiky.schm.pikol-save-a1B2c3", true},
                      LeftOver{"an interrupted picture copy", "Moje/kocka.jpg.pikol-save-a1B2c3", true},
                      LeftOver{"a picture in an interrupted new folder", "Moje.pikol-save-a1B2c3/kocka.jpg", true},
                      LeftOver{"a copy the user named", "Obr.ini.backup", false},
                      LeftOver{"a copy named in mixed case", "Obr.ini.Backup", false},
                      LeftOver{"a numbered copy", "pomocny.dat.save01", false},
                      LeftOver{"six letters and digits in mixed case", "Obr.ini.a1B2c3", false},
                      LeftOver{"five random characters", "Obr.ini.pikol-save-a1B2c", false},
                      LeftOver{"seven random characters", "Obr.ini.pikol-save-a1B2c3d", false},
                      LeftOver{"a dot in the suffix", "Obr.ini.pikol-save-a1B.c3", false},
                      LeftOver{"the marker in another case", "Obr.ini.PIKOL-SAVE-a1B2c3", false},
                      LeftOver{"the marker alone", ".pikol-save-a1B2c3", false},
                      LeftOver{"two folders down", "a/b/Obr.ini.pikol-save-a1B2c3", false}),
    cases::ByDescription());

using StartUpCleaningOfLinks = InTempFolder;

TEST_F(StartUpCleaningOfLinks, FollowsNone)
{
    makeFolder(QStringLiteral("elsewhere"));
    writeBytes(QStringLiteral("elsewhere/x.jpg.pikol-save-a1B2c3"), "the user's");
    makeFolder(QStringLiteral("game"));
    // The target is relative to the link, so from "game" it leads to "elsewhere". The file there
    // would match as one folder down if the link were followed.
    QFile::link(QStringLiteral("../elsewhere"), path(QStringLiteral("game/Odkaz")));
    // This link's own name matches the pattern, yet it must stay as well.
    QFile::link(QStringLiteral("../elsewhere"), path(QStringLiteral("game/Odkaz.pikol-save-Z9y8X7")));
    finishInterruptedStep(GameFolder(path(QStringLiteral("game"))));
    EXPECT_TRUE(exists(QStringLiteral("elsewhere/x.jpg.pikol-save-a1B2c3")));
    // Asks about the link itself; its target would exist either way.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("game/Odkaz.pikol-save-Z9y8X7"))).isSymLink());
}

} // namespace
