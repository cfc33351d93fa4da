// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/windows/form3.h"

#include "gamefolder/fileerror.h"
#include "schemes/core/activescheme.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schememaking.h"
#include "schemes/core/schemepictures.h"
#include "schemes/windows/droppedpictures.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/fileaction.h"
#include "widgets/messagebox.h"
#include "widgets/picturebox.h"
#include "widgets/twips.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace {

// Left and top of each face's box, faces 1 to 3 above and 4 to 6 below.
constexpr std::array<QPoint, 6> facePositions = {QPoint(240, 240),  QPoint(2880, 240),  QPoint(5520, 240),
                                                 QPoint(240, 2760), QPoint(2880, 2760), QPoint(5520, 2760)};

// The outline round a face's box; a picture dropped inside it is for that face.
QRect faceFrame(std::size_t index)
{
    // The frame is 15 twips taller than the picture box at the same corner, 2370 against 2355.
    // Clicks and drops are tested against this frame, not against the box.
    return twipsRect(facePositions[index].x(), facePositions[index].y(), 2415, 2370);
}

} // namespace

// Builds widgets and menus only; the scheme file is first read in Form_Load. The background is
// held as the window's own QImage, while the scheme is kept by reference and so must outlive the
// window.
Form3::Form3(const QString &schemeFile, const QImage &background, ActiveScheme &scheme, QWidget *opener)
    : FormWindow(opener, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint, Placement::Centred, Icon::None,
                 Taskbar::Hidden)
    , m_schemeFile(schemeFile)
    , m_background(background)
    , m_scheme(scheme)
{
    setWindowTitle(tr("Zobrazení grafiky (výstup):"));
    resize(twipsSize(8175, 5580));
    fillBackground(this, windowYellow);
    setAcceptDrops(true);

    // Made from the bottom of the stacking order up.
    using Sizing = PictureBox::Sizing;
    Image7 = makePictureBox(this, "Image7", twipsRect(0, 0, 135, 855), Sizing::Natural, {});
    keepOutOfAccessibility(Image7);
    for (std::size_t i = 0; i < faceImages.size(); ++i) {
        const QByteArray name = "Image" + QByteArray::number(int(i) + 1);
        const QPoint at = facePositions[i];
        faceImages[i] = makePictureBox(this, name.constData(), twipsRect(at.x(), at.y(), 2415, 2355),
                                       Sizing::Natural, {});
        faceImages[i]->setAccessibleName(tr("Obrázek %1").arg(i + 1));
    }
    for (std::size_t i = 0; i < facePositions.size(); ++i) {
        const QByteArray name = "Shape" + QByteArray::number(int(i) + 1);
        makeOutline(this, name.constData(), faceFrame(i));
    }
    QPushButton *Command1 = makeButton(this, "Command1", twipsRect(0, 5280, 8175, 255), tr("Zpět"));
    setFirstFocus(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    buildFaceMenus();
}

// One menu for a picture, one that asks which. The Menu key opens the second
// through contextMenuEvent, Shift+F10 as well.
void Form3::buildFaceMenus()
{
    // The action reads m_menuFace when it is triggered, not when the menu is built, so one menu
    // serves all six faces. showFaceMenu must therefore set that field before the menu opens.
    m_faceMenu = new QMenu(this);
    m_faceMenu->addAction(tr("&Vyměnit obrázek…"), this, [this] { chooseFace(m_menuFace); });
    m_facesMenu = new QMenu(this);
    QMenu *faces = m_facesMenu->addMenu(tr("&Vyměnit obrázek"));
    for (int face = 1; face <= schemeFaceCount; ++face)
        faces->addAction(tr("Obrázek &%1…").arg(face), this, [this, face] { chooseFace(face); });

    auto *keyboardMenu = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(keyboardMenu, &QShortcut::activated, this,
            [this] {
                // geometry() is in the coordinates of the widget's parent, so the point is right
                // for a widget placed directly in this window. With no focused widget the menu
                // opens at the window's top left corner.
                showFaceMenu(0, mapToGlobal(focusWidget() ? focusWidget()->geometry().center() : QPoint()),
                             MenuOpening::ByKeyboard);
            });
}

// Shows what it can; whatever is missing is told once, in one message, when
// the last large picture is decoded.
void Form3::Form_Load()
{
    QStringList names;
    try {
        // A file that cannot be read throws and leaves names empty. One with too few names does
        // not: the faces it does name are still shown, and the shortfall goes into the same
        // message.
        names = readSchemeItems(m_scheme.folder(), m_schemeFile);
        if (names.size() < schemeFaceCount)
            m_missing.append(FileError(FileError::Kind::Incomplete, m_schemeFile).userMessage());
    } catch (const FileError &error) {
        m_missing.append(error.userMessage());
    }
    Image7->setPicture(m_background);
    // Every flag is raised before the first picture is asked for. Raised one by one, a request
    // answered at once could find no other face loading, and the message would come before the
    // rest had been tried.
    for (qsizetype i = 0; i < names.size(); ++i)
        m_faceLoading[std::size_t(i)] = true;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const int faceNumber = int(i) + 1;
        // The name is copied into the callback, as the answer may come after this method has
        // returned and names is gone.
        showFace(faceNumber, names[i],
                 [this, faceNumber, name = names[i]](bool shown) { faceLoaded(faceNumber, name, shown); });
    }
    // With no names there is no request whose answer would bring the message, so it is set off
    // here; shown is true because there is no picture to complain of.
    if (names.isEmpty())
        faceLoaded(0, {}, true);
}

