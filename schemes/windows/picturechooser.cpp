// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/windows/picturechooser.h"

#include "widgets/windowkeeping.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QStandardPaths>

namespace {

// Both cases of each extension: the desktop's own dialog may tell them apart,
// and cameras name their photos "IMG_0001.JPG".
QString pictureFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format)
                 << QStringLiteral("*.") + QString::fromLatin1(format.toUpper());
    return QCoreApplication::translate("PictureChooser", "Obrázky (%1);;Všechny soubory (*)")
        .arg(patterns.join(QLatin1Char(' ')));
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

// Closed, the dialog hands the focus back to its window: a window manager
// may give it to another window of the program.
QStringList choosePicturesInDialog(QWidget *parent, PictureCount count)
{
    QStringList chosen;
    if (count == PictureCount::One) {
        const QString picture = QFileDialog::getOpenFileName(
            parent, QCoreApplication::translate("PictureChooser", "Vyber obrázek"), picturesFolder(), pictureFilter());
        if (!picture.isEmpty())
            chosen.append(picture);
    } else {
        chosen = QFileDialog::getOpenFileNames(
            parent, QCoreApplication::translate("PictureChooser", "Vyber jeden až šest obrázků pro nové schéma"),
            picturesFolder(), pictureFilter());
    }
    if (parent)
        activateNearestShown({parent->window()});
    return chosen;
}
