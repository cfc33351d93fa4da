// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/tempfolder.h"

#include <QDir>
#include <QFile>

// Runs with PATH holding only a folder of the programs a test installs, in
// the fresh folder of the fixture it extends.
template<typename Fixture = InTempFolder>
class WithProgramsOnPath : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        m_path = qgetenv("PATH");
        Fixture::makeFolder(QStringLiteral("bin"));
        qputenv("PATH", QFile::encodeName(Fixture::path(QStringLiteral("bin"))));
    }

    void TearDown() override
    {
        qputenv("PATH", m_path);
        Fixture::TearDown();
    }

    // A shell script of that name, doing what `script` says in the fixture's
    // folder.
    QString install(const QString &program, const QByteArray &script = {}) const
    {
        const QString path = Fixture::path(QStringLiteral("bin/") + program);
        Fixture::writeBytes(path, "#!/bin/sh\ncd '" + QFile::encodeName(Fixture::path()) + "' || exit 1\n" + script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private:
    QByteArray m_path;
};

using ProgramsOnPath = WithProgramsOnPath<>;
