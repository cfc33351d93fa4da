// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls.h"

#include "widgets/commandbutton.h"
#include "widgets/outline.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

// Builds the fonts, colours, pictures and child controls that windows are put together from. Each
// control maker hands its control to the parent, which owns it, and sets the object name, by which
// findChild can find it, and the geometry. Pictures are all decoded by readOwnPicture: icons call
// it directly, while picture boxes go through loadSharpPicture, which first looks for a drawing of
// twice the size on dense screens.
QFont makeFont(const QString &family, qreal points, bool bold)
{
    // "MS Sans Serif" is not installed here, and what stands in for it by
    // default is much wider; this one has its widths.
    static const bool substituted =
        (QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")), true);
    // The static's initialiser registers the substitution on the first call only; its value has no
    // other use.
    Q_UNUSED(substituted);
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont windowDefaultFont()
{
    return makeFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    // Changing a copy of the current palette leaves the widget's other colours as they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a plain child widget would let its parent show through instead of painting the
    // Window colour.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const char *name, QRect rect, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

namespace {

// The program's own pictures are of the kind their names say: read as such,
// no image plugin is loaded only to look at them.
QImage readOwnPicture(const QString &name)
{
    // The suffix is passed as the format, so "a/b.png" is read as PNG; a file whose content
    // differs from its suffix gives a null image.
    QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage loadSharpPicture(const QString &name)
{
    // Any ratio above 1 counts, so a screen at 1.25 also takes the larger drawing.
    if (qApp->devicePixelRatio() > 1) {
        const QFileInfo info(name);
        const QString sharp = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.")
                              + info.suffix();
        if (QFileInfo::exists(sharp)) {
            QImage picture = readOwnPicture(sharp);
            // With the ratio set, a picture of 64 by 64 device pixels measures 32 by 32 in layout,
            // like the plain one.
            picture.setDevicePixelRatio(2);
            return picture;
        }
    }
    return readOwnPicture(name);
}

// QPixmap needs the application object, so icons can be made only once it exists.
QIcon makeIcon(const QStringList &names)
{
    QIcon icon;
    for (const QString &name : names)
        icon.addPixmap(QPixmap::fromImage(readOwnPicture(name)));
    return icon;
}

PictureBox *makePictureBox(QWidget *parent, const char *name, QRect rect, PictureBox::Sizing sizing,
                           const QString &picture)
{
    auto *box = new PictureBox(sizing, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(rect);
    if (!picture.isEmpty())
        box->setPicture(loadSharpPicture(picture));
    return box;
}

QWidget *makeOutline(QWidget *parent, const char *name, QRect rect)
{
    auto *outline = new Outline(parent);
    outline->setObjectName(QLatin1String(name));
    outline->setGeometry(rect);
    return outline;
}

// Callers get a QPushButton pointer, yet the caption drawing and the Enter key of CommandButton
// still apply, being virtual overrides.
QPushButton *makeButton(QWidget *parent, const char *name, QRect rect, const QString &caption)
{
    auto *button = new CommandButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    return button;
}
