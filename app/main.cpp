#include "game/form1.h"
#include "platform/timerservice.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    RealTimerService timers;
    Form1 mainWindow(timers);
    mainWindow.show();
    return app.exec();
}
