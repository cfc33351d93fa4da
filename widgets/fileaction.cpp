// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fileaction.h"

#include "gamefolder/fileerror.h"
#include "widgets/messagebox.h"

#include <QCoreApplication>

namespace {

// Runs file actions and tells the user of trouble in a message box. Both public functions build
// their text through one helper, which puts the outcome on a line of its own or leaves it off when
// empty.
QString withOutcome(const QString &message, const QString &outcome)
{
    return outcome.isEmpty() ? message : message + QLatin1Char('\n') + outcome;
}

} // namespace

bool doneOrTold(QWidget *window, const std::function<void()> &action, const QString &outcome)
{
    // Only a FileError becomes a message and a false result; any other exception goes on to the
    // caller.
    try {
        action();
        return true;
    } catch (const FileError &error) {
        showFailureMessage(window, withOutcome(error.userMessage(), outcome));
    }
    return false;
}

void tellHowSaved(QWidget *window, Saved saved, const QString &fileName, const QString &outcome)
{
    if (saved != Saved::UntilPowerCut)
        return;
    showFailureMessage(
        window, withOutcome(QCoreApplication::translate(
                                "FileAction",
                                "Soubor „%1“ je uložen, ale disk nepotvrdil, že změna přečká výpadek napájení.")
                                .arg(fileName),
                            outcome));
}
