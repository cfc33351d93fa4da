// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A home folder of the test's own while this lives ($HOME and
// $XDG_DATA_HOME), so the desktop's trash is a folder the test can look into.
class TestHome
{
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    // The names of the files and folders in the trash.
    QStringList trashed() const;
    // Where a name moved to the trash lies now.
    QString inTrash(const QString &name) const;

private:
    QTemporaryDir m_home;
    std::optional<QByteArray> m_previousHome;
    std::optional<QByteArray> m_previousDataHome;
};
