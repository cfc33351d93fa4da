// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/plainmessage.h"

#include <QMessageBox>

// The box deletes itself once closed, since open() returns at once and no pointer is kept.
void showPlainMessage(QWidget *parent, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("PIKOL"), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
