#include "desktop.h"
#include "game/form1.h"
#include "game/gamestate.h"
#include "info/frmsplash.h"
#include "itemfile/stalesaves.h"
#include "music/sdlmediaplayer.h"
#include "music/trackchoice.h"
#include "schemes/activescheme.h"
#include "widgets/controls.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(windowDefaultFont());
    Desktop desktop;
    removeStaleSaves({ActiveScheme::storeFileName, TrackChoice::storeFileName, GameState::scoreFileName});

    // The splash opens the main window when its time is up; main keeps it
    // until the program ends. The splash deletes itself when it closes.
    std::unique_ptr<Form1> mainWindow;
    auto *splash = new frmSplash(desktop.timers, [&] {
        mainWindow = std::make_unique<Form1>(desktop.timers, desktop.launcher, desktop.registry,
                                             std::make_unique<SdlMediaPlayer>());
        mainWindow->show();
    });
    splash->show();
    return app.exec();
}
