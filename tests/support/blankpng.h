// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>

// A black greyscale PNG of any declared size and bit depth (1 or 8), whole
// and valid, made without the picture in memory: its rows are all zero
// bytes, so one deflated stretch of zeros, repeated, makes its data. 60000 by
// 60000 pixels at 8 bits take 3.5 MB.
QByteArray blankPng(QSize size, int bitDepth);
