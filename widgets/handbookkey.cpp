// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/handbookkey.h"

#include "platform/launcher.h"
#include "platform/localpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

#include <cstdio>

namespace {

// The help viewers look for help:pikol in the folders of XDG_DATA_DIRS. A
// program run from its build tree has its handbook in the build's share/
// folder, not installed: the viewers it starts look there first.
void showTheViewersTheBuiltHandbook()
{
    const QString buildTree = QStringLiteral(PIKOL_BUILD_TREE);
    if (!isInFolder(QCoreApplication::applicationDirPath(), buildTree))
        return;
    const QByteArray builtData = QFile::encodeName(QDir(buildTree).filePath(QStringLiteral("share")));
    // Unset, the list means these two.
    const QByteArray dataDirs = qEnvironmentVariableIsEmpty("XDG_DATA_DIRS") ? QByteArrayLiteral("/usr/local/share:/usr/share")
                                                                            : qgetenv("XDG_DATA_DIRS");
    if (!dataDirs.startsWith(builtData + ':'))
        qputenv("XDG_DATA_DIRS", builtData + ':' + dataDirs);
}

} // namespace

HandbookKey::HandbookKey(Launcher &launcher)
    : m_launcher(launcher)
{
    showTheViewersTheBuiltHandbook();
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
