// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The file that a name from a game file, or typed by the user, means here,
// found as Windows found it, relative to the current folder (the game folder):
//  - the name as it is spelled, when that exists (no folder is listed then),
//    backslashes and all where a file of this system is named so;
//  - else each part of it without regard to letter case, the first in byte
//    order where several names differ only in case ("obrazky\kostka1.jpg"
//    finds "Obrazky/Kostka1.JPG");
//  - a Windows absolute name ("C:\PIKOL\OBR\1.JPG", "\\server\share\...")
//    by the longest trailing part of it found in the game folder
//    ("PIKOL/OBR/1.JPG", else "OBR/1.JPG", else "1.JPG").
// An absolute name of this system is used as it is. A name that matches
// nothing comes back as localFileName gives it, for the caller to report.
QString findGameFile(const QString &name);
