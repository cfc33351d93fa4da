#pragma once

#include "platform/desktop.h"
#include "platform/formwindow.h"

class Form1;
class PictureBox;
class QPushButton;

// The program's title, version and notices, with launchers for the system's
// information program and its help.
class frmAbout : public FormWindow
{
    Q_OBJECT

public:
    frmAbout(Desktop &desktop, Form1 &mainWindow);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();

    void Form_Load() override;
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Command1_Click();
    void StartSysInfo();

    Desktop &m_desktop;
    Form1 &m_mainWindow;

    PictureBox *Image2 = nullptr;
    QPushButton *cmdOK = nullptr;
};
