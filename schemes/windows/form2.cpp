// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/windows/form2.h"

#include "platform/launcher.h"
#include "schemes/core/activescheme.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schememaking.h"
#include "schemes/core/schemename.h"
#include "schemes/core/schemeimport.h"
#include "schemes/core/schemepictures.h"
#include "schemes/core/schemesharing.h"
#include "schemes/windows/droppedpictures.h"
#include "schemes/windows/form3.h"
#include "schemes/windows/schemenamedialog.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/designedstate.h"
#include "widgets/fileaction.h"
#include "widgets/filelist.h"
#include "widgets/messagebox.h"
#include "widgets/popupmenu.h"
#include "widgets/twips.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

const QColor white(0xFF, 0xFF, 0xFF);
const QColor navy(0x00, 0x00, 0x80);

QLabel *makeFrameCaption(QWidget *frame, const char *name, QRect rect, const QString &text, bool bold)
{
    QLabel *label = makeLabel(frame, name, rect, text);
    label->setFont(makeFont(QStringLiteral("MS Sans Serif"), 12, bold));
    label->setWordWrap(true);
    return label;
}

} // namespace

Form2::Form2(ActiveScheme &scheme, const QImage &background, Launcher &launcher, WindowSlot<Form3> &gallery,
             QWidget *opener)
    : FormWindow(opener, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint, Placement::Centred, Icon::None,
                 Taskbar::Hidden)
    , m_scheme(scheme)
    , m_background(background)
    , m_launcher(launcher)
    , m_gallery(gallery)
{
    setWindowTitle(tr("Nastavení:"));
    setFixedSize(twipsSize(4605, 3315));
    fillBackground(this, white);
    setAcceptDrops(true);
    buildControls();
    buildSchemeMenu();
}

Form2::~Form2() = default;

