// SPDX-License-Identifier: GPL-3.0-or-later
#include "romanface.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Paints one die face in layers, each covering part of the one before: a shadow, the stone tile
// with its thick border, a thin inner frame, and the numeral twice. `value` indexes the numeral
// table directly, so callers must keep it within 1 to 6.
constexpr int Width = 161;
constexpr int Height = 157;

QString romanNumeral(int value)
{
    static const char *const numerals[] = {"", "I", "II", "III", "IV", "V", "VI"};
    return QString::fromLatin1(numerals[value]);
}

} // namespace

QImage drawRomanFace(int value)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the tile leaves a margin uncovered.
    image.fill(QColor(250, 250, 250));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The tile ends at x = 157 and y = 153, so the shifted shadow and the border's outer 1.5
    // pixels still fit in 161×157.
    const QRectF tile(4.0, 4.0, Width - 8.0, Height - 8.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 200, 185));
    painter.drawRoundedRect(tile.translated(1.5, 2.0), 10, 10);

    // Ivory stone, lit from the top left.
    QLinearGradient stone(tile.topLeft(), tile.bottomRight());
    stone.setColorAt(0.0, QColor(255, 250, 232));
    stone.setColorAt(1.0, QColor(228, 214, 184));
    painter.setBrush(stone);
    painter.setPen(QPen(QColor(120, 30, 30), 3.0));
    painter.drawRoundedRect(tile, 10, 10);
    painter.setPen(QPen(QColor(120, 30, 30), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(tile.adjusted(7, 7, -7, -7), 6, 6);

    QFont font(QStringLiteral("Liberation Serif"));
    // Chosen by value, not by width: V gets 58 like VIII's narrower neighbours III, IV and VI.
    font.setPixelSize(value >= 3 ? 58 : 70);
    font.setBold(true);
    painter.setFont(font);
    // A lighter copy below the letters makes them look carved.
    painter.setPen(QColor(255, 255, 245));
    painter.drawText(tile.translated(1.0, 1.5), Qt::AlignCenter, romanNumeral(value));
    painter.setPen(QColor(140, 25, 25));
    painter.drawText(tile, Qt::AlignCenter, romanNumeral(value));
    return image;
}
