// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtnoise.h"

#include <QString>

#include <cstring>

namespace {

// Filters one known Qt warning and forwards other messages to the handler saved here.
QtMessageHandler previousHandler = nullptr;

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isQtNoise(type, context, message) && previousHandler)
        previousHandler(type, context, message);
}

} // namespace

bool isQtNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category may be null, so it is tested before strcmp.
    return type == QtWarningMsg && context.category &&
           std::strcmp(context.category, "qt.qpa.wayland.textinput") == 0 &&
           message.contains(QLatin1String("Got leave event for surface 0x0 "));
}

void keepQtNoiseOffStderr()
{
    // Call this once: a second call would save handle as its own predecessor.
    previousHandler = qInstallMessageHandler(handle);
}
