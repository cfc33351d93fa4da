// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/windows/form1.h"

#include "game/core/numbertext.h"
#include "game/windows/secondarywindows.h"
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

// Numbers are shown in the user's regional format.
QString shown(double number)
{
    return numberToText(number, QLocale());
}

const HiddenLabel hiddenLabels[] = {
    {"Label1", [](const GameState &game, const ActiveScheme &) { return QString::number(int(game.isRunning())); }},
    {"Label2", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(1); }},
    {"Label3", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(2); }},
    {"Label4", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(3); }},
    {"Label5", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(4); }},
    {"Label6", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(5); }},
    {"Label7", [](const GameState &, const ActiveScheme &scheme) { return scheme.face(6); }},
    {"Label12", [](const GameState &game, const ActiveScheme &) { return shown(game.total()); }},
    {"Label13", [](const GameState &, const ActiveScheme &) { return Form1::tr("Celkový počet bodů:"); }},
    {"Label14", [](const GameState &game, const ActiveScheme &) { return QString::number(game.digit(Reel::Left)); }},
    {"Label15", [](const GameState &game, const ActiveScheme &) { return QString::number(game.digit(Reel::Middle)); }},
    {"Label16", [](const GameState &game, const ActiveScheme &) { return QString::number(game.digit(Reel::Right)); }},
};

// A caption of the statistics: yellow small bold Arial with no background.
QLabel *makeStatisticLabel(QWidget *parent, const char *name, QRect rect, const QString &text)
{
    QLabel *label = makeLabel(parent, name, rect, text);
    label->setFont(smallArial(true));
    setTextColour(label, windowYellow);
    return label;
}

} // namespace

Form1::Form1(const GameFolder &folder, TimerService &timers, Launcher &launcher, RegistryStore &registry,
             std::unique_ptr<MediaPlayer> player, QWidget *parent)
    : FormWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_launcher(launcher)
    , m_registry(registry)
    , m_game(folder, timers)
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
    PictureBox *Image1 = makePictureBox(this, "Image1", twipsRect(360, 120, 1575, 1635), Sizing::Stretch,
                                        QStringLiteral(":/game/kostka1.jpg"));
    PictureBox *Image3 = makePictureBox(this, "Image3", twipsRect(3720, 120, 1575, 1635), Sizing::Stretch,
                                        QStringLiteral(":/game/kostka5.jpg"));
    makeOutline(this, "Shape1", twipsRect(360, 120, 1575, 1650));
    makeOutline(this, "Shape3", twipsRect(3720, 120, 1575, 1650));
    Label8 = makeStatisticLabel(this, "Label8", twipsRect(360, 2520, 1215, 375), tr("Počet her:"));
    Label9 = makeStatisticLabel(this, "Label9", twipsRect(1200, 2520, 615, 135), QStringLiteral("0"));
    PictureBox *Image2 = makePictureBox(this, "Image2", twipsRect(2040, 120, 1575, 1635), Sizing::Stretch,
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
    m_reels.emplace(m_scheme, ReelPictures::Boxes{Image1, Image2, Image3}, std::array{1, 2, 5});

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
    connect(&m_game, &GameState::runningChanged, this, [this] {
        if (m_game.isRunning()) {
            Command2->show();
            Command2->setFocus();
        } else {
            // The result is heard with "Start" as it takes the focus.
            describeForNextFocus(Command1, tr("%1, %2, %3: %4 bodů")
                                               .arg(m_game.digit(Reel::Left))
                                               .arg(m_game.digit(Reel::Middle))
                                               .arg(m_game.digit(Reel::Right))
                                               .arg(m_game.lastScore()));
            Command1->setFocus();
            Command2->hide();
        }
    });
    // Each number is heard with its caption.
    const auto show = [](QLabel *number, QLabel *caption) {
        nameWithValue(number, caption->text(), number->text());
        return [number, caption](const QString &value) {
            number->setText(value);
            nameWithValue(number, caption->text(), value);
        };
    };
    connect(&m_game, &GameState::gamesChanged, Label9,
            [show = show(Label9, Label8)](int games) { show(shown(games)); });
    connect(&m_game, &GameState::lastScoreChanged, Label10, show(Label10, Label11));
    connect(&m_game, &GameState::averageChanged, Label18,
            [show = show(Label18, Label17)](double average) { show(shown(average)); });
    connect(&m_game, &GameState::faceDrawn, this, [this](Reel reel, int face) {
        m_reels->showDrawn(reel, face);
        refreshHiddenLabels();
    });
    connect(&m_game, &GameState::runningChanged, this, &Form1::refreshHiddenLabels);
    connect(&m_game, &GameState::totalChanged, this, &Form1::refreshHiddenLabels);
    connect(&m_scheme, &ActiveScheme::faceChanged, this, &Form1::refreshHiddenLabels);
}

void Form1::refreshHiddenLabels()
{
    for (std::size_t i = 0; i < m_hiddenLabels.size(); ++i)
        m_hiddenLabels[i]->setText(hiddenLabels[i].caption(m_game, m_scheme));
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
    m_reels->showFirst(Reel::Left, 5);
    m_reels->showFirst(Reel::Middle, 3);
    m_reels->showFirst(Reel::Right, 6);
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

void Form1::Label19_Click()
{
    m_reels->setSizing(PictureBox::Sizing::Natural);
}

void Form1::Label20_Click()
{
    m_reels->setSizing(PictureBox::Sizing::Stretch);
}
