// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A real file system that fills up soon: a small tmpfs mounted on a new
// folder for as long as this lives. Mounting needs root, as the tests have
// in CI; elsewhere mounted() is false and says why.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString &folder, const QByteArray &size);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const { return m_refusal.isEmpty(); }
    const QString &refusal() const { return m_refusal; }

    // Fills what is left of it with a file of that name.
    static void fill(const QString &fileName);

private:
    QByteArray m_folder;
    QString m_refusal;
};
