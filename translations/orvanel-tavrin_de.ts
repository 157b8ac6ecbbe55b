<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutScreen</name>
    <message>
        <source>About this app</source>
        <translation>Über diese App</translation>
    </message>
    <message>
        <source>This application helps brewers calculate the optimal amount of yeast needed for fermentation and provides step-by-step guidance for creating yeast starters. </source>
        <translation>Diese Anwendung hilft Brauern, die optimale Hefemenge für die Gärung zu berechnen, und führt Schritt für Schritt durch das Ansetzen von Hefestartern. </translation>
    </message>
    <message>
        <source>It is designed to assist both novice and experienced brewers in achieving the best fermentation results.</source>
        <translation>Sie soll Einsteigern wie erfahrenen Brauern zu den besten Gärergebnissen verhelfen.</translation>
    </message>
    <message>
        <source>The app includes features for calculating DME requirements, viable yeast cells, and multi-step starters.</source>
        <translation>Die App berechnet den Bedarf an Sprühmalz, die lebensfähigen Hefezellen und mehrstufige Starter.</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>• Calculate DME requirements for starters</source>
        <translation>• Sprühmalzbedarf für Starter berechnen</translation>
    </message>
    <message>
        <source>• Calculate viable yeast cells</source>
        <translation>• Lebensfähige Hefezellen berechnen</translation>
    </message>
    <message>
        <source>• Plan multi-step starters for optimal growth</source>
        <translation>• Mehrstufige Starter für optimales Wachstum planen</translation>
    </message>
    <message>
        <source>• Generate step-by-step reports</source>
        <translation>• Schritt-für-Schritt-Anleitungen erstellen</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>• Based on the yeast starter work of Chris White</source>
        <translation>• Beruht auf den Arbeiten von Chris White zu Hefestartern</translation>
    </message>
    <message>
        <source>• Growth models by Chris White, Jamil Zainasheff and Kai Troester</source>
        <translation>• Wachstumsmodelle von Chris White, Jamil Zainasheff und Kai Troester</translation>
    </message>
    <message>
        <source>• Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <translation>• Freie Software unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>Version and Updates</source>
        <translation>Version und Aktualisierungen</translation>
    </message>
    <message>
        <source>Version: 0.1.0</source>
        <translation>Version: 0.1.0</translation>
    </message>
    <message>
        <source>Documentation &amp; Releases: https://orvanel.example/tavrin</source>
        <translation>Dokumentation und Versionen: https://orvanel.example/tavrin</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New Batch</source>
        <translation>Neuer Sud</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Open Recipe…</source>
        <translation>Rezept öffnen…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportieren…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Starter Planner</source>
        <translation>Starterplaner</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Export Schedule…</source>
        <translation>Zeitplan exportieren…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>Own Yeasts</source>
        <translation>Eigene Hefen</translation>
    </message>
    <message>
        <source>Yeast Bank</source>
        <translation>Hefebank</translation>
    </message>
</context>
<context>
    <name>BatchDocument</name>
    <message>
        <source>the file is larger than %1 MiB, too large for a batch</source>
        <translation>die Datei ist größer als %1 MiB, zu groß für einen Sud</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <source>is %1, out of its range from %2 to %3</source>
        <translation>ist %1, außerhalb des Bereichs von %2 bis %3</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>ist weder true noch false</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>ist kein Text</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, which is not one of its choices</source>
        <translation>ist „%1“, was keine der möglichen Angaben ist</translation>
    </message>
    <message>
        <source>is %1, outside the years 2000 to 2100</source>
        <translation>ist %1, außerhalb der Jahre 2000 bis 2100</translation>
    </message>
    <message>
        <source>is not one of its choices</source>
        <translation>ist keine der möglichen Angaben</translation>
    </message>
    <message>
        <source>is not a list</source>
        <translation>ist keine Liste</translation>
    </message>
    <message>
        <source>source %1 %2</source>
        <translation>Quelle %1 %2</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>ist kein Objekt</translation>
    </message>
    <message>
        <source>has no known &quot;kind&quot;</source>
        <translation>hat keine bekannte „kind“</translation>
    </message>
    <message>
        <source>has no text &quot;%1&quot;</source>
        <translation>hat keinen Text „%1“</translation>
    </message>
    <message>
        <source>has no &quot;fromDate&quot; true or false</source>
        <translation>hat kein „fromDate“ mit true oder false</translation>
    </message>
    <message>
        <source>has a &quot;date&quot; that is no date from 2000 to 2100</source>
        <translation>hat ein „date“, das kein Datum von 2000 bis 2100 ist</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>not a batch file (not JSON at offset %1: %2)</source>
        <translation>keine Sud-Datei (kein JSON an Position %1: %2)</translation>
    </message>
    <message>
        <source>not a batch file</source>
        <translation>keine Sud-Datei</translation>
    </message>
    <message>
        <source>the batch is in version %1 of the format; this program reads version %2</source>
        <translation>der Sud ist in Version %1 des Formats; dieses Programm liest Version %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <translation>„%1“ %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the batch is larger than a batch file may be</source>
        <translation>„%1“ konnte nicht gespeichert werden: Der Sud ist größer, als eine Sud-Datei sein darf</translation>
    </message>
    <message>
        <source>has an &quot;ageingModel&quot; that is not one of its choices</source>
        <translation>hat ein „ageingModel“, das keine seiner Möglichkeiten ist</translation>
    </message>
    <message>
        <source>is not a date</source>
        <translation>ist kein Datum</translation>
    </message>
    <message>
        <source>is not a time of day from 00:00 to 23:59</source>
        <translation>ist keine Uhrzeit von 00:00 bis 23:59</translation>
    </message>
    <message>
        <source>not a batch file (not valid %1 text)</source>
        <translation>keine Sud-Datei (kein gültiger %1-Text)</translation>
    </message>
    <message numerus="yes">
        <source>holds %n sources, more than the %1 the planner takes</source>
        <comment>holds %n source, more than the %1 the planner takes</comment>
        <translation>
            <numerusform>enthält %n Quelle, mehr als die %1, die der Planer aufnimmt</numerusform>
            <numerusform>enthält %n Quellen, mehr als die %1, die der Planer aufnimmt</numerusform>
        </translation>
    </message>
    <message>
        <source>has no &quot;bestBefore&quot; true or false</source>
        <translation>hat kein „bestBefore“ mit true oder false</translation>
    </message>
    <message>
        <source>is no unit: longer than %1 characters or more than one line</source>
        <translation>ist keine Einheit: länger als %1 Zeichen oder mehr als eine Zeile</translation>
    </message>
    <message>
        <source>Batch Volume Units</source>
        <translation>Einheit der Sudmenge</translation>
    </message>
    <message>
        <source>Starter Volume Units</source>
        <translation>Einheit des Startervolumens</translation>
    </message>
    <message>
        <source>DME Weight Units</source>
        <translation>Einheit des Sprühmalzes</translation>
    </message>
    <message>
        <source>Batch Volume</source>
        <translation>Sudmenge</translation>
    </message>
    <message>
        <source>Original Gravity</source>
        <translation>Stammwürze</translation>
    </message>
    <message>
        <source>Type of Fermentation</source>
        <translation>Gärtyp</translation>
    </message>
    <message>
        <source>Pitch Rate</source>
        <translation>Anstellrate</translation>
    </message>
    <message>
        <source>Custom Pitch Rate</source>
        <translation>Eigene Anstellrate</translation>
    </message>
    <message>
        <source>Initial Cell Count</source>
        <translation>Anfängliche Zellzahl</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Packungen</translation>
    </message>
    <message>
        <source>Calculate Viability from Date</source>
        <translation>Viabilität aus dem Datum berechnen</translation>
    </message>
    <message>
        <source>Viability</source>
        <translation>Viabilität</translation>
    </message>
    <message>
        <source>Production Date</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>Yeast</source>
        <translation>Hefe</translation>
    </message>
    <message>
        <source>Brew Day</source>
        <translation>Brautag</translation>
    </message>
    <message>
        <source>Pitching Time</source>
        <translation>Anstellzeit</translation>
    </message>
    <message>
        <source>Gravity of Starter</source>
        <translation>Stammwürze des Starters</translation>
    </message>
    <message>
        <source>Volume of starter</source>
        <translation>Startervolumen</translation>
    </message>
    <message>
        <source>1st Step Method of Aeration</source>
        <translation>1. Stufe: Belüftungsmethode</translation>
    </message>
    <message>
        <source>1st Step Starter Volume</source>
        <translation>1. Stufe: Startervolumen</translation>
    </message>
    <message>
        <source>2nd Step Method of Aeration</source>
        <translation>2. Stufe: Belüftungsmethode</translation>
    </message>
    <message>
        <source>2nd Step Starter Volume</source>
        <translation>2. Stufe: Startervolumen</translation>
    </message>
    <message>
        <source>3rd Step Method of Aeration</source>
        <translation>3. Stufe: Belüftungsmethode</translation>
    </message>
    <message>
        <source>3rd Step Starter Volume</source>
        <translation>3. Stufe: Startervolumen</translation>
    </message>
    <message>
        <source>Between Steps</source>
        <translation>Zwischen den Stufen</translation>
    </message>
    <message>
        <source>Extra Cells to Harvest</source>
        <translation>Zusätzlich zu erntende Zellen</translation>
    </message>
    <message>
        <source>Largest Vessel</source>
        <translation>Größtes Gefäß</translation>
    </message>
    <message>
        <source>Volume Increment</source>
        <translation>Volumenschritt</translation>
    </message>
    <message>
        <source>Most Steps</source>
        <translation>Stufen höchstens</translation>
    </message>
    <message>
        <source>Method of Aeration</source>
        <translation>Belüftungsmethode</translation>
    </message>
    <message>
        <source>Yeast on Hand</source>
        <translation>Vorhandene Hefe</translation>
    </message>
    <message>
        <source>Plan a starter from dry yeast</source>
        <translation>Starter aus Trockenhefe planen</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A field as the screen names it, then what is wrong with it: &quot;Brew Day is not a date&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>has a &quot;generation&quot; that is no whole number from 0 to %1</source>
        <translation>hat eine „generation“, die keine ganze Zahl von 0 bis %1 ist</translation>
    </message>
    <message>
        <source>has a &quot;bankMostGenerations&quot; that is no whole number from 1 to %1</source>
        <translation>hat eine „bankMostGenerations“, die keine ganze Zahl von 1 bis %1 ist</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Batches and recipes (*.tavrin *.xml *.beerxml *.json *.beerjson);;</source>
        <translation>Sude und Rezepte (*.tavrin *.xml *.beerxml *.json *.beerjson);;</translation>
    </message>
    <message>
        <source>Save Batch</source>
        <translation>Sud speichern</translation>
    </message>
    <message>
        <source>New Batch</source>
        <translation>Neuer Sud</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save the changes to “%1”?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Changes that are not saved are lost.</source>
        <translation>Nicht gespeicherte Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>„%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The list of recent batches could not be saved.</source>
        <translation>Die Liste der zuletzt geöffneten Sude konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>“%1” is no longer there; it was taken off the recent batches.</source>
        <translation>„%1“ ist nicht mehr vorhanden und wurde aus den zuletzt geöffneten Suden entfernt.</translation>
    </message>
    <message>
        <source>Batches (*.tavrin);;All files (*)</source>
        <translation>Sude (*.tavrin);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
</context>
<context>
    <name>BrewSchedule</name>
    <message>
        <source>unstirred</source>
        <translation>Ruhe-</translation>
    </message>
    <message>
        <source>shaken</source>
        <translation>Schüttel-</translation>
    </message>
    <message>
        <source>stir-plate</source>
        <translation>Magnetrührer-</translation>
    </message>
    <message>
        <source>%1 %2 at %3 with %4 %5 of DME</source>
        <translation>%1 %2 mit %3 aus %4 %5 Sprühmalz</translation>
    </message>
    <message>
        <source>Take the pack out of the fridge</source>
        <translation>Packung aus dem Kühlschrank nehmen</translation>
    </message>
    <message>
        <source>Start the first starter: %1</source>
        <translation>Ersten Starter ansetzen: %1</translation>
    </message>
    <message>
        <source>Chill the %1 starter</source>
        <translation>Der %1 Starter kommt in den Kühlschrank</translation>
    </message>
    <message>
        <source>Decant and start the %1 starter: %2</source>
        <translation>Dekantieren, dann wird der %1 Starter angesetzt: %2</translation>
    </message>
    <message>
        <source>Start the %1 starter with the whole %2 starter: %3</source>
        <translation>Der %1 Starter wird angesetzt, der %2 Starter kommt ganz hinein: %3</translation>
    </message>
    <message>
        <source>Pitch the yeast</source>
        <translation>Hefe anstellen</translation>
    </message>
    <message>
        <source>Decant and pitch</source>
        <translation>Dekantieren und anstellen</translation>
    </message>
    <message>
        <source>Pitch the whole starter</source>
        <translation>Den ganzen Starter anstellen</translation>
    </message>
    <message>
        <source>Viability counted to the brew day, %1.</source>
        <translation>Viabilität gerechnet bis zum Brautag, %1.</translation>
    </message>
    <message>
        <source>Viability counted to %1, when the yeast goes into the first starter.</source>
        <translation>Viabilität gerechnet bis %1, wenn die Hefe in den ersten Starter kommt.</translation>
    </message>
    <message>
        <source>Viability counted to now: the first starter was to start %1.</source>
        <translation>Viabilität gerechnet bis jetzt: der erste Starter sollte %1 beginnen.</translation>
    </message>
    <message>
        <source>The pitching time, %1, has passed.</source>
        <translation>Die Anstellzeit, %1, ist vorbei.</translation>
    </message>
    <message>
        <source>Take the pack out of the fridge now.</source>
        <translation>Nimm die Packung jetzt aus dem Kühlschrank.</translation>
    </message>
    <message>
        <source>Too late for the starter, but the yeast on hand is enough without one: pitch it as it is.</source>
        <translation>Zu spät für den Starter, aber die vorhandene Hefe reicht auch ohne: stelle sie so an.</translation>
    </message>
    <message>
        <source>Too late for a starter that is ready in time.</source>
        <translation>Zu spät für einen Starter, der rechtzeitig fertig wird.</translation>
    </message>
    <message>
        <source>Too late for a starter that is ready in time: %1 instead.</source>
        <translation>Zu spät für einen Starter, der rechtzeitig fertig wird: %1.</translation>
    </message>
    <message>
        <source>one %1 %2 step</source>
        <translation>eine %2Stufe mit %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1, adding the whole starter instead of decanting</source>
        <translation>%1, den ganzen Starter weitergeben statt zu dekantieren</translation>
    </message>
    <message>
        <source>start %1 now, ready %2</source>
        <translation>setze jetzt %1 an, fertig %2</translation>
    </message>
    <message>
        <source>take the pack out now and start %1 at %2, ready %3</source>
        <translation>nimm die Packung jetzt heraus und setze %2 %1 an, fertig %3</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2, or %3.</source>
        <translation>%1: %2, oder %3.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Viability counted to the brew day</source>
        <translation>Viabilität gerechnet bis zum Brautag</translation>
    </message>
    <message>
        <source>Viability counted to %1</source>
        <translation>Viabilität gerechnet bis %1</translation>
    </message>
    <message>
        <source>Viability counted to now</source>
        <translation>Viabilität gerechnet bis jetzt</translation>
    </message>
    <message numerus="yes">
        <source>add %n fresh packs or %1 g of dry yeast</source>
        <comment>add %n fresh pack or %1 g of dry yeast</comment>
        <translation>
            <numerusform>gib %n frische Packung oder %1 g Trockenhefe dazu</numerusform>
            <numerusform>gib %n frische Packungen oder %1 g Trockenhefe dazu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1 steps of %2</source>
        <comment>%n %1 step of %2</comment>
        <translation>
            <numerusform>%n %1Stufe mit %2</numerusform>
            <numerusform>%n %1Stufen mit %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too late for %n steps</source>
        <comment>Too late for one step</comment>
        <translation>
            <numerusform>Zu spät für eine Stufe</numerusform>
            <numerusform>Zu spät für %n Stufen</numerusform>
        </translation>
    </message>
    <message>
        <source>The planner has no starter to hand over, so this schedules the calculator&apos;s steps.</source>
        <translation>Der Planer hat keinen Starter zu übergeben, daher plant dies die Schritte des Rechners.</translation>
    </message>
