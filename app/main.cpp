// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/folderchoice.h"
#include "app/instance/gameinstance.h"
#include "app/instance/launchactivation.h"
#include "desktop.h"
#include "game/windows/form1.h"
#include "info/windows/frmsplash.h"
#include "app/laterstart.h"
#include "gamefolder/folderstep.h"
#include "gamefolder/picturerequest.h"
#include "music/core/sdlmediaplayer.h"
#include "music/core/soundsystemmodule.h"
#include "platform/charactertype.h"
#include "platform/qtnoise.h"
#include "platform/waylandactivation.h"
#include "platform/waylandframes.h"
#include "schemes/core/activescheme.h"
#include "schemes/core/schemeimport.h"
#include "schemes/core/schemesharing.h"
#include "translations/translation.h"
#include "widgets/controls.h"
#include "widgets/handbookkey.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

int main(int argc, char *argv[])
{
    // Before anything reads the locale, or another thread runs.
    chooseUtf8CharacterType();
    // Reading the font configuration is the longest step before the splash
    // can show its text, and connecting to the display does not need it: the
    // configuration is read meanwhile.
    std::thread fontConfiguration(FcInit);
    keepQtNoiseOffStderr();
    QApplication app(argc, argv);
    fontConfiguration.join();
    QApplication::setFont(windowDefaultFont());
    // While the game folder and the splash's window are opened, what its
    // first frame needs is looked up.
    const std::jthread splashLookUp(frmSplash::lookUpFontsAndPictureReaders);
    // Lets the desktop match the windows to the menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("cz.pikol.Pikol"));
    // Before the first click: the press it starts with is the one a window
    // it opens is activated for.
    watchInputForActivation();
    // The desktop's language, from the first message on.
    const Translation translation(gameLanguage(QLocale::system().uiLanguages(), translatedLanguages()));

    // A shared scheme to bring in, named as the caller's folder names it, by
    // the bytes of its name: Qt has taken its own options out of argv, and
    // its arguments() would spell a name that is no UTF-8 with U+FFFD.
    QList<NativePath> files;
    for (int argument = 1; argument < argc; ++argument)
        files.append(NativePath(argv[argument]));
    const NativePath sharedScheme = sharedSchemeArgument(files);
    // The folder the game plays in, picked before any window opens.
    const OpenedGameFolder opened = openGameFolder({ActiveScheme::storeFileName, QDir::currentPath(),
                                                   shippedGameFolder(QApplication::applicationDirPath()),
                                                   userGameFolder(QProcessEnvironment::systemEnvironment())});
    if (!opened.folder) {
        std::fprintf(stderr, "%s\n", opened.error.toLocal8Bit().constData());
        return 1;
    }
    const GameFolder &gameFolder = *opened.folder;
    // One game per game folder: a later start there hands its request to the
    // game running there and ends.
    GameInstance instance(gameFolder.path());
    switch (instance.start(launchRequest(sharedScheme.isEmpty() ? QList<NativePath>() : QList{sharedScheme}))) {
    case StartOutcome::HandedOver:
        return 0;
    case StartOutcome::NoAnswer:
        std::fprintf(stderr, "%s\n", unansweredGameMessage(gameFolder.path()).toLocal8Bit().constData());
        return 1;
    case StartOutcome::ThisIsTheGame:
        break;
    }

    Desktop desktop(gameFolder.path());
    const HandbookKey handbookKey(desktop.launcher);

    // The splash opens the main window when its time is up; main keeps it
    // until the program ends. The splash deletes itself when it closes.
    std::unique_ptr<Form1> mainWindow;
    auto *splash = new frmSplash(desktop.timers, [&] {
        mainWindow = std::make_unique<Form1>(gameFolder, desktop.timers, desktop.launcher, desktop.registry,
                                             std::make_unique<SdlMediaPlayer>(gameFolder));
        mainWindow->show();
        if (!sharedScheme.isEmpty())
            mainWindow->addSharedScheme(sharedScheme);
        instance.deliverTo([&](const StartRequest &request) { takeLaterStart(*mainWindow, request); });
    });
    {
        const FramesLeftToCompositor frames;
        splash->show();
    }
    // What the splash does not need waits until the display has drawn it,
    // while the splash stands idle: the player's sound system loads (mapping
    // the sound libraries meanwhile would hold up that drawing), and a
    // scheme change cut short is finished or undone, and what saves cut short
    // left behind cleared away, before the main window reads Obr.ini.
    std::jthread soundLoading;
    QTimer::singleShot(0, [&soundLoading, &gameFolder] {
        QGuiApplication::sync();
        soundLoading = std::jthread(preloadSoundSystem, QCoreApplication::applicationDirPath());
        finishInterruptedStep(gameFolder);
    });
    const int exitCode = app.exec();
    // A shared scheme still coming in stops, the game folder as it was.
    SchemeImport::stopAll();
    mainWindow.reset();
    // "Exit" ends the program at once: an audio worker still stuck in the
    // sound system, or a large picture still being decoded, is not waited
    // for by the usual clean-up.
    if (SdlMediaPlayer::workerLeftBehind() || pictureDecodingUnderWay()) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
