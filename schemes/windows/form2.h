// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/picturerequest.h"
#include "schemes/windows/picturechooser.h"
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

// The settings window: lists the scheme files of the current folder,
// previews one, makes the chosen one active and opens its gallery. The
// list's context menu makes a new scheme of the user's pictures (so does a
// drop of pictures on the window) and deletes one. The gallery is kept by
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

    ActiveScheme &m_scheme;
    const QImage &m_background;
    Launcher &m_launcher;
    WindowSlot<Form3> &m_gallery;
    PictureChooser m_choosePictures = choosePicturesInDialog;
    std::unique_ptr<DroppedPictures> m_dropped;
    PictureRequest m_preview;

    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    QListWidget *File1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QMenu *m_schemeMenu = nullptr;
    QAction *m_deleteScheme = nullptr;
};
