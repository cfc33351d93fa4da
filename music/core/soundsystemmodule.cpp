// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/soundsystemmodule.h"

#include "platform/programmodule.h"

#include <sys/resource.h>
#include <unistd.h>

namespace {

using CreateSoundSystem = SoundSystem *();

// The lowest: the module's forty libraries take a core for tens of ms.
constexpr int preloadNice = 19;

CreateSoundSystem *soundSystemMaker(const QString &programDir)
{
    const QString module = moduleFileFor(programDir, QStringLiteral(PIKOL_BUILD_TREE),
                                         QStringLiteral(PIKOL_BUILT_SOUND_MODULE),
                                         QStringLiteral(PIKOL_INSTALLED_SOUND_MODULE));
    // The cast is unchecked: the module's function must really take nothing and return a
    // SoundSystem pointer.
    return reinterpret_cast<CreateSoundSystem *>(programModuleSymbol(module, "pikol_create_sound_system"));
}

} // namespace

void preloadSoundSystem(const QString &programDir)
{
    // Linux applies this to the calling thread alone, and nothing here raises it again, so the
    // thread keeps this priority after the return.
    setpriority(PRIO_PROCESS, id_t(gettid()), preloadNice);
    soundSystemMaker(programDir);
}

std::unique_ptr<SoundSystem> loadSoundSystem(const QString &programDir)
{
    CreateSoundSystem *const create = soundSystemMaker(programDir);
    // The caller owns the object; without a maker the pointer is null and must be tested before
    // use.
    return std::unique_ptr<SoundSystem>(create ? create() : nullptr);
}
