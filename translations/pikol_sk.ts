<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="cs_CZ">
<context>
    <name>DroppedPictures</name>
    <message>
        <source>obrázek</source>
        <translation>obrázok</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Celkový počet bodů:</source>
        <translation>Celkový počet bodov:</translation>
    </message>
    <message>
        <source>PIKOL verze 1.1</source>
        <translation>PIKOL verzia 1.1</translation>
    </message>
    <message>
        <source>Počet her:</source>
        <translation>Počet hier:</translation>
    </message>
    <message>
        <source>Počet bodů:</source>
        <translation>Počet bodov:</translation>
    </message>
    <message>
        <source>Průměrný počet bodů:</source>
        <translation>Priemerný počet bodov:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Informace</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source> Historie programu</source>
        <translation> História programu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Hudba</source>
        <translation>Hudba</translation>
    </message>
    <message>
        <source>Skóre hry se nepodařilo započítat, celkový počet bodů zůstává beze změny.</source>
        <translation>Skóre hry sa nepodarilo započítať, celkový počet bodov zostáva bez zmeny.</translation>
    </message>
    <message>
        <source>Levá kostka:</source>
        <translation>Ľavá kocka:</translation>
    </message>
    <message>
        <source>Prostřední kostka:</source>
        <translation>Prostredná kocka:</translation>
    </message>
    <message>
        <source>Pravá kostka:</source>
        <translation>Pravá kocka:</translation>
    </message>
    <message>
        <source>%1, %2, %3: %4 bodů</source>
        <translation>%1, %2, %3: %4 bodov</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Nastavení:</source>
        <translation>Nastavenia:</translation>
    </message>
    <message>
        <source>Schéma:</source>
        <translation>Schéma:</translation>
    </message>
    <message>
        <source>Náhled</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Zde si vyber schéma:</source>
        <translation>Tu si vyber schému:</translation>
    </message>
    <message>
        <source>Náhled:</source>
        <translation>Náhľad:</translation>
    </message>
    <message>
        <source>Zde si vyber schéma</source>
        <translation>Tu si vyber schému</translation>
    </message>
    <message>
        <source>Zobrazit vše</source>
        <translation>Ukáž všetky</translation>
    </message>
    <message>
        <source>Hlasitost hudby</source>
        <translation>Hlasitosť hudby</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Nové schéma z obrázků…</source>
        <translation>&amp;Nová schéma z obrázkov…</translation>
    </message>
    <message>
        <source>&amp;Smazat schéma</source>
        <translation>&amp;Zmazať schému</translation>
    </message>
    <message>
        <source>Schéma zůstává beze změny.</source>
        <translation>Schéma zostáva bez zmeny.</translation>
    </message>
    <message>
        <source>Schéma platí, jen se po výpadku napájení může vrátit předchozí.</source>
        <translation>Schéma platí, len sa po výpadku napájania môže vrátiť predchádzajúca.</translation>
    </message>
    <message>
        <source>Smazat schéma „%1“?
Přesune se do koše i s obrázky, které do hry přineslo a nic jiného je nepoužívá.</source>
        <translation>Zmazať schému „%1“?
