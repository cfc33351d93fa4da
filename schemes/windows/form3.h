// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/picturerequest.h"
#include "schemes/windows/picturechooser.h"
#include "widgets/formwindow.h"
#include "widgets/popupmenu.h"

#include <QImage>
#include <QString>

#include <array>
#include <functional>

class ActiveScheme;
class PictureBox;
class QMenu;

// The gallery: all six pictures of a scheme file in two rows of three,
// read once when the window first shows. A picture's context menu, or a
// picture dropped on it, puts another picture in its place in the scheme.
class Form3 : public FormWindow
{
    Q_OBJECT

public:
    Form3(const QString &schemeFile, const QImage &background, ActiveScheme &scheme, QWidget *opener);

    // How this window asks for a picture.
    void setPictureChooser(PictureChooser chooser) { m_choosePicture = std::move(chooser); }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildFaceMenus();
    void Form_Load() override;
    void showFace(int faceNumber, const QString &name, const std::function<void(bool shown)> &then = {});
    void faceLoaded(int faceNumber, const QString &name, bool shown);
    int faceAt(QPoint at) const;
    void showFaceMenu(int faceNumber, QPoint at, MenuOpening opening);
    void chooseFace(int faceNumber);
    void replaceFaceWith(int faceNumber, const QString &picture);

    QString m_schemeFile;
    QImage m_background;
    ActiveScheme &m_scheme;
    PictureChooser m_choosePicture = choosePicturesInDialog;

    std::array<PictureBox *, 6> faceImages{}; // Image1 to Image6
    std::array<PictureRequest, 6> m_faceRequests;
    // What could not be shown, told once every face is loaded.
    QStringList m_missing;
    std::array<bool, 6> m_faceLoading{};
    PictureBox *Image7 = nullptr;
    QMenu *m_faceMenu = nullptr;  // for the picture clicked
    QMenu *m_facesMenu = nullptr; // for one of the six
    int m_menuFace = 0;
};
