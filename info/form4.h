#pragma once

#include "platform/formwindow.h"

#include <QImage>

class Form1;

// The version history as fixed, read-only text, over the main window's
// background picture.
class Form4 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form4(Form1 &mainWindow);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load() override;
    void Command1_Click();

    Form1 &m_mainWindow;
    QImage m_picture;
};