// Face 0 is none: the scheme named no picture.
void Form3::faceLoaded(int faceNumber, const QString &name, bool shown)
{
    if (faceNumber > 0)
        m_faceLoading[std::size_t(faceNumber - 1)] = false;
    if (!shown) {
        const QString message = tr("Obrázek „%1“ nelze načíst.").arg(name);
        // A scheme may name one picture for several faces: should all six name the same unreadable
        // file, it is listed once.
        if (!m_missing.contains(message))
            m_missing.append(message);
    }
    const bool allLoaded = std::none_of(m_faceLoading.begin(), m_faceLoading.end(), [](bool loading) { return loading; });
    if (!allLoaded || m_missing.isEmpty())
        return;
    showFailureMessage(this,
                       tr("Schéma „%1“ nelze zobrazit celé.").arg(m_schemeFile) + QLatin1Char('\n')
                           + m_missing.join(QLatin1Char('\n')));
    // Emptied so that a face settled later, after a replacement for instance, does not bring the
    // same message again.
    m_missing.clear();
}

// Numbers run from 1, the arrays from 0. Without a callback the outcome is not reported to anyone.
void Form3::showFace(int faceNumber, const QString &name, const std::function<void(bool shown)> &then)
{
    PictureBox *box = faceImages[std::size_t(faceNumber - 1)];
    box->setAccessibleDescription(name);
    m_faceRequests[std::size_t(faceNumber - 1)].ask(m_scheme.folder(), name, {}, devicePixelRatioF(),
                                                    [box, then](const std::optional<QImage> &picture) {
                                                        // A picture that could not be had becomes a null
                                                        // image, so the box does not go on showing the one
                                                        // before.
                                                        box->setPicture(picture.value_or(QImage()));
                                                        if (then)
                                                            then(picture.has_value());
                                                    });
}

// Takes window coordinates and gives 1 to 6, or 0 between and beside the frames. Frames do not
// overlap, so the order of the search does not matter: face 1 ends at 240 + 2415 = 2655 twips and
// face 2 begins at 2880.
int Form3::faceAt(QPoint at) const
{
    for (std::size_t i = 0; i < facePositions.size(); ++i) {
        if (faceFrame(i).contains(at))
            return int(i) + 1;
    }
    return 0;
}

// A right click on a picture offers to replace that one; from the keyboard,
// or beside the pictures, the menu asks which.
void Form3::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Mouse)
        showFaceMenu(faceAt(event->pos()), event->globalPos(), MenuOpening::ByMouse);
    else
        showFaceMenu(0, event->globalPos(), MenuOpening::ByKeyboard);
}

void Form3::showFaceMenu(int faceNumber, QPoint at, MenuOpening opening)
{
    m_menuFace = faceNumber;
    popUpMenu(faceNumber > 0 ? m_faceMenu : m_facesMenu, at, opening);
}

void Form3::chooseFace(int faceNumber)
{
    // A cancelled choice is an empty list and changes nothing.
    const QStringList chosen = m_choosePicture(this, PictureCount::One);
    if (!chosen.isEmpty())
        replaceFaceWith(faceNumber, chosen.first());
}

void Form3::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepted anywhere in the window, because Qt sends move events only after an accepted enter;
    // dragMoveEvent then decides by position.
    DroppedPictures::acceptAsCopy(event);
}

// Only a face takes the picture.
void Form3::dragMoveEvent(QDragMoveEvent *event)
{
    if (faceAt(event->position().toPoint()) == 0 || !DroppedPictures::acceptAsCopy(event))
        event->ignore();
}

void Form3::dropEvent(QDropEvent *event)
{
    const int faceNumber = faceAt(event->position().toPoint());
    if (faceNumber == 0 || !DroppedPictures::acceptAsCopy(event))
        return;
    const DroppedPictures dropped(event->mimeData());
    // Of several files dropped together, just the first that schemePictures lists is used.
    if (!dropped.files().isEmpty())
        replaceFaceWith(faceNumber, schemePictures(dropped.files()).first());
}

void Form3::replaceFaceWith(int faceNumber, const QString &picture)
{
    ReplacedFace replaced{};
    // The scheme is changed before anything on screen. If that fails, doneOrTold has already told
    // the user and the old picture stays.
    if (!doneOrTold(this, [&] { replaced = replaceFace(m_scheme.folder(), m_schemeFile, faceNumber, picture, m_scheme); }))
        return;
    // The picture it replaces, if still being decoded, is no longer waited for.
    if (m_faceLoading[std::size_t(faceNumber - 1)])
        faceLoaded(faceNumber, {}, true);
    // No callback is passed, since the face's loading flag has been settled by now.
    showFace(faceNumber, replaced.picture);
    tellHowSaved(this, replaced.saved, m_schemeFile);
}
