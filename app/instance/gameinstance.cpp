// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/gameinstance.h"

#include "app/instance/applicationadaptor.h"
#include "app/instance/busgame.h"
#include "app/instance/socketgame.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStandardPaths>

// Makes this process the game of a folder or passes its request to the one running there. The
// session bus is tried first, and the lock and socket follow where the bus is not connected or
// gives no outcome. Both ways put later requests into the same m_requests, where they wait until
// deliverTo names a receiver.
GameInstance::GameInstance(const QString &realPath)
    : GameInstance(realPath, QDBusConnection::sessionBus(), {})
{
}

GameInstance::GameInstance(const QString &realPath, const QDBusConnection &bus, const QString &socketFolder)
    : m_names(instanceNames(realPath)), m_bus(bus), m_socketFolder(socketFolder)
{
    // The parent owns the adaptor. It has to exist before start registers this object, since the
    // object is exported through its adaptors.
    new ApplicationAdaptor(this, m_bus, m_requests);
}

// A game that ends gives the folder up at once, before its process is gone.
GameInstance::~GameInstance()
{
    if (m_ownsBusName) {
        // The name goes before the object, so no call finds the name with nothing behind it.
        m_bus.unregisterService(m_names.busName);
        m_bus.unregisterObject(m_names.objectPath);
    }
}

StartOutcome GameInstance::start(const StartRequest &request, std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    if (m_bus.isConnected()) {
        // An outcome of NoAnswer ends the search as well: a game owns the name, and trying the
        // socket could make a second one.
        if (const std::optional<StartOutcome> outcome = startOnBus(m_bus, m_names, *this, request, deadline)) {
            m_ownsBusName = *outcome == StartOutcome::ThisIsTheGame;
            return *outcome;
        }
    }
    // Asked only here: Qt names a folder of its own where XDG_RUNTIME_DIR is
    // not set, and says so.
    const QString folder = m_socketFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
        : m_socketFolder;
    // Kept as a member because its lock and server last only as long as it does. The deadline is
    // the one the bus used, so time spent there is not granted again.
    m_socketGame = std::make_unique<SocketGame>(folder, m_names.socketName, m_requests);
    return m_socketGame->start(request, deadline);
}

void GameInstance::deliverTo(HeldRequests::Receiver receiver)
{
    m_requests.deliverTo(std::move(receiver));
}

QString unansweredGameMessage(const QString &realPath)
{
    return QCoreApplication::translate("GameInstance", "Pikol: Hra v herní složce „%1“ už běží, ale neodpovídá.")
        .arg(realPath);
}
