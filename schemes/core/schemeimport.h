// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"
#include "schemes/core/schemearchive.h"
#include "schemes/core/schememaking.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

// A shared scheme brought in (addSharedScheme) on a thread of its own, so
// the windows answer however large the file. It tells how it ended on the
// thread that started it, then deletes itself.
class SchemeImport : public QObject
{
    Q_OBJECT

public:
    static SchemeImport *start(const GameFolder &folder, const NativePath &sharedFile,
                               const ArchiveLimits &limits = {});

    // Stops every import under way and waits for them: each leaves the folder
    // as it was, or done, whichever it had come to. Before the program ends.
    static void stopAll();
    // Waits at most msecs for every import under way and tells how each
    // ended; true when none is left. For tests and benchmarks; the windows
    // never wait.
    static bool finishAll(int msecs);

signals:
    void done(const MadeScheme &made);
    // Refused or failed, in the sentence the user is told.
    void failed(const QString &message);

private:
    SchemeImport() = default;
    ~SchemeImport() override;
    void finish();

    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_finished{false};
    std::thread m_worker;
};
