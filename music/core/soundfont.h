// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The soundfonts Debian ships for General MIDI, in the order its own players
// try them: the `default-GM` alternative the administrator chose, then the
// packages that provide one.
const QStringList &debianSoundFonts();

// The soundfont MIDI tracks are rendered with: what SDL_SOUNDFONTS names when
// the user set it, else the first of Debian's soundfonts that exists, else
// none (an empty name: MIDI tracks stay silent).
QString findSoundFont(const QString &fromEnvironment, const std::function<bool(const QString &)> &exists);
