// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/laterstart.h"

#include "app/instance/launchactivation.h"
#include "game/windows/form1.h"
#include "schemes/core/schemesharing.h"

#include <QWindow>

void takeLaterStart(Form1 &mainWindow, const StartRequest &request)
{
    bringForward(*mainWindow.windowHandle(), request);
    // The files are the start's arguments; its shared scheme is found among
    // them by the first start's rule.
    const NativePath sharedScheme = sharedSchemeArgument(request.files);
    if (!sharedScheme.isEmpty())
        mainWindow.addSharedScheme(sharedScheme);
}
