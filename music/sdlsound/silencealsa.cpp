// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sdlsound/silencealsa.h"

#include <alsa/asoundlib.h>

namespace {

// ALSA calls this handler in place of its default one, and the empty body drops the report.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...)
{
}

} // namespace

void silenceAlsa()
{
    snd_lib_error_set_handler(ignoreAlsaError);
}
