// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtnoise.h"

#include <QLoggingCategory>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

Q_LOGGING_CATEGORY(textInput, "qt.qpa.wayland.textinput")
Q_LOGGING_CATEGORY(otherWayland, "qt.qpa.wayland")

QStringList heard;

void record(QtMsgType, const QMessageLogContext &, const QString &message)
{
    heard.append(message);
}

// The leave for a destroyed surface is kept off; the same warning for a
// surface that exists, the words in another category, and an error of the
// category go on.
TEST(QtNoise, OnlyTheLeaveForADestroyedSurfaceIsKeptOff)
{
    heard.clear();
    const QtMessageHandler before = qInstallMessageHandler(record);
    keepQtNoiseOffStderr();
    const QString leave = QStringLiteral("void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave"
                                         "(wl_surface*) Got leave event for surface %1 focused surface 0x5581");
    qCWarning(textInput).noquote() << leave.arg(QLatin1String("0x0"));
    qCWarning(textInput).noquote() << leave.arg(QLatin1String("0x5590"));
    qCWarning(otherWayland).noquote() << leave.arg(QLatin1String("0x0"));
    qCCritical(textInput).noquote() << leave.arg(QLatin1String("0x0"));
    qInstallMessageHandler(before);

    EXPECT_EQ(heard, (QStringList{leave.arg(QLatin1String("0x5590")), leave.arg(QLatin1String("0x0")),
                                  leave.arg(QLatin1String("0x0"))}));
}

} // namespace
