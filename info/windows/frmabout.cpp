// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/windows/frmabout.h"

#include "info/core/systeminformation.h"
#include "platform/launcher.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/messagebox.h"
#include "widgets/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// A label with no background in the given text colour.
QLabel *makeColouredLabel(QWidget *parent, const char *name, QRect rect, const QString &text, QColor colour)
{
    QLabel *label = makeLabel(parent, name, rect, text);
    setTextColour(label, colour);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmAbout::frmAbout(const QImage &background, Launcher &launcher, RegistryStore &registry, QWidget *opener)
    : FormWindow(opener, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                 Placement::Centred, Icon::Program, Taskbar::Hidden)
    , m_background(background)
    , m_launcher(launcher)
    , m_registry(registry)
{
    setWindowTitle(tr("O programu"));
    setWindowIcon(makeIcon(
        {QStringLiteral(":/about-64.png"), QStringLiteral(":/about-32.png"), QStringLiteral(":/about-16.png")}));
    setFixedSize(twipsSize(2655, 3495));
    fillBackground(this, windowYellow);
    presentAsDialog(this);
    buildControls();
}

// From the bottom of the stacking order up; labels reaching past the right
// edge are cut off there.
void frmAbout::buildControls()
{
    using Sizing = PictureBox::Sizing;
    const QColor white(0xFF, 0xFF, 0xFF);

    // Empty until the load gives it the main window's background picture.
    Image2 = makePictureBox(this, "Image2", twipsRect(0, 0, 1695, 2175), Sizing::Natural, {});
    keepOutOfAccessibility(Image2);
    makeColouredLabel(this, "lblDisclaimer", twipsRect(120, 1440, 2295, 1665),
                      tr("Program je zdarma. Nesmí se prodávat ani jinak využívat pro zisk "
                         "a nesmí se měnit. Autoři neručí za žádné škody, které by jeho "
                         "používáním vznikly."),
                      white);
    QLabel *lblVersion =
        makeColouredLabel(this, "lblVersion", twipsRect(960, 600, 3885, 225), tr("Verze 1.1"), windowYellow);
    QLabel *lblTitle = makeColouredLabel(this, "lblTitle", twipsRect(960, 120, 3885, 360), QStringLiteral("Pikol"),
                                         windowYellow);
    QFont titleFont = makeFont(QStringLiteral("Times New Roman"), 14.25, true);
    titleFont.setUnderline(true);
    lblTitle->setFont(titleFont);
    // Screen readers read the window's texts of three words or more: the
    // title is heard with the version.
    lblVersion->setAccessibleName(lblTitle->text() + QStringLiteral(", ") + lblVersion->text());
    keepOutOfAccessibility(lblTitle);
    makeColouredLabel(this, "lblDescription", twipsRect(120, 960, 3885, 1170), {}, windowYellow);
    makeColouredLabel(this, "Label1", twipsRect(120, 960, 2295, 855), tr("Napsal Pikol tým"), windowYellow);

    const QFont smallArial = makeFont(QStringLiteral("Arial"), 6);
    QPushButton *Command1 = makeButton(this, "Command1", twipsRect(120, 3120, 885, 345), tr("Nápověda"));
    Command1->setFont(smallArial);
    Command1->setToolTip(tr("Spustí nápovědu OS MS Windows"));
    QPushButton *cmdSysInfo = makeButton(this, "cmdSysInfo", twipsRect(960, 3120, 885, 345), tr("&System Info..."));
    cmdSysInfo->setFont(smallArial);
    cmdSysInfo->setToolTip(tr("Zobrazí informace o systému."));
    cmdOK = makeButton(this, "cmdOK", twipsRect(1800, 3120, 780, 345), tr("OK"));
    setFirstFocus(cmdOK);
    cmdOK->setToolTip(tr("Ukončí tento dialog."));
    // A button with the focus takes Enter itself; anywhere else Enter and Esc press "OK".
    cmdOK->setDefault(true);

    PictureBox *picIcon = makePictureBox(this, "picIcon", twipsRect(240, 240, 540, 540), Sizing::Natural,
                                         QStringLiteral(":/pikol-32.png"));
    picIcon->setSunkenEdge();
    picIcon->setToolTip(tr("Pikol, hra od autorů z Pikol týmu"));
    picIcon->setAccessibleName(picIcon->toolTip());
    // The icon takes the focus and shows its tool tip, so it must see the mouse.
    picIcon->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    picIcon->setFocusPolicy(Qt::TabFocus);

    setTabOrder(cmdOK, picIcon);
    setTabOrder(picIcon, cmdSysInfo);
    setTabOrder(cmdSysInfo, Command1);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        cmdOK->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void frmAbout::Form_Load()
{
    Image2->setPicture(m_background);
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

// The help viewer's failure to start is no concern of the game.
void frmAbout::Command1_Click()
{
    m_launcher.start(QStringLiteral("WINHLP32.EXE HELP\\WINDOWS.HLP"), LaunchWindow::Minimized);
}

void frmAbout::StartSysInfo()
{
    if (!startSystemInformation(m_registry, m_launcher))
        showPlainMessage(this, tr("System Information Is Unavailable At This Time"));
}
