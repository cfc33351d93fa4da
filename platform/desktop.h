#pragma once

class Launcher;
class RegistryStore;
class TimerService;

// What the windows use of the machine they run on; tests hand in doubles.
struct Desktop
{
    TimerService &timers;
    Launcher &launcher;
    RegistryStore &registry;
};
