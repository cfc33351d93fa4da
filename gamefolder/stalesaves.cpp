// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/stalesaves.h"

#include "gamefolder/gamefolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Followed by the six characters mkstemp() and mkdtemp() fill in.
const QRegularExpression &markedName()
{
    // The first group is greedy and needs at least one character, so the name is split at its last
    // marker and a bare marker with six letters does not match.
    static const QRegularExpression marked(QRegularExpression::anchoredPattern(
        QStringLiteral("(.+)%1[A-Za-z0-9]{6}").arg(QRegularExpression::escape(QLatin1String(unfinishedSaveMarker)))));
    return marked;
}

// Tries new marked names until one is free, as mkstemp() does.
template <typename Make>
QByteArray makeMarked(const QByteArray &name, Make make)
{
    // make returns true on success and otherwise leaves its reason in errno. Only EEXIST, a name
    // already taken, is worth another try; any other error would come back each time.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray marked = newMarkedName(name);
        if (make(marked))
            return marked;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

void removeStaleSavesIn(const GameFolder &game, const QString &folder)
{
    for (const QString &entry : game.entries(folder)) {
        if (!isUnfinishedSave(entry))
            continue;
        // Paths stay relative to the game folder, so an entry of the folder itself gets no slash
        // in front, which would make it absolute.
        const QString path = folder.isEmpty() ? entry : folder + QLatin1Char('/') + entry;
        const auto status = game.status(path);
        if (!status || S_ISLNK(status->st_mode))
            continue;
        if (S_ISDIR(status->st_mode))
            QDir(game.filePath(path)).removeRecursively();
        else
            ::unlinkat(game.fd(), QFile::encodeName(path).constData(), 0);
    }
}

} // namespace

bool isUnfinishedSave(const QString &name)
{
    return markedName().match(name).hasMatch();
}

// Empty for a name that is not marked, as nothing is captured then.
QString finishedName(const QString &name)
{
    return markedName().match(name).captured(1);
}

QString withoutMarker(const QString &name)
{
    if (!isUnfinishedSave(name))
        return name;
    QString unmarked = name;
    // Only the last marker can make the name match, so changing that one is enough:
    // "a.pikol-save-a1B2c3.pikol-save-d4E5f6" becomes "a.pikol-save-a1B2c3_pikol-save-d4E5f6".
    unmarked[name.lastIndexOf(QLatin1String(unfinishedSaveMarker))] = u'_';
    return unmarked;
}

QByteArray newMarkedName(const QByteArray &name)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray six(6, ' ');
    // The array holds 62 characters and a terminating zero; bounded(62) gives 0 to 61, so the zero
    // is never picked.
    for (char &letter : six)
        letter = letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return name + unfinishedSaveMarker + six;
}

// O_EXCL makes the open fail with EEXIST on a taken name, which is what sends makeMarked to the
// next one. The caller has to close fd; it is -1 when nothing is returned.
QByteArray makeMarkedFile(const GameFolder &folder, const QByteArray &name, mode_t mode, int &fd)
{
    return makeMarked(name, [&](const QByteArray &marked) {
        fd = ::openat(folder.fd(), marked.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        return fd >= 0;
    });
}

QByteArray makeMarkedFolder(const GameFolder &folder, const QByteArray &name)
{
    return makeMarked(name, [&](const QByteArray &marked) {
        return ::mkdirat(folder.fd(), marked.constData(), 0777) == 0;
    });
}

void removeStaleSaves(const GameFolder &folder)
{
    removeStaleSavesIn(folder, {});
    // Scheme pictures are copied one folder down; links are not followed.
    for (const QString &entry : folder.entries()) {
        const auto status = folder.status(entry);
        if (status && S_ISDIR(status->st_mode))
            removeStaleSavesIn(folder, entry);
    }
}
