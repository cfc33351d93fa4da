// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schemepictures.h"

#include "gamefolder/fileerror.h"
#include "gamefolder/picturefile.h"
#include "gamefolder/regularfile.h"
#include "schemes/core/schemeerror.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

// Turns the user's choice of files into the six faces of a scheme. The choice is first put in
// order and cut to six, then spread over the faces; checkPicture tests one file and answers by
// throwing. The first two steps work on names alone, so a path that leads to no file passes them
// and fails only in the check.
QStringList schemePictures(const QStringList &chosen)
{
    QStringList pictures;
    for (const QString &picture : chosen)
        pictures.append(QFileInfo(picture).absoluteFilePath());
    // Before the cut to six, or a repeated path would take another picture's place.
    pictures.removeDuplicates();
    QCollator byName;
    byName.setNumericMode(true);
    // Stable, so files of one name from different folders keep the order they were chosen in.
    std::stable_sort(pictures.begin(), pictures.end(), [&byName](const QString &a, const QString &b) {
        return byName.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
    });
    return pictures.mid(0, schemeFaceCount);
}

SchemeNames facesOf(const QStringList &pictures)
{
    SchemeNames faces;
    // Pictures a and b give a b a b a b; with none, the loop is skipped before the modulo could
    // divide by zero.
    for (std::size_t face = 0; face < faces.size() && !pictures.isEmpty(); ++face)
        faces[face] = pictures[qsizetype(face) % pictures.size()];
    return faces;
}

void checkPicture(const GameFolder &folder, const QString &fileName)
{
    RegularFile file(folder, fileName, gameFileSizeLimit);
    if (!file.refusal().isEmpty()) {
        if (S_ISREG(file.status().st_mode) && file.status().st_size > gameFileSizeLimit)
            throw SchemeError(QCoreApplication::translate(
                                  "SchemePictures", "Obrázek „%1“ je větší než %2 MB, tak velký obrázek hra nenačte.")
                                  .arg(fileName, QLocale().toString(gameFileSizeLimit / (1024 * 1024))));
        throw FileError(file.missing() ? FileError::Kind::NotFound : FileError::Kind::ReadFailed, fileName);
    }
    try {
        PictureFile(folder, fileName).check();
    } catch (const PictureError &) {
        throw SchemeError(
            QCoreApplication::translate("SchemePictures", "Soubor „%1“ není obrázek, který hra umí zobrazit.")
                .arg(fileName));
    }
}
