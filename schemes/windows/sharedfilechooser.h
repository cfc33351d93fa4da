// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/nativepath.h"

#include <QString>

#include <functional>

class QWidget;

// How the settings window asks where a shared scheme goes and which one
// comes in, so that tests can hand in answers of their own. Nothing chosen
// is an empty name.
struct SharedFileChooser
{
    // The file to share a scheme as, first offering the given one.
    std::function<QString(QWidget *parent, const QString &proposed)> saveAs;
    std::function<NativePath(QWidget *parent)> open;
};

// The desktop's file dialogs, showing shared schemes (*.pikol); the first
// offers the name in the user's documents folder, or the home folder.
SharedFileChooser sharedFileDialogs();

// Where a scheme is first offered to be shared: "Moje.pikol" in the user's
// documents folder, or the home folder when there is none.
QString proposedSharedFile(const QString &fileName);
