// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The way every window of the game opens: its load handler runs once, when
// the window is first shown, after the window is placed and its first control
// has taken the focus. Each window stands on its own, so any other window,
// the one it was opened from too, can come in front of it; closed, it hands
// the focus back to the window it was opened from.
class FormWindow : public QWidget
{
    Q_OBJECT

protected:
    enum class Placement {
        Centred,  // in the middle of the screen
        BySystem, // wherever the window manager puts it
    };

    enum class Icon {
        Program, // the program's
        None,    // none at all: an empty icon, so the program's is not shown
    };

    enum class Taskbar {
        Shown,
        Hidden,
    };

    // The opener is the window this one was opened from, none for the first.
    FormWindow(QWidget *opener, Qt::WindowFlags flags, Placement placement = Placement::Centred,
               Icon icon = Icon::Program, Taskbar taskbar = Taskbar::Shown);

    // The window this one was opened from, while that is open; none for the first.
    QWidget *opener() const { return m_openers.isEmpty() ? nullptr : m_openers.last().data(); }
    // The control that has the focus when the window opens.
    void setFirstFocus(QWidget *control) { m_firstFocus = control; }
    // Windows without a load handler have nothing to do here.
    virtual void Form_Load() {}

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Placement m_placement;
    Taskbar m_taskbar;
    // The windows this one was opened from, through others, the nearest last.
    QList<QPointer<QWidget>> m_openers;
    QWidget *m_firstFocus = nullptr;
    bool m_loaded = false;
};
