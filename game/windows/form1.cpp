// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/windows/form1.h"

#include "game/core/periods.h"
#include "game/windows/secondarywindows.h"
#include "gamefolder/picturerequest.h"
#include "music/core/mediaplayer.h"
#include "music/core/trackchoice.h"
#include "widgets/accessibility.h"
#include "widgets/clicklabel.h"
#include "widgets/controls.h"
#include "widgets/fileaction.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

QFont smallArial(bool bold = false)
{
    return makeFont(QStringLiteral("Arial"), 6.75, bold);
}

// The program has always kept its game state and the active scheme as the
// captions of labels that are never seen. They stay, each following one item
// of the core, so every item can still be read as the text it is.
struct HiddenLabel
{
    const char *name;
    QString (*caption)(const GameState &game, const ActiveScheme &scheme);
};

const HiddenLabel hiddenLabels[] = {
    {"Label1", [](const GameState &game, const ActiveScheme &) { return game.runningFlag(); }},
    {"Label2", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(1); }},
    {"Label3", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(2); }},
    {"Label4", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(3); }},
    {"Label5", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(4); }},
    {"Label6", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(5); }},
    {"Label7", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(6); }},
    {"Label12", [](const GameState &game, const ActiveScheme &) { return game.total(); }},
    {"Label13", [](const GameState &, const ActiveScheme &) { return Form1::tr("Celkový počet bodů:"); }},
    {"Label14", [](const GameState &game, const ActiveScheme &) { return game.digit(Reel::Left); }},
    {"Label15", [](const GameState &game, const ActiveScheme &) { return game.digit(Reel::Middle); }},
    {"Label16", [](const GameState &game, const ActiveScheme &) { return game.digit(Reel::Right); }},
};

// A caption of the statistics: yellow small bold Arial with no background.
QLabel *makeStatisticLabel(QWidget *parent, const char *name, QRect rect, const QString &text)
{
    QLabel *label = makeLabel(parent, name, rect, text);
    label->setFont(smallArial(true));
    setTextColour(label, windowYellow);
    return label;
}

std::size_t reelIndex(Reel reel)
{
    return static_cast<std::size_t>(reel);
}

// A reel that stretches its picture gets it scaled to its size (in device
// pixels) once, when it is decoded, instead of at every paint.
QSize reelPictureSize(const PictureBox *box)
{
    return box->sizing() == PictureBox::Sizing::Natural ? QSize() : box->size() * box->devicePixelRatioF();
}

// Screen readers hear a control by its caption and what it shows now.
void nameWithValue(QWidget *control, const QString &caption, const QString &value)
{
    control->setAccessibleName(caption + QLatin1Char(' ') + value);
}

} // namespace

Form1::Form1(const GameFolder &folder, TimerService &timers, Launcher &launcher, RegistryStore &registry,
             std::unique_ptr<MediaPlayer> player, QWidget *parent)
    : FormWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_launcher(launcher)
    , m_registry(registry)
    , m_game(folder)
    , m_scheme(folder)
    , MediaPlayer1(std::move(player))
    , m_windows(std::make_unique<SecondaryWindows>())
{
    setWindowTitle(tr("PIKOL verze 1.1"));
    setWindowIcon(makeIcon({QStringLiteral(":/pikol-32.png"), QStringLiteral(":/pikol-48.png")}));
    setFixedSize(twipsSize(5490, 3000));
    fillBackground(this, windowYellow);

    buildControls();
    connectState();
    startTimers(timers);
}

Form1::~Form1() = default;

