// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/installedsoundfonts.h"

#include "support/describedcase.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <set>

// Lists the soundfont files of two system folders and turns their paths into test case names.
std::vector<std::string> installedSoundFonts()
{
    // Keyed by canonical path, so links to one file collapse into a single entry and the result
    // comes out sorted.
    std::set<std::string> fonts;
    for (const QString &folder : {QStringLiteral("/usr/share/sounds/sf2"), QStringLiteral("/usr/share/sounds/sf3")}) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.sf2"), QStringLiteral("*.sf3")});
        for (const QFileInfo &file : files) {
            // A dangling link has no canonical path.
            if (file.exists())
                fonts.insert(file.canonicalFilePath().toStdString());
        }
    }
    return {fonts.begin(), fonts.end()};
}

std::string soundFontCaseName(const std::string &soundFont)
{
    return cases::testName(QFileInfo(QString::fromStdString(soundFont)).fileName().toStdString());
}
