// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/core/gamestate.h"
#include "gamefolder/fileerror.h"
#include "support/tempfolder.h"

#include <QDir>
#include <QSignalSpy>

namespace {

// The generator deals 5, 4, 4, 2, 2, 5, 1, 5, ... to the reels in tick order.
class Games : public InTempFolder
{
protected:
    // Built anew for each test, so the sequence starts again at 5. The Czech locale is what puts a
    // comma in the average "259,5".
    GameState game{folder(), QLocale(QLocale::Czech)};

    void tick(std::initializer_list<Reel> reels)
    {
        for (Reel reel : reels)
            game.drawFace(reel);
    }
};

TEST_F(Games, StopBeforeAnyTickScoresZeroZeroZero)
{
    game.start();
    game.stop();
    // The score is text made of three digits and keeps its zeros, while the total is a number and
    // shows a single 0.
    EXPECT_EQ(game.lastScore(), QStringLiteral("000"));
    EXPECT_EQ(game.total(), QStringLiteral("0"));
    EXPECT_EQ(readBytes(GameState::scoreFileName), QByteArray("000\r\n"));
}

TEST_F(Games, AReelThatHasNotTickedKeepsItsZeroDigit)
{
    game.start();
    // Left takes the 5 and right the 4. The middle draws nothing, so its 0 stays between them and
    // the score is 504.
    tick({Reel::Left, Reel::Right});
    game.stop();
    EXPECT_EQ(game.lastScore(), QStringLiteral("504"));
    EXPECT_EQ(game.total(), QStringLiteral("504"));
}

TEST_F(Games, ScoresAddUpAndTheAverageCountsTheRunningGame)
{
    game.start();
    EXPECT_EQ(game.runningFlag(), QStringLiteral("1"));
    EXPECT_EQ(game.games(), QStringLiteral("1"));
    tick({Reel::Left, Reel::Middle, Reel::Right});
    game.stop();
    EXPECT_EQ(game.runningFlag(), QStringLiteral("0"));
    EXPECT_EQ(game.lastScore(), QStringLiteral("544"));
    EXPECT_EQ(game.total(), QStringLiteral("544"));
    EXPECT_EQ(readBytes(GameState::scoreFileName), QByteArray("544\r\n"));

    // One game is not enough for an average.
    game.refreshAverage();
    EXPECT_EQ(game.average(), QStringLiteral("0"));

    // Starting raises the count to 2 while the total is still 544, so the average drops to 544 / 2
    // = 272 before the second game has scored.
    game.start();
    EXPECT_EQ(game.lastScore(), QStringLiteral("0"));
    game.refreshAverage();
    EXPECT_EQ(game.average(), QStringLiteral("272"));

    tick({Reel::Left, Reel::Right}); // 2, 2: the middle keeps its 4
    game.stop();
    EXPECT_EQ(game.lastScore(), QStringLiteral("242"));
    // 544 + 242 = 786, and over two games that makes the 393 below.
    EXPECT_EQ(game.total(), QStringLiteral("786"));
    game.refreshAverage();
    EXPECT_EQ(game.average(), QStringLiteral("393"));

    game.start();
    tick({Reel::Middle}); // 5
    game.stop();
    // Left and right keep their 2 from the game before. The total becomes 786 + 252 = 1038, a
    // third of which is 346.
    EXPECT_EQ(game.lastScore(), QStringLiteral("252"));
    game.refreshAverage();
    EXPECT_EQ(game.average(), QStringLiteral("346"));

    game.start();
    game.refreshAverage();
    // The fourth game is counted as soon as it starts: 1038 / 4 = 259.5.
    EXPECT_EQ(game.average(), QStringLiteral("259,5"));
}

TEST_F(Games, NoDrawWhileNoGameRuns)
{
    EXPECT_EQ(game.drawFace(Reel::Left), std::nullopt);
    game.start();
    game.stop();
    EXPECT_EQ(game.drawFace(Reel::Middle), std::nullopt);
    EXPECT_EQ(game.digit(Reel::Middle), QStringLiteral("0"));
    // The generator was not used either: the next game starts the sequence.
    game.start();
    EXPECT_EQ(game.drawFace(Reel::Middle), 5);
    EXPECT_EQ(game.digit(Reel::Middle), QStringLiteral("5"));
}

TEST_F(Games, StartDuringAGameCountsAnotherGame)
{
    game.start();
    tick({Reel::Left});
    // Starting again without a stop drops the unfinished game's score but not its place in the
    // count. The generator is not restarted either, so the next draw gives the second number, 4.
    game.start();
    EXPECT_EQ(game.games(), QStringLiteral("2"));
    EXPECT_EQ(game.lastScore(), QStringLiteral("0"));
    EXPECT_TRUE(game.isRunning());
    EXPECT_EQ(game.drawFace(Reel::Left), 4);
}

TEST_F(Games, AnOldScoreFileIsIgnored)
{
    // Had either start or stop taken up this file, the 999 would show in the total.
    writeBytes(GameState::scoreFileName, "999\r\n");
    game.start();
    game.stop();
    EXPECT_EQ(game.total(), QStringLiteral("0"));
}

TEST_F(Games, AScoreFileThatCannotBeWrittenStopsTheGameButAddsNothing)
{
    game.start();
    tick({Reel::Left, Reel::Middle, Reel::Right});
    // A folder that is not empty takes the score file's place, so the write in stop fails.
    QDir(path()).mkpath(GameState::scoreFileName + QStringLiteral("/blocked"));
    QSignalSpy totals(&game, &GameState::totalChanged);

    // Caught by hand, since the error's kind and message are examined as well as its type.
    try {
        game.stop();
        FAIL() << "the stop reported success";
    } catch (const FileError &error) {
        EXPECT_EQ(error.kind(), FileError::Kind::WriteFailed);
        EXPECT_TRUE(error.userMessage().contains(GameState::scoreFileName));
    }
    // The game is over and its score can be read, but the total is neither changed nor announced
    // as changed.
    EXPECT_FALSE(game.isRunning());
    EXPECT_EQ(game.lastScore(), QStringLiteral("544"));
    EXPECT_EQ(game.total(), QStringLiteral("0"));
    EXPECT_EQ(totals.count(), 0);

    // The next game counts normally once the file can be written again.
    QDir(path(GameState::scoreFileName)).removeRecursively();
    game.start();
    tick({Reel::Left});
    game.stop();
    // The next number is 2 for the left reel, and the others keep their 4s, giving 244. The failed
    // game's 544 is not made up for later.
    EXPECT_EQ(game.total(), QStringLiteral("244"));
}

} // namespace