// Controls are made from the bottom of the stacking order up, so each one
// covers those made before it; the buttons come last and cover everything.
void Form1::buildControls()
{
    for (const HiddenLabel &hidden : hiddenLabels) {
        QLabel *label = makeLabel(this, hidden.name, {}, {});
        label->hide();
        keepOutOfAccessibility(label);
        m_hiddenLabels.push_back(label);
    }
    refreshHiddenLabels();

    using Sizing = PictureBox::Sizing;
    Image4 = makePictureBox(this, "Image4", twipsRect(0, 0, 9600, 6750), Sizing::Natural,
                            QStringLiteral(":/background.jpg"));
    Image1 = makePictureBox(this, "Image1", twipsRect(360, 120, 1575, 1635), Sizing::Stretch,
                            QStringLiteral(":/game/kostka1.jpg"));
    Image3 = makePictureBox(this, "Image3", twipsRect(3720, 120, 1575, 1635), Sizing::Stretch,
                            QStringLiteral(":/game/kostka5.jpg"));
    makeOutline(this, "Shape1", twipsRect(360, 120, 1575, 1650));
    makeOutline(this, "Shape3", twipsRect(3720, 120, 1575, 1650));
    Label8 = makeStatisticLabel(this, "Label8", twipsRect(360, 2520, 1215, 375), tr("Počet her:"));
    Label9 = makeStatisticLabel(this, "Label9", twipsRect(1200, 2520, 615, 135), QStringLiteral("0"));
    Image2 = makePictureBox(this, "Image2", twipsRect(2040, 120, 1575, 1635), Sizing::Stretch,
                            QStringLiteral(":/game/kostka2.jpg"));
    makeOutline(this, "Shape2", twipsRect(2040, 120, 1575, 1650));
    Label10 = makeStatisticLabel(this, "Label10", twipsRect(2640, 2520, 615, 375), QStringLiteral("0"));
    Label11 = makeStatisticLabel(this, "Label11", twipsRect(1680, 2520, 1335, 135), tr("Počet bodů:"));

    Label17 = makeStatisticLabel(this, "Label17", twipsRect(360, 2760, 1575, 255), tr("Průměrný počet bodů:"));
    Label18 = makeStatisticLabel(this, "Label18", twipsRect(2040, 2760, 3495, 135), QStringLiteral("0"));
    PictureBox *Image5 = makePictureBox(this, "Image5", twipsRect(4680, 2280, 480, 480), Sizing::Natural,
                                        QStringLiteral(":/cloud.png"));

    // The two hot-spots reach past the right edge of the window; Label20 lies above Label19.
    Label19 = new ClickLabel(this);
    Label19->setObjectName(QStringLiteral("Label19"));
    Label19->setGeometry(twipsRect(5040, 0, 495, 135));
    Label20 = new ClickLabel(this);
    Label20->setObjectName(QStringLiteral("Label20"));
    Label20->setGeometry(twipsRect(5400, 0, 135, 135));
    keepOutOfAccessibility(Label19);
    keepOutOfAccessibility(Label20);

    // Each number is announced with its caption, so the captions themselves
    // are not announced again; the background and the cloud only decorate.
    for (QWidget *unheard : std::initializer_list<QWidget *>{Label8, Label11, Label17, Image4, Image5})
        keepOutOfAccessibility(unheard);
    // The designed pictures.
    nameReel(Reel::Left, 1);
    nameReel(Reel::Middle, 2);
    nameReel(Reel::Right, 5);

    Command1 = makeButton(this, "Command1", twipsRect(360, 1920, 855, 375), tr("Start"));
    setFirstFocus(Command1);
    // "Stop" lies exactly over "Start" while a game runs.
    Command2 = makeButton(this, "Command2", twipsRect(360, 1920, 855, 375), tr("Stop"));
    Command2->hide();
    Command3 = makeButton(this, "Command3", twipsRect(1200, 1920, 855, 375), tr("Nastavení"));
    Command5 = makeButton(this, "Command5", twipsRect(2040, 1920, 855, 375), tr("Informace"));
    Command6 = makeButton(this, "Command6", twipsRect(2880, 1920, 855, 375), tr(" Historie programu"));
    for (QPushButton *button : {Command3, Command5, Command6})
        button->setFont(smallArial());
    QPushButton *Command4 = makeButton(this, "Command4", twipsRect(4680, 1920, 615, 375), tr("Exit"));
    Command7 = makeButton(this, "Command7", twipsRect(3720, 1920, 735, 375), tr("Hudba"));

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command6);
    setTabOrder(Command6, Command7);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(Label19, &ClickLabel::clicked, this, &Form1::Label19_Click);
    connect(Label20, &ClickLabel::clicked, this, &Form1::Label20_Click);
}

