// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/windows/form5.h"

#include "music/core/mediaplayer.h"
#include "music/core/trackchoice.h"
#include "widgets/controls.h"
#include "widgets/fileaction.h"
#include "widgets/optionbutton.h"
#include "widgets/twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

QRadioButton *makeOption(QWidget *parent, int number, QRect rect)
{
    auto *option = new OptionButton(QString::number(number), parent);
    option->setObjectName(QStringLiteral("Option%1").arg(number));
    option->setGeometry(rect);
    return option;
}

} // namespace

// A window in the taskbar, placed by the window manager, with neither
// caption buttons nor a system menu: "Ok" is the only way out.
Form5::Form5(const GameFolder &folder, MediaPlayer &player, QWidget *mainWindow)
    : FormWindow(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint, Placement::BySystem)
    , m_folder(folder)
    , m_player(player)
    , m_mainWindow(mainWindow)
{
    setWindowTitle(tr("Hudba"));
    setFixedSize(twipsSize(1800, 2010));
    buildControls();
}

void Form5::buildControls()
{
    QPushButton *Command1 = makeButton(this, "Command1", twipsRect(600, 1680, 615, 255), tr("Ok"));

    auto *Frame1 = new QGroupBox(tr("Vyber si číslo hudby"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(0, 0, 1815, 1575));
    options = {
        makeOption(Frame1, 1, twipsRect(120, 360, 495, 315)),
        makeOption(Frame1, 2, twipsRect(120, 720, 495, 255)),
        makeOption(Frame1, 3, twipsRect(120, 1080, 495, 255)),
        makeOption(Frame1, 4, twipsRect(720, 360, 500, 315)),
        makeOption(Frame1, 5, twipsRect(720, 720, 495, 255)),
        makeOption(Frame1, 6, twipsRect(720, 960, 495, 495)),
    };
    options[0]->setChecked(true);
    makePictureBox(Frame1, "Image1", twipsRect(1200, 480, 480, 480), PictureBox::Sizing::Natural,
                   QStringLiteral(":/ear.png"));

    setTabOrder(Command1, options[0]);
    setFirstFocus(Command1);
    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
}

// The options are tested from 1 to 6; one of them is always selected.
QString Form5::chosenTrack() const
{
    for (std::size_t index = 0; index < options.size(); ++index) {
        if (options[index]->isChecked())
            return TrackChoice::trackOfOption(static_cast<int>(index) + 1);
    }
    return {};
}

void Form5::Command1_Click()
{
    const QString track = chosenTrack();
    // The music changes whatever happens to the choice on disk; only the
    // next start may not remember it.
    Saved saved{};
    if (doneOrTold(m_mainWindow, [&] { saved = TrackChoice::record(m_folder, track); },
                   tr("Zvolená hudba hraje, ale volba se neuložila.")))
        tellHowSaved(m_mainWindow, saved, TrackChoice::storeFileName,
                     tr("Zvolená hudba hraje, jen se po výpadku "
                        "napájení může vrátit předchozí volba."));
    m_player.stop();
    m_player.setFileName(track);
    m_player.play();
    close();
}
