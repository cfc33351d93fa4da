#include "game/form1.h"
#include "info/frmsplash.h"
#include "music/sdlmediaplayer.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/launcher.h"
#include "platform/machineregistry.h"
#include "platform/timerservice.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(windowDefaultFont());
    RealTimerService timers;
    DesktopLauncher launcher;
    RegistryStore registry = machineRegistry();
    Desktop desktop{timers, launcher, registry, [] { return std::make_unique<SdlMediaPlayer>(); }};

    // The splash opens the main window when its time is up; main keeps it
    // until the program ends. The splash deletes itself when it closes.
    std::unique_ptr<Form1> mainWindow;
    auto *splash = new frmSplash(timers, [&] {
        mainWindow = std::make_unique<Form1>(desktop);
        mainWindow->show();
    });
    splash->show();
    return app.exec();
}