// The labels show the game state and the active scheme exactly as text.
void Form1::connectState()
{
    // The focus follows the game to the button that is in front, so Space
    // after Space plays game after game and never presses the covered "Start".
    // "Start" takes the focus before "Stop" hides: a button that hides with
    // the focus hands it to the next one in the Tab order first.
    connect(&m_game, &GameState::runningFlagChanged, this, [this] {
        if (m_game.isRunning()) {
            Command2->show();
            Command2->setFocus();
        } else {
            // The result is heard with "Start" as it takes the focus.
            describeForNextFocus(Command1, tr("%1, %2, %3: %4 bodů")
                                               .arg(m_game.digit(Reel::Left), m_game.digit(Reel::Middle),
                                                    m_game.digit(Reel::Right), m_game.lastScore()));
            Command1->setFocus();
            Command2->hide();
        }
    });
    const auto showNumber = [this](void (GameState::*changed)(const QString &), QLabel *number, QLabel *caption) {
        nameWithValue(number, caption->text(), number->text());
        connect(&m_game, changed, number, [number, caption](const QString &value) {
            number->setText(value);
            nameWithValue(number, caption->text(), value);
        });
    };
    showNumber(&GameState::gamesChanged, Label9, Label8);
    showNumber(&GameState::lastScoreChanged, Label10, Label11);
    showNumber(&GameState::averageChanged, Label18, Label17);
    for (auto changed : {&GameState::runningFlagChanged, &GameState::totalChanged})
        connect(&m_game, changed, this, &Form1::refreshHiddenLabels);
    connect(&m_game, &GameState::digitChanged, this, &Form1::refreshHiddenLabels);
    connect(&m_scheme, &ActiveScheme::faceChanged, this, &Form1::refreshHiddenLabels);
}

void Form1::refreshHiddenLabels()
{
    for (std::size_t i = 0; i < m_hiddenLabels.size(); ++i)
        m_hiddenLabels[i]->setText(hiddenLabels[i].caption(m_game, m_scheme));
}

void Form1::startTimers(TimerService &timers)
{
    Timer1 = timers.startPeriodic(reelPeriod(Reel::Left), [this] { Timer1_Timer(); });
    Timer2 = timers.startPeriodic(reelPeriod(Reel::Middle), [this] { Timer2_Timer(); });
    Timer3 = timers.startPeriodic(reelPeriod(Reel::Right), [this] { Timer3_Timer(); });
    Timer4 = timers.startPeriodic(idleTimerPeriod, {});
    Timer5 = timers.startPeriodic(averageRefreshPeriod, [this] { Timer5_Timer(); });
}

const QImage &Form1::backgroundPicture() const
{
    return Image4->picture();
}

// The main window has no close box; a close from the window manager ends the
// program just as "Exit" does.
void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    Command4_Click();
}

void Form1::Form_Load()
{
    MediaPlayer1->setFileName(TrackChoice::restore(m_scheme.folder()));
    m_scheme.restore();
    // A picture that cannot be loaded leaves the designed one; an empty name empties the reel.
    const auto showFirst = [this](Reel reel, int faceNumber) {
        const QString file = m_scheme.face(faceNumber);
        askReelPicture(reel, file, [this, reel, faceNumber, file](const std::optional<QImage> &picture) {
            if (!picture)
                return;
            reelBox(reel)->setPicture(*picture);
            m_reelFiles[reelIndex(reel)] = file;
            nameReel(reel, faceNumber);
        });
    };
    showFirst(Reel::Left, 5);
    showFirst(Reel::Middle, 3);
    showFirst(Reel::Right, 6);
}

