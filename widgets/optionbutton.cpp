// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/optionbutton.h"

// QAbstractButton asks this on mouse events; the whole rectangle answers yes.
bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
