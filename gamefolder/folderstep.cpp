// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/folderstep.h"

#include "gamefolder/diskcalls.h"
#include "gamefolder/fileerror.h"
#include "gamefolder/regularfile.h"
#include "gamefolder/stalesaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

const QString FolderStep::listFileName = QStringLiteral(".pikol-step");

namespace {

// A step's list names files relative to the game folder, one action a line,
// each name percent-encoded: names may hold tabs and line ends.
constexpr char renameAction[] = "rename";
constexpr char trashAction[] = "trash";

// A name a list may hold: below the game folder, spelled plainly.
bool isPlainRelative(const QString &path)
{
    return !path.isEmpty() && !path.startsWith(QLatin1Char('/')) && QDir::cleanPath(path) == path
        && path != QLatin1String("..") && !path.startsWith(QLatin1String("../"));
}

// What a step renames: a marked name to the name it stands for, in the same
// folder of the game folder.
bool isStepRename(const GameFolder &game, const QString &from, const QString &to)
{
    const QFileInfo marked(from);
    return isPlainRelative(from) && isPlainRelative(to) && isUnfinishedSave(marked.fileName())
        && finishedName(marked.fileName()) == QFileInfo(to).fileName() && marked.path() == QFileInfo(to).path()
        && !game.realPathInside(marked.path()).isEmpty();
}

// A folder never takes the place of another.
bool putInPlace(const GameFolder &game, const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (game.isFolder(from)) {
        if (::renameat2(game.fd(), source.constData(), game.fd(), target.constData(), RENAME_NOREPLACE) == 0)
            return true;
        // A file system without that flag: the folder is only checked first.
        if (errno != EINVAL || game.exists(to))
            return false;
    }
    return diskCalls().rename(game.fd(), source.constData(), game.fd(), target.constData()) == 0;
}

struct Outcome
{
    Saved saved = Saved::ForGood;
    QStringList kept;
    QString failed; // the name a new file or folder could not take
};

// Carries out a saved list: what is already done is passed over, so a list
// may be carried out again after a stop half-way. Should a name be taken
// meanwhile (another game made a scheme of that name), nothing more is done:
// folders come first, so nothing was put in place yet, and the marked names
// left go with the sweep.
Outcome carryOut(const GameFolder &game, const QByteArray &list)
{
    Outcome outcome;
    QSet<QString> changedFolders;
    QStringList trashedFolders;
    for (const QByteArray &line : list.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3 && fields[0] == renameAction) {
            const QString from = QFile::decodeName(QByteArray::fromPercentEncoding(fields[1]));
            const QString to = QFile::decodeName(QByteArray::fromPercentEncoding(fields[2]));
            // Done already, or nothing a step does.
            if (!game.exists(from) || !isStepRename(game, from, to))
                continue;
            if (!putInPlace(game, from, to)) {
                outcome.failed = to;
                break;
            }
            changedFolders.insert(QFileInfo(to).path());
        } else if (fields.size() == 2 && fields[0] == trashAction) {
            const QString file = QFile::decodeName(QByteArray::fromPercentEncoding(fields[1]));
            if (!game.exists(file))
                continue;
            // Once a file has to stay, so do the rest: the first ones are
            // what the others belong to.
            if (outcome.kept.isEmpty() && game.moveToTrash(file))
                trashedFolders.append(QFileInfo(file).path());
            else
                outcome.kept.append(file);
        }
    }
    for (const QString &folder : std::as_const(trashedFolders)) {
        if (folder != QLatin1String("."))
            game.removeEmptyFolder(folder);
    }
    for (const QString &folder : std::as_const(changedFolders)) {
        if (!syncFolder(game, QFile::encodeName(folder)))
            outcome.saved = Saved::UntilPowerCut;
    }
    return outcome;
}

Saved removeList(const GameFolder &game, const QByteArray &list, const Outcome &outcome)
{
    ::unlinkat(game.fd(), list.constData(), 0);
    return syncFolder(game, {}) ? outcome.saved : Saved::UntilPowerCut;
}

// A step's list, or the one list of an older version.
bool isList(const QString &name)
{
    return name == FolderStep::listFileName
        || (isUnfinishedSave(name) && finishedName(name) == FolderStep::listFileName);
}

