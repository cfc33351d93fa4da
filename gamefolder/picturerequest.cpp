// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/picturerequest.h"

#include "gamefolder/picturecache.h"
#include "gamefolder/picturefile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <vector>

namespace {

// Counted apart from the worker, so asking does not make one.
std::atomic<int> decodingsUnderWay = 0;

using Answer = PictureRequest::Answer;

// The worker thread and the decodings it has under way. Lives on the window
// thread, which alone touches the cache; each decoding comes back to it as
// a queued call.
class PictureWorker : public QObject
{
public:
    PictureWorker()
    {
        // One at a time: a picture the reels wait for is never held up by many others.
        m_pool.setMaxThreadCount(1);
    }

    // Runs on the window thread. A key already under way only gains one more answer, so two
    // requests for the same picture at the same size cost one decoding.
    void decode(const GameFolder &folder, const QString &found, const PictureKey &key, qreal devicePixelRatio,
                const Answer &answer)
    {
        for (Decoding &decoding : m_decodings) {
            if (decoding.key == key) {
                decoding.answers.push_back(answer);
                return;
            }
        }
        m_decodings.push_back({key, {answer}});
        ++decodingsUnderWay;
        // The job works on its own copies and leaves m_decodings alone, so that list needs no
        // lock.
        m_pool.start([this, folder, found, key, devicePixelRatio] {
            std::optional<CachedPicture> decoded;
            try {
                PictureFile file(folder, found);
                QImage picture = file.decode(key.scaledTo, devicePixelRatio);
                // The stamp comes from the file opened here, not the one ask() looked at, so the
                // cache entry describes the bytes that were decoded.
                decoded.emplace(CachedPicture{key, file.stamp(), decodingTimeNs(), std::move(picture)});
            } catch (const PictureError &) {
            }
            // Queued before the count falls: once the count is back at zero, the result is already
            // posted to the window thread. An empty result stands for a PictureError.
            QMetaObject::invokeMethod(this, [this, key, decoded] { finished(key, decoded); }, Qt::QueuedConnection);
            --decodingsUnderWay;
        });
    }

    bool finish(int msecs)
    {
        m_pool.waitForDone(msecs);
        // Delivers the queued finished() calls now, without waiting for the event loop. Answers
        // run inside this call and may start new decodings, which also makes the result false.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        return m_decodings.empty();
    }

private:
    struct Decoding
    {
        PictureKey key;
        std::vector<Answer> answers;
    };

    void finished(const PictureKey &key, const std::optional<CachedPicture> &decoded)
    {
        const auto decoding = std::find_if(m_decodings.begin(), m_decodings.end(),
                                           [&](const Decoding &under) { return under.key == key; });
        if (decoding == m_decodings.end())
            return;
        // The answers are taken out and the entry erased before any is called, because an answer
        // may ask again and change m_decodings.
        const std::vector<Answer> answers = std::move(decoding->answers);
        m_decodings.erase(decoding);
        if (decoded)
            pictureCache().keep(*decoded);
        const std::optional<QImage> picture = decoded ? std::optional(decoded->picture) : std::nullopt;
        for (const Answer &answer : answers)
            answer(picture);
    }

    std::vector<Decoding> m_decodings;
    // Last, so it is gone, every decoding finished, before the rest.
    QThreadPool m_pool;
};

PictureWorker &worker()
{
    static PictureWorker pictures;
    return pictures;
}

} // namespace

PictureRequest::PictureRequest()
    : m_asked(std::make_shared<quint64>(0))
{
}

PictureRequest::~PictureRequest() = default;

void PictureRequest::ask(const GameFolder &folder, const QString &fileName, QSize scaledTo, qreal devicePixelRatio,
                         const Answer &answer)
{
    // Even an empty name or a cached picture raises the count, so an earlier decoding still under
    // way can no longer answer.
    const quint64 asked = ++*m_asked;
    if (fileName.isEmpty())
        return answer(QImage());
    try {
        PictureFile file(folder, fileName);
        const PictureKey key(file.cacheName(), scaledTo, devicePixelRatio);
        if (pictureCache().find(key, file.stamp()) || file.isCheapToDecode())
            return answer(cachedOrDecoded(file, key, devicePixelRatio));
        // After a second ask() the count is 2, so the first one's answer, holding 1, is dropped,
        // though its picture still reaches the cache. The weak pointer drops it likewise once the
        // request is gone.
        worker().decode(folder, file.found(), key, devicePixelRatio, [count = std::weak_ptr(m_asked), asked, answer](const auto &picture) {
            if (const auto current = count.lock(); current && *current == asked)
                answer(picture);
        });
    } catch (const PictureError &) {
        answer(std::nullopt);
    }
}

bool finishPictureDecoding(int msecs)
{
    return worker().finish(msecs);
}

bool pictureDecodingUnderWay()
{
    // Zero does not mean the answers were given: they may still wait in the window thread's queue.
    return decodingsUnderWay > 0;
}
