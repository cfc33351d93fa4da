// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/core/facegenerator.h"
#include "gamefolder/gamefolder.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

enum class Reel { Left, Middle, Right };

// The games: running flag, the reels' digits, number of games, last score,
// total and average. Every item is kept as the text the main window shows;
// numbers are read from that text when used and written back as text in the
// user's regional format.
class GameState : public QObject
{
    Q_OBJECT

public:
    // The score goes through this file at every stop, in the current folder.
    static inline const QString scoreFileName = QStringLiteral("pomocny.dat");

    // The score file is written in the game folder.
    explicit GameState(const GameFolder &folder, const QLocale &locale = QLocale(), QObject *parent = nullptr);

    bool isRunning() const { return m_runningFlag == QLatin1String("1"); }
    const QString &runningFlag() const { return m_runningFlag; }
    const QString &digit(Reel reel) const { return m_digits[index(reel)]; }
    const QString &games() const { return m_games; }
    const QString &lastScore() const { return m_lastScore; }
    const QString &total() const { return m_total; }
    const QString &average() const { return m_average; }

    void start();
    // Stops the game and adds its score to the total by way of the score
    // file. Throws FileError when that file cannot be written or read
    // back; the game is stopped all the same and the total stays unchanged.
    void stop();
    // The average counts every game started, the running one included.
    void refreshAverage();
    // One tick of a reel: while a game runs, draws a face, records it as the
    // reel's digit and returns it; otherwise returns nothing.
    std::optional<int> drawFace(Reel reel);

signals:
    void runningFlagChanged(const QString &flag);
    void digitChanged(Reel reel, const QString &digit);
    void gamesChanged(const QString &games);
    void lastScoreChanged(const QString &score);
    void totalChanged(const QString &total);
    void averageChanged(const QString &average);

private:
    static constexpr std::size_t index(Reel reel) { return static_cast<std::size_t>(reel); }
    QString text(double number) const;
    double number(const QString &text) const;
    double scoreReadBack() const;

    void setRunningFlag(const QString &flag);
    void setGames(const QString &games);
    void setLastScore(const QString &score);

    GameFolder m_folder;
    QLocale m_locale;
    FaceGenerator m_generator;
    QString m_runningFlag = QStringLiteral("0");
    std::array<QString, 3> m_digits{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QString m_games = QStringLiteral("0");
    QString m_lastScore = QStringLiteral("0");
    QString m_total = QStringLiteral("0");
    QString m_average = QStringLiteral("0");
};
