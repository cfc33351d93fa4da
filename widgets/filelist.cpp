// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/filelist.h"

#include <QAccessible>
#include <QFocusEvent>

void FileList::focusInEvent(QFocusEvent *event)
{
    // The focus comes back to the selected item, so the arrow keys go on from it.
    if (!currentIndex().isValid() && !selectedIndexes().isEmpty())
        selectionModel()->setCurrentIndex(selectedIndexes().constFirst(), QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(event);
    // Qt tells of the item before it tells of the list itself.
    QMetaObject::invokeMethod(this, &FileList::announceCurrentItem, Qt::QueuedConnection);
}

void FileList::announceCurrentItem()
{
    if (!hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentIndex().row());
    QAccessible::updateAccessibility(&focus);
}

// A menu of the list's own takes the focus only for a moment.
void FileList::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}
