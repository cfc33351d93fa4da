// SPDX-License-Identifier: GPL-3.0-or-later
#include "icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Paints small icons in code, each on a transparent square image. Every drawing function gets its
// canvas from transparentImage, turns on antialiasing and scales the painter, so that the shapes
// can be given in fixed grid units whatever the pixel size. The grid is 48 units wide for the
// program icon and 32 for the others. Shapes are painted from back to front, and the pen and brush
// carry over from one to the next until they are set again.
QImage transparentImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this the area around the shapes would show
    // garbage.
    image.fill(Qt::transparent);
    return image;
}

// Returns the ten corners of a five-pointed star, tips at even steps on the outer radius and
// notches at odd steps on the inner one.
QPolygonF star(QPointF centre, double outer, double inner)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Starting straight up keeps one tip on top.
        const double angle = -std::numbers::pi / 2.0 + i * std::numbers::pi / 5.0;
        const double r = i % 2 == 0 ? outer : inner;
        points << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    return points;
}

} // namespace

// The scale is a whole multiple of the 32-unit grid, so 2 gives a 64-pixel image. It must be at
// least 1, as 0 would give a null image that cannot be painted on.
QImage drawCloud(int scale)
{
    QImage image = transparentImage(32 * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    QPainterPath puffs;
    puffs.addEllipse(QPointF(15.5, 13.5), 7.5, 7.5);
    puffs.addEllipse(QPointF(9.0, 17.5), 5.5, 5.5);
    puffs.addEllipse(QPointF(22.5, 16.5), 6.0, 6.0);
    puffs.addRoundedRect(QRectF(4.0, 16.0, 24.5, 8.5), 4.25, 4.25);
    // Winding fill merges the overlaps into one outline instead of cutting holes.
    puffs.setFillRule(Qt::WindingFill);
    // simplified() goes by the fill rule, so the rule has to be set before it. It drops the edges
    // inside the overlaps, which the pen would otherwise draw across the cloud.
    const QPainterPath cloud = puffs.simplified();

    // Runs the height of the cloud, from the top of the middle puff at 13.5 - 7.5 = 6 to just
    // below the base at 16 + 8.5 = 24.5.
    QLinearGradient fill(0.0, 6.0, 0.0, 25.0);
    fill.setColorAt(0.0, QColor(255, 255, 255));
    fill.setColorAt(0.6, QColor(235, 245, 255));
    fill.setColorAt(1.0, QColor(170, 205, 245));
    painter.setBrush(fill);
    // A mid-blue outline keeps the cloud visible on the yellow parts of the window.
    painter.setPen(QPen(QColor(70, 110, 180), 1.2));
    painter.drawPath(cloud);
    return image;
}

// programIconSvg repeats this drawing number for number, so the two have to be changed together.
QImage drawProgramIcon(int size)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 48-unit grid so every size keeps the same proportions.
    painter.scale(size / 48.0, size / 48.0);

    painter.save();
    // Moving the origin before rotating makes the die, which is centred on 0,0, turn about its own
    // middle. The negative angle tilts it anticlockwise.
    painter.translate(21.0, 27.0);
    painter.rotate(-14.0);
    // With half the pen width the square reaches 17 units from its centre, and tilted 17 * (cos
    // 14° + sin 14°), about 20.6. That puts its lowest point near 27 + 20.6 = 47.6, still inside
    // the grid.
    const QRectF body(-16.0, -16.0, 32.0, 32.0);
    QLinearGradient green(body.topLeft(), body.bottomRight());
    green.setColorAt(0.0, QColor(100, 235, 90));
    green.setColorAt(1.0, QColor(20, 160, 30));
    painter.setBrush(green);
    painter.setPen(QPen(QColor(0, 80, 10), 2.0));
    painter.drawRoundedRect(body, 6.0, 6.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPointF &pip : {QPointF(8.0, -8.0), QPointF(0.0, 0.0), QPointF(-8.0, 8.0)})
        painter.drawEllipse(pip, 3.6, 3.6);
    // Drops the tilt and the shifted origin, so the star is placed upright in plain grid units.
    painter.restore();

    QLinearGradient gold(0.0, 2.0, 0.0, 22.0);
    gold.setColorAt(0.0, QColor(255, 245, 120));
    gold.setColorAt(1.0, QColor(255, 200, 0));
    painter.setBrush(gold);
    painter.setPen(QPen(QColor(190, 110, 0), 1.6));
    painter.drawPolygon(star(QPointF(37.0, 12.0), 11.0, 4.6));
    return image;
}

