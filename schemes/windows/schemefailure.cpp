// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/windows/schemefailure.h"

#include "itemfile/itemfileerror.h"
#include "schemes/core/schemeerror.h"
#include "widgets/messagebox.h"

// Runs the action and turns a SchemeError or an ItemFileError into a message and false; an
// exception of another type passes on to the caller.
bool doneOrTold(QWidget *window, const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const SchemeError &error) {
        showFailureMessage(window, error.userMessage());
    } catch (const ItemFileError &error) {
        showFailureMessage(window, error.userMessage());
    }
    return false;
}
