// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/formwindow.h"
#include "widgets/windowkeeping.h"

#include <QImage>

class ActiveScheme;
class Form3;
class Launcher;
class PictureBox;
class QLineEdit;
class QListWidget;

// The settings window: lists the scheme files of the current folder,
// previews one, makes the chosen one active and opens its gallery. The
// gallery is kept by the caller, as it outlives this window.
class Form2 : public FormWindow
{
    Q_OBJECT

public:
    Form2(ActiveScheme &scheme, const QImage &background, Launcher &launcher, WindowSlot<Form3> &gallery,
          QWidget *opener);

private:
    void buildControls();

    void Form_Load() override;
    void File1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    ActiveScheme &m_scheme;
    const QImage &m_background;
    Launcher &m_launcher;
    WindowSlot<Form3> &m_gallery;

    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    QListWidget *File1 = nullptr;
    QLineEdit *Text1 = nullptr;
};
