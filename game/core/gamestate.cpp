// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/core/gamestate.h"

#include "game/core/numbertext.h"
#include "gamefolder/fileerror.h"
#include "itemfile/itemreader.h"
#include "itemfile/itemwriter.h"

// Carries a game from start() through the drawFace() ticks to stop(), emitting a signal as each
// item is set. The items are texts, so calculations parse them with number() and format the result
// with text(). stop() passes the score through a file and adds what it reads back to the total,
// which refreshAverage() divides by the games started.
GameState::GameState(const GameFolder &folder, const QLocale &locale, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_locale(locale)
{
}

void GameState::start()
{
    setLastScore(text(0));
    setRunningFlag(QStringLiteral("1"));
    setGames(text(number(m_games) + 1));
}

void GameState::stop()
{
    // The digits are joined as text, not added: 3, 1 and 5 score "315". A reel that has not ticked
    // in this game still holds its earlier digit.
    setLastScore(digit(Reel::Left) + digit(Reel::Middle) + digit(Reel::Right));
    // Set after the score, which the main window reads when this flag changes, and before the file
    // work, which can throw.
    setRunningFlag(QStringLiteral("0"));

    ItemWriter writer(m_folder, scoreFileName);
    writer.write(m_lastScore);
    // Read back at once and by nothing later, the score needs no promise
    // that it outlasts a power cut.
    writer.commit();

    m_total = text(number(m_total) + scoreReadBack());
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

void GameState::refreshAverage()
{
    const double games = number(m_games);
    // Avoids dividing by zero, and leaves the average at "0" until a second game starts.
    if (games <= 1)
        return;
    // Runs four times a second; tell the window only when the text changes.
    const QString average = text(number(m_total) / games);
    if (average != m_average) {
        m_average = average;
        emit averageChanged(m_average);
    }
}

std::optional<int> GameState::drawFace(Reel reel)
{
    if (!isRunning())
        return std::nullopt;
    // All reels draw from one sequence, so the order of their ticks decides which face each gets.
    const int face = m_generator.nextFace();
    m_digits[index(reel)] = QString::number(face);
    emit digitChanged(reel, m_digits[index(reel)]);
    return face;
}

QString GameState::text(double number) const
{
    return numberToText(number, m_locale);
}

double GameState::number(const QString &text) const
{
    return textToNumber(text, m_locale);
}

void GameState::setRunningFlag(const QString &flag)
{
    m_runningFlag = flag;
    emit runningFlagChanged(m_runningFlag);
}

void GameState::setGames(const QString &games)
{
    m_games = games;
    emit gamesChanged(m_games);
}

void GameState::setLastScore(const QString &score)
{
    m_lastScore = score;
    emit lastScoreChanged(m_lastScore);
}