Presunie sa do koša aj s obrázkami, ktoré priniesla do hry a nič iné ich nepoužíva.</translation>
    </message>
    <message>
        <source>Schéma „%1“ je v koši, některé jeho obrázky ale do koše přesunout nešlo.</source>
        <translation>Schéma „%1“ je v koši, niektoré jej obrázky však do koša presunúť nešlo.</translation>
    </message>
    <message>
        <source>S&amp;dílet schéma…</source>
        <translation>Z&amp;dieľať schému…</translation>
    </message>
    <message>
        <source>&amp;Přidat sdílené schéma…</source>
        <translation>&amp;Pridať zdieľanú schému…</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Zobrazení grafiky (výstup):</source>
        <translation>Zobrazenie grafiky (výstup):</translation>
    </message>
    <message>
        <source>Obrázek %1</source>
        <translation>Obrázok %1</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>&amp;Vyměnit obrázek…</source>
        <translation>&amp;Vymeniť obrázok…</translation>
    </message>
    <message>
        <source>&amp;Vyměnit obrázek</source>
        <translation>&amp;Vymeniť obrázok</translation>
    </message>
    <message>
        <source>Obrázek &amp;%1…</source>
        <translation>Obrázok &amp;%1…</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst.</source>
        <translation>Obrázok „%1“ sa nedá načítať.</translation>
    </message>
    <message>
        <source>Schéma „%1“ nelze zobrazit celé.</source>
        <translation>Schému „%1“ nemožno zobraziť celú.</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Zorbin verze 1.14 - Historie programu</source>
        <translation>Zorbin verzia 1.14 - História programu</translation>
    </message>
    <message>
        <source>Budiž</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Hudba</source>
        <translation>Hudba</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vyber si číslo hudby</source>
        <translation>Vyber si skladbu</translation>
    </message>
    <message>
        <source>Zvolená hudba hraje, jen se po výpadku napájení může vrátit předchozí volba.</source>
        <translation>Zvolená hudba hrá, len sa po výpadku napájania môže vrátiť predchádzajúca voľba.</translation>
    </message>
    <message>
        <source>Zvolená hudba hraje, ale volba se neuložila.</source>
        <translation>Zvolená hudba hrá, ale voľba sa neuložila.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>Pikol: %1 Hra potřebuje herní složku, do které smí zapisovat: spusťte ji ve složce se souborem Obr.ini, nebo povolte zápis do své domovské složky.</source>
        <translation>Pikol: %1 Hra potrebuje herný priečinok, do ktorého smie zapisovať: spustite ju v priečinku so súborom Obr.ini alebo povoľte zápis do svojho domovského priečinka.</translation>
    </message>
    <message>
        <source>Nelze %1 „%2“.</source>
        <translation>Nemožno %1 „%2“.</translation>
    </message>
    <message>
        <source>založit složku</source>
        <translation>založiť priečinok</translation>
    </message>
    <message>
        <source>zapsat soubor</source>
        <translation>zapísať súbor</translation>
    </message>
    <message>
        <source>Není známa domovská složka (proměnná HOME je prázdná).</source>
        <translation>Domovský priečinok nie je známy (premenná HOME je prázdna).</translation>
    </message>
    <message>
        <source>založit herní složku</source>
        <translation>založiť herný priečinok</translation>
    </message>
    <message>
        <source>vstoupit do herní složky</source>
        <translation>vstúpiť do herného priečinka</translation>
    </message>
</context>
<context>
    <name>HandbookKey</name>
    <message>
        <source>Příručku nelze otevřít: chybí prohlížeč nápovědy (yelp nebo khelpcenter).</source>
        <translation>Príručku nemožno otvoriť: chýba prehliadač pomocníka (yelp alebo khelpcenter).</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Soubor „%1“ nebyl nalezen.</source>
        <translation>Súbor „%1“ sa nenašiel.</translation>
    </message>
    <message>
        <source>Soubor „%1“ je neúplný: obsahuje méně položek, než je třeba.</source>
        <translation>Súbor „%1“ je neúplný: obsahuje menej položiek, ako je potrebné.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze přečíst.</source>
        <translation>Súbor „%1“ sa nedá prečítať.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze zapsat.</source>
        <translation>Súbor „%1“ sa nedá zapísať.</translation>
    </message>
    <message>
        <source>Soubor „%1“ neobsahuje číslo.</source>
        <translation>Súbor „%1“ neobsahuje číslo.</translation>
    </message>
</context>
<context>
    <name>ItemEdit</name>
    <message>
        <source>Název „%1“ nelze do souboru „%2“ zapsat, aniž by se změnily jeho ostatní řádky.</source>
        <translation>Názov „%1“ nemožno zapísať do súboru „%2“ bez toho, aby sa zmenili jeho ostatné riadky.</translation>
    </message>
