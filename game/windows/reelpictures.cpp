// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/windows/reelpictures.h"

#include "widgets/accessibility.h"

#include <QCoreApplication>

namespace {

// A reel that stretches its picture gets it scaled to its size (in device
// pixels) once, when it is decoded, instead of at every paint.
QSize pictureSize(const PictureBox *box)
{
    return box->sizing() == PictureBox::Sizing::Natural ? QSize() : box->size() * box->devicePixelRatioF();
}

constexpr Reel reels[] = {Reel::Left, Reel::Middle, Reel::Right};

} // namespace

ReelPictures::ReelPictures(const ActiveScheme &scheme, const Boxes &boxes, const std::array<int, 3> &designedFaces)
    : m_scheme(scheme)
    , m_boxes(boxes)
{
    for (Reel reel : reels)
        name(reel, designedFaces[index(reel)]);
}

void ReelPictures::showFirst(Reel reel, int face)
{
    const QString file = m_scheme.face(face);
    ask(reel, file, [this, reel, face, file](const std::optional<QImage> &picture) {
        if (!picture)
            return;
        box(reel)->setPicture(*picture);
        m_files[index(reel)] = file;
        name(reel, face);
    });
}

void ReelPictures::showDrawn(Reel reel, int face)
{
    showFile(reel, m_files[index(reel)].emplace(m_scheme.face(face)));
    name(reel, face);
}

void ReelPictures::setSizing(PictureBox::Sizing sizing)
{
    for (Reel reel : reels) {
        box(reel)->setSizing(sizing);
        if (const auto &file = m_files[index(reel)])
            showFile(reel, *file);
    }
}

void ReelPictures::showFile(Reel reel, const QString &file)
{
    ask(reel, file, [shown = box(reel)](const std::optional<QImage> &picture) {
        shown->setPicture(picture.value_or(QImage()));
    });
}

void ReelPictures::ask(Reel reel, const QString &file, const PictureRequest::Answer &answer)
{
    PictureBox *shown = box(reel);
    m_requests[index(reel)].ask(m_scheme.folder(), file, pictureSize(shown), shown->devicePixelRatioF(), answer);
}

// A reel is announced with the face it stands on, even when its picture is blank.
void ReelPictures::name(Reel reel, int face)
{
    // The main window's texts.
    const QString names[] = {QCoreApplication::translate("Form1", "Levá kostka:"),
                             QCoreApplication::translate("Form1", "Prostřední kostka:"),
                             QCoreApplication::translate("Form1", "Pravá kostka:")};
    nameWithValue(box(reel), names[index(reel)], QString::number(face));
}