QImage drawClock(int scale)
{
    QImage image = transparentImage(32 * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const QPointF centre(16.0, 16.5);

    QRadialGradient face(centre + QPointF(-3.0, -3.0), 16.0);
    face.setColorAt(0.0, QColor(255, 255, 255));
    face.setColorAt(1.0, QColor(215, 225, 240));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(40, 60, 120), 2.2));
    painter.drawEllipse(centre, 13.5, 13.5);

    // Hour marks at twelve, three, six and nine.
    painter.setPen(QPen(QColor(40, 60, 120), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double angle = quarter * std::numbers::pi / 2.0;
        // The angle runs clockwise from twelve, with y pointing down: quarter 1 gives the
        // direction (1, 0), so the mark for three runs from x = 25.5 to 27.5.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(centre + direction * 9.5, centre + direction * 11.5);
    }

    // Ten past ten, the hands apart like a smile.
    painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(-5.2, -3.0));
    painter.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(5.6, -7.4));
    painter.setPen(QPen(QColor(200, 30, 30), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(0.0, 9.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    // Painted last to cover the point where the three hands meet.
    painter.drawEllipse(centre, 1.4, 1.4);
    return image;
}

QImage drawInformationBubble(int size)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32-unit grid so both sizes keep the same proportions.
    painter.scale(size / 32.0, size / 32.0);

    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(1.5, 1.5, 29.0, 22.0));
    QPainterPath tail;
    tail.addPolygon(QPolygonF({QPointF(8.0, 19.0), QPointF(5.0, 30.0), QPointF(15.0, 22.0)}));
    tail.closeSubpath();
    // The top corners of the tail lie inside the ellipse, so the union gives one outline. Drawn
    // separately, the pen would leave a line between tail and bubble.
    const QPainterPath bubble = ellipse.united(tail);

    QLinearGradient fill(0.0, 1.5, 0.0, 30.0);
    fill.setColorAt(0.0, QColor(255, 255, 255));
    fill.setColorAt(1.0, QColor(225, 230, 240));
    painter.setBrush(fill);
    // The pen shrinks with the grid: at 16 pixels 1.2 units would be only 0.6 pixels wide, while
    // 1.6 units still give 0.8.
    painter.setPen(QPen(QColor(60, 60, 60), size < 24 ? 1.6 : 1.2));
    painter.drawPath(bubble);

    // A lower-case i: a dot over a short stem with a foot.
    const QColor blue(20, 60, 200);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawEllipse(QPointF(16.0, 6.8), 2.3, 2.3);
    painter.drawRect(QRectF(14.4, 10.2, 3.2, 9.0));
    // The short bar at the top left of the stem. It overlaps the stem unseen, as both have the
    // same solid colour and no outline.
    painter.drawRect(QRectF(12.6, 10.2, 3.0, 1.8));
    painter.drawRect(QRectF(12.6, 17.8, 6.8, 1.8));
    return image;
}

QImage drawEar(int scale)
{
    QImage image = transparentImage(32 * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    // The outer rim: round at the top, narrowing down to the lobe.
    QPainterPath outer;
    outer.moveTo(9.0, 12.0);
    outer.cubicTo(9.0, 4.0, 25.0, 2.0, 25.5, 12.5);
    outer.cubicTo(26.0, 18.0, 21.0, 19.5, 20.0, 23.0);
    outer.cubicTo(19.0, 27.5, 16.5, 30.0, 13.5, 29.5);
    outer.cubicTo(10.5, 29.0, 10.0, 26.0, 11.5, 24.5);
    outer.cubicTo(13.0, 23.0, 14.5, 21.0, 13.0, 18.5);
    outer.cubicTo(11.0, 16.0, 9.0, 15.0, 9.0, 12.0);
    // The last curve already ends at the starting point; closing the path makes the pen join the
    // two ends there instead of capping them.
    outer.closeSubpath();

    QLinearGradient skin(8.0, 4.0, 26.0, 30.0);
    skin.setColorAt(0.0, QColor(255, 220, 190));
    skin.setColorAt(1.0, QColor(235, 170, 135));
    painter.setBrush(skin);
    painter.setPen(QPen(QColor(150, 85, 55), 1.4));
    painter.drawPath(outer);

    // The fold inside the rim and the dark opening of the ear canal.
    QPainterPath fold;
    fold.moveTo(13.0, 12.5);
    fold.cubicTo(13.0, 7.5, 22.0, 6.5, 22.0, 12.5);
    fold.cubicTo(22.0, 16.0, 18.5, 17.0, 17.5, 19.5);
    // drawPath also fills an open path, as if its ends were joined, so the skin brush has to go
    // before the fold is drawn.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(170, 100, 70), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(fold);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 60, 40));
    painter.drawEllipse(QPointF(16.5, 14.0), 2.0, 2.4);

    // Two notes flying in, so the ear reads as listening to music.
    painter.setBrush(QColor(30, 60, 160));
    painter.setPen(QPen(QColor(30, 60, 160), 1.2));
    painter.drawEllipse(QPointF(3.5, 9.5), 2.0, 1.5);
    painter.drawLine(QPointF(5.3, 9.3), QPointF(5.3, 2.5));
    painter.drawLine(QPointF(5.3, 2.5), QPointF(7.8, 4.0));
    painter.drawEllipse(QPointF(4.0, 21.5), 1.8, 1.4);
    painter.drawLine(QPointF(5.6, 21.3), QPointF(5.6, 15.5));
    return image;
}
