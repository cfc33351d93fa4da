// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/core/versionhistory.h"

#include <QStringList>

QString versionHistory()
{
    // The tabs padding many lines belong to the text as it was written.
    static const QStringList lines = {
        QStringLiteral("Verze programu:"),
        QStringLiteral("\t\t\t\t\t\t"),
        QStringLiteral("Dos\t\t\t\t\t\t"),
        QStringLiteral("Verze 1.0\t\t\t\t\t"),
        QStringLiteral("- první hra pro DOS, ovládaná jen klávesnicí\t"),
        QStringLiteral("- tři válce s čísly od 1 do 6\t\t\t"),
        QStringLiteral("- skóre hry je trojmístné číslo z čísel válců\t"),
        QStringLiteral("- počet her a celkový počet bodů\t\t"),
        QStringLiteral("- výsledky se vypisují po každé hře\t\t"),
        QStringLiteral("- hra běží v textovém režimu 80 x 25 znaků\t"),
        QStringLiteral("- nejlepší výsledek se nikam neukládá\t\t"),
        QStringLiteral("\t\t\t\t\t\t"),
        QStringLiteral("Windows 95/98 a vyšší\t\t\t\t"),
        QStringLiteral("Verze 1.0\t\t\t\t\t"),
        QStringLiteral("- hra převedena do prostředí Windows\t\t"),
        QStringLiteral("- válce místo čísel ukazují obrázky kostky\t"),
        QStringLiteral("- každý válec se točí jinou rychlostí\t\t"),
        QStringLiteral("- prostřední válec je dvakrát pomalejší\t"),
        QStringLiteral("- průměrný počet bodů na jednu hru\t\t"),
        QStringLiteral("- tlačítka Start a Stop na stejném místě\t"),
        QStringLiteral("- skóre poslední hry se ukládá do pomocny.dat\t"),
        QStringLiteral("- tmavě modré pozadí a žluté nápisy\t\t"),
        QStringLiteral("- okno hry se otevírá uprostřed obrazovky\t"),
        QStringLiteral("- hra se ukončuje tlačítkem Exit\t\t"),
        QStringLiteral("- ikona programu se zelenou kostkou a hvězdou"),
        QStringLiteral("\t\t\t\t\t\t"),
        QStringLiteral("Verze 1.1\t\t\t\t\t"),
        QStringLiteral("- schémata obrázků v souborech .schm\t\t"),
        QStringLiteral("- výchozí schéma Puntíky se zelenou kostkou\t"),
        QStringLiteral("- okno Nastavení s náhledem schématu\t\t"),
        QStringLiteral("- zvolené schéma si hra pamatuje v Obr.ini\t"),
        QStringLiteral("- galerie všech šesti obrázků schématu\t\t"),
        QStringLiteral("- obrázky mohou být i mimo složku hry\t\t"),
        QStringLiteral("- hudba na pozadí, výběr ze šesti skladeb\t"),
        QStringLiteral("- zvolená skladba se pamatuje v sound.ini\t"),
        QStringLiteral("- spuštění ovládání hlasitosti\t\t\t"),
        QStringLiteral("- úvodní okno při spuštění hry\t\t\t"),
        QStringLiteral("- okno O programu s informacemi o systému\t"),
        QStringLiteral("- spuštění nápovědy systému\t\t\t"),
        QStringLiteral("- tato historie programu\t\t\t\t"),
        QStringLiteral("- skryté přepínání velikosti obrázků\t\t"),
        QStringLiteral("- hra běží dál i při otevřených oknech\t\t"),
        QStringLiteral("- obrázky se načítají vždy znovu ze souboru\t"),
        QStringLiteral("- počítadla her a bodů začínají vždy od nuly\t"),
        QStringLiteral("- opravy drobných chyb\t\t\t\t"),
        QStringLiteral("\t\t\t\t\t"),
        QStringLiteral("\t\t\t\t"),
        QStringLiteral("\t\t\t"),
        QStringLiteral("\t"),
        QStringLiteral("\t"),
        QStringLiteral("*Konec*"),
    };
    return lines.join(QStringLiteral("\r\n"));
}
