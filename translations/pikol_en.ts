<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>DroppedPictures</name>
    <message>
        <source>obrázek</source>
        <translation>picture</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Celkový počet bodů:</source>
        <translation>Total score:</translation>
    </message>
    <message>
        <source>PIKOL verze 1.1</source>
        <translation>PIKOL version 1.1</translation>
    </message>
    <message>
        <source>Počet her:</source>
        <translation>Games:</translation>
    </message>
    <message>
        <source>Počet bodů:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Průměrný počet bodů:</source>
        <translation>Average score:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Informace</source>
        <translation>About</translation>
    </message>
    <message>
        <source> Historie programu</source>
        <translation> History</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Hudba</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Skóre hry se nepodařilo započítat, celkový počet bodů zůstává beze změny.</source>
        <translation>The game&apos;s score could not be counted; the total score stays as it was.</translation>
    </message>
    <message>
        <source>Levá kostka:</source>
        <translation>Left die:</translation>
    </message>
    <message>
        <source>Prostřední kostka:</source>
        <translation>Middle die:</translation>
    </message>
    <message>
        <source>Pravá kostka:</source>
        <translation>Right die:</translation>
    </message>
    <message>
        <source>%1, %2, %3: %4 bodů</source>
        <translation>%1, %2, %3: %4 points</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Nastavení:</source>
        <translation>Settings:</translation>
    </message>
    <message>
        <source>Schéma:</source>
        <translation>Scheme:</translation>
    </message>
    <message>
        <source>Náhled</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Zde si vyber schéma:</source>
        <translation>Choose a scheme here:</translation>
    </message>
    <message>
        <source>Náhled:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Zde si vyber schéma</source>
        <translation>Choose a scheme here</translation>
    </message>
    <message>
        <source>Zobrazit vše</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Hlasitost hudby</source>
        <translation>Music volume</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Nové schéma z obrázků…</source>
        <translation>&amp;New scheme from pictures…</translation>
    </message>
    <message>
        <source>&amp;Smazat schéma</source>
        <translation>&amp;Delete scheme</translation>
    </message>
    <message>
        <source>Schéma zůstává beze změny.</source>
        <translation>The scheme stays as it was.</translation>
    </message>
    <message>
        <source>Schéma platí, jen se po výpadku napájení může vrátit předchozí.</source>
        <translation>The scheme is in use, but after a power cut the previous one may come back.</translation>
    </message>
    <message>
        <source>Smazat schéma „%1“?
Přesune se do koše i s obrázky, které do hry přineslo a nic jiného je nepoužívá.</source>
        <translation>Delete the scheme “%1”?
It goes to the trash with the pictures it brought into the game that nothing else uses.</translation>
    </message>
    <message>
        <source>Schéma „%1“ je v koši, některé jeho obrázky ale do koše přesunout nešlo.</source>
        <translation>The scheme “%1” is in the trash, but some of its pictures could not be moved there.</translation>
    </message>
    <message>
        <source>S&amp;dílet schéma…</source>
        <translation>&amp;Share scheme…</translation>
    </message>
    <message>
        <source>&amp;Přidat sdílené schéma…</source>
        <translation>&amp;Add shared scheme…</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Zobrazení grafiky (výstup):</source>
        <translation>Pictures of the scheme:</translation>
    </message>
    <message>
        <source>Obrázek %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>&amp;Vyměnit obrázek…</source>
        <translation>&amp;Replace picture…</translation>
    </message>
    <message>
        <source>&amp;Vyměnit obrázek</source>
        <translation>&amp;Replace picture</translation>
    </message>
    <message>
        <source>Obrázek &amp;%1…</source>
        <translation>Picture &amp;%1…</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst.</source>
        <translation>The picture “%1” cannot be loaded.</translation>
    </message>
    <message>
        <source>Schéma „%1“ nelze zobrazit celé.</source>
        <translation>The scheme “%1” cannot be shown in full.</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Zorbin verze 1.14 - Historie programu</source>
        <translation>Zorbin version 1.14 - Program history</translation>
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
        <translation>Music</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vyber si číslo hudby</source>
        <translation>Choose a track</translation>
    </message>
    <message>
        <source>Zvolená hudba hraje, jen se po výpadku napájení může vrátit předchozí volba.</source>
        <translation>The chosen music plays, but after a power cut the previous choice may come back.</translation>
    </message>
    <message>
        <source>Zvolená hudba hraje, ale volba se neuložila.</source>
        <translation>The chosen music plays, but the choice was not saved.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>Pikol: %1 Hra potřebuje herní složku, do které smí zapisovat: spusťte ji ve složce se souborem Obr.ini, nebo povolte zápis do své domovské složky.</source>
        <translation>Pikol: %1 The game needs a game folder it may write to: start it in a folder that holds Obr.ini, or allow writing to your home folder.</translation>
    </message>
    <message>
        <source>Nelze %1 „%2“.</source>
        <translation>Cannot %1 “%2”.</translation>
    </message>
    <message>
        <source>založit složku</source>
        <translation>create the folder</translation>
    </message>
    <message>
        <source>zapsat soubor</source>
        <translation>write the file</translation>
    </message>
    <message>
        <source>Není známa domovská složka (proměnná HOME je prázdná).</source>
        <translation>The home folder is not known (the variable HOME is empty).</translation>
    </message>
    <message>
        <source>založit herní složku</source>
        <translation>create the game folder</translation>
    </message>
    <message>
        <source>vstoupit do herní složky</source>
        <translation>enter the game folder</translation>
    </message>
