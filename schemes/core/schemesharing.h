// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/nativepath.h"
#include "schemes/core/schemearchive.h"
#include "schemes/core/schememaking.h"

#include <QList>
#include <QString>

#include <atomic>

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

// An import stopped because the game asked it to: nothing of it stays.
struct SchemeImportCancelled
{
};

// Brings a shared scheme into the game folder, as makeScheme makes one: under
// its name, or the first free number after it ("Moje 2"), every picture
// checked as checkPicture checks it, all or nothing. The archive is read
// twice, its scheme file first, then each picture copied in as it comes, so
// no more than one picture is held at once. Throws SchemeError with one
// sentence that says why for any file that is no whole, sane shared scheme
// (see readArchive; one naming a picture it does not hold among them), or
// whose free name is one a scheme cannot have, and FileError when the game
// folder cannot be written. Once `cancelled` is set (looked at between
// members), throws SchemeImportCancelled, the folder as it was.
MadeScheme addSharedScheme(const GameFolder &folder, const NativePath &sharedFile, const ArchiveLimits &limits = {},
                           const std::atomic<bool> *cancelled = nullptr);

// The shared scheme among the files the program was started with (its
// arguments after its own name): the first that names a .pikol file, made
// absolute against the current folder; empty when there is none. Every
// other argument is ignored.
NativePath sharedSchemeArgument(const QList<NativePath> &arguments);
