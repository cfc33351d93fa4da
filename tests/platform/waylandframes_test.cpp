// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/waylandframes.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <optional>

namespace {

std::optional<QByteArray> setting()
{
    if (!qEnvironmentVariableIsSet(noQtTitleBars.constData()))
        return std::nullopt;
    return qgetenv(noQtTitleBars.constData());
}

struct Case
{
    const char *name;
    bool compositorDrawsFrames;
    std::optional<QByteArray> usersOwn;
    std::optional<QByteArray> whileShowing;
};

// Qt is told to draw no title bars only where the compositor draws the
// frames, only while the guard lives, and never against the user's own
// setting, which stays as it was.
TEST(FramesLeftToCompositor, QtDrawsNoTitleBarsOnlyWhereTheCompositorDrawsThemAndOnlyMeanwhile)
{
    const Case cases[] = {
        {"the compositor draws the frames", true, std::nullopt, QByteArray("1")},
        {"Qt draws them", false, std::nullopt, std::nullopt},
        {"the user asked for Qt's title bars", true, QByteArray("0"), QByteArray("0")},
        {"the user asked for none", false, QByteArray("1"), QByteArray("1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.usersOwn)
            qputenv(noQtTitleBars.constData(), *c.usersOwn);
        else
            qunsetenv(noQtTitleBars.constData());
        {
            const FramesLeftToCompositor frames(c.compositorDrawsFrames);
            EXPECT_EQ(setting(), c.whileShowing);
        }
        EXPECT_EQ(setting(), c.usersOwn);
    }
    qunsetenv(noQtTitleBars.constData());
}

} // namespace
