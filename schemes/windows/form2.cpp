// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/windows/form2.h"

#include "itemfile/itemfileerror.h"
#include "platform/launcher.h"
#include "platform/picturedecoder.h"
#include "schemes/core/activescheme.h"
#include "schemes/core/schemefile.h"
#include "schemes/windows/form3.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/filelist.h"
#include "widgets/messagebox.h"
#include "widgets/twips.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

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
    setWindowTitle(QStringLiteral("Nastavení:"));
    setFixedSize(twipsSize(4605, 3315));
    fillBackground(this, white);
    buildControls();
}

// Made from the bottom of the stacking order up.
void Form2::buildControls()
{
    using Sizing = PictureBox::Sizing;
    Image2 = makePictureBox(this, "Image2", twipsRect(-840, -240, 135, 2535), Sizing::Natural, {});
    keepOutOfAccessibility(Image2);

    auto *Frame1 = new QGroupBox(QStringLiteral("Schéma:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(120, 120, 4335, 2775));
    fillBackground(Frame1, navy);
    setTextColour(Frame1, palette().color(QPalette::HighlightedText));

    Image1 = makePictureBox(Frame1, "Image1", twipsRect(3120, 600, 1095, 1035), Sizing::Stretch,
                            QStringLiteral(":/game/kostka1.jpg"));
    Image1->setAccessibleName(QStringLiteral("Náhled"));
    makeFrameCaption(Frame1, "Label1", twipsRect(120, 240, 2775, 495), QStringLiteral("Zde si vyber schéma:"), true);
    makeFrameCaption(Frame1, "Label2", twipsRect(3120, 240, 1935, 255), QStringLiteral("Náhled:"), false);
    QWidget *Shape1 = makeOutline(Frame1, "Shape1", twipsRect(3120, 600, 1095, 1050));
    // An outline in the window-text colour, as every outline is, not in the frame's white.
    setTextColour(Shape1, palette().color(QPalette::WindowText));

    File1 = new FileList(Frame1);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setAccessibleName(QStringLiteral("Zde si vyber schéma"));
    File1->setGeometry(twipsRect(120, 600, 2895, 1650));

    Text1 = new QLineEdit(QStringLiteral("Puntíky.schm"), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(120, 2400, 2895, 285));

    QPushButton *Command2 = makeButton(Frame1, "Command2", twipsRect(3120, 1680, 1095, 195),
                                       QStringLiteral("Zobrazit vše"));
    QPushButton *Command3 = makeButton(this, "Command3", twipsRect(2280, 3000, 1215, 255),
                                       QStringLiteral("Hlasitost hudby"));
    QPushButton *Command1 = makeButton(this, "Command1", twipsRect(3480, 3000, 975, 255), QStringLiteral("Ok"));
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

void Form2::Form_Load()
{
    Image2->setPicture(m_background);
    const QStringList schemeFiles = QDir::current().entryList(
        {QStringLiteral("*.schm")}, QDir::Files, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    File1->addItems(schemeFiles);
}

// A file that vanished or names no picture empties the preview, on purpose:
// the picture of the scheme shown before would pass for this one's. Its name
// still goes into the text field.
void Form2::File1_Click()
{
    const QList<QListWidgetItem *> selected = File1->selectedItems();
    if (selected.isEmpty())
        return;
    Text1->setText(selected.first()->text());
    try {
        Image1->setPicture(
            decodePicture(previewPictureName(Text1->text()), Image1->size() * Image1->devicePixelRatioF()));
    } catch (const PictureError &) {
        Image1->setPicture({});
    }
}

// A scheme that cannot be read leaves the active one and Obr.ini as they
// were, and the window stays open for another choice.
void Form2::Command1_Click()
{
    ItemWriter::Saved saved;
    try {
        saved = m_scheme.makeActive(readSchemeFile(Text1->text()));
    } catch (const ItemFileError &error) {
        showFailureMessage(this, error.userMessage() + QStringLiteral("\nSchéma zůstává beze změny."));
        return;
    }
    // The scheme is chosen and this window closes; the main window tells
    // what the disk would not promise.
    if (saved == ItemWriter::Saved::UntilPowerCut)
        showFailureMessage(opener(), untilPowerCutMessage(ActiveScheme::storeFileName)
                                         + QStringLiteral("\nSchéma platí, jen se po výpadku napájení "
                                                          "může vrátit předchozí."));
    close();
}

// There is one gallery for the whole program: it is kept by the window that
// keeps this one, so it stays open when this window closes, and a settings
// window opened anew brings it forward.
void Form2::Command2_Click()
{
    m_gallery.showOrRaise([this] { return new Form3(Text1->text(), m_background, this); });
}

// Having no volume control to start is no reason to bother the user.
void Form2::Command3_Click()
{
    m_launcher.start(QStringLiteral("sndvol32.exe"), LaunchWindow::Normal);
}
