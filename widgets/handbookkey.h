// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Launcher;

// F1 in any window of the program opens the handbook in the desktop's help
// viewer; where the desktop has none, one line on stderr says so. Watches
// the whole application from the moment it is made until it goes.
class HandbookKey final : public QObject
{
    Q_OBJECT

public:
    explicit HandbookKey(Launcher &launcher);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Launcher &m_launcher;
};