</context>
<context>
    <name>CellMargin</name>
    <message>
        <source>exactly enough</source>
        <translation>genau ausreichend</translation>
    </message>
    <message>
        <source>%1 billion cells to spare</source>
        <translation>%1 Mrd. Zellen Reserve</translation>
    </message>
    <message>
        <source>short by less than 1 billion cells</source>
        <translation>weniger als 1 Mrd. Zellen zu wenig</translation>
    </message>
    <message>
        <source>short by %1 billion cells</source>
        <translation>%1 Mrd. Zellen zu wenig</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Plan yeast starters and pitching rates for home-brewed beer.</source>
        <translation>Hefestarter und Anstellraten für selbst gebrautes Bier planen.</translation>
    </message>
    <message>
        <source>A batch (.tavrin) to open, or a BeerXML or BeerJSON recipe file to take the batch from.</source>
        <translation>Ein Sud (.tavrin) zum Öffnen oder eine BeerXML- bzw. BeerJSON-Rezeptdatei, aus der der Sud übernommen wird.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Du darfst sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Es kann nur eine Datei auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>Try &apos;--help&apos; for more information.</source>
        <translation>„--help“ zeigt weitere Informationen.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Print the report of the file as plain text on standard output, without opening a window.</source>
        <translation>Den Bericht der Datei als reinen Text auf die Standardausgabe schreiben, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>Write the starter schedule of the file as an iCalendar file to &lt;calendar&gt;, without opening a window.</source>
        <translation>Den Starter-Zeitplan der Datei als iCalendar-Datei nach &lt;calendar&gt; schreiben, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>calendar</translation>
    </message>
    <message>
        <source>Choose --print-report or --export-schedule, not both.</source>
        <translation>Wähle --print-report oder --export-schedule, nicht beides.</translation>
    </message>
    <message>
        <source>Name the batch or recipe file to take it from.</source>
        <translation>Nenne die Sud- oder Rezeptdatei, aus der gelesen wird.</translation>
    </message>
    <message>
        <source>Name the calendar file to write.</source>
        <translation>Nenne die Kalenderdatei, die geschrieben wird.</translation>
    </message>
    <message>
        <source>The platform plugin to use, such as xcb or wayland.</source>
        <translation>Das Plattform-Plugin, etwa xcb oder wayland.</translation>
    </message>
    <message>
        <source>A folder of further platform plugins.</source>
        <translation>Ein Ordner mit weiteren Plattform-Plugins.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Das Plattform-Thema.</translation>
    </message>
    <message>
        <source>A further plugin to load, such as an input device.</source>
        <translation>Ein weiteres Plugin, etwa für ein Eingabegerät.</translation>
    </message>
    <message>
        <source>The window&apos;s size and place, as in X11&apos;s -geometry.</source>
        <translation>Größe und Lage des Fensters, wie bei -geometry unter X11.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>Das Symbol des Fensters.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>Der Titel des Fensters.</translation>
    </message>
    <message>
        <source>Lays the window out from right to left.</source>
        <translation>Ordnet das Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Die wiederherzustellende Sitzung.</translation>
    </message>
    <message>
        <source>The widget style to draw with.</source>
        <translation>Der Stil, mit dem die Bedienelemente gezeichnet werden.</translation>
    </message>
    <message>
        <source>A style sheet to apply to every window.</source>
        <translation>Ein Stylesheet für jedes Fenster.</translation>
    </message>
    <message>
        <source>Says at the end how many widgets were left.</source>
        <translation>Nennt am Ende, wie viele Bedienelemente übrig blieben.</translation>
    </message>
    <message>
        <source>The X11 display to use (xcb only).</source>
        <translation>Das X11-Display (nur xcb).</translation>
    </message>
    <message>
        <source>The application&apos;s name for the window system (xcb only).</source>
        <translation>Der Name der Anwendung für das Fenstersystem (nur xcb).</translation>
    </message>
    <message>
        <source>Never grab, or always grab, the mouse and keyboard (xcb only).</source>
        <translation>Maus und Tastatur nie oder immer exklusiv belegen (nur xcb).</translation>
    </message>
    <message>
        <source>Speaks to the X11 server synchronously, for debugging (xcb only).</source>
        <translation>Spricht synchron mit dem X11-Server, zur Fehlersuche (nur xcb).</translation>
    </message>
    <message>
        <source>Starts the QML debugger on that port.</source>
        <translation>Startet den QML-Debugger an diesem Port.</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Qt-Optionen:</translation>
    </message>
</context>
<context>
    <name>DryYeastAdvice</name>
    <message>
        <source>dry yeast</source>
        <translation>Trockenhefe</translation>
    </message>
    <message numerus="yes">
        <source>Without a starter, pitch %n sachets of %1 (%2 g, %3 billion cells) for the %4 billion needed.</source>
        <comment>Without a starter, pitch %n sachet of %1 (%2 g, %3 billion cells) for the %4 billion needed.</comment>
        <translation>
            <numerusform>Stelle ohne Starter %n Tütchen %1 an (%2 g, %3 Mrd. Zellen) für die benötigten %4 Mrd.</numerusform>
            <numerusform>Stelle ohne Starter %n Tütchen %1 an (%2 g, %3 Mrd. Zellen) für die benötigten %4 Mrd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rehydrate before pitching: sprinkle the %1 g onto %2 ml of water at %3 to %4 %5, leave it %6 minutes, then bring it to the wort&apos;s temperature and pitch. Source: %7.</source>
        <translation>Rehydriere vor dem Anstellen: Streue die %1 g auf %2 ml Wasser von %3 bis %4 %5, lass die Hefe %6 Minuten stehen, bring sie dann auf die Temperatur der Würze und stelle sie an. Quelle: %7.</translation>
    </message>
    <message>
        <source>The catalogue holds no rehydration step from its maker: pitch it as the sachet says.</source>
        <translation>Der Katalog enthält keinen Rehydrierungsschritt ihres Herstellers: Stelle sie an, wie es auf dem Tütchen steht.</translation>
    </message>
    <message>
        <source>Rehydrate the dry yeast before pitching as its maker&apos;s data sheet says; choose its product to see the maker&apos;s step here.</source>
        <translation>Rehydriere die Trockenhefe vor dem Anstellen, wie es das Datenblatt ihres Herstellers sagt; wähle ihr Produkt, um den Schritt des Herstellers hier zu sehen.</translation>
    </message>
    <message numerus="yes">
        <source>pitch %n sachets of %1 (%2 g)</source>
        <comment>pitch %n sachet of %1 (%2 g)</comment>
        <translation>
            <numerusform>stelle %n Tütchen %1 an (%2 g)</numerusform>
            <numerusform>stelle %n Tütchen %1 an (%2 g)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeadlessReport</name>
    <message>
        <source>Could not write the report to standard output.</source>
        <translation>Der Bericht konnte nicht auf die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <source>“%1” holds more than one recipe; open it in the window to choose one.</source>
        <translation>„%1“ enthält mehr als ein Rezept; öffne die Datei im Fenster, um eines zu wählen.</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>A request from another copy of Orvanel Tavrin was not a file to open; nothing was changed.</source>
        <translation>Eine Anfrage einer weiteren Instanz von Orvanel Tavrin nannte keine Datei zum Öffnen; es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>JarText</name>
    <message>
        <source>Custom yeast</source>
        <translation>Eigene Hefe</translation>
    </message>
    <message>
        <source>%1 (not in the catalogue)</source>
        <translation>%1 (nicht im Katalog)</translation>
    </message>
    <message>
        <source>made %1</source>
        <translation>hergestellt am %1</translation>
    </message>
    <message>
        <source>harvested %1</source>
        <translation>geerntet am %1</translation>
    </message>
    <message>
        <source>%1, generation %2, %3 ml, %4</source>
        <translation>%1, Generation %2, %3 ml, %4</translation>
    </message>
    <message>
        <source>%1 billion viable cells on %2 (%3 % viable; ages as %4).</source>
        <translation>%1 Mrd. lebensfähige Zellen am %2 (Viabilität %3 %; altert wie %4).</translation>
    </message>
    <message numerus="yes">
        <source>Past %n generations: its flavour and attenuation may have drifted; consider starting again from a fresh pack.</source>
        <comment>Past %n generation: its flavour and attenuation may have drifted; consider starting again from a fresh pack.</comment>
        <translation>
            <numerusform>Mehr als %n Generation: Geschmack und Vergärungsgrad können sich verändert haben; erwäge, mit einer frischen Packung neu zu beginnen.</numerusform>
            <numerusform>Mehr als %n Generationen: Geschmack und Vergärungsgrad können sich verändert haben; erwäge, mit einer frischen Packung neu zu beginnen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Manual — Orvanel Tavrin</source>
        <translation>Handbuch — Orvanel Tavrin</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>The manual is not installed: %1 holds no pages.</source>
        <translation>Das Handbuch ist nicht installiert: %1 enthält keine Seiten.</translation>
    </message>
</context>
<context>
    <name>OwnYeastsScreen</name>
    <message>
        <source>Own Yeasts</source>
        <translation>Eigene Hefen</translation>
    </message>
    <message>
        <source>Products you add here stand beside the shipped ones in every product field. One with the same maker, number and form as a shipped product takes its place.</source>
        <translation>Hier hinzugefügte Produkte stehen in jedem Produktfeld neben den mitgelieferten. Eines mit demselben Hersteller, derselben Nummer und Form wie ein mitgeliefertes tritt an dessen Stelle.</translation>
    </message>
    <message>
        <source>No products of your own yet.</source>
        <translation>Noch keine eigenen Produkte.</translation>
    </message>
    <message>
        <source>Own yeast products</source>
        <translation>Eigene Hefeprodukte</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Produkt hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Edit the chosen product</source>
        <translation>Gewähltes Produkt bearbeiten</translation>
    </message>
    <message>
        <source>Remove the chosen product</source>
        <translation>Gewähltes Produkt entfernen</translation>
    </message>
    <message>
        <source>New Product</source>
        <translation>Neues Produkt</translation>
    </message>
    <message>
        <source>Maker:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Product Number:</source>
        <translation>Produktnummer:</translation>
    </message>
    <message>
        <source>The maker&apos;s number, as on the pack: 2124, WLP830, S-04. May be left empty.</source>
        <translation>Die Nummer des Herstellers, wie auf der Packung: 2124, WLP830, S-04. Darf leer bleiben.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Type of Fermentation:</source>
        <translation>Gärtyp:</translation>
    </message>
    <message>
        <source>Cells per Pack [billions]:</source>
        <translation>Zellen pro Packung [Mrd.]:</translation>
    </message>
    <message>
        <source>Source of the Count:</source>
        <translation>Quelle der Zellzahl:</translation>
    </message>
    <message>
        <source>Where the count was read or how it was made: the maker&apos;s page and the day you read it, or your own count under the microscope.</source>
        <translation>Wo die Zellzahl steht oder wie sie ermittelt wurde: die Seite des Herstellers und der Tag, an dem du sie gelesen hast, oder deine eigene Zählung unter dem Mikroskop.</translation>
    </message>
    <message>
        <source>Sachet [g]:</source>
        <translation>Tütchen [g]:</translation>
    </message>
    <message>
        <source>The weight of one sachet, so dry yeast can be counted in sachets. May be left empty.</source>
        <translation>Das Gewicht eines Tütchens, damit Trockenhefe in Tütchen gezählt werden kann. Darf leer bleiben.</translation>
    </message>
    <message>
        <source>Save Product</source>
        <translation>Produkt speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Product</source>
        <translation>Produkt bearbeiten</translation>
    </message>
    <message>
        <source>%1. It is left as it is; mend or move it to change your yeasts.</source>
        <translation>%1. Die Datei bleibt unverändert; repariere oder verschiebe sie, um deine Hefen zu ändern.</translation>
    </message>
    <message>
        <source>Remove Product</source>
        <translation>Produkt entfernen</translation>
    </message>
    <message>
        <source>Remove “%1” from your yeasts?</source>
        <translation>„%1“ aus deinen Hefen entfernen?</translation>
    </message>
    <message>
        <source>It is no longer offered in any product field. A batch that uses it keeps its count.</source>
        <translation>Es wird in keinem Produktfeld mehr angeboten. Ein Sud, der es verwendet, behält seine Zellzahl.</translation>
    </message>
    <message>
        <source>Start From a Product:</source>
        <translation>Von einem Produkt ausgehen:</translation>
    </message>
    <message>
        <source>Start from a product</source>
        <translation>Von einem Produkt ausgehen</translation>
    </message>
    <message>
        <source>Type a name, maker or number</source>
        <translation>Name, Hersteller oder Nummer eingeben</translation>
    </message>
    <message>
        <source>How much of the wort&apos;s sugar the yeast ferments, as its maker gives it; each end from %1 to %2 %. May be left empty.</source>
        <translation>Wie viel vom Zucker der Würze die Hefe vergärt, wie ihr Hersteller es angibt; beide Werte zwischen %1 und %2 %. Darf leer bleiben.</translation>
    </message>
    <message>
        <source>Lowest Attenuation [%]:</source>
        <translation>Niedrigster Vergärungsgrad [%]:</translation>
    </message>
    <message>
        <source>Highest Attenuation [%]:</source>
        <translation>Höchster Vergärungsgrad [%]:</translation>
    </message>
    <message>
        <source>The fermentation temperatures its maker gives; each end from %1 to %2 %3. May be left empty.</source>
        <translation>Die Gärtemperaturen, die ihr Hersteller angibt; beide Werte zwischen %1 und %2 %3. Darf leer bleiben.</translation>
    </message>
    <message>
        <source>Lowest Fermentation Temperature [%1]:</source>
        <translation>Niedrigste Gärtemperatur [%1]:</translation>
    </message>
    <message>
        <source>Highest Fermentation Temperature [%1]:</source>
        <translation>Höchste Gärtemperatur [%1]:</translation>
    </message>
    <message>
        <source>Source of Attenuation and Temperatures:</source>
        <translation>Quelle von Vergärungsgrad und Temperaturen:</translation>
    </message>
    <message>
        <source>Where the attenuation and temperatures were read: the maker&apos;s page and the day you read it. Needed once either is given.</source>
        <translation>Wo Vergärungsgrad und Temperaturen stehen: die Seite des Herstellers und der Tag, an dem du sie gelesen hast. Nötig, sobald eines davon angegeben ist.</translation>
    </message>
