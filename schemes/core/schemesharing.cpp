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
#include <atomic>

namespace {

// A scheme file's name as a name the game makes schemes under.
QString shareableName(const QString &schemeFile)
{
    // Only the last suffix goes: "Moje.v2.schm" gives "Moje.v2". A name of nothing but dots leaves
    // an empty text, hence the fallback.
    const QString name = schemeNameFrom(QFileInfo(schemeFile).completeBaseName());
    return name.isEmpty() ? QStringLiteral("Schéma") : name;
}

bool isSchemeFile(const QString &path)
{
    // Only a file at the top of the archive counts: "Moje/jiné.schm" does not, so it is not taken
    // for a second scheme.
    return !path.contains(QLatin1Char('/')) && path.endsWith(schemeFileSuffix, Qt::CaseInsensitive);
}

// Names as Windows finds them: backslashes or slashes, letter case aside;
// accents composed or not (macOS decomposes them), as a user reads them.
QString memberKey(QString name)
{
    // "Moje\Kocka.jpg" in a scheme and "moje/kocka.jpg" in the archive both become
    // "moje/kocka.jpg". Both sides of a comparison must pass through here.
    return name.replace(QLatin1Char('\\'), QLatin1Char('/')).normalized(QString::NormalizationForm_C).toCaseFolded();
}

// What a shared file holds, once its one scheme file is read: the scheme's
// name and the members it names for faces 1 to 6, by their keys.
struct SharedScheme
{
    // In its own spelling, since the new scheme is named by it; the faces below are keys, good for
    // looking up only.
    QString name;
    std::array<QString, schemeFaceCount> faces;
};

// The first reading: every member's name, and the scheme file's bytes.
SharedScheme sharedScheme(const NativePath &sharedFile, const ArchiveLimits &limits)
{
    QSet<QString> members;
    QList<ArchiveMember> schemeFiles;
    readArchive(
        sharedFile, limits,
        [&members](const QString &path) {
            // Noted before the answer is given, so pictures are known by name although their bytes
            // are not asked for in this reading.
            members.insert(memberKey(path));
            return isSchemeFile(path);
        },
        [&schemeFiles](ArchiveMember &&member) { schemeFiles.append(std::move(member)); });
    if (schemeFiles.isEmpty())
        throw ArchiveRefused(ArchiveReason::NoScheme, "no scheme file");
    if (schemeFiles.size() > 1)
        throw ArchiveRefused(ArchiveReason::SeveralSchemes, "more than one scheme file");
    SharedScheme shared;
    // The scheme's name comes from the scheme file inside, so renaming the .pikol file does not
    // change it. It is refused rather than repaired when it does not fit.
    shared.name = QFileInfo(schemeFiles.first().path).completeBaseName();
    if (schemeNameRefusal(shared.name))
        throw ArchiveRefused(ArchiveReason::Unfit, "a scheme name the game does not make");
    ItemReader reader(schemeFiles.first().bytes);
    // Reads one item for each face and stops after six; whatever follows in the scheme file is not
    // looked at.
    for (QString &face : shared.faces) {
        const std::optional<QString> name = reader.read();
        if (!name)
            throw ArchiveRefused(ArchiveReason::Incomplete, "a scheme of fewer than six pictures");
        face = memberKey(*name);
        // The scheme file is itself among the members, so a scheme naming it as a picture would
        // pass the first test alone.
        if (!members.contains(face) || isSchemeFile(*name))
            throw ArchiveRefused(ArchiveReason::Incomplete, "a scheme naming a picture the archive does not hold");
    }
    return shared;
}

// Each text ends the sentence addSharedScheme builds, after its colon, so it starts in lower case
// and has no full stop. A new reason needs a case here, or the user reads an empty one.
QString reasonText(ArchiveReason reason)
{
    switch (reason) {
    case ArchiveReason::NotZip:
        return QCoreApplication::translate("SchemeSharing", "není to archiv ZIP");
    case ArchiveReason::Damaged:
        return QCoreApplication::translate("SchemeSharing", "archiv je poškozený");
    case ArchiveReason::Unfit:
        return QCoreApplication::translate("SchemeSharing",
                                           "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže");
    case ArchiveReason::NoScheme:
        return QCoreApplication::translate("SchemeSharing", "není v něm žádný soubor schématu");
    case ArchiveReason::SeveralSchemes:
        return QCoreApplication::translate("SchemeSharing", "je v něm více souborů schémat");
    case ArchiveReason::Incomplete:
        return QCoreApplication::translate("SchemeSharing", "jeho schéma nejmenuje šest obrázků, které v něm jsou");
    case ArchiveReason::NotPicture:
        return QCoreApplication::translate("SchemeSharing", "jeden z jeho obrázků hra neumí zobrazit");
    case ArchiveReason::Newer:
        return QCoreApplication::translate("SchemeSharing",
                                           "uložila ho novější verze hry Pikol");
    }
    return {};
}

// A null flag means an import that cannot be stopped. The exception is not an ArchiveRefused, so
// it passes through addSharedScheme's handler unchanged.
void stopIfCancelled(const std::atomic<bool> *cancelled)
{
    if (cancelled && cancelled->load())
        throw SchemeImportCancelled();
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
        // The real path tells files apart, so two names leading to one file, through a link for
        // instance, pack it once.
        const QString found = QFileInfo(folder.filePath(picture)).canonicalFilePath();
        if (!packed.contains(found)) {
            // Pictures from different folders may share a name, and all go into one folder here.
            // Names are remembered case-folded, because "A.jpg" and "a.jpg" would be one file on
            // Windows.
            const QString fileName = freeFileName(taken, windowsFileName(QFileInfo(picture).fileName()));
            taken.insert(fileName.toCaseFolded());
            // The archive's member is named with a slash, the scheme's item below with a
            // backslash; memberKey makes them equal again on import.
            members.append({name + QLatin1Char('/') + fileName, folder.readWhole(names[face], gameFileSizeLimit)});
            packed.insert(found, name + QLatin1Char('\\') + fileName);
        }
        faces[face] = packed.value(found);
    }
    // Made last, since its bytes need the packed name of every face, but put first in the archive.
    members.prepend({name + schemeFileSuffix, schemeFileBytes(faces)});
    writeArchive(sharedFile, members);
}

