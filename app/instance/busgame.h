// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance/instancenames.h"
#include "app/instance/startoutcome.h"
#include "app/instance/startrequest.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QObject>

#include <optional>

// On the session bus the game of a folder owns a name of its own, with
// org.freedesktop.Application on the object `game`, whose adaptor answers.
// Becomes that game, or hands the request to the game that owns the name; a
// game that ends while it is called leaves the name to this start. Nullopt
// where the bus gives neither name nor object: the caller then finds the
// game another way.
std::optional<StartOutcome> startOnBus(QDBusConnection &bus, const InstanceNames &names, QObject &game,
                                       const StartRequest &request, const QDeadlineTimer &deadline);
