// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/core/gamestate.h"
#include "game/windows/reelpictures.h"
#include "platform/nativepath.h"
#include "platform/timerservice.h"
#include "schemes/core/activescheme.h"
#include "widgets/formwindow.h"

#include <vector>
#include <memory>
#include <optional>

class ClickLabel;
class Form2;
class Launcher;
class MediaPlayer;
class QLabel;
class QPushButton;
class RegistryStore;
struct SecondaryWindows;

// The main window: three reels, the command buttons and the statistics. It
// owns the game, which runs on the timers it is handed, and shows what the
// game tells it; it owns the active scheme, the background picture and the
// media player, and opens every other window, handing each what it uses.
class Form1 : public FormWindow
{
    Q_OBJECT

public:
    Form1(const GameFolder &folder, TimerService &timers, Launcher &launcher, RegistryStore &registry,
          std::unique_ptr<MediaPlayer> player,
          QWidget *parent = nullptr);
    ~Form1() override;

    // Other windows copy this picture as their background.
    const QImage &backgroundPicture() const;

    // Opens the settings window and brings a shared scheme into the game
    // folder there, selected in its list.
    void addSharedScheme(const NativePath &sharedFile);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void connectState();
    void refreshHiddenLabels();

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    Form2 *openSettings();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Label19_Click();
    void Label20_Click();

    Launcher &m_launcher;
    RegistryStore &m_registry;
    GameState m_game;
    ActiveScheme m_scheme;

    PictureBox *Image4 = nullptr;
    std::optional<ReelPictures> m_reels;
    std::vector<QLabel *> m_hiddenLabels;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label18 = nullptr;
    ClickLabel *Label19 = nullptr;
    ClickLabel *Label20 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command7 = nullptr;

    std::unique_ptr<MediaPlayer> MediaPlayer1;
    // Last, so the windows it keeps go before anything they were handed.
    std::unique_ptr<SecondaryWindows> m_windows;
};