</context>
<context>
    <name>OwnYeastsState</name>
    <message>
        <source>Required.</source>
        <translation>Pflichtfeld.</translation>
    </message>
    <message>
        <source>Cells per Gram [billions]:</source>
        <translation>Zellen pro Gramm [Mrd.]:</translation>
    </message>
    <message>
        <source>Cells per ml [billions]:</source>
        <translation>Zellen pro ml [Mrd.]:</translation>
    </message>
    <message>
        <source>Cells per Pack [billions]:</source>
        <translation>Zellen pro Packung [Mrd.]:</translation>
    </message>
    <message>
        <source>Ages as: %1</source>
        <translation>Alterung: %1</translation>
    </message>
    <message>
        <source>Not saved: a field above says what it needs.</source>
        <translation>Nicht gespeichert: Ein Feld oben sagt, was ihm fehlt.</translation>
    </message>
    <message>
        <source>Saved %1 to your yeasts.</source>
        <translation>%1 in deinen Hefen gespeichert.</translation>
    </message>
    <message>
        <source>Removed %1 from your yeasts.</source>
        <translation>%1 aus deinen Hefen entfernt.</translation>
    </message>
    <message>
        <source>Give both ends of the range, or leave both empty.</source>
        <translation>Gib beide Werte an oder lass beide leer.</translation>
    </message>
</context>
<context>
    <name>PlannerFields</name>
    <message>
        <source> Calculated as %1.</source>
        <translation> Gerechnet wird mit %1.</translation>
    </message>
    <message>
        <source>Must be %1.</source>
        <translation>Muss %1 sein.</translation>
    </message>
    <message>
        <source>Pitch rate (million cells per ml per degree Plato)</source>
        <translation>Anstellrate (Mio. Zellen pro ml und °Plato)</translation>
    </message>
    <message>
        <source>The rate to plan for, from 0.1 to 3.0.</source>
        <translation>Die Anstellrate für den Plan, von 0,1 bis 3,0.</translation>
    </message>
    <message>
        <source>from 0.1 to 3.0</source>
        <translation>zwischen 0,1 und 3,0</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Packungen</translation>
    </message>
    <message>
        <source>How many packs of this yeast you have.</source>
        <translation>Wie viele Packungen dieser Hefe du hast.</translation>
    </message>
    <message>
        <source>Cells per pack (billions)</source>
        <translation>Zellen pro Packung (Mrd.)</translation>
    </message>
    <message>
        <source>Cells in one pack on the day it was made; makers of liquid yeast fill a standard pack with about 100 billion.</source>
        <translation>Zellen in einer Packung am Tag der Herstellung; Hersteller von Flüssighefe füllen eine Standardpackung mit etwa 100 Mrd.</translation>
    </message>
    <message>
        <source>Production date</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>The date printed on the pack: viability is 97 % on that day and falls by the factor e^-0.008 (about 0.8 %) each day after it.</source>
        <translation>Das auf der Packung aufgedruckte Datum: An diesem Tag liegt die Viabilität bei 97 % und sinkt danach jeden Tag um den Faktor e^-0,008 (etwa 0,8 %).</translation>
    </message>
    <message>
        <source>Viability (%)</source>
        <translation>Viabilität (%)</translation>
    </message>
    <message>
        <source>The share of the cells still alive, from 0 to 100.</source>
        <translation>Der Anteil noch lebender Zellen, von 0 bis 100.</translation>
    </message>
    <message>
        <source>from 0 to 100</source>
        <translation>zwischen 0 und 100</translation>
    </message>
    <message>
        <source>Dry yeast (grams)</source>
        <translation>Trockenhefe (Gramm)</translation>
    </message>
    <message>
        <source>The weight of dry yeast; a standard sachet holds 11.5 grams.</source>
        <translation>Das Gewicht der Trockenhefe; ein Standardtütchen enthält 11,5 Gramm.</translation>
    </message>
    <message>
        <source>Viable cells per gram (billions)</source>
        <translation>Lebende Zellen pro Gramm (Mrd.)</translation>
    </message>
    <message>
        <source>5 billion by default, the least that makers guarantee on their sachets (at least 5 billion living cells per gram); fresh sachets are counted at about 6 to 20, so the default is deliberately low, and being a count of living cells it needs no viability.</source>
        <translation>Standardmäßig 5 Mrd., das Minimum, das Hersteller auf ihren Tütchen garantieren (mindestens 5 Mrd. lebende Zellen pro Gramm); in frischen Tütchen zählt man etwa 6 bis 20, der Standardwert ist also bewusst niedrig, und als Zahl lebender Zellen braucht er keine Viabilität.</translation>
    </message>
    <message>
        <source>Slurry (ml)</source>
        <translation>Hefebrei (ml)</translation>
    </message>
    <message>
        <source>The volume of harvested slurry, in milliliters whatever the units.</source>
        <translation>Die Menge des geernteten Hefebreis, in Millilitern, gleich welche Einheiten gewählt sind.</translation>
    </message>
    <message>
        <source>Cell density (billions per ml)</source>
        <translation>Zelldichte (Mrd. pro ml)</translation>
    </message>
    <message>
        <source>Trub (% of the slurry)</source>
        <translation>Trub (% des Hefebreis)</translation>
    </message>
    <message>
        <source>The share of the slurry that is not yeast (hop matter, proteins, dead cells), 25 % by default; from near 0 for washed yeast to about 60 % for the first cake of a hoppy beer.</source>
        <translation>Der Anteil des Hefebreis, der keine Hefe ist (Hopfenreste, Eiweiß, tote Zellen), standardmäßig 25 %; von fast 0 bei gewaschener Hefe bis etwa 60 % beim ersten Hefekuchen eines hopfenbetonten Biers.</translation>
    </message>
    <message>
        <source>below 100</source>
        <translation>unter 100</translation>
    </message>
    <message>
        <source>Harvest date</source>
        <translation>Erntedatum</translation>
    </message>
    <message>
        <source>Viability follows from it as for a pack: 97 % on the day of harvest, then about 0.8 % less each day in the fridge.</source>
        <translation>Die Viabilität ergibt sich daraus wie bei einer Packung: 97 % am Erntetag, dann etwa 0,8 % weniger an jedem Tag im Kühlschrank.</translation>
    </message>
    <message>
        <source>Required.</source>
        <translation>Pflichtfeld.</translation>
    </message>
    <message>
        <source>Not a number.</source>
        <translation>Keine Zahl.</translation>
    </message>
    <message>
        <source>Cannot be negative.</source>
        <translation>Darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>Must be </source>
        <translation>Muss </translation>
    </message>
    <message>
        <source>Must be more than 0.</source>
        <translation>Muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Must be no larger than the largest vessel.</source>
        <translation>Darf nicht größer als das größte Gefäß sein.</translation>
    </message>
    <message>
        <source>Cannot be after the brew day.</source>
        <translation>Darf nicht nach dem Brautag liegen.</translation>
    </message>
    <message>
        <source>The living cells in one ml of the slurry&apos;s yeast, before its share that is not yeast is taken off; 1.0 by default, as for thin slurry. Choose a thickness for the published figures of thin, medium and thick slurry.</source>
        <translation>Die lebenden Zellen in einem ml der Hefe im Hefebrei, bevor der Anteil abgezogen wird, der keine Hefe ist; 1,0 als Vorgabe, wie für dünnen Hefebrei. Wähle eine Dicke für die veröffentlichten Werte von dünnem, mittlerem und dickem Hefebrei.</translation>
    </message>
    <message>
        <source>Date on the sachet</source>
        <translation>Datum auf dem Tütchen</translation>
    </message>
    <message>
        <source>The date the maker prints on the sachet, its production date or its best-before date: the guaranteed count holds for 2 years after production, then falls by about 5 % a year.</source>
        <translation>Das Datum, das der Hersteller auf das Tütchen druckt, Herstellungs- oder Mindesthaltbarkeitsdatum: Die garantierte Zellzahl hält 2 Jahre nach der Herstellung, dann fällt sie um etwa 5 % im Jahr.</translation>
    </message>
</context>
<context>
    <name>PlannerReportSection</name>
    <message>
        <source>Starter Plan</source>
        <translation>Starterplan</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Batch Volume Units:</source>
        <translation>Einheit der Sudmenge:</translation>
    </message>
    <message>
        <source>Starter Volume Units:</source>
        <translation>Einheit des Startervolumens:</translation>
    </message>
    <message>
        <source>DME Weight Units:</source>
        <translation>Einheit des Sprühmalzes:</translation>
    </message>
    <message>
        <source>A new language applies after a restart of the app.</source>
        <translation>Eine neue Sprache gilt nach einem Neustart der App.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Gravity Units:</source>
        <translation>Einheit der Stammwürze:</translation>
    </message>
    <message>
        <source>Refractometer Wort Correction Factor:</source>
        <translation>Würzekorrekturfaktor des Refraktometers:</translation>
    </message>
    <message>
        <source>How much higher your refractometer reads wort than a hydrometer&apos;s Plato: 1.04 for most, or the factor you measured.</source>
        <translation>Wie viel höher dein Refraktometer Würze anzeigt als die Plato-Werte einer Spindel: meist 1,04, oder der Faktor, den du gemessen hast.</translation>
    </message>
    <message>
        <source>Starter Schedule</source>
        <translation>Starter-Zeitplan</translation>
    </message>
