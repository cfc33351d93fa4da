// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schemename.h"

#include "gamefolder/freename.h"
#include "gamefolder/stalesaves.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

// Windows keeps these names for its devices, with any extension.
bool isDeviceName(const QString &name)
{
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return device.match(name).hasMatch();
}

// The scheme file is first written under a marked name (see stalesaves.h),
// the longest name a scheme takes. Linux takes names of up to NAME_MAX
// bytes; Windows counts UTF-16 units, never more than the UTF-8 bytes.
bool isTooLongForAFile(const QString &name)
{
    const QByteArray marked = QFile::encodeName(name + schemeFileSuffix) + unfinishedSaveMarker + "XXXXXX";
    return marked.size() > NAME_MAX;
}

} // namespace

bool isForbiddenInNames(QChar character)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    return character.unicode() < 0x20 || forbidden.contains(character);
}

QString windowsFileName(QString name)
{
    std::replace_if(name.begin(), name.end(), isForbiddenInNames, u'_');
    return withoutMarker(name);
}

std::optional<QString> schemeNameRefusal(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("SchemeName", "Zadej název schématu.");
    if (std::any_of(name.begin(), name.end(), isForbiddenInNames))
        return QCoreApplication::translate("SchemeName", "Název schématu nesmí obsahovat znaky \\ / : * ? \" < > |.");
    // A leading dot would hide the scheme from the list; Windows drops a trailing one.
    if (name.startsWith(u'.') || name.endsWith(u'.'))
        return QCoreApplication::translate("SchemeName", "Název schématu nesmí začínat ani končit tečkou.");
    // Qt takes U+FEFF opening a file name for a byte-order mark and drops it:
    // the scheme's files would be named otherwise.
    if (name.startsWith(QChar::ByteOrderMark))
        return QCoreApplication::translate("SchemeName", "Název schématu nesmí začínat neviditelným znakem U+FEFF.");
    if (isDeviceName(name))
        return QCoreApplication::translate("SchemeName", "Název „%1“ má ve Windows vyhrazené zařízení, zvol jiný.")
            .arg(name);
    if (isUnfinishedSave(name))
        return QCoreApplication::translate("SchemeName", "Název „%1“ si hra vyhrazuje pro rozepsané soubory, zvol jiný.")
            .arg(name);
    if (isTooLongForAFile(name))
        return QCoreApplication::translate("SchemeName", "Název schématu je příliš dlouhý.");
    return std::nullopt;
}

QString schemeNameFrom(const QString &text)
{
    QString name = text;
    name.removeIf(isForbiddenInNames);
    // White space as trimmed() sees it, a no-break space too: the name
    // dialog trims what it hands on, so an offered name must not change by that.
    const auto isEdge = [](QChar character) { return character.isSpace() || character == u'.'; };
    const auto first = std::find_if_not(name.cbegin(), name.cend(), isEdge);
    const auto last = std::find_if_not(name.crbegin(), std::make_reverse_iterator(first), isEdge).base();
    return withoutMarker(QString(first, last - first));
}

QString freeSchemeName(const GameFolder &folder, const QString &name)
{
    return freeName(caseFolded(folder.entries()), name, {QString(), schemeFileSuffix});
}

QString proposedSchemeName(const GameFolder &folder, const QString &folderName)
{
    const QString name = schemeNameFrom(folderName);
    return name.isEmpty() ? name : freeSchemeName(folder, name);
}
