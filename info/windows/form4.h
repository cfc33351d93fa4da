// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/formwindow.h"

#include <QImage>

// The version history as fixed, read-only text, over the main window's
// background picture.
class Form4 : public FormWindow
{
    Q_OBJECT

public:
    Form4(const QImage &background, QWidget *opener);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load() override;
    void Command1_Click();

    const QImage &m_background;
    QImage m_picture;
};
