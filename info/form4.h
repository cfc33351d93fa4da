#pragma once

#include <QImage>
#include <QWidget>

class Form1;
class QPlainTextEdit;

// The version history as fixed, read-only text, over the main window's
// background picture.
class Form4 : public QWidget
{
    Q_OBJECT

public:
    explicit Form4(Form1 &mainWindow);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
    void Command1_Click();

    Form1 &m_mainWindow;
    QImage m_picture;
    bool m_loaded = false;
    QPlainTextEdit *Text1 = nullptr;
};
