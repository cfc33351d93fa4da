// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/core/gamestate.h"
#include "game/core/numbertext.h"
#include "gamefolder/fileerror.h"
#include "platform/virtualclock.h"
#include "support/tempfolder.h"

#include <QDir>
#include <QSignalSpy>

#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Whole games on the virtual clock, without a window. The generator deals
// 5, 4, 4, 2, 2, 5, 1, 5, 5, 5, ... in the order the reels' ticks arrive:
// every 250 ms the left and the right reel, every 500 ms the middle one
// between them.
class Games : public InTempFolder
{
protected:
    VirtualClock clock;
    std::unique_ptr<GameState> owned = std::make_unique<GameState>(folder(), clock);
    GameState &game = *owned;

    QString digits() const
    {
        return QString::number(game.digit(Reel::Left)) + QString::number(game.digit(Reel::Middle))
               + QString::number(game.digit(Reel::Right));
    }

    static QString czech(double number) { return numberToText(number, QLocale(QLocale::Czech)); }
};

// What a view of the game hears, in order: "L5" for a face the left reel drew.
class HeardGames : public Games
{
protected:
    HeardGames()
    {
        QObject::connect(&game, &GameState::faceDrawn, [this](Reel reel, int face) {
            heard.push_back(QStringLiteral("%1%2").arg(QLatin1Char("LMR"[static_cast<int>(reel)])).arg(face));
        });
        QObject::connect(&game, &GameState::runningChanged, [this](bool running) {
            heard.push_back(running ? QStringLiteral("running") : QStringLiteral("stopped"));
        });
        QObject::connect(&game, &GameState::gamesChanged,
                         [this](int games) { heard.push_back(QStringLiteral("games %1").arg(games)); });
        QObject::connect(&game, &GameState::lastScoreChanged,
                         [this](const QString &score) { heard.push_back(QStringLiteral("score ") + score); });
        QObject::connect(&game, &GameState::totalChanged,
                         [this](double total) { heard.push_back(QStringLiteral("total %1").arg(total)); });
        QObject::connect(&game, &GameState::averageChanged,
                         [this](double average) { heard.push_back(QStringLiteral("average %1").arg(average)); });
    }

    QStringList heard;
};

TEST_F(Games, RunsFiveTimersAtTheirPeriodsUntilItGoes)
{
    // Left, middle and right reel, the idle one and the average, in that order.
    EXPECT_EQ(clock.periods(), (std::vector{250ms, 500ms, 250ms, 250ms, 250ms}));
    owned.reset();
    EXPECT_TRUE(clock.periods().empty());
}

TEST_F(HeardGames, AWholeGameDealsTheFixedSequenceInTheOrderOfTheTicks)
{
    game.start();
    clock.advance(2000ms);
    game.stop();
    EXPECT_EQ(heard, (QStringList{"score 0", "running", "games 1",
                                  "L5", "R4",       // 250 ms
                                  "L4", "M2", "R2", // 500 ms: ties in the order the timers started
                                  "L5", "R1",       // 750 ms
                                  "L5", "M5", "R5", // 1000 ms
                                  "L1", "R3",       // 1250 ms
                                  "L6", "M5", "R3", // 1500 ms
                                  "L6", "R6",       // 1750 ms
                                  "L1", "M6", "R3", // 2000 ms
                                  "score 163", "stopped", "total 163"}));
    EXPECT_EQ(game.lastScore(), QStringLiteral("163"));
    EXPECT_EQ(game.total(), 163);
    EXPECT_EQ(readBytes(GameState::scoreFileName), QByteArray("163\r\n"));
}

TEST_F(HeardGames, TheAverageIsRefreshedOnItsOwnTickAfterTheReels)
{
    game.start();
    clock.advance(500ms);
    game.stop();
    game.start();
    heard.clear();
    clock.advance(250ms); // 750 ms: two games, 422 points
    EXPECT_EQ(heard, (QStringList{"L5", "R1", "average 211"}));
    // It changes only when the average does.
    heard.clear();
    clock.advance(500ms);
    EXPECT_EQ(heard, (QStringList{"L5", "M5", "R5", "L1", "R3"}));
}

TEST_F(Games, StopBetweenTwoTicksScoresTheFacesTheReelsStandOn)
{
    game.start();
    clock.advance(600ms);
    game.stop();
    EXPECT_EQ(game.lastScore(), QStringLiteral("422"));
    EXPECT_EQ(game.total(), 422);

    // Stopped reels stand still.
    QSignalSpy drawn(&game, &GameState::faceDrawn);
    clock.advance(1s);
    EXPECT_EQ(drawn.count(), 0);
    EXPECT_EQ(digits(), QStringLiteral("422"));
}

