// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/picturerequest.h"
#include "schemes/windows/picturechooser.h"
#include "schemes/windows/sharedfilechooser.h"
#include "widgets/formwindow.h"
#include "widgets/popupmenu.h"
#include "widgets/windowkeeping.h"

#include <QImage>

#include <memory>

class ActiveScheme;
class DroppedPictures;
class Form3;
class Launcher;
class PictureBox;
class QAction;
class QLineEdit;
class QListWidget;
class QMenu;

// The settings window: lists the scheme files of the game folder,
// previews one, makes the chosen one active and opens its gallery. The
// list's context menu makes a new scheme of the user's pictures (so does a
// drop of pictures on the window), deletes one, shares one as a file and
// adds a shared one (so does a drop of that file). The gallery is kept by
// the caller, as it outlives this window.
class Form2 : public FormWindow
{
    Q_OBJECT

public:
    Form2(ActiveScheme &scheme, const QImage &background, Launcher &launcher, WindowSlot<Form3> &gallery,
          QWidget *opener);
    ~Form2() override;

    // How this window, and the gallery it opens, ask for pictures.
    void setPictureChooser(PictureChooser chooser) { m_choosePictures = std::move(chooser); }
    // How this window asks where a shared scheme goes and which comes in.
    void setSharedFileChooser(SharedFileChooser chooser) { m_chooseSharedFile = std::move(chooser); }

    // Brings a shared scheme (a .pikol file) into the game folder and
    // selects it in the list; a file refused is told over this window.
    void addSharedSchemeFrom(const NativePath &sharedFile);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    void buildSchemeMenu();
    void fillSchemeList();

    void Form_Load() override;
    void File1_Click();
    void File1_ContextMenu(QPoint at, MenuOpening opening);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    void newSchemeFromPictures();
    void offerScheme(const QStringList &chosen, QString origin);
    void makeSchemeNamed(const QString &name, const QStringList &pictures);
    void deleteSelectedScheme();
    void shareSelectedScheme();
    void addChosenSharedScheme();
    void selectScheme(const QString &fileName);

    ActiveScheme &m_scheme;
    const QImage &m_background;
    Launcher &m_launcher;
    WindowSlot<Form3> &m_gallery;
    PictureChooser m_choosePictures = choosePicturesInDialog;
    SharedFileChooser m_chooseSharedFile = sharedFileDialogs();
    std::unique_ptr<DroppedPictures> m_dropped;
    PictureRequest m_preview;
    // Shared schemes being brought in; the cursor is busy while there are.
    int m_importsUnderWay = 0;
    static constexpr int busyAfter = 300; // ms, past a moment

    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    QListWidget *File1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QMenu *m_schemeMenu = nullptr;
    QAction *m_deleteScheme = nullptr;
    QAction *m_shareScheme = nullptr;
};
