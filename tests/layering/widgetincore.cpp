// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: a library without widgets includes a widget header.
#include "schemes/core/activescheme.h"

#include <QtWidgets/QLabel>
