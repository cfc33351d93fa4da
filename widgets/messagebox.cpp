// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/messagebox.h"

#include "widgets/designedstate.h"
#include "widgets/windowkeeping.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// A line longer than this is cut before it is measured, so that a name of a
// megabyte costs no more to show than one of a screen's width.
constexpr qsizetype longestMeasuredLine = 2000;

QString shortenedInTheMiddle(const QString &line, const QFontMetrics &metrics, int width)
{
    QString measured = line;
    if (measured.size() > longestMeasuredLine)
        measured = line.first(longestMeasuredLine / 2) + QChar(0x2026) + line.last(longestMeasuredLine / 2);
    return metrics.elidedText(measured, Qt::ElideMiddle, width);
}

// The text as it fits on the screen: each line shortened in the middle to
// two thirds of the screen's width, and no more lines than two thirds of its
// height hold (the first and the last of them kept).
QString fittingText(const QString &text, const QFontMetrics &metrics, const QRect &screen)
{
    const int width = screen.width() * 2 / 3;
    const qsizetype maxLines = qMax(3, screen.height() * 2 / 3 / qMax(1, metrics.lineSpacing()));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > maxLines) {
        const qsizetype head = (maxLines - 1) / 2;
        const qsizetype tail = maxLines - 1 - head;
        lines = lines.first(head) + QStringList{QString(QChar(0x2026))} + lines.last(tail);
    }
    for (QString &line : lines)
        line = shortenedInTheMiddle(line, metrics, width);
    return lines.join(QLatin1Char('\n'));
}

// Keeps a message above its window: whenever the window becomes active (a
// window manager activates a window it has just mapped), the message takes
// the focus back, so Enter and Esc reach it.
class KeepAbove : public QObject
{
public:
    explicit KeepAbove(QMessageBox *box)
        : QObject(box)
        , m_box(box)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && m_box->isVisible())
            bringToFront(*m_box);
        return false;
    }

private:
    QMessageBox *m_box;
};

// The one button that is the default also answers Esc.
QMessageBox *showMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon,
                         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    auto *box = new QMessageBox(icon, QStringLiteral("PIKOL"), QString(), buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    box->setText(fittingText(text, box->fontMetrics(), screen->availableGeometry()));
    box->setDefaultButton(defaultButton);
    box->setEscapeButton(defaultButton);
    // Some desktop themes put icons on a dialog's buttons; no other button of
    // the game has one.
    for (QAbstractButton *button : box->buttons())
        button->setIcon(QIcon());
    box->open();
    keepDesignedState(*box);
    // A window that opens its message while it is being shown would be put
    // on top of it; once it is on screen, the message comes back above it.
    bringToFrontOnceDrawn(*box);
    if (parent) {
        parent->window()->installEventFilter(new KeepAbove(box));
        // Answered, the message hands the focus back to its window.
        QObject::connect(box, &QDialog::finished, box,
                         [window = QPointer<QWidget>(parent->window())] { activateNearestShown({window}); });
    }
    return box;
}

} // namespace

void showFailureMessage(QWidget *parent, const QString &text)
{
    showMessage(parent, text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

void showPlainMessage(QWidget *parent, const QString &text)
{
    showMessage(parent, text, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok);
}

void askQuestion(QWidget *parent, const QString &text, const std::function<void()> &onYes)
{
    QMessageBox *box =
        showMessage(parent, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBox", "&Ano"));
    box->button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBox", "&Ne"));
    QObject::connect(box, &QMessageBox::buttonClicked, box, [box, onYes](QAbstractButton *button) {
        if (box->standardButton(button) == QMessageBox::Yes)
            onYes();
    });
}
