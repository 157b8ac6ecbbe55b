<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutScreen</name>
    <message>
        <source>About this app</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>This application helps brewers calculate the optimal amount of yeast needed for fermentation and provides step-by-step guidance for creating yeast starters. </source>
        <translation>Aplikace pomáhá sládkům spočítat optimální množství kvasnic pro kvašení a krok za krokem provede přípravou kvasnicových startérů. </translation>
    </message>
    <message>
        <source>It is designed to assist both novice and experienced brewers in achieving the best fermentation results.</source>
        <translation>Je určena začínajícím i zkušeným sládkům, aby dosáhli co nejlepšího kvašení.</translation>
    </message>
    <message>
        <source>The app includes features for calculating DME requirements, viable yeast cells, and multi-step starters.</source>
        <translation>Aplikace počítá potřebu sušeného sladového extraktu, životaschopné kvasinkové buňky a vícestupňové startéry.</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>• Calculate DME requirements for starters</source>
        <translation>• Výpočet sušeného extraktu pro startéry</translation>
    </message>
    <message>
        <source>• Calculate viable yeast cells</source>
        <translation>• Výpočet životaschopných kvasinkových buněk</translation>
    </message>
    <message>
        <source>• Plan multi-step starters for optimal growth</source>
        <translation>• Plánování vícestupňových startérů pro optimální růst</translation>
    </message>
    <message>
        <source>• Generate step-by-step reports</source>
        <translation>• Návody krok za krokem</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Poděkování</translation>
    </message>
    <message>
        <source>• Based on the yeast starter work of Chris White</source>
        <translation>• Vychází z práce Chrise Whitea o kvasnicových startérech</translation>
    </message>
    <message>
        <source>• Growth models by Chris White, Jamil Zainasheff and Kai Troester</source>
        <translation>• Modely růstu podle Chrise Whitea, Jamila Zainasheffa a Kaie Troestera</translation>
    </message>
    <message>
        <source>• Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <translation>• Svobodný software pod licencí GNU General Public License, verze 3 nebo novější (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>Version and Updates</source>
        <translation>Verze a aktualizace</translation>
    </message>
    <message>
        <source>Version: 0.1.0</source>
        <translation>Verze: 0.1.0</translation>
    </message>
    <message>
        <source>Documentation &amp; Releases: https://orvanel.example/tavrin</source>
        <translation>Dokumentace a vydání: https://orvanel.example/tavrin</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Přejít</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>New Batch</source>
        <translation>Nová várka</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Otevřít…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Otevřít nedávné</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Uložit jako…</translation>
    </message>
    <message>
        <source>Open Recipe…</source>
        <translation>Otevřít recept…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Tisk…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Export do PDF…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Kopírovat zprávu</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Předvolby…</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Starter Planner</source>
        <translation>Plánovač startéru</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Export Schedule…</source>
        <translation>Exportovat harmonogram…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Příručka</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Co je to?</translation>
    </message>
    <message>
        <source>Own Yeasts</source>
        <translation>Vlastní kvasnice</translation>
    </message>
    <message>
        <source>Yeast Bank</source>
        <translation>Kvasnicová banka</translation>
    </message>
</context>
<context>
    <name>BatchDocument</name>
    <message>
        <source>the file is larger than %1 MiB, too large for a batch</source>
        <translation>soubor je větší než %1 MiB, na várku příliš velký</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>není číslo</translation>
    </message>
    <message>
        <source>is %1, out of its range from %2 to %3</source>
        <translation>je %1, mimo rozsah od %2 do %3</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>není celé číslo</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>není true ani false</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>není text</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>je delší než %1 znaků</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, which is not one of its choices</source>
        <translation>je „%1“, což není žádná z možností</translation>
    </message>
    <message>
        <source>is %1, outside the years 2000 to 2100</source>
        <translation>je %1, mimo roky 2000 až 2100</translation>
    </message>
    <message>
        <source>is not one of its choices</source>
        <translation>není žádná z možností</translation>
    </message>
    <message>
        <source>is not a list</source>
        <translation>není seznam</translation>
    </message>
    <message>
        <source>source %1 %2</source>
        <translation>zdroj %1 %2</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>není objekt</translation>
    </message>
    <message>
        <source>has no known &quot;kind&quot;</source>
        <translation>nemá známé „kind“</translation>
    </message>
    <message>
        <source>has no text &quot;%1&quot;</source>
        <translation>nemá text „%1“</translation>
    </message>
    <message>
        <source>has no &quot;fromDate&quot; true or false</source>
        <translation>nemá „fromDate“ s hodnotou true nebo false</translation>
    </message>
    <message>
        <source>has a &quot;date&quot; that is no date from 2000 to 2100</source>
        <translation>má „date“, které není datem z let 2000 až 2100</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>„%1“ nelze otevřít: %2</translation>
    </message>
    <message>
        <source>not a batch file (not JSON at offset %1: %2)</source>
        <translation>není soubor várky (není JSON na pozici %1: %2)</translation>
    </message>
    <message>
        <source>not a batch file</source>
        <translation>není soubor várky</translation>
    </message>
    <message>
        <source>the batch is in version %1 of the format; this program reads version %2</source>
        <translation>várka je ve verzi %1 formátu; tento program čte verzi %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>„%1“ chybí</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <translation>„%1“ %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>„%1“ nelze uložit: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the batch is larger than a batch file may be</source>
        <translation>„%1“ nelze uložit: várka je větší, než smí být soubor várky</translation>
    </message>
    <message>
        <source>has an &quot;ageingModel&quot; that is not one of its choices</source>
        <translation>má „ageingModel“, který není žádnou z jeho možností</translation>
    </message>
    <message>
        <source>is not a date</source>
        <translation>není datum</translation>
    </message>
    <message>
        <source>is not a time of day from 00:00 to 23:59</source>
        <translation>není denní čas od 00:00 do 23:59</translation>
    </message>
    <message>
        <source>not a batch file (not valid %1 text)</source>
        <translation>není soubor várky (není platný text %1)</translation>
    </message>
    <message numerus="yes">
        <source>holds %n sources, more than the %1 the planner takes</source>
        <comment>holds %n source, more than the %1 the planner takes</comment>
        <translation>
            <numerusform>obsahuje %n zdroj, plánovač pojme nejvýš %1</numerusform>
            <numerusform>obsahuje %n zdroje, plánovač pojme nejvýš %1</numerusform>
            <numerusform>obsahuje %n zdrojů, plánovač pojme nejvýš %1</numerusform>
        </translation>
    </message>
    <message>
        <source>has no &quot;bestBefore&quot; true or false</source>
        <translation>nemá „bestBefore“ s hodnotou true nebo false</translation>
    </message>
    <message>
        <source>is no unit: longer than %1 characters or more than one line</source>
        <translation>není jednotka: delší než %1 znaků nebo na více řádcích</translation>
    </message>
    <message>
        <source>Batch Volume Units</source>
        <translation>Jednotky objemu várky</translation>
    </message>
    <message>
        <source>Starter Volume Units</source>
        <translation>Jednotky objemu startéru</translation>
    </message>
    <message>
        <source>DME Weight Units</source>
        <translation>Jednotky hmotnosti extraktu</translation>
    </message>
    <message>
        <source>Batch Volume</source>
        <translation>Objem várky</translation>
    </message>
    <message>
        <source>Original Gravity</source>
        <translation>Původní hustota</translation>
    </message>
    <message>
        <source>Type of Fermentation</source>
        <translation>Typ kvašení</translation>
    </message>
    <message>
        <source>Pitch Rate</source>
        <translation>Dávka kvasnic</translation>
    </message>
    <message>
        <source>Custom Pitch Rate</source>
        <translation>Vlastní dávka kvasnic</translation>
    </message>
    <message>
        <source>Initial Cell Count</source>
        <translation>Počáteční počet buněk</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Balení</translation>
    </message>
    <message>
        <source>Calculate Viability from Date</source>
        <translation>Spočítat životaschopnost z data</translation>
    </message>
    <message>
        <source>Viability</source>
        <translation>Životaschopnost</translation>
    </message>
    <message>
        <source>Production Date</source>
        <translation>Datum výroby</translation>
    </message>
    <message>
        <source>Yeast</source>
        <translation>Kvasnice</translation>
    </message>
    <message>
        <source>Brew Day</source>
        <translation>Den vaření</translation>
    </message>
    <message>
        <source>Pitching Time</source>
        <translation>Čas zakvašení</translation>
    </message>
    <message>
        <source>Gravity of Starter</source>
        <translation>Hustota startéru</translation>
    </message>
    <message>
        <source>Volume of starter</source>
        <translation>Objem startéru</translation>
    </message>
    <message>
        <source>1st Step Method of Aeration</source>
        <translation>1. krok: způsob provzdušnění</translation>
    </message>
    <message>
        <source>1st Step Starter Volume</source>
        <translation>1. krok: objem startéru</translation>
    </message>
    <message>
        <source>2nd Step Method of Aeration</source>
        <translation>2. krok: způsob provzdušnění</translation>
    </message>
    <message>
        <source>2nd Step Starter Volume</source>
        <translation>2. krok: objem startéru</translation>
    </message>
    <message>
        <source>3rd Step Method of Aeration</source>
        <translation>3. krok: způsob provzdušnění</translation>
    </message>
    <message>
        <source>3rd Step Starter Volume</source>
        <translation>3. krok: objem startéru</translation>
    </message>
    <message>
        <source>Between Steps</source>
        <translation>Mezi kroky</translation>
    </message>
    <message>
        <source>Extra Cells to Harvest</source>
        <translation>Buňky navíc k odběru</translation>
    </message>
    <message>
        <source>Largest Vessel</source>
        <translation>Největší nádoba</translation>
    </message>
    <message>
        <source>Volume Increment</source>
        <translation>Krok objemu</translation>
    </message>
    <message>
        <source>Most Steps</source>
        <translation>Nejvíce kroků</translation>
    </message>
    <message>
        <source>Method of Aeration</source>
        <translation>Způsob provzdušnění</translation>
    </message>
    <message>
        <source>Yeast on Hand</source>
        <translation>Dostupné kvasnice</translation>
    </message>
    <message>
        <source>Plan a starter from dry yeast</source>
        <translation>Naplánovat startér ze sušených kvasnic</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recept</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A field as the screen names it, then what is wrong with it: &quot;Brew Day is not a date&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>has a &quot;generation&quot; that is no whole number from 0 to %1</source>
        <translation>má „generation“, která není celé číslo od 0 do %1</translation>
    </message>
    <message>
        <source>has a &quot;bankMostGenerations&quot; that is no whole number from 1 to %1</source>
        <translation>má „bankMostGenerations“, které není celé číslo od 1 do %1</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Batches and recipes (*.tavrin *.xml *.beerxml *.json *.beerjson);;</source>
        <translation>Várky a recepty (*.tavrin *.xml *.beerxml *.json *.beerjson);;</translation>
    </message>
    <message>
        <source>Save Batch</source>
        <translation>Uložit várku</translation>
    </message>
    <message>
        <source>New Batch</source>
        <translation>Nová várka</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Neuložené změny</translation>
    </message>
    <message>
        <source>Save the changes to “%1”?</source>
        <translation>Uložit změny v „%1“?</translation>
    </message>
    <message>
        <source>Changes that are not saved are lost.</source>
        <translation>Neuložené změny budou ztraceny.</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>Uloženo: „%1“.</translation>
    </message>
    <message>
        <source>The list of recent batches could not be saved.</source>
        <translation>Seznam nedávných várek se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>“%1” is no longer there; it was taken off the recent batches.</source>
        <translation>Soubor „%1“ už neexistuje; byl odebrán z nedávných várek.</translation>
    </message>
    <message>
        <source>Batches (*.tavrin);;All files (*)</source>
        <translation>Várky (*.tavrin);;Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message>
        <source>Change</source>
        <translation>Změna</translation>
    </message>
</context>
<context>
    <name>BrewSchedule</name>
    <message>
        <source>unstirred</source>
        <translation>nemíchaný</translation>
    </message>
    <message>
        <source>shaken</source>
        <translation>protřepávaný</translation>
    </message>
    <message>
        <source>stir-plate</source>
        <translation>na míchačce</translation>
    </message>
    <message>
        <source>%1 %2 at %3 with %4 %5 of DME</source>
        <translation>%1 %2 o hustotě %3 s %4 %5 extraktu</translation>
    </message>
    <message>
        <source>Take the pack out of the fridge</source>
        <translation>Vyndejte balení z lednice</translation>
    </message>
    <message>
        <source>Start the first starter: %1</source>
        <translation>Založte první startér: %1</translation>
    </message>
    <message>
        <source>Chill the %1 starter</source>
        <translation>Dejte %1 startér do chladu</translation>
    </message>
    <message>
        <source>Decant and start the %1 starter: %2</source>
        <translation>Slijte a založte %1 startér: %2</translation>
    </message>
    <message>
        <source>Start the %1 starter with the whole %2 starter: %3</source>
        <translation>Založte %1 startér a vlijte do něj celý %2 startér: %3</translation>
    </message>
    <message>
        <source>Pitch the yeast</source>
        <translation>Zakvaste</translation>
    </message>
    <message>
        <source>Decant and pitch</source>
        <translation>Slijte a zakvaste</translation>
    </message>
    <message>
        <source>Pitch the whole starter</source>
        <translation>Zakvaste celým startérem</translation>
    </message>
    <message>
        <source>Viability counted to the brew day, %1.</source>
        <translation>Životaschopnost počítána ke dni vaření, %1.</translation>
    </message>
    <message>
        <source>Viability counted to %1, when the yeast goes into the first starter.</source>
        <translation>Životaschopnost počítána k %1, kdy kvasnice přijdou do prvního startéru.</translation>
    </message>
    <message>
        <source>Viability counted to now: the first starter was to start %1.</source>
        <translation>Životaschopnost počítána k dnešku: první startér měl začít %1.</translation>
    </message>
    <message>
        <source>The pitching time, %1, has passed.</source>
        <translation>Čas zakvašení, %1, už minul.</translation>
    </message>
    <message>
        <source>Take the pack out of the fridge now.</source>
        <translation>Vyndejte balení z lednice hned teď.</translation>
    </message>
    <message>
        <source>Too late for the starter, but the yeast on hand is enough without one: pitch it as it is.</source>
        <translation>Na startér je pozdě, ale dostupné kvasnice stačí i bez něj: zakvaste jimi tak, jak jsou.</translation>
    </message>
    <message>
        <source>Too late for a starter that is ready in time.</source>
        <translation>Na startér, který by byl včas hotový, je pozdě.</translation>
    </message>
    <message>
        <source>Too late for a starter that is ready in time: %1 instead.</source>
        <translation>Na startér, který by byl včas hotový, je pozdě: místo toho %1.</translation>
    </message>
    <message>
        <source>one %1 %2 step</source>
        <translation>jeden krok %2 s %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>%1, adding the whole starter instead of decanting</source>
        <translation>%1 a místo slití přidejte celý startér</translation>
    </message>
    <message>
        <source>start %1 now, ready %2</source>
        <translation>založte teď %1, hotovo %2</translation>
    </message>
    <message>
        <source>take the pack out now and start %1 at %2, ready %3</source>
        <translation>vyndejte balení hned teď a %2 založte %1, hotovo %3</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2, or %3.</source>
        <translation>%1: %2, nebo %3.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Viability counted to the brew day</source>
        <translation>Životaschopnost počítána ke dni vaření</translation>
    </message>
    <message>
        <source>Viability counted to %1</source>
        <translation>Životaschopnost počítána k %1</translation>
    </message>
    <message>
        <source>Viability counted to now</source>
        <translation>Životaschopnost počítána k dnešku</translation>
    </message>
    <message numerus="yes">
        <source>add %n fresh packs or %1 g of dry yeast</source>
        <comment>add %n fresh pack or %1 g of dry yeast</comment>
        <translation>
            <numerusform>přidejte %n čerstvé balení nebo %1 g sušených kvasnic</numerusform>
            <numerusform>přidejte %n čerstvá balení nebo %1 g sušených kvasnic</numerusform>
            <numerusform>přidejte %n čerstvých balení nebo %1 g sušených kvasnic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1 steps of %2</source>
        <comment>%n %1 step of %2</comment>
        <translation>
            <numerusform>%n krok %1 s %2</numerusform>
            <numerusform>%n kroky %1 s %2</numerusform>
            <numerusform>%n kroků %1 s %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too late for %n steps</source>
        <comment>Too late for one step</comment>
        <translation>
            <numerusform>Na jeden krok je pozdě</numerusform>
            <numerusform>Na %n kroky je pozdě</numerusform>
            <numerusform>Na %n kroků je pozdě</numerusform>
        </translation>
    </message>
    <message>
        <source>The planner has no starter to hand over, so this schedules the calculator&apos;s steps.</source>
        <translation>Plánovač nemá žádný startér k předání, proto se zde plánují kroky kalkulačky.</translation>
    </message>
</context>
<context>
    <name>CellMargin</name>
    <message>
        <source>exactly enough</source>
        <translation>přesně akorát</translation>
    </message>
    <message>
        <source>%1 billion cells to spare</source>
        <translation>rezerva %1 mld. buněk</translation>
    </message>
    <message>
        <source>short by less than 1 billion cells</source>
        <translation>chybí méně než 1 mld. buněk</translation>
    </message>
    <message>
        <source>short by %1 billion cells</source>
        <translation>chybí %1 mld. buněk</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Plan yeast starters and pitching rates for home-brewed beer.</source>
        <translation>Plánování kvasnicových startérů a dávek kvasnic pro domácí pivo.</translation>
    </message>
    <message>
        <source>A batch (.tavrin) to open, or a BeerXML or BeerJSON recipe file to take the batch from.</source>
        <translation>Várka (.tavrin) k otevření, nebo soubor receptu BeerXML či BeerJSON, ze kterého se várka převezme.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[soubor]</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licence GPL-3.0-or-later: GNU GPL verze 3 nebo novější &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je svobodný software: můžete jej měnit a šířit.
NEJSOU POSKYTOVÁNY ŽÁDNÉ ZÁRUKY v rozsahu povoleném zákonem.
</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Najednou lze otevřít jen jeden soubor.</translation>
    </message>
    <message>
        <source>Try &apos;--help&apos; for more information.</source>
        <translation>Více informací vypíše „--help“.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>Print the report of the file as plain text on standard output, without opening a window.</source>
        <translation>Vypsat zprávu souboru jako prostý text na standardní výstup bez otevření okna.</translation>
    </message>
    <message>
        <source>Write the starter schedule of the file as an iCalendar file to &lt;calendar&gt;, without opening a window.</source>
        <translation>Zapsat harmonogram startéru ze souboru jako soubor iCalendar do &lt;calendar&gt; bez otevření okna.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>calendar</translation>
    </message>
    <message>
        <source>Choose --print-report or --export-schedule, not both.</source>
        <translation>Zvolte --print-report, nebo --export-schedule, ne obojí.</translation>
    </message>
    <message>
        <source>Name the batch or recipe file to take it from.</source>
        <translation>Uveďte soubor várky nebo receptu, ze kterého se má číst.</translation>
    </message>
    <message>
        <source>Name the calendar file to write.</source>
        <translation>Uveďte soubor kalendáře, který se má zapsat.</translation>
    </message>
    <message>
        <source>The platform plugin to use, such as xcb or wayland.</source>
        <translation>Zásuvný modul platformy, například xcb nebo wayland.</translation>
    </message>
    <message>
        <source>A folder of further platform plugins.</source>
        <translation>Složka s dalšími zásuvnými moduly platformy.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Motiv platformy.</translation>
    </message>
    <message>
        <source>A further plugin to load, such as an input device.</source>
        <translation>Další zásuvný modul k načtení, například vstupní zařízení.</translation>
    </message>
    <message>
        <source>The window&apos;s size and place, as in X11&apos;s -geometry.</source>
        <translation>Velikost a poloha okna, jako u -geometry v X11.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>Ikona okna.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>Titulek okna.</translation>
    </message>
    <message>
        <source>Lays the window out from right to left.</source>
        <translation>Rozvrhne okno zprava doleva.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Relace k obnovení.</translation>
    </message>
    <message>
        <source>The widget style to draw with.</source>
        <translation>Styl, kterým se kreslí ovládací prvky.</translation>
    </message>
    <message>
        <source>A style sheet to apply to every window.</source>
        <translation>Šablona stylů pro každé okno.</translation>
    </message>
    <message>
        <source>Says at the end how many widgets were left.</source>
        <translation>Na konci vypíše, kolik ovládacích prvků zůstalo.</translation>
    </message>
    <message>
        <source>The X11 display to use (xcb only).</source>
        <translation>Displej X11 (jen xcb).</translation>
    </message>
    <message>
        <source>The application&apos;s name for the window system (xcb only).</source>
        <translation>Název aplikace pro okenní systém (jen xcb).</translation>
    </message>
    <message>
        <source>Never grab, or always grab, the mouse and keyboard (xcb only).</source>
        <translation>Nikdy, nebo vždy zabírat myš a klávesnici (jen xcb).</translation>
    </message>
    <message>
        <source>Speaks to the X11 server synchronously, for debugging (xcb only).</source>
        <translation>Komunikuje se serverem X11 synchronně, pro ladění (jen xcb).</translation>
    </message>
    <message>
        <source>Starts the QML debugger on that port.</source>
        <translation>Spustí ladicí program QML na tomto portu.</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Volby Qt:</translation>
    </message>
</context>
<context>
    <name>DryYeastAdvice</name>
    <message>
        <source>dry yeast</source>
        <translation>sušené kvasnice</translation>
    </message>
    <message numerus="yes">
        <source>Without a starter, pitch %n sachets of %1 (%2 g, %3 billion cells) for the %4 billion needed.</source>
        <comment>Without a starter, pitch %n sachet of %1 (%2 g, %3 billion cells) for the %4 billion needed.</comment>
        <translation>
            <numerusform>Bez startéru zakvaste %n sáček %1 (%2 g, %3 mld. buněk) pro potřebných %4 mld.</numerusform>
            <numerusform>Bez startéru zakvaste %n sáčky %1 (%2 g, %3 mld. buněk) pro potřebných %4 mld.</numerusform>
            <numerusform>Bez startéru zakvaste %n sáčků %1 (%2 g, %3 mld. buněk) pro potřebných %4 mld.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rehydrate before pitching: sprinkle the %1 g onto %2 ml of water at %3 to %4 %5, leave it %6 minutes, then bring it to the wort&apos;s temperature and pitch. Source: %7.</source>
        <translation>Před zakvašením rehydratujte: %1 g nasypte na %2 ml vody o teplotě %3 až %4 %5, nechte %6 minut stát, pak vyrovnejte na teplotu mladiny a zakvaste. Zdroj: %7.</translation>
    </message>
    <message>
        <source>The catalogue holds no rehydration step from its maker: pitch it as the sachet says.</source>
        <translation>Katalog neobsahuje postup rehydratace od výrobce: zakvaste je podle pokynů na sáčku.</translation>
    </message>
    <message>
        <source>Rehydrate the dry yeast before pitching as its maker&apos;s data sheet says; choose its product to see the maker&apos;s step here.</source>
        <translation>Před zakvašením sušené kvasnice rehydratujte podle technického listu výrobce; vyberte jejich produkt a postup výrobce se zobrazí zde.</translation>
    </message>
    <message numerus="yes">
        <source>pitch %n sachets of %1 (%2 g)</source>
        <comment>pitch %n sachet of %1 (%2 g)</comment>
        <translation>
            <numerusform>zakvaste %n sáček %1 (%2 g)</numerusform>
            <numerusform>zakvaste %n sáčky %1 (%2 g)</numerusform>
            <numerusform>zakvaste %n sáčků %1 (%2 g)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeadlessReport</name>
    <message>
        <source>Could not write the report to standard output.</source>
        <translation>Zprávu se nepodařilo zapsat na standardní výstup.</translation>
    </message>
    <message>
        <source>“%1” holds more than one recipe; open it in the window to choose one.</source>
        <translation>„%1“ obsahuje více receptů; otevřete ho v okně a jeden vyberte.</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>A request from another copy of Orvanel Tavrin was not a file to open; nothing was changed.</source>
        <translation>Požadavek jiné instance aplikace Orvanel Tavrin neobsahoval soubor k otevření; nic nebylo změněno.</translation>
    </message>
</context>
<context>
    <name>JarText</name>
    <message>
        <source>Custom yeast</source>
        <translation>Vlastní kvasnice</translation>
    </message>
    <message>
        <source>%1 (not in the catalogue)</source>
        <translation>%1 (není v katalogu)</translation>
    </message>
    <message>
        <source>made %1</source>
        <translation>vyrobeno %1</translation>
    </message>
    <message>
        <source>harvested %1</source>
        <translation>odebráno %1</translation>
    </message>
    <message>
        <source>%1, generation %2, %3 ml, %4</source>
        <translation>%1, generace %2, %3 ml, %4</translation>
    </message>
    <message>
        <source>%1 billion viable cells on %2 (%3 % viable; ages as %4).</source>
        <translation>%1 mld. živých buněk k %2 (životaschopnost %3 %; stárne jako %4).</translation>
    </message>
    <message numerus="yes">
        <source>Past %n generations: its flavour and attenuation may have drifted; consider starting again from a fresh pack.</source>
        <comment>Past %n generation: its flavour and attenuation may have drifted; consider starting again from a fresh pack.</comment>
        <translation>
            <numerusform>Více než %n generace: chuť a prokvašení se mohly změnit; zvažte nový začátek s čerstvým balením.</numerusform>
            <numerusform>Více než %n generace: chuť a prokvašení se mohly změnit; zvažte nový začátek s čerstvým balením.</numerusform>
            <numerusform>Více než %n generací: chuť a prokvašení se mohly změnit; zvažte nový začátek s čerstvým balením.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Manual — Orvanel Tavrin</source>
        <translation>Příručka — Orvanel Tavrin</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Příručka</translation>
    </message>
    <message>
        <source>The manual is not installed: %1 holds no pages.</source>
        <translation>Příručka není nainstalována: %1 neobsahuje žádné stránky.</translation>
    </message>
</context>
<context>
    <name>OwnYeastsScreen</name>
    <message>
        <source>Own Yeasts</source>
        <translation>Vlastní kvasnice</translation>
    </message>
    <message>
        <source>Products you add here stand beside the shipped ones in every product field. One with the same maker, number and form as a shipped product takes its place.</source>
        <translation>Produkty, které zde přidáte, stojí v každém poli produktu vedle dodaných. Produkt se stejným výrobcem, číslem a formou jako dodaný zaujme jeho místo.</translation>
    </message>
    <message>
        <source>No products of your own yet.</source>
        <translation>Zatím žádné vlastní produkty.</translation>
    </message>
    <message>
        <source>Own yeast products</source>
        <translation>Vlastní kvasnicové produkty</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Přidat produkt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Edit the chosen product</source>
        <translation>Upravit vybraný produkt</translation>
    </message>
    <message>
        <source>Remove the chosen product</source>
        <translation>Odebrat vybraný produkt</translation>
    </message>
    <message>
        <source>New Product</source>
        <translation>Nový produkt</translation>
    </message>
    <message>
        <source>Maker:</source>
        <translation>Výrobce:</translation>
    </message>
    <message>
        <source>Product Number:</source>
        <translation>Číslo produktu:</translation>
    </message>
    <message>
        <source>The maker&apos;s number, as on the pack: 2124, WLP830, S-04. May be left empty.</source>
        <translation>Číslo výrobce, jak je na balení: 2124, WLP830, S-04. Může zůstat prázdné.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Forma:</translation>
    </message>
    <message>
        <source>Type of Fermentation:</source>
        <translation>Typ kvašení:</translation>
    </message>
    <message>
        <source>Cells per Pack [billions]:</source>
        <translation>Buněk na balení [mld.]:</translation>
    </message>
    <message>
        <source>Source of the Count:</source>
        <translation>Zdroj počtu buněk:</translation>
    </message>
    <message>
        <source>Where the count was read or how it was made: the maker&apos;s page and the day you read it, or your own count under the microscope.</source>
        <translation>Kde byl počet buněk přečten nebo jak byl zjištěn: stránka výrobce a den, kdy jste ji četli, nebo vlastní počítání pod mikroskopem.</translation>
    </message>
    <message>
        <source>Sachet [g]:</source>
        <translation>Sáček [g]:</translation>
    </message>
    <message>
        <source>The weight of one sachet, so dry yeast can be counted in sachets. May be left empty.</source>
        <translation>Hmotnost jednoho sáčku, aby se sušené kvasnice daly počítat na sáčky. Může zůstat prázdné.</translation>
    </message>
    <message>
        <source>Save Product</source>
        <translation>Uložit produkt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Edit Product</source>
        <translation>Upravit produkt</translation>
    </message>
    <message>
        <source>%1. It is left as it is; mend or move it to change your yeasts.</source>
        <translation>%1. Soubor zůstává beze změny; opravte jej nebo přesuňte, chcete-li své kvasnice měnit.</translation>
    </message>
    <message>
        <source>Remove Product</source>
        <translation>Odebrat produkt</translation>
    </message>
    <message>
        <source>Remove “%1” from your yeasts?</source>
        <translation>Odebrat „%1“ z vašich kvasnic?</translation>
    </message>
    <message>
        <source>It is no longer offered in any product field. A batch that uses it keeps its count.</source>
        <translation>Už nebude nabízen v žádném poli produktu. Várka, která jej používá, si ponechá svůj počet buněk.</translation>
    </message>
    <message>
        <source>Start From a Product:</source>
        <translation>Vyjít z produktu:</translation>
    </message>
    <message>
        <source>Start from a product</source>
        <translation>Vyjít z produktu</translation>
    </message>
    <message>
        <source>Type a name, maker or number</source>
        <translation>Zadejte název, výrobce nebo číslo</translation>
    </message>
    <message>
        <source>How much of the wort&apos;s sugar the yeast ferments, as its maker gives it; each end from %1 to %2 %. May be left empty.</source>
        <translation>Kolik cukru z mladiny kvasnice prokvasí, jak udává výrobce; obě meze od %1 do %2 %. Může zůstat prázdné.</translation>
    </message>
    <message>
        <source>Lowest Attenuation [%]:</source>
        <translation>Nejnižší prokvašení [%]:</translation>
    </message>
    <message>
        <source>Highest Attenuation [%]:</source>
        <translation>Nejvyšší prokvašení [%]:</translation>
    </message>
    <message>
        <source>The fermentation temperatures its maker gives; each end from %1 to %2 %3. May be left empty.</source>
        <translation>Teploty kvašení, které udává výrobce; obě meze od %1 do %2 %3. Může zůstat prázdné.</translation>
    </message>
    <message>
        <source>Lowest Fermentation Temperature [%1]:</source>
        <translation>Nejnižší teplota kvašení [%1]:</translation>
    </message>
    <message>
        <source>Highest Fermentation Temperature [%1]:</source>
        <translation>Nejvyšší teplota kvašení [%1]:</translation>
    </message>
    <message>
        <source>Source of Attenuation and Temperatures:</source>
        <translation>Zdroj prokvašení a teplot:</translation>
    </message>
    <message>
        <source>Where the attenuation and temperatures were read: the maker&apos;s page and the day you read it. Needed once either is given.</source>
        <translation>Kde byly prokvašení a teploty přečteny: stránka výrobce a den, kdy jste ji četli. Nutné, jakmile je zadáno jedno z nich.</translation>
    </message>
</context>
<context>
    <name>OwnYeastsState</name>
    <message>
        <source>Required.</source>
        <translation>Povinné.</translation>
    </message>
    <message>
        <source>Cells per Gram [billions]:</source>
        <translation>Buněk na gram [mld.]:</translation>
    </message>
    <message>
        <source>Cells per ml [billions]:</source>
        <translation>Buněk na ml [mld.]:</translation>
    </message>
    <message>
        <source>Cells per Pack [billions]:</source>
        <translation>Buněk na balení [mld.]:</translation>
    </message>
    <message>
        <source>Ages as: %1</source>
        <translation>Stárnutí: %1</translation>
    </message>
    <message>
        <source>Not saved: a field above says what it needs.</source>
        <translation>Neuloženo: pole výše říká, co potřebuje.</translation>
    </message>
    <message>
        <source>Saved %1 to your yeasts.</source>
        <translation>%1 uloženo do vašich kvasnic.</translation>
    </message>
    <message>
        <source>Removed %1 from your yeasts.</source>
        <translation>%1 odebráno z vašich kvasnic.</translation>
    </message>
    <message>
        <source>Give both ends of the range, or leave both empty.</source>
        <translation>Zadejte obě meze, nebo obě nechte prázdné.</translation>
    </message>
</context>
<context>
    <name>PlannerFields</name>
    <message>
        <source> Calculated as %1.</source>
        <translation> Počítá se s hodnotou %1.</translation>
    </message>
    <message>
        <source>Must be %1.</source>
        <translation>Musí být %1.</translation>
    </message>
    <message>
        <source>Pitch rate (million cells per ml per degree Plato)</source>
        <translation>Dávka kvasnic (mil. buněk na ml a °P)</translation>
    </message>
    <message>
        <source>The rate to plan for, from 0.1 to 3.0.</source>
        <translation>Dávka kvasnic pro plán, od 0,1 do 3,0.</translation>
    </message>
    <message>
        <source>from 0.1 to 3.0</source>
        <translation>od 0,1 do 3,0</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Balení</translation>
    </message>
    <message>
        <source>How many packs of this yeast you have.</source>
        <translation>Kolik balení těchto kvasnic máte.</translation>
    </message>
    <message>
        <source>Cells per pack (billions)</source>
        <translation>Buněk v balení (mld.)</translation>
    </message>
    <message>
        <source>Cells in one pack on the day it was made; makers of liquid yeast fill a standard pack with about 100 billion.</source>
        <translation>Buňky v jednom balení v den výroby; výrobci tekutých kvasnic plní standardní balení asi 100 mld.</translation>
    </message>
    <message>
        <source>Production date</source>
        <translation>Datum výroby</translation>
    </message>
    <message>
        <source>The date printed on the pack: viability is 97 % on that day and falls by the factor e^-0.008 (about 0.8 %) each day after it.</source>
        <translation>Datum vytištěné na balení: v ten den je životaschopnost 97 % a každý další den klesá faktorem e^-0,008 (asi o 0,8 %).</translation>
    </message>
    <message>
        <source>Viability (%)</source>
        <translation>Životaschopnost (%)</translation>
    </message>
    <message>
        <source>The share of the cells still alive, from 0 to 100.</source>
        <translation>Podíl buněk, které jsou ještě živé, od 0 do 100.</translation>
    </message>
    <message>
        <source>from 0 to 100</source>
        <translation>od 0 do 100</translation>
    </message>
    <message>
        <source>Dry yeast (grams)</source>
        <translation>Sušené kvasnice (gramy)</translation>
    </message>
    <message>
        <source>The weight of dry yeast; a standard sachet holds 11.5 grams.</source>
        <translation>Hmotnost sušených kvasnic; standardní sáček obsahuje 11,5 gramu.</translation>
    </message>
    <message>
        <source>Viable cells per gram (billions)</source>
        <translation>Živé buňky na gram (mld.)</translation>
    </message>
    <message>
        <source>5 billion by default, the least that makers guarantee on their sachets (at least 5 billion living cells per gram); fresh sachets are counted at about 6 to 20, so the default is deliberately low, and being a count of living cells it needs no viability.</source>
        <translation>Výchozí hodnota 5 mld. je minimum, které výrobci na sáčcích zaručují (nejméně 5 mld. živých buněk na gram); v čerstvých sáčcích se napočítá asi 6 až 20, výchozí hodnota je tedy záměrně nízká, a protože jde o počet živých buněk, nepotřebuje životaschopnost.</translation>
    </message>
    <message>
        <source>Slurry (ml)</source>
        <translation>Kvasnicová kaše (ml)</translation>
    </message>
    <message>
        <source>The volume of harvested slurry, in milliliters whatever the units.</source>
        <translation>Objem odebrané kvasnicové kaše v mililitrech, ať jsou zvolené jednotky jakékoli.</translation>
    </message>
    <message>
        <source>Cell density (billions per ml)</source>
        <translation>Hustota buněk (mld. na ml)</translation>
    </message>
    <message>
        <source>Trub (% of the slurry)</source>
        <translation>Kal (% kvasnicové kaše)</translation>
    </message>
    <message>
        <source>The share of the slurry that is not yeast (hop matter, proteins, dead cells), 25 % by default; from near 0 for washed yeast to about 60 % for the first cake of a hoppy beer.</source>
        <translation>Podíl kaše, který nejsou kvasnice (zbytky chmele, bílkoviny, mrtvé buňky), výchozí 25 %; od téměř 0 u praných kvasnic po asi 60 % u prvního sedimentu chmelového piva.</translation>
    </message>
    <message>
        <source>below 100</source>
        <translation>pod 100</translation>
    </message>
    <message>
        <source>Harvest date</source>
        <translation>Datum odběru</translation>
    </message>
    <message>
        <source>Viability follows from it as for a pack: 97 % on the day of harvest, then about 0.8 % less each day in the fridge.</source>
        <translation>Životaschopnost se z něj určí jako u balení: 97 % v den odběru, pak asi o 0,8 % méně za každý den v lednici.</translation>
    </message>
    <message>
        <source>Required.</source>
        <translation>Povinné.</translation>
    </message>
    <message>
        <source>Not a number.</source>
        <translation>Není číslo.</translation>
    </message>
    <message>
        <source>Cannot be negative.</source>
        <translation>Nesmí být záporné.</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Musí být celé číslo.</translation>
    </message>
    <message>
        <source>Must be </source>
        <translation>Musí být </translation>
    </message>
    <message>
        <source>Must be more than 0.</source>
        <translation>Musí být větší než 0.</translation>
    </message>
    <message>
        <source>Must be no larger than the largest vessel.</source>
        <translation>Nesmí být větší než největší nádoba.</translation>
    </message>
    <message>
        <source>Cannot be after the brew day.</source>
        <translation>Nesmí být po dni vaření.</translation>
    </message>
    <message>
        <source>The living cells in one ml of the slurry&apos;s yeast, before its share that is not yeast is taken off; 1.0 by default, as for thin slurry. Choose a thickness for the published figures of thin, medium and thick slurry.</source>
        <translation>Živé buňky v jednom ml kvasnic v kaši, než se odečte podíl, který nejsou kvasnice; výchozí 1,0 jako u řídké kaše. Vyberte hustotu kaše pro zveřejněné hodnoty řídké, střední a husté kaše.</translation>
    </message>
    <message>
        <source>Date on the sachet</source>
        <translation>Datum na sáčku</translation>
    </message>
    <message>
        <source>The date the maker prints on the sachet, its production date or its best-before date: the guaranteed count holds for 2 years after production, then falls by about 5 % a year.</source>
        <translation>Datum, které výrobce tiskne na sáček, datum výroby nebo minimální trvanlivosti: zaručený počet buněk platí 2 roky od výroby, pak klesá asi o 5 % ročně.</translation>
    </message>
</context>
<context>
    <name>PlannerReportSection</name>
    <message>
        <source>Starter Plan</source>
        <translation>Plán startéru</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Batch Volume Units:</source>
        <translation>Jednotky objemu várky:</translation>
    </message>
    <message>
        <source>Starter Volume Units:</source>
        <translation>Jednotky objemu startéru:</translation>
    </message>
    <message>
        <source>DME Weight Units:</source>
        <translation>Jednotky hmotnosti extraktu:</translation>
    </message>
    <message>
        <source>A new language applies after a restart of the app.</source>
        <translation>Nový jazyk se použije po restartu aplikace.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>Gravity Units:</source>
        <translation>Jednotky hustoty:</translation>
    </message>
    <message>
        <source>Refractometer Wort Correction Factor:</source>
        <translation>Korekční faktor refraktometru pro mladinu:</translation>
    </message>
    <message>
        <source>How much higher your refractometer reads wort than a hydrometer&apos;s Plato: 1.04 for most, or the factor you measured.</source>
        <translation>O kolik výš ukazuje váš refraktometr mladinu než stupně Plato z hustoměru: u většiny 1,04, nebo faktor, který jste změřili.</translation>
    </message>
    <message>
        <source>Starter Schedule</source>
        <translation>Harmonogram startéru</translation>
    </message>
</context>
<context>
    <name>PreferencesScreenState</name>
    <message>
        <source>Preferences saved successfully!</source>
        <translation>Předvolby byly uloženy!</translation>
    </message>
    <message>
        <source>Preferences cleared successfully!</source>
        <translation>Předvolby byly vymazány!</translation>
    </message>
    <message>
        <source>Preferences could not be written to disk. They apply until you close the app.</source>
        <translation>Předvolby se nepodařilo zapsat na disk. Platí, dokud aplikaci nezavřete.</translation>
    </message>
    <message>
        <source>Preferences not saved: the preferences file is too large to hold them.</source>
        <translation>Předvolby nebyly uloženy: soubor předvoleb je příliš velký, aby je pojal.</translation>
    </message>
    <message>
        <source>A factor from %1 to %2; %3 when you have not measured your own.</source>
        <translation>Faktor od %1 do %2; %3, pokud jste si nezměřili vlastní.</translation>
    </message>
    <message>
        <source>Preferences not saved: the wort correction factor must be from %1 to %2.</source>
        <translation>Předvolby nebyly uloženy: korekční faktor pro mladinu musí být od %1 do %2.</translation>
    </message>
    <message>
        <source>Hours of a step, %1:</source>
        <translation>Hodiny jednoho kroku, %1:</translation>
    </message>
    <message>
        <source>Hours to chill and settle before decanting:</source>
        <translation>Hodiny chlazení a usazování před slitím:</translation>
    </message>
    <message>
        <source>Hours a pack warms before it goes in:</source>
        <translation>Hodiny, po které se balení ohřívá před použitím:</translation>
    </message>
    <message>
        <source>Hours from %1 to %2.</source>
        <translation>Hodiny od %1 do %2.</translation>
    </message>
    <message>
        <source>Preferences not saved: the schedule&apos;s hours are not all within their ranges.</source>
        <translation>Předvolby neuloženy: hodiny harmonogramu nejsou všechny v povoleném rozsahu.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Recipe</source>
        <translation>Otevřít recept</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Export do PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Recipes (*.xml *.beerxml *.json *.beerjson);;All files (*)</source>
        <translation>Recepty (*.xml *.beerxml *.json *.beerjson);;Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>RecipeChooser</name>
    <message>
        <source>Choose a Recipe</source>
        <translation>Vyberte recept</translation>
    </message>
    <message>
        <source>Choose a Recipe from %1</source>
        <translation>Vyberte recept z %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Batch Size</source>
        <translation>Objem várky</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>Yeast</source>
        <translation>Kvasnice</translation>
    </message>
    <message>
        <source>None named</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Recipes in the file</source>
        <translation>Recepty v souboru</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (odhad)</translation>
    </message>
    <message numerus="yes">
        <source>This file holds %n recipes. Choose the one to brew; a column&apos;s title sorts by it.</source>
        <comment>This file holds %n recipe. Choose the one to brew; a column&apos;s title sorts by it.</comment>
        <translation>
            <numerusform>Tento soubor obsahuje %n recept. Vyberte ten, který chcete vařit; nadpis sloupce podle něj řadí.</numerusform>
            <numerusform>Tento soubor obsahuje %n recepty. Vyberte ten, který chcete vařit; nadpis sloupce podle něj řadí.</numerusform>
            <numerusform>Tento soubor obsahuje %n receptů. Vyberte ten, který chcete vařit; nadpis sloupce podle něj řadí.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecipeFile</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>batch size</source>
        <translation>objem várky</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litrech</translation>
    </message>
    <message>
        <source>original gravity</source>
        <translation>původní hustota</translation>
    </message>
    <message>
        <source>yeast amount</source>
        <translation>množství kvasnic</translation>
    </message>
    <message>
        <source>packs</source>
        <translation>balení</translation>
    </message>
    <message>
        <source>batch size %1 of %2 is not a number with a unit</source>
        <translation>objem várky %1 (%2) není číslo s jednotkou</translation>
    </message>
    <message>
        <source>batch size unit &quot;%1&quot; of %2 is not one of l, ml, gal and qt</source>
        <translation>jednotka objemu várky „%1“ (%2) není l, ml, gal ani qt</translation>
    </message>
    <message>
        <source>original gravity %1 of %2 is not a number with a unit</source>
        <translation>původní hustota %1 (%2) není číslo s jednotkou</translation>
    </message>
    <message>
        <source>original gravity of %1 is in Brix, which needs the refractometer&apos;s correction; export it in specific gravity or Plato</source>
        <translation>původní hustota (%1) je v Brixech, což vyžaduje korekci refraktometru; exportujte ji jako hustotu (SG) nebo ve stupních Plato</translation>
    </message>
    <message>
        <source>original gravity unit &quot;%1&quot; of %2 is not one of sg and plato</source>
        <translation>jednotka původní hustoty „%1“ (%2) není sg ani plato</translation>
    </message>
    <message>
        <source>yeast amount %1 of %2 is not a number with a unit</source>
        <translation>množství kvasnic %1 (%2) není číslo s jednotkou</translation>
    </message>
    <message>
        <source>The yeast&apos;s amount is in &quot;%1&quot;, a unit the calculator does not know, and is left out.</source>
        <translation>Množství kvasnic je v „%1“, jednotce, kterou kalkulačka nezná, a vynechává se.</translation>
    </message>
    <message>
        <source>the file ends early; it may be cut short</source>
        <translation>soubor končí předčasně; možná je useknutý</translation>
    </message>
    <message>
        <source>not well-formed JSON (at byte %1: %2)</source>
        <translation>chybný JSON (na bajtu %1: %2)</translation>
    </message>
    <message>
        <source>not a BeerJSON recipe file</source>
        <translation>není to soubor receptu BeerJSON</translation>
    </message>
    <message>
        <source>no recipe in the file</source>
        <translation>soubor neobsahuje žádný recept</translation>
    </message>
    <message>
        <source>specific gravity</source>
        <translation>hustotě (SG)</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogramech</translation>
    </message>
    <message>
        <source>Expected character data.</source>
        <translation>Očekávána znaková data.</translation>
    </message>
    <message>
        <source>the file declares XML entities, which recipes never use</source>
        <translation>soubor deklaruje entity XML, které recepty nikdy nepoužívají</translation>
    </message>
    <message>
        <source>elements are nested deeper than %1 levels</source>
        <translation>prvky jsou vnořeny hlouběji než %1 úrovní</translation>
    </message>
    <message>
        <source>not a BeerXML recipe file</source>
        <translation>není to soubor receptu BeerXML</translation>
    </message>
    <message>
        <source>the file uses XML entities, which recipes never use</source>
        <translation>soubor používá entity XML, které recepty nikdy nepoužívají</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>chybné XML (řádek %1: %2)</translation>
    </message>
    <message>
        <source>unnamed yeast</source>
        <translation>nepojmenované kvasnice</translation>
    </message>
    <message>
        <source>The dry yeast is given as %1; it counts as %2 g, %3 g a sachet.</source>
        <translation>Sušené kvasnice jsou uvedeny jako %1; počítá se %2 g, %3 g na sáček.</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 nemá název</translation>
    </message>
    <message>
        <source>recipe %1</source>
        <translation>recept %1</translation>
    </message>
    <message>
        <source>recipe &quot;%1&quot;</source>
        <translation>recept „%1“</translation>
    </message>
    <message>
        <source>no %1 in %2</source>
        <translation>chybí %1 (%2)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of %3 is not a number</source>
        <translation>%1 „%2“ (%3) není číslo</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of %3 is not in %4</source>
        <translation>%1 „%2“ (%3) není v %4</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of %3 is outside %4</source>
        <translation>%1 „%2“ (%3) je mimo rozsah %4</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>„%1“ nelze otevřít: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>not a BeerXML or BeerJSON recipe file</source>
        <translation>není to soubor receptu BeerXML ani BeerJSON</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>není to soubor</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, too large for a recipe</source>
        <translation>soubor je větší než %1 MiB, na recept příliš velký</translation>
    </message>
    <message>
        <source>the file is not valid %1 text</source>
        <translation>soubor není platný text %1</translation>
    </message>
    <message>
        <source>Recipe: %1, %2</source>
        <translation>Recept: %1, %2</translation>
    </message>
    <message>
        <source>no yeast</source>
        <translation>bez kvasnic</translation>
    </message>
    <message>
        <source>BeerJSON version %1 is not supported, only 1 to 3</source>
        <translation>BeerJSON verze %1 není podporována, jen 1 až 3</translation>
    </message>
    <message>
        <source>a recipe lists more than %1 fermentables</source>
        <translation>recept uvádí více než %1 zkvasitelných surovin</translation>
    </message>
    <message>
        <source>OG %1, estimated from the grain bill at %2 % efficiency.</source>
        <translation>Původní hustota %1, odhadnutá ze sypání při %2 % výtěžnosti.</translation>
    </message>
    <message>
        <source>OG %1, estimated from the fermentables.</source>
        <translation>Původní hustota %1, odhadnutá ze zkvasitelných surovin.</translation>
    </message>
    <message>
        <source>The recipe gives no original gravity and no grain bill to estimate it from; type it in.</source>
        <translation>Recept neuvádí původní hustotu ani sypání, ze kterého by šla odhadnout; zadejte ji.</translation>
    </message>
    <message>
        <source>The recipe gives no amount of its yeast that can be counted; one pack is counted.</source>
        <translation>Recept neuvádí množství kvasnic, které lze započítat; počítá se jedno balení.</translation>
    </message>
    <message>
        <source>The recipe names no yeast; one pack is counted.</source>
        <translation>Recept neuvádí žádné kvasnice; počítá se jedno balení.</translation>
    </message>
    <message numerus="yes">
        <source>The yeast is given as %1; it counts as %n packs of %2 ml.</source>
        <comment>The yeast is given as %1; it counts as %n pack of %2 ml.</comment>
        <translation>
            <numerusform>Kvasnice jsou uvedeny jako %1; počítá se %n balení po %2 ml.</numerusform>
            <numerusform>Kvasnice jsou uvedeny jako %1; počítají se %n balení po %2 ml.</numerusform>
            <numerusform>Kvasnice jsou uvedeny jako %1; počítá se %n balení po %2 ml.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recipe names %n yeasts; the first, &quot;%1&quot;, is used.</source>
        <comment>The recipe names %n yeast; the first, &quot;%1&quot;, is used.</comment>
        <translation>
            <numerusform>Recept uvádí %n druh kvasnic; použijí se první, „%1“.</numerusform>
            <numerusform>Recept uvádí %n druhy kvasnic; použijí se první, „%1“.</numerusform>
            <numerusform>Recept uvádí %n druhů kvasnic; použijí se první, „%1“.</numerusform>
        </translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Tekuté</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Sušené</translation>
    </message>
    <message>
        <source>Slurry</source>
        <translation>Kvasnicová kaše</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Šikmý agar</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Kultura</translation>
    </message>
    <message>
        <source>Dregs</source>
        <translation>Usazenina</translation>
    </message>
    <message numerus="yes">
        <source>%n pkg</source>
        <comment>%n pkg</comment>
        <translation>
            <numerusform>%n balení</numerusform>
            <numerusform>%n balení</numerusform>
            <numerusform>%n balení</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pkg</source>
        <translation>%1 balení</translation>
    </message>
</context>
<context>
    <name>RememberedChoices</name>
    <message>
        <source>The planner&apos;s choices could not be saved.</source>
        <translation>Volby plánovače se nepodařilo uložit.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Batch volume</source>
        <translation>Objem várky</translation>
    </message>
    <message>
        <source>Original gravity</source>
        <translation>Původní hustota mladiny</translation>
    </message>
    <message>
        <source>Type of fermentation</source>
        <translation>Typ kvašení</translation>
    </message>
    <message>
        <source>Initial cell count</source>
        <translation>Počáteční počet buněk</translation>
    </message>
    <message>
        <source>Viability</source>
        <translation>Životaschopnost</translation>
    </message>
    <message>
        <source>Starter gravity</source>
        <translation>Hustota startéru</translation>
    </message>
    <message>
        <source>Starter volume for the DME</source>
        <translation>Objem startéru pro extrakt</translation>
    </message>
    <message>
        <source>DME weight unit</source>
        <translation>Jednotka hmotnosti extraktu</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Várka</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>First Starter</source>
        <translation>První startér</translation>
    </message>
    <message>
        <source>Second Starter</source>
        <translation>Druhý startér</translation>
    </message>
    <message>
        <source>Third Starter</source>
        <translation>Třetí startér</translation>
    </message>
    <message>
        <source>Fourth Starter</source>
        <translation>Čtvrtý startér</translation>
    </message>
    <message>
        <source>Fifth Starter</source>
        <translation>Pátý startér</translation>
    </message>
    <message>
        <source>Sixth Starter</source>
        <translation>Šestý startér</translation>
    </message>
    <message>
        <source>Seventh Starter</source>
        <translation>Sedmý startér</translation>
    </message>
    <message>
        <source>Eighth Starter</source>
        <translation>Osmý startér</translation>
    </message>
    <message>
        <source>Ninth Starter</source>
        <translation>Devátý startér</translation>
    </message>
    <message>
        <source>Tenth Starter</source>
        <translation>Desátý startér</translation>
    </message>
    <message>
        <source>Always use sanitized equipment to prevent contamination.</source>
        <translation>Vždy používejte sanitované vybavení, abyste zabránili infekci.</translation>
    </message>
    <message>
        <source>Keep starter at appropriate temperature for your yeast strain.</source>
        <translation>Udržujte startér při teplotě vhodné pro váš kmen kvasnic.</translation>
    </message>
    <message>
        <source>A stirplate will yield better results than intermittent shaking.</source>
        <translation>Magnetická míchačka dá lepší výsledky než občasné protřepávání.</translation>
    </message>
    <message>
        <source>After the %1 starter is complete, prepare %2. Add the entire %1 starter to this new wort. </source>
        <translation>Až bude %1 startér hotový, připravte %2. Celý startér přidejte do této nové mladiny. </translation>
    </message>
    <message>
        <source>After the %1 starter is complete, chill it until the yeast settles and pour off the spent wort. Prepare %2 and add the yeast slurry to this new wort. </source>
        <translation>Až bude %1 startér hotový, zchlaďte ho, dokud se kvasnice neusadí, a slijte vyčerpanou mladinu. Připravte %2 a kvasnicovou kaši přidejte do této nové mladiny. </translation>
    </message>
    <message>
        <source>Your starter will produce enough yeast cells!</source>
        <translation>Váš startér vytvoří dost kvasinkových buněk!</translation>
    </message>
    <message>
        <source>Warning: Your starter will NOT produce enough yeast cells!</source>
        <translation>Pozor: Váš startér NEVYTVOŘÍ dost kvasinkových buněk!</translation>
    </message>
    <message>
        <source>Your yeast on hand is enough without a starter!</source>
        <translation>Vaše kvasnice stačí i bez startéru!</translation>
    </message>
    <message>
        <source>Warning: Your yeast on hand is NOT enough without a starter!</source>
        <translation>Pozor: Vaše kvasnice bez startéru NESTAČÍ!</translation>
    </message>
    <message>
        <source>You need %1 billion cells for your batch.</source>
        <translation>Pro várku potřebujete %1 mld. buněk.</translation>
    </message>
    <message>
        <source>Starting with %1 billion viable cells.</source>
        <translation>Začínáte s %1 mld. živých buněk.</translation>
    </message>
    <message>
        <source>Pitch Your Yeast</source>
        <translation>Zakvašení</translation>
    </message>
    <message>
        <source>No starter is needed: pitch your yeast with %1 billion viable cells directly into your main batch.</source>
        <translation>Startér není potřeba: zakvaste kvasnicemi s %1 mld. živých buněk přímo celou várku.</translation>
    </message>
    <message>
        <source>Your yeast on hand has only %1 billion viable cells out of %2 billion needed. Make a starter, or add more yeast, before you pitch.</source>
        <translation>Vaše kvasnice mají jen %1 mld. živých buněk z potřebných %2 mld. Před zakvašením připravte startér nebo přidejte další kvasnice.</translation>
    </message>
    <message>
        <source>Prepare DME</source>
        <translation>Navážení extraktu</translation>
    </message>
    <message>
        <source>Weigh out %1 of DME.</source>
        <translation>Navažte %1 sušeného sladového extraktu.</translation>
    </message>
    <message>
        <source>Add the DME to %1 of water. Boil for 10 minutes, then cool to room temperature. Add your yeast with %2 billion viable cells. </source>
        <translation>Extrakt rozmíchejte v %1 vody. Vařte 10 minut, pak zchlaďte na pokojovou teplotu. Přidejte kvasnice s %2 mld. živých buněk. </translation>
    </message>
    <message>
        <source>%1 of wort with the same gravity from %2 of DME</source>
        <translation>%1 mladiny stejné hustoty z %2 extraktu</translation>
    </message>
    <message>
        <source>Let the starter settle, decant most of the liquid, and pitch the yeast into your main batch.</source>
        <translation>Nechte startér usadit, slijte většinu tekutiny a kvasnicemi zakvaste várku.</translation>
    </message>
    <message>
        <source>Your starter will produce only %1 billion cells out of %2 billion needed. Consider using more starters or a larger volume.</source>
        <translation>Váš startér vytvoří jen %1 mld. buněk z potřebných %2 mld. Zvažte více kroků nebo větší objem.</translation>
    </message>
    <message>
        <source>Yeast Starter Instructions</source>
        <translation>Návod na kvasnicový startér</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Shrnutí:</translation>
    </message>
    <message>
        <source>Step-by-Step Instructions:</source>
        <translation>Postup krok za krokem:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>first</source>
        <translation>první</translation>
    </message>
    <message>
        <source>second</source>
        <translation>druhý</translation>
    </message>
    <message>
        <source>third</source>
        <translation>třetí</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>čtvrtý</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>pátý</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>šestý</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>sedmý</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>osmý</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>devátý</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>desátý</translation>
    </message>
    <message>
        <source>Brew day</source>
        <translation>Den vaření</translation>
    </message>
    <message>
        <source>For high gravity beers (OG &gt; %1), consider using even more yeast.</source>
        <translation>U silných piv (původní hustota &gt; %1) zvažte použití ještě více kvasnic.</translation>
    </message>
    <message>
        <source>Pitching the whole %1 starter adds %1 of fermented wort at about %2 and brings your %3 at %4 to %5 at about %6: decant it to keep your gravity.</source>
        <translation>Zakvašení celým startérem o objemu %1 přidá %1 prokvašené mladiny o hustotě asi %2 a z vašich %3 o hustotě %4 udělá %5 o hustotě asi %6: slijte ho, abyste hustotu udrželi.</translation>
    </message>
    <message>
        <source>1st step&apos;s starter volume</source>
        <translation>Objem startéru 1. kroku</translation>
    </message>
    <message>
        <source>2nd step&apos;s starter volume</source>
        <translation>Objem startéru 2. kroku</translation>
    </message>
    <message>
        <source>3rd step&apos;s starter volume</source>
        <translation>Objem startéru 3. kroku</translation>
    </message>
    <message>
        <source>Fix the batch first: %1.</source>
        <translation>Nejprve opravte várku: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You will have %1 billion cells after %n steps.</source>
        <comment>You will have %1 billion cells after %n step.</comment>
        <translation>
            <numerusform>Po %n kroku budete mít %1 mld. buněk.</numerusform>
            <numerusform>Po %n krocích budete mít %1 mld. buněk.</numerusform>
            <numerusform>Po %n krocích budete mít %1 mld. buněk.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n packs of %1 billion cells</source>
        <comment>%n pack of %1 billion cells</comment>
        <translation>
            <numerusform>%n balení po %1 mld. buněk</numerusform>
            <numerusform>%n balení po %1 mld. buněk</numerusform>
            <numerusform>%n balení po %1 mld. buněk</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 billion cells per pack</source>
        <translation>%1 mld. buněk v balení</translation>
    </message>
    <message>
        <source>%1 g at %2 billion cells per gram</source>
        <translation>%1 g po %2 mld. buněk na gram</translation>
    </message>
    <message>
        <source>%1 ml at %2 billion cells per ml, %3 % trub</source>
        <translation>%1 ml po %2 mld. buněk na ml, %3 % kalu</translation>
    </message>
    <message>
        <source>best before %1</source>
        <translation>minimální trvanlivost do %1</translation>
    </message>
    <message>
        <source>harvested %1</source>
        <translation>odebráno %1</translation>
    </message>
    <message>
        <source>made %1</source>
        <translation>vyrobeno %1</translation>
    </message>
    <message>
        <source>%1 % viable</source>
        <translation>%1 % živých</translation>
    </message>
    <message>
        <source>%1: %2 billion viable cells</source>
        <translation>%1: %2 mld. živých buněk</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 krok</translation>
    </message>
    <message>
        <source>Pitch rate</source>
        <translation>Dávka kvasnic</translation>
    </message>
    <message>
        <source>Between steps and at pitching</source>
        <translation>Mezi kroky a při zakvašení</translation>
    </message>
    <message>
        <source>Your dry yeast on hand has only %1 billion viable cells out of %2 billion needed: pitch more of it rather than a starter.</source>
        <translation>Vaše sušené kvasnice mají jen %1 mld. živých buněk z potřebných %2 mld.: místo startéru zakvaste více kvasnic.</translation>
    </message>
    <message>
        <source>Warning: Your dry yeast on hand is NOT enough: pitch more sachets!</source>
        <translation>Pozor: Vaše sušené kvasnice NESTAČÍ: zakvaste více sáčků!</translation>
    </message>
    <message>
        <source>jar of %1 from the yeast bank, generation %2</source>
        <translation>sklenice %1 z kvasnicové banky, generace %2</translation>
    </message>
    <message>
        <source>jar from the yeast bank, generation %1</source>
        <translation>sklenice z kvasnicové banky, generace %1</translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Yeast Starter Report</source>
        <translation>Zpráva o startéru</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Kopírovat zprávu</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Tisk…</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Vytisknout zprávu</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Export do PDF…</translation>
    </message>
    <message>
        <source>Export report as PDF</source>
        <translation>Exportovat zprávu do PDF</translation>
    </message>
    <message>
        <source>Copied the report</source>
        <translation>Zpráva zkopírována</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>Zpráva vytištěna</translation>
    </message>
    <message>
        <source>Printed the report to %1</source>
        <translation>Zpráva vytištěna do %1</translation>
    </message>
    <message>
        <source>Could not print the report</source>
        <translation>Zprávu se nepodařilo vytisknout</translation>
    </message>
    <message>
        <source>Could not print the report to %1</source>
        <translation>Zprávu se nepodařilo vytisknout do %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 se nepodařilo uložit: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Uloženo: %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Krok %1</translation>
    </message>
</context>
<context>
    <name>ScheduleCalendar</name>
    <message>
        <source>Orvanel Tavrin: the starter for %1</source>
        <translation>Orvanel Tavrin: startér pro %1</translation>
    </message>
    <message>
        <source>the calendar could not be made (%1)</source>
        <translation>kalendář se nepodařilo vytvořit (%1)</translation>
    </message>
    <message>
        <source>Could not export the schedule to “%1”: %2</source>
        <translation>Harmonogram se nepodařilo exportovat do „%1“: %2</translation>
    </message>
    <message>
        <source>Calendars (*.ics);;All files (*)</source>
        <translation>Kalendáře (*.ics);;Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>ScheduleTimeline</name>
    <message>
        <source>Brew Day:</source>
        <translation>Den vaření:</translation>
    </message>
    <message>
        <source>Pitching Time:</source>
        <translation>Čas zakvašení:</translation>
    </message>
</context>
<context>
    <name>StarterPlanner</name>
    <message>
        <source>Starter Planner</source>
        <translation>Plánovač startéru</translation>
    </message>
    <message>
        <source>From the Calculator</source>
        <translation>Z kalkulačky</translation>
    </message>
    <message>
        <source>Yeast Cells needed [billions]:</source>
        <translation>Potřebné kvasinkové buňky [mld.]:</translation>
    </message>
    <message>
        <source>Gravity of Starter [SG]:</source>
        <translation>Hustota startéru [SG]:</translation>
    </message>
    <message>
        <source>Pitch Rate</source>
        <translation>Dávka kvasnic</translation>
    </message>
    <message>
        <source>Pitch Rate:</source>
        <translation>Dávka kvasnic:</translation>
    </message>
    <message>
        <source>Yeast on Hand</source>
        <translation>Dostupné kvasnice</translation>
    </message>
    <message>
        <source>Add Yeast</source>
        <translation>Přidat kvasnice</translation>
    </message>
    <message>
        <source>%1 source</source>
        <translation>%1 zdroj</translation>
    </message>
    <message>
        <source>Kind of %1 source</source>
        <translation>Druh %1 zdroje</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove %1 source</source>
        <translation>Odebrat %1 zdroj</translation>
    </message>
    <message>
        <source>of %1 source</source>
        <translation>%1 zdroje</translation>
    </message>
    <message>
        <source>Viability from date</source>
        <translation>Životaschopnost podle data</translation>
    </message>
    <message>
        <source>Viability of %1 source from date</source>
        <translation>Životaschopnost %1 zdroje podle data</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Omezení</translation>
    </message>
    <message>
        <source>Extra Cells to Harvest [billions]:</source>
        <translation>Buňky navíc k odběru [mld.]:</translation>
    </message>
    <message>
        <source>Largest Vessel:</source>
        <translation>Největší nádoba:</translation>
    </message>
    <message>
        <source>Volume Increment:</source>
        <translation>Krok objemu:</translation>
    </message>
    <message>
        <source>Most Steps:</source>
        <translation>Nejvíce kroků:</translation>
    </message>
    <message>
        <source>Method of Aeration:</source>
        <translation>Způsob provzdušnění:</translation>
    </message>
    <message>
        <source>Between Steps:</source>
        <translation>Mezi kroky:</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Use this plan</source>
        <translation>Použít tento plán</translation>
    </message>
    <message>
        <source>Cells after Each Step</source>
        <translation>Buňky po každém kroku</translation>
    </message>
    <message>
        <source>The chart is not available.</source>
        <translation>Graf není k dispozici.</translation>
    </message>
    <message>
        <source>Other Step Counts</source>
        <translation>Jiné počty kroků</translation>
    </message>
    <message>
        <source>No other step count reaches the target.</source>
        <translation>Žádný jiný počet kroků cíle nedosáhne.</translation>
    </message>
    <message>
        <source>Methods of Aeration Compared</source>
        <translation>Srovnání způsobů provzdušnění</translation>
    </message>
    <message>
        <source>The plan&apos;s volumes, %1 %2, under each method:</source>
        <translation>Objemy plánu, %1 %2, při každém způsobu:</translation>
    </message>
    <message>
        <source>No plan to compare.</source>
        <translation>Žádný plán ke srovnání.</translation>
    </message>
    <message>
        <source>%1; target %2 billion</source>
        <translation>%1; cíl %2 mld.</translation>
    </message>
    <message>
        <source>Gravity of Starter [%1]:</source>
        <translation>Hustota startéru [%1]:</translation>
    </message>
    <message>
        <source>Starting Viable Cells [billions]:</source>
        <translation>Živé buňky na začátku [mld.]:</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Product of %1 source</source>
        <translation>Produkt %1 zdroje</translation>
    </message>
    <message>
        <source>%1 Total cells at Finish [billions]:</source>
        <translation>%1: buňky na konci [mld.]:</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Hustota kaše</translation>
    </message>
    <message>
        <source>Thickness of %1 source</source>
        <translation>Hustota kaše %1 zdroje</translation>
    </message>
    <message>
        <source>The date printed is</source>
        <translation>Vytištěné datum je</translation>
    </message>
    <message>
        <source>The date printed on %1 source is</source>
        <translation>Vytištěné datum %1 zdroje je</translation>
    </message>
    <message>
        <source>Plan a starter from dry yeast</source>
        <translation>Naplánovat startér ze sušených kvasnic</translation>
    </message>
    <message>
        <source>Makers advise pitching dry yeast straight after rehydrating it, more sachets rather than a starter; a starter from it is planned only when this is on.</source>
        <translation>Výrobci doporučují zakvasit sušené kvasnice hned po rehydrataci, raději více sáčků než startér; startér z nich se naplánuje, jen když je toto zapnuto.</translation>
    </message>
    <message>
        <source>Keep in the Yeast Bank</source>
        <translation>Uložit do kvasnicové banky</translation>
    </message>
    <message>
        <source>Keep the harvested cells in the yeast bank</source>
        <translation>Uložit odebrané buňky do kvasnicové banky</translation>
    </message>
</context>
<context>
    <name>StarterPlannerState</name>
    <message>
        <source>Volume</source>
        <translation>Objem</translation>
    </message>
    <message>
        <source>DME</source>
        <translation>Extrakt</translation>
    </message>
    <message>
        <source>Inoculation Rate [Millions/ml]</source>
        <translation>Počáteční koncentrace [mil./ml]</translation>
    </message>
    <message>
        <source>New cells created [billions]</source>
        <translation>Nové buňky [mld.]</translation>
    </message>
    <message>
        <source>Total cells at Finish [billions]</source>
        <translation>Buňky na konci [mld.]</translation>
    </message>
    <message>
        <source>Growth Factor</source>
        <translation>Faktor růstu</translation>
    </message>
    <message>
        <source>Viable cells: none until the fields are right</source>
        <translation>Živé buňky: žádné, dokud nebudou pole v pořádku</translation>
    </message>
    <message>
        <source>Viable cells: %1 billion</source>
        <translation>Živé buňky: %1 mld.</translation>
    </message>
    <message>
        <source>No starter needed: the %1 billion cells on hand reach the %2 billion needed.</source>
        <translation>Startér není potřeba: dostupných %1 mld. buněk pokryje potřebných %2 mld.</translation>
    </message>
    <message>
        <source>Enough: %1 billion cells at the finish, for %2 billion needed.</source>
        <translation>Dost: %1 mld. buněk na konci, potřeba je %2 mld.</translation>
    </message>
    <message>
        <source>more steps would reach it.</source>
        <translation>více kroků by ho dosáhlo.</translation>
    </message>
    <message>
        <source>another method of aeration would reach it.</source>
        <translation>jiný způsob provzdušnění by ho dosáhl.</translation>
    </message>
    <message>
        <source>the largest vessel limits it.</source>
        <translation>omezuje to největší nádoba.</translation>
    </message>
    <message>
        <source>Short by %1 billion cells of the %2 billion needed: %3</source>
        <translation>Chybí %1 mld. buněk z potřebných %2 mld.: %3</translation>
    </message>
    <message>
        <source>No plan: check the pitch rate.</source>
        <translation>Žádný plán: zkontrolujte dávku kvasnic.</translation>
    </message>
    <message>
        <source>No plan: %1 has &quot;%2&quot; not right: %3</source>
        <translation>Žádný plán: %1 – „%2“ není v pořádku: %3</translation>
    </message>
    <message>
        <source>No plan: the calculator&apos;s cells needed are not a number.</source>
        <translation>Žádný plán: potřebné buňky z kalkulačky nejsou číslo.</translation>
    </message>
    <message>
        <source>No plan: the calculator&apos;s starter gravity is not a number.</source>
        <translation>Žádný plán: hustota startéru z kalkulačky není číslo.</translation>
    </message>
    <message>
        <source>No plan: check the extra cells to harvest.</source>
        <translation>Žádný plán: zkontrolujte buňky navíc k odběru.</translation>
    </message>
    <message>
        <source>No plan: check the largest vessel.</source>
        <translation>Žádný plán: zkontrolujte největší nádobu.</translation>
    </message>
    <message>
        <source>No plan: check the volume increment.</source>
        <translation>Žádný plán: zkontrolujte krok objemu.</translation>
    </message>
    <message>
        <source>No plan: check the most steps.</source>
        <translation>Žádný plán: zkontrolujte nejvyšší počet kroků.</translation>
    </message>
    <message>
        <source>the calculator&apos;s pack</source>
        <translation>balení z kalkulačky</translation>
    </message>
    <message>
        <source>the %1 source</source>
        <translation>%1 zdroj</translation>
    </message>
    <message>
        <source>No plan: the yeast on hand holds no viable cells.</source>
        <translation>Žádný plán: dostupné kvasnice nemají žádné živé buňky.</translation>
    </message>
    <message>
        <source>No plan: the yeast on hand holds no viable cells: %1.</source>
        <translation>Žádný plán: dostupné kvasnice nemají žádné živé buňky: %1.</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 %5 of DME, %6 billion cells</source>
        <translation>%1: %2 %3, %4 %5 extraktu, %6 mld. buněk</translation>
    </message>
    <message>
        <source>%1 Step</source>
        <translation>%1 krok</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Není potřeba</translation>
    </message>
    <message>
        <source>Total wort:</source>
        <translation>Mladina celkem:</translation>
    </message>
    <message>
        <source>Total DME:</source>
        <translation>Extrakt celkem:</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Buňky</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>mld.</translation>
    </message>
    <message>
        <source>On hand</source>
        <translation>K dispozici</translation>
    </message>
    <message>
        <source>Without a starter: add %1 (or %2 g of dry yeast) to what you have</source>
        <translation>Bez startéru: přidejte k tomu, co máte, %1 (nebo %2 g sušených kvasnic)</translation>
    </message>
    <message>
        <source>%1 g is %2 sachets of %3 g.</source>
        <translation>%1 g je %2 sáčků po %3 g.</translation>
    </message>
    <message numerus="yes">
        <source>%n fresh packs</source>
        <comment>%n fresh pack</comment>
        <translation>
            <numerusform>%n čerstvé balení</numerusform>
            <numerusform>%n čerstvá balení</numerusform>
            <numerusform>%n čerstvých balení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n volumes per step: choose %1 %2 or less.</source>
        <comment>At most %n volume per step: choose %1 %2 or less.</comment>
        <translation>
            <numerusform>Nejvýše %n objem na krok: zvolte %1 %2 nebo méně.</numerusform>
            <numerusform>Nejvýše %n objemy na krok: zvolte %1 %2 nebo méně.</numerusform>
            <numerusform>Nejvýše %n objemů na krok: zvolte %1 %2 nebo méně.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n volumes per step: choose %1 %2 or more.</source>
        <comment>At most %n volume per step: choose %1 %2 or more.</comment>
        <translation>
            <numerusform>Nejvýše %n objem na krok: zvolte %1 %2 nebo více.</numerusform>
            <numerusform>Nejvýše %n objemy na krok: zvolte %1 %2 nebo více.</numerusform>
            <numerusform>Nejvýše %n objemů na krok: zvolte %1 %2 nebo více.</numerusform>
        </translation>
    </message>
    <message>
        <source>the calculator&apos;s pack is too old to hold living cells</source>
        <translation>balení z kalkulačky je příliš staré na živé buňky</translation>
    </message>
    <message>
        <source>the calculator&apos;s pack holds none</source>
        <translation>balení z kalkulačky nemá žádné živé buňky</translation>
    </message>
    <message>
        <source>the %1 source is too old to hold living cells</source>
        <translation>%1 zdroj je příliš starý na živé buňky</translation>
    </message>
    <message>
        <source>the %1 source holds none</source>
        <translation>%1 zdroj nemá žádné živé buňky</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <comment>%n step</comment>
        <translation>
            <numerusform>%n krok</numerusform>
            <numerusform>%n kroky</numerusform>
            <numerusform>%n kroků</numerusform>
        </translation>
    </message>
    <message>
        <source>Pitch %1 ml of this slurry for the %2 billion cells needed.</source>
        <translation>Zakvaste %1 ml této kvasnicové kaše pro potřebných %2 mld. buněk.</translation>
    </message>
    <message>
        <source>The %1 ml on hand are enough: no starter is needed.</source>
        <translation>%1 ml, které máte, stačí: startér není potřeba.</translation>
    </message>
    <message>
        <source>With %1 ml on hand a starter is needed, or more slurry.</source>
        <translation>S %1 ml, které máte, je potřeba startér nebo více kvasnicové kaše.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2; no count until its fields are right.</source>
        <translation>Kvasnice: %1 je %2; počet buněk chybí, dokud nejsou pole v pořádku.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2, %3 billion viable cells; its viability follows the model %4.</source>
        <translation>Kvasnice: %1 je %2, %3 mld. živých buněk; životaschopnost se řídí modelem %4.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2, %3 billion living cells, counted whole without the date on the sachet.</source>
        <translation>Kvasnice: %1 je %2, %3 mld. živých buněk, bez data na sáčku počítáno celé.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2, %3 billion viable cells at the viability typed, by no ageing model.</source>
        <translation>Kvasnice: %1 je %2, %3 mld. živých buněk při zadané životaschopnosti, bez modelu stárnutí.</translation>
    </message>
    <message>
        <source>Its maker publishes no count: it is counted at the least dry yeast makers guarantee, %1 billion living cells per gram.</source>
        <translation>Výrobce neuvádí počet buněk: počítá se s minimem, které výrobci sušených kvasnic zaručují, %1 mld. živých buněk na gram.</translation>
    </message>
    <message>
        <source>It is counted at its maker&apos;s %1 billion living cells per gram.</source>
        <translation>Počítá se s %1 mld. živých buněk na gram, které uvádí výrobce.</translation>
    </message>
    <message>
        <source>No starter for dry yeast: the %1 billion cells on hand fall short of the %2 billion needed, so pitch more sachets; a starter from dry yeast is planned only when you ask for one.</source>
        <translation>Žádný startér ze sušených kvasnic: %1 mld. buněk, které máte, nestačí na potřebných %2 mld., zakvaste tedy více sáčků; startér ze sušených kvasnic se naplánuje, jen když o něj požádáte.</translation>
    </message>
    <message>
        <source>Harvested from the starter of %1.</source>
        <translation>Odebráno ze startéru pro %1.</translation>
    </message>
    <message>
        <source>this batch</source>
        <translation>tuto várku</translation>
    </message>
    <message>
        <source>The %1 billion extra cells can go into the yeast bank as a jar of generation %2, dated today; it is counted at %3 billion cells per ml, so change its volume once you have measured it.</source>
        <translation>%1 mld. buněk navíc může jít do kvasnicové banky jako sklenice generace %2 s dnešním datem; počítá se s %3 mld. buněk na ml, takže její objem změňte, jakmile ho změříte.</translation>
    </message>
    <message>
        <source>No plan makes extra cells to harvest.</source>
        <translation>Žádný plán nevytváří buňky navíc k odběru.</translation>
    </message>
    <message>
        <source>Kept in the yeast bank: %1.</source>
        <translation>Uloženo do kvasnicové banky: %1.</translation>
    </message>
    <message>
        <source>The unread bank was kept aside as “%1”.</source>
        <translation>Nepřečtená banka byla odložena jako „%1“.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion living cells per gram; its maker publishes no count.</source>
        <translation>Počítá se s vaším vlastním údajem %1 mld. živých buněk na gram; výrobce počet buněk neuvádí.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion living cells per gram, not its maker&apos;s %2.</source>
        <translation>Počítá se s vaším vlastním údajem %1 mld. živých buněk na gram, ne s %2 mld. od výrobce.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion cells per pack; its maker publishes no count.</source>
        <translation>Počítá se s vaším vlastním údajem %1 mld. buněk v balení; výrobce počet buněk neuvádí.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion cells per pack, not its maker&apos;s %2.</source>
        <translation>Počítá se s vaším vlastním údajem %1 mld. buněk v balení, ne s %2 mld. od výrobce.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion cells per ml, not its product&apos;s %2.</source>
        <translation>Počítá se s vaším vlastním údajem %1 mld. buněk na ml, ne s %2 mld. z údajů produktu.</translation>
    </message>
    <message>
        <source>From the yeast bank: generation %1.</source>
        <translation>Z kvasnicové banky: generace %1.</translation>
    </message>
    <message>
        <source>From the yeast bank: %1, generation %2.</source>
        <translation>Z kvasnicové banky: %1, generace %2.</translation>
    </message>
</context>
<context>
    <name>StoreBackEnd</name>
    <message>
        <source>no space is left on the disk</source>
        <translation>na disku nezbývá žádné volné místo</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>diskový limit je vyčerpán</translation>
    </message>
    <message>
        <source>the file would be larger than the disk allows</source>
        <translation>soubor by byl větší, než disk dovoluje</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk je jen pro čtení</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>přístup odepřen</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disk hlásí chybu vstupu/výstupu</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>název je příliš dlouhý</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>složka neexistuje</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is left as it is</source>
        <translation>%1 není běžný soubor a zůstává, jak je</translation>
    </message>
    <message>
        <source>cannot create the folder of %1</source>
        <translation>složku pro %1 nelze vytvořit</translation>
    </message>
</context>
<context>
    <name>Tavrin</name>
    <message>
        <source>Orvanel Tavrin</source>
        <translation>Orvanel Tavrin</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Formulas after the yeast pitching and starter work of Chris White, Jamil Zainasheff and Kai Troester</source>
        <translation>Vzorce podle prací Chrise Whitea, Jamila Zainasheffa a Kaie Troestera o zakvašování a startérech</translation>
    </message>
    <message>
        <source>Wort Properties</source>
        <translation>Mladina</translation>
    </message>
    <message>
        <source>Type of Fermentation:</source>
        <translation>Typ kvašení:</translation>
    </message>
    <message>
        <source>Pitch Rate:</source>
        <translation>Dávka kvasnic:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Batch Volume:</source>
        <translation>Objem várky:</translation>
    </message>
    <message>
        <source>Original Gravity [SG]:</source>
        <translation>Původní hustota [SG]:</translation>
    </message>
    <message>
        <source>Optimal Pitching Rate [million/ml]:</source>
        <translation>Optimální dávka kvasnic [mil./ml]:</translation>
    </message>
    <message>
        <source>Yeast Cells needed [billions]:</source>
        <translation>Potřebné kvasinkové buňky [mld.]:</translation>
    </message>
    <message>
        <source>Liquid Yeast Properties</source>
        <translation>Tekuté kvasnice</translation>
    </message>
    <message>
        <source>Calculate Viability from Date</source>
        <translation>Spočítat životaschopnost z data</translation>
    </message>
    <message>
        <source>Initial Cell Count [billions]:</source>
        <translation>Počáteční počet buněk [mld.]:</translation>
    </message>
    <message>
        <source>Production Date:</source>
        <translation>Datum výroby:</translation>
    </message>
    <message>
        <source>Viability %:</source>
        <translation>Životaschopnost %:</translation>
    </message>
    <message>
        <source>Viable Cell Count [billions]:</source>
        <translation>Počet živých buněk [mld.]:</translation>
    </message>
    <message>
        <source>DME Calculator</source>
        <translation>Výpočet extraktu</translation>
    </message>
    <message>
        <source>Gravity of Starter [SG]:</source>
        <translation>Hustota startéru [SG]:</translation>
    </message>
    <message>
        <source>Volume of starter:</source>
        <translation>Objem startéru:</translation>
    </message>
    <message>
        <source>Amount of DME to add:</source>
        <translation>Množství extraktu:</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Růst</translation>
    </message>
    <message>
        <source>%1 Step</source>
        <translation>%1 krok</translation>
    </message>
    <message>
        <source>Method of Aeration:</source>
        <translation>Způsob provzdušnění:</translation>
    </message>
    <message>
        <source>Starter Volume:</source>
        <translation>Objem startéru:</translation>
    </message>
    <message>
        <source>Inoculation Rate [Millions/ml]:</source>
        <translation>Počáteční koncentrace [mil./ml]:</translation>
    </message>
    <message>
        <source>New cells created [billions]:</source>
        <translation>Nové buňky [mld.]:</translation>
    </message>
    <message>
        <source>Total cells at Finish [billions]:</source>
        <translation>Buňky na konci [mld.]:</translation>
    </message>
    <message>
        <source>Growth Factor:</source>
        <translation>Faktor růstu:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>%1 packs</source>
        <translation>%1 balení</translation>
    </message>
    <message>
        <source>Yeast on hand: %1, %2 billion</source>
        <translation>Dostupné kvasnice: %1, %2 mld.</translation>
    </message>
    <message>
        <source>Yeast on hand: %1, not counted until the Starter Planner&apos;s fields are right</source>
        <translation>Dostupné kvasnice: %1, nezapočteno, dokud nebudou pole v plánovači v pořádku</translation>
    </message>
    <message>
        <source>Brew Day:</source>
        <translation>Den vaření:</translation>
    </message>
    <message>
        <source>Original Gravity [%1]:</source>
        <translation>Původní hustota [%1]:</translation>
    </message>
    <message>
        <source>Gravity of Starter [%1]:</source>
        <translation>Hustota startéru [%1]:</translation>
    </message>
    <message numerus="yes">
        <source>Plan used: Growth now holds its %n steps.</source>
        <comment>Plan used: Growth now holds its step.</comment>
        <translation>
            <numerusform>Plán použit: Růst nyní obsahuje krok z plánu.</numerusform>
            <numerusform>Plán použit: Růst nyní obsahuje %n kroky z plánu.</numerusform>
            <numerusform>Plán použit: Růst nyní obsahuje %n kroků z plánu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ale, hybrid or lager. It sets the calculator&apos;s pitch rate: 0.75, 1.0 or 1.5 million cells per ml per degree Plato.</source>
        <translation>Svrchní, hybridní nebo spodní kvašení. Určuje dávku kvasnic kalkulačky: 0,75, 1,0 nebo 1,5 mil. buněk na ml a stupeň Plato.</translation>
    </message>
    <message>
        <source>Result: the cells to pitch per ml of wort, in millions: the pitch rate times the wort&apos;s degrees Plato.</source>
        <translation>Výsledek: buňky k zakvašení na ml mladiny, v milionech: dávka kvasnic krát stupně Plato mladiny.</translation>
    </message>
    <message>
        <source>Result: the cells the batch needs, in billions: degrees Plato times the pitch rate times the ml of wort, divided by 1000.</source>
        <translation>Výsledek: buňky, které várka potřebuje, v miliardách: stupně Plato krát dávka kvasnic krát ml mladiny, děleno 1000.</translation>
    </message>
    <message>
        <source>When ticked, the viability is counted from the production date to the brew day instead of typed.</source>
        <translation>Je-li zaškrtnuto, životaschopnost se místo zadání spočítá od data výroby do dne vaření.</translation>
    </message>
    <message>
        <source>The day the yeast was made, as printed on the pack; counted to the brew day when the viability comes from the date.</source>
        <translation>Den výroby kvasnic, jak je vytištěn na balení; počítá se do dne vaření, když se životaschopnost odvozuje z data.</translation>
    </message>
    <message>
        <source>Result: the initial cell count times the viability, in billions.</source>
        <translation>Výsledek: počáteční počet buněk krát životaschopnost, v miliardách.</translation>
    </message>
    <message>
        <source>Result: the dry malt extract that gives this volume this gravity, at 44 gravity points per pound per gallon.</source>
        <translation>Výsledek: sušený sladový extrakt, který tomuto objemu dá tuto hustotu, při 44 bodech hustoty na libru a galon.</translation>
    </message>
    <message>
        <source>How this step is aerated, which also chooses the model its growth is worked out with; the Manual compares them.</source>
        <translation>Jak se tento krok provzdušňuje; tím se volí i model, podle kterého se počítá růst. Příručka je porovnává.</translation>
    </message>
    <message>
        <source>Result: the cells at the start of this step per ml of its wort, in millions.</source>
        <translation>Výsledek: buňky na začátku tohoto kroku na ml jeho mladiny, v milionech.</translation>
    </message>
    <message>
        <source>Result: the cells this step grows, in billions.</source>
        <translation>Výsledek: buňky, které v tomto kroku narostou, v miliardách.</translation>
    </message>
    <message>
        <source>Result: the cells at the end of this step, in billions; green once they reach the cells needed.</source>
        <translation>Výsledek: buňky na konci tohoto kroku, v miliardách; zelené, jakmile dosáhnou potřebného počtu.</translation>
    </message>
    <message>
        <source>Result: the new cells of this step per cell it started with.</source>
        <translation>Výsledek: nové buňky tohoto kroku na každou buňku, se kterou začal.</translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <comment>%n source</comment>
        <translation>
            <numerusform>%n zdroj</numerusform>
            <numerusform>%n zdroje</numerusform>
            <numerusform>%n zdrojů</numerusform>
        </translation>
    </message>
    <message>
        <source>Yeast Product</source>
        <translation>Kvasnicový produkt</translation>
    </message>
    <message>
        <source>A product from the catalogue sets the pack&apos;s count and how it ages by its maker&apos;s figures.</source>
        <translation>Produkt z katalogu nastaví počet buněk v balení a jeho stárnutí podle údajů výrobce.</translation>
    </message>
    <message>
        <source>The rate the cells needed are worked out with, in million cells per ml per degree Plato: the calculator&apos;s rate for the type, a rate for strong worts, the yeast makers&apos; rate, or your own from %1 to %2.</source>
        <translation>Dávka, ze které se počítají potřebné buňky, v mil. buněk na ml a stupeň Plato: dávka kalkulačky podle typu kvašení, dávka pro silné mladiny, dávka výrobců kvasnic nebo vaše vlastní od %1 do %2.</translation>
    </message>
    <message>
        <source>The wort you will pitch the yeast into, in the unit chosen in Preferences; from %1 to %2 liters (%3 gallons).</source>
        <translation>Mladina, kterou zakvasíte, v jednotce z předvoleb; od %1 do %2 litrů (%3 galonů).</translation>
    </message>
    <message>
        <source>The gravity of the wort before fermentation, in the unit chosen in Preferences; from %1 to %2 SG (%3 to %4 degrees Plato).</source>
        <translation>Původní hustota mladiny před kvašením, v jednotce z předvoleb; od %1 do %2 SG (%3 až %4 stupňů Plato).</translation>
    </message>
    <message>
        <source>The cells in the pack when it was made, in billions, from %1 to %2; about 100 in a standard liquid pack.</source>
        <translation>Buňky v balení v době výroby, v miliardách, od %1 do %2; asi 100 v běžném balení tekutých kvasnic.</translation>
    </message>
    <message>
        <source>The share of the pack&apos;s cells still alive, a whole number from %1 to %2; counted from the date when the box above is ticked.</source>
        <translation>Podíl dosud živých buněk v balení, celé číslo od %1 do %2; spočítá se z data, je-li zaškrtnuto políčko nad ním.</translation>
    </message>
    <message>
        <source>The gravity of the starter wort, from %1 to %2 SG; 1.036 to 1.040 is usual.</source>
        <translation>Hustota mladiny startéru, od %1 do %2 SG; obvykle 1,036 až 1,040.</translation>
    </message>
    <message>
        <source>How much starter wort the DME is for, in the starter unit chosen in Preferences; from %1 to %2 liters.</source>
        <translation>Kolik mladiny startéru má extrakt dát, v jednotce startéru z předvoleb; od %1 do %2 litrů.</translation>
    </message>
    <message>
        <source>The wort of this step, from %1 to %2 liters in the starter unit; 0 leaves the step out.</source>
        <translation>Mladina tohoto kroku, od %1 do %2 litrů v jednotce startéru; 0 krok vynechá.</translation>
    </message>
    <message>
        <source>The day you pitch the yeast; today until you pick another. The line under it says which moment the viability is counted to.</source>
        <translation>Den, kdy zakvasíte; dnešek, dokud nevyberete jiný. Řádek pod ním říká, k jakému okamžiku se počítá životaschopnost.</translation>
    </message>
</context>
<context>
    <name>TavrinApp</name>
    <message>
        <source>No Recent Batches</source>
        <translation>Žádné nedávné várky</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vymazat seznam</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Najednou lze otevřít jen jeden soubor.</translation>
    </message>
    <message>
        <source>“%1” is not a file that can be opened.</source>
        <translation>„%1“ není soubor, který lze otevřít.</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Exportovat harmonogram</translation>
    </message>
    <message>
        <source>Exported the schedule to “%1”.</source>
        <translation>Harmonogram exportován do „%1“.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Znovu: %1</translation>
    </message>
    <message>
        <source>“%1” was not opened while a question is open; answer it, then open the file again.</source>
        <translation>Soubor „%1“ nebyl otevřen, protože čeká otevřená otázka; odpovězte na ni a pak soubor otevřete znovu.</translation>
    </message>
</context>
<context>
    <name>TavrinState</name>
    <message>
        <source>The production date cannot be after the brew day, %1.</source>
        <translation>Datum výroby nesmí být po dni vaření (%1).</translation>
    </message>
    <message>
        <source>Batch Volume</source>
        <translation>Objem várky</translation>
    </message>
    <message>
        <source>Original Gravity</source>
        <translation>Původní hustota</translation>
    </message>
    <message>
        <source>Initial Cell Count</source>
        <translation>Počáteční počet buněk</translation>
    </message>
    <message>
        <source>Gravity of Starter</source>
        <translation>Hustota startéru</translation>
    </message>
    <message>
        <source>Volume of Starter</source>
        <translation>Objem startéru</translation>
    </message>
    <message>
        <source>Viability</source>
        <translation>Životaschopnost</translation>
    </message>
    <message>
        <source>1st Step Volume</source>
        <translation>Objem 1. kroku</translation>
    </message>
    <message>
        <source>2nd Step Volume</source>
        <translation>Objem 2. kroku</translation>
    </message>
    <message>
        <source>3rd Step Volume</source>
        <translation>Objem 3. kroku</translation>
    </message>
    <message>
        <source>Custom Pitch Rate</source>
        <translation>Vlastní dávka kvasnic</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Balení</translation>
    </message>
    <message>
        <source>Extra Cells to Harvest</source>
        <translation>Buňky navíc k odběru</translation>
    </message>
    <message>
        <source>Largest Vessel</source>
        <translation>Největší nádoba</translation>
    </message>
    <message>
        <source>Volume Increment</source>
        <translation>Krok objemu</translation>
    </message>
    <message>
        <source>Yeast on Hand</source>
        <translation>Dostupné kvasnice</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Apply Recipe</source>
        <translation>Použití receptu</translation>
    </message>
    <message>
        <source>Viability from Date</source>
        <translation>Životaschopnost z data</translation>
    </message>
    <message>
        <source>Production Date</source>
        <translation>Datum výroby</translation>
    </message>
    <message>
        <source>Brew Day</source>
        <translation>Den vaření</translation>
    </message>
    <message>
        <source>Type of Fermentation</source>
        <translation>Typ kvašení</translation>
    </message>
    <message>
        <source>Method of Aeration</source>
        <translation>Způsob provzdušnění</translation>
    </message>
    <message>
        <source>Use This Plan</source>
        <translation>Použít tento plán</translation>
    </message>
    <message>
        <source>Pitch Rate</source>
        <translation>Dávka kvasnic</translation>
    </message>
    <message>
        <source>Most Steps</source>
        <translation>Nejvíce kroků</translation>
    </message>
    <message>
        <source>Planner Method of Aeration</source>
        <translation>Způsob provzdušnění v plánovači</translation>
    </message>
    <message>
        <source>Between Steps</source>
        <translation>Mezi kroky</translation>
    </message>
    <message>
        <source>Add Yeast</source>
        <translation>Přidat kvasnice</translation>
    </message>
    <message>
        <source>Remove Yeast</source>
        <translation>Odebrat kvasnice</translation>
    </message>
    <message>
        <source>New Batch</source>
        <translation>Nová várka</translation>
    </message>
    <message>
        <source>%1 is not in the catalogue; its cells are counted from the fields as they are.</source>
        <translation>%1 není v katalogu; buňky se počítají z polí tak, jak jsou.</translation>
    </message>
    <message>
        <source>Too large to be a number. Calculated as %1.</source>
        <translation>Příliš velké na číslo. Počítá se s %1.</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Čteno jako %1.</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <translation>%1 až %2 %3</translation>
    </message>
    <message>
        <source>Outside %1, so nothing is counted from it.</source>
        <translation>Mimo %1, proto se z toho nic nepočítá.</translation>
    </message>
    <message>
        <source>%1 is outside %2</source>
        <translation>%1 je mimo %2</translation>
    </message>
    <message>
        <source>Starter from Dry Yeast</source>
        <translation>Startér ze sušených kvasnic</translation>
    </message>
    <message>
        <source>The computer&apos;s clock says %1, but a batch&apos;s dates run from %2 to %3: its days start on %4 instead; set the clock, or pick the dates.</source>
        <translation>Hodiny počítače ukazují rok %1, ale data várky jsou jen od %2 do %3: její dny proto začínají %4; nastavte hodiny nebo vyberte data.</translation>
    </message>
    <message>
        <source>no year</source>
        <translation>žádný rok</translation>
    </message>
    <message>
        <source>Add Yeast from the Bank</source>
        <translation>Přidat kvasnice z banky</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Open navigation menu</source>
        <translation>Otevřít navigační nabídku</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>TransientMessage</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>System</source>
        <translation>Podle systému</translation>
    </message>
</context>
<context>
    <name>UnitPreferencesStore</name>
    <message>
        <source>Batch Volume Units</source>
        <translation>Jednotky objemu várky</translation>
    </message>
    <message>
        <source>Starter Volume Units</source>
        <translation>Jednotky objemu startéru</translation>
    </message>
    <message>
        <source>DME Weight Units</source>
        <translation>Jednotky hmotnosti extraktu</translation>
    </message>
    <message>
        <source>The %1 stored in the preferences are longer than %2 characters or hold a line break; %3 are used instead.</source>
        <translation>Údaj „%1“ uložený v předvolbách je delší než %2 znaků nebo obsahuje zalomení řádku; místo něj se použije %3.</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>%1th</source>
        <extracomment>An ordinal number, as in &quot;1st Step&quot;; languages that write &quot;1.&quot; use that for all four.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>l</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>gal</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>qt</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>Ale</source>
        <translation>Svrchní (ale)</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Hybridní</translation>
    </message>
    <message>
        <source>Lager</source>
        <translation>Spodní (lager)</translation>
    </message>
    <message>
        <source>The calculator&apos;s rate for its fermentation type (0.75 for an ale, 1.0 for a hybrid, 1.5 for a lager), the usual rates for worts of ordinary strength.</source>
        <translation>Dávka kalkulačky podle typu kvašení (0,75 pro svrchně kvašené, 1,0 pro hybridní, 1,5 pro spodně kvašené pivo), obvyklé dávky pro mladiny běžné síly.</translation>
    </message>
    <message>
        <source>Brewers raise an ale&apos;s rate to 1.0 for worts above about 1.060 (15 degrees Plato), where more sugar and then more alcohol stress the yeast.</source>
        <translation>Sládci zvyšují dávku pro ale na 1,0 u mladin nad asi 1,060 (15 °P), kde kvasnice zatěžuje více cukru a pak více alkoholu.</translation>
    </message>
    <message>
        <source>Brewers pitch 2.0 into lagers above about 1.060 (15 degrees Plato), since cold and strong wort together slow the yeast the most.</source>
        <translation>Sládci zakvašují spodně kvašená piva nad asi 1,060 (15 °P) dávkou 2,0, protože chladná a silná mladina kvasnice zpomaluje nejvíce.</translation>
    </message>
    <message>
        <source>About what yeast makers print on their packs for one pack in 5 gallons (19 liters) of wort up to 1.060 with no starter, the low end that brewers accept at the cost of a longer lag.</source>
        <translation>Zhruba to, co výrobci kvasnic uvádějí na balení pro jedno balení do 5 galonů (19 litrů) mladiny do 1,060 bez startéru, spodní hranice, kterou sládci přijímají za cenu delší lag fáze.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>A rate of your own from 0.1 to 3.0 million cells per ml per degree Plato, for a strain&apos;s own advice or a brewery&apos;s house rate.</source>
        <translation>Vlastní dávka od 0,1 do 3,0 mil. buněk na ml a °P, podle doporučení pro kmen nebo zvyklostí pivovaru.</translation>
    </message>
    <message>
        <source>Liquid pack</source>
        <translation>Tekuté kvasnice</translation>
    </message>
    <message>
        <source>Dry yeast</source>
        <translation>Sušené kvasnice</translation>
    </message>
    <message>
        <source>Slurry</source>
        <translation>Kvasnicová kaše</translation>
    </message>
    <message>
        <source>None C.White</source>
        <translation>Bez provzdušnění (C. White)</translation>
    </message>
    <message>
        <source>No aeration after pitching; growth by Chris White&apos;s power model of the inoculation rate.</source>
        <translation>Bez provzdušnění po zakvašení; růst podle mocninného modelu počáteční koncentrace buněk Chrise Whitea.</translation>
    </message>
    <message>
        <source>Intermittent Shaking</source>
        <translation>Občasné protřepávání</translation>
    </message>
    <message>
        <source>Shaking the vessel every few hours; Chris White&apos;s power model with Jamil Zainasheff&apos;s factor of 1.25.</source>
        <translation>Protřepávání nádoby každých pár hodin; mocninný model Chrise Whitea s faktorem 1,25 Jamila Zainasheffa.</translation>
    </message>
    <message>
        <source>Stirplate (J.Zainasheff)</source>
        <translation>Míchačka (J. Zainasheff)</translation>
    </message>
    <message>
        <source>A stir plate; Chris White&apos;s power model with Jamil Zainasheff&apos;s factor of 1.5.</source>
        <translation>Magnetická míchačka; mocninný model Chrise Whitea s faktorem 1,5 Jamila Zainasheffa.</translation>
    </message>
    <message>
        <source>Stirplate (K. Troester)</source>
        <translation>Míchačka (K. Troester)</translation>
    </message>
    <message>
        <source>A stir plate; Kai Troester&apos;s extract model, growth limited by the sugar in the starter wort.</source>
        <translation>Magnetická míchačka; extraktový model Kaie Troestera, růst je omezen cukrem v mladině startéru.</translation>
    </message>
    <message>
        <source>Add the whole starter</source>
        <translation>Přidat celý startér</translation>
    </message>
    <message>
        <source>Pour each finished starter, wort and all, into the next step&apos;s wort: the vessel must hold every step&apos;s wort together.</source>
        <translation>Každý hotový startér i s mladinou vlijte do mladiny dalšího kroku: nádoba musí pojmout mladinu všech kroků najednou.</translation>
    </message>
    <message>
        <source>Decant</source>
        <translation>Slít (dekantovat)</translation>
    </message>
    <message>
        <source>Chill each finished starter, let the yeast settle and pour off the spent wort, then add the yeast to the next step&apos;s wort: the vessel holds one step&apos;s wort at a time.</source>
        <translation>Každý hotový startér zchlaďte, nechte kvasnice usadit a vyčerpanou mladinu slijte, pak kvasnice přidejte do mladiny dalšího kroku: nádoba pojme vždy mladinu jednoho kroku.</translation>
    </message>
    <message>
        <source>Liquid pack (97 % falling by e^-0.008 a day)</source>
        <translation>Balení tekutých kvasnic (97 %, klesá o e^-0,008 za den)</translation>
    </message>
    <message>
        <source>Pouch (80 % after 30 days)</source>
        <translation>Sáček tekutých kvasnic (80 % po 30 dnech)</translation>
    </message>
    <message>
        <source>Dry yeast (guaranteed count for 2 years, then 5 % a year)</source>
        <translation>Sušené kvasnice (zaručený počet 2 roky, pak 5 % ročně)</translation>
    </message>
    <message>
        <source>Slurry under beer (50 % after 30 days)</source>
        <translation>Kvasnicová kaše pod pivem (50 % po 30 dnech)</translation>
    </message>
    <message>
        <source>The maker publishes no count; a standard pack&apos;s 100 billion is used.</source>
        <translation>Výrobce počet buněk neuvádí; použije se 100 mld. standardního balení.</translation>
    </message>
    <message>
        <source>Vial</source>
        <translation>Lahvička</translation>
    </message>
    <message>
        <source>Pouch</source>
        <translation>Sáček</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Sušené</translation>
    </message>
    <message>
        <source>The maker publishes no count; the least dry yeast makers guarantee, 5 billion per gram, is used.</source>
        <translation>Výrobce počet buněk neuvádí; použije se nejmenší počet, který výrobci sušených kvasnic zaručují, 5 mld. na gram.</translation>
    </message>
    <message>
        <source>No count is published; the slurry default of 1 billion per ml is used.</source>
        <translation>Počet buněk není zveřejněn; použije se výchozí hodnota kvasnicové kaše 1 mld. na ml.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>l</translation>
    </message>
    <message>
        <source>gal</source>
        <translation>gal</translation>
    </message>
    <message>
        <source>qt</source>
        <translation>qt</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>billion cells</source>
        <translation>miliard buněk</translation>
    </message>
    <message>
        <source>Use no additional aeration. Simply let it ferment.</source>
        <translation>Dále neprovzdušňujte. Prostě nechte kvasit.</translation>
    </message>
    <message>
        <source>Use intermittent shaking throughout the day. Shake the vessel gently every few hours during the day.</source>
        <translation>Během dne startér občas protřepejte. Přes den nádobou jemně protřepejte každých pár hodin.</translation>
    </message>
    <message>
        <source>Use a stir plate set to a moderate speed. Ensure a constant vortex without splashing.</source>
        <translation>Použijte magnetickou míchačku na střední otáčky. Udržujte stálý vír bez šplíchání.</translation>
    </message>
    <message>
        <source>Use a stir plate set to create a deep vortex without splashing.</source>
        <translation>Použijte magnetickou míchačku nastavenou na hluboký vír bez šplíchání.</translation>
    </message>
    <message>
        <source>Use standard aeration procedures.</source>
        <translation>Provzdušněte běžným způsobem.</translation>
    </message>
    <message>
        <source>Production date</source>
        <translation>Datum výroby</translation>
    </message>
    <message>
        <source>Best-before date</source>
        <translation>Datum minimální trvanlivosti</translation>
    </message>
    <message>
        <source>Thin (1.0 billion per ml, 25 % not yeast)</source>
        <translation>Řídká (1,0 mld. na ml, 25 % nejsou kvasnice)</translation>
    </message>
    <message>
        <source>Loose slurry that has settled for hours and pours like milk.</source>
        <translation>Volná kvasnicová kaše, která se usazovala několik hodin a teče jako mléko.</translation>
    </message>
    <message>
        <source>Medium (3.0 billion per ml, 50 % not yeast)</source>
        <translation>Střední (3,0 mld. na ml, 50 % nejsou kvasnice)</translation>
    </message>
    <message>
        <source>Slurry settled for some days in the fridge, firm like jelly.</source>
        <translation>Kvasnicová kaše usazená několik dní v lednici, pevná jako želé.</translation>
    </message>
    <message>
        <source>Thick (4.5 billion per ml, 10 % not yeast)</source>
        <translation>Hustá (4,5 mld. na ml, 10 % nejsou kvasnice)</translation>
    </message>
    <message>
        <source>Yeast packed hard, as at the bottom of a vial or of a crashed starter.</source>
        <translation>Pevně slehlé kvasnice, jako na dně ampule nebo vychlazeného startéru.</translation>
    </message>
    <message>
        <source>High-gravity ale</source>
        <translation>Silné ale</translation>
    </message>
    <message>
        <source>High-gravity lager</source>
        <translation>Silné spodně kvašené pivo</translation>
    </message>
    <message>
        <source>Pack maker&apos;s rate</source>
        <translation>Dávka výrobce</translation>
    </message>
    <message>
        <source>%1: %2 million cells/ml/%3</source>
        <translation>%1: %2 mil. buněk/ml/%3</translation>
    </message>
    <message>
        <source>Chris White&apos;s power model, aeration factor %1</source>
        <translation>mocninný model Chrise Whitea, faktor provzdušnění %1</translation>
    </message>
    <message>
        <source>Kai Troester&apos;s extract model</source>
        <translation>extraktový model Kaie Troestera</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
</context>
<context>
    <name>YeastBank</name>
    <message>
        <source>Cannot be after today.</source>
        <translation>Nesmí být po dnešku.</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Generace</translation>
    </message>
    <message>
        <source>0 for yeast as it was bought; each batch it has fermented adds one.</source>
        <translation>0 pro kvasnice, jak byly koupeny; každá várka, kterou prokvasily, přidá jednu.</translation>
    </message>
    <message>
        <source>from 0 to 100</source>
        <translation>od 0 do 100</translation>
    </message>
    <message>
        <source>Volume (ml)</source>
        <translation>Objem (ml)</translation>
    </message>
    <message>
        <source>The slurry in the jar, or what is left in an opened pack, in milliliters.</source>
        <translation>Kvasnicová kaše ve sklenici nebo zbytek v otevřeném balení, v mililitrech.</translation>
    </message>
    <message>
        <source>no more than 10000 billion cells in all</source>
        <translation>celkem nejvýše 10000 mld. buněk</translation>
    </message>
    <message>
        <source>Cell density (billions per ml)</source>
        <translation>Hustota buněk (mld. na ml)</translation>
    </message>
    <message>
        <source>Thick, settled slurry holds roughly 1 to 2 billion cells per ml, thinner slurry 0.5 to 1.</source>
        <translation>Hustá, usazená kvasnicová kaše obsahuje zhruba 1 až 2 mld. buněk na ml, řidší 0,5 až 1.</translation>
    </message>
    <message>
        <source>no more than 10</source>
        <translation>nejvýše 10</translation>
    </message>
    <message>
        <source>Not yeast (% of the jar)</source>
        <translation>Nejsou kvasnice (% sklenice)</translation>
    </message>
    <message>
        <source>The share that is hop matter, proteins and dead cells: near 0 for washed yeast, up to about 60 for the first cake of a hoppy beer.</source>
        <translation>Podíl chmelových zbytků, bílkovin a mrtvých buněk: u promytých kvasnic blízko 0, u první usazeniny chmelového piva až asi 60.</translation>
    </message>
    <message>
        <source>below 100</source>
        <translation>pod 100</translation>
    </message>
    <message>
        <source>Harvest or production date</source>
        <translation>Datum odběru nebo výroby</translation>
    </message>
    <message>
        <source>The day the yeast was harvested, or the date printed on an opened pack.</source>
        <translation>Den, kdy byly kvasnice odebrány, nebo datum vytištěné na otevřeném balení.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Your own words: the batch it came from, how it was washed.</source>
        <translation>Vaše vlastní slova: z jaké várky pocházejí, jak byly promyty.</translation>
    </message>
    <message>
        <source>Warn after generation</source>
        <translation>Varovat po generaci</translation>
    </message>
    <message>
        <source>A jar of more generations than this says so; brewers start again from a fresh pack after about 8 to 12 generations of a lager yeast, 15 to 20 of an ale yeast.</source>
        <translation>Sklenice s více generacemi to řekne; sládci začínají znovu s čerstvým balením asi po 8 až 12 generacích ležákových kvasnic, po 15 až 20 u svrchních kvasnic.</translation>
    </message>
    <message>
        <source>from 1 to 100</source>
        <translation>od 1 do 100</translation>
    </message>
</context>
<context>
    <name>YeastBankFile</name>
    <message>
        <source>The yeast bank &quot;%1&quot; was not read: %2</source>
        <translation>Kvasnicová banka „%1“ nebyla načtena: %2</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>není objekt</translation>
    </message>
    <message>
        <source>has no number &quot;%1&quot;</source>
        <translation>nemá číslo „%1“</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; of %2: %3</source>
        <translation>má „%1“ %2: %3</translation>
    </message>
    <message>
        <source>holds more cells than any source can</source>
        <translation>obsahuje víc buněk, než může mít jakýkoli zdroj</translation>
    </message>
    <message>
        <source>has a &quot;date&quot; that is no date from 2000 to 2100</source>
        <translation>má „date“, které není datum od roku 2000 do 2100</translation>
    </message>
    <message>
        <source>has no text &quot;%1&quot; of at most %2 characters</source>
        <translation>nemá text „%1“ o nejvýše %2 znacích</translation>
    </message>
    <message>
        <source>not JSON at offset %1: %2</source>
        <translation>není JSON na pozici %1: %2</translation>
    </message>
    <message>
        <source>not a yeast bank</source>
        <translation>není kvasnicová banka</translation>
    </message>
    <message>
        <source>its version is not %1</source>
        <translation>její verze není %1</translation>
    </message>
    <message>
        <source>its &quot;mostGenerations&quot; is no whole number from 1 to %1</source>
        <translation>její „mostGenerations“ není celé číslo od 1 do %1</translation>
    </message>
    <message>
        <source>it has no list of &quot;jars&quot;</source>
        <translation>nemá seznam „jars“</translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %n jars</source>
        <comment>it holds more than %n jar</comment>
        <translation>
            <numerusform>obsahuje víc než %n sklenici</numerusform>
            <numerusform>obsahuje víc než %n sklenice</numerusform>
            <numerusform>obsahuje víc než %n sklenic</numerusform>
        </translation>
    </message>
    <message>
        <source>jar %1 %2</source>
        <translation>sklenice %1 %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, too large for a yeast bank</source>
        <translation>soubor je větší než 1 MiB, na kvasnicovou banku příliš velký</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: no data folder was found.</source>
        <translation>Kvasnicová banka nebyla uložena: nebyla nalezena žádná složka pro data.</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: %1</source>
        <translation>Kvasnicová banka nebyla uložena: %1</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: the data folder could not be made.</source>
        <translation>Kvasnicová banka nebyla uložena: složku pro data nebylo možné vytvořit.</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: the unread &quot;%1&quot; could not be moved aside, so it was left as it is.</source>
        <translation>Kvasnicová banka nebyla uložena: nepřečtený soubor „%1“ nešlo odložit, a tak zůstal, jak je.</translation>
    </message>
</context>
<context>
    <name>YeastBankScreen</name>
    <message>
        <source>Yeast Bank</source>
        <translation>Kvasnicová banka</translation>
    </message>
    <message>
        <source>Jars</source>
        <translation>Sklenice</translation>
    </message>
    <message>
        <source>Harvested slurry and opened packs kept between batches. Each counts its cells as of today, ageing as its yeast does.</source>
        <translation>Odebraná kvasnicová kaše a otevřená balení uchovávaná mezi várkami. Každé počítá své buňky k dnešku a stárne tak, jak stárnou jeho kvasnice.</translation>
    </message>
    <message>
        <source>No jars in the bank yet.</source>
        <translation>V bance zatím nejsou žádné sklenice.</translation>
    </message>
    <message>
        <source>Jars in the yeast bank</source>
        <translation>Sklenice v kvasnicové bance</translation>
    </message>
    <message>
        <source>Add Jar</source>
        <translation>Přidat sklenici</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Use in Batch</source>
        <translation>Použít ve várce</translation>
    </message>
    <message>
        <source>Edit the chosen jar</source>
        <translation>Upravit vybranou sklenici</translation>
    </message>
    <message>
        <source>Remove the chosen jar</source>
        <translation>Odebrat vybranou sklenici</translation>
    </message>
    <message>
        <source>Use the chosen jar in the batch</source>
        <translation>Použít vybranou sklenici ve várce</translation>
    </message>
    <message>
        <source>Adds the jar to the yeast on hand in the starter planner, counted as slurry from its date.</source>
        <translation>Přidá sklenici k dostupným kvasnicím v plánovači startéru, počítanou jako kvasnicová kaše od jejího data.</translation>
    </message>
    <message>
        <source>New Jar</source>
        <translation>Nová sklenice</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Product of the jar</source>
        <translation>Produkt sklenice</translation>
    </message>
    <message>
        <source>Keep Jar</source>
        <translation>Uložit sklenici</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Cancel the jar</source>
        <translation>Zrušit sklenici</translation>
    </message>
    <message>
        <source>Edit Jar</source>
        <translation>Upravit sklenici</translation>
    </message>
    <message>
        <source>%1. The file is left as it is; a jar kept now starts a new bank and moves it aside.</source>
        <translation>%1. Soubor zůstává, jak je; sklenice uložená teď založí novou banku a soubor odloží.</translation>
    </message>
</context>
<context>
    <name>YeastBankState</name>
    <message>
        <source>Viable cells: none until the fields are right</source>
        <translation>Živé buňky: žádné, dokud nebudou pole v pořádku</translation>
    </message>
    <message>
        <source>The unread yeast bank was kept aside as “%1”.</source>
        <translation>Nepřečtená kvasnicová banka byla odložena jako „%1“.</translation>
    </message>
    <message>
        <source>Not kept: a field above says what it needs.</source>
        <translation>Neuloženo: pole výše říká, co potřebuje.</translation>
    </message>
    <message>
        <source>Kept in the yeast bank: %1.</source>
        <translation>Uloženo do kvasnicové banky: %1.</translation>
    </message>
    <message>
        <source>Removed from the yeast bank: %1.</source>
        <translation>Odebráno z kvasnicové banky: %1.</translation>
    </message>
    <message>
        <source>The planner holds no more yeast on hand.</source>
        <translation>Plánovač už další dostupné kvasnice nepojme.</translation>
    </message>
    <message>
        <source>Added to the yeast on hand: %1.</source>
        <translation>Přidáno k dostupným kvasnicím: %1.</translation>
    </message>
</context>
<context>
    <name>YeastCatalogueFile</name>
    <message>
        <source>&quot;%1&quot; is not a text of 1 to %2 characters</source>
        <translation>„%1“ není text o 1 až %2 znacích</translation>
    </message>
    <message>
        <source>%1 has no source</source>
        <translation>%1: chybí zdroj</translation>
    </message>
    <message>
        <source>%1 names the source &quot;%2&quot;, which the file does not list</source>
        <translation>%1: uvádí zdroj „%2“, který soubor neobsahuje</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1: není číslo</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <translation>%1: %2, mimo rozsah %3 až %4</translation>
    </message>
    <message>
        <source>%1 is not a range within %2 to %3</source>
        <translation>%1: není rozsah v mezích %2 až %3</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>není objekt</translation>
    </message>
    <message>
        <source>has the form &quot;%1&quot;, which is not one of liquidPack, vial, pouch, dry, slurry</source>
        <translation>má formu „%1“, která není liquidPack, vial, pouch, dry ani slurry</translation>
    </message>
    <message>
        <source>has the fermentation type &quot;%1&quot;, which is not Ale, Hybrid or Lager</source>
        <translation>má typ kvašení „%1“, který není Ale, Hybrid ani Lager</translation>
    </message>
    <message>
        <source>has no &quot;cells&quot;</source>
        <translation>nemá „cells“</translation>
    </message>
    <message>
        <source>its cell count</source>
        <translation>počet buněk</translation>
    </message>
    <message>
        <source>takes its form&apos;s default count without a note saying so</source>
        <translation>přebírá výchozí počet své formy bez poznámky, která by to uváděla</translation>
    </message>
    <message>
        <source>calls %1 its form&apos;s default, which is %2</source>
        <translation>označuje %1 za výchozí hodnotu své formy, která je %2</translation>
    </message>
    <message>
        <source>its sachet</source>
        <translation>sáček</translation>
    </message>
    <message>
        <source>is dry yeast without its sachet&apos;s size</source>
        <translation>je sušené kvasnice bez velikosti sáčku</translation>
    </message>
    <message>
        <source>its attenuation</source>
        <translation>prokvašení</translation>
    </message>
    <message>
        <source>its temperature range</source>
        <translation>rozsah teplot</translation>
    </message>
    <message>
        <source>has no known ageing model</source>
        <translation>nemá známý model stárnutí</translation>
    </message>
    <message>
        <source>its rehydration&apos;s &quot;%1&quot; is not a number from %2 to %3</source>
        <translation>rehydratace: „%1“ není číslo od %2 do %3</translation>
    </message>
    <message>
        <source>its rehydration</source>
        <translation>rehydratace</translation>
    </message>
    <message>
        <source>its rehydration&apos;s temperatures are the wrong way round</source>
        <translation>rehydratace: teploty jsou obráceně</translation>
    </message>
    <message>
        <source>The yeast catalogue &quot;%1&quot; was not read: %2</source>
        <translation>Katalog kvasnic „%1“ nebyl načten: %2</translation>
    </message>
    <message>
        <source>not JSON at offset %1: %2</source>
        <translation>není JSON na pozici %1: %2</translation>
    </message>
    <message>
        <source>not a yeast catalogue</source>
        <translation>není katalog kvasnic</translation>
    </message>
    <message>
        <source>its version is not %1</source>
        <translation>jeho verze není %1</translation>
    </message>
    <message>
        <source>the source &quot;%1&quot; has no &quot;%2&quot;</source>
        <translation>zdroj „%1“ nemá „%2“</translation>
    </message>
    <message>
        <source>a laboratory has no name</source>
        <translation>laboratoř nemá název</translation>
    </message>
    <message>
        <source>it holds more than %1 products</source>
        <translation>obsahuje více než %1 produktů</translation>
    </message>
    <message>
        <source>product %1 %2</source>
        <translation>produkt %1 %2</translation>
    </message>
    <message>
        <source>product %1, %2, is listed twice</source>
        <translation>produkt %1, %2, je uveden dvakrát</translation>
    </message>
    <message>
        <source>product %1 names the laboratory &quot;%2&quot;, which the file does not list</source>
        <translation>produkt %1 uvádí laboratoř „%2“, kterou soubor neobsahuje</translation>
    </message>
    <message>
        <source>it lists no products</source>
        <translation>neobsahuje žádné produkty</translation>
    </message>
    <message>
        <source>the file is larger than 4 MiB, too large for a yeast catalogue</source>
        <translation>soubor je větší než 4 MiB, příliš velký na katalog kvasnic</translation>
    </message>
    <message>
        <source>Your yeasts were not saved: no data folder was found.</source>
        <translation>Vaše kvasnice nebyly uloženy: nebyla nalezena složka s daty.</translation>
    </message>
    <message>
        <source>Your yeasts were not saved: the data folder could not be made.</source>
        <translation>Vaše kvasnice nebyly uloženy: složku s daty nebylo možné vytvořit.</translation>
    </message>
    <message>
        <source>Your yeasts were not saved: %1</source>
        <translation>Vaše kvasnice nebyly uloženy: %1</translation>
    </message>
</context>
<context>
    <name>YeastProductChooser</name>
    <message>
        <source>Custom: type a name, maker or number</source>
        <translation>Vlastní: zadejte název, výrobce nebo číslo</translation>
    </message>
    <message>
        <source>Yeast products</source>
        <translation>Kvasnicové produkty</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>No product: the fields as you type them</source>
        <translation>Žádný produkt: pole tak, jak je zadáte</translation>
    </message>
    <message>
        <source>Own Yeasts…</source>
        <translation>Vlastní kvasnice…</translation>
    </message>
    <message>
        <source>Add or change your own yeast products</source>
        <translation>Přidat nebo změnit vlastní kvasnicové produkty</translation>
    </message>
    <message>
        <source>%1, %2, one of your own</source>
        <translation>%1, %2, vlastní</translation>
    </message>
    <message>
        <source>No longer among the products: the batch keeps its figures. Pick another product, or change them.</source>
        <translation>Už není mezi produkty: várka si ponechává své hodnoty. Vyberte jiný produkt, nebo je změňte.</translation>
    </message>
</context>
<context>
    <name>YeastProducts</name>
    <message>
        <source>Must be from %1 to %2.</source>
        <translation>Musí být od %1 do %2.</translation>
    </message>
    <message>
        <source>Required.</source>
        <translation>Povinné.</translation>
    </message>
    <message>
        <source>Not a number.</source>
        <translation>Není číslo.</translation>
    </message>
    <message>
        <source>Say where the count comes from: a maker&apos;s page, your own count.</source>
        <translation>Uveďte, odkud počet buněk pochází: stránka výrobce, vlastní počítání.</translation>
    </message>
    <message>
        <source>Holds more than %1 billion cells at this count.</source>
        <translation>Při tomto počtu obsahuje více než %1 mld. buněk.</translation>
    </message>
    <message>
        <source>Already in your list with this maker, number and form.</source>
        <translation>S tímto výrobcem, číslem a formou už ve vašem seznamu je.</translation>
    </message>
    <message>
        <source>A removed product</source>
        <translation>Odstraněný produkt</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (odstraněno)</translation>
    </message>
    <message>
        <source>attenuation %1 to %2 %</source>
        <translation>prokvašení %1 až %2 %</translation>
    </message>
    <message>
        <source>ferments at %1 to %2 %3</source>
        <translation>kvasí při %1 až %2 %3</translation>
    </message>
    <message>
        <source>Must be at least the lowest, %1.</source>
        <translation>Nesmí být nižší než dolní mez, %1.</translation>
    </message>
    <message>
        <source>Say where these figures come from: a maker&apos;s page and the day you read it.</source>
        <translation>Uveďte, odkud tyto údaje pocházejí: stránka výrobce a den, kdy jste ji četli.</translation>
    </message>
</context>
</TS>
