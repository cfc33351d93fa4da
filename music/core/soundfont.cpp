// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/soundfont.h"

// Picks one soundfont path: a name from the environment wins, else the fixed list is walked in
// order and the caller's predicate decides which entry exists.
const QStringList &debianSoundFonts()
{
    static const QStringList fonts{
        QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"), QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3"),
        QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),   QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
        QStringLiteral("/usr/share/sounds/sf3/FluidR3_GM.sf3"),
    };
    return fonts;
}

QString findSoundFont(const QString &fromEnvironment, const std::function<bool(const QString &)> &exists)
{
    // Returned without asking the predicate, so a wrong name is not replaced by a listed font.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    for (const QString &font : debianSoundFonts()) {
        if (exists(font))
            return font;
    }
    return {};
}
