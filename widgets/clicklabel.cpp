// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/clicklabel.h"

#include <QMouseEvent>

// Accepts each press so that the release comes here too, and emits clicked() for a left-button
// release inside the label.
void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
