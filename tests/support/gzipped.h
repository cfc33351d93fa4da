// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Data as gzip writes it, as an .svgz file holds its drawing.
QByteArray gzipped(const QByteArray &plain);
