// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testhome.h"

#include <QDir>

namespace {

// Points HOME and XDG_DATA_HOME into a temporary folder and puts the old values back at the end.
// The old values are taken in the initialiser list, before the constructor body overwrites them;
// null stands for a variable that was unset, so restore() unsets it again and does not leave it
// empty.
std::optional<QByteArray> valueOf(const char *variable)
{
    if (!qEnvironmentVariableIsSet(variable))
        return std::nullopt;
    return qgetenv(variable);
}

void restore(const char *variable, const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(variable, *value);
    else
        qunsetenv(variable);
}

} // namespace

TestHome::TestHome()
    : m_previousHome(valueOf("HOME"))
    , m_previousDataHome(valueOf("XDG_DATA_HOME"))
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".local/share"))));
}

TestHome::~TestHome()
{
    restore("HOME", m_previousHome);
    restore("XDG_DATA_HOME", m_previousDataHome);
}

QStringList TestHome::trashed() const
{
    // An empty name gives the trash folder itself; while that folder does not exist the list is
    // empty.
    return QDir(inTrash({})).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

QString TestHome::inTrash(const QString &name) const
{
    return m_home.filePath(QStringLiteral(".local/share/Trash/files/") + name);
}
