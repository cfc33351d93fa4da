// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/formwindow.h"

#include "widgets/accessibility.h"
#include "widgets/windowkeeping.h"

#include <QIcon>

FormWindow::FormWindow(QWidget *parent, Qt::WindowFlags flags, Placement placement, Icon icon)
    : QWidget(parent, flags)
    , m_placement(placement)
{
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
    if (m_placement == Placement::Centred)
        centreOnScreen(*this);
    if (m_firstFocus)
        m_firstFocus->setFocus();
    Form_Load();
}
