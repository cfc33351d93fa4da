// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance/startrequest.h"

#include <QList>
#include <QObject>

#include <functional>

// The requests of later starts, kept until the game can take them (its main
// window shows only after the splash) and then handed over in order, each
// on a later turn of the event loop than the call that brought it (which is
// answered at once), and never while an earlier one is still being taken (it
// may wait in a message box).
class HeldRequests : public QObject
{
    Q_OBJECT
public:
    using Receiver = std::function<void(const StartRequest &)>;

    void keep(const StartRequest &request);
    // Hands the requests kept, and every later one, to the receiver.
    void deliverTo(Receiver receiver);

private:
    void deliverLater();
    void deliver();

    QList<StartRequest> m_held;
    Receiver m_receiver;
    bool m_delivering = false;
};