</context>
<context>
    <name>HandbookKey</name>
    <message>
        <source>Příručku nelze otevřít: chybí prohlížeč nápovědy (yelp nebo khelpcenter).</source>
        <translation>Cannot open the handbook: the help viewer (yelp or khelpcenter) is missing.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Soubor „%1“ nebyl nalezen.</source>
        <translation>The file “%1” was not found.</translation>
    </message>
    <message>
        <source>Soubor „%1“ je neúplný: obsahuje méně položek, než je třeba.</source>
        <translation>The file “%1” is incomplete: it holds fewer items than needed.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze přečíst.</source>
        <translation>The file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze zapsat.</source>
        <translation>The file “%1” cannot be written.</translation>
    </message>
    <message>
        <source>Soubor „%1“ neobsahuje číslo.</source>
        <translation>The file “%1” holds no number.</translation>
    </message>
</context>
<context>
    <name>ItemEdit</name>
    <message>
        <source>Název „%1“ nelze do souboru „%2“ zapsat, aniž by se změnily jeho ostatní řádky.</source>
        <translation>The name “%1” cannot be written to the file “%2” without changing its other lines.</translation>
    </message>
</context>
<context>
    <name>FileAction</name>
    <message>
        <source>Soubor „%1“ je uložen, ale disk nepotvrdil, že změna přečká výpadek napájení.</source>
        <translation>The file “%1” is saved, but the disk did not confirm that the change will outlast a power cut.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Obrázky (%1);;Všechny soubory (*)</source>
        <translation>Pictures (%1);;All files (*)</translation>
    </message>
    <message>
        <source>Vyber obrázek</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>Vyber jeden až šest obrázků pro nové schéma</source>
        <translation>Choose one to six pictures for the new scheme</translation>
    </message>
</context>
<context>
    <name>SchemeMaking</name>
    <message>
        <source>Schéma „%1“ má název, pod kterým nelze uložit jeho obrázky.</source>
        <translation>The scheme “%1” has a name its pictures cannot be saved under.</translation>
    </message>
    <message>
        <source>Schéma „%1“ nelze přesunout do koše.</source>
        <translation>The scheme “%1” cannot be moved to the trash.</translation>
    </message>
</context>
<context>
    <name>SchemeName</name>
    <message>
        <source>Zadej název schématu.</source>
        <translation>Enter a name for the scheme.</translation>
    </message>
    <message>
        <source>Název schématu nesmí obsahovat znaky \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>A scheme name must not contain the characters \ / : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Název schématu nesmí začínat ani končit tečkou.</source>
        <translation>A scheme name must not start or end with a dot.</translation>
    </message>
    <message>
        <source>Název schématu nesmí začínat neviditelným znakem U+FEFF.</source>
        <translation>A scheme name must not start with the invisible character U+FEFF.</translation>
    </message>
    <message>
        <source>Název „%1“ má ve Windows vyhrazené zařízení, zvol jiný.</source>
        <translation>Windows keeps the name “%1” for a device; choose another.</translation>
    </message>
    <message>
        <source>Název „%1“ si hra vyhrazuje pro rozepsané soubory, zvol jiný.</source>
        <translation>The game keeps the name “%1” for its unfinished files; choose another.</translation>
    </message>
    <message>
        <source>Název schématu je příliš dlouhý.</source>
        <translation>The scheme name is too long.</translation>
    </message>