</context>
<context>
    <name>FileAction</name>
    <message>
        <source>Soubor „%1“ je uložen, ale disk nepotvrdil, že změna přečká výpadek napájení.</source>
        <translation>Súbor „%1“ je uložený, ale disk nepotvrdil, že zmena prečká výpadok napájania.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Obrázky (%1);;Všechny soubory (*)</source>
        <translation>Obrázky (%1);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Vyber obrázek</source>
        <translation>Vyber obrázok</translation>
    </message>
    <message>
        <source>Vyber jeden až šest obrázků pro nové schéma</source>
        <translation>Vyber jeden až šesť obrázkov pre novú schému</translation>
    </message>
</context>
<context>
    <name>SchemeMaking</name>
    <message>
        <source>Schéma „%1“ má název, pod kterým nelze uložit jeho obrázky.</source>
        <translation>Schéma „%1“ má názov, pod ktorým nemožno uložiť jej obrázky.</translation>
    </message>
    <message>
        <source>Schéma „%1“ nelze přesunout do koše.</source>
        <translation>Schému „%1“ nemožno presunúť do koša.</translation>
    </message>
</context>
<context>
    <name>SchemeName</name>
    <message>
        <source>Zadej název schématu.</source>
        <translation>Zadaj názov schémy.</translation>
    </message>
    <message>
        <source>Název schématu nesmí obsahovat znaky \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>Názov schémy nesmie obsahovať znaky \ / : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Název schématu nesmí začínat ani končit tečkou.</source>
        <translation>Názov schémy nesmie začínať ani končiť bodkou.</translation>
    </message>
    <message>
        <source>Název schématu nesmí začínat neviditelným znakem U+FEFF.</source>
        <translation>Názov schémy nesmie začínať neviditeľným znakom U+FEFF.</translation>
    </message>
    <message>
        <source>Název „%1“ má ve Windows vyhrazené zařízení, zvol jiný.</source>
        <translation>Názov „%1“ má vo Windows vyhradené zariadenie, zvoľ iný.</translation>
    </message>
    <message>
        <source>Název „%1“ si hra vyhrazuje pro rozepsané soubory, zvol jiný.</source>
        <translation>Názov „%1“ si hra vyhradzuje pre rozpísané súbory, zvoľ iný.</translation>
    </message>
    <message>
        <source>Název schématu je příliš dlouhý.</source>
        <translation>Názov schémy je príliš dlhý.</translation>
    </message>
