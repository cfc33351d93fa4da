// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

// What gzip data holds, every member of it one after the other; nothing when
// the data is cut short or damaged, or would unpack to more than limit bytes,
// so a small file cannot stand for gigabytes.
std::optional<QByteArray> gunzip(const QByteArray &gzip, qsizetype limit);

// Whether data starts as gzip data does.
bool looksGzipped(const QByteArray &data);
