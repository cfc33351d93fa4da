// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: a core library includes a window of its own subsystem.
#include "schemes/core/activescheme.h"
#include "schemes/windows/form2.h"
