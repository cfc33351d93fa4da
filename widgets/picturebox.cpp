// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picturebox.h"

#include <QPainter>
#include <qdrawutil.h>

// Paints an image in a widget that lets mouse events through to what lies beneath. Each setter
// stores its value, refits the box and asks for a repaint, so size and painting follow the latest
// values.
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

void PictureBox::setSunkenEdge()
{
    m_edge = 2;
    fitToPicture();
    update();
}

void PictureBox::fitToPicture()
{
    // An image of 400 by 200 with pixel ratio 2 and the edge makes a box of 204 by 104; a null one
    // leaves the size as it is.
    if (m_sizing == Sizing::Natural && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize() + QSize(2 * m_edge, 2 * m_edge));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_edge > 0)
        qDrawWinPanel(&painter, rect(), palette(), true);
    if (m_picture.isNull())
        return;
    const QRect inside = rect().adjusted(m_edge, m_edge, -m_edge, -m_edge);
    if (m_sizing == Sizing::Stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(inside, m_picture);
    } else {
        painter.drawImage(inside.topLeft(), m_picture);
    }
}
