// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/soundsystemmodule.h"

#include "platform/programmodule.h"

#include <QFile>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using CreateSoundSystem = SoundSystem *();

// The lowest: the module's forty libraries take a core for tens of ms.
constexpr int preloadNice = 19;

// Loaded once, and it stays: the sound system's threads may outlive the player.
void *soundModule(const QString &programDir)
{
    static void *const module = dlopen(
        QFile::encodeName(moduleFileFor(programDir, QStringLiteral(PIKOL_BUILD_TREE),
                                        QStringLiteral(PIKOL_BUILT_SOUND_MODULE),
                                        QStringLiteral(PIKOL_INSTALLED_SOUND_MODULE)))
            .constData(),
        RTLD_NOW | RTLD_LOCAL);
    return module;
}

} // namespace

void preloadSoundSystem(const QString &programDir)
{
    setpriority(PRIO_PROCESS, id_t(gettid()), preloadNice);
    soundModule(programDir);
}

std::unique_ptr<SoundSystem> loadSoundSystem(const QString &programDir)
{
    void *const module = soundModule(programDir);
    if (!module)
        return nullptr;
    auto *create = reinterpret_cast<CreateSoundSystem *>(dlsym(module, "pikol_create_sound_system"));
    return std::unique_ptr<SoundSystem>(create ? create() : nullptr);
}
