// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance/heldrequests.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The freedesktop interface through which desktops, and later starts, ask a
// running application to come forward or to open files. Each call is
// answered as soon as its request is kept; the game has no actions.
class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    ApplicationAdaptor(QObject *game, const QDBusConnection &bus, HeldRequests &requests);

    // The interface's method names and arguments, as D-Bus names them.
public slots:
    void Activate(const QVariantMap &platform_data);
    void Open(const QStringList &uris, const QVariantMap &platform_data);
    void ActivateAction(const QString &action_name, const QVariantList &parameter, const QVariantMap &platform_data,
                        const QDBusMessage &message);

private:
    QDBusConnection m_bus;
    HeldRequests &m_requests;
};
