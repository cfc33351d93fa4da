// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/formwindow.h"

#include <QImage>

class Launcher;
class PictureBox;
class RegistryStore;
class QPushButton;

// The program's title, version and notices, with launchers for the system's
// information program and its help.
class frmAbout : public FormWindow
{
    Q_OBJECT

public:
    frmAbout(const QImage &background, Launcher &launcher, RegistryStore &registry, QWidget *opener);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();

    void Form_Load() override;
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Command1_Click();
    void StartSysInfo();

    const QImage &m_background;
    Launcher &m_launcher;
    RegistryStore &m_registry;

    PictureBox *Image2 = nullptr;
    QPushButton *cmdOK = nullptr;
};
