// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/startrequest.h"

#include <QDataStream>
#include <QIODevice>
#include <QUrl>

#include <optional>

namespace {

const QString activationTokenKey = QStringLiteral("activation-token");
const QString startupIdKey = QStringLiteral("desktop-startup-id");

// A request names a file or two; anything longer is not one of ours.
constexpr quint32 longestMessage = 64 * 1024;
constexpr qsizetype lengthSize = sizeof(quint32);
constexpr quint32 messageMark = 0x50494b32; // "PIK2": files by their bytes

// The length is big-endian, QDataStream's default: 00 00 00 10 is 16. The caller makes sure that
// four bytes are there.
quint32 messageLength(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    quint32 length = 0;
    stream >> length;
    return length;
}

// The files one by one: QDataStream would make room for as many as a
// list's count claims before it reads one.
std::optional<StartRequest> decodeRequest(const QByteArray &body)
{
    QDataStream stream(body);
    stream.setVersion(QDataStream::Qt_6_0);
    quint32 mark = 0;
    quint32 files = 0;
    stream >> mark >> files;
    // Each file takes at least the four bytes of its own length, so a count above the body's size
    // cannot be true.
    if (mark != messageMark || files > quint32(body.size()))
        return std::nullopt;
    StartRequest request;
    // Stops at the first failed read, so a false count costs no more rounds than the body has data
    // for. The name added by that failed read is dropped with the whole request below.
    for (quint32 file = 0; file < files && stream.status() == QDataStream::Ok; ++file) {
        QByteArray name;
        stream >> name;
        request.files.append(NativePath(name));
    }
    stream >> request.activationToken >> request.startupId;
    // A failed read leaves its status set, so one check covers all the fields; bytes left over
    // refuse the request too.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    return request;
}

} // namespace

QStringList fileUris(const QList<NativePath> &files)
{
    QStringList uris;
    for (const NativePath &file : files)
        uris.append(file.url().toString(QUrl::FullyEncoded));
    return uris;
}

StartRequest requestFrom(const QStringList &uris, const QVariantMap &platformData)
{
    StartRequest request;
    for (const QString &uri : uris) {
        const NativePath file = NativePath::fromUrl(QUrl(uri, QUrl::StrictMode));
        if (!file.isEmpty())
            request.files.append(file);
    }
    // A missing key gives an empty string, which platformData in turn leaves out.
    request.activationToken = platformData.value(activationTokenKey).toString();
    request.startupId = platformData.value(startupIdKey).toString();
    return request;
}

QVariantMap platformData(const StartRequest &request)
{
    QVariantMap data;
    if (!request.activationToken.isEmpty())
        data.insert(activationTokenKey, request.activationToken);
    if (!request.startupId.isEmpty())
        data.insert(startupIdKey, request.startupId);
    return data;
}

QByteArray socketMessage(const StartRequest &request)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    // Both ends must set the same stream version and keep the same field order, or decodeRequest
    // misreads the body.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << messageMark << quint32(request.files.size());
    for (const NativePath &file : request.files)
        stream << file.bytes();
    stream << request.activationToken << request.startupId;
    QByteArray message;
    // The length counts the body only. A request with no files and two empty strings has a body of
    // 4 + 4 + 4 + 4 = 16 bytes and makes a message of 20.
    QDataStream(&message, QIODevice::WriteOnly) << quint32(body.size());
    return message + body;
}

ReceivedMessage receivedMessage(const QByteArray &bytes)
{
    using State = ReceivedMessage::State;
    // The default result is Incomplete, which tells the reader to keep its bytes and wait for
    // more.
    if (bytes.size() < lengthSize)
        return {};
    const quint32 length = messageLength(bytes);
    // An overlong length is refused as soon as its four bytes are in, before any body is
    // collected. With a length of 16, 19 bytes are incomplete, 20 are whole and 21 are refused.
    if (length > longestMessage || bytes.size() > lengthSize + qsizetype(length))
        return {State::Refused, {}};
    if (bytes.size() < lengthSize + qsizetype(length))
        return {};
    const std::optional<StartRequest> request = decodeRequest(bytes.mid(lengthSize));
    if (!request)
        return {State::Refused, {}};
    return {State::Whole, *request};
}
