// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/applicationadaptor.h"

#include <QCoreApplication>
#include <QDBusError>

// Turns calls from the bus into StartRequests and puts them into the shared HeldRequests, which
// delivers them from a later turn of the event loop. Activate and Open thus return, and are
// answered, without waiting for the game's windows.
ApplicationAdaptor::ApplicationAdaptor(QObject *game, const QDBusConnection &bus, HeldRequests &requests)
    : QDBusAbstractAdaptor(game), m_bus(bus), m_requests(requests)
{
}

void ApplicationAdaptor::Activate(const QVariantMap &platform_data)
{
    m_requests.keep(requestFrom({}, platform_data));
}

void ApplicationAdaptor::Open(const QStringList &uris, const QVariantMap &platform_data)
{
    m_requests.keep(requestFrom(uris, platform_data));
}

void ApplicationAdaptor::ActivateAction(const QString &action_name, const QVariantList &, const QVariantMap &,
                                        const QDBusMessage &message)
{
    // Keeps Qt from sending its own empty reply when the slot returns; the error below is the
    // caller's one answer.
    message.setDelayedReply(true);
    m_bus.send(message.createErrorReply(
        QDBusError::InvalidArgs, QCoreApplication::translate("GameInstance", "Pikol nemá akci „%1“.").arg(action_name)));
}