</context>
<context>
    <name>SchemeNameDialog</name>
    <message>
        <source>Vybraných obrázků je %1, schéma dostane prvních šest podle názvu.</source>
        <translation>Vybraných obrázkov je %1, schéma dostane prvých šesť podľa názvu.</translation>
    </message>
    <message>
        <source>Obrázek je jen jeden, dostanou ho všechny strany kostky.</source>
        <translation>Obrázok je len jeden, dostanú ho všetky strany kocky.</translation>
    </message>
    <message>
        <source>Je vybráno jen 5 obrázků, strana 6 zopakuje první z nich.</source>
        <translation>Vybraných je len 5 obrázkov, strana 6 zopakuje prvý z nich.</translation>
    </message>
    <message>
        <source>strany 5 a 6</source>
        <translation>strany 5 a 6</translation>
    </message>
    <message>
        <source>strany %1 až 6</source>
        <translation>strany %1 až 6</translation>
    </message>
    <message>
        <source>Jsou vybrány jen %1 obrázky, %2 je zopakují popořadě.</source>
        <translation>Vybrané sú len %1 obrázky, %2 ich zopakujú poporiadku.</translation>
    </message>
    <message>
        <source>Nové schéma</source>
        <translation>Nová schéma</translation>
    </message>
    <message>
        <source>&amp;Název nového schématu:</source>
        <translation>&amp;Názov novej schémy:</translation>
    </message>
    <message>
        <source>Název nového schématu</source>
        <translation>Názov novej schémy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>SchemePictures</name>
    <message>
        <source>Obrázek „%1“ je větší než %2 MB, tak velký obrázek hra nenačte.</source>
        <translation>Obrázok „%1“ je väčší ako %2 MB, taký veľký obrázok hra nenačíta.</translation>
    </message>
    <message>
        <source>Soubor „%1“ není obrázek, který hra umí zobrazit.</source>
        <translation>Súbor „%1“ nie je obrázok, ktorý hra vie zobraziť.</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>Verze programu:</source>
        <translation>Verzie programu:</translation>
    </message>
    <message>
        <source>Dos						</source>
        <translation>DOS						</translation>
    </message>
    <message>
        <source>Verze 1.0					</source>
        <translation>Verzia 1.0					</translation>
    </message>
    <message>
        <source>- první hra pro DOS, ovládaná jen klávesnicí	</source>
        <translation>- prvá hra pre DOS, ovládaná len klávesnicou	</translation>
    </message>
    <message>
        <source>- tři válce s čísly od 1 do 6			</source>
        <translation>- tri valce s číslami od 1 do 6			</translation>
    </message>
    <message>
        <source>- skóre hry je trojmístné číslo z čísel válců	</source>
        <translation>- skóre hry je trojmiestne číslo z valcov	</translation>
    </message>
    <message>
        <source>- počet her a celkový počet bodů		</source>
        <translation>- počet hier a celkový počet bodov		</translation>
    </message>
    <message>
        <source>- výsledky se vypisují po každé hře		</source>
        <translation>- výsledky sa vypisujú po každej hre		</translation>
    </message>
    <message>
        <source>- hra běží v textovém režimu 80 x 25 znaků	</source>
        <translation>- hra beží v textovom režime 80 x 25 znakov	</translation>
    </message>
    <message>
        <source>- nejlepší výsledek se nikam neukládá		</source>
        <translation>- najlepší výsledok sa nikam neukladá		</translation>
    </message>
    <message>
        <source>Windows 95/98 a vyšší				</source>
        <translation>Windows 95/98 a vyššie				</translation>
    </message>
    <message>
        <source>- hra převedena do prostředí Windows		</source>
        <translation>- hra prevedená do prostredia Windows		</translation>
    </message>
    <message>
        <source>- válce místo čísel ukazují obrázky kostky	</source>
        <translation>- valce namiesto čísel ukazujú obrázky kocky	</translation>
    </message>
    <message>
        <source>- každý válec se točí jinou rychlostí		</source>
        <translation>- každý valec sa točí inou rýchlosťou		</translation>
    </message>
    <message>
        <source>- prostřední válec je dvakrát pomalejší	</source>
        <translation>- prostredný valec je dvakrát pomalší		</translation>
    </message>
    <message>
        <source>- průměrný počet bodů na jednu hru		</source>
        <translation>- priemerný počet bodov na jednu hru		</translation>
    </message>
    <message>
        <source>- tlačítka Start a Stop na stejném místě	</source>
        <translation>- tlačidlá Štart a Stop na rovnakom mieste	</translation>
    </message>
    <message>
        <source>- skóre poslední hry se ukládá do pomocny.dat	</source>
        <translation>- skóre poslednej hry sa ukladá do pomocny.dat	</translation>
    </message>
    <message>
        <source>- tmavě modré pozadí a žluté nápisy		</source>
        <translation>- tmavomodré pozadie a žlté nápisy		</translation>
    </message>
    <message>
        <source>- okno hry se otevírá uprostřed obrazovky	</source>
        <translation>- okno hry sa otvára v strede obrazovky		</translation>
    </message>
    <message>
        <source>- hra se ukončuje tlačítkem Exit		</source>
        <translation>- hra sa ukončuje tlačidlom Koniec		</translation>
    </message>
    <message>
        <source>- ikona programu se zelenou kostkou a hvězdou</source>
        <translation>- ikona programu so zelenou kockou a hviezdou</translation>
    </message>
    <message>
        <source>Verze 1.1					</source>
        <translation>Verzia 1.1					</translation>
    </message>
    <message>
        <source>- schémata obrázků v souborech .schm		</source>
        <translation>- schémy obrázkov v súboroch .schm		</translation>
    </message>
    <message>
        <source>- výchozí schéma Puntíky se zelenou kostkou	</source>
        <translation>- predvolená schéma Puntíky so zelenou kockou	</translation>
    </message>
    <message>
        <source>- okno Nastavení s náhledem schématu		</source>
        <translation>- okno Nastavenia s náhľadom schémy		</translation>
    </message>
    <message>
        <source>- zvolené schéma si hra pamatuje v Obr.ini	</source>
        <translation>- zvolenú schému si hra pamätá v Obr.ini	</translation>
    </message>
    <message>
        <source>- galerie všech šesti obrázků schématu		</source>
        <translation>- galéria všetkých šiestich obrázkov schémy	</translation>
    </message>
    <message>
        <source>- obrázky mohou být i mimo složku hry		</source>
        <translation>- obrázky môžu byť aj mimo priečinka hry	</translation>
    </message>
    <message>
        <source>- hudba na pozadí, výběr ze šesti skladeb	</source>
        <translation>- hudba na pozadí, výber zo šiestich skladieb	</translation>
    </message>
    <message>
        <source>- zvolená skladba se pamatuje v sound.ini	</source>
        <translation>- zvolená skladba sa pamätá v sound.ini		</translation>
    </message>
    <message>
        <source>- spuštění ovládání hlasitosti			</source>
        <translation>- spustenie ovládania hlasitosti		</translation>
    </message>
    <message>
        <source>- úvodní okno při spuštění hry			</source>
        <translation>- úvodné okno pri spustení hry			</translation>
    </message>
    <message>
        <source>- okno O programu s informacemi o systému	</source>
        <translation>- okno O programe s informáciami o systéme	</translation>
    </message>
    <message>
        <source>- spuštění nápovědy systému			</source>
        <translation>- spustenie pomocníka systému			</translation>
    </message>
    <message>
        <source>- tato historie programu				</source>
        <translation>- táto história programu			</translation>
    </message>
    <message>
        <source>- skryté přepínání velikosti obrázků		</source>
        <translation>- skryté prepínanie veľkosti obrázkov		</translation>
    </message>
    <message>
        <source>- hra běží dál i při otevřených oknech		</source>
        <translation>- hra beží ďalej aj pri otvorených oknách	</translation>
    </message>
    <message>
        <source>- obrázky se načítají vždy znovu ze souboru	</source>
        <translation>- obrázky sa načítavajú vždy znova zo súboru	</translation>
    </message>
    <message>
        <source>- počítadla her a bodů začínají vždy od nuly	</source>
        <translation>- počítadlá hier a bodov začínajú vždy od nuly	</translation>
    </message>
    <message>
        <source>- opravy drobných chyb				</source>
        <translation>- opravy drobných chýb				</translation>
    </message>
    <message>
        <source>*Konec*</source>
        <translation>*Koniec*</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>O programu</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Program je zdarma. Nesmí se prodávat ani jinak využívat pro zisk a nesmí se měnit. Autoři neručí za žádné škody, které by jeho používáním vznikly.</source>
        <translation>Program je zadarmo. Nesmie sa predávať ani inak využívať na zisk a nesmie sa meniť. Autori neručia za žiadne škody, ktoré by jeho používaním vznikli.</translation>
    </message>
    <message>
        <source>Verze 1.1</source>
        <translation>Verzia 1.1</translation>
    </message>
    <message>
        <source>Napsal Pikol tým</source>
        <translation>Napísal Pikol tím</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Spustí nápovědu OS MS Windows</source>
        <translation>Spustí pomocníka OS MS Windows</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Info o systéme...</translation>
    </message>
    <message>
        <source>Zobrazí informace o systému.</source>
        <translation>Zobrazí informácie o systéme.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ukončí tento dialog.</source>
        <translation>Zatvorí tento dialóg.</translation>
    </message>
    <message>
        <source>Pikol, hra od autorů z Pikol týmu</source>
        <translation>Pikol, hra od autorov z Pikol tímu</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informácie o systéme teraz nie sú k dispozícii</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Windows 95/98 a vyšší</source>
        <translation>Windows 95/98 a vyššie</translation>
    </message>
    <message>
        <source>Tento program je svobodný software. Smíte jej kopírovat, upravovat a šířit dál podle licence GNU GPL verze 3 nebo pozdější.</source>
        <translation>Tento program je slobodný softvér. Smiete ho kopírovať, upravovať a šíriť ďalej podľa licencie GNU GPL verzie 3 alebo neskoršej.</translation>
    </message>
    <message>
        <source>Vyrobil Pikol tým</source>
        <translation>Vyrobil Pikol tím</translation>
    </message>
    <message>
        <source>Copyright © 2026 Pikol tým</source>
        <translation>Copyright © 2026 Pikol tím</translation>
    </message>
    <message>
        <source>Verze</source>
        <translation>Verzia</translation>
    </message>
    <message>
        <source>Malý moment.</source>
        <translation>Chvíľočku.</translation>
    </message>
