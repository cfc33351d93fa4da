#pragma once

#include <QWidget>

// The way every window of the game opens: its load handler runs once, when the
// window is first shown; the window is then centred on the screen and its
// first control takes the focus.
class FormWindow : public QWidget
{
    Q_OBJECT

protected:
    using QWidget::QWidget;

    // The control that has the focus when the window opens.
    void setFirstFocus(QWidget *control) { m_firstFocus = control; }
    virtual void Form_Load() = 0;

    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_firstFocus = nullptr;
    bool m_loaded = false;
};
