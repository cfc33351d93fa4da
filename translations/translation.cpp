// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

const QString sourceLanguage = QStringLiteral("cs");
const QString fallbackLanguage = QStringLiteral("en");
const QString embeddedFolder = QStringLiteral(":/translations");

} // namespace

QString gameLanguage(const QStringList &uiLanguages, const QStringList &translated)
{
    for (const QString &wanted : uiLanguages) {
        // "sk-SK", "sk_SK" and "sk" all name Slovak; "C" names no language.
        const QLocale locale(wanted);
        if (locale.language() == QLocale::C)
            continue;
        // All three spellings of Slovak become "sk_SK" here, and the part before the underscore is
        // "sk".
        const QString language = locale.name().section(QLatin1Char('_'), 0, 0);
        // Czech is tested apart from the list, since it is the language of the source texts and
        // needs no translation file.
        if (language == sourceLanguage || translated.contains(language))
            return language;
    }
    return fallbackLanguage;
}

QStringList translatedLanguages()
{
    QStringList languages;
    // The name is cut after its first underscore, then at the first dot: "pikol_sk.qm" gives
    // "sk.qm", then "sk".
    for (const QString &file : QDir(embeddedFolder).entryList({QStringLiteral("pikol_*.qm")}, QDir::Files))
        languages.append(file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0));
    return languages;
}

Translation::Translation(const QString &language)
{
    // Czech skips the load altogether. If the load fails, no translator is installed and the
    // program's texts stay Czech. The translators are members because Qt keeps only a pointer to
    // an installed one.
    if (language != sourceLanguage && m_program.load(QStringLiteral("pikol_") + language, embeddedFolder))
        QCoreApplication::installTranslator(&m_program);
    // Qt's dialogs and standard buttons, in English without a translation.
    if (m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}
