// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/picturebox.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Makers of the controls the windows are built from, each named as the window
// names it and placed in device-independent pixels (see twips.h). A control
// made later covers those made before it.
QFont makeFont(const QString &family, qreal points, bool bold = false);
// The font of every control that sets none of its own.
QFont windowDefaultFont();

// The yellow of the main window, the gallery and the about window.
inline const QColor windowYellow(0xFF, 0xFF, 0x00);

// Paints a widget's background in one colour.
void fillBackground(QWidget *widget, const QColor &colour);
// The colour of a widget's text, and of outlines drawn on it.
void setTextColour(QWidget *widget, const QColor &colour);

// A label with no background, its text at the top left.
QLabel *makeLabel(QWidget *parent, const char *name, QRect rect, const QString &text);
// A picture of the program; on a screen of more than one device pixel per
// pixel, its drawing at twice the size ("name@2x"), where there is one. Either
// way it measures the same in pixels.
QImage loadSharpPicture(const QString &name);
// A window icon of the program's own pictures, one for each size, read as
// loadSharpPicture reads them: QIcon::addFile would ask every image plugin
// installed whether it reads PNG.
QIcon makeIcon(const QStringList &names);
// A box made with no picture name starts empty; a named picture is loaded sharp.
PictureBox *makePictureBox(QWidget *parent, const char *name, QRect rect, PictureBox::Sizing sizing,
                           const QString &picture);
QWidget *makeOutline(QWidget *parent, const char *name, QRect rect);
QPushButton *makeButton(QWidget *parent, const char *name, QRect rect, const QString &caption);
