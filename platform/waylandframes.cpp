// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/waylandframes.h"

#include "platform/waylandactivation.h"

#include <QtGlobal>

bool compositorDrawsFrames()
{
    return waylandCompositorOffers("zxdg_decoration_manager_v1");
}

// Built against Qt 6.8 or later, the version test is false and the compositor is not asked.
FramesLeftToCompositor::FramesLeftToCompositor()
    // Qt 6.8 prepares no EGL support before a window needs it.
    : FramesLeftToCompositor(QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && compositorDrawsFrames())
{
}

// A variable that is set but empty counts as set, so it is left alone.
FramesLeftToCompositor::FramesLeftToCompositor(bool drawnByCompositor)
    : m_set(drawnByCompositor && !qEnvironmentVariableIsSet(noQtTitleBars.constData()))
{
    if (m_set)
        qputenv(noQtTitleBars.constData(), "1");
}

FramesLeftToCompositor::~FramesLeftToCompositor()
{
    // Removes only what the constructor put there.
    if (m_set)
        qunsetenv(noQtTitleBars.constData());
}
