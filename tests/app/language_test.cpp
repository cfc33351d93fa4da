// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/describedcase.h"
#include "support/tempfolder.h"

#include <QProcess>

// The program speaks the first language of the desktop's list that it has,
// Czech, English or Slovak, and English when it has none of them. What it
// says on stderr when it has no game folder shows which it chose.
namespace {

// The inner braces of each case below fill the base, Described, with the text that ByDescription
// names the case by; the four strings after it follow in the order of the fields.
struct LanguageCase : cases::Described
{
    const char *language; // LANGUAGE, the desktop's list of languages
    const char *lang;     // LANG
    const char *lcAll;    // LC_ALL
    const char *says;
};

class Language : public InTempFolder, public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(Language, FollowsTheDesktop)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An empty HOME and no XDG_DATA_HOME leave the program without a place for its folder, so it
    // ends by itself with exit code 1 and the message this test reads.
    environment.insert(QStringLiteral("HOME"), QString());
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    // LC_MESSAGES outranks LANG, so a value from the tester's own environment would decide in
    // place of the case's.
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANGUAGE"), QString::fromUtf8(GetParam().language));
    environment.insert(QStringLiteral("LANG"), QString::fromUtf8(GetParam().lang));
    environment.insert(QStringLiteral("LC_ALL"), QString::fromUtf8(GetParam().lcAll));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PIKOL_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 1);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    // Looks for the message anywhere in the output, as libraries may write to stderr too.
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().says))) << error.toStdString();
}

const char *const czech = "Pikol: Není známa domovská složka";
const char *const english = "Pikol: The home folder is not known";
const char *const slovak = "Pikol: Domovský priečinok nie je známy";

// An empty string stands for a variable that is not set. LANGUAGE goes before the locale, and
// LC_ALL before LANG: "de:sk" skips German and gives Slovak, though LANG is German, and "cs" gives
// Czech in an English locale.
INSTANTIATE_TEST_SUITE_P(
    Desktops, Language,
    ::testing::Values(LanguageCase{{"Czech"}, "", "cs_CZ.UTF-8", "", czech},
                      LanguageCase{{"Czech without a country"}, "", "cs", "", czech},
                      LanguageCase{{"Slovak"}, "", "sk_SK.UTF-8", "", slovak},
                      LanguageCase{{"English"}, "", "en_US.UTF-8", "", english},
                      LanguageCase{{"German, which the game does not speak"}, "", "de_DE.UTF-8", "", english},
                      LanguageCase{{"the C locale"}, "", "C", "", english},
                      LanguageCase{{"Slovak listed before Czech"}, "sk:cs", "cs_CZ.UTF-8", "", slovak},
                      LanguageCase{{"English listed before Czech"}, "en:cs", "cs_CZ.UTF-8", "", english},
                      LanguageCase{{"German, then Slovak"}, "de:sk", "de_DE.UTF-8", "", slovak},
                      LanguageCase{{"Czech listed in an English locale"}, "cs", "en_US.UTF-8", "", czech},
                      LanguageCase{{"LC_ALL over LANG"}, "", "sk_SK.UTF-8", "cs_CZ.UTF-8", czech}),
    cases::ByDescription());

} // namespace
