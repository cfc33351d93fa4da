// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A one-pixel rectangle outline in the window-text colour with a see-through
// inside; clicks pass through it.
class Outline : public QWidget
{
    Q_OBJECT

public:
    explicit Outline(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
