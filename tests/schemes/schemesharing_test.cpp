// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/fileerror.h"
#include "gamefolder/folderstep.h"
#include "gamefolder/picturedecoder.h"
#include "schemes/core/schemearchive.h"
#include "schemes/core/schemeerror.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schemeimport.h"
#include "schemes/core/schememaking.h"
#include "schemes/core/schemesharing.h"
#include "support/describedcase.h"
#include "support/facecolours.h"
#include "support/handmadezip.h"
#include "support/nativepathprinter.h"
#include "support/stoppedrun.h"
#include "support/tempfolder.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QStringEncoder>

#include <archive.h>
#include <archive_entry.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// An entry of a test archive, whatever a hostile archiver may write.
struct Entry
{
    // The last two values have defaults, so {path, bytes} describes a regular file. A directory or
    // special file adds its type, and just a symbolic link needs the target as well.
    Entry(QString path, QByteArray bytes, mode_t type = AE_IFREG, QString linkTarget = {})
        : path(std::move(path))
        , bytes(std::move(bytes))
        , type(type)
        , linkTarget(std::move(linkTarget))
    {
    }

    QString path;
    QByteArray bytes;
    mode_t type;
    QString linkTarget;
};

// A ZIP archive of the entries, written by libarchive as another archiver
// would. A device, which libarchive does not write to ZIP, is
// written as a regular file whose mode in the central directory is then
// changed, as a hand-made archive may have it.
QByteArray zipOf(const QList<Entry> &entries)
{
    // The unique_ptr frees the writer even when an expectation has failed, but the archive is
    // complete only after the explicit close below, which writes the central directory.
    std::unique_ptr<struct archive, int (*)(struct archive *)> archive(archive_write_new(), archive_write_free);
    archive_write_set_format_zip(archive.get());
    // Without this, libarchive would convert the names to the character set of the current locale,
    // and Czech names could be lost under a plain C locale.
    archive_write_set_options(archive.get(), "hdrcharset=UTF-8");
    // libarchive writes into this memory and cannot enlarge it, so what a test packs must fit in 4
    // MiB once compressed. The number of bytes filled so far is kept in used.
    std::vector<char> buffer(4 * 1024 * 1024);
    size_t used = 0;
    EXPECT_EQ(archive_write_open_memory(archive.get(), buffer.data(), buffer.size(), &used), ARCHIVE_OK);
    for (const Entry &entry : entries) {
        // A special type is one that is none of regular file, directory and symbolic link. It goes
        // in as a regular file here, and its real type is patched in after the archive is closed.
        const bool special = entry.type != AE_IFREG && entry.type != AE_IFDIR && entry.type != AE_IFLNK;
        std::unique_ptr<struct archive_entry, void (*)(struct archive_entry *)> header(archive_entry_new(),
                                                                                      archive_entry_free);
        archive_entry_set_pathname_utf8(header.get(), entry.path.toUtf8().constData());
        archive_entry_set_filetype(header.get(), special ? AE_IFREG : entry.type);
        archive_entry_set_perm(header.get(), 0644);
        if (entry.type == AE_IFLNK)
            archive_entry_set_symlink_utf8(header.get(), entry.linkTarget.toUtf8().constData());
        // A directory has no data, and a link's target travels in its header, so both get size 0
        // and no data is written for them below.
        archive_entry_set_size(header.get(), entry.type == AE_IFREG || special ? entry.bytes.size() : 0);
        EXPECT_EQ(archive_write_header(archive.get(), header.get()), ARCHIVE_OK) << entry.path.toStdString();
        if (entry.type == AE_IFREG || special)
            archive_write_data(archive.get(), entry.bytes.constData(), size_t(entry.bytes.size()));
    }
    EXPECT_EQ(archive_write_close(archive.get()), ARCHIVE_OK);
    // This copy must follow the close, since used does not cover the central directory before
    // then. Just the filled part of the buffer is taken.
    QByteArray zip(buffer.data(), qsizetype(used));
    for (const Entry &entry : entries) {
        if (entry.type == AE_IFREG || entry.type == AE_IFDIR || entry.type == AE_IFLNK)
            continue;
        // The central directory's entry: the name at 46, the made-by system
        // at 5 (3, Unix) and the Unix mode in the top half of the word at 38.
        const QByteArray name = entry.path.toUtf8();
        // This walks the central directory records by their signature and patches those of this
        // entry. The comparison covers as many bytes as the name has, so the path of a special
        // entry must not be the beginning of another entry's path.
        for (qsizetype at = zip.indexOf("PK\1\2"); at >= 0; at = zip.indexOf("PK\1\2", at + 4)) {
            if (zip.mid(at + 46, name.size()) != name)
                continue;
            // The mode is stored low byte first. For a character device it is 020000 | 0644 =
            // 020644, or 0x21A4, so 0xA4 goes to offset 40 and 0x21 to offset 41.
            const quint32 mode = entry.type | 0644;
            zip[at + 5] = 3;
            zip[at + 40] = char(mode & 0xFF);
            zip[at + 41] = char(mode >> 8);
        }
    }
    return zip;
}

// PNG loses nothing, so a picture read back has exactly the colour it was filled with, and the
// tests can tell the pictures apart by comparing one pixel.
QByteArray pngOf(QColor colour, QSize size = {40, 30})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A whole shared scheme "Moje": six pictures in its folder, named so by it.
QList<Entry> sharedMoje()
{
    // The scheme file is put first with no bytes, because its text needs the six names that the
    // loop below makes. Tests rely on the resulting order of eight entries: 0 is the scheme, 1 the
    // folder, 2 to 7 the pictures 1 to 6.
    QList<Entry> entries{{QStringLiteral("Moje.schm"), {}}};
    SchemeNames faces;
    entries.append({QStringLiteral("Moje/"), {}, AE_IFDIR});
    for (int face = 1; face <= schemeFaceCount; ++face) {
        const QString name = QString::number(face) + QStringLiteral(".png");
        // The scheme's text separates folder and name with a backslash, the archive with a slash:
        // face 1 is "Moje\1.png" in the one and "Moje/1.png" in the other.
        faces[std::size_t(face - 1)] = QStringLiteral("Moje\\") + name;
        entries.append({QStringLiteral("Moje/") + name, pngOf(faceColours[std::size_t(face - 1)])});
    }
    entries.first().bytes = schemeFileBytes(faces);
    return entries;
}

