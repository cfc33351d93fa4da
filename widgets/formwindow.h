// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The way every window of the game opens: its load handler runs once, when
// the window is first shown, after the window is placed and its first control
// has taken the focus.
class FormWindow : public QWidget
{
    Q_OBJECT

protected:
    enum class Placement {
        Centred,  // in the middle of the screen
        BySystem, // wherever the window manager puts it
    };

    enum class Icon {
        Inherited, // its parent's, or the program's
        None,      // none at all: an empty icon, so no other is inherited
    };

    FormWindow(QWidget *parent, Qt::WindowFlags flags, Placement placement = Placement::Centred,
               Icon icon = Icon::Inherited);

    // The control that has the focus when the window opens.
    void setFirstFocus(QWidget *control) { m_firstFocus = control; }
    // Windows without a load handler have nothing to do here.
    virtual void Form_Load() {}

    void showEvent(QShowEvent *event) override;

private:
    Placement m_placement;
    QWidget *m_firstFocus = nullptr;
    bool m_loaded = false;
};
