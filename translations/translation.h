// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The language the game speaks to a user whose desktop lists these
// languages, most wanted first (QLocale::uiLanguages()): the first of them
// the game has, Czech, its own, or one it has a translation for ("en",
// "sk"); English when it has none of them.
QString gameLanguage(const QStringList &uiLanguages, const QStringList &translated);

// The languages the program carries a translation of its texts for.
QStringList translatedLanguages();

// The program's texts and Qt's own in one language, for as long as the
// object lives. Czech needs no translation of the program's texts, which
// are written in Czech.
class Translation
{
public:
    explicit Translation(const QString &language);

private:
    QTranslator m_program;
    QTranslator m_qt;
};