// Where shared files are kept: beside the game folder, not in it.
class SchemeSharing : public InTempFolder
{
protected:
    QString outside(const QString &name) const { return m_outside.filePath(name); }
    // Hidden and system entries are listed too, so that a temporary file left behind under a
    // dotted name is noticed. The list comes in QDir's default order, by name with case ignored.
    QStringList everythingOutside() const
    {
        return QDir(m_outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // A picture that is missing or does not decode gives an invalid colour, which equals none of
    // the expected ones, instead of a read from a null image. The sampled pixel lies at 2, 2, so a
    // test picture must be at least 3 by 3.
    QColor colourOf(const QString &picture) const
    {
        const QImage decoded = decodePicture(folder(), picture);
        return decoded.isNull() ? QColor() : QColor(decoded.pixel(2, 2));
    }

    // The archive is written outside the game folder, so it never shows up among what an import
    // has added there. The returned path can be handed straight to addSharedScheme.
    QString sharedFile(const QList<Entry> &entries, const QString &name = QStringLiteral("Moje.pikol"))
    {
        writeBytes(outside(name), zipOf(entries));
        return outside(name);
    }

private:
    // Made anew for each test and removed with the fixture, together with whatever the test left
    // in it.
    QTemporaryDir m_outside;
};

TEST_F(SchemeSharing, ASchemeGoesOutAsOneZipAndComesBackIntoAnotherGameFolder)
{
    // Three pictures, one outside the game folder: faces 4 to 6 repeat them.
    QStringList pictures;
    // The pictures get the first three face colours, so that a colour read back after the import
    // tells which picture it came from.
    for (int picture = 1; picture <= 3; ++picture) {
        pictures << outside(QStringLiteral("foto%1.png").arg(picture));
        writePicture(pictures.last(), faceColours[std::size_t(picture - 1)]);
    }
    const MadeScheme made = makeScheme(folder(), QStringLiteral("Výlet na hory"), pictures);
    shareScheme(folder(), made.fileName, outside(QStringLiteral("Výlet.pikol")));

    QStringList members;
    for (const ArchiveMember &member : readArchive(outside(QStringLiteral("Výlet.pikol"))))
        members << member.path;
    // Its format said where archivers show an archive's comment.
    EXPECT_TRUE(readBytes(outside(QStringLiteral("Výlet.pikol"))).endsWith("Pikol shared scheme, format 1"));
    // Six faces use three pictures, and each picture is packed once: four members, with the scheme
    // file first and no entry for the folder itself.
    EXPECT_EQ(members, QStringList({QStringLiteral("Výlet na hory.schm"), QStringLiteral("Výlet na hory/foto1.png"),
                                    QStringLiteral("Výlet na hory/foto2.png"),
                                    QStringLiteral("Výlet na hory/foto3.png")}));

    // Another game folder, the originals gone.
    for (const QString &picture : pictures)
        ASSERT_TRUE(QFile::remove(path(picture)));
    // makeScheme had put its pictures in a folder named after the scheme. With that folder, the
    // scheme and the originals gone, the colours checked below can come only from the shared file.
    ASSERT_TRUE(QDir(path(QStringLiteral("Výlet na hory"))).removeRecursively());
    ASSERT_TRUE(QFile::remove(path(made.fileName)));
    // A scheme of the same name is already in the other folder, so the imported one must take a
    // free name and leave this one alone.
    writeBytes(QStringLiteral("Výlet na hory.schm"), "jine.png\r\n");

    const MadeScheme added = addSharedScheme(folder(), outside(QStringLiteral("Výlet.pikol")));
    EXPECT_EQ(added.fileName, QStringLiteral("Výlet na hory 2.schm"));
    const SchemeNames names = readSchemeFile(folder(), added.fileName);
    for (std::size_t face = 0; face < names.size(); ++face) {
        // The new name applies to the picture folder and to the text of the scheme as well, or the
        // faces would point into a folder that is not there. Faces 0 to 5 name pictures 1, 2, 3,
        // 1, 2, 3; face 4, for example, gives 4 % 3 + 1 = 2.
        EXPECT_EQ(names[face], QStringLiteral("Výlet na hory 2\\foto%1.png").arg(face % 3 + 1));
        EXPECT_EQ(colourOf(names[face]), faceColours[face % 3]) << face;
    }
}

// The next start sweeps what the game's unfinished files are named: a
// picture named so comes in under another name, and stays.
TEST_F(SchemeSharing, APictureNamedAsAnUnfinishedFileComesInUnderAnotherNameAndStays)
{
    // Entry 2 is the first picture. Its name is changed in the archive and in the scheme's text
    // alike, since a scheme naming a picture that the archive lacks would be refused.
    QList<Entry> entries = sharedMoje();
    entries[2].path = QStringLiteral("Moje/1.png.pikol-save-a1B2c3");
    entries.first().bytes.replace("Moje\\1.png\r\n", "Moje\\1.png.pikol-save-a1B2c3\r\n");
    const MadeScheme added = addSharedScheme(folder(), sharedFile(entries));
    // This is the sweep of the next start. It runs before the pictures are read, so a picture
    // still bearing an unfinished file's name would be gone by then.
    finishInterruptedStep(folder());
    const SchemeNames names = readSchemeFile(folder(), added.fileName);
    // Just the dot before "pikol-save" has become an underscore. That is enough for the sweep to
    // pass the file by, and the scheme's text names it the same way.
    EXPECT_EQ(names[0], QStringLiteral("Moje\\1.png_pikol-save-a1B2c3"));
    for (std::size_t face = 0; face < names.size(); ++face)
        EXPECT_EQ(colourOf(names[face]), faceColours[face]) << face;
}

TEST_F(SchemeSharing, PicturesFromAnywhereArePackedInTheSchemesFolderEachUnderANameOfItsOwn)
{
    // Two of the three pictures have the same file name, "1.png", in different folders, so they
    // would collide once packed into a single folder.
    QDir(path()).mkpath(QStringLiteral("rimske"));
    writePicture(QStringLiteral("rimske/1.png"), faceColours[0]);
    writePicture(QStringLiteral("kostka.png"), faceColours[1]);
    writePicture(outside(QStringLiteral("1.png")), faceColours[2]);
    const QString elsewhere = outside(QStringLiteral("1.png"));
    // Both %1 are replaced by the absolute path of the picture outside. The six lines name three
    // pictures twice each, the middle one once in capitals and once in small letters.
    writeBytes(QStringLiteral("Římské.schm"), QStringLiteral("rimske\\1.png\r\nKOSTKA.PNG\r\n%1\r\nrimske\\1.png\r\n"
                                                            "kostka.png\r\n%1\r\n")
                                                  .arg(elsewhere)
                                                  .toUtf8());
    shareScheme(folder(), QStringLiteral("Římské.schm"), outside(QStringLiteral("Římské.pikol")));
    EXPECT_EQ(sharedSchemeFileName(QStringLiteral("Římské.schm")), QStringLiteral("Římské.pikol"));

    const QList<ArchiveMember> members = readArchive(outside(QStringLiteral("Římské.pikol")));
    // The scheme and three pictures. "KOSTKA.PNG" and "kostka.png" are taken as one file, or there
    // would be a fifth member.
    ASSERT_EQ(members.size(), 4);
    // Pictures are packed in the order in which the faces first name them. The second "1.png"
    // finds its name taken and becomes "1 2.png".
    EXPECT_EQ(members[1].path, QStringLiteral("Římské/1.png"));
    EXPECT_EQ(members[2].path, QStringLiteral("Římské/kostka.png"));
    EXPECT_EQ(members[3].path, QStringLiteral("Římské/1 2.png"));
    // The scheme that was shared stays in the game folder with its six pictures, which is also why
    // the import below has to call its copy "Římské 2".
    EXPECT_EQ(readSchemeItems(folder(), QStringLiteral("Římské.schm")).size(), 6);

    const MadeScheme added = addSharedScheme(folder(), outside(QStringLiteral("Římské.pikol")));
    EXPECT_EQ(added.fileName, QStringLiteral("Římské 2.schm"));
    const SchemeNames names = readSchemeFile(folder(), added.fileName);
    // The order of the scheme's lines: faces 4 to 6 repeat 1 to 3, whatever names the pictures got
    // on the way.
    const std::array<QColor, 6> expected = {faceColours[0], faceColours[1], faceColours[2],
                                            faceColours[0], faceColours[1], faceColours[2]};
    for (std::size_t face = 0; face < names.size(); ++face)
        EXPECT_EQ(colourOf(names[face]), expected[face]) << face;
    // Both renamings show here: the folder got its 2 because "Římské" exists, the picture already
    // had its own 2 inside the archive.
    EXPECT_EQ(names[2], QStringLiteral("Římské 2\\1 2.png"));
}

// Stopped at any write, sync, link or rename on its way, sharing leaves a new
// shared file whole or absent, and a replaced one old or new, whole, either
// way with nothing beside it that a user would find.
TEST_F(SchemeSharing, StoppedAtAnyMomentLeavesTheSharedFileWholeOrAsItWas)
{
    QStringList pictures;
    for (int picture = 1; picture <= 3; ++picture) {
        pictures << outside(QStringLiteral("foto%1.png").arg(picture));
        writePicture(pictures.last(), faceColours[std::size_t(picture - 1)]);
    }
    makeScheme(folder(), QStringLiteral("Moje"), pictures);
    const QString shared = outside(QStringLiteral("Moje.pikol"));
    // The same call is repeated for each stop. It reads only from the game folder and writes
    // beside the originals, so one round does not change what the next one starts from.
    const auto share = [&] { shareScheme(folder(), QStringLiteral("Moje.schm"), shared); };
    // What lies beside the shared file before sharing. Anything more than this and the shared file
    // itself is a leftover.
    const QStringList originals = everythingOutside();

    bool finished = false;
    // The stop moves one disk call further each round until sharing gets through without reaching
    // it. The bound of 100 ends the loop if that never happens, and the check after the loop then
    // fails.
    for (int stop = 1; !finished && stop < 100; ++stop) {
        finished = runStoppedAtDiskCall(stop, share);
        const QStringList after = everythingOutside();
        // The file may be there even though the run was stopped, when the stop came after it had
        // got its final name. It must then be whole: the scheme and three pictures.
        if (QFile::exists(shared)) {
            // The shared name can simply be appended, because the listing ignores case and
            // "foto3.png" comes before "Moje.pikol".
            EXPECT_EQ(after, originals + QStringList{QStringLiteral("Moje.pikol")}) << "stopped at " << stop;
            EXPECT_EQ(readArchive(shared).size(), 4) << "stopped at " << stop;
            // Removed so that the next round again starts without a shared file. Otherwise a run
            // stopped early would seem to have written it.
            ASSERT_TRUE(QFile::remove(shared));
        } else {
            // A run that got to its end must have left the file, so its absence is right only for
            // a stopped one.
            EXPECT_FALSE(finished);
            EXPECT_EQ(after, originals) << "stopped at " << stop;
        }
    }
    EXPECT_TRUE(finished);

    const QByteArray old = "an old file of that name";
    finished = false;
    for (int stop = 1; !finished && stop < 100; ++stop) {
        // The old file is put back in each round, as the round before may already have replaced
        // it.
        writeBytes(shared, old);
        finished = runStoppedAtDiskCall(stop, share);
        // The order matters: the old bytes are no archive, so readArchive is called just when the
        // file differs from them. A half-written file would make it throw and fail the test.
        EXPECT_TRUE(readBytes(shared) == old || readArchive(shared).size() == 4) << "stopped at " << stop;
    }
    EXPECT_TRUE(finished);
}

// Read member by member, an import reads only what the scheme names: the
// rest is passed over unread, however large, and does not come in.
TEST_F(SchemeSharing, MembersTheSchemeDoesNotNameAreNeitherReadNorBroughtIn)
{
    // Sixteen entries, 64 KiB for a member and 200 KiB together. The four extra members have 65535
    // bytes each, within the member limit, but 262140 together, above 204800. The import can
    // succeed only if they are not counted as read.
    const ArchiveLimits limits{16, 64 * 1024, 200 * 1024};
    QList<Entry> entries = sharedMoje();
    for (int extra = 0; extra < 4; ++extra)
        entries.append({QStringLiteral("Moje/nuly%1").arg(extra), QByteArray(limits.memberBytes - 1, 0)});
    const MadeScheme added = addSharedScheme(folder(), sharedFile(entries), limits);
    EXPECT_EQ(added.fileName, QStringLiteral("Moje.schm"));
    EXPECT_EQ(everythingBelow().filter(QStringLiteral("nuly")), QStringList());
    // The scheme file, its folder and the six pictures, and nothing else.
    EXPECT_EQ(everythingBelow().size(), 1 + 1 + schemeFaceCount);
}

TEST_F(SchemeSharing, AnImportStoppedLeavesTheFolderAsItWasOrTheSchemeWhole)
{
    // The name is taken, so an import that does get through has to appear as "Moje 2.schm", which
    // tells the two outcomes apart below.
    writeBytes(QStringLiteral("Moje.schm"), "a\r\n");
    const QStringList before = everythingBelow();
    // The flag is set before the import starts, so the import must notice it by itself and throw,
    // leaving no file or folder behind.
    const std::atomic<bool> cancelled{true};
    EXPECT_THROW(addSharedScheme(folder(), sharedFile(sharedMoje()), {}, &cancelled), SchemeImportCancelled);
    EXPECT_EQ(everythingBelow(), before);

    // Stopped wherever it has come to, as when the game ends meanwhile.
    SchemeImport::start(folder(), sharedFile(sharedMoje()));
    // How far the import has got by now is not determined, so the test accepts either outcome, but
    // nothing in between.
    SchemeImport::stopAll();
    EXPECT_TRUE(SchemeImport::finishAll(0));
    if (exists(QStringLiteral("Moje 2.schm"))) {
        // If the scheme is there, each of its pictures must decode. A scheme whose pictures are
        // incomplete would be the half-done state that must not occur.
        for (const QString &picture : readSchemeFile(folder(), QStringLiteral("Moje 2.schm")))
            EXPECT_TRUE(colourOf(picture).isValid()) << picture.toStdString();
    } else {
        EXPECT_EQ(everythingBelow(), before);
    }
}

// As the user's other folders: a picture folder the game makes is not
// hidden from the user's other accounts where their mask lets it show.
TEST_F(SchemeSharing, APictureFolderIsMadeWithTheUsersUsualMode)
{
    // The mask belongs to the whole process. It is fixed so that the expected mode does not depend
    // on who runs the tests, and it is put back before the checks, so that a failed one cannot
    // carry it into later tests.
    const mode_t mask = ::umask(022);
    const MadeScheme added = addSharedScheme(folder(), sharedFile(sharedMoje()));
    ::umask(mask);
    // The picture folder has the scheme's name without its suffix: "Moje" for "Moje.schm".
    const auto made = folder().status(QFileInfo(added.fileName).completeBaseName());
    ASSERT_TRUE(made);
    // 07777 cuts off the file type and keeps the permission bits. A folder made with 0777 under
    // the mask 022 comes out as 0755.
    EXPECT_EQ(made->st_mode & 07777, mode_t(0755));
}

// A Czech scheme of three pictures zipped elsewhere: "Výlet na hory.schm"
// naming "Výlet na hory\\foto N žluť.png", as each archiver writes it.
struct ForeignArchive : cases::Described
{
    // A function instead of the bytes, so that the archive is built when its case runs and not
    // while the list of cases is being set up.
    std::function<QByteArray()> archive;
};

const QString tripScheme = QStringLiteral("Výlet na hory");

QString tripPicture(int number)
{
    return QStringLiteral("foto %1 žluť.png").arg(number);
}

// The form decides whether an accented letter is one character or a letter followed by a combining
// mark. The text looks the same, but its bytes differ, so an importer must normalise before
// comparing it with the names of members. The six faces name pictures 1, 2, 3, 1, 2, 3.
QByteArray tripSchemeFile(QString::NormalizationForm form)
{
    SchemeNames faces;
    for (std::size_t face = 0; face < faces.size(); ++face)
        faces[face] = (tripScheme + QLatin1Char('\\') + tripPicture(int(face % 3) + 1)).normalized(form);
    return schemeFileBytes(faces);
}

// IBM852 is not one of the encodings built into QStringConverter, so this needs a Qt that gets
// further codecs from ICU.
QByteArray cp852(const QString &name)
{
    QStringEncoder dos("IBM852");
    return dos.encode(name);
}

// Windows' "Send to, Compressed folder": names in the DOS code page of a
// Czech Windows, unflagged, made on DOS, NTFS times, deflated.
QByteArray zippedByWindowsExplorer()
{
    // The version 20 has 0 in its high byte, which stands for DOS in a ZIP record. The attributes
    // are DOS ones too: 0x10 a directory, 0x20 an ordinary file, and 0x22 below a hidden one.
    QList<HandmadeEntry> entries{{cp852(tripScheme + QLatin1Char('/')), {}, 0, 20, 0x10, ntfsTimesField()}};
    for (int picture = 1; picture <= 3; ++picture)
        entries.append({cp852(tripScheme + QLatin1Char('/') + tripPicture(picture)), pngOf(faceColours[picture - 1]), 0,
                        20, 0x20, ntfsTimesField()});
    // The scheme comes after its pictures here, unlike in the game's own archives, so an importer
    // cannot count on knowing the wanted names before it meets the pictures.
    entries.append({cp852(tripScheme + QStringLiteral(".schm")), tripSchemeFile(QString::NormalizationForm_C), 0, 20,
                    0x20, ntfsTimesField()});
    // It lies in the scheme's folder but the scheme does not name it, so it must not come in.
    entries.append({cp852(tripScheme + QStringLiteral("/Thumbs.db")), "thumbnails", 0, 20, 0x22, ntfsTimesField()});
    return handmadeZip(entries);
}

// macOS's Archive Utility: names in UTF-8 with the accents decomposed,
// unflagged, made on Unix, data descriptors, and beside what was zipped the
// resource forks in __MACOSX and the folder's .DS_Store.
QByteArray zippedByArchiveUtility()
{
    const auto nfd = [](const QString &name) { return name.normalized(QString::NormalizationForm_D).toUtf8(); };
    // Made on Unix, the 3 in the high byte of 0x0315, an entry keeps its mode in the top half of
    // the attributes. The folder also has the DOS directory bit 0x10 in the lower half.
    const quint32 file = 0100644u << 16;
    const quint32 folder = (040755u << 16) | 0x10;
    QList<HandmadeEntry> entries{{nfd(tripScheme + QLatin1Char('/')), {}, 0, 0x0315, folder, macOsFields()}};
    for (int picture = 1; picture <= 3; ++picture) {
        entries.append({nfd(tripScheme + QLatin1Char('/') + tripPicture(picture)), pngOf(faceColours[picture - 1]), 0,
                        0x0315, file, macOsFields(), true, true});
    }
    entries.append({nfd(tripScheme + QStringLiteral("/.DS_Store")), QByteArray(64, '\0'), 0, 0x0315, file,
                    macOsFields(), true, true});
    // The scheme's text is decomposed just as the member names are. The game must still end up
    // with composed names in both.
    entries.append({nfd(tripScheme + QStringLiteral(".schm")), tripSchemeFile(QString::NormalizationForm_D), 0, 0x0315,
                    file, macOsFields(), true, true});
    entries.append({"__MACOSX/", {}, 0, 0x0315, folder, macOsFields()});
    entries.append({nfd(QStringLiteral("__MACOSX/") + tripScheme + QLatin1Char('/')), {}, 0, 0x0315, folder,
                    macOsFields()});
    // The length 4 is given because the data begins with a zero byte, and a QByteArray made from
    // the bare literal would be empty.
    entries.append({nfd(QStringLiteral("__MACOSX/") + tripScheme + QStringLiteral("/._") + tripPicture(1)),
                    QByteArray("\0\5\26\7", 4) + QByteArray(78, '\0'), 0, 0x0315, file, macOsFields(), true, true});
    return handmadeZip(entries);
}

// Info-ZIP's zip on a system without UTF-8 names: plain raw names, and the
// real ones in its Unicode path field, which take precedence.
QByteArray zippedWithUnicodePathFields()
{
    // There is no entry for the folder, so the import has to make it from the pictures' paths
    // alone.
    QList<HandmadeEntry> entries;
    const auto add = [&entries](const QString &name, const QByteArray &data) {
        // Decomposing first leaves the base letters readable, while the combining marks have no
        // place in Latin-1 and are lost. The number in a picture's name survives, so the raw names
        // stay distinct.
        const QByteArray plain = name.normalized(QString::NormalizationForm_D).toLatin1();
        // The field is made from the raw name as well, because it carries a checksum of it: a
        // reader trusts the Unicode name only while the raw one is still that which it was written
        // for.
        entries.append({plain, data, 0, 0x031e, 0100644u << 16, unicodePathField(name.toUtf8(), plain)});
    };
    for (int picture = 1; picture <= 3; ++picture)
        add(tripScheme + QLatin1Char('/') + tripPicture(picture), pngOf(faceColours[picture - 1]));
    add(tripScheme + QStringLiteral(".schm"), tripSchemeFile(QString::NormalizationForm_C));
    return handmadeZip(entries);
}

// The parameter interface is added to the fixture by inheritance, so these cases get the same two
// folders and helpers as the plain tests.
class ForeignSharedFile : public SchemeSharing, public ::testing::WithParamInterface<ForeignArchive>
{
};

TEST_P(ForeignSharedFile, ComesInWithItsCzechNamesAndNoDebris)
{
    const QString file = outside(QStringLiteral("Výlet.pikol"));
    writeBytes(file, GetParam().archive());
    const MadeScheme added = addSharedScheme(folder(), file);
    // The game folder starts empty, so the name must come in without a number, and composed
    // whichever form the archiver wrote.
    EXPECT_EQ(added.fileName, tripScheme + QStringLiteral(".schm")) << GetParam().what;
    const SchemeNames names = readSchemeFile(folder(), added.fileName);
    for (std::size_t face = 0; face < names.size(); ++face) {
        EXPECT_EQ(names[face], tripScheme + QLatin1Char('\\') + tripPicture(int(face % 3) + 1)) << GetParam().what;
        EXPECT_EQ(colourOf(names[face]), faceColours[face % 3]) << GetParam().what << face;
    }
    // A complete list, so that anything brought in beside the scheme fails the test: the
    // thumbnails, .DS_Store or __MACOSX. It is sorted before the comparison to match the order of
    // everythingBelow.
    QStringList expected{QStringLiteral("./") + tripScheme, QStringLiteral("./") + tripScheme + QStringLiteral(".schm")};
    for (int picture = 1; picture <= 3; ++picture)
        expected << QStringLiteral("./") + tripScheme + QLatin1Char('/') + tripPicture(picture);
    expected.sort();
    EXPECT_EQ(everythingBelow(), expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Archivers, ForeignSharedFile,
    ::testing::Values(ForeignArchive{{"Windows Explorer in the DOS code page"}, zippedByWindowsExplorer},
                      ForeignArchive{{"macOS Archive Utility, decomposed and with its debris"}, zippedByArchiveUtility},
                      ForeignArchive{{"Info-ZIP's Unicode path fields"}, zippedWithUnicodePathFields},
                      ForeignArchive{{"a comment of the archiver's own"},
                                     [] {
                                         // The comment begins as the game's own does but has no
                                         // number after "format". It must count as an archiver's
                                         // comment, not as the mark of a later format.
                                         return withComment(zippedByWindowsExplorer(),
                                                            "Pikol shared scheme, format of my own");
                                     }}),
    cases::ByDescription());

// Files copied from a Mac keep their accents decomposed; shared, the scheme
// comes back into another game folder all the same.
TEST_F(SchemeSharing, AShareOfDecomposedNamesComesBack)
{
    QStringList pictures;
    for (int picture = 1; picture <= 3; ++picture) {
        pictures << outside(tripPicture(picture).normalized(QString::NormalizationForm_D));
        writePicture(pictures.last(), faceColours[std::size_t(picture - 1)]);
    }
    const QString decomposed = tripScheme.normalized(QString::NormalizationForm_D);
    // Later steps use the file name that makeScheme returns, so the test does not presume in which
    // form the scheme is stored.
    const MadeScheme made = makeScheme(folder(), decomposed, pictures);
    shareScheme(folder(), made.fileName, outside(QStringLiteral("Výlet.pikol")));

    // A second, empty game folder, so that the name is free there. It is declared before the
    // GameFolder made from its path and so outlives it.
    QTemporaryDir another;
    const GameFolder anotherGame(another.path());
    const MadeScheme added = addSharedScheme(anotherGame, outside(QStringLiteral("Výlet.pikol")));
    EXPECT_EQ(added.fileName, tripScheme + QStringLiteral(".schm"));
    const SchemeNames names = readSchemeFile(anotherGame, added.fileName);
    for (std::size_t face = 0; face < names.size(); ++face) {
        EXPECT_EQ(names[face], tripScheme + QLatin1Char('\\') + tripPicture(int(face % 3) + 1));
        // colourOf looks in the fixture's own game folder, so its check is repeated here for the
        // other one, with the same guard for a picture that does not decode.
        const QImage picture = decodePicture(anotherGame, names[face]);
        EXPECT_EQ(picture.isNull() ? QColor() : QColor(picture.pixel(2, 2)), faceColours[face % 3]) << face;
    }
}

TEST_F(SchemeSharing, AMissingPictureOrFolderIsToldAndNoFileIsLeft)
{
    writePicture(QStringLiteral("a.png"), faceColours[0]);
    // Five faces can be read and just the last one names a file that is not there, so the failure
    // comes after pictures that would have been fine to pack.
    writeBytes(QStringLiteral("A.schm"), "a.png\r\na.png\r\na.png\r\na.png\r\na.png\r\nchybi.png\r\n");
    EXPECT_THROW(shareScheme(folder(), QStringLiteral("A.schm"), outside(QStringLiteral("A.pikol"))), FileError);
    EXPECT_THROW(shareScheme(folder(), QStringLiteral("A.schm"), outside(QStringLiteral("zadna/A.pikol"))), FileError);
    // Neither the shared file nor a temporary one may remain after the two failures.
    EXPECT_TRUE(everythingOutside().isEmpty()) << everythingOutside().join(u' ').toStdString();
}

TEST_F(SchemeSharing, TheFirstSharedFileOnTheCommandLineIsTakenAndEverythingElseIgnored)
{
    // A relative name is the caller's: relative to where the program started.
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    EXPECT_EQ(sharedSchemeArgument({}), NativePath());
    EXPECT_EQ(sharedSchemeArgument({QStringLiteral("--fullscreen"), QStringLiteral("a.schm")}), NativePath());
    // The option is skipped, the suffix is recognised in capitals, the first of the two files
    // wins, and its relative name is completed from the current folder.
    EXPECT_EQ(sharedSchemeArgument(
                  {QStringLiteral("-x"), QStringLiteral("Moje.PIKOL"), QStringLiteral("/tmp/Jine.pikol")}),
              NativePath(here + "/Moje.PIKOL"));
    // A name in any bytes, as an older system wrote it on a stick.
    EXPECT_EQ(sharedSchemeArgument({NativePath("/media/usb/V\xfdlet.pikol")}),
              NativePath("/media/usb/V\xfdlet.pikol"));
    EXPECT_EQ(sharedSchemeArgument({NativePath("Fotky \xe9.pikol")}), NativePath(here + "/Fotky \xe9.pikol"));
}

// A stick written by an older system names its files in its own code page:
// such a file is opened by the bytes of its name, and told with the bytes
// that make no UTF-8 shown as U+FFFD.
TEST_F(SchemeSharing, AFileNamedInBytesThatAreNoUtf8ComesInAndIsToldByItsName)
{
    // For an empty name, outside gives the folder itself, to which the raw bytes are then added.
    const QByteArray named = QFile::encodeName(outside(QString())) + "/V\xfdlet \xe9.pikol";
    const QString shown = QStringLiteral("V\ufffdlet \ufffd.pikol");
    // The file is first written under a name Qt can express and then renamed by the system call,
    // which takes the bytes as they are.
    ASSERT_EQ(::rename(QFile::encodeName(sharedFile(sharedMoje())).constData(), named.constData()), 0);

    const MadeScheme added = addSharedScheme(folder(), NativePath(named));
    EXPECT_EQ(added.fileName, QStringLiteral("Moje.schm"));
    EXPECT_EQ(readSchemeFile(folder(), added.fileName)[5], QStringLiteral("Moje\\6.png"));

    ::truncate(named.constData(), 100);
    // After the cut to 100 bytes the end of the ZIP is gone, with the directory a reader needs. A
    // damaged file is told by a SchemeError and a missing one, below, by a FileError; any other
    // exception fails the test.
    try {
        addSharedScheme(folder(), NativePath(named));
        ADD_FAILURE() << "a damaged file was brought in";
    } catch (const SchemeError &error) {
        // Just the beginning of the message is compared: this test is about the name shown, not
        // the reason given after it.
        EXPECT_TRUE(error.userMessage().startsWith(QStringLiteral("Soubor „%1“ není platné").arg(shown)))
            << error.userMessage().toStdString();
    }
    ASSERT_EQ(::unlink(named.constData()), 0);
    try {
        addSharedScheme(folder(), NativePath(named));
        ADD_FAILURE() << "a missing file was brought in";
    } catch (const FileError &error) {
        EXPECT_TRUE(error.userMessage().contains(shown)) << error.userMessage().toStdString();
    }
}

// Limits small enough to reach in a test.
const ArchiveLimits testLimits{12, 64 * 1024, 200 * 1024};

struct HostileCase : cases::Described
{
    std::function<QByteArray()> archive;
    // The reason the archive reader gives; nothing where the archive reads
    // and what it holds is refused.
    const char *archiveReason;
    // Why the user is told it is refused.
    const char *told;
};

class HostileSharedFile : public SchemeSharing, public ::testing::WithParamInterface<HostileCase>
{
};

// Adds a ninth entry that the scheme does not name. A bad name or type must be refused even there,
// although ordinary members of this kind are passed over.
QList<Entry> withEntry(Entry entry)
{
    QList<Entry> entries = sharedMoje();
    entries.append(std::move(entry));
    return entries;
}

// Relies on picture 6 being the last entry. The scheme still names it, so the replacement is a
// member the import really needs.
QList<Entry> withPicture6(Entry entry)
{
    QList<Entry> entries = sharedMoje();
    entries.last() = std::move(entry);
    return entries;
}

TEST_P(HostileSharedFile, IsRefusedWithOneMessageAndNothingWrittenAnywhere)
{
    // A scheme of that name is already there, so both a new "Moje 2.schm" and a new picture folder
    // would change the listing.
    writeBytes(QStringLiteral("Moje.schm"), "a\r\n");
    const QStringList before = everythingBelow();
    const QString file = outside(QStringLiteral("Moje.pikol"));
    writeBytes(file, GetParam().archive());

    // The archive is also read directly, which shows which layer refuses it: the reader with its
    // own reason, or the import after the archive was read without trouble.
    if (GetParam().archiveReason) {
        try {
            readArchive(file, testLimits);
            ADD_FAILURE() << "the archive was read";
        } catch (const ArchiveRefused &refused) {
            EXPECT_STREQ(refused.what(), GetParam().archiveReason);
        }
    } else {
        EXPECT_NO_THROW(readArchive(file, testLimits));
    }
    // The import gets the same file and the same limits, and must turn either kind of refusal into
    // the one message for the user, with only the reason varying.
    try {
        addSharedScheme(folder(), file, testLimits);
        ADD_FAILURE() << "the scheme was added";
    } catch (const SchemeError &error) {
        EXPECT_EQ(error.userMessage(), QStringLiteral("Soubor „Moje.pikol“ není platné sdílené schéma: %1. Nic z něj "
                                                      "nebylo přidáno.")
                                           .arg(QString::fromUtf8(GetParam().told)));
    }
    // Three places are checked: the game folder, the folder of the shared file and, for names that
    // climb out, the parent of the game folder. "Moje/../../venku.png" unpacked into the game
    // folder would land in that parent.
    EXPECT_EQ(everythingBelow(), before);
    EXPECT_EQ(everythingOutside(), QStringList{QStringLiteral("Moje.pikol")});
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("../venku.png"))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSharedFile,
    ::testing::Values(
        HostileCase{{"an entry climbing out with dot dot"},
                    [] { return zipOf(withEntry({QStringLiteral("Moje/../../venku.png"), pngOf(Qt::red)})); },
                    "a name that is absolute or climbs out",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"an entry climbing out with Windows dot dot"},
                    [] { return zipOf(withEntry({QStringLiteral("..\\venku.png"), pngOf(Qt::red)})); },
                    "a name that is absolute or climbs out",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"an absolute name"},
                    [] { return zipOf(withEntry({QStringLiteral("/tmp/venku.png"), pngOf(Qt::red)})); },
                    "a name that is absolute or climbs out",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"a Windows absolute name"},
                    [] { return zipOf(withEntry({QStringLiteral("C:/venku.png"), pngOf(Qt::red)})); },
                    "a name that is absolute or climbs out",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"a picture that is a symbolic link"},
                    [] { return zipOf(withPicture6({QStringLiteral("Moje/6.png"), {}, AE_IFLNK,
                                                    QStringLiteral("/etc/passwd")})); },
                    "a link or a special file",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"a character device"},
                    [] { return zipOf(withPicture6({QStringLiteral("Moje/6.png"), "x", AE_IFCHR})); },
                    "a link or a special file",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"a block device"},
                    [] { return zipOf(withEntry({QStringLiteral("Moje/disk"), "x", AE_IFBLK})); },
                    "a link or a special file",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"a FIFO"},
                    [] { return zipOf(withPicture6({QStringLiteral("Moje/6.png"), pngOf(Qt::red), AE_IFIFO})); },
                    "a link or a special file",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"a shared file of a later format"},
                    [] { return withComment(zipOf(sharedMoje()), "Pikol shared scheme, format 2"); },
                    "a later format",
                    "uložila ho novější verze hry Pikol"},
        HostileCase{{"a later format holding what this one refuses"},
                    [] {
                        // The archive holds a device as well, yet a later format must be the
                        // reason given, so the format is judged before the members. The number 12
                        // also begins with a 1, so looking at its first digit alone would take it
                        // for format 1.
                        return withComment(zipOf(withPicture6({QStringLiteral("Moje/6.png"), "x", AE_IFCHR})),
                                           "Pikol shared scheme, format 12");
                    },
                    "a later format",
                    "uložila ho novější verze hry Pikol"},
        HostileCase{{"a central directory listing one member twice"},
                    [] { return withRepeatedRecord(zipOf(sharedMoje()), 1); },
                    "two entries of one member",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"a central directory listing one member past the limit"},
                    [] { return withRepeatedRecord(zipOf(sharedMoje()), 1000); },
                    "too many entries",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"more entries than the limit"},
                    [] {
                        QList<Entry> entries = sharedMoje();
                        // Starting from 8 entries, the loop adds five small files and stops at 13,
                        // the first count above the limit of 12.
                        for (int extra = 0; entries.size() <= testLimits.entries; ++extra)
                            entries.append({QStringLiteral("Moje/navic%1.txt").arg(extra), "x"});
                        return zipOf(entries);
                    },
                    "too many entries",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"a member larger than the picture limit"},
                    [] {
                        // The zeros alone are 65536 bytes, as many as a member may have, so the
                        // picture before them takes it over the limit. Compressed, the member
                        // stays small, so its unpacked size is what counts.
                        return zipOf(withPicture6(
                            {QStringLiteral("Moje/6.png"), pngOf(Qt::red) + QByteArray(testLimits.memberBytes, 0)}));
                    },
                    "a member larger than the limit",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"pictures expanding past the total bound"},
                    [] {
                        // Each within the member limit, zeros after the picture's end.
                        QList<Entry> entries = sharedMoje();
                        // Each picture grows to 65535 bytes, one below the member limit. Three of
                        // them make 196605, still under 204800; the fourth brings the total to
                        // 262140 and passes it.
                        for (Entry &entry : entries) {
                            if (entry.path.endsWith(QLatin1String(".png")))
                                entry.bytes.append(QByteArray(testLimits.memberBytes - 1 - entry.bytes.size(), 0));
                        }
                        return zipOf(entries);
                    },
                    "members larger than the limit together",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"two members of one name"},
                    [] { return zipOf(withEntry({QStringLiteral("MOJE/1.PNG"), pngOf(Qt::red)})); },
                    "two members of one name",
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"a truncated archive"},
                    [] {
                        // A ZIP is found from the record at its very end, which is certainly lost
                        // when the last third is cut off.
                        const QByteArray whole = zipOf(sharedMoje());
                        return whole.left(whole.size() * 2 / 3);
                    },
                    "an archive cut short",
                    "archiv je poškozený"},
        HostileCase{{"a picture renamed as a shared scheme"}, [] { return pngOf(Qt::red); }, "no ZIP archive",
                    "není to archiv ZIP"},
        HostileCase{{"a scheme naming a picture not in the archive"},
                    [] {
                        // Picture 6 leaves the archive, but the scheme's text still names it.
                        QList<Entry> entries = sharedMoje();
                        entries.removeLast();
                        return zipOf(entries);
                    },
                    nullptr,
                    "jeho schéma nejmenuje šest obrázků, které v něm jsou"},
        HostileCase{{"a scheme naming a picture outside the archive"},
                    [] {
                        QList<Entry> entries = sharedMoje();
                        // Just the text changes. The member names are all in order, so the archive
                        // reads and it is the import that must refuse the path leading out.
                        entries.first().bytes.replace("Moje\\6.png", "..\\venku.png");
                        return zipOf(entries);
                    },
                    nullptr,
                    "jeho schéma nejmenuje šest obrázků, které v něm jsou"},
        HostileCase{{"a scheme of five pictures"},
                    [] {
                        QList<Entry> entries = sharedMoje();
                        // The line goes together with its line end, so the scheme has five names
                        // and not five and an empty one.
                        entries.first().bytes.replace("Moje\\6.png\r\n", "");
                        return zipOf(entries);
                    },
                    nullptr,
                    "jeho schéma nejmenuje šest obrázků, které v něm jsou"},
        HostileCase{{"two scheme files"},
                    [] { return zipOf(withEntry({QStringLiteral("Jine.schm"), sharedMoje().first().bytes})); },
                    nullptr,
                    "je v něm více souborů schémat"},
        HostileCase{{"a last picture that is no picture"},
                    [] { return zipOf(withPicture6({QStringLiteral("Moje/6.png"), "no picture at all"})); },
                    nullptr,
                    "jeden z jeho obrázků hra neumí zobrazit"},
        HostileCase{{"a scheme named as the game names its unfinished files"},
                    [] {
                        QList<Entry> entries = sharedMoje();
                        // A picture with such a name comes in under another one, but a scheme is
                        // refused outright.
                        entries.first().path = QStringLiteral("Moje.pikol-save-a1B2c3.schm");
                        return zipOf(entries);
                    },
                    nullptr,
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"},
        HostileCase{{"a scheme named as Windows keeps a device"},
                    [] {
                        QList<Entry> entries = sharedMoje();
                        // Windows keeps CON for the console even when a suffix follows, so a
                        // scheme of this name could not be used there.
                        entries.first().path = QStringLiteral("CON.schm");
                        return zipOf(entries);
                    },
                    nullptr,
                    "obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže"}),
    cases::ByDescription());