</context>
<context>
    <name>SchemeNameDialog</name>
    <message>
        <source>Vybraných obrázků je %1, schéma dostane prvních šest podle názvu.</source>
        <translation>%1 pictures are chosen; the scheme takes the first six by name.</translation>
    </message>
    <message>
        <source>Obrázek je jen jeden, dostanou ho všechny strany kostky.</source>
        <translation>There is only one picture; every face of the die gets it.</translation>
    </message>
    <message>
        <source>Je vybráno jen 5 obrázků, strana 6 zopakuje první z nich.</source>
        <translation>Only 5 pictures are chosen; face 6 repeats the first of them.</translation>
    </message>
    <message>
        <source>strany 5 a 6</source>
        <translation>faces 5 and 6</translation>
    </message>
    <message>
        <source>strany %1 až 6</source>
        <translation>faces %1 to 6</translation>
    </message>
    <message>
        <source>Jsou vybrány jen %1 obrázky, %2 je zopakují popořadě.</source>
        <translation>Only %1 pictures are chosen; %2 repeat them in turn.</translation>
    </message>
    <message>
        <source>Nové schéma</source>
        <translation>New scheme</translation>
    </message>
    <message>
        <source>&amp;Název nového schématu:</source>
        <translation>&amp;Name of the new scheme:</translation>
    </message>
    <message>
        <source>Název nového schématu</source>
        <translation>Name of the new scheme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SchemePictures</name>
    <message>
        <source>Obrázek „%1“ je větší než %2 MB, tak velký obrázek hra nenačte.</source>
        <translation>The picture “%1” is larger than %2 MB; the game does not load a picture that large.</translation>
    </message>
    <message>
        <source>Soubor „%1“ není obrázek, který hra umí zobrazit.</source>
        <translation>The file “%1” is not a picture the game can show.</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>Verze programu:</source>
        <translation>Program versions:</translation>
    </message>
    <message>
        <source>Dos						</source>
        <translation>DOS						</translation>
    </message>
    <message>
        <source>Verze 1.0					</source>
        <translation>Version 1.0					</translation>
    </message>
    <message>
        <source>- první hra pro DOS, ovládaná jen klávesnicí	</source>
        <translation>- the first game, for DOS, keyboard only	</translation>
    </message>
    <message>
        <source>- tři válce s čísly od 1 do 6			</source>
        <translation>- three reels with numbers from 1 to 6		</translation>
    </message>
    <message>
        <source>- skóre hry je trojmístné číslo z čísel válců	</source>
        <translation>- the score is the reels&apos; three-digit number	</translation>
    </message>
    <message>
        <source>- počet her a celkový počet bodů		</source>
        <translation>- number of games and total score		</translation>
    </message>
    <message>
        <source>- výsledky se vypisují po každé hře		</source>
        <translation>- results are printed after every game		</translation>
    </message>
    <message>
        <source>- hra běží v textovém režimu 80 x 25 znaků	</source>
        <translation>- runs in a text mode of 80 x 25 characters	</translation>
    </message>
    <message>
        <source>- nejlepší výsledek se nikam neukládá		</source>
        <translation>- the best score is not kept anywhere		</translation>
    </message>
    <message>
        <source>Windows 95/98 a vyšší				</source>
        <translation>Windows 95/98 and later				</translation>
    </message>
    <message>
        <source>- hra převedena do prostředí Windows		</source>
        <translation>- the game moves to Windows			</translation>
    </message>
    <message>
        <source>- válce místo čísel ukazují obrázky kostky	</source>
        <translation>- reels show die pictures, not numbers		</translation>
    </message>
    <message>
        <source>- každý válec se točí jinou rychlostí		</source>
        <translation>- each reel turns at its own speed		</translation>
    </message>
    <message>
        <source>- prostřední válec je dvakrát pomalejší	</source>
        <translation>- the middle reel is twice as slow		</translation>
    </message>
    <message>
        <source>- průměrný počet bodů na jednu hru		</source>
        <translation>- average score per game			</translation>
    </message>
    <message>
        <source>- tlačítka Start a Stop na stejném místě	</source>
        <translation>- Start and Stop buttons in one place		</translation>
    </message>
    <message>
        <source>- skóre poslední hry se ukládá do pomocny.dat	</source>
        <translation>- the last score is saved in pomocny.dat	</translation>
    </message>
    <message>
        <source>- tmavě modré pozadí a žluté nápisy		</source>
        <translation>- dark blue background, yellow captions		</translation>
    </message>
    <message>
        <source>- okno hry se otevírá uprostřed obrazovky	</source>
        <translation>- the game opens in mid-screen			</translation>
    </message>
    <message>
        <source>- hra se ukončuje tlačítkem Exit		</source>
        <translation>- the Exit button ends the game			</translation>
    </message>
    <message>
        <source>- ikona programu se zelenou kostkou a hvězdou</source>
        <translation>- program icon with a green die and a star</translation>
    </message>
    <message>
        <source>Verze 1.1					</source>
        <translation>Version 1.1					</translation>
    </message>
    <message>
        <source>- schémata obrázků v souborech .schm		</source>
        <translation>- picture schemes in .schm files		</translation>
    </message>
    <message>
        <source>- výchozí schéma Puntíky se zelenou kostkou	</source>
        <translation>- default scheme Puntíky with a green die	</translation>
    </message>
    <message>
        <source>- okno Nastavení s náhledem schématu		</source>
        <translation>- Settings window with a scheme preview		</translation>
    </message>
    <message>
        <source>- zvolené schéma si hra pamatuje v Obr.ini	</source>
        <translation>- the chosen scheme is kept in Obr.ini		</translation>
    </message>
    <message>
        <source>- galerie všech šesti obrázků schématu		</source>
        <translation>- gallery of all six pictures of a scheme	</translation>
    </message>
    <message>
        <source>- obrázky mohou být i mimo složku hry		</source>
        <translation>- pictures may lie outside the game folder	</translation>
    </message>
    <message>
        <source>- hudba na pozadí, výběr ze šesti skladeb	</source>
        <translation>- background music, six tracks to choose	</translation>
    </message>
    <message>
        <source>- zvolená skladba se pamatuje v sound.ini	</source>
        <translation>- the chosen track is kept in sound.ini		</translation>
    </message>
    <message>
        <source>- spuštění ovládání hlasitosti			</source>
        <translation>- starts the volume control			</translation>
    </message>
    <message>
        <source>- úvodní okno při spuštění hry			</source>
        <translation>- a splash window at start			</translation>
    </message>
    <message>
        <source>- okno O programu s informacemi o systému	</source>
        <translation>- About window with system information		</translation>
    </message>
    <message>
        <source>- spuštění nápovědy systému			</source>
        <translation>- starts the system help			</translation>
    </message>
    <message>
        <source>- tato historie programu				</source>
        <translation>- this program history				</translation>
    </message>
    <message>
        <source>- skryté přepínání velikosti obrázků		</source>
        <translation>- a hidden switch of picture sizes		</translation>
    </message>
    <message>
        <source>- hra běží dál i při otevřených oknech		</source>
        <translation>- the game goes on with windows open		</translation>
    </message>
    <message>
        <source>- obrázky se načítají vždy znovu ze souboru	</source>
        <translation>- pictures are always read from their files	</translation>
    </message>
    <message>
        <source>- počítadla her a bodů začínají vždy od nuly	</source>
        <translation>- game and score counters start at zero		</translation>
    </message>
    <message>
        <source>- opravy drobných chyb				</source>
        <translation>- small bug fixes				</translation>
    </message>
    <message>
        <source>*Konec*</source>
        <translation>*End*</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Program je zdarma. Nesmí se prodávat ani jinak využívat pro zisk a nesmí se měnit. Autoři neručí za žádné škody, které by jeho používáním vznikly.</source>
        <translation>The program is free. It must not be sold or otherwise used for profit, and must not be changed. The authors accept no liability for any damage its use may cause.</translation>
    </message>
    <message>
        <source>Verze 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>Napsal Pikol tým</source>
        <translation>Written by the Pikol team</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Spustí nápovědu OS MS Windows</source>
        <translation>Opens the MS Windows help</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>Zobrazí informace o systému.</source>
        <translation>Shows information about the system.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ukončí tento dialog.</source>
        <translation>Closes this dialog.</translation>
    </message>
    <message>
        <source>Pikol, hra od autorů z Pikol týmu</source>
        <translation>Pikol, a game by the Pikol team</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>System Information Is Unavailable At This Time</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Windows 95/98 a vyšší</source>
        <translation>Windows 95/98 and later</translation>
    </message>
    <message>
        <source>Tento program je svobodný software. Smíte jej kopírovat, upravovat a šířit dál podle licence GNU GPL verze 3 nebo pozdější.</source>
        <translation>This program is free software. You may copy, change and pass it on under the GNU GPL licence, version 3 or later.</translation>
    </message>
    <message>
        <source>Vyrobil Pikol tým</source>
        <translation>Made by the Pikol team</translation>
    </message>
    <message>
        <source>Copyright © 2026 Pikol tým</source>
        <translation>Copyright © 2026 Pikol team</translation>
    </message>
    <message>
        <source>Verze</source>
        <translation>Ver.</translation>
    </message>
    <message>
        <source>Malý moment.</source>
        <translation>Just a moment.</translation>
    </message>
