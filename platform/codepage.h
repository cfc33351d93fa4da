// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Item files hold single-byte Central European text (Windows-1250); inside the
// program everything is Unicode. These two are the only crossing points.
// The five bytes the code page leaves undefined map to the C1 controls of the
// same number, so any byte sequence survives a read and a write unchanged.
QString decodeWindows1250(QByteArrayView bytes);
QByteArray encodeWindows1250(QStringView text);
