/*
 * Centres, focuses and loads a window on its first show only, with Form_Load last, so it can
 * override both.
 */
#include "platform/formwindow.h"

#include "platform/windowkeeping.h"

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    centreOnScreen(*this);
    if (m_firstFocus)
        m_firstFocus->setFocus();
    Form_Load();
}
