// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sdlmediaplayer.h"

#include "music/midifile.h"
#include "music/soundfont.h"
#include "music/trackfile.h"
#include "platform/localpath.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr int sampleRate = 44100;
constexpr int channels = 2;
// 93 ms: with 2048 frames PulseAudio left gaps when both cores were busy.
constexpr int bufferSamples = 4096;
constexpr int loopForever = -1;
// SDL_mixer sets FluidSynth's gain to 1.2 at full music volume, six times
// FluidSynth's own 0.2 that General MIDI files are written for, and they
// clip; this volume gives a gain of 0.2.
constexpr int midiVolume = MIX_MAX_VOLUME / 6;
// Below the windows' threads (0), so opening the device or loading a
// soundfont never slows the main window's start on a busy machine.
constexpr int workerNice = 10;
// How long destroying the player waits for the worker to close the audio.
constexpr auto closingWait = 300ms;

std::atomic<bool> leftBehind{false};

// FluidSynth logs every event it does not understand, megabytes a second
// for a damaged file; nothing in its log is for the user.
void silenceFluidSynth()
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

struct Command
{
    enum class Kind { SetFileName, Stop, Play } kind;
    QString fileName;
};

} // namespace

struct SdlMediaPlayer::Worker
{
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Command> commands;
    // Opening the audio, then each command taken, until it is carried out.
    bool busy = true;
    bool quitting = false;
    bool finished = false;
    std::atomic<bool> audioOpen{false};
    std::thread thread;

    // Touched by the worker thread only. The mixer streams sampled tracks
    // from the bytes as it plays.
    QByteArray trackBytes;
    Mix_Music *track = nullptr;

    void post(Command command)
    {
        {
            const std::lock_guard lock(mutex);
            commands.push_back(std::move(command));
        }
        changed.notify_all();
    }

    void run()
    {
        silenceFluidSynth();
        // The thread SDL starts to feed the device inherits this one's
        // priority, and a user without the right to raise it again would be
        // left with gaps in the sound: the device opens at the program's own
        // priority, and only the loading of tracks after it yields to the windows.
        open();
        setpriority(PRIO_PROCESS, id_t(gettid()), workerNice);
        for (std::optional<Command> command = next(); command; command = next()) {
            if (audioOpen)
                carryOut(*command);
        }
        close();
        {
            const std::lock_guard lock(mutex);
            finished = true;
        }
        changed.notify_all();
    }

    // Marks the previous command done and waits for the next one; none when quitting.
    std::optional<Command> next()
    {
        std::unique_lock lock(mutex);
        busy = false;
        changed.notify_all();
        changed.wait(lock, [this] { return quitting || !commands.empty(); });
        if (quitting)
            return std::nullopt;
        busy = true;
        Command command = std::move(commands.front());
        commands.pop_front();
        return command;
    }

    void open()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, channels, bufferSamples) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        // SDL2_mixer accepts any soundfont name without looking at it, so the file is checked here.
        const QString soundFont = findSoundFont(qEnvironmentVariable("SDL_SOUNDFONTS"),
                                                [](const QString &name) { return QFileInfo(name).isFile(); });
        if (!soundFont.isEmpty())
            Mix_SetSoundFonts(QFile::encodeName(soundFont).constData());
        audioOpen = true;
    }

    void close()
    {
        if (!audioOpen)
            return;
        unload();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void carryOut(const Command &command)
    {
        switch (command.kind) {
        case Command::Kind::SetFileName:
            load(command.fileName);
            play();
            break;
        case Command::Kind::Stop:
            Mix_HaltMusic();
            break;
        case Command::Kind::Play:
            play();
            break;
        }
    }

    void unload()
    {
        Mix_HaltMusic();
        Mix_FreeMusic(track);
        track = nullptr;
        trackBytes.clear();
    }

    void load(const QString &fileName)
    {
        unload();
        if (fileName.isEmpty())
            return;
        std::optional<QByteArray> bytes = readTrackFile(fileName);
        // A damaged MIDI file can keep FluidSynth busy for ever inside the
        // mixer's lock, so it never gets that far.
        if (!bytes || (looksLikeMidiFile(*bytes) && !isWellFormedMidiFile(*bytes)))
            return;
        trackBytes = std::move(*bytes);
        // By the content: Mix_LoadMUS would trust a known extension and play
        // an Ogg file named .mid as silence. The synthesiser reads no RIFF.
        const QByteArrayView content = standardMidiFile(trackBytes);
        track = Mix_LoadMUS_RW(SDL_RWFromConstMem(content.data(), int(content.size())), 1);
        if (!track)
            trackBytes.clear();
    }

    void play()
    {
        if (!track || Mix_PlayingMusic())
            return;
        Mix_VolumeMusic(Mix_GetMusicType(track) == MUS_MID ? midiVolume : MIX_MAX_VOLUME);
        Mix_PlayMusic(track, loopForever);
    }
};

SdlMediaPlayer::SdlMediaPlayer()
    : m_worker(std::make_shared<Worker>())
{
    // Ctrl+C and the window manager's close reach Qt, not SDL's event queue.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The thread shares the worker, which outlives a player that leaves it behind.
    m_worker->thread = std::thread([worker = m_worker] { worker->run(); });
}

SdlMediaPlayer::~SdlMediaPlayer()
{
    std::unique_lock lock(m_worker->mutex);
    m_worker->quitting = true;
    m_worker->commands.clear();
    m_worker->changed.notify_all();
    const bool closed = m_worker->changed.wait_for(lock, closingWait, [this] { return m_worker->finished; });
    lock.unlock();
    if (closed) {
        m_worker->thread.join();
    } else {
        m_worker->thread.detach();
        leftBehind = true;
    }
}

void SdlMediaPlayer::setFileName(const QString &fileName)
{
    m_worker->post({Command::Kind::SetFileName, fileName.isEmpty() ? QString() : localFileName(fileName)});
}

void SdlMediaPlayer::stop()
{
    m_worker->post({Command::Kind::Stop, {}});
}

void SdlMediaPlayer::play()
{
    m_worker->post({Command::Kind::Play, {}});
}

// Nothing of the player is ever on screen, so there is nothing to hide.
void SdlMediaPlayer::setVisible(bool)
{
}

bool SdlMediaPlayer::waitUntilIdle(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_worker->mutex);
    return m_worker->changed.wait_for(lock, limit, [this] { return !m_worker->busy && m_worker->commands.empty(); });
}

bool SdlMediaPlayer::hasAudio() const
{
    return m_worker->audioOpen;
}

bool SdlMediaPlayer::workerLeftBehind()
{
    return leftBehind;
}
