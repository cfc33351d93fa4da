// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/core/gamestate.h"

#include "game/core/periods.h"
#include "gamefolder/fileerror.h"
#include "itemfile/itemreader.h"
#include "itemfile/itemwriter.h"

// Turns timer ticks into drawn digits and a stop into points. start() and stop() set the flag that
// drawFace() checks at every reel tick, and the digits kept from those draws become the score in
// stop(). That score travels as text through the score file, and the number read back is what
// joins the total, from which Timer5_Timer() works out the average.
GameState::GameState(const GameFolder &folder, TimerService &timers, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , Timer1(timers.startPeriodic(reelPeriod(Reel::Left), [this] { Timer1_Timer(); }))
    , Timer2(timers.startPeriodic(reelPeriod(Reel::Middle), [this] { Timer2_Timer(); }))
    , Timer3(timers.startPeriodic(reelPeriod(Reel::Right), [this] { Timer3_Timer(); }))
    , Timer4(timers.startPeriodic(idleTimerPeriod, {}))
    , Timer5(timers.startPeriodic(averageRefreshPeriod, [this] { Timer5_Timer(); }))
{
}

GameState::~GameState() = default;

void GameState::start()
{
    setLastScore(QStringLiteral("0"));
    setRunning(true);
    ++m_games;
    emit gamesChanged(m_games);
}

void GameState::stop()
{
    // The digits are joined as text, not added: 4, 2 and 6 give "426". A reel that has not drawn
    // since start() contributes its earlier digit.
    setLastScore(QString::number(digit(Reel::Left)) + QString::number(digit(Reel::Middle))
                 + QString::number(digit(Reel::Right)));
    // Follows the new score because Form1 reads lastScore() while handling runningChanged.
    setRunning(false);

    ItemWriter writer(m_folder, scoreFileName);
    writer.write(m_lastScore);
    // Read back at once and by nothing later, the score needs no promise
    // that it outlasts a power cut.
    writer.commit();

    m_total += scoreReadBack();
    emit totalChanged(m_total);
}

double GameState::scoreReadBack() const
{
    ItemReader reader(m_folder, scoreFileName);
    const auto value = reader.readValue();
    if (!value)
        throw FileError(FileError::Kind::Incomplete, scoreFileName);
    if (const double *score = std::get_if<double>(&*value))
        return *score;
    throw FileError(FileError::Kind::NotANumber, scoreFileName);
}

void GameState::Timer1_Timer()
{
    drawFace(Reel::Left);
}

void GameState::Timer2_Timer()
{
    drawFace(Reel::Middle);
}

void GameState::Timer3_Timer()
{
    drawFace(Reel::Right);
}

// The average counts every game started, the running one included, and
// waits for a second game.
void GameState::Timer5_Timer()
{
    if (m_games <= 1)
        return;
    // Runs four times a second; tell only a change.
    const double average = m_total / m_games;
    if (average != m_average) {
        m_average = average;
        emit averageChanged(m_average);
    }
}

void GameState::drawFace(Reel reel)
{
    if (!m_running)
        return;
    // Reached only while a game runs, so idle ticks use up none of the generator's sequence.
    const int face = m_generator.nextFace();
    // Stored before the signal, since Form1's handler reads digit() back.
    m_digits[index(reel)] = face;
    emit faceDrawn(reel, face);
}

void GameState::setRunning(bool running)
{
    m_running = running;
    emit runningChanged(m_running);
}

void GameState::setLastScore(const QString &score)
{
    m_lastScore = score;
    emit lastScoreChanged(m_lastScore);
}
