// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/nativepath.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// What a start of the program asks of the game of its folder: the files it
// was given, and what its launcher passed to let the game's window come
// forward.
struct StartRequest
{
    QList<NativePath> files; // absolute
    QString activationToken; // XDG_ACTIVATION_TOKEN, on Wayland
    QString startupId;       // DESKTOP_STARTUP_ID, on X11

    bool operator==(const StartRequest &) const = default;
};

// The files as org.freedesktop.Application's Open takes them ("file://" URIs,
// every byte of a name kept), and the request back from Open's or Activate's
// arguments; a URI that names no local file is left out.
QStringList fileUris(const QList<NativePath> &files);
StartRequest requestFrom(const QStringList &uris, const QVariantMap &platformData);

// platform_data as GApplication and KDBusService fill it: "activation-token"
// and "desktop-startup-id", each where there is one.
QVariantMap platformData(const StartRequest &request);

// The request as one message on a local socket: its length, then the request.
QByteArray socketMessage(const StartRequest &request);

// What the bytes a socket has received so far hold: one whole message is a
// request; a length past any request's, more bytes than the message, or a
// whole message that is no request are refused.
struct ReceivedMessage
{
    enum class State { Incomplete, Whole, Refused };
    State state = State::Incomplete;
    StartRequest request;
};
ReceivedMessage receivedMessage(const QByteArray &bytes);
