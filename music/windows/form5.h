// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"
#include "widgets/formwindow.h"

#include <array>

class MediaPlayer;
class QRadioButton;

// The music window "Hudba": six option buttons for the six tracks. "Ok"
// records the choice, switches the player to it and closes. A choice that
// cannot be recorded is told over the main window, as this one closes.
class Form5 : public FormWindow
{
    Q_OBJECT

public:
    Form5(const GameFolder &folder, MediaPlayer &player, QWidget *mainWindow);

private:
    void buildControls();
    void Command1_Click();
    QString chosenTrack() const;

    GameFolder m_folder;
    MediaPlayer &m_player;
    QWidget *m_mainWindow;
    std::array<QRadioButton *, 6> options{}; // Option1 to Option6
};
