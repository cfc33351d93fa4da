#include "music/sdlmediaplayer.h"

#include "platform/localpath.h"

#include <QFile>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// Debian's timgm6mb-soundfont. SDL2_mixer accepts any soundfont name without
// looking at it, so the file is checked here.
const QString soundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

constexpr int sampleRate = 44100;
constexpr int channels = 2;
constexpr int bufferSamples = 2048;
constexpr int loopForever = -1;

} // namespace

void SdlMediaPlayer::MusicDeleter::operator()(Mix_Music *music) const
{
    Mix_FreeMusic(music);
}

SdlMediaPlayer::SdlMediaPlayer()
{
    // Ctrl+C and the window manager's close reach Qt, not SDL's event queue.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, channels, bufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_audioOpen = true;
    if (QFileInfo::exists(soundFont))
        Mix_SetSoundFonts(QFile::encodeName(soundFont).constData());
}

SdlMediaPlayer::~SdlMediaPlayer()
{
    if (!m_audioOpen)
        return;
    Mix_HaltMusic();
    m_track.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMediaPlayer::setFileName(const QString &fileName)
{
    if (!m_audioOpen)
        return;
    Mix_HaltMusic();
    m_track.reset();
    if (fileName.isEmpty())
        return;
    // By the content: Mix_LoadMUS would trust a known extension and play an
    // Ogg file named .mid as silence.
    SDL_RWops *source = SDL_RWFromFile(QFile::encodeName(localFileName(fileName)).constData(), "rb");
    if (!source)
        return;
    m_track.reset(Mix_LoadMUS_RW(source, 1));
    play();
}

void SdlMediaPlayer::stop()
{
    if (m_audioOpen)
        Mix_HaltMusic();
}

void SdlMediaPlayer::play()
{
    if (m_audioOpen && m_track && !Mix_PlayingMusic())
        Mix_PlayMusic(m_track.get(), loopForever);
}

// Nothing of the player is ever on screen, so there is nothing to hide.
void SdlMediaPlayer::setVisible(bool)
{
}
