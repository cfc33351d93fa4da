#pragma once

#include "platform/formwindow.h"

class Form1;
class Launcher;
class PictureBox;
class QLineEdit;
class QListWidget;

// The settings window: lists the scheme files of the current folder,
// previews one, makes the chosen one active and opens its gallery.
class Form2 : public FormWindow
{
    Q_OBJECT

public:
    Form2(Form1 &mainWindow, Launcher &launcher);

private:
    void buildControls();

    void Form_Load() override;
    void File1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    Form1 &m_mainWindow;
    Launcher &m_launcher;

    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    QListWidget *File1 = nullptr;
    QLineEdit *Text1 = nullptr;
};