struct CharacterTypeCase : cases::Described
{
    const char *locale;
};

// The process's character type for one case, and back afterwards.
class WithCharacterType
{
public:
    // The current locale is asked for before the new one is set, which holds because members are
    // initialised in the order of their declaration: m_previous must stay declared before m_set.
    explicit WithCharacterType(const char *locale)
        : m_previous(std::setlocale(LC_CTYPE, nullptr))
        , m_set(std::setlocale(LC_CTYPE, locale) != nullptr)
    {
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT. A
    // copy would restore a second time, at some later moment, so copying is forbidden.
    ~WithCharacterType() { std::setlocale(LC_CTYPE, m_previous.c_str()); }
    WithCharacterType(const WithCharacterType &) = delete;
    WithCharacterType &operator=(const WithCharacterType &) = delete;
    // False when the system does not have the locale. The character type is then unchanged, and a
    // test going on would prove nothing about it.
    bool isSet() const { return m_set; }

private:
    // A copy of the text, not the pointer, because a later call of setlocale may overwrite what an
    // earlier one returned.
    std::string m_previous;
    bool m_set;
};

class ArchiveNames : public ::testing::TestWithParam<CharacterTypeCase>
{
};

// Names written and read come back whole in any locale the game may be run
// in, one whose characters are ASCII among them.
TEST_P(ArchiveNames, ComeBackAsWrittenWhateverTheCharacterType)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Výlet.pikol"));
    // The second name has letters that neither ASCII nor Latin-1 can hold, so a conversion by way
    // of the locale would show. The contents need not be a valid scheme, as only the archive
    // functions are used here.
    const QList<ArchiveMember> written{{QStringLiteral("Výlet na hory.schm"), "foto.png\r\n"},
                                       {QStringLiteral("Výlet na hory/Žluťoučký kůň.png"), "picture"}};
    // Declared outside the inner block, so that the results are compared and reported after the
    // usual character type is back.
    QList<ArchiveMember> read;
    {
        const WithCharacterType characterType(GetParam().locale);
        ASSERT_TRUE(characterType.isSet()) << GetParam();
        // Both directions run under the tested locale, since a name could be spoilt in writing as
        // well as in reading.
        writeArchive(file, written);
        read = readArchive(file);
    }
    // A different count ends the test here, before the loop could index past the end of what was
    // read.
    ASSERT_EQ(read.size(), written.size()) << GetParam();
    for (qsizetype member = 0; member < written.size(); ++member) {
        EXPECT_EQ(read[member].path, written[member].path) << GetParam();
        EXPECT_EQ(read[member].bytes, written[member].bytes) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ArchiveNames,
                         ::testing::Values(CharacterTypeCase{{"the C locale"}, "C"},
                                           CharacterTypeCase{{"C.UTF-8"}, "C.UTF-8"}),
                         cases::ByDescription());

} // namespace
