// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt wants the character type of a UTF-8 locale. Where the environment gives
// none, setting no locale ("C" or "POSIX", as services, minimal systems and
// CI start programs) or one that is not installed, Qt switches to C.UTF-8
// itself and says so on stderr. Called before the application object, this
// makes that choice first, in the environment Qt reads, so the start stays
// quiet; every other category (the language, how numbers are written) stays
// as the environment sets it. A UTF-8 locale, or one of another encoding the
// user chose, is left to Qt.
void chooseUtf8CharacterType();
