// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/sdlmediaplayer.h"

#include "music/core/midifile.h"
#include "music/core/soundfont.h"
#include "music/core/soundsystemmodule.h"
#include "music/core/trackfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <pthread.h>

using namespace std::chrono_literals;

namespace {

// How long destroying the player waits for the worker to close the audio.
constexpr auto closingWait = 300ms;

std::atomic<bool> leftBehind{false};

struct Command
{
    enum class Kind { SetFileName, Stop, Play } kind;
    QString fileName;
};

} // namespace

struct SdlMediaPlayer::Worker
{
    explicit Worker(const GameFolder &folder)
        : folder(folder)
    {
    }

    const GameFolder folder;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Command> commands;
    // Opening the audio, then each command taken, until it is carried out.
    bool busy = true;
    bool quitting = false;
    bool finished = false;
    std::atomic<bool> audioOpen{false};
    std::atomic<int> soundFontLoads{0};
    std::thread thread;

    // Where the sound system's module is looked for from.
    const QString programDir = QCoreApplication::applicationDirPath();

    // Touched by the worker thread only. The mixer streams sampled tracks
    // from the bytes as it plays.
    std::unique_ptr<SoundSystem> sound;
    QByteArray trackBytes;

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
        // Named for the tools that list a program's threads (top -H, gdb);
        // the install test watches it, too.
        pthread_setname_np(pthread_self(), "pikol-sound");
        sound = loadSoundSystem(programDir);
        // At the program's own priority, which the thread SDL starts to feed
        // the device inherits. Loading a track takes little (a MIDI track
        // reads only the soundfont's index and its instruments' samples); at a
        // lower priority a busy machine kept the music silent for seconds.
        open();
        for (std::optional<Command> command = next(); command; command = next()) {
            if (audioOpen) {
                carryOut(*command);
                soundFontLoads = sound->soundFontLoads();
            }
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
        // Debian's soundfonts are tried in turn, and the first that is a file is taken.
        const QString soundFont = findSoundFont(qEnvironmentVariable("SDL_SOUNDFONTS"),
                                                [](const QString &name) { return QFileInfo(name).isFile(); });
        audioOpen = sound && sound->open(QFile::encodeName(soundFont).constData());
    }

    void close()
    {
        if (!audioOpen)
            return;
        sound->close();
        trackBytes.clear();
    }

    void carryOut(const Command &command)
    {
        switch (command.kind) {
        case Command::Kind::SetFileName:
            load(command.fileName);
            sound->play();
            break;
        case Command::Kind::Stop:
            sound->stop();
            break;
        case Command::Kind::Play:
            sound->play();
            break;
        }
    }

    void load(const QString &fileName)
    {
        sound->unload();
        trackBytes.clear();
        if (fileName.isEmpty())
            return;
        std::optional<QByteArray> bytes = readTrackFile(folder, fileName);
        // A damaged MIDI file can keep FluidSynth busy for ever inside the
        // mixer's lock, so it never gets that far.
        if (!bytes || (looksLikeMidiFile(*bytes) && !isWellFormedMidiFile(*bytes)))
            return;
        trackBytes = std::move(*bytes);
        // The synthesiser reads no RIFF.
        const QByteArrayView content = standardMidiFile(trackBytes);
        if (!sound->load(content.data(), std::size_t(content.size())))
            trackBytes.clear();
    }
};

SdlMediaPlayer::SdlMediaPlayer(const GameFolder &folder)
    : m_worker(std::make_shared<Worker>(folder))
{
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
    m_worker->post({Command::Kind::SetFileName, fileName});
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

int SdlMediaPlayer::soundFontLoads() const
{
    return m_worker->soundFontLoads;
}

bool SdlMediaPlayer::workerLeftBehind()
{
    return leftBehind;
}
