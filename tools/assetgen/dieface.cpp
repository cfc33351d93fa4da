// SPDX-License-Identifier: GPL-3.0-or-later
#include "dieface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <vector>

namespace {

constexpr int Width = 161;
constexpr int Height = 157;

// Pip centres as fractions of the inner face, laid out as on a real die.
std::vector<QPointF> pipLayout(int pips)
{
    constexpr double lo = 0.23;
    constexpr double mid = 0.5;
    constexpr double hi = 0.77;
    const QPointF centre(mid, mid);
    const QPointF topLeft(lo, lo), topRight(hi, lo);
    const QPointF bottomLeft(lo, hi), bottomRight(hi, hi);
    const QPointF midLeft(lo, mid), midRight(hi, mid);

    switch (pips) {
    case 1: return {centre};
    case 2: return {topRight, bottomLeft};
    case 3: return {topRight, centre, bottomLeft};
    case 4: return {topLeft, topRight, bottomLeft, bottomRight};
    case 5: return {topLeft, topRight, centre, bottomLeft, bottomRight};
    case 6: return {topLeft, topRight, midLeft, midRight, bottomLeft, bottomRight};
    default: return {};
    }
}

void drawPip(QPainter &painter, QPointF centre, double radius)
{
    // A faint rim of lighter green below the hole makes it look sunk in.
    painter.setBrush(QColor(120, 235, 110));
    painter.drawEllipse(centre + QPointF(0.8, 1.6), radius, radius);

    QRadialGradient hole(centre + QPointF(-radius * 0.3, -radius * 0.3), radius * 1.4);
    hole.setColorAt(0.0, QColor(45, 45, 45));
    hole.setColorAt(1.0, QColor(0, 0, 0));
    painter.setBrush(hole);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

QImage drawDieFace(int pips)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QRectF outer(3.0, 3.0, Width - 6.0, Height - 6.0);
    constexpr double outerRadius = 24.0;

    // Soft grey shadow on the white so the die stands off the page.
    painter.setBrush(QColor(215, 215, 215));
    painter.drawRoundedRect(outer.translated(1.5, 2.0), outerRadius, outerRadius);

    // The darker green rim reads as the die's rounded edge.
    QLinearGradient rim(outer.topLeft(), outer.bottomRight());
    rim.setColorAt(0.0, QColor(40, 150, 40));
    rim.setColorAt(1.0, QColor(0, 85, 10));
    painter.setBrush(rim);
    painter.drawRoundedRect(outer, outerRadius, outerRadius);

    const QRectF face = outer.adjusted(7.0, 7.0, -7.0, -7.0);
    constexpr double faceRadius = 18.0;
    QLinearGradient top(face.topLeft(), face.bottomRight());
    top.setColorAt(0.0, QColor(90, 230, 80));
    top.setColorAt(0.55, QColor(40, 200, 45));
    top.setColorAt(1.0, QColor(20, 165, 30));
    painter.setBrush(top);
    painter.drawRoundedRect(face, faceRadius, faceRadius);

    const double radius = face.width() * 0.105;
    for (const QPointF &at : pipLayout(pips))
        drawPip(painter, QPointF(face.left() + at.x() * face.width(),
                                 face.top() + at.y() * face.height()), radius);

    return image;
}