// Made from the bottom of the stacking order up.
void Form2::buildControls()
{
    using Sizing = PictureBox::Sizing;
    Image2 = makePictureBox(this, "Image2", twipsRect(-840, -240, 135, 2535), Sizing::Natural, {});
    keepOutOfAccessibility(Image2);

    auto *Frame1 = new QGroupBox(tr("Schéma:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(120, 120, 4335, 2775));
    fillBackground(Frame1, navy);
    setTextColour(Frame1, palette().color(QPalette::HighlightedText));

    Image1 = makePictureBox(Frame1, "Image1", twipsRect(3120, 600, 1095, 1035), Sizing::Stretch,
                            QStringLiteral(":/game/kostka1.jpg"));
    Image1->setAccessibleName(tr("Náhled"));
    makeFrameCaption(Frame1, "Label1", twipsRect(120, 240, 2775, 495), tr("Zde si vyber schéma:"), true);
    makeFrameCaption(Frame1, "Label2", twipsRect(3120, 240, 1935, 255), tr("Náhled:"), false);
    QWidget *Shape1 = makeOutline(Frame1, "Shape1", twipsRect(3120, 600, 1095, 1050));
    // An outline in the window-text colour, as every outline is, not in the frame's white.
    setTextColour(Shape1, palette().color(QPalette::WindowText));

    File1 = new FileList(Frame1);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setAccessibleName(tr("Zde si vyber schéma"));
    File1->setGeometry(twipsRect(120, 600, 2895, 1650));

    Text1 = new QLineEdit(QStringLiteral("Puntíky.schm"), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(120, 2400, 2895, 285));
    // Pictures dropped on the field make a scheme as anywhere in the window.
    Text1->setAcceptDrops(false);

    QPushButton *Command2 = makeButton(Frame1, "Command2", twipsRect(3120, 1680, 1095, 195), tr("Zobrazit vše"));
    QPushButton *Command3 = makeButton(this, "Command3", twipsRect(2280, 3000, 1215, 255), tr("Hlasitost hudby"));
    QPushButton *Command1 = makeButton(this, "Command1", twipsRect(3480, 3000, 975, 255), tr("Ok"));
    setFirstFocus(Command1);

    // The controls in the frame keep the window's colours, not the frame's navy.
    for (QWidget *control : std::initializer_list<QWidget *>{File1, Text1, Command2})
        control->setPalette(palette());

    setTabOrder(Command1, File1);
    setTabOrder(File1, Text1);
    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command3);

    connect(File1, &QListWidget::itemSelectionChanged, this, &Form2::File1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
}

// The list's menu opens with a right click, the Menu key or Shift+F10.
void Form2::buildSchemeMenu()
{
    m_schemeMenu = new QMenu(this);
    m_schemeMenu->addAction(tr("&Nové schéma z obrázků…"), this, &Form2::newSchemeFromPictures);
    m_deleteScheme = m_schemeMenu->addAction(tr("&Smazat schéma"), this, &Form2::deleteSelectedScheme);
    m_shareScheme = m_schemeMenu->addAction(tr("S&dílet schéma…"), this, &Form2::shareSelectedScheme);
    m_schemeMenu->addAction(tr("&Přidat sdílené schéma…"), this, &Form2::addChosenSharedScheme);

    File1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(File1, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { File1_ContextMenu(at, MenuOpening::ByMouse); });
    onMenuKeys(File1, [this] {
        const QList<QListWidgetItem *> selected = File1->selectedItems();
        File1_ContextMenu(selected.isEmpty() ? QPoint() : File1->visualItemRect(selected.first()).center(),
                          MenuOpening::ByKeyboard);
    });
}

void Form2::fillSchemeList()
{
    File1->clear();
    File1->addItems(schemeFiles(m_scheme.folder()));
}

void Form2::Form_Load()
{
    Image2->setPicture(m_background);
    fillSchemeList();
}

// A file that vanished or names no picture empties the preview, on purpose:
// the picture of the scheme shown before would pass for this one's, and so
// would it while a large picture is being decoded. Its name still goes into
// the text field.
void Form2::File1_Click()
{
    const QList<QListWidgetItem *> selected = File1->selectedItems();
    if (selected.isEmpty())
        return;
    Text1->setText(selected.first()->text());
    Image1->setPicture({});
    m_preview.ask(m_scheme.folder(), previewPictureName(m_scheme.folder(), Text1->text()), Image1->size() * Image1->devicePixelRatioF(), 1,
                  [this](const std::optional<QImage> &picture) { Image1->setPicture(picture.value_or(QImage())); });
}

// A right click selects the scheme under the mouse first; the menu acts on
// the selected one.
void Form2::File1_ContextMenu(QPoint at, MenuOpening opening)
{
    m_deleteScheme->setEnabled(!File1->selectedItems().isEmpty());
    m_shareScheme->setEnabled(!File1->selectedItems().isEmpty());
    popUpMenu(m_schemeMenu, File1->viewport()->mapToGlobal(at), opening);
}

// A scheme that cannot be read leaves the active one and Obr.ini as they
// were, and the window stays open for another choice.
void Form2::Command1_Click()
{
    Saved saved{};
    if (!doneOrTold(this, [&] { saved = m_scheme.makeActive(readSchemeFile(m_scheme.folder(), Text1->text())); },
                    tr("Schéma zůstává beze změny.")))
        return;
    // The scheme is chosen and this window closes; the main window tells
    // what the disk would not promise.
    tellHowSaved(opener(), saved, ActiveScheme::storeFileName,
                 tr("Schéma platí, jen se po výpadku napájení "
                    "může vrátit předchozí."));
    close();
}

// There is one gallery for the whole program: it is kept by the window that
// keeps this one, so it stays open when this window closes, and a settings
// window opened anew brings it forward.
void Form2::Command2_Click()
{
    m_gallery.showOrRaise([this] {
        auto *gallery = new Form3(Text1->text(), m_background, m_scheme, this);
        gallery->setPictureChooser(m_choosePictures);
        return gallery;
    });
}

// Having no volume control to start is no reason to bother the user.
void Form2::Command3_Click()
{
    m_launcher.start(QStringLiteral("sndvol32.exe"), LaunchWindow::Normal);
}

void Form2::newSchemeFromPictures()
{
    const QStringList chosen = m_choosePictures(this, PictureCount::Several);
    if (!chosen.isEmpty())
        offerScheme(chosen, {});
}

void Form2::dragEnterEvent(QDragEnterEvent *event)
{
    DroppedPictures::acceptAsCopy(event);
}

// A browser's picture is kept until the next drop, so it is there when the
// name is given.
void Form2::dropEvent(QDropEvent *event)
{
    if (!DroppedPictures::acceptAsCopy(event))
        return;
    const QList<QUrl> urls = event->mimeData()->urls();
    // By the URL's bytes: a file manager's URL names any file, a QString not.
    const NativePath sharedFile = urls.isEmpty() ? NativePath() : NativePath::fromUrl(urls.first());
    if (sharedFile.hasSuffix(sharedSchemeSuffix.toLatin1())) {
        addSharedSchemeFrom(sharedFile);
        return;
    }
    m_dropped = std::make_unique<DroppedPictures>(event->mimeData());
    if (!m_dropped->files().isEmpty())
        offerScheme(m_dropped->files(), m_dropped->pictureName());
}

// The pictures are checked before the name is asked for; the scheme is made
// once the name is given.
void Form2::offerScheme(const QStringList &chosen, QString origin)
{
    const QStringList pictures = schemePictures(chosen);
    if (!doneOrTold(this, [this, &pictures] {
            for (const QString &picture : pictures)
                checkPicture(m_scheme.folder(), picture);
        }))
        return;
    if (origin.isEmpty())
        origin = QFileInfo(pictures.first()).absoluteDir().dirName();
    auto *dialog =
        new SchemeNameDialog(proposedSchemeName(m_scheme.folder(), origin), pictures.size(), chosen.size(), this);
    connect(dialog, &QDialog::accepted, this, [this, dialog, pictures] { makeSchemeNamed(dialog->name(), pictures); });
    dialog->open();
    keepDesignedState(*dialog);
}

// The new scheme stands selected in the list, with its preview.
void Form2::makeSchemeNamed(const QString &name, const QStringList &pictures)
{
    MadeScheme made{};
    if (!doneOrTold(this, [&] { made = makeScheme(m_scheme.folder(), name, pictures); }))
        return;
    selectScheme(made.fileName);
    tellHowSaved(this, made.saved, made.fileName);
}

void Form2::selectScheme(const QString &fileName)
{
    fillSchemeList();
    for (QListWidgetItem *item : File1->findItems(fileName, Qt::MatchExactly)) {
        item->setSelected(true);
        File1->scrollToItem(item);
    }
}

// The scheme in the same row afterwards is selected, as a file manager does.
void Form2::deleteSelectedScheme()
{
    const QList<QListWidgetItem *> selected = File1->selectedItems();
    if (selected.isEmpty())
        return;
    const QString scheme = selected.first()->text();
    const int row = File1->row(selected.first());
    const QString question = tr("Smazat schéma „%1“?\nPřesune se do koše i s obrázky, které do hry "
                                "přineslo a nic jiného je nepoužívá.")
                                 .arg(scheme);
    askQuestion(this, question, [this, scheme, row] {
        bool allPicturesGone = false;
        if (!doneOrTold(this, [&] { allPicturesGone = deleteScheme(m_scheme.folder(), scheme, m_scheme); }))
            return;
        fillSchemeList();
        if (File1->count() > 0) {
            File1->item(qMin(row, File1->count() - 1))->setSelected(true);
        } else {
            Text1->clear();
            // A preview still being decoded is not shown either.
            m_preview.ask(m_scheme.folder(), {}, {}, 1, [this](const std::optional<QImage> &) { Image1->setPicture({}); });
        }
        if (!allPicturesGone)
            showFailureMessage(this,
                               tr("Schéma „%1“ je v koši, některé jeho obrázky ale do koše "
                                  "přesunout nešlo.")
                                   .arg(scheme));
    });
}

void Form2::shareSelectedScheme()
{
    const QList<QListWidgetItem *> selected = File1->selectedItems();
    if (selected.isEmpty())
        return;
    const QString scheme = selected.first()->text();
    const QString sharedFile = m_chooseSharedFile.saveAs(this, proposedSharedFile(sharedSchemeFileName(scheme)));
    if (!sharedFile.isEmpty())
        doneOrTold(this, [&] { shareScheme(m_scheme.folder(), scheme, sharedFile); });
}

void Form2::addChosenSharedScheme()
{
    const NativePath sharedFile = m_chooseSharedFile.open(this);
    if (!sharedFile.isEmpty())
        addSharedSchemeFrom(sharedFile);
}

// Brought in on a thread of its own: the window answers meanwhile, with a
// busy cursor once it takes longer than a moment. The new scheme then stands
// selected in the list, with its preview, as a scheme made here does.
void Form2::addSharedSchemeFrom(const NativePath &sharedFile)
{
    SchemeImport *import = SchemeImport::start(m_scheme.folder(), sharedFile);
    ++m_importsUnderWay;
    QTimer::singleShot(busyAfter, this, [this] {
        if (m_importsUnderWay > 0)
            setCursor(Qt::BusyCursor);
    });
    const auto ended = [this] {
        if (--m_importsUnderWay == 0)
            unsetCursor();
    };
    connect(import, &SchemeImport::done, this, [this, ended](const MadeScheme &made) {
        ended();
        selectScheme(made.fileName);
        tellHowSaved(this, made.saved, made.fileName);
    });
    connect(import, &SchemeImport::failed, this, [this, ended](const QString &message) {
        ended();
        showFailureMessage(this, message);
    });
}
