// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a track through SDL2_mixer with a given buffer size for a given
// number of seconds, as the media player does (MIDI at FluidSynth's default
// gain): the load bench/underruns.sh puts on the sound server.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s TRACK SOUNDFONT BUFFER_FRAMES SECONDS\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, std::atoi(argv[3])) != 0) {
        std::fprintf(stderr, "no audio: %s\n", SDL_GetError());
        return 1;
    }
    Mix_SetSoundFonts(argv[2]);
    Mix_Music *track = Mix_LoadMUS(argv[1]);
    if (!track) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    Mix_VolumeMusic(Mix_GetMusicType(track) == MUS_MID ? MIX_MAX_VOLUME / 6 : MIX_MAX_VOLUME);
    Mix_PlayMusic(track, -1);
    SDL_Delay(Uint32(std::atoi(argv[4]) * 1000));
    Mix_FreeMusic(track);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
