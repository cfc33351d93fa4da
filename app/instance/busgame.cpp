// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/busgame.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <algorithm>
#include <climits>

namespace {

const QString applicationInterface = QStringLiteral("org.freedesktop.Application");

// Activate where there is no file, as desktops call an application they
// start again; Open with the files.
QDBusMessage handOverCall(const InstanceNames &names, const StartRequest &request)
{
    const QString method = request.files.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open");
    QDBusMessage call = QDBusMessage::createMethodCall(names.busName, names.objectPath, applicationInterface, method);
    if (!request.files.isEmpty())
        call << fileUris(request.files);
    call << platformData(request);
    return call;
}

int callTimeout(const QDeadlineTimer &deadline)
{
    return deadline.isForever() ? -1 : int(std::clamp<qint64>(deadline.remainingTime(), 1, INT_MAX));
}

std::optional<StartOutcome> ownOrHandOver(QDBusConnection &bus, const InstanceNames &names,
                                          const StartRequest &request, const QDeadlineTimer &deadline)
{
    QDBusConnectionInterface &busInterface = *bus.interface();
    for (;;) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned = busInterface.registerService(
            names.busName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!owned.isValid())
            return std::nullopt;
        if (owned.value() == QDBusConnectionInterface::ServiceRegistered)
            return StartOutcome::ThisIsTheGame;
        const QDBusMessage answer = bus.call(handOverCall(names, request), QDBus::Block, callTimeout(deadline));
        if (answer.type() == QDBusMessage::ReplyMessage)
            return StartOutcome::HandedOver;
        // Unanswered by a game that has ended since: the name is free again.
        if (deadline.hasExpired() || busInterface.isServiceRegistered(names.busName).value())
            return StartOutcome::NoAnswer;
    }
}

} // namespace

std::optional<StartOutcome> startOnBus(QDBusConnection &bus, const InstanceNames &names, QObject &game,
                                       const StartRequest &request, const QDeadlineTimer &deadline)
{
    // The object is there before the name, so no call finds the name without it.
    if (!bus.registerObject(names.objectPath, &game, QDBusConnection::ExportAdaptors))
        return std::nullopt;
    const std::optional<StartOutcome> outcome = ownOrHandOver(bus, names, request, deadline);
    if (outcome != StartOutcome::ThisIsTheGame)
        bus.unregisterObject(names.objectPath);
    return outcome;
}
