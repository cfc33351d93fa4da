// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/handbookkey.h"

#include "platform/launcher.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <cstdio>

HandbookKey::HandbookKey(Launcher &launcher)
    : m_launcher(launcher)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HandbookKey::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    // Holding the key down opens one viewer, not one for every repeat.
    if (!key->isAutoRepeat() && !m_launcher.start(handbookCommandLine, LaunchWindow::Normal)) {
        const QString message = tr("Příručku nelze otevřít: chybí prohlížeč nápovědy (yelp nebo khelpcenter).");
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
    return true;
}
