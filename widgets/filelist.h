// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

// A list of file names to pick from. Screen readers take a list's current
// item for the focused one, wherever the focus is, so this list has a
// current item only while it has the focus; its selection stays. Taking the
// focus, the list is announced, then its current item.
class FileList : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void announceCurrentItem();
};
