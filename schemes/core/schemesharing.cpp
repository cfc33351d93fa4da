// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schemesharing.h"

#include "gamefolder/fileerror.h"
#include "gamefolder/folderstep.h"
#include "gamefolder/freename.h"
#include "gamefolder/regularfile.h"
#include "itemfile/itemreader.h"
#include "schemes/core/picturecopies.h"
#include "schemes/core/schemeerror.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schemename.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

// A scheme file's name as a name the game makes schemes under.
QString shareableName(const QString &schemeFile)
{
    const QString name = schemeNameFrom(QFileInfo(schemeFile).completeBaseName());
    return name.isEmpty() ? QStringLiteral("Schéma") : name;
}

// What a shared file holds, once it is known to be a scheme.
struct SharedScheme
{
    QString name;
    std::array<const ArchiveMember *, schemeFaceCount> faces{};
};

bool isSchemeFile(const ArchiveMember &member)
{
    return !member.path.contains(QLatin1Char('/')) && member.path.endsWith(schemeFileSuffix, Qt::CaseInsensitive);
}

// Names as Windows finds them: backslashes or slashes, letter case aside;
// accents composed or not (macOS decomposes them), as a user reads them.
QString memberKey(QString name)
{
    return name.replace(QLatin1Char('\\'), QLatin1Char('/')).normalized(QString::NormalizationForm_C).toCaseFolded();
}

SharedScheme sharedScheme(const QList<ArchiveMember> &members)
{
    const auto schemes = std::count_if(members.begin(), members.end(), isSchemeFile);
    if (schemes != 1)
        throw ArchiveRefused("not one scheme file");
    const ArchiveMember &schemeFile = *std::find_if(members.begin(), members.end(), isSchemeFile);
    SharedScheme shared;
    shared.name = QFileInfo(schemeFile.path).completeBaseName();
    if (schemeNameRefusal(shared.name))
        throw ArchiveRefused("a scheme name the game does not make");
    QHash<QString, const ArchiveMember *> byName;
    for (const ArchiveMember &member : members)
        byName.insert(memberKey(member.path), &member);
    ItemReader reader(schemeFile.bytes);
    for (const ArchiveMember *&face : shared.faces) {
        const std::optional<QString> name = reader.read();
        if (!name)
            throw ArchiveRefused("a scheme of fewer than six pictures");
        face = byName.value(memberKey(*name));
        if (!face || face == &schemeFile)
            throw ArchiveRefused("a scheme naming a picture the archive does not hold");
    }
    return shared;
}

} // namespace

QString sharedSchemeFileName(const QString &schemeFile)
{
    return shareableName(schemeFile) + sharedSchemeSuffix;
}

void shareScheme(const GameFolder &folder, const QString &schemeFile, const QString &sharedFile)
{
    const QString file = folder.find(schemeFile);
    const SchemeNames names = readSchemeFile(folder, file);
    const QString name = shareableName(file);
    QList<ArchiveMember> members;
    QHash<QString, QString> packed; // each picture file once, by its real path
    QSet<QString> taken;
    SchemeNames faces;
    for (std::size_t face = 0; face < names.size(); ++face) {
        const QString picture = folder.find(names[face]);
        const QString found = QFileInfo(folder.filePath(picture)).canonicalFilePath();
        if (!packed.contains(found)) {
            const QString fileName = freeFileName(taken, windowsFileName(QFileInfo(picture).fileName()));
            taken.insert(fileName.toCaseFolded());
            members.append({name + QLatin1Char('/') + fileName, folder.readWhole(names[face], gameFileSizeLimit)});
            packed.insert(found, name + QLatin1Char('\\') + fileName);
        }
        faces[face] = packed.value(found);
    }
    members.prepend({name + schemeFileSuffix, schemeFileBytes(faces)});
    writeArchive(sharedFile, members);
}

MadeScheme addSharedScheme(const GameFolder &folder, const QString &sharedFile, const ArchiveLimits &limits)
{
    const QString refused = QCoreApplication::translate(
                                "SchemeSharing", "Soubor „%1“ není platné sdílené schéma, nic z něj nebylo přidáno.")
                                .arg(QFileInfo(sharedFile).fileName());
    try {
        const QList<ArchiveMember> members = readArchive(sharedFile, limits);
        const SharedScheme shared = sharedScheme(members);
        const QString name = freeSchemeName(folder, shared.name);
        FolderStep step(folder);
        PictureCopies copies(step, name);
        QHash<const ArchiveMember *, QString> copied;
        SchemeNames faces;
        for (std::size_t face = 0; face < faces.size(); ++face) {
            const ArchiveMember *picture = shared.faces[face];
            if (!copied.contains(picture)) {
                try {
                    copied.insert(picture, copies.add(QFileInfo(picture->path).fileName(), picture->bytes));
                } catch (const SchemeError &) {
                    throw ArchiveRefused("no picture the game shows");
                }
            }
            faces[face] = copied.value(picture);
        }
        const QString fileName = name + schemeFileSuffix;
        step.write(fileName, schemeFileBytes(faces));
        return {fileName, step.commit()};
    } catch (const ArchiveRefused &) {
        throw SchemeError(refused);
    }
}

QString sharedSchemeArgument(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument.endsWith(sharedSchemeSuffix, Qt::CaseInsensitive))
            return QFileInfo(argument).absoluteFilePath();
    }
    return {};
}
