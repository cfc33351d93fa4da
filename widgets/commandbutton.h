// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button whose caption wraps onto more lines when it does not fit on
// one and the button is high enough, as the game's small buttons need. Enter
// presses a focused button, as Space does, in every window.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(const QString &caption, QWidget *parent);

    // Where the caption is drawn, and whether it wraps there.
    QRect captionArea() const;
    bool captionWraps() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
