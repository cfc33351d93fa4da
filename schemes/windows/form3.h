// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/formwindow.h"

#include <QImage>
#include <QString>

#include <array>

class PictureBox;

// The gallery: all six pictures of a scheme file in two rows of three,
// read once when the window first shows.
class Form3 : public FormWindow
{
    Q_OBJECT

public:
    Form3(const QString &schemeFile, const QImage &background, QWidget *opener);

private:
    void Form_Load() override;

    QString m_schemeFile;
    QImage m_background;

    std::array<PictureBox *, 6> faceImages{}; // Image1 to Image6
    PictureBox *Image7 = nullptr;
};
