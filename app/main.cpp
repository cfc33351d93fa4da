#include "game/form1.h"
#include "platform/desktop.h"
#include "platform/controls.h"
#include "platform/launcher.h"
#include "platform/machineregistry.h"
#include "platform/timerservice.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(windowDefaultFont());
    RealTimerService timers;
    DesktopLauncher launcher;
    RegistryStore registry = machineRegistry();
    Desktop desktop{timers, launcher, registry};
    Form1 mainWindow(desktop);
    mainWindow.show();
    return app.exec();
}
