#pragma once

#include "platform/desktop.h"

#include <QWidget>

class Form1;
class PictureBox;
class QPushButton;

// The program's title, version and notices, with launchers for the system's
// information program and its help.
class frmAbout : public QWidget
{
    Q_OBJECT

public:
    frmAbout(Desktop &desktop, Form1 &mainWindow);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Command1_Click();
    void StartSysInfo();

    Desktop &m_desktop;
    Form1 &m_mainWindow;
    bool m_loaded = false;

    PictureBox *Image2 = nullptr;
    QPushButton *cmdOK = nullptr;
};
