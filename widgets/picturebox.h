// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

// A picture box: either scales its picture to the box, or takes the size of
// each picture it is given (growing right and down from its top-left corner).
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    enum class Sizing { Stretch, Natural };

    PictureBox(Sizing sizing, QWidget *parent);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

    // Natural sizing resizes the box to the picture now; stretching keeps the
    // size the box has at that moment.
    void setSizing(Sizing sizing);
    Sizing sizing() const { return m_sizing; }

    // The sunken edge of a classic picture box, two pixels wide, drawn inside
    // the box round its picture; a box of natural size grows by it.
    void setSunkenEdge();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToPicture();

    Sizing m_sizing;
    int m_edge = 0;
    QImage m_picture;
};
