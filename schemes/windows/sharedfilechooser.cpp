// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/windows/sharedfilechooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

QString sharedFileFilter()
{
    // Qt splits the filters at ";;" and starts with the first; the second lets a file of another
    // extension through, so a chosen name need not end in .pikol.
    return QCoreApplication::translate("SharedFileChooser", "Sdílená schémata (*.pikol);;Všechny soubory (*)");
}

QString documentsFolder()
{
    // writableLocation names the folder whether or not it exists, hence the check.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// Runs a dialog its caller has already set up; a cancelled one gives the empty name that saveAs
// promises.
QString chosenFile(QFileDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                    : QString();
}

} // namespace

QString proposedSharedFile(const QString &fileName)
{
    // Only joins the two: no file is made or looked for, and an absolute fileName comes back
    // unchanged.
    return QDir(documentsFolder()).filePath(fileName);
}

SharedFileChooser sharedFileDialogs()
{
    return {[](QWidget *parent, const QString &proposed) {
                // The proposed path gives both the folder to open in and the name filled in.
                QFileDialog dialog(parent, QCoreApplication::translate("SharedFileChooser", "Sdílet schéma jako"),
                                   proposed, sharedFileFilter());
                dialog.setAcceptMode(QFileDialog::AcceptSave);
                // Added only to a name typed without an extension: "Moje" becomes "Moje.pikol".
                dialog.setDefaultSuffix(QStringLiteral("pikol"));
                return chosenFile(dialog);
            },
            [](QWidget *parent) {
                QFileDialog dialog(parent, QCoreApplication::translate("SharedFileChooser", "Přidat sdílené schéma"),
                                   documentsFolder(), sharedFileFilter());
                // The default mode would also accept the name of a file that does not exist.
                dialog.setFileMode(QFileDialog::ExistingFile);
                // By its URL, which the desktop's own dialog fills with the
                // file's bytes whatever they are.
                return dialog.exec() == QDialog::Accepted && !dialog.selectedUrls().isEmpty()
                           ? NativePath::fromUrl(dialog.selectedUrls().first())
                           : NativePath();
            }};
}
