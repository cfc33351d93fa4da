// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/formwindow.h"

#include "widgets/accessibility.h"
#include "widgets/windowkeeping.h"

FormWindow::FormWindow(QWidget *parent, Qt::WindowFlags flags, Placement placement)
    : QWidget(parent, flags)
    , m_placement(placement)
{
    installAccessibility();
}

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_placement == Placement::Centred)
        centreOnScreen(*this);
    if (m_firstFocus)
        m_firstFocus->setFocus();
    Form_Load();
}
