// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/heldrequests.h"

void HeldRequests::keep(const StartRequest &request)
{
    m_held.append(request);
    deliverLater();
}

void HeldRequests::deliverTo(Receiver receiver)
{
    m_receiver = std::move(receiver);
    deliverLater();
}

void HeldRequests::deliverLater()
{
    QMetaObject::invokeMethod(this, &HeldRequests::deliver, Qt::QueuedConnection);
}

void HeldRequests::deliver()
{
    // A request that comes while the receiver waits in a message box stays
    // kept; the loop below takes it once the receiver is back.
    if (!m_receiver || m_delivering)
        return;
    m_delivering = true;
    while (!m_held.isEmpty())
        m_receiver(m_held.takeFirst());
    m_delivering = false;
}
