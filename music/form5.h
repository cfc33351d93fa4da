#pragma once

#include <QWidget>

#include <array>

class Form1;
class QPushButton;
class QRadioButton;

// The music window "Hudba": six option buttons for the six tracks. "Ok"
// records the choice, switches the main window's music to it and closes.
class Form5 : public QWidget
{
    Q_OBJECT

public:
    explicit Form5(Form1 &mainWindow);

private:
    void buildControls();
    void Command1_Click();
    QString chosenTrack() const;

    Form1 &m_mainWindow;
    QPushButton *Command1 = nullptr;
    std::array<QRadioButton *, 6> options{}; // Option1 to Option6
};
