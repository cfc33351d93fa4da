// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/core/facegenerator.h"
#include "gamefolder/gamefolder.h"
#include "platform/timerservice.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

enum class Reel { Left, Middle, Right };

// The game as it runs: its five timers tick the reels and refresh the
// average from the moment it is made until it goes, whether a game runs or
// not; "Start" and "Stop" only say whether the reels draw. It keeps the
// reels' digits, the number of games, the last score, the total and the
// average, and tells every change through its signals, so any view of the
// game (the main window, a test of whole games) only listens.
class GameState : public QObject
{
    Q_OBJECT

public:
    // The score goes through this file at every stop, in the game folder.
    static inline const QString scoreFileName = QStringLiteral("pomocny.dat");

    GameState(const GameFolder &folder, TimerService &timers, QObject *parent = nullptr);
    ~GameState() override;

    bool isRunning() const { return m_running; }
    // The last face the reel drew; 0 before its first draw.
    int digit(Reel reel) const { return m_digits[index(reel)]; }
    int games() const { return m_games; }
    // "0" while a game runs; the three digits joined once it stopped.
    const QString &lastScore() const { return m_lastScore; }
    double total() const { return m_total; }
    double average() const { return m_average; }

    void start();
    // Stops the game and adds its score to the total by way of the score
    // file. Throws FileError when that file cannot be written or read
    // back; the game is stopped all the same and the total stays unchanged.
    void stop();

signals:
    void runningChanged(bool running);
    // A reel's tick drew this face while a game ran.
    void faceDrawn(Reel reel, int face);
    void gamesChanged(int games);
    void lastScoreChanged(const QString &score);
    void totalChanged(double total);
    void averageChanged(double average);

private:
    static constexpr std::size_t index(Reel reel) { return static_cast<std::size_t>(reel); }
    double scoreReadBack() const;

    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer5_Timer();
    void drawFace(Reel reel);

    void setRunning(bool running);
    void setLastScore(const QString &score);

    GameFolder m_folder;
    FaceGenerator m_generator;
    bool m_running = false;
    std::array<int, 3> m_digits{};
    int m_games = 0;
    QString m_lastScore = QStringLiteral("0");
    double m_total = 0;
    double m_average = 0;

    // Started in this order, so ticks that fall due together come left,
    // middle, right, then the average.
    std::unique_ptr<TimerService::Timer> Timer1;
    std::unique_ptr<TimerService::Timer> Timer2;
    std::unique_ptr<TimerService::Timer> Timer3;
    std::unique_ptr<TimerService::Timer> Timer4;
    std::unique_ptr<TimerService::Timer> Timer5;
};