QByteArray listLine(const char *action, const QList<QByteArray> &names)
{
    QByteArray line(action);
    for (const QByteArray &name : names)
        line += '\t' + name.toPercentEncoding();
    return line + '\n';
}

} // namespace

FolderStep::FolderStep(const GameFolder &folder)
    : m_game(folder)
    , m_writing(std::in_place, folder)
{
}

FolderStep::~FolderStep()
{
    if (m_committed)
        return;
    for (const Rename &file : std::as_const(m_files))
        ::unlinkat(m_game.fd(), file.from.constData(), 0);
    for (const Rename &folder : std::as_const(m_folders))
        QDir(m_game.filePath(QFile::decodeName(folder.from))).removeRecursively();
}

void FolderStep::makeFolder(const QString &folder)
{
    const QString name = QDir::cleanPath(folder);
    if (!isPlainRelative(name) || m_game.exists(name) || m_game.realPathInside(QFileInfo(name).path()).isEmpty())
        throw FileError(FileError::Kind::WriteFailed, folder);
    const QByteArray marked = makeMarkedFolder(m_game, QFile::encodeName(name));
    if (marked.isEmpty())
        throw FileError(FileError::Kind::WriteFailed, folder);
    m_folders.append({marked, QFile::encodeName(name)});
}

QString FolderStep::write(const QString &fileName, const QByteArray &content)
{
    const QFileInfo file(fileName);
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(file.path()));
    const auto made = std::find_if(m_folders.cbegin(), m_folders.cend(),
                                   [&folder](const Rename &made) { return made.to == folder; });
    if (made != m_folders.cend()) {
        // The folder comes into place whole: its files need no marks of their own.
        const QString written = QFile::decodeName(made->from) + QLatin1Char('/') + file.fileName();
        try {
            FileSave save(m_game, written);
            save.commit(content);
        } catch (const FileError &) {
            // The user knows the file by the name it will have, not the folder's marked one.
            throw FileError(FileError::Kind::WriteFailed, fileName);
        }
        return written;
    }
    FileSave save(m_game, fileName);
    const QByteArray marked = save.stage(content);
    m_files.append({marked, save.target()});
    return QFile::decodeName(marked);
}

void FolderStep::trash(const QString &fileName)
{
    m_trash.append(fileName);
}

Saved FolderStep::commit()
{
    QByteArray list;
    // Folders first, so the files that go into them find them; the files
    // in the order they were written.
    for (const Rename &rename : m_folders + m_files)
        list += listLine(renameAction, {rename.from, rename.to});
    for (const QString &file : std::as_const(m_trash))
        list += listLine(trashAction, {QFile::encodeName(file)});
    Saved saved = Saved::ForGood;
    try {
        m_list = newMarkedName(QFile::encodeName(listFileName));
        FileSave save(m_game, QFile::decodeName(m_list));
        saved = save.commit(list);
    } catch (const FileError &) {
        // The user knows the files, not the list: the last one written is
        // the one the step is about (a scheme file).
        if (m_files.isEmpty())
            throw;
        throw FileError(FileError::Kind::WriteFailed, QFile::decodeName(m_files.constLast().to));
    }
    const Outcome outcome = carryOut(m_game, list);
    const Saved removed = removeList(m_game, m_list, outcome);
    if (!outcome.failed.isEmpty())
        throw FileError(FileError::Kind::WriteFailed, outcome.failed);
    m_committed = true;
    m_writing.reset();
    m_kept = outcome.kept;
    return std::max(saved, removed);
}

void finishInterruptedStep(const GameFolder &folder)
{
    const FolderSweep sweep(folder);
    if (!sweep.held())
        return;
    // Every list found is a step cut short: a step under way holds the folder.
    for (const QString &name : folder.entries({})) {
        if (!isList(name))
            continue;
        RegularFile list(folder, name, 1024 * 1024);
        if (!list.refusal().isEmpty())
            continue;
        if (const auto bytes = list.readAll())
            removeList(folder, QFile::encodeName(name), carryOut(folder, *bytes));
    }
    removeStaleSaves(folder);
}