TEST_F(Games, StopBeforeAnyTickScoresZeroZeroZero)
{
    game.start();
    game.stop();
    EXPECT_EQ(game.lastScore(), QStringLiteral("000"));
    EXPECT_EQ(game.total(), 0);
    EXPECT_EQ(readBytes(GameState::scoreFileName), QByteArray("000\r\n"));
}

TEST_F(Games, GamesScoresAndAverageOnTheClock)
{
    // Stopped before any tick: the first game scores 000.
    game.start();
    game.stop();
    EXPECT_EQ(game.lastScore(), QStringLiteral("000"));
    EXPECT_EQ(game.games(), 1);

    // At 250 ms the outer reels have drawn 5 and 4, the middle one nothing yet.
    clock.advance(100ms);
    game.start();
    clock.advance(150ms);
    game.stop();
    EXPECT_EQ(game.lastScore(), QStringLiteral("504"));
    EXPECT_EQ(game.total(), 504);
    EXPECT_EQ(czech(game.average()), QStringLiteral("0"));

    game.start();
    EXPECT_EQ(game.lastScore(), QStringLiteral("0"));
    EXPECT_EQ(game.games(), 3);
    clock.advance(250ms); // at 500 ms: left 4, middle 2, right 2
    EXPECT_EQ(czech(game.average()), QStringLiteral("168"));
    game.stop();
    EXPECT_EQ(game.lastScore(), QStringLiteral("422"));
    clock.advance(250ms);
    EXPECT_EQ(czech(game.average()), QStringLiteral("308,666666666667"));
}

TEST_F(Games, NoDrawWhileNoGameRuns)
{
    QSignalSpy drawn(&game, &GameState::faceDrawn);
    clock.advance(1s);
    game.start();
    game.stop();
    clock.advance(1s);
    EXPECT_EQ(drawn.count(), 0);
    EXPECT_EQ(digits(), QStringLiteral("000"));
    // The generator was not used either: the next game starts the sequence.
    game.start();
    clock.advance(250ms);
    EXPECT_EQ(game.digit(Reel::Left), 5);
    EXPECT_EQ(game.digit(Reel::Right), 4);
}

TEST_F(Games, StartDuringAGameCountsAnotherGame)
{
    game.start();
    clock.advance(250ms);
    game.start();
    EXPECT_EQ(game.games(), 2);
    EXPECT_EQ(game.lastScore(), QStringLiteral("0"));
    EXPECT_TRUE(game.isRunning());
    clock.advance(250ms);
    EXPECT_EQ(game.digit(Reel::Left), 4);
}

TEST_F(Games, ExitDuringAGameWritesNothingAndStopsTheTimers)
{
    game.start();
    clock.advance(600ms);
    owned.reset();
    EXPECT_TRUE(clock.periods().empty());
    clock.advance(1s);
    EXPECT_FALSE(exists(GameState::scoreFileName));
}

TEST_F(Games, AnOldScoreFileIsIgnored)
{
    writeBytes(GameState::scoreFileName, "999\r\n");
    game.start();
    game.stop();
    EXPECT_EQ(game.total(), 0);
}

TEST_F(Games, AScoreFileThatCannotBeWrittenStopsTheGameButAddsNothing)
{
    game.start();
    clock.advance(500ms);
    QDir(path()).mkpath(GameState::scoreFileName + QStringLiteral("/blocked"));
    QSignalSpy totals(&game, &GameState::totalChanged);

    try {
        game.stop();
        FAIL() << "the stop reported success";
    } catch (const FileError &error) {
        EXPECT_EQ(error.kind(), FileError::Kind::WriteFailed);
        EXPECT_TRUE(error.userMessage().contains(GameState::scoreFileName));
    }
    EXPECT_FALSE(game.isRunning());
    EXPECT_EQ(game.lastScore(), QStringLiteral("422"));
    EXPECT_EQ(game.total(), 0);
    EXPECT_EQ(totals.count(), 0);

    // The next game counts normally once the file can be written again.
    QDir(path(GameState::scoreFileName)).removeRecursively();
    game.start();
    clock.advance(250ms); // left 5, right 1; the middle keeps its 2
    game.stop();
    EXPECT_EQ(game.total(), 521);
}

} // namespace
