// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/formwindow.h"

#include "platform/taskbar.h"
#include "widgets/accessibility.h"
#include "widgets/designedstate.h"
#include "widgets/windowkeeping.h"

#include <QCloseEvent>
#include <QIcon>

// No window has a parent: a window manager keeps a window above its parent.
FormWindow::FormWindow(QWidget *opener, Qt::WindowFlags flags, Placement placement, Icon icon, Taskbar taskbar)
    : QWidget(nullptr, flags)
    , m_placement(placement)
    , m_taskbar(taskbar)
{
    if (auto *form = qobject_cast<FormWindow *>(opener))
        m_openers = form->m_openers;
    if (opener)
        m_openers.append(opener);
    if (icon == Icon::None)
        setWindowIcon(QIcon());
    installAccessibility();
}

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_taskbar == Taskbar::Hidden)
        keepOutOfTaskbar(*windowHandle());
    keepDesignedState(*this);
    if (m_placement == Placement::Centred)
        centreOnScreen(*this);
    if (m_firstFocus)
        m_firstFocus->setFocus();
    Form_Load();
}

// The window it was opened from may have closed meanwhile; then the one that
// window was opened from takes the focus.
void FormWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && isActiveWindow())
        activateNearestShown(m_openers);
}