void Form1::Command1_Click()
{
    m_game.start();
}

void Form1::Command2_Click()
{
    doneOrTold(this, [this] { m_game.stop(); },
               tr("Skóre hry se nepodařilo započítat, "
                  "celkový počet bodů zůstává beze změny."));
}

void Form1::Command3_Click()
{
    openSettings();
}

Form2 *Form1::openSettings()
{
    return m_windows->settings.showOrRaise([this] {
        return new Form2(m_scheme, backgroundPicture(), m_launcher, m_windows->gallery, this);
    });
}

void Form1::addSharedScheme(const NativePath &sharedFile)
{
    openSettings()->addSharedSchemeFrom(sharedFile);
}

void Form1::Command4_Click()
{
    QCoreApplication::quit();
}

void Form1::Command5_Click()
{
    m_windows->about.showOrRaise([this] { return new frmAbout(backgroundPicture(), m_launcher, m_registry, this); });
}

void Form1::Command6_Click()
{
    m_windows->history.showOrRaise([this] { return new Form4(backgroundPicture(), this); });
}

void Form1::Command7_Click()
{
    m_windows->music.showOrRaise([this] { return new Form5(m_scheme.folder(), *MediaPlayer1, this); });
}

void Form1::Timer1_Timer()
{
    tickReel(Reel::Left);
}

void Form1::Timer2_Timer()
{
    tickReel(Reel::Middle);
}

void Form1::Timer3_Timer()
{
    tickReel(Reel::Right);
}

void Form1::Timer5_Timer()
{
    m_game.refreshAverage();
}

void Form1::Label19_Click()
{
    setReelSizing(PictureBox::Sizing::Natural);
}

void Form1::Label20_Click()
{
    setReelSizing(PictureBox::Sizing::Stretch);
}

// A picture still being decoded leaves the reel as it is until it is shown.
void Form1::tickReel(Reel reel)
{
    if (const auto face = m_game.drawFace(reel)) {
        showReelFile(reel, m_reelFiles[reelIndex(reel)].emplace(m_scheme.face(*face)));
        nameReel(reel, *face);
    }
}

// A reel shows nothing for a picture it cannot load; the drawn digit stands.
void Form1::showReelFile(Reel reel, const QString &file)
{
    askReelPicture(reel, file, [box = reelBox(reel)](const std::optional<QImage> &picture) {
        box->setPicture(picture.value_or(QImage()));
    });
}

void Form1::askReelPicture(Reel reel, const QString &file, const PictureRequest::Answer &answer)
{
    PictureBox *box = reelBox(reel);
    m_reelRequests[reelIndex(reel)].ask(m_scheme.folder(), file, reelPictureSize(box), box->devicePixelRatioF(), answer);
}

// A reel is announced with the face it stands on, even when its picture is blank.
void Form1::nameReel(Reel reel, int face)
{
    const QString reelNames[] = {tr("Levá kostka:"), tr("Prostřední kostka:"), tr("Pravá kostka:")};
    nameWithValue(reelBox(reel), reelNames[reelIndex(reel)], QString::number(face));
}

PictureBox *Form1::reelBox(Reel reel) const
{
    switch (reel) {
    case Reel::Left:
        return Image1;
    case Reel::Middle:
        return Image2;
    case Reel::Right:
        return Image3;
    }
    return nullptr;
}

// The file a reel shows is read again at the size the new mode draws it.
void Form1::setReelSizing(PictureBox::Sizing sizing)
{
    for (Reel reel : {Reel::Left, Reel::Middle, Reel::Right}) {
        reelBox(reel)->setSizing(sizing);
        if (const auto &file = m_reelFiles[reelIndex(reel)])
            showReelFile(reel, *file);
    }
}
