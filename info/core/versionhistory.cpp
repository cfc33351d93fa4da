// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/core/versionhistory.h"

#include <QCoreApplication>
#include <QStringList>

// Builds the program's history as one text from a list with one entry per line. Lines with words
// go through QCoreApplication::translate in the context "VersionHistory", and the Czech text
// stands where no translation is found; lines of tabs alone are taken as they are. The whole
// literal, tabs included, is the key of a translation, so changing a single tab loses it. "Verze
// 1.0" with its five tabs occurs twice and is translated the same both times. The list is made
// anew on each call, so the text follows the translators installed at that moment.
QString versionHistory()
{
    // The tabs padding many lines belong to the text as it was written.
    const QStringList lines = {
        QCoreApplication::translate("VersionHistory", "Verze programu:"),
        QStringLiteral("\t\t\t\t\t\t"),
        QCoreApplication::translate("VersionHistory", "Dos\t\t\t\t\t\t"),
        QCoreApplication::translate("VersionHistory", "Verze 1.0\t\t\t\t\t"),
        QCoreApplication::translate("VersionHistory", "- první hra pro DOS, ovládaná jen klávesnicí\t"),
        QCoreApplication::translate("VersionHistory", "- tři válce s čísly od 1 do 6\t\t\t"),
        QCoreApplication::translate("VersionHistory", "- skóre hry je trojmístné číslo z čísel válců\t"),
        QCoreApplication::translate("VersionHistory", "- počet her a celkový počet bodů\t\t"),
        QCoreApplication::translate("VersionHistory", "- výsledky se vypisují po každé hře\t\t"),
        QCoreApplication::translate("VersionHistory", "- hra běží v textovém režimu 80 x 25 znaků\t"),
        QCoreApplication::translate("VersionHistory", "- nejlepší výsledek se nikam neukládá\t\t"),
        QStringLiteral("\t\t\t\t\t\t"),
        QCoreApplication::translate("VersionHistory", "Windows 95/98 a vyšší\t\t\t\t"),
        QCoreApplication::translate("VersionHistory", "Verze 1.0\t\t\t\t\t"),
        QCoreApplication::translate("VersionHistory", "- hra převedena do prostředí Windows\t\t"),
        QCoreApplication::translate("VersionHistory", "- válce místo čísel ukazují obrázky kostky\t"),
        QCoreApplication::translate("VersionHistory", "- každý válec se točí jinou rychlostí\t\t"),
        QCoreApplication::translate("VersionHistory", "- prostřední válec je dvakrát pomalejší\t"),
        QCoreApplication::translate("VersionHistory", "- průměrný počet bodů na jednu hru\t\t"),
        QCoreApplication::translate("VersionHistory", "- tlačítka Start a Stop na stejném místě\t"),
        QCoreApplication::translate("VersionHistory", "- skóre poslední hry se ukládá do pomocny.dat\t"),
        QCoreApplication::translate("VersionHistory", "- tmavě modré pozadí a žluté nápisy\t\t"),
        QCoreApplication::translate("VersionHistory", "- okno hry se otevírá uprostřed obrazovky\t"),
        QCoreApplication::translate("VersionHistory", "- hra se ukončuje tlačítkem Exit\t\t"),
        QCoreApplication::translate("VersionHistory", "- ikona programu se zelenou kostkou a hvězdou"),
        QStringLiteral("\t\t\t\t\t\t"),
        QCoreApplication::translate("VersionHistory", "Verze 1.1\t\t\t\t\t"),
        QCoreApplication::translate("VersionHistory", "- schémata obrázků v souborech .schm\t\t"),
        QCoreApplication::translate("VersionHistory", "- výchozí schéma Puntíky se zelenou kostkou\t"),
        QCoreApplication::translate("VersionHistory", "- okno Nastavení s náhledem schématu\t\t"),
        QCoreApplication::translate("VersionHistory", "- zvolené schéma si hra pamatuje v Obr.ini\t"),
        QCoreApplication::translate("VersionHistory", "- galerie všech šesti obrázků schématu\t\t"),
        QCoreApplication::translate("VersionHistory", "- obrázky mohou být i mimo složku hry\t\t"),
        QCoreApplication::translate("VersionHistory", "- hudba na pozadí, výběr ze šesti skladeb\t"),
        QCoreApplication::translate("VersionHistory", "- zvolená skladba se pamatuje v sound.ini\t"),
        QCoreApplication::translate("VersionHistory", "- spuštění ovládání hlasitosti\t\t\t"),
        QCoreApplication::translate("VersionHistory", "- úvodní okno při spuštění hry\t\t\t"),
        QCoreApplication::translate("VersionHistory", "- okno O programu s informacemi o systému\t"),
        QCoreApplication::translate("VersionHistory", "- spuštění nápovědy systému\t\t\t"),
        QCoreApplication::translate("VersionHistory", "- tato historie programu\t\t\t\t"),
        QCoreApplication::translate("VersionHistory", "- skryté přepínání velikosti obrázků\t\t"),
        QCoreApplication::translate("VersionHistory", "- hra běží dál i při otevřených oknech\t\t"),
        QCoreApplication::translate("VersionHistory", "- obrázky se načítají vždy znovu ze souboru\t"),
        QCoreApplication::translate("VersionHistory", "- počítadla her a bodů začínají vždy od nuly\t"),
        QCoreApplication::translate("VersionHistory", "- opravy drobných chyb\t\t\t\t"),
        QStringLiteral("\t\t\t\t\t"),
        QStringLiteral("\t\t\t\t"),
        QStringLiteral("\t\t\t"),
        QStringLiteral("\t"),
        QStringLiteral("\t"),
        QCoreApplication::translate("VersionHistory", "*Konec*"),
    };
    // The break goes between entries only: the text begins with "Verze programu:", a break, six
    // tabs and a break, and ends with "*Konec*" and no break after it. Entries of tabs alone still
    // make lines of their own, so the five before the last entry, with five, four, three, one and
    // one tabs, set it apart from the list above.
    return lines.join(QStringLiteral("\r\n"));
}