MadeScheme addSharedScheme(const GameFolder &folder, const NativePath &sharedFile, const ArchiveLimits &limits,
                           const std::atomic<bool> *cancelled)
{
    try {
        // Everything the first reading can refuse is refused here, before the game folder is
        // touched.
        const SharedScheme shared = sharedScheme(sharedFile, limits);
        stopIfCancelled(cancelled);
        const QString name = freeSchemeName(folder, shared.name);
        // The number that makes it free may make it too long, as for a scheme made here.
        if (const auto refusal = schemeNameRefusal(name))
            throw SchemeError(*refusal);
        // The copies and the scheme file all go through this one step, committed at the very end,
        // so an exception on the way leaves the folder as it was.
        FolderStep step(folder);
        PictureCopies copies(step, name);
        // The second reading: each picture copied in as it comes, and let go.
        const QSet<QString> wanted(shared.faces.begin(), shared.faces.end());
        QHash<QString, QString> copied;
        readArchive(
            sharedFile, limits,
            [&](const QString &path) {
                stopIfCancelled(cancelled);
                // Two members may have the same key, differing in letter case only; the first one
                // is copied and the later one passed over.
                return wanted.contains(memberKey(path)) && !copied.contains(memberKey(path));
            },
            [&](ArchiveMember &&picture) {
                // A SchemeError would slip past the handler at the end, and the user would not get
                // the sentence naming the shared file.
                try {
                    // The member's folder is dropped, as the scheme may have got another name
                    // here: "Moje/kocka.jpg" can belong to what is now "Moje 2". The name that add
                    // returns is what the new scheme file must hold.
                    copied.insert(memberKey(picture.path),
                                  copies.add(QFileInfo(picture.path).fileName(), picture.bytes));
                } catch (const SchemeError &) {
                    throw ArchiveRefused(ArchiveReason::NotPicture, "no picture the game shows");
                }
            });
        SchemeNames faces;
        for (std::size_t face = 0; face < faces.size(); ++face) {
            // Faces sharing a picture find the same copy. A key with no copy gives an empty name,
            // which happens if the file changed between the two readings.
            faces[face] = copied.value(shared.faces[face]);
            if (faces[face].isEmpty())
                throw ArchiveRefused(ArchiveReason::Incomplete, "a picture that was not read");
        }
        // The last look at the flag: once past it, the import is carried through even if it is
        // cancelled meanwhile.
        stopIfCancelled(cancelled);
        const QString fileName = name + schemeFileSuffix;
        step.write(fileName, schemeFileBytes(faces));
        return {fileName, step.commit()};
    } catch (const ArchiveRefused &refused) {
        // Only refusals of the archive are reworded. A SchemeError about the free name and a
        // FileError from the game folder reach the caller as they are.
        throw SchemeError(QCoreApplication::translate("SchemeSharing",
                                                      "Soubor „%1“ není platné sdílené schéma: %2. Nic z něj nebylo "
                                                      "přidáno.")
                              .arg(sharedFile.shownFileName(), reasonText(refused.reason())));
    }
}

NativePath sharedSchemeArgument(const QList<NativePath> &arguments)
{
    // Only the name is looked at; what the file holds is judged when it is imported.
    for (const NativePath &argument : arguments) {
        if (argument.hasSuffix(sharedSchemeSuffix.toLatin1()))
            return argument.absolute();
    }
    return {};
}
