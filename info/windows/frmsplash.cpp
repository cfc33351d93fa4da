// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/windows/frmsplash.h"

#include "widgets/controls.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>

using namespace std::chrono_literals;

namespace {

constexpr auto splashTime = 342ms;

// The frame that fills the splash. It reports a click only where none of its
// labels and pictures lies, both where the button went down and where it came up.
class SplashFrame : public QWidget
{
public:
    SplashFrame(QWidget *parent, std::function<void()> bareClick)
        : QWidget(parent)
        , m_bareClick(std::move(bareClick))
    {
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressedBare = event->button() == Qt::LeftButton && isBare(event->position().toPoint());
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool click = m_pressedBare && event->button() == Qt::LeftButton
                           && isBare(event->position().toPoint());
        m_pressedBare = false;
        if (click)
            m_bareClick();
    }

private:
    bool isBare(QPoint at) const
    {
        if (!rect().contains(at))
            return false;
        for (const QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->geometry().contains(at))
                return false;
        }
        return true;
    }

    std::function<void()> m_bareClick;
    bool m_pressedBare = false;
};

// The fonts of the labels that are not in the window's.
struct SplashFonts
{
    QFont companyProduct = makeFont(QStringLiteral("Arial"), 18, true);
    QFont productName = makeFont(QStringLiteral("Arial"), 32.25, true);
    QFont platform = makeFont(QStringLiteral("Arial"), 15.75, true);
    QFont version = makeFont(QStringLiteral("Arial"), 12, true);
    QFont notice = makeFont(QStringLiteral("Arial"), 8.25);
};

// Labels the frame shows on their own background, in the highlight-text colour.
QLabel *makeOpaqueLabel(QWidget *frame, const char *name, QRect rect, const QString &text)
{
    QLabel *label = makeLabel(frame, name, rect, text);
    fillBackground(label, label->palette().color(QPalette::HighlightedText));
    label->setWordWrap(true);
    return label;
}

// A label as wide and tall as its text, from its designed top-left corner.
QLabel *sizedToText(QLabel *label, const QFont &font, Qt::Alignment alignment)
{
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->adjustSize();
    return label;
}

} // namespace

frmSplash::frmSplash(TimerService &timers, std::function<void()> showMainWindow)
    : FormWindow(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_timers(timers)
    , m_showMainWindow(std::move(showMainWindow))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Seen only in the desktop's task switcher: the splash has no title bar.
    setWindowTitle(QStringLiteral("PIKOL"));
    setFixedSize(twipsSize(5850, 3450));
    fillBackground(this, palette().color(QPalette::Disabled, QPalette::Text));
}

frmSplash::~frmSplash() = default;

void frmSplash::lookUpFontsAndPictureReaders()
{
    const SplashFonts fonts;
    for (const QFont &font : {fonts.companyProduct, fonts.productName, fonts.platform, fonts.version, fonts.notice,
                              QApplication::font()})
        QFontMetricsF(font).height();
    QImageReader reader(QStringLiteral(":/logo.png"), "png");
    reader.setAutoDetectImageFormat(false);
    reader.canRead();
}

// The window goes to the display before its controls are made, so the
// display's answer, which the first frame waits for, comes meanwhile. It
// draws nothing until they are made, where a platform asks for its first
// frame at once too.
void frmSplash::setVisible(bool visible)
{
    if (!visible || Frame1) {
        FormWindow::setVisible(visible);
        return;
    }
    setUpdatesEnabled(false);
    FormWindow::setVisible(true);
    buildFrame();
    setUpdatesEnabled(true);
}

void frmSplash::buildFrame()
{
    Frame1 = new SplashFrame(this, [this] { Frame1_Click(); });
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(120, 60, 5625, 3315));
    fillBackground(Frame1, Frame1->palette().color(QPalette::Base));
    setTextColour(Frame1, Frame1->palette().color(QPalette::Text));
    buildControls(Frame1);
    Frame1->show();
}

// From the bottom of the stacking order up, so each control covers those made before it.
void frmSplash::buildControls(QWidget *frame)
{
    using Sizing = PictureBox::Sizing;
    const SplashFonts fonts;
    makePictureBox(frame, "imgLogo", twipsRect(120, 240, 1080, 1080), Sizing::Stretch,
                   QStringLiteral(":/logo.png"));
    sizedToText(makeLabel(frame, "lblCompanyProduct", twipsRect(1440, 480, 645, 435), QStringLiteral("The")),
                fonts.companyProduct, Qt::AlignLeft);
    sizedToText(makeLabel(frame, "lblProductName", twipsRect(1320, 840, 3285, 765), QStringLiteral("Pikolar ")),
                fonts.productName, Qt::AlignLeft);
    sizedToText(makeOpaqueLabel(frame, "lblPlatform", twipsRect(1920, 1680, 3435, 360), tr("Windows 95/98 a vyšší")),
                fonts.platform, Qt::AlignRight);
    sizedToText(makeOpaqueLabel(frame, "lblVersion", twipsRect(5040, 2040, 330, 285), QStringLiteral("1.1")),
                fonts.version, Qt::AlignRight);
    makeOpaqueLabel(frame, "lblWarning", twipsRect(240, 2640, 5175, 675),
                    tr("Tento program je svobodný software. Smíte jej kopírovat, upravovat "
                       "a šířit dál podle licence GNU GPL verze 3 nebo pozdější."))
        ->setFont(fonts.notice);
    makeOpaqueLabel(frame, "lblCompany", twipsRect(1920, 2280, 2775, 255), tr("Vyrobil Pikol tým"))
        ->setFont(fonts.notice);
    makeOpaqueLabel(frame, "lblCopyright", twipsRect(1920, 2040, 2295, 255), tr("Copyright © 2026 Pikol tým"))
        ->setFont(fonts.notice);
    makeOpaqueLabel(frame, "Label1", twipsRect(4560, 2040, 495, 255), tr("Verze"));
    makePictureBox(frame, "Image1", twipsRect(5040, 120, 480, 480), Sizing::Natural, QStringLiteral(":/clock.png"));
    makeLabel(frame, "Label2", twipsRect(4680, 480, 855, 375), tr("Malý moment."))->setWordWrap(true);
}

// The time counts from the splash's first frame, once it has gone to the
// display: a platform may take a good part of that time to prepare its
// first frame after the window is shown.
void frmSplash::paintEvent(QPaintEvent *event)
{
    FormWindow::paintEvent(event);
    if (m_drawn)
        return;
    m_drawn = true;
    QMetaObject::invokeMethod(this, &frmSplash::startTime, Qt::QueuedConnection);
}

void frmSplash::startTime()
{
    if (!isVisible())
        return;
    Timer1 = m_timers.startPeriodic(splashTime, [this] { Timer1_Timer(); });
}

// A closed splash ticks no more, even before it is deleted. Closed before
// its time is up, by a click or through the window manager, it leaves no
// window at all, so the program ends.
void frmSplash::closeEvent(QCloseEvent *event)
{
    Timer1.reset();
    event->accept();
    if (!m_mainWindowShown)
        QCoreApplication::quit();
}

void frmSplash::Timer1_Timer()
{
    m_showMainWindow();
    m_mainWindowShown = true;
    close();
}

void frmSplash::Frame1_Click()
{
    close();
}
