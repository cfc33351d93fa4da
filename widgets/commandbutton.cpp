// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/commandbutton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the bevel and the focus frame; the caption is drawn here.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const int shift = isDown() ? 1 : 0;
    painter.drawText(captionArea().translated(shift, shift),
                     Qt::AlignCenter | Qt::TextShowMnemonic | (captionWraps() ? Qt::TextWordWrap : 0), caption);
}

QRect CommandButton::captionArea() const
{
    return rect().adjusted(2, 1, -2, -1);
}

// A button too low for two lines keeps its caption on one.
bool CommandButton::captionWraps() const
{
    return captionArea().height() >= 2 * fontMetrics().height();
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held key presses once, as a held Space does.
    if (!event->isAutoRepeat())
        click();
}
