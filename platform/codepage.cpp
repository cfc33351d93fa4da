// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char *codePageName = "windows-1250";
}

QString decodeWindows1250(QByteArrayView bytes)
{
    QStringDecoder decoder(codePageName);
    return decoder.decode(bytes);
}

QByteArray encodeWindows1250(QStringView text)
{
    QStringEncoder encoder(codePageName);
    return encoder.encode(text);
}
