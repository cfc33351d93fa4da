// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schemeimport.h"

#include "gamefolder/fileerror.h"
#include "schemes/core/schemesharing.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

// Tells finishAll that a worker has ended.
std::mutex ending;
std::condition_variable ended;

// The imports under way; touched on the thread that starts them only.
QList<QPointer<SchemeImport>> &underWay()
{
    static QList<QPointer<SchemeImport>> imports;
    return imports;
}

} // namespace

// The worker holds its own copies of the arguments. The outcome is queued to the calling thread,
// so the caller can still connect to done and failed after this returns.
SchemeImport *SchemeImport::start(const GameFolder &folder, const NativePath &sharedFile, const ArchiveLimits &limits)
{
    auto *import = new SchemeImport;
    underWay().append(import);
    import->m_worker = std::thread([import, folder, sharedFile, limits] {
        std::optional<MadeScheme> made;
        QString failure;
        bool cancelled = false;
        try {
            made = addSharedScheme(folder, sharedFile, limits, &import->m_cancelled);
        } catch (const FileError &error) {
            failure = error.userMessage();
        } catch (const SchemeImportCancelled &) {
            cancelled = true;
        }
        // Told first, then marked finished: finishAll, woken by the mark,
        // finds the telling posted. Deleting the import waits for this
        // thread, so the mark never outlives it.
        QMetaObject::invokeMethod(
            import,
            [import, made, failure, cancelled] {
                if (made)
                    emit import->done(*made);
                else if (!cancelled)
                    emit import->failed(failure);
                import->finish();
            },
            Qt::QueuedConnection);
        {
            // Marked under the mutex, so the mark cannot slip in between finishAll's test and its
            // sleep and leave the wake-up unheard.
            const std::lock_guard lock(ending);
            import->m_finished = true;
        }
        ended.notify_all();
    });
    return import;
}

// The flag goes up before the join, so the worker can stop early. An outcome still queued is
// dropped with the object, and neither signal is emitted.
SchemeImport::~SchemeImport()
{
    m_cancelled = true;
    if (m_worker.joinable())
        m_worker.join();
}

void SchemeImport::finish()
{
    // Taken off the list before the delete, while its QPointer still compares equal to this.
    underWay().removeAll(this);
    delete this;
}

void SchemeImport::stopAll()
{
    const QList<QPointer<SchemeImport>> imports = underWay();
    underWay().clear();
    for (const QPointer<SchemeImport> &import : imports)
        delete import.data();
}

bool SchemeImport::finishAll(int msecs)
{
    // One deadline serves all imports: of 100 ms, if the first takes 80, the second has 20 left.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(msecs);
    for (const QPointer<SchemeImport> &import : underWay()) {
        std::unique_lock lock(ending);
        ended.wait_until(lock, deadline, [&import] { return !import || import->m_finished.load(); });
    }
    // Delivers the queued outcomes without an event loop. Each runs finish, which shortens the
    // list, so this must come after the loop over it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // An import that outlasted the deadline is still listed, which gives false.
    return underWay().isEmpty();
}
