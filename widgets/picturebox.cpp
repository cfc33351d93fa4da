// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picturebox.h"

#include <QPainter>

PictureBox::PictureBox(Sizing sizing, QWidget *parent)
    : QWidget(parent)
    , m_sizing(sizing)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    fitToPicture();
    update();
}

void PictureBox::setSizing(Sizing sizing)
{
    m_sizing = sizing;
    fitToPicture();
    update();
}

void PictureBox::fitToPicture()
{
    if (m_sizing == Sizing::Natural && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_sizing == Sizing::Stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(QPoint(0, 0), m_picture);
    }
}