</context>
<context>
    <name>PreferencesScreenState</name>
    <message>
        <source>Preferences saved successfully!</source>
        <translation>Einstellungen gespeichert!</translation>
    </message>
    <message>
        <source>Preferences cleared successfully!</source>
        <translation>Einstellungen zurückgesetzt!</translation>
    </message>
    <message>
        <source>Preferences could not be written to disk. They apply until you close the app.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden. Sie gelten, bis du die App schließt.</translation>
    </message>
    <message>
        <source>Preferences not saved: the preferences file is too large to hold them.</source>
        <translation>Einstellungen nicht gespeichert: Die Einstellungsdatei ist zu groß, um sie aufzunehmen.</translation>
    </message>
    <message>
        <source>A factor from %1 to %2; %3 when you have not measured your own.</source>
        <translation>Ein Faktor von %1 bis %2; %3, wenn du keinen eigenen gemessen hast.</translation>
    </message>
    <message>
        <source>Preferences not saved: the wort correction factor must be from %1 to %2.</source>
        <translation>Einstellungen nicht gespeichert: Der Würzekorrekturfaktor muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>Hours of a step, %1:</source>
        <translation>Stunden einer Stufe, %1:</translation>
    </message>
    <message>
        <source>Hours to chill and settle before decanting:</source>
        <translation>Stunden zum Kühlen und Absetzen vor dem Dekantieren:</translation>
    </message>
    <message>
        <source>Hours a pack warms before it goes in:</source>
        <translation>Stunden, die eine Packung vor dem Anstellen warm wird:</translation>
    </message>
    <message>
        <source>Hours from %1 to %2.</source>
        <translation>Stunden von %1 bis %2.</translation>
    </message>
    <message>
        <source>Preferences not saved: the schedule&apos;s hours are not all within their ranges.</source>
        <translation>Einstellungen nicht gespeichert: die Stunden des Zeitplans liegen nicht alle in ihren Bereichen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Recipe</source>
        <translation>Rezept öffnen</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Recipes (*.xml *.beerxml *.json *.beerjson);;All files (*)</source>
        <translation>Rezepte (*.xml *.beerxml *.json *.beerjson);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>RecipeChooser</name>
    <message>
        <source>Choose a Recipe</source>
        <translation>Rezept wählen</translation>
    </message>
    <message>
        <source>Choose a Recipe from %1</source>
        <translation>Rezept aus %1 wählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Batch Size</source>
        <translation>Sudgröße</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Stammwürze</translation>
    </message>
    <message>
        <source>Yeast</source>
        <translation>Hefe</translation>
    </message>
    <message>
        <source>None named</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>Recipes in the file</source>
        <translation>Rezepte in der Datei</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (geschätzt)</translation>
    </message>
    <message numerus="yes">
        <source>This file holds %n recipes. Choose the one to brew; a column&apos;s title sorts by it.</source>
        <comment>This file holds %n recipe. Choose the one to brew; a column&apos;s title sorts by it.</comment>
        <translation>
            <numerusform>Diese Datei enthält %n Rezept. Wähle das, das du brauen willst; ein Klick auf einen Spaltentitel sortiert danach.</numerusform>
            <numerusform>Diese Datei enthält %n Rezepte. Wähle das, das du brauen willst; ein Klick auf einen Spaltentitel sortiert danach.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecipeFile</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>batch size</source>
        <translation>Sudmenge</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>original gravity</source>
        <translation>Stammwürze</translation>
    </message>
    <message>
        <source>yeast amount</source>
        <translation>Hefemenge</translation>
    </message>
    <message>
        <source>packs</source>
        <translation>Packungen</translation>
    </message>
    <message>
        <source>batch size %1 of %2 is not a number with a unit</source>
        <translation>Sudmenge %1 (%2) ist keine Zahl mit Einheit</translation>
    </message>
    <message>
        <source>batch size unit &quot;%1&quot; of %2 is not one of l, ml, gal and qt</source>
        <translation>Einheit der Sudmenge „%1“ (%2) ist keine von l, ml, gal und qt</translation>
    </message>
    <message>
        <source>original gravity %1 of %2 is not a number with a unit</source>
        <translation>Stammwürze %1 (%2) ist keine Zahl mit Einheit</translation>
    </message>
    <message>
        <source>original gravity of %1 is in Brix, which needs the refractometer&apos;s correction; export it in specific gravity or Plato</source>
        <translation>die Stammwürze (%1) ist in Brix angegeben, was die Korrektur des Refraktometers braucht; exportiere sie als spezifisches Gewicht oder in Plato</translation>
    </message>
    <message>
        <source>original gravity unit &quot;%1&quot; of %2 is not one of sg and plato</source>
        <translation>Einheit der Stammwürze „%1“ (%2) ist keine von sg und plato</translation>
    </message>
    <message>
        <source>yeast amount %1 of %2 is not a number with a unit</source>
        <translation>Hefemenge %1 (%2) ist keine Zahl mit Einheit</translation>
    </message>
    <message>
        <source>The yeast&apos;s amount is in &quot;%1&quot;, a unit the calculator does not know, and is left out.</source>
        <translation>Die Hefemenge ist in „%1“ angegeben, einer Einheit, die der Rechner nicht kennt, und bleibt unberücksichtigt.</translation>
    </message>
    <message>
        <source>the file ends early; it may be cut short</source>
        <translation>die Datei endet zu früh; sie ist vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>not well-formed JSON (at byte %1: %2)</source>
        <translation>kein wohlgeformtes JSON (bei Byte %1: %2)</translation>
    </message>
    <message>
        <source>not a BeerJSON recipe file</source>
        <translation>keine BeerJSON-Rezeptdatei</translation>
    </message>
    <message>
        <source>no recipe in the file</source>
        <translation>kein Rezept in der Datei</translation>
    </message>
    <message>
        <source>specific gravity</source>
        <translation>spezifischem Gewicht</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Expected character data.</source>
        <translation>Zeichendaten erwartet.</translation>
    </message>
    <message>
        <source>the file declares XML entities, which recipes never use</source>
        <translation>die Datei deklariert XML-Entitäten, die Rezepte nie verwenden</translation>
    </message>
    <message>
        <source>elements are nested deeper than %1 levels</source>
        <translation>Elemente sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>not a BeerXML recipe file</source>
        <translation>keine BeerXML-Rezeptdatei</translation>
    </message>
    <message>
        <source>the file uses XML entities, which recipes never use</source>
        <translation>die Datei verwendet XML-Entitäten, die Rezepte nie verwenden</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>kein wohlgeformtes XML (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>unnamed yeast</source>
        <translation>unbenannte Hefe</translation>
    </message>
    <message>
        <source>The dry yeast is given as %1; it counts as %2 g, %3 g a sachet.</source>
        <translation>Die Trockenhefe ist als %1 angegeben; sie zählt als %2 g, %3 g pro Tütchen.</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 hat keinen Namen</translation>
    </message>
    <message>
        <source>recipe %1</source>
        <translation>Rezept %1</translation>
    </message>
    <message>
        <source>recipe &quot;%1&quot;</source>
        <translation>Rezept „%1“</translation>
    </message>
    <message>
        <source>no %1 in %2</source>
        <translation>%1 fehlt (%2)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of %3 is not a number</source>
        <translation>%1 „%2“ (%3) ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of %3 is not in %4</source>
        <translation>%1 „%2“ (%3) ist nicht in %4 angegeben</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of %3 is outside %4</source>
        <translation>%1 „%2“ (%3) liegt außerhalb von %4</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not a BeerXML or BeerJSON recipe file</source>
        <translation>keine BeerXML- oder BeerJSON-Rezeptdatei</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, too large for a recipe</source>
        <translation>die Datei ist größer als %1 MiB, zu groß für ein Rezept</translation>
    </message>
    <message>
        <source>the file is not valid %1 text</source>
        <translation>die Datei ist kein gültiger %1-Text</translation>
    </message>
    <message>
        <source>Recipe: %1, %2</source>
        <translation>Rezept: %1, %2</translation>
    </message>
    <message>
        <source>no yeast</source>
        <translation>keine Hefe</translation>
    </message>
    <message>
        <source>BeerJSON version %1 is not supported, only 1 to 3</source>
        <translation>BeerJSON-Version %1 wird nicht unterstützt, nur 1 bis 3</translation>
    </message>
    <message>
        <source>a recipe lists more than %1 fermentables</source>
        <translation>ein Rezept führt mehr als %1 vergärbare Zutaten auf</translation>
    </message>
    <message>
        <source>OG %1, estimated from the grain bill at %2 % efficiency.</source>
        <translation>Stammwürze %1, geschätzt aus der Schüttung bei %2 % Sudhausausbeute.</translation>
    </message>
    <message>
        <source>OG %1, estimated from the fermentables.</source>
        <translation>Stammwürze %1, geschätzt aus den vergärbaren Zutaten.</translation>
    </message>
    <message>
        <source>The recipe gives no original gravity and no grain bill to estimate it from; type it in.</source>
        <translation>Das Rezept nennt weder die Stammwürze noch eine Schüttung, aus der sie sich schätzen ließe; trage sie ein.</translation>
    </message>
    <message>
        <source>The recipe gives no amount of its yeast that can be counted; one pack is counted.</source>
        <translation>Das Rezept nennt keine zählbare Menge seiner Hefe; gezählt wird eine Packung.</translation>
    </message>
    <message>
        <source>The recipe names no yeast; one pack is counted.</source>
        <translation>Das Rezept nennt keine Hefe; gezählt wird eine Packung.</translation>
    </message>
    <message numerus="yes">
        <source>The yeast is given as %1; it counts as %n packs of %2 ml.</source>
        <comment>The yeast is given as %1; it counts as %n pack of %2 ml.</comment>
        <translation>
            <numerusform>Die Hefe ist als %1 angegeben; sie zählt als %n Packung zu %2 ml.</numerusform>
            <numerusform>Die Hefe ist als %1 angegeben; sie zählt als %n Packungen zu %2 ml.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recipe names %n yeasts; the first, &quot;%1&quot;, is used.</source>
        <comment>The recipe names %n yeast; the first, &quot;%1&quot;, is used.</comment>
        <translation>
            <numerusform>Das Rezept nennt %n Hefe; die erste, „%1“, wird verwendet.</numerusform>
            <numerusform>Das Rezept nennt %n Hefen; die erste, „%1“, wird verwendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Flüssighefe</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Trockenhefe</translation>
    </message>
    <message>
        <source>Slurry</source>
        <translation>Hefebrei</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Schrägagar</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Kultur</translation>
    </message>
    <message>
        <source>Dregs</source>
        <translation>Bodensatz</translation>
    </message>
    <message numerus="yes">
        <source>%n pkg</source>
        <comment>%n pkg</comment>
        <translation>
            <numerusform>%n Packung</numerusform>
            <numerusform>%n Packungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pkg</source>
        <translation>%1 Packungen</translation>
    </message>
</context>
<context>
    <name>RememberedChoices</name>
    <message>
        <source>The planner&apos;s choices could not be saved.</source>
        <translation>Die Auswahl im Planer konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Batch volume</source>
        <translation>Sudmenge</translation>
    </message>
    <message>
        <source>Original gravity</source>
        <translation>Stammwürze</translation>
    </message>
    <message>
        <source>Type of fermentation</source>
        <translation>Gärtyp</translation>
    </message>
    <message>
        <source>Initial cell count</source>
        <translation>Anfängliche Zellzahl</translation>
    </message>
    <message>
        <source>Viability</source>
        <translation>Viabilität</translation>
    </message>
    <message>
        <source>Starter gravity</source>
        <translation>Stammwürze des Starters</translation>
    </message>
    <message>
        <source>Starter volume for the DME</source>
        <translation>Startervolumen für das Sprühmalz</translation>
    </message>
    <message>
        <source>DME weight unit</source>
        <translation>Gewichtseinheit des Sprühmalzes</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>First Starter</source>
        <translation>Erster Starter</translation>
    </message>
    <message>
        <source>Second Starter</source>
        <translation>Zweiter Starter</translation>
    </message>
    <message>
        <source>Third Starter</source>
        <translation>Dritter Starter</translation>
    </message>
    <message>
        <source>Fourth Starter</source>
        <translation>Vierter Starter</translation>
    </message>
    <message>
        <source>Fifth Starter</source>
        <translation>Fünfter Starter</translation>
    </message>
    <message>
        <source>Sixth Starter</source>
        <translation>Sechster Starter</translation>
    </message>
    <message>
        <source>Seventh Starter</source>
        <translation>Siebter Starter</translation>
    </message>
    <message>
        <source>Eighth Starter</source>
        <translation>Achter Starter</translation>
    </message>
    <message>
        <source>Ninth Starter</source>
        <translation>Neunter Starter</translation>
    </message>
    <message>
        <source>Tenth Starter</source>
        <translation>Zehnter Starter</translation>
    </message>
    <message>
        <source>Always use sanitized equipment to prevent contamination.</source>
        <translation>Verwende immer desinfizierte Geräte, um Infektionen zu vermeiden.</translation>
    </message>
    <message>
        <source>Keep starter at appropriate temperature for your yeast strain.</source>
        <translation>Halte den Starter bei der passenden Temperatur für deinen Hefestamm.</translation>
    </message>
    <message>
        <source>A stirplate will yield better results than intermittent shaking.</source>
        <translation>Ein Magnetrührer liefert bessere Ergebnisse als gelegentliches Schütteln.</translation>
    </message>
    <message>
        <source>After the %1 starter is complete, prepare %2. Add the entire %1 starter to this new wort. </source>
        <translation>Wenn der %1 Starter fertig ist, bereite %2 vor. Gib den Starter vollständig in diese neue Würze. </translation>
    </message>
    <message>
        <source>After the %1 starter is complete, chill it until the yeast settles and pour off the spent wort. Prepare %2 and add the yeast slurry to this new wort. </source>
        <translation>Wenn der %1 Starter fertig ist, kühle ihn, bis sich die Hefe absetzt, und dekantiere die verbrauchte Würze. Bereite %2 vor und gib den Hefebrei in diese neue Würze. </translation>
    </message>
    <message>
        <source>Your starter will produce enough yeast cells!</source>
        <translation>Dein Starter liefert genug Hefezellen!</translation>
    </message>
    <message>
        <source>Warning: Your starter will NOT produce enough yeast cells!</source>
        <translation>Achtung: Dein Starter liefert NICHT genug Hefezellen!</translation>
    </message>
    <message>
        <source>Your yeast on hand is enough without a starter!</source>
        <translation>Deine vorhandene Hefe reicht ohne Starter!</translation>
    </message>
    <message>
        <source>Warning: Your yeast on hand is NOT enough without a starter!</source>
        <translation>Achtung: Deine vorhandene Hefe reicht ohne Starter NICHT!</translation>
    </message>
    <message>
        <source>You need %1 billion cells for your batch.</source>
        <translation>Du brauchst %1 Mrd. Zellen für deinen Sud.</translation>
    </message>
    <message>
        <source>Starting with %1 billion viable cells.</source>
        <translation>Start mit %1 Mrd. lebensfähigen Zellen.</translation>
    </message>
    <message>
        <source>Pitch Your Yeast</source>
        <translation>Hefe anstellen</translation>
    </message>
    <message>
        <source>No starter is needed: pitch your yeast with %1 billion viable cells directly into your main batch.</source>
        <translation>Kein Starter nötig: Stelle deine Hefe mit %1 Mrd. lebensfähigen Zellen direkt im Sud an.</translation>
    </message>
    <message>
        <source>Your yeast on hand has only %1 billion viable cells out of %2 billion needed. Make a starter, or add more yeast, before you pitch.</source>
        <translation>Deine vorhandene Hefe hat nur %1 von %2 Mrd. benötigten lebensfähigen Zellen. Setze vor dem Anstellen einen Starter an oder nimm mehr Hefe.</translation>
    </message>
    <message>
        <source>Prepare DME</source>
        <translation>Sprühmalz abwiegen</translation>
    </message>
    <message>
        <source>Weigh out %1 of DME.</source>
        <translation>Wiege %1 Sprühmalz ab.</translation>
    </message>
    <message>
        <source>Add the DME to %1 of water. Boil for 10 minutes, then cool to room temperature. Add your yeast with %2 billion viable cells. </source>
        <translation>Gib das Sprühmalz in %1 Wasser. Koche die Würze 10 Minuten und kühle sie dann auf Raumtemperatur ab. Gib deine Hefe mit %2 Mrd. lebensfähigen Zellen dazu. </translation>
    </message>
    <message>
        <source>%1 of wort with the same gravity from %2 of DME</source>
        <translation>%1 Würze mit gleicher Stammwürze aus %2 Sprühmalz</translation>
    </message>
    <message>
        <source>Let the starter settle, decant most of the liquid, and pitch the yeast into your main batch.</source>
        <translation>Lass den Starter absetzen, dekantiere den Großteil der Flüssigkeit und stelle die Hefe im Sud an.</translation>
    </message>
    <message>
        <source>Your starter will produce only %1 billion cells out of %2 billion needed. Consider using more starters or a larger volume.</source>
        <translation>Dein Starter liefert nur %1 von %2 Mrd. benötigten Zellen. Plane mehr Stufen oder ein größeres Volumen ein.</translation>
    </message>
    <message>
        <source>Yeast Starter Instructions</source>
        <translation>Anleitung für den Hefestarter</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Zusammenfassung:</translation>
    </message>
    <message>
        <source>Step-by-Step Instructions:</source>
        <translation>Schritt für Schritt:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>first</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweite</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritte</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierte</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünfte</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sechste</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>siebte</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>achte</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>neunte</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>zehnte</translation>
    </message>
    <message>
        <source>Brew day</source>
        <translation>Brautag</translation>
    </message>
    <message>
        <source>For high gravity beers (OG &gt; %1), consider using even more yeast.</source>
        <translation>Bei starken Bieren (Stammwürze &gt; %1) solltest du noch mehr Hefe verwenden.</translation>
    </message>
    <message>
        <source>Pitching the whole %1 starter adds %1 of fermented wort at about %2 and brings your %3 at %4 to %5 at about %6: decant it to keep your gravity.</source>
        <translation>Den ganzen Starter von %1 anzustellen gibt %1 vergorene Würze mit etwa %2 dazu und bringt deine %3 mit %4 auf %5 mit etwa %6: dekantiere ihn, um deine Stammwürze zu halten.</translation>
    </message>
    <message>
        <source>1st step&apos;s starter volume</source>
        <translation>Starter-Volumen der 1. Stufe</translation>
    </message>
    <message>
        <source>2nd step&apos;s starter volume</source>
        <translation>Starter-Volumen der 2. Stufe</translation>
    </message>
    <message>
        <source>3rd step&apos;s starter volume</source>
        <translation>Starter-Volumen der 3. Stufe</translation>
    </message>
    <message>
        <source>Fix the batch first: %1.</source>
        <translation>Korrigiere zuerst den Sud: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You will have %1 billion cells after %n steps.</source>
        <comment>You will have %1 billion cells after %n step.</comment>
        <translation>
            <numerusform>Nach %n Stufe hast du %1 Mrd. Zellen.</numerusform>
            <numerusform>Nach %n Stufen hast du %1 Mrd. Zellen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n packs of %1 billion cells</source>
        <comment>%n pack of %1 billion cells</comment>
        <translation>
            <numerusform>%n Packung mit %1 Mrd. Zellen</numerusform>
            <numerusform>%n Packungen mit je %1 Mrd. Zellen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 billion cells per pack</source>
        <translation>%1 Mrd. Zellen je Packung</translation>
    </message>
    <message>
        <source>%1 g at %2 billion cells per gram</source>
        <translation>%1 g mit %2 Mrd. Zellen je Gramm</translation>
    </message>
    <message>
        <source>%1 ml at %2 billion cells per ml, %3 % trub</source>
        <translation>%1 ml mit %2 Mrd. Zellen je ml, %3 % Trub</translation>
    </message>
    <message>
        <source>best before %1</source>
        <translation>mindestens haltbar bis %1</translation>
    </message>
    <message>
        <source>harvested %1</source>
        <translation>geerntet am %1</translation>
    </message>
    <message>
        <source>made %1</source>
        <translation>hergestellt am %1</translation>
    </message>
    <message>
        <source>%1 % viable</source>
        <translation>%1 % lebensfähig</translation>
    </message>
    <message>
        <source>%1: %2 billion viable cells</source>
        <translation>%1: %2 Mrd. lebensfähige Zellen</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 Stufe</translation>
    </message>
    <message>
        <source>Pitch rate</source>
        <translation>Anstellrate</translation>
    </message>
    <message>
        <source>Between steps and at pitching</source>
        <translation>Zwischen den Stufen und beim Anstellen</translation>
    </message>
    <message>
        <source>Your dry yeast on hand has only %1 billion viable cells out of %2 billion needed: pitch more of it rather than a starter.</source>
        <translation>Deine vorhandene Trockenhefe hat nur %1 Mrd. lebensfähige Zellen der benötigten %2 Mrd.: Stelle mehr davon an statt eines Starters.</translation>
    </message>
    <message>
        <source>Warning: Your dry yeast on hand is NOT enough: pitch more sachets!</source>
        <translation>Achtung: Deine vorhandene Trockenhefe reicht NICHT: Stelle mehr Tütchen an!</translation>
    </message>
    <message>
        <source>jar of %1 from the yeast bank, generation %2</source>
        <translation>Glas %1 aus der Hefebank, Generation %2</translation>
    </message>
    <message>
        <source>jar from the yeast bank, generation %1</source>
        <translation>Glas aus der Hefebank, Generation %1</translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Yeast Starter Report</source>
        <translation>Hefestarter-Bericht</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportieren…</translation>
    </message>
    <message>
        <source>Export report as PDF</source>
        <translation>Bericht als PDF exportieren</translation>
    </message>
    <message>
        <source>Copied the report</source>
        <translation>Bericht kopiert</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>Bericht gedruckt</translation>
    </message>
    <message>
        <source>Printed the report to %1</source>
        <translation>Bericht nach %1 gedruckt</translation>
    </message>
    <message>
        <source>Could not print the report</source>
        <translation>Der Bericht konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Could not print the report to %1</source>
        <translation>Der Bericht konnte nicht nach %1 gedruckt werden</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
</context>
<context>
    <name>ScheduleCalendar</name>
    <message>
        <source>Orvanel Tavrin: the starter for %1</source>
        <translation>Orvanel Tavrin: der Starter für %1</translation>
    </message>
    <message>
        <source>the calendar could not be made (%1)</source>
        <translation>der Kalender konnte nicht erstellt werden (%1)</translation>
    </message>
    <message>
        <source>Could not export the schedule to “%1”: %2</source>
        <translation>Der Zeitplan konnte nicht nach „%1“ exportiert werden: %2</translation>
    </message>
    <message>
        <source>Calendars (*.ics);;All files (*)</source>
        <translation>Kalender (*.ics);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ScheduleTimeline</name>
    <message>
        <source>Brew Day:</source>
        <translation>Brautag:</translation>
    </message>
    <message>
        <source>Pitching Time:</source>
        <translation>Anstellzeit:</translation>
    </message>
</context>
<context>
    <name>StarterPlanner</name>
    <message>
        <source>Starter Planner</source>
        <translation>Starterplaner</translation>
    </message>
    <message>
        <source>From the Calculator</source>
        <translation>Aus dem Rechner</translation>
    </message>
    <message>
        <source>Yeast Cells needed [billions]:</source>
        <translation>Benötigte Hefezellen [Mrd.]:</translation>
    </message>
    <message>
        <source>Gravity of Starter [SG]:</source>
        <translation>Stammwürze des Starters [SG]:</translation>
    </message>
    <message>
        <source>Pitch Rate</source>
        <translation>Anstellrate</translation>
    </message>
    <message>
        <source>Pitch Rate:</source>
        <translation>Anstellrate:</translation>
    </message>
    <message>
        <source>Yeast on Hand</source>
        <translation>Vorhandene Hefe</translation>
    </message>
    <message>
        <source>Add Yeast</source>
        <translation>Hefe hinzufügen</translation>
    </message>
    <message>
        <source>%1 source</source>
        <translation>%1 Quelle</translation>
    </message>
    <message>
        <source>Kind of %1 source</source>
        <translation>Art der %1 Quelle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1 source</source>
        <translation>%1 Quelle entfernen</translation>
    </message>
    <message>
        <source>of %1 source</source>
        <translation>der %1 Quelle</translation>
    </message>
    <message>
        <source>Viability from date</source>
        <translation>Viabilität nach Datum</translation>
    </message>
    <message>
        <source>Viability of %1 source from date</source>
        <translation>Viabilität der %1 Quelle nach Datum</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>Extra Cells to Harvest [billions]:</source>
        <translation>Zusätzlich zu erntende Zellen [Mrd.]:</translation>
    </message>
    <message>
        <source>Largest Vessel:</source>
        <translation>Größtes Gefäß:</translation>
    </message>
    <message>
        <source>Volume Increment:</source>
        <translation>Volumenschritt:</translation>
    </message>
    <message>
        <source>Most Steps:</source>
        <translation>Stufen höchstens:</translation>
    </message>
    <message>
        <source>Method of Aeration:</source>
        <translation>Belüftungsmethode:</translation>
    </message>
    <message>
        <source>Between Steps:</source>
        <translation>Zwischen den Stufen:</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Use this plan</source>
        <translation>Diesen Plan verwenden</translation>
    </message>
    <message>
        <source>Cells after Each Step</source>
        <translation>Zellen nach jeder Stufe</translation>
    </message>
    <message>
        <source>The chart is not available.</source>
        <translation>Das Diagramm ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Other Step Counts</source>
        <translation>Andere Stufenzahlen</translation>
    </message>
    <message>
        <source>No other step count reaches the target.</source>
        <translation>Keine andere Stufenzahl erreicht das Ziel.</translation>
    </message>
    <message>
        <source>Methods of Aeration Compared</source>
        <translation>Belüftungsmethoden im Vergleich</translation>
    </message>
    <message>
        <source>The plan&apos;s volumes, %1 %2, under each method:</source>
        <translation>Die Volumen des Plans, %1 %2, mit jeder Methode:</translation>
    </message>
    <message>
        <source>No plan to compare.</source>
        <translation>Kein Plan zum Vergleichen.</translation>
    </message>
    <message>
        <source>%1; target %2 billion</source>
        <translation>%1; Ziel %2 Mrd.</translation>
    </message>
    <message>
        <source>Gravity of Starter [%1]:</source>
        <translation>Stammwürze des Starters [%1]:</translation>
    </message>
    <message>
        <source>Starting Viable Cells [billions]:</source>
        <translation>Lebensfähige Zellen zu Beginn [Mrd.]:</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Product of %1 source</source>
        <translation>Produkt der %1 Quelle</translation>
    </message>
    <message>
        <source>%1 Total cells at Finish [billions]:</source>
        <translation>%1: Zellen am Ende [Mrd.]:</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Thickness of %1 source</source>
        <translation>Dicke der %1 Quelle</translation>
    </message>
    <message>
        <source>The date printed is</source>
        <translation>Das aufgedruckte Datum ist</translation>
    </message>
    <message>
        <source>The date printed on %1 source is</source>
        <translation>Das aufgedruckte Datum der %1 Quelle ist</translation>
    </message>
    <message>
        <source>Plan a starter from dry yeast</source>
        <translation>Starter aus Trockenhefe planen</translation>
    </message>
    <message>
        <source>Makers advise pitching dry yeast straight after rehydrating it, more sachets rather than a starter; a starter from it is planned only when this is on.</source>
        <translation>Hersteller raten, Trockenhefe direkt nach dem Rehydrieren anzustellen, lieber mehr Tütchen als einen Starter; ein Starter aus ihr wird nur geplant, wenn dies eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Keep in the Yeast Bank</source>
        <translation>In der Hefebank aufbewahren</translation>
    </message>
    <message>
        <source>Keep the harvested cells in the yeast bank</source>
        <translation>Die geernteten Zellen in der Hefebank aufbewahren</translation>
    </message>
</context>
<context>
    <name>StarterPlannerState</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>DME</source>
        <translation>Sprühmalz</translation>
    </message>
    <message>
        <source>Inoculation Rate [Millions/ml]</source>
        <translation>Animpfrate [Mio./ml]</translation>
    </message>
    <message>
        <source>New cells created [billions]</source>
        <translation>Neue Zellen [Mrd.]</translation>
    </message>
    <message>
        <source>Total cells at Finish [billions]</source>
        <translation>Zellen am Ende [Mrd.]</translation>
    </message>
    <message>
        <source>Growth Factor</source>
        <translation>Wachstums­faktor</translation>
    </message>
    <message>
        <source>Viable cells: none until the fields are right</source>
        <translation>Lebensfähige Zellen: keine, bis die Felder stimmen</translation>
    </message>
    <message>
        <source>Viable cells: %1 billion</source>
        <translation>Lebensfähige Zellen: %1 Mrd.</translation>
    </message>
    <message>
        <source>No starter needed: the %1 billion cells on hand reach the %2 billion needed.</source>
        <translation>Kein Starter nötig: Die vorhandenen %1 Mrd. Zellen erreichen die benötigten %2 Mrd.</translation>
    </message>
    <message>
        <source>Enough: %1 billion cells at the finish, for %2 billion needed.</source>
        <translation>Genug: %1 Mrd. Zellen am Ende, für %2 Mrd. benötigte.</translation>
    </message>
    <message>
        <source>more steps would reach it.</source>
        <translation>mit mehr Stufen wäre es erreichbar.</translation>
    </message>
    <message>
        <source>another method of aeration would reach it.</source>
        <translation>mit einer anderen Belüftungsmethode wäre es erreichbar.</translation>
    </message>
    <message>
        <source>the largest vessel limits it.</source>
        <translation>das größte Gefäß begrenzt es.</translation>
    </message>
    <message>
        <source>Short by %1 billion cells of the %2 billion needed: %3</source>
        <translation>Es fehlen %1 Mrd. der %2 Mrd. benötigten Zellen: %3</translation>
    </message>
    <message>
        <source>No plan: check the pitch rate.</source>
        <translation>Kein Plan: Prüfe die Anstellrate.</translation>
    </message>
    <message>
        <source>No plan: %1 has &quot;%2&quot; not right: %3</source>
        <translation>Kein Plan: %1 – „%2“ stimmt nicht: %3</translation>
    </message>
    <message>
        <source>No plan: the calculator&apos;s cells needed are not a number.</source>
        <translation>Kein Plan: Die benötigten Zellen des Rechners sind keine Zahl.</translation>
    </message>
    <message>
        <source>No plan: the calculator&apos;s starter gravity is not a number.</source>
        <translation>Kein Plan: Die Stammwürze des Starters im Rechner ist keine Zahl.</translation>
    </message>
    <message>
        <source>No plan: check the extra cells to harvest.</source>
        <translation>Kein Plan: Prüfe die zusätzlich zu erntenden Zellen.</translation>
    </message>
    <message>
        <source>No plan: check the largest vessel.</source>
        <translation>Kein Plan: Prüfe das größte Gefäß.</translation>
    </message>
    <message>
        <source>No plan: check the volume increment.</source>
        <translation>Kein Plan: Prüfe den Volumenschritt.</translation>
    </message>
    <message>
        <source>No plan: check the most steps.</source>
        <translation>Kein Plan: Prüfe die höchste Stufenzahl.</translation>
    </message>
    <message>
        <source>the calculator&apos;s pack</source>
        <translation>die Packung aus dem Rechner</translation>
    </message>
    <message>
        <source>the %1 source</source>
        <translation>die %1 Quelle</translation>
    </message>
    <message>
        <source>No plan: the yeast on hand holds no viable cells.</source>
        <translation>Kein Plan: Die vorhandene Hefe enthält keine lebensfähigen Zellen.</translation>
    </message>
    <message>
        <source>No plan: the yeast on hand holds no viable cells: %1.</source>
        <translation>Kein Plan: Die vorhandene Hefe enthält keine lebensfähigen Zellen: %1.</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 %5 of DME, %6 billion cells</source>
        <translation>%1: %2 %3, %4 %5 Sprühmalz, %6 Mrd. Zellen</translation>
    </message>
    <message>
        <source>%1 Step</source>
        <translation>%1 Stufe</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Nicht nötig</translation>
    </message>
    <message>
        <source>Total wort:</source>
        <translation>Würze gesamt:</translation>
    </message>
    <message>
        <source>Total DME:</source>
        <translation>Sprühmalz gesamt:</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>Mrd.</translation>
    </message>
    <message>
        <source>On hand</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Without a starter: add %1 (or %2 g of dry yeast) to what you have</source>
        <translation>Ohne Starter: Gib %1 (oder %2 g Trockenhefe) zu deiner Hefe dazu</translation>
    </message>
    <message>
        <source>%1 g is %2 sachets of %3 g.</source>
        <translation>%1 g sind %2 Tütchen zu %3 g.</translation>
    </message>
    <message numerus="yes">
        <source>%n fresh packs</source>
        <comment>%n fresh pack</comment>
        <translation>
            <numerusform>%n frische Packung</numerusform>
            <numerusform>%n frische Packungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n volumes per step: choose %1 %2 or less.</source>
        <comment>At most %n volume per step: choose %1 %2 or less.</comment>
        <translation>
            <numerusform>Höchstens %n Volumen je Stufe: wähle %1 %2 oder weniger.</numerusform>
            <numerusform>Höchstens %n Volumen je Stufe: wähle %1 %2 oder weniger.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n volumes per step: choose %1 %2 or more.</source>
        <comment>At most %n volume per step: choose %1 %2 or more.</comment>
        <translation>
            <numerusform>Höchstens %n Volumen je Stufe: wähle %1 %2 oder mehr.</numerusform>
            <numerusform>Höchstens %n Volumen je Stufe: wähle %1 %2 oder mehr.</numerusform>
        </translation>
    </message>
    <message>
        <source>the calculator&apos;s pack is too old to hold living cells</source>
        <translation>die Packung aus dem Rechner ist zu alt für lebende Zellen</translation>
    </message>
    <message>
        <source>the calculator&apos;s pack holds none</source>
        <translation>die Packung aus dem Rechner enthält keine</translation>
    </message>
    <message>
        <source>the %1 source is too old to hold living cells</source>
        <translation>die %1 Quelle ist zu alt für lebende Zellen</translation>
    </message>
    <message>
        <source>the %1 source holds none</source>
        <translation>die %1 Quelle enthält keine</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <comment>%n step</comment>
        <translation>
            <numerusform>%n Stufe</numerusform>
            <numerusform>%n Stufen</numerusform>
        </translation>
    </message>
    <message>
        <source>Pitch %1 ml of this slurry for the %2 billion cells needed.</source>
        <translation>Stelle %1 ml dieses Hefebreis für die benötigten %2 Mrd. Zellen an.</translation>
    </message>
    <message>
        <source>The %1 ml on hand are enough: no starter is needed.</source>
        <translation>Die vorhandenen %1 ml reichen: Kein Starter nötig.</translation>
    </message>
    <message>
        <source>With %1 ml on hand a starter is needed, or more slurry.</source>
        <translation>Mit den vorhandenen %1 ml braucht es einen Starter oder mehr Hefebrei.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2; no count until its fields are right.</source>
        <translation>Hefe: %1 ist %2; keine Zellzahl, solange ihre Felder nicht stimmen.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2, %3 billion viable cells; its viability follows the model %4.</source>
        <translation>Hefe: %1 ist %2, %3 Mrd. lebensfähige Zellen; ihre Viabilität folgt dem Modell %4.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2, %3 billion living cells, counted whole without the date on the sachet.</source>
        <translation>Hefe: %1 ist %2, %3 Mrd. lebende Zellen, ohne das Datum auf dem Tütchen voll gezählt.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2, %3 billion viable cells at the viability typed, by no ageing model.</source>
        <translation>Hefe: %1 ist %2, %3 Mrd. lebensfähige Zellen bei der eingegebenen Viabilität, ohne Alterungsmodell.</translation>
    </message>
    <message>
        <source>Its maker publishes no count: it is counted at the least dry yeast makers guarantee, %1 billion living cells per gram.</source>
        <translation>Ihr Hersteller veröffentlicht keine Zellzahl: Gezählt wird das Mindeste, das Hersteller von Trockenhefe garantieren, %1 Mrd. lebende Zellen pro Gramm.</translation>
    </message>
    <message>
        <source>It is counted at its maker&apos;s %1 billion living cells per gram.</source>
        <translation>Gezählt wird mit den %1 Mrd. lebenden Zellen pro Gramm, die ihr Hersteller angibt.</translation>
    </message>
    <message>
        <source>No starter for dry yeast: the %1 billion cells on hand fall short of the %2 billion needed, so pitch more sachets; a starter from dry yeast is planned only when you ask for one.</source>
        <translation>Kein Starter für Trockenhefe: Die vorhandenen %1 Mrd. Zellen reichen nicht für die benötigten %2 Mrd., also stelle mehr Tütchen an; ein Starter aus Trockenhefe wird nur geplant, wenn du ihn verlangst.</translation>
    </message>
    <message>
        <source>Harvested from the starter of %1.</source>
        <translation>Aus dem Starter von %1 geerntet.</translation>
    </message>
    <message>
        <source>this batch</source>
        <translation>diesem Sud</translation>
    </message>
    <message>
        <source>The %1 billion extra cells can go into the yeast bank as a jar of generation %2, dated today; it is counted at %3 billion cells per ml, so change its volume once you have measured it.</source>
        <translation>Die %1 Mrd. zusätzlichen Zellen können als Glas der Generation %2 mit dem heutigen Datum in die Hefebank; es wird mit %3 Mrd. Zellen pro ml gezählt, ändere also seine Menge, sobald du sie gemessen hast.</translation>
    </message>
    <message>
        <source>No plan makes extra cells to harvest.</source>
        <translation>Kein Plan erzeugt zusätzliche Zellen zum Ernten.</translation>
    </message>
    <message>
        <source>Kept in the yeast bank: %1.</source>
        <translation>In der Hefebank aufbewahrt: %1.</translation>
    </message>
    <message>
        <source>The unread bank was kept aside as “%1”.</source>
        <translation>Die nicht gelesene Hefebank wurde als „%1“ beiseitegelegt.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion living cells per gram; its maker publishes no count.</source>
        <translation>Gezählt wird mit deinen eigenen %1 Mrd. lebenden Zellen pro Gramm; ihr Hersteller veröffentlicht keine Zellzahl.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion living cells per gram, not its maker&apos;s %2.</source>
        <translation>Gezählt wird mit deinen eigenen %1 Mrd. lebenden Zellen pro Gramm, nicht mit den %2 Mrd. ihres Herstellers.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion cells per pack; its maker publishes no count.</source>
        <translation>Gezählt wird mit deinen eigenen %1 Mrd. Zellen pro Packung; ihr Hersteller veröffentlicht keine Zellzahl.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion cells per pack, not its maker&apos;s %2.</source>
        <translation>Gezählt wird mit deinen eigenen %1 Mrd. Zellen pro Packung, nicht mit den %2 Mrd. ihres Herstellers.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion cells per ml, not its product&apos;s %2.</source>
        <translation>Gezählt wird mit deinen eigenen %1 Mrd. Zellen pro ml, nicht mit den %2 Mrd. ihres Produkts.</translation>
    </message>
    <message>
        <source>From the yeast bank: generation %1.</source>
        <translation>Aus der Hefebank: Generation %1.</translation>
    </message>
    <message>
        <source>From the yeast bank: %1, generation %2.</source>
        <translation>Aus der Hefebank: %1, Generation %2.</translation>
    </message>
</context>
<context>
    <name>StoreBackEnd</name>
    <message>
        <source>no space is left on the disk</source>
        <translation>auf dem Datenträger ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file would be larger than the disk allows</source>
        <translation>die Datei wäre größer, als der Datenträger erlaubt</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldet einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is left as it is</source>
        <translation>%1 ist keine gewöhnliche Datei und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>cannot create the folder of %1</source>
        <translation>der Ordner von %1 kann nicht angelegt werden</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Formulas after the yeast pitching and starter work of Chris White, Jamil Zainasheff and Kai Troester</source>
        <translation>Formeln nach den Arbeiten von Chris White, Jamil Zainasheff und Kai Troester zu Anstellraten und Startern</translation>
    </message>
    <message>
        <source>Wort Properties</source>
        <translation>Würze</translation>
    </message>
    <message>
        <source>Type of Fermentation:</source>
        <translation>Gärtyp:</translation>
    </message>
    <message>
        <source>Pitch Rate:</source>
        <translation>Anstellrate:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Batch Volume:</source>
        <translation>Sudmenge:</translation>
    </message>
    <message>
        <source>Original Gravity [SG]:</source>
        <translation>Stammwürze [SG]:</translation>
    </message>
    <message>
        <source>Optimal Pitching Rate [million/ml]:</source>
        <translation>Optimale Anstellrate [Mio./ml]:</translation>
    </message>
    <message>
        <source>Yeast Cells needed [billions]:</source>
        <translation>Benötigte Hefezellen [Mrd.]:</translation>
    </message>
    <message>
        <source>Liquid Yeast Properties</source>
        <translation>Flüssighefe</translation>
    </message>
    <message>
        <source>Calculate Viability from Date</source>
        <translation>Viabilität aus dem Datum berechnen</translation>
    </message>
    <message>
        <source>Initial Cell Count [billions]:</source>
        <translation>Anfängliche Zellzahl [Mrd.]:</translation>
    </message>
    <message>
        <source>Production Date:</source>
        <translation>Herstellungsdatum:</translation>
    </message>
    <message>
        <source>Viability %:</source>
        <translation>Viabilität %:</translation>
    </message>
    <message>
        <source>Viable Cell Count [billions]:</source>
        <translation>Lebensfähige Zellen [Mrd.]:</translation>
    </message>
    <message>
        <source>DME Calculator</source>
        <translation>Sprühmalzrechner</translation>
    </message>
    <message>
        <source>Gravity of Starter [SG]:</source>
        <translation>Stammwürze des Starters [SG]:</translation>
    </message>
    <message>
        <source>Volume of starter:</source>
        <translation>Startervolumen:</translation>
    </message>
    <message>
        <source>Amount of DME to add:</source>
        <translation>Benötigtes Sprühmalz:</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Wachstum</translation>
    </message>
    <message>
        <source>%1 Step</source>
        <translation>%1 Stufe</translation>
    </message>
    <message>
        <source>Method of Aeration:</source>
        <translation>Belüftungsmethode:</translation>
    </message>
    <message>
        <source>Starter Volume:</source>
        <translation>Startervolumen:</translation>
    </message>
    <message>
        <source>Inoculation Rate [Millions/ml]:</source>
        <translation>Animpfrate [Mio./ml]:</translation>
    </message>
    <message>
        <source>New cells created [billions]:</source>
        <translation>Neue Zellen [Mrd.]:</translation>
    </message>
    <message>
        <source>Total cells at Finish [billions]:</source>
        <translation>Zellen am Ende [Mrd.]:</translation>
    </message>
    <message>
        <source>Growth Factor:</source>
        <translation>Wachstumsfaktor:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>%1 packs</source>
        <translation>%1 Packungen</translation>
    </message>
    <message>
        <source>Yeast on hand: %1, %2 billion</source>
        <translation>Vorhandene Hefe: %1, %2 Mrd.</translation>
    </message>
    <message>
        <source>Yeast on hand: %1, not counted until the Starter Planner&apos;s fields are right</source>
        <translation>Vorhandene Hefe: %1, nicht gezählt, bis die Felder im Starterplaner stimmen</translation>
    </message>
    <message>
        <source>Brew Day:</source>
        <translation>Brautag:</translation>
    </message>
    <message>
        <source>Original Gravity [%1]:</source>
        <translation>Stammwürze [%1]:</translation>
    </message>
    <message>
        <source>Gravity of Starter [%1]:</source>
        <translation>Stammwürze des Starters [%1]:</translation>
    </message>
    <message numerus="yes">
        <source>Plan used: Growth now holds its %n steps.</source>
        <comment>Plan used: Growth now holds its step.</comment>
        <translation>
            <numerusform>Plan übernommen: Wachstum enthält jetzt dessen Stufe.</numerusform>
            <numerusform>Plan übernommen: Wachstum enthält jetzt dessen %n Stufen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ale, hybrid or lager. It sets the calculator&apos;s pitch rate: 0.75, 1.0 or 1.5 million cells per ml per degree Plato.</source>
        <translation>Ale, Hybrid oder Lager. Davon hängt die Anstellrate des Rechners ab: 0,75, 1,0 oder 1,5 Mio. Zellen pro ml und Grad Plato.</translation>
    </message>
    <message>
        <source>Result: the cells to pitch per ml of wort, in millions: the pitch rate times the wort&apos;s degrees Plato.</source>
        <translation>Ergebnis: die anzustellenden Zellen pro ml Würze, in Millionen: die Anstellrate mal die Grad Plato der Würze.</translation>
    </message>
    <message>
        <source>Result: the cells the batch needs, in billions: degrees Plato times the pitch rate times the ml of wort, divided by 1000.</source>
        <translation>Ergebnis: die Zellen, die der Sud braucht, in Milliarden: Grad Plato mal Anstellrate mal ml Würze, geteilt durch 1000.</translation>
    </message>
    <message>
        <source>When ticked, the viability is counted from the production date to the brew day instead of typed.</source>
        <translation>Angehakt wird die Viabilität vom Herstellungsdatum bis zum Brautag berechnet statt eingegeben.</translation>
    </message>
    <message>
        <source>The day the yeast was made, as printed on the pack; counted to the brew day when the viability comes from the date.</source>
        <translation>Der Tag, an dem die Hefe hergestellt wurde, wie auf der Packung gedruckt; bis zum Brautag gezählt, wenn die Viabilität aus dem Datum kommt.</translation>
    </message>
    <message>
        <source>Result: the initial cell count times the viability, in billions.</source>
        <translation>Ergebnis: die anfängliche Zellzahl mal die Viabilität, in Milliarden.</translation>
    </message>
    <message>
        <source>Result: the dry malt extract that gives this volume this gravity, at 44 gravity points per pound per gallon.</source>
        <translation>Ergebnis: das Sprühmalz, das dieser Menge diese Stammwürze gibt, bei 44 Dichtepunkten pro Pfund und Gallone.</translation>
    </message>
    <message>
        <source>How this step is aerated, which also chooses the model its growth is worked out with; the Manual compares them.</source>
        <translation>Wie diese Stufe belüftet wird; das wählt auch das Modell, mit dem ihr Wachstum berechnet wird. Das Handbuch vergleicht sie.</translation>
    </message>
    <message>
        <source>Result: the cells at the start of this step per ml of its wort, in millions.</source>
        <translation>Ergebnis: die Zellen zu Beginn dieser Stufe pro ml ihrer Würze, in Millionen.</translation>
    </message>
    <message>
        <source>Result: the cells this step grows, in billions.</source>
        <translation>Ergebnis: die Zellen, die in dieser Stufe wachsen, in Milliarden.</translation>
    </message>
    <message>
        <source>Result: the cells at the end of this step, in billions; green once they reach the cells needed.</source>
        <translation>Ergebnis: die Zellen am Ende dieser Stufe, in Milliarden; grün, sobald sie die benötigten Zellen erreichen.</translation>
    </message>
    <message>
        <source>Result: the new cells of this step per cell it started with.</source>
        <translation>Ergebnis: die neuen Zellen dieser Stufe je Zelle, mit der sie begann.</translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <comment>%n source</comment>
        <translation>
            <numerusform>%n Quelle</numerusform>
            <numerusform>%n Quellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Yeast Product</source>
        <translation>Hefeprodukt</translation>
    </message>
    <message>
        <source>A product from the catalogue sets the pack&apos;s count and how it ages by its maker&apos;s figures.</source>
        <translation>Ein Produkt aus dem Katalog setzt die Zellzahl der Packung und ihre Alterung nach den Angaben des Herstellers.</translation>
    </message>
    <message>
        <source>The rate the cells needed are worked out with, in million cells per ml per degree Plato: the calculator&apos;s rate for the type, a rate for strong worts, the yeast makers&apos; rate, or your own from %1 to %2.</source>
        <translation>Die Rate, mit der die benötigten Zellen berechnet werden, in Mio. Zellen pro ml und Grad Plato: die Rate des Rechners für den Gärtyp, eine Rate für starke Würzen, die Rate der Hefehersteller oder deine eigene von %1 bis %2.</translation>
    </message>
    <message>
        <source>The wort you will pitch the yeast into, in the unit chosen in Preferences; from %1 to %2 liters (%3 gallons).</source>
        <translation>Die Würze, in der du die Hefe anstellst, in der Einheit aus den Einstellungen; von %1 bis %2 Liter (%3 Gallonen).</translation>
    </message>
    <message>
        <source>The gravity of the wort before fermentation, in the unit chosen in Preferences; from %1 to %2 SG (%3 to %4 degrees Plato).</source>
        <translation>Die Stammwürze vor der Gärung, in der Einheit aus den Einstellungen; von %1 bis %2 SG (%3 bis %4 Grad Plato).</translation>
    </message>
    <message>
        <source>The cells in the pack when it was made, in billions, from %1 to %2; about 100 in a standard liquid pack.</source>
        <translation>Die Zellen in der Packung bei ihrer Herstellung, in Milliarden, von %1 bis %2; etwa 100 in einer üblichen Flüssighefe-Packung.</translation>
    </message>
    <message>
        <source>The share of the pack&apos;s cells still alive, a whole number from %1 to %2; counted from the date when the box above is ticked.</source>
        <translation>Der Anteil der noch lebenden Zellen der Packung, eine ganze Zahl von %1 bis %2; aus dem Datum berechnet, wenn das Kästchen darüber angehakt ist.</translation>
    </message>
    <message>
        <source>The gravity of the starter wort, from %1 to %2 SG; 1.036 to 1.040 is usual.</source>
        <translation>Die Stammwürze des Starters, von %1 bis %2 SG; üblich sind 1,036 bis 1,040.</translation>
    </message>
    <message>
        <source>How much starter wort the DME is for, in the starter unit chosen in Preferences; from %1 to %2 liters.</source>
        <translation>Wie viel Starterwürze das Sprühmalz ergeben soll, in der Startereinheit aus den Einstellungen; von %1 bis %2 Liter.</translation>
    </message>
    <message>
        <source>The wort of this step, from %1 to %2 liters in the starter unit; 0 leaves the step out.</source>
        <translation>Die Würze dieser Stufe, von %1 bis %2 Liter in der Startereinheit; 0 lässt die Stufe aus.</translation>
    </message>
    <message>
        <source>The day you pitch the yeast; today until you pick another. The line under it says which moment the viability is counted to.</source>
        <translation>Der Tag, an dem du die Hefe anstellst; heute, bis du einen anderen wählst. Die Zeile darunter sagt, bis zu welchem Zeitpunkt die Viabilität gerechnet wird.</translation>
    </message>
</context>
<context>
    <name>TavrinApp</name>
    <message>
        <source>No Recent Batches</source>
        <translation>Keine zuletzt geöffneten Sude</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Es kann nur eine Datei auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>“%1” is not a file that can be opened.</source>
        <translation>„%1“ ist keine Datei, die sich öffnen lässt.</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Zeitplan exportieren</translation>
    </message>
    <message>
        <source>Exported the schedule to “%1”.</source>
        <translation>Zeitplan nach „%1“ exportiert.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederherstellen</translation>
    </message>
    <message>
        <source>“%1” was not opened while a question is open; answer it, then open the file again.</source>
        <translation>„%1“ wurde nicht geöffnet, solange eine Frage offen ist; beantworte sie und öffne die Datei dann noch einmal.</translation>
    </message>
</context>
<context>
    <name>TavrinState</name>
    <message>
        <source>The production date cannot be after the brew day, %1.</source>
        <translation>Das Herstellungsdatum darf nicht nach dem Brautag (%1) liegen.</translation>
    </message>
    <message>
        <source>Batch Volume</source>
        <translation>Sudmenge</translation>
    </message>
    <message>
        <source>Original Gravity</source>
        <translation>Stammwürze</translation>
    </message>
    <message>
        <source>Initial Cell Count</source>
        <translation>Anfängliche Zellzahl</translation>
    </message>
    <message>
        <source>Gravity of Starter</source>
        <translation>Stammwürze des Starters</translation>
    </message>
    <message>
        <source>Volume of Starter</source>
        <translation>Startervolumen</translation>
    </message>
    <message>
        <source>Viability</source>
        <translation>Viabilität</translation>
    </message>
    <message>
        <source>1st Step Volume</source>
        <translation>Volumen der 1. Stufe</translation>
    </message>
    <message>
        <source>2nd Step Volume</source>
        <translation>Volumen der 2. Stufe</translation>
    </message>
    <message>
        <source>3rd Step Volume</source>
        <translation>Volumen der 3. Stufe</translation>
    </message>
    <message>
        <source>Custom Pitch Rate</source>
        <translation>Eigene Anstellrate</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Packungen</translation>
    </message>
    <message>
        <source>Extra Cells to Harvest</source>
        <translation>Zusätzlich zu erntende Zellen</translation>
    </message>
    <message>
        <source>Largest Vessel</source>
        <translation>Größtes Gefäß</translation>
    </message>
    <message>
        <source>Volume Increment</source>
        <translation>Volumenschritt</translation>
    </message>
    <message>
        <source>Yeast on Hand</source>
        <translation>Vorhandene Hefe</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Apply Recipe</source>
        <translation>Rezept übernehmen</translation>
    </message>
    <message>
        <source>Viability from Date</source>
        <translation>Viabilität aus dem Datum</translation>
    </message>
    <message>
        <source>Production Date</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>Brew Day</source>
        <translation>Brautag</translation>
    </message>
    <message>
        <source>Type of Fermentation</source>
        <translation>Gärtyp</translation>
    </message>
    <message>
        <source>Method of Aeration</source>
        <translation>Belüftungsmethode</translation>
    </message>
    <message>
        <source>Use This Plan</source>
        <translation>Diesen Plan verwenden</translation>
    </message>
    <message>
        <source>Pitch Rate</source>
        <translation>Anstellrate</translation>
    </message>
    <message>
        <source>Most Steps</source>
        <translation>Höchstens Stufen</translation>
    </message>
    <message>
        <source>Planner Method of Aeration</source>
        <translation>Belüftungsmethode des Planers</translation>
    </message>
    <message>
        <source>Between Steps</source>
        <translation>Zwischen den Stufen</translation>
    </message>
    <message>
        <source>Add Yeast</source>
        <translation>Hefe hinzufügen</translation>
    </message>
    <message>
        <source>Remove Yeast</source>
        <translation>Hefe entfernen</translation>
    </message>
    <message>
        <source>New Batch</source>
        <translation>Neuer Sud</translation>
    </message>
    <message>
        <source>%1 is not in the catalogue; its cells are counted from the fields as they are.</source>
        <translation>%1 ist nicht im Katalog; seine Zellen werden aus den Feldern gezählt, wie sie sind.</translation>
    </message>
    <message>
        <source>Too large to be a number. Calculated as %1.</source>
        <translation>Zu groß für eine Zahl. Gerechnet mit %1.</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Gelesen als %1.</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <translation>%1 bis %2 %3</translation>
    </message>
    <message>
        <source>Outside %1, so nothing is counted from it.</source>
        <translation>Außerhalb von %1, daher wird damit nichts gerechnet.</translation>
    </message>
    <message>
        <source>%1 is outside %2</source>
        <translation>%1 liegt außerhalb von %2</translation>
    </message>
    <message>
        <source>Starter from Dry Yeast</source>
        <translation>Starter aus Trockenhefe</translation>
    </message>
    <message>
        <source>The computer&apos;s clock says %1, but a batch&apos;s dates run from %2 to %3: its days start on %4 instead; set the clock, or pick the dates.</source>
        <translation>Die Uhr des Computers zeigt %1, die Daten eines Suds reichen aber von %2 bis %3: seine Tage beginnen stattdessen am %4; stelle die Uhr oder wähle die Daten.</translation>
    </message>
    <message>
        <source>no year</source>
        <translation>kein Jahr</translation>
    </message>
    <message>
        <source>Add Yeast from the Bank</source>
        <translation>Hefe aus der Hefebank hinzufügen</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Open navigation menu</source>
        <translation>Navigationsmenü öffnen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TransientMessage</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>UnitPreferencesStore</name>
    <message>
        <source>Batch Volume Units</source>
        <translation>Einheit der Sudmenge</translation>
    </message>
    <message>
        <source>Starter Volume Units</source>
        <translation>Einheit des Startervolumens</translation>
    </message>
    <message>
        <source>DME Weight Units</source>
        <translation>Einheit des Sprühmalzes</translation>
    </message>
    <message>
        <source>The %1 stored in the preferences are longer than %2 characters or hold a line break; %3 are used instead.</source>
        <translation>Die in den Einstellungen gespeicherte Angabe „%1“ ist länger als %2 Zeichen oder enthält einen Zeilenumbruch; stattdessen gilt %3.</translation>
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
        <translation>Liter</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <source>Ale</source>
        <translation>Ale</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>Lager</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>The calculator&apos;s rate for its fermentation type (0.75 for an ale, 1.0 for a hybrid, 1.5 for a lager), the usual rates for worts of ordinary strength.</source>
        <translation>Die Rate des Rechners für seinen Gärtyp (0,75 für ein Ale, 1,0 für ein Hybrid, 1,5 für ein Lager), die üblichen Raten für Würzen normaler Stärke.</translation>
    </message>
    <message>
        <source>Brewers raise an ale&apos;s rate to 1.0 for worts above about 1.060 (15 degrees Plato), where more sugar and then more alcohol stress the yeast.</source>
        <translation>Brauer erhöhen die Rate eines Ales auf 1,0 bei Würzen über etwa 1,060 (15 °Plato), wo mehr Zucker und danach mehr Alkohol die Hefe belasten.</translation>
    </message>
    <message>
        <source>Brewers pitch 2.0 into lagers above about 1.060 (15 degrees Plato), since cold and strong wort together slow the yeast the most.</source>
        <translation>Brauer stellen Lager über etwa 1,060 (15 °Plato) mit 2,0 an, da kalte und starke Würze zusammen die Hefe am meisten bremsen.</translation>
    </message>
    <message>
        <source>About what yeast makers print on their packs for one pack in 5 gallons (19 liters) of wort up to 1.060 with no starter, the low end that brewers accept at the cost of a longer lag.</source>
        <translation>Etwa das, was Hefehersteller für eine Packung in 5 Gallonen (19 Liter) Würze bis 1,060 ohne Starter aufdrucken, die Untergrenze, die Brauer um den Preis einer längeren Anlaufphase hinnehmen.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>A rate of your own from 0.1 to 3.0 million cells per ml per degree Plato, for a strain&apos;s own advice or a brewery&apos;s house rate.</source>
        <translation>Eine eigene Rate von 0,1 bis 3,0 Mio. Zellen pro ml und °Plato, nach der Empfehlung für einen Stamm oder der Hausrate einer Brauerei.</translation>
    </message>
    <message>
        <source>Liquid pack</source>
        <translation>Flüssighefe</translation>
    </message>
    <message>
        <source>Dry yeast</source>
        <translation>Trockenhefe</translation>
    </message>
    <message>
        <source>Slurry</source>
        <translation>Hefebrei</translation>
    </message>
    <message>
        <source>None C.White</source>
        <translation>Ohne Belüftung (C. White)</translation>
    </message>
    <message>
        <source>No aeration after pitching; growth by Chris White&apos;s power model of the inoculation rate.</source>
        <translation>Keine Belüftung nach dem Anstellen; Wachstum nach Chris Whites Potenzmodell der Animpfrate.</translation>
    </message>
    <message>
        <source>Intermittent Shaking</source>
        <translation>Gelegentliches Schütteln</translation>
    </message>
    <message>
        <source>Shaking the vessel every few hours; Chris White&apos;s power model with Jamil Zainasheff&apos;s factor of 1.25.</source>
        <translation>Das Gefäß alle paar Stunden schütteln; Chris Whites Potenzmodell mit Jamil Zainasheffs Faktor 1,25.</translation>
    </message>
    <message>
        <source>Stirplate (J.Zainasheff)</source>
        <translation>Magnetrührer (J. Zainasheff)</translation>
    </message>
    <message>
        <source>A stir plate; Chris White&apos;s power model with Jamil Zainasheff&apos;s factor of 1.5.</source>
        <translation>Ein Magnetrührer; Chris Whites Potenzmodell mit Jamil Zainasheffs Faktor 1,5.</translation>
    </message>
    <message>
        <source>Stirplate (K. Troester)</source>
        <translation>Magnetrührer (K. Troester)</translation>
    </message>
    <message>
        <source>A stir plate; Kai Troester&apos;s extract model, growth limited by the sugar in the starter wort.</source>
        <translation>Ein Magnetrührer; Kai Troesters Extraktmodell, das Wachstum ist durch den Zucker in der Starterwürze begrenzt.</translation>
    </message>
    <message>
        <source>Add the whole starter</source>
        <translation>Ganzen Starter zugeben</translation>
    </message>
    <message>
        <source>Pour each finished starter, wort and all, into the next step&apos;s wort: the vessel must hold every step&apos;s wort together.</source>
        <translation>Gieß jeden fertigen Starter samt Würze in die Würze der nächsten Stufe: Das Gefäß muss die Würze aller Stufen zusammen fassen.</translation>
    </message>
    <message>
        <source>Decant</source>
        <translation>Dekantieren</translation>
    </message>
    <message>
        <source>Chill each finished starter, let the yeast settle and pour off the spent wort, then add the yeast to the next step&apos;s wort: the vessel holds one step&apos;s wort at a time.</source>
        <translation>Kühle jeden fertigen Starter, lass die Hefe absetzen und gieß die verbrauchte Würze ab, gib dann die Hefe in die Würze der nächsten Stufe: Das Gefäß fasst jeweils die Würze einer Stufe.</translation>
    </message>
    <message>
        <source>Liquid pack (97 % falling by e^-0.008 a day)</source>
        <translation>Flüssighefe-Packung (97 %, fällt um e^-0,008 am Tag)</translation>
    </message>
    <message>
        <source>Pouch (80 % after 30 days)</source>
        <translation>Beutel (80 % nach 30 Tagen)</translation>
    </message>
    <message>
        <source>Dry yeast (guaranteed count for 2 years, then 5 % a year)</source>
        <translation>Trockenhefe (garantierte Zellzahl 2 Jahre lang, dann 5 % im Jahr)</translation>
    </message>
    <message>
        <source>Slurry under beer (50 % after 30 days)</source>
        <translation>Hefebrei unter Bier (50 % nach 30 Tagen)</translation>
    </message>
    <message>
        <source>The maker publishes no count; a standard pack&apos;s 100 billion is used.</source>
        <translation>Der Hersteller nennt keine Zellzahl; die 100 Mrd. einer Standardpackung werden verwendet.</translation>
    </message>
    <message>
        <source>Vial</source>
        <translation>Röhrchen</translation>
    </message>
    <message>
        <source>Pouch</source>
        <translation>Beutel</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Trocken</translation>
    </message>
    <message>
        <source>The maker publishes no count; the least dry yeast makers guarantee, 5 billion per gram, is used.</source>
        <translation>Der Hersteller nennt keine Zellzahl; das Mindeste, das Trockenhefe-Hersteller garantieren, 5 Mrd. je Gramm, wird verwendet.</translation>
    </message>
    <message>
        <source>No count is published; the slurry default of 1 billion per ml is used.</source>
        <translation>Keine Zellzahl veröffentlicht; der Standardwert für Hefebrei, 1 Mrd. je ml, wird verwendet.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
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
        <translation>Milliarden Zellen</translation>
    </message>
    <message>
        <source>Use no additional aeration. Simply let it ferment.</source>
        <translation>Belüfte nicht zusätzlich. Lass den Starter einfach gären.</translation>
    </message>
    <message>
        <source>Use intermittent shaking throughout the day. Shake the vessel gently every few hours during the day.</source>
        <translation>Schüttle den Starter über den Tag verteilt. Schwenke das Gefäß tagsüber alle paar Stunden sanft.</translation>
    </message>
    <message>
        <source>Use a stir plate set to a moderate speed. Ensure a constant vortex without splashing.</source>
        <translation>Stelle den Starter auf einen Magnetrührer mit mittlerer Drehzahl. Sorge für einen gleichmäßigen Wirbel ohne Spritzen.</translation>
    </message>
    <message>
        <source>Use a stir plate set to create a deep vortex without splashing.</source>
        <translation>Stelle den Starter auf einen Magnetrührer, eingestellt auf einen tiefen Wirbel ohne Spritzen.</translation>
    </message>
    <message>
        <source>Use standard aeration procedures.</source>
        <translation>Belüfte wie üblich.</translation>
    </message>
    <message>
        <source>Production date</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>Best-before date</source>
        <translation>Mindesthaltbarkeitsdatum</translation>
    </message>
    <message>
        <source>Thin (1.0 billion per ml, 25 % not yeast)</source>
        <translation>Dünn (1,0 Mrd. pro ml, 25 % keine Hefe)</translation>
    </message>
    <message>
        <source>Loose slurry that has settled for hours and pours like milk.</source>
        <translation>Lockerer Hefebrei, der sich einige Stunden gesetzt hat und wie Milch fließt.</translation>
    </message>
    <message>
        <source>Medium (3.0 billion per ml, 50 % not yeast)</source>
        <translation>Mittel (3,0 Mrd. pro ml, 50 % keine Hefe)</translation>
    </message>
    <message>
        <source>Slurry settled for some days in the fridge, firm like jelly.</source>
        <translation>Hefebrei, der sich einige Tage im Kühlschrank gesetzt hat, fest wie Gelee.</translation>
    </message>
    <message>
        <source>Thick (4.5 billion per ml, 10 % not yeast)</source>
        <translation>Dick (4,5 Mrd. pro ml, 10 % keine Hefe)</translation>
    </message>
    <message>
        <source>Yeast packed hard, as at the bottom of a vial or of a crashed starter.</source>
        <translation>Fest gepackte Hefe, wie am Boden eines Röhrchens oder eines kalt gestellten Starters.</translation>
    </message>
    <message>
        <source>High-gravity ale</source>
        <translation>Starkes Ale</translation>
    </message>
    <message>
        <source>High-gravity lager</source>
        <translation>Starkes Lager</translation>
    </message>
    <message>
        <source>Pack maker&apos;s rate</source>
        <translation>Rate der Hersteller</translation>
    </message>
    <message>
        <source>%1: %2 million cells/ml/%3</source>
        <translation>%1: %2 Mio. Zellen/ml/%3</translation>
    </message>
    <message>
        <source>Chris White&apos;s power model, aeration factor %1</source>
        <translation>Potenzmodell nach Chris White, Belüftungsfaktor %1</translation>
    </message>
    <message>
        <source>Kai Troester&apos;s extract model</source>
        <translation>Extraktmodell nach Kai Troester</translation>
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
        <translation>Darf nicht nach heute liegen.</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Generation</translation>
    </message>
    <message>
        <source>0 for yeast as it was bought; each batch it has fermented adds one.</source>
        <translation>0 für Hefe, wie sie gekauft wurde; jeder Sud, den sie vergoren hat, zählt eins dazu.</translation>
    </message>
    <message>
        <source>from 0 to 100</source>
        <translation>von 0 bis 100</translation>
    </message>
    <message>
        <source>Volume (ml)</source>
        <translation>Menge (ml)</translation>
    </message>
    <message>
        <source>The slurry in the jar, or what is left in an opened pack, in milliliters.</source>
        <translation>Der Hefebrei im Glas oder der Rest in einer geöffneten Packung, in Millilitern.</translation>
    </message>
    <message>
        <source>no more than 10000 billion cells in all</source>
        <translation>insgesamt höchstens 10000 Mrd. Zellen</translation>
    </message>
    <message>
        <source>Cell density (billions per ml)</source>
        <translation>Zelldichte (Mrd. pro ml)</translation>
    </message>
    <message>
        <source>Thick, settled slurry holds roughly 1 to 2 billion cells per ml, thinner slurry 0.5 to 1.</source>
        <translation>Dicker, abgesetzter Hefebrei enthält etwa 1 bis 2 Mrd. Zellen pro ml, dünnerer 0,5 bis 1.</translation>
    </message>
    <message>
        <source>no more than 10</source>
        <translation>höchstens 10</translation>
    </message>
    <message>
        <source>Not yeast (% of the jar)</source>
        <translation>Keine Hefe (% des Glases)</translation>
    </message>
    <message>
        <source>The share that is hop matter, proteins and dead cells: near 0 for washed yeast, up to about 60 for the first cake of a hoppy beer.</source>
        <translation>Der Anteil aus Hopfenresten, Eiweiß und toten Zellen: nahe 0 bei gewaschener Hefe, bis etwa 60 beim ersten Hefekuchen eines hopfenbetonten Biers.</translation>
    </message>
    <message>
        <source>below 100</source>
        <translation>unter 100</translation>
    </message>
    <message>
        <source>Harvest or production date</source>
        <translation>Ernte- oder Herstellungsdatum</translation>
    </message>
    <message>
        <source>The day the yeast was harvested, or the date printed on an opened pack.</source>
        <translation>Der Tag, an dem die Hefe geerntet wurde, oder das auf einer geöffneten Packung aufgedruckte Datum.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Your own words: the batch it came from, how it was washed.</source>
        <translation>Deine eigenen Worte: aus welchem Sud sie stammt, wie sie gewaschen wurde.</translation>
    </message>
    <message>
        <source>Warn after generation</source>
        <translation>Warnen nach Generation</translation>
    </message>
    <message>
        <source>A jar of more generations than this says so; brewers start again from a fresh pack after about 8 to 12 generations of a lager yeast, 15 to 20 of an ale yeast.</source>
        <translation>Ein Glas mit mehr Generationen als dieser sagt es; Brauer beginnen nach etwa 8 bis 12 Generationen einer Lagerhefe, 15 bis 20 einer Alehefe, mit einer frischen Packung neu.</translation>
    </message>
    <message>
        <source>from 1 to 100</source>
        <translation>von 1 bis 100</translation>
    </message>
</context>
<context>
    <name>YeastBankFile</name>
    <message>
        <source>The yeast bank &quot;%1&quot; was not read: %2</source>
        <translation>Die Hefebank „%1“ wurde nicht gelesen: %2</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>ist kein Objekt</translation>
    </message>
    <message>
        <source>has no number &quot;%1&quot;</source>
        <translation>hat keine Zahl „%1“</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; of %2: %3</source>
        <translation>hat „%1“ mit %2: %3</translation>
    </message>
    <message>
        <source>holds more cells than any source can</source>
        <translation>enthält mehr Zellen, als eine Quelle enthalten kann</translation>
    </message>
    <message>
        <source>has a &quot;date&quot; that is no date from 2000 to 2100</source>
        <translation>hat ein „date“, das kein Datum von 2000 bis 2100 ist</translation>
    </message>
    <message>
        <source>has no text &quot;%1&quot; of at most %2 characters</source>
        <translation>hat keinen Text „%1“ mit höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>not JSON at offset %1: %2</source>
        <translation>kein JSON an Position %1: %2</translation>
    </message>
    <message>
        <source>not a yeast bank</source>
        <translation>keine Hefebank</translation>
    </message>
    <message>
        <source>its version is not %1</source>
        <translation>ihre Version ist nicht %1</translation>
    </message>
    <message>
        <source>its &quot;mostGenerations&quot; is no whole number from 1 to %1</source>
        <translation>ihr „mostGenerations“ ist keine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>it has no list of &quot;jars&quot;</source>
        <translation>sie hat keine Liste „jars“</translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %n jars</source>
        <comment>it holds more than %n jar</comment>
        <translation>
            <numerusform>sie enthält mehr als %n Glas</numerusform>
            <numerusform>sie enthält mehr als %n Gläser</numerusform>
        </translation>
    </message>
    <message>
        <source>jar %1 %2</source>
        <translation>Glas %1 %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, too large for a yeast bank</source>
        <translation>die Datei ist größer als 1 MiB, zu groß für eine Hefebank</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: no data folder was found.</source>
        <translation>Die Hefebank wurde nicht gespeichert: Es wurde kein Datenordner gefunden.</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: %1</source>
        <translation>Die Hefebank wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: the data folder could not be made.</source>
        <translation>Die Hefebank wurde nicht gespeichert: Der Datenordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: the unread &quot;%1&quot; could not be moved aside, so it was left as it is.</source>
        <translation>Die Hefebank wurde nicht gespeichert: Die nicht gelesene „%1“ ließ sich nicht beiseitelegen und blieb, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>YeastBankScreen</name>
    <message>
        <source>Yeast Bank</source>
        <translation>Hefebank</translation>
    </message>
    <message>
        <source>Jars</source>
        <translation>Gläser</translation>
    </message>
    <message>
        <source>Harvested slurry and opened packs kept between batches. Each counts its cells as of today, ageing as its yeast does.</source>
        <translation>Geernteter Hefebrei und geöffnete Packungen, aufbewahrt zwischen den Suden. Jedes zählt seine Zellen auf heute, gealtert, wie seine Hefe altert.</translation>
    </message>
    <message>
        <source>No jars in the bank yet.</source>
        <translation>Noch keine Gläser in der Hefebank.</translation>
    </message>
    <message>
        <source>Jars in the yeast bank</source>
        <translation>Gläser in der Hefebank</translation>
    </message>
    <message>
        <source>Add Jar</source>
        <translation>Glas hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Use in Batch</source>
        <translation>Im Sud verwenden</translation>
    </message>
    <message>
        <source>Edit the chosen jar</source>
        <translation>Das gewählte Glas bearbeiten</translation>
    </message>
    <message>
        <source>Remove the chosen jar</source>
        <translation>Das gewählte Glas entfernen</translation>
    </message>
    <message>
        <source>Use the chosen jar in the batch</source>
        <translation>Das gewählte Glas im Sud verwenden</translation>
    </message>
    <message>
        <source>Adds the jar to the yeast on hand in the starter planner, counted as slurry from its date.</source>
        <translation>Fügt das Glas der vorhandenen Hefe im Starterplaner hinzu, gezählt als Hefebrei ab seinem Datum.</translation>
    </message>
    <message>
        <source>New Jar</source>
        <translation>Neues Glas</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Product of the jar</source>
        <translation>Produkt des Glases</translation>
    </message>
    <message>
        <source>Keep Jar</source>
        <translation>Glas aufbewahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the jar</source>
        <translation>Das Glas verwerfen</translation>
    </message>
    <message>
        <source>Edit Jar</source>
        <translation>Glas bearbeiten</translation>
    </message>
    <message>
        <source>%1. The file is left as it is; a jar kept now starts a new bank and moves it aside.</source>
        <translation>%1. Die Datei bleibt, wie sie ist; ein jetzt aufbewahrtes Glas beginnt eine neue Hefebank und legt sie beiseite.</translation>
    </message>
</context>
<context>
    <name>YeastBankState</name>
    <message>
        <source>Viable cells: none until the fields are right</source>
        <translation>Lebensfähige Zellen: keine, bis die Felder stimmen</translation>
    </message>
    <message>
        <source>The unread yeast bank was kept aside as “%1”.</source>
        <translation>Die nicht gelesene Hefebank wurde als „%1“ beiseitegelegt.</translation>
    </message>
    <message>
        <source>Not kept: a field above says what it needs.</source>
        <translation>Nicht aufbewahrt: Ein Feld oben sagt, was es braucht.</translation>
    </message>
    <message>
        <source>Kept in the yeast bank: %1.</source>
        <translation>In der Hefebank aufbewahrt: %1.</translation>
    </message>
    <message>
        <source>Removed from the yeast bank: %1.</source>
        <translation>Aus der Hefebank entfernt: %1.</translation>
    </message>
    <message>
        <source>The planner holds no more yeast on hand.</source>
        <translation>Der Planer nimmt keine weitere vorhandene Hefe auf.</translation>
    </message>
    <message>
        <source>Added to the yeast on hand: %1.</source>
        <translation>Zur vorhandenen Hefe hinzugefügt: %1.</translation>
    </message>
</context>
<context>
    <name>YeastCatalogueFile</name>
    <message>
        <source>&quot;%1&quot; is not a text of 1 to %2 characters</source>
        <translation>„%1“ ist kein Text von 1 bis %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 has no source</source>
        <translation>%1: keine Quelle</translation>
    </message>
    <message>
        <source>%1 names the source &quot;%2&quot;, which the file does not list</source>
        <translation>%1: nennt die Quelle „%2“, die die Datei nicht aufführt</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1: keine Zahl</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <translation>%1: %2, außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>%1 is not a range within %2 to %3</source>
        <translation>%1: kein Bereich innerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>ist kein Objekt</translation>
    </message>
    <message>
        <source>has the form &quot;%1&quot;, which is not one of liquidPack, vial, pouch, dry, slurry</source>
        <translation>hat die Form „%1“, die nicht liquidPack, vial, pouch, dry oder slurry ist</translation>
    </message>
    <message>
        <source>has the fermentation type &quot;%1&quot;, which is not Ale, Hybrid or Lager</source>
        <translation>hat den Gärtyp „%1“, der nicht Ale, Hybrid oder Lager ist</translation>
    </message>
    <message>
        <source>has no &quot;cells&quot;</source>
        <translation>hat keine „cells“</translation>
    </message>
    <message>
        <source>its cell count</source>
        <translation>Zellzahl</translation>
    </message>
    <message>
        <source>takes its form&apos;s default count without a note saying so</source>
        <translation>nimmt den Standardwert seiner Form ohne einen Hinweis darauf</translation>
    </message>
    <message>
        <source>calls %1 its form&apos;s default, which is %2</source>
        <translation>nennt %1 den Standardwert seiner Form, der %2 ist</translation>
    </message>
    <message>
        <source>its sachet</source>
        <translation>Tütchen</translation>
    </message>
    <message>
        <source>is dry yeast without its sachet&apos;s size</source>
        <translation>ist Trockenhefe ohne die Größe ihres Tütchens</translation>
    </message>
    <message>
        <source>its attenuation</source>
        <translation>Vergärungsgrad</translation>
    </message>
    <message>
        <source>its temperature range</source>
        <translation>Temperaturbereich</translation>
    </message>
    <message>
        <source>has no known ageing model</source>
        <translation>hat kein bekanntes Alterungsmodell</translation>
    </message>
    <message>
        <source>its rehydration&apos;s &quot;%1&quot; is not a number from %2 to %3</source>
        <translation>Rehydrierung: „%1“ ist keine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>its rehydration</source>
        <translation>Rehydrierung</translation>
    </message>
    <message>
        <source>its rehydration&apos;s temperatures are the wrong way round</source>
        <translation>Rehydrierung: die Temperaturen sind vertauscht</translation>
    </message>
    <message>
        <source>The yeast catalogue &quot;%1&quot; was not read: %2</source>
        <translation>Der Hefekatalog „%1“ wurde nicht gelesen: %2</translation>
    </message>
    <message>
        <source>not JSON at offset %1: %2</source>
        <translation>kein JSON an Stelle %1: %2</translation>
    </message>
    <message>
        <source>not a yeast catalogue</source>
        <translation>kein Hefekatalog</translation>
    </message>
    <message>
        <source>its version is not %1</source>
        <translation>seine Version ist nicht %1</translation>
    </message>
    <message>
        <source>the source &quot;%1&quot; has no &quot;%2&quot;</source>
        <translation>die Quelle „%1“ hat kein „%2“</translation>
    </message>
    <message>
        <source>a laboratory has no name</source>
        <translation>ein Labor hat keinen Namen</translation>
    </message>
    <message>
        <source>it holds more than %1 products</source>
        <translation>er enthält mehr als %1 Produkte</translation>
    </message>
    <message>
        <source>product %1 %2</source>
        <translation>Produkt %1 %2</translation>
    </message>
    <message>
        <source>product %1, %2, is listed twice</source>
        <translation>Produkt %1, %2, steht doppelt darin</translation>
    </message>
    <message>
        <source>product %1 names the laboratory &quot;%2&quot;, which the file does not list</source>
        <translation>Produkt %1 nennt das Labor „%2“, das die Datei nicht aufführt</translation>
    </message>
    <message>
        <source>it lists no products</source>
        <translation>er führt keine Produkte auf</translation>
    </message>
    <message>
        <source>the file is larger than 4 MiB, too large for a yeast catalogue</source>
        <translation>die Datei ist größer als 4 MiB, zu groß für einen Hefekatalog</translation>
    </message>
    <message>
        <source>Your yeasts were not saved: no data folder was found.</source>
        <translation>Deine Hefen wurden nicht gespeichert: Es wurde kein Datenordner gefunden.</translation>
    </message>
    <message>
        <source>Your yeasts were not saved: the data folder could not be made.</source>
        <translation>Deine Hefen wurden nicht gespeichert: Der Datenordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Your yeasts were not saved: %1</source>
        <translation>Deine Hefen wurden nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>YeastProductChooser</name>
    <message>
        <source>Custom: type a name, maker or number</source>
        <translation>Eigene: Name, Hersteller oder Nummer eingeben</translation>
    </message>
    <message>
        <source>Yeast products</source>
        <translation>Hefeprodukte</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>No product: the fields as you type them</source>
        <translation>Kein Produkt: die Felder, wie du sie eingibst</translation>
    </message>
    <message>
        <source>Own Yeasts…</source>
        <translation>Eigene Hefen…</translation>
    </message>
    <message>
        <source>Add or change your own yeast products</source>
        <translation>Eigene Hefeprodukte hinzufügen oder ändern</translation>
    </message>
    <message>
        <source>%1, %2, one of your own</source>
        <translation>%1, %2, ein eigenes</translation>
    </message>
    <message>
        <source>No longer among the products: the batch keeps its figures. Pick another product, or change them.</source>
        <translation>Nicht mehr unter den Produkten: Der Sud behält seine Werte. Wähle ein anderes Produkt oder ändere sie.</translation>
    </message>
</context>
<context>
    <name>YeastProducts</name>
    <message>
        <source>Must be from %1 to %2.</source>
        <translation>Muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>Required.</source>
        <translation>Pflichtfeld.</translation>
    </message>
    <message>
        <source>Not a number.</source>
        <translation>Keine Zahl.</translation>
    </message>
    <message>
        <source>Say where the count comes from: a maker&apos;s page, your own count.</source>
        <translation>Gib an, woher die Zellzahl stammt: Seite des Herstellers, eigene Zählung.</translation>
    </message>
    <message>
        <source>Holds more than %1 billion cells at this count.</source>
        <translation>Enthält bei dieser Zellzahl mehr als %1 Mrd. Zellen.</translation>
    </message>
    <message>
        <source>Already in your list with this maker, number and form.</source>
        <translation>Mit diesem Hersteller, dieser Nummer und Form schon in deiner Liste.</translation>
    </message>
    <message>
        <source>A removed product</source>
        <translation>Ein entferntes Produkt</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (entfernt)</translation>
    </message>
    <message>
        <source>attenuation %1 to %2 %</source>
        <translation>Vergärungsgrad %1 bis %2 %</translation>
    </message>
    <message>
        <source>ferments at %1 to %2 %3</source>
        <translation>gärt bei %1 bis %2 %3</translation>
    </message>
    <message>
        <source>Must be at least the lowest, %1.</source>
        <translation>Darf nicht unter dem unteren Wert (%1) liegen.</translation>
    </message>
    <message>
        <source>Say where these figures come from: a maker&apos;s page and the day you read it.</source>
        <translation>Gib an, woher diese Werte stammen: Seite des Herstellers und der Tag, an dem du sie gelesen hast.</translation>
    </message>
</context>
</TS>
