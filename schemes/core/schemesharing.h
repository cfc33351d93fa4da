// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schemes/core/schemearchive.h"
#include "schemes/core/schememaking.h"

#include <QString>
#include <QStringList>

// A scheme shared as one file: a ZIP archive "Moje.pikol" holding the scheme
// file "Moje.schm" and its six pictures, each once, in the folder "Moje",
// the scheme naming them there as the scheme maker does ("Moje\kocka.jpg").

inline const QString sharedSchemeSuffix = QStringLiteral(".pikol");

// The file a scheme is first offered to be shared as: "Moje.pikol".
QString sharedSchemeFileName(const QString &schemeFile);

// Writes a scheme of the game folder, with copies of its pictures wherever
// they lie, to a shared file, replacing it only once it is whole. Throws
// FileError when the scheme or a picture cannot be read, or the file written.
void shareScheme(const GameFolder &folder, const QString &schemeFile, const QString &sharedFile);

// Brings a shared scheme into the game folder, as makeScheme makes one: under
// its name, or the first free number after it ("Moje 2"), every picture
// checked as checkPicture checks it, all or nothing. Throws SchemeError
// with one sentence for any file that is no whole, sane shared scheme
// (see readArchive; one naming a picture it does not hold among them), and
// FileError when the game folder cannot be written.
MadeScheme addSharedScheme(const GameFolder &folder, const QString &sharedFile, const ArchiveLimits &limits = {});

// The shared scheme the program was started with: the first of its
// arguments (after the program's own name) that names a .pikol file, made
// absolute against the current folder; empty when there is none. Every
// other argument is ignored.
QString sharedSchemeArgument(const QStringList &arguments);
