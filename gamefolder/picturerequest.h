// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The pictures of one place that shows a picture at a time: a reel, the
// preview, a face of the gallery. A picture that is cached, or cheap to
// decode, is answered before ask returns; any other is decoded on a worker
// thread, so no picture holds the window thread, and answered on the window
// thread once it is decoded, unless another picture was asked for here since
// or the request is gone. Two places asking for the same picture share one
// decoding. The answer is the picture (empty for an empty name), or nothing
// when it cannot be shown (see decodePicture).
class PictureRequest
{
public:
    using Answer = std::function<void(const std::optional<QImage> &picture)>;

    PictureRequest();
    ~PictureRequest();
    PictureRequest(const PictureRequest &) = delete;
    PictureRequest &operator=(const PictureRequest &) = delete;

    void ask(const GameFolder &folder, const QString &fileName, QSize scaledTo, qreal devicePixelRatio,
             const Answer &answer);

private:
    // Counts the pictures asked for, so an answer knows whether it is the last.
    std::shared_ptr<quint64> m_asked;
};

// Waits at most msecs for the pictures being decoded and answers them now;
// true when none is left. For tests and benchmarks; the windows never wait.
bool finishPictureDecoding(int msecs);

// Whether the worker has a picture to decode or is decoding one. Nothing it
// decodes is kept on disk, so a program that ends need not wait for it.
bool pictureDecodingUnderWay();