</context>
<context>
    <name>SchemeArchive</name>
    <message>
        <source>Sdílená schémata nejsou k dispozici: chybí modul programu %1.</source>
        <translation>Shared schemes are not available: the program’s module %1 is missing.</translation>
    </message>
</context>
<context>
    <name>SchemeSharing</name>
    <message>
        <source>není to archiv ZIP</source>
        <translation>it is no ZIP archive</translation>
    </message>
    <message>
        <source>archiv je poškozený</source>
        <translation>the archive is damaged</translation>
    </message>
    <message>
        <source>obsahuje název, druh souboru nebo velikost, jaké sdílené schéma mít nemůže</source>
        <translation>it holds a name, a kind of file or a size no shared scheme can have</translation>
    </message>
    <message>
        <source>není v něm žádný soubor schématu</source>
        <translation>it holds no scheme file</translation>
    </message>
    <message>
        <source>je v něm více souborů schémat</source>
        <translation>it holds more than one scheme file</translation>
    </message>
    <message>
        <source>jeho schéma nejmenuje šest obrázků, které v něm jsou</source>
        <translation>its scheme does not name six pictures it holds</translation>
    </message>
    <message>
        <source>uložila ho novější verze hry Pikol</source>
        <translation>it was saved by a newer version of Pikol</translation>
    </message>
    <message>
        <source>jeden z jeho obrázků hra neumí zobrazit</source>
        <translation>the game cannot show one of its pictures</translation>
    </message>
    <message>
        <source>Soubor „%1“ není platné sdílené schéma: %2. Nic z něj nebylo přidáno.</source>
        <translation>The file “%1” is no valid shared scheme: %2. Nothing was added from it.</translation>
    </message>
</context>
<context>
    <name>SharedFileChooser</name>
    <message>
        <source>Sdílená schémata (*.pikol);;Všechny soubory (*)</source>
        <translation>Shared schemes (*.pikol);;All files (*)</translation>
    </message>
    <message>
        <source>Sdílet schéma jako</source>
        <translation>Share scheme as</translation>
    </message>
    <message>
        <source>Přidat sdílené schéma</source>
        <translation>Add shared scheme</translation>
    </message>
</context>
<context>
    <name>GameInstance</name>
    <message>
        <source>Pikol nemá akci „%1“.</source>
        <translation>Pikol has no action “%1”.</translation>
    </message>
    <message>
        <source>Pikol: Hra v herní složce „%1“ už běží, ale neodpovídá.</source>
        <translation>Pikol: The game in the game folder “%1” is already running, but does not answer.</translation>
    </message>
</context>
</TS>
