// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of a track, read only from a regular file of at most
// `trackSizeLimit` bytes. A FIFO, a device such as /dev/zero, a folder or
// a larger file gives nothing, and the open never waits for a writer.
constexpr qint64 trackSizeLimit = 64 * 1024 * 1024;

std::optional<QByteArray> readTrackFile(const QString &fileName);
