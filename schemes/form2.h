#pragma once

#include <QWidget>

class Form1;
class Launcher;
class PictureBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The settings window: lists the scheme files of the current folder,
// previews one, makes the chosen one active and opens its gallery.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    Form2(Form1 &mainWindow, Launcher &launcher);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();

    void Form_Load();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    Form1 &m_mainWindow;
    Launcher &m_launcher;
    bool m_loaded = false;

    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    QListWidget *File1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
};
