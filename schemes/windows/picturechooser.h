// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <functional>

class QWidget;

enum class PictureCount {
    One,     // a picture for one face
    Several, // one to six, for a new scheme
};

// How the windows ask the user for picture files, so that tests can hand in
// a choice of their own. Nothing chosen is an empty list.
using PictureChooser = std::function<QStringList(QWidget *parent, PictureCount count)>;

// The desktop's file dialog (the platform's own where there is one), opening
// in the user's pictures folder and showing the files of every picture
// format the game reads.
QStringList choosePicturesInDialog(QWidget *parent, PictureCount count);
