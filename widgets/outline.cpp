// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/outline.h"

#include <QPainter>

Outline::Outline(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Each side is filled a pixel wide rather than stroked, so on a screen of
// more device pixels to a pixel it is as wide as the pixel, and it covers the
// edge pixels of what it frames.
void Outline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    painter.fillRect(0, 0, width(), 1, colour);
    painter.fillRect(0, height() - 1, width(), 1, colour);
    painter.fillRect(0, 0, 1, height(), colour);
    painter.fillRect(width() - 1, 0, 1, height(), colour);
}
