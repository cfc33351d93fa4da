// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/core/gamestate.h"
#include "gamefolder/picturerequest.h"
#include "schemes/core/activescheme.h"
#include "widgets/picturebox.h"

#include <array>
#include <optional>

// What the three reels of the main window show: the picture the active
// scheme gives the face each stands on, decoded at the size the reel draws
// it, and the face said to screen readers.
class ReelPictures
{
public:
    using Boxes = std::array<PictureBox *, 3>;
    // The boxes show their designed faces until they are told another.
    ReelPictures(const ActiveScheme &scheme, const Boxes &boxes, const std::array<int, 3> &designedFaces);

    // A picture that cannot be loaded leaves the picture the reel shows; an
    // empty name empties the reel.
    void showFirst(Reel reel, int face);
    // A picture still being decoded leaves the reel as it is until it is
    // shown; one that cannot be loaded blanks the reel.
    void showDrawn(Reel reel, int face);
    // The file a reel shows is read again at the size the new mode draws it.
    void setSizing(PictureBox::Sizing sizing);

private:
    static constexpr std::size_t index(Reel reel) { return static_cast<std::size_t>(reel); }
    PictureBox *box(Reel reel) const { return m_boxes[index(reel)]; }
    void showFile(Reel reel, const QString &file);
    void ask(Reel reel, const QString &file, const PictureRequest::Answer &answer);
    void name(Reel reel, int face);

    const ActiveScheme &m_scheme;
    Boxes m_boxes;
    // The picture file each reel shows; none while it shows its designed picture.
    std::array<std::optional<QString>, 3> m_files;
    std::array<PictureRequest, 3> m_requests;
};
