#pragma once

#include <functional>
#include <memory>

class Launcher;
class MediaPlayer;
class RegistryStore;
class TimerService;

// What the windows use of the machine they run on; tests hand in doubles.
struct Desktop
{
    TimerService &timers;
    Launcher &launcher;
    RegistryStore &registry;
    // Makes the main window's media player, which lives as long as the window.
    std::function<std::unique_ptr<MediaPlayer>()> makeMediaPlayer;
};