</context>
<context>
    <name>SchemeArchive</name>
    <message>
        <source>Sdílená schémata nejsou k dispozici: chybí modul programu %1.</source>
        <translation>Zdieľané schémy nie sú k dispozícii: chýba modul programu %1.</translation>
    </message>
</context>
<context>
    <name>SchemeSharing</name>
    <message>
        <source>není to archiv ZIP</source>
        <translation>nie je to archív ZIP</translation>
    </message>
    <message>
        <source>archiv je poškozený</source>
        <translation>archív je poškodený</translation>
    </message>
    <message>
        <source>obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže</source>
        <translation>obsahuje názov, druh súboru alebo veľkosť, aké zdieľaná schéma mať nemôže</translation>
    </message>
    <message>
        <source>není v něm žádný soubor schématu</source>
        <translation>nie je v ňom žiadny súbor schémy</translation>
    </message>
    <message>
        <source>je v něm více souborů schémat</source>
        <translation>je v ňom viac súborov schém</translation>
    </message>
    <message>
        <source>jeho schéma nejmenuje šest obrázků, které v něm jsou</source>
        <translation>jeho schéma nemenuje šesť obrázkov, ktoré sú v ňom</translation>
    </message>
    <message>
        <source>uložila ho novější verze hry Pikol</source>
        <translation>uložila ho novšia verzia hry Pikol</translation>
    </message>
    <message>
        <source>jeden z jeho obrázků hra neumí zobrazit</source>
        <translation>jeden z jeho obrázkov hra nevie zobraziť</translation>
    </message>
    <message>
        <source>Soubor „%1“ není platné sdílené schéma: %2. Nic z něj nebylo přidáno.</source>
        <translation>Súbor „%1“ nie je platná zdieľaná schéma: %2. Nič z neho nebolo pridané.</translation>
    </message>
</context>
<context>
    <name>SharedFileChooser</name>
    <message>
        <source>Sdílená schémata (*.pikol);;Všechny soubory (*)</source>
        <translation>Zdieľané schémy (*.pikol);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Sdílet schéma jako</source>
        <translation>Zdieľať schému ako</translation>
    </message>
    <message>
        <source>Přidat sdílené schéma</source>
        <translation>Pridať zdieľanú schému</translation>
    </message>
</context>
<context>
    <name>GameInstance</name>
    <message>
        <source>Pikol nemá akci „%1“.</source>
        <translation>Pikol nemá akciu „%1“.</translation>
    </message>
    <message>
        <source>Pikol: Hra v herní složce „%1“ už běží, ale neodpovídá.</source>
        <translation>Pikol: Hra v hernom priečinku „%1“ už beží, ale neodpovedá.</translation>
    </message>
</context>
</TS>
