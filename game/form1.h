#pragma once

#include "game/gamestate.h"
#include "music/mediaplayer.h"
#include "platform/desktop.h"
#include "platform/formwindow.h"
#include "platform/picturebox.h"
#include "platform/timerservice.h"
#include "schemes/activescheme.h"

#include <QPointer>

#include <array>
#include <memory>

class ClickLabel;
class Form2;
class Form4;
class frmAbout;
class Form5;
class QLabel;
class QPushButton;

// The main window: three reels, the command buttons and the statistics. The
// game state and the active scheme live in the core; hidden labels mirror
// them so the window keeps every item as the text it holds.
class Form1 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form1(Desktop &desktop, QWidget *parent = nullptr);
    ~Form1() override;

    // Other windows copy this picture as their background.
    const QImage &backgroundPicture() const;
    // The settings window makes its scheme the active one.
    ActiveScheme &activeScheme() { return m_scheme; }
    // The music window switches the background track.
    MediaPlayer &mediaPlayer() { return *MediaPlayer1; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void connectState();
    void startTimers(TimerService &timers);

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer5_Timer();
    void Label19_Click();
    void Label20_Click();

    void tickReel(Reel reel);
    PictureBox *reelBox(Reel reel) const;
    void setReelSizing(PictureBox::Sizing sizing);

    Desktop &m_desktop;
    GameState m_game;
    ActiveScheme m_scheme;

    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    PictureBox *Image3 = nullptr;
    PictureBox *Image4 = nullptr;
    QLabel *Label1 = nullptr;
    std::array<QLabel *, schemeFaceCount> schemeLabels{}; // Label2 to Label7
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label12 = nullptr;
    std::array<QLabel *, 3> digitLabels{}; // Label14 to Label16
    QLabel *Label18 = nullptr;
    ClickLabel *Label19 = nullptr;
    ClickLabel *Label20 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command7 = nullptr;

    std::unique_ptr<TimerService::Timer> Timer1;
    std::unique_ptr<TimerService::Timer> Timer2;
    std::unique_ptr<TimerService::Timer> Timer3;
    std::unique_ptr<TimerService::Timer> Timer4;
    std::unique_ptr<TimerService::Timer> Timer5;

    QPointer<Form2> m_settings;
    QPointer<frmAbout> m_about;
    QPointer<Form4> m_history;
    std::unique_ptr<MediaPlayer> MediaPlayer1;
    QPointer<Form5> m_musicWindow;
};
