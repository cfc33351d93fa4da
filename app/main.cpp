#include "desktop.h"
#include "game/form1.h"
#include "info/frmsplash.h"
#include "music/sdlmediaplayer.h"
#include "widgets/controls.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(windowDefaultFont());
    Desktop desktop;

    // The splash opens the main window when its time is up; main keeps it
    // until the program ends. The splash deletes itself when it closes.
    std::unique_ptr<Form1> mainWindow;
    auto *splash = new frmSplash(desktop.timers, [&] {
        mainWindow = std::make_unique<Form1>(desktop.timers, desktop.launcher, desktop.registry,
                                             std::make_unique<SdlMediaPlayer>());
        mainWindow->show();
    });
    splash->show();
    const int exitCode = app.exec();
    mainWindow.reset();
    // "Exit" ends the program at once: an audio worker still stuck in the
    // sound system is not waited for by the usual clean-up.
    if (SdlMediaPlayer::workerLeftBehind()) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
