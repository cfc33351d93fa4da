// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance/heldrequests.h"
#include "app/instance/instancenames.h"
#include "app/instance/startoutcome.h"
#include "app/instance/startrequest.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class SocketGame;

// One game per game folder, as a desktop runs one instance of an
// application. The first start in a folder becomes its game and takes the
// requests of every later start there; a later start hands its request to
// that game and ends. The games of a user find each other on the session
// bus, and where there is none through a local socket in a folder of the
// user's own.
class GameInstance : public QObject
{
    Q_OBJECT
public:
    // The game of the folder at realPath, on the session bus, else in the
    // user's runtime folder.
    explicit GameInstance(const QString &realPath);
    // The same on the given bus; one not connected stands for no bus, and
    // the socket is made in socketFolder.
    GameInstance(const QString &realPath, const QDBusConnection &bus, const QString &socketFolder);
    ~GameInstance() override;

    // Becomes the folder's game, or hands the request to the game that is;
    // one that does not take it within the patience gets no more of it.
    StartOutcome start(const StartRequest &request, std::chrono::milliseconds patience = std::chrono::seconds(10));

    // The game hands the requests of later starts, those kept so far and
    // every one after, to the receiver.
    void deliverTo(HeldRequests::Receiver receiver);

private:
    InstanceNames m_names;
    QDBusConnection m_bus;
    QString m_socketFolder;
    HeldRequests m_requests;
    bool m_ownsBusName = false;
    std::unique_ptr<SocketGame> m_socketGame;
};

// What a later start says on stderr when the game of its folder does not
// answer, in the user's language.
QString unansweredGameMessage(const QString &realPath);
