<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutScreen</name>
    <message>
        <source>About this app</source>
        <translation>Acerca de esta aplicación</translation>
    </message>
    <message>
        <source>This application helps brewers calculate the optimal amount of yeast needed for fermentation and provides step-by-step guidance for creating yeast starters. </source>
        <translation>Esta aplicación ayuda a los cerveceros a calcular la cantidad óptima de levadura para la fermentación y guía paso a paso en la preparación de starters de levadura. </translation>
    </message>
    <message>
        <source>It is designed to assist both novice and experienced brewers in achieving the best fermentation results.</source>
        <translation>Está pensada para que tanto cerveceros novatos como experimentados logren la mejor fermentación.</translation>
    </message>
    <message>
        <source>The app includes features for calculating DME requirements, viable yeast cells, and multi-step starters.</source>
        <translation>La aplicación calcula el extracto seco de malta necesario, las células de levadura viables y los starters de varios pasos.</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>• Calculate DME requirements for starters</source>
        <translation>• Calcular el extracto seco para starters</translation>
    </message>
    <message>
        <source>• Calculate viable yeast cells</source>
        <translation>• Calcular las células de levadura viables</translation>
    </message>
    <message>
        <source>• Plan multi-step starters for optimal growth</source>
        <translation>• Planificar starters de varios pasos para un crecimiento óptimo</translation>
    </message>
    <message>
        <source>• Generate step-by-step reports</source>
        <translation>• Generar informes paso a paso</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>• Based on the yeast starter work of Chris White</source>
        <translation>• Basado en el trabajo de Chris White sobre starters de levadura</translation>
    </message>
    <message>
        <source>• Growth models by Chris White, Jamil Zainasheff and Kai Troester</source>
        <translation>• Modelos de crecimiento de Chris White, Jamil Zainasheff y Kai Troester</translation>
    </message>
    <message>
        <source>• Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <translation>• Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>Version and Updates</source>
        <translation>Versión y actualizaciones</translation>
    </message>
    <message>
        <source>Version: 0.1.0</source>
        <translation>Versión: 0.1.0</translation>
    </message>
    <message>
        <source>Documentation &amp; Releases: https://orvanel.example/tavrin</source>
        <translation>Documentación y versiones: https://orvanel.example/tavrin</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>New Batch</source>
        <translation>Nuevo lote</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Open Recipe…</source>
        <translation>Abrir receta…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copiar el informe</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Starter Planner</source>
        <translation>Planificador de starter</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Export Schedule…</source>
        <translation>Exportar calendario…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>Own Yeasts</source>
        <translation>Levaduras propias</translation>
    </message>
    <message>
        <source>Yeast Bank</source>
        <translation>Banco de levadura</translation>
    </message>
</context>
<context>
    <name>BatchDocument</name>
    <message>
        <source>the file is larger than %1 MiB, too large for a batch</source>
        <translation>el archivo ocupa más de %1 MiB, demasiado para un lote</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>is %1, out of its range from %2 to %3</source>
        <translation>es %1, fuera de su rango de %2 a %3</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>no es un número entero</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>no es true ni false</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>no es un texto</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, which is not one of its choices</source>
        <translation>es «%1», que no es una de sus opciones</translation>
    </message>
    <message>
        <source>is %1, outside the years 2000 to 2100</source>
        <translation>es %1, fuera de los años 2000 a 2100</translation>
    </message>
    <message>
        <source>is not one of its choices</source>
        <translation>no es una de sus opciones</translation>
    </message>
    <message>
        <source>is not a list</source>
        <translation>no es una lista</translation>
    </message>
    <message>
        <source>source %1 %2</source>
        <translation>fuente %1 %2</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>has no known &quot;kind&quot;</source>
        <translation>no tiene un «kind» conocido</translation>
    </message>
    <message>
        <source>has no text &quot;%1&quot;</source>
        <translation>no tiene el texto «%1»</translation>
    </message>
    <message>
        <source>has no &quot;fromDate&quot; true or false</source>
        <translation>no tiene «fromDate» true o false</translation>
    </message>
    <message>
        <source>has a &quot;date&quot; that is no date from 2000 to 2100</source>
        <translation>tiene una «date» que no es una fecha de 2000 a 2100</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>No se pudo abrir «%1»: %2</translation>
    </message>
    <message>
        <source>not a batch file (not JSON at offset %1: %2)</source>
        <translation>no es un archivo de lote (no es JSON en la posición %1: %2)</translation>
    </message>
    <message>
        <source>not a batch file</source>
        <translation>no es un archivo de lote</translation>
    </message>
    <message>
        <source>the batch is in version %1 of the format; this program reads version %2</source>
        <translation>el lote está en la versión %1 del formato; este programa lee la versión %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>falta «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <translation>«%1» %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar «%1»: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the batch is larger than a batch file may be</source>
        <translation>No se pudo guardar «%1»: el lote es más grande de lo que puede ser un archivo de lote</translation>
    </message>
    <message>
        <source>has an &quot;ageingModel&quot; that is not one of its choices</source>
        <translation>tiene un «ageingModel» que no es ninguna de sus opciones</translation>
    </message>
    <message>
        <source>is not a date</source>
        <translation>no es una fecha</translation>
    </message>
    <message>
        <source>is not a time of day from 00:00 to 23:59</source>
        <translation>no es una hora del día de 00:00 a 23:59</translation>
    </message>
    <message>
        <source>not a batch file (not valid %1 text)</source>
        <translation>no es un archivo de lote (no es texto %1 válido)</translation>
    </message>
    <message numerus="yes">
        <source>holds %n sources, more than the %1 the planner takes</source>
        <comment>holds %n source, more than the %1 the planner takes</comment>
        <translation>
            <numerusform>contiene %n fuente, más de las %1 que admite el planificador</numerusform>
            <numerusform>contiene %n fuentes, más de las %1 que admite el planificador</numerusform>
        </translation>
    </message>
    <message>
        <source>has no &quot;bestBefore&quot; true or false</source>
        <translation>no tiene «bestBefore» true o false</translation>
    </message>
    <message>
        <source>is no unit: longer than %1 characters or more than one line</source>
        <translation>no es una unidad: tiene más de %1 caracteres o más de una línea</translation>
    </message>
    <message>
        <source>Batch Volume Units</source>
        <translation>Unidades del volumen del lote</translation>
    </message>
    <message>
        <source>Starter Volume Units</source>
        <translation>Unidades del volumen del starter</translation>
    </message>
    <message>
        <source>DME Weight Units</source>
        <translation>Unidades de peso del extracto seco</translation>
    </message>
    <message>
        <source>Batch Volume</source>
        <translation>Volumen del lote</translation>
    </message>
    <message>
        <source>Original Gravity</source>
        <translation>Densidad original</translation>
    </message>
    <message>
        <source>Type of Fermentation</source>
        <translation>Tipo de fermentación</translation>
    </message>
    <message>
        <source>Pitch Rate</source>
        <translation>Tasa de inoculación</translation>
    </message>
    <message>
        <source>Custom Pitch Rate</source>
        <translation>Tasa de inoculación propia</translation>
    </message>
    <message>
        <source>Initial Cell Count</source>
        <translation>Recuento inicial</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Calculate Viability from Date</source>
        <translation>Calcular la viabilidad a partir de la fecha</translation>
    </message>
    <message>
        <source>Viability</source>
        <translation>Viabilidad</translation>
    </message>
    <message>
        <source>Production Date</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>Yeast</source>
        <translation>Levadura</translation>
    </message>
    <message>
        <source>Brew Day</source>
        <translation>Día de elaboración</translation>
    </message>
    <message>
        <source>Pitching Time</source>
        <translation>Hora de inoculación</translation>
    </message>
    <message>
        <source>Gravity of Starter</source>
        <translation>Densidad del starter</translation>
    </message>
    <message>
        <source>Volume of starter</source>
        <translation>Volumen del starter</translation>
    </message>
    <message>
        <source>1st Step Method of Aeration</source>
        <translation>Paso 1: método de aireación</translation>
    </message>
    <message>
        <source>1st Step Starter Volume</source>
        <translation>Paso 1: volumen del starter</translation>
    </message>
    <message>
        <source>2nd Step Method of Aeration</source>
        <translation>Paso 2: método de aireación</translation>
    </message>
    <message>
        <source>2nd Step Starter Volume</source>
        <translation>Paso 2: volumen del starter</translation>
    </message>
    <message>
        <source>3rd Step Method of Aeration</source>
        <translation>Paso 3: método de aireación</translation>
    </message>
    <message>
        <source>3rd Step Starter Volume</source>
        <translation>Paso 3: volumen del starter</translation>
    </message>
    <message>
        <source>Between Steps</source>
        <translation>Entre pasos</translation>
    </message>
    <message>
        <source>Extra Cells to Harvest</source>
        <translation>Células extra para recuperar</translation>
    </message>
    <message>
        <source>Largest Vessel</source>
        <translation>Recipiente más grande</translation>
    </message>
    <message>
        <source>Volume Increment</source>
        <translation>Incremento de volumen</translation>
    </message>
    <message>
        <source>Most Steps</source>
        <translation>Pasos como máximo</translation>
    </message>
    <message>
        <source>Method of Aeration</source>
        <translation>Método de aireación</translation>
    </message>
    <message>
        <source>Yeast on Hand</source>
        <translation>Levadura disponible</translation>
    </message>
    <message>
        <source>Plan a starter from dry yeast</source>
        <translation>Planificar un starter de levadura seca</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Receta</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A field as the screen names it, then what is wrong with it: &quot;Brew Day is not a date&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>has a &quot;generation&quot; that is no whole number from 0 to %1</source>
        <translation>tiene una «generation» que no es un número entero de 0 a %1</translation>
    </message>
    <message>
        <source>has a &quot;bankMostGenerations&quot; that is no whole number from 1 to %1</source>
        <translation>tiene un «bankMostGenerations» que no es un número entero de 1 a %1</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Batches and recipes (*.tavrin *.xml *.beerxml *.json *.beerjson);;</source>
        <translation>Lotes y recetas (*.tavrin *.xml *.beerxml *.json *.beerjson);;</translation>
    </message>
    <message>
        <source>Save Batch</source>
        <translation>Guardar lote</translation>
    </message>
    <message>
        <source>New Batch</source>
        <translation>Nuevo lote</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Save the changes to “%1”?</source>
        <translation>¿Guardar los cambios en «%1»?</translation>
    </message>
    <message>
        <source>Changes that are not saved are lost.</source>
        <translation>Los cambios que no se guarden se perderán.</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>Se guardó «%1».</translation>
    </message>
    <message>
        <source>The list of recent batches could not be saved.</source>
        <translation>No se pudo guardar la lista de lotes recientes.</translation>
    </message>
    <message>
        <source>“%1” is no longer there; it was taken off the recent batches.</source>
        <translation>«%1» ya no existe; se ha quitado de los lotes recientes.</translation>
    </message>
    <message>
        <source>Batches (*.tavrin);;All files (*)</source>
        <translation>Lotes (*.tavrin);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
</context>
<context>
    <name>BrewSchedule</name>
    <message>
        <source>unstirred</source>
        <translation>sin agitar</translation>
    </message>
    <message>
        <source>shaken</source>
        <translation>agitado a mano</translation>
    </message>
    <message>
        <source>stir-plate</source>
        <translation>en placa agitadora</translation>
    </message>
    <message>
        <source>%1 %2 at %3 with %4 %5 of DME</source>
        <translation>%1 %2 a %3 con %4 %5 de extracto seco</translation>
    </message>
    <message>
        <source>Take the pack out of the fridge</source>
        <translation>Saca el paquete del frigorífico</translation>
    </message>
    <message>
        <source>Start the first starter: %1</source>
        <translation>Empieza el primer starter: %1</translation>
    </message>
    <message>
        <source>Chill the %1 starter</source>
        <translation>Enfría el %1 starter</translation>
    </message>
    <message>
        <source>Decant and start the %1 starter: %2</source>
        <translation>Decanta y empieza el %1 starter: %2</translation>
    </message>
    <message>
        <source>Start the %1 starter with the whole %2 starter: %3</source>
        <translation>Empieza el %1 starter con todo el %2 starter: %3</translation>
    </message>
    <message>
        <source>Pitch the yeast</source>
        <translation>Inocula la levadura</translation>
    </message>
    <message>
        <source>Decant and pitch</source>
        <translation>Decanta e inocula</translation>
    </message>
    <message>
        <source>Pitch the whole starter</source>
        <translation>Inocula el starter completo</translation>
    </message>
    <message>
        <source>Viability counted to the brew day, %1.</source>
        <translation>Viabilidad calculada hasta el día de elaboración, %1.</translation>
    </message>
    <message>
        <source>Viability counted to %1, when the yeast goes into the first starter.</source>
        <translation>Viabilidad calculada hasta el %1, cuando la levadura entra en el primer starter.</translation>
    </message>
    <message>
        <source>Viability counted to now: the first starter was to start %1.</source>
        <translation>Viabilidad calculada hasta ahora: el primer starter debía empezar el %1.</translation>
    </message>
    <message>
        <source>The pitching time, %1, has passed.</source>
        <translation>La hora de inoculación, %1, ya ha pasado.</translation>
    </message>
    <message>
        <source>Take the pack out of the fridge now.</source>
        <translation>Saca el paquete del frigorífico ahora.</translation>
    </message>
    <message>
        <source>Too late for the starter, but the yeast on hand is enough without one: pitch it as it is.</source>
        <translation>Demasiado tarde para el starter, pero la levadura disponible basta sin él: inocúlala tal cual.</translation>
    </message>
    <message>
        <source>Too late for a starter that is ready in time.</source>
        <translation>Demasiado tarde para un starter que esté listo a tiempo.</translation>
    </message>
    <message>
        <source>Too late for a starter that is ready in time: %1 instead.</source>
        <translation>Demasiado tarde para un starter que esté listo a tiempo: en su lugar, %1.</translation>
    </message>
    <message>
        <source>one %1 %2 step</source>
        <translation>un paso de %1 %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1, adding the whole starter instead of decanting</source>
        <translation>%1, añadiendo el starter completo en vez de decantar</translation>
    </message>
    <message>
        <source>start %1 now, ready %2</source>
        <translation>empieza ahora %1, listo el %2</translation>
    </message>
    <message>
        <source>take the pack out now and start %1 at %2, ready %3</source>
        <translation>saca el paquete ahora y empieza %1 el %2, listo el %3</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2, or %3.</source>
        <translation>%1: %2, o %3.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Viability counted to the brew day</source>
        <translation>Viabilidad calculada hasta el día de elaboración</translation>
    </message>
    <message>
        <source>Viability counted to %1</source>
        <translation>Viabilidad calculada hasta el %1</translation>
    </message>
    <message>
        <source>Viability counted to now</source>
        <translation>Viabilidad calculada hasta ahora</translation>
    </message>
    <message numerus="yes">
        <source>add %n fresh packs or %1 g of dry yeast</source>
        <comment>add %n fresh pack or %1 g of dry yeast</comment>
        <translation>
            <numerusform>añade %n paquete fresco o %1 g de levadura seca</numerusform>
            <numerusform>añade %n paquetes frescos o %1 g de levadura seca</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1 steps of %2</source>
        <comment>%n %1 step of %2</comment>
        <translation>
            <numerusform>%n paso %1 de %2</numerusform>
            <numerusform>%n pasos %1 de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too late for %n steps</source>
        <comment>Too late for one step</comment>
        <translation>
            <numerusform>Demasiado tarde para un paso</numerusform>
            <numerusform>Demasiado tarde para %n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>The planner has no starter to hand over, so this schedules the calculator&apos;s steps.</source>
        <translation>El planificador no tiene ningún starter que entregar, así que esto programa los pasos de la calculadora.</translation>
    </message>
</context>
<context>
    <name>CellMargin</name>
    <message>
        <source>exactly enough</source>
        <translation>justo lo necesario</translation>
    </message>
    <message>
        <source>%1 billion cells to spare</source>
        <translation>sobran %1 mil millones de células</translation>
    </message>
    <message>
        <source>short by less than 1 billion cells</source>
        <translation>faltan menos de mil millones de células</translation>
    </message>
    <message>
        <source>short by %1 billion cells</source>
        <translation>faltan %1 mil millones de células</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Plan yeast starters and pitching rates for home-brewed beer.</source>
        <translation>Planifica starters de levadura y tasas de inoculación para cerveza casera.</translation>
    </message>
    <message>
        <source>A batch (.tavrin) to open, or a BeerXML or BeerJSON recipe file to take the batch from.</source>
        <translation>Un lote (.tavrin) que abrir, o un archivo de receta BeerXML o BeerJSON del que tomar el lote.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencia GPL-3.0-or-later: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: puedes modificarlo y redistribuirlo.
NO HAY GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Solo se puede abrir un archivo a la vez.</translation>
    </message>
    <message>
        <source>Try &apos;--help&apos; for more information.</source>
        <translation>Prueba «--help» para más información.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Print the report of the file as plain text on standard output, without opening a window.</source>
        <translation>Escribe el informe del archivo como texto plano en la salida estándar, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>Write the starter schedule of the file as an iCalendar file to &lt;calendar&gt;, without opening a window.</source>
        <translation>Escribe el calendario del starter del archivo como archivo iCalendar en &lt;calendar&gt;, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>calendar</translation>
    </message>
    <message>
        <source>Choose --print-report or --export-schedule, not both.</source>
        <translation>Elige --print-report o --export-schedule, no ambos.</translation>
    </message>
    <message>
        <source>Name the batch or recipe file to take it from.</source>
        <translation>Indica el archivo de lote o de receta del que leer.</translation>
    </message>
    <message>
        <source>Name the calendar file to write.</source>
        <translation>Indica el archivo de calendario que escribir.</translation>
    </message>
    <message>
        <source>The platform plugin to use, such as xcb or wayland.</source>
        <translation>El complemento de plataforma que usar, como xcb o wayland.</translation>
    </message>
    <message>
        <source>A folder of further platform plugins.</source>
        <translation>Una carpeta con más complementos de plataforma.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>El tema de plataforma que usar.</translation>
    </message>
    <message>
        <source>A further plugin to load, such as an input device.</source>
        <translation>Otro complemento que cargar, como un dispositivo de entrada.</translation>
    </message>
    <message>
        <source>The window&apos;s size and place, as in X11&apos;s -geometry.</source>
        <translation>El tamaño y la posición de la ventana, como -geometry de X11.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>El icono de la ventana.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>El título de la ventana.</translation>
    </message>
    <message>
        <source>Lays the window out from right to left.</source>
        <translation>Dispone la ventana de derecha a izquierda.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>La sesión que restaurar.</translation>
    </message>
    <message>
        <source>The widget style to draw with.</source>
        <translation>El estilo con el que dibujar los controles.</translation>
    </message>
    <message>
        <source>A style sheet to apply to every window.</source>
        <translation>Una hoja de estilo para todas las ventanas.</translation>
    </message>
    <message>
        <source>Says at the end how many widgets were left.</source>
        <translation>Dice al final cuántos controles quedaron.</translation>
    </message>
    <message>
        <source>The X11 display to use (xcb only).</source>
        <translation>La pantalla X11 que usar (solo xcb).</translation>
    </message>
    <message>
        <source>The application&apos;s name for the window system (xcb only).</source>
        <translation>El nombre de la aplicación para el sistema de ventanas (solo xcb).</translation>
    </message>
    <message>
        <source>Never grab, or always grab, the mouse and keyboard (xcb only).</source>
        <translation>No capturar nunca, o capturar siempre, el ratón y el teclado (solo xcb).</translation>
    </message>
    <message>
        <source>Speaks to the X11 server synchronously, for debugging (xcb only).</source>
        <translation>Habla con el servidor X11 de forma síncrona, para depurar (solo xcb).</translation>
    </message>
    <message>
        <source>Starts the QML debugger on that port.</source>
        <translation>Inicia el depurador de QML en ese puerto.</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Opciones de Qt:</translation>
    </message>
</context>
<context>
    <name>DryYeastAdvice</name>
    <message>
        <source>dry yeast</source>
        <translation>levadura seca</translation>
    </message>
    <message numerus="yes">
        <source>Without a starter, pitch %n sachets of %1 (%2 g, %3 billion cells) for the %4 billion needed.</source>
        <comment>Without a starter, pitch %n sachet of %1 (%2 g, %3 billion cells) for the %4 billion needed.</comment>
        <translation>
            <numerusform>Sin starter, inocula %n sobre de %1 (%2 g, %3 mil millones de células) para los %4 mil millones necesarios.</numerusform>
            <numerusform>Sin starter, inocula %n sobres de %1 (%2 g, %3 mil millones de células) para los %4 mil millones necesarios.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rehydrate before pitching: sprinkle the %1 g onto %2 ml of water at %3 to %4 %5, leave it %6 minutes, then bring it to the wort&apos;s temperature and pitch. Source: %7.</source>
        <translation>Rehidrata antes de inocular: espolvorea los %1 g sobre %2 ml de agua a %3-%4 %5, déjalo %6 minutos, llévalo a la temperatura del mosto e inocula. Fuente: %7.</translation>
    </message>
    <message>
        <source>The catalogue holds no rehydration step from its maker: pitch it as the sachet says.</source>
        <translation>El catálogo no tiene un paso de rehidratación de su fabricante: inocúlala como indica el sobre.</translation>
    </message>
    <message>
        <source>Rehydrate the dry yeast before pitching as its maker&apos;s data sheet says; choose its product to see the maker&apos;s step here.</source>
        <translation>Rehidrata la levadura seca antes de inocular como indica la ficha técnica de su fabricante; elige su producto para ver aquí el paso del fabricante.</translation>
    </message>
    <message numerus="yes">
        <source>pitch %n sachets of %1 (%2 g)</source>
        <comment>pitch %n sachet of %1 (%2 g)</comment>
        <translation>
            <numerusform>inocula %n sobre de %1 (%2 g)</numerusform>
            <numerusform>inocula %n sobres de %1 (%2 g)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeadlessReport</name>
    <message>
        <source>Could not write the report to standard output.</source>
        <translation>No se pudo escribir el informe en la salida estándar.</translation>
    </message>
    <message>
        <source>“%1” holds more than one recipe; open it in the window to choose one.</source>
        <translation>«%1» contiene más de una receta; ábrelo en la ventana para elegir una.</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>A request from another copy of Orvanel Tavrin was not a file to open; nothing was changed.</source>
        <translation>Una solicitud de otra instancia de Orvanel Tavrin no indicaba un archivo que abrir; no se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>JarText</name>
    <message>
        <source>Custom yeast</source>
        <translation>Levadura personalizada</translation>
    </message>
    <message>
        <source>%1 (not in the catalogue)</source>
        <translation>%1 (no está en el catálogo)</translation>
    </message>
    <message>
        <source>made %1</source>
        <translation>fabricada el %1</translation>
    </message>
    <message>
        <source>harvested %1</source>
        <translation>recuperada el %1</translation>
    </message>
    <message>
        <source>%1, generation %2, %3 ml, %4</source>
        <translation>%1, generación %2, %3 ml, %4</translation>
    </message>
    <message>
        <source>%1 billion viable cells on %2 (%3 % viable; ages as %4).</source>
        <translation>%1 miles de millones de células viables el %2 (viabilidad del %3 %; envejece como %4).</translation>
    </message>
    <message numerus="yes">
        <source>Past %n generations: its flavour and attenuation may have drifted; consider starting again from a fresh pack.</source>
        <comment>Past %n generation: its flavour and attenuation may have drifted; consider starting again from a fresh pack.</comment>
        <translation>
            <numerusform>Más de %n generación: su sabor y su atenuación pueden haber cambiado; considere empezar de nuevo con un paquete fresco.</numerusform>
            <numerusform>Más de %n generaciones: su sabor y su atenuación pueden haber cambiado; considere empezar de nuevo con un paquete fresco.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Manual — Orvanel Tavrin</source>
        <translation>Manual — Orvanel Tavrin</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>The manual is not installed: %1 holds no pages.</source>
        <translation>El manual no está instalado: %1 no contiene páginas.</translation>
    </message>
</context>
<context>
    <name>OwnYeastsScreen</name>
    <message>
        <source>Own Yeasts</source>
        <translation>Levaduras propias</translation>
    </message>
    <message>
        <source>Products you add here stand beside the shipped ones in every product field. One with the same maker, number and form as a shipped product takes its place.</source>
        <translation>Los productos que añadas aquí aparecen junto a los incluidos en cada campo de producto. Uno con el mismo fabricante, número y forma que un producto incluido ocupa su lugar.</translation>
    </message>
    <message>
        <source>No products of your own yet.</source>
        <translation>Aún no tienes productos propios.</translation>
    </message>
    <message>
        <source>Own yeast products</source>
        <translation>Productos de levadura propios</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Añadir producto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Edit the chosen product</source>
        <translation>Editar el producto elegido</translation>
    </message>
    <message>
        <source>Remove the chosen product</source>
        <translation>Quitar el producto elegido</translation>
    </message>
    <message>
        <source>New Product</source>
        <translation>Producto nuevo</translation>
    </message>
    <message>
        <source>Maker:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Product Number:</source>
        <translation>Número de producto:</translation>
    </message>
    <message>
        <source>The maker&apos;s number, as on the pack: 2124, WLP830, S-04. May be left empty.</source>
        <translation>El número del fabricante, como en el paquete: 2124, WLP830, S-04. Puede quedar vacío.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Forma:</translation>
    </message>
    <message>
        <source>Type of Fermentation:</source>
        <translation>Tipo de fermentación:</translation>
    </message>
    <message>
        <source>Cells per Pack [billions]:</source>
        <translation>Células por paquete [miles de millones]:</translation>
    </message>
    <message>
        <source>Source of the Count:</source>
        <translation>Fuente del recuento:</translation>
    </message>
    <message>
        <source>Where the count was read or how it was made: the maker&apos;s page and the day you read it, or your own count under the microscope.</source>
        <translation>Dónde se leyó el recuento o cómo se obtuvo: la página del fabricante y el día en que la leíste, o tu propio recuento al microscopio.</translation>
    </message>
    <message>
        <source>Sachet [g]:</source>
        <translation>Sobre [g]:</translation>
    </message>
    <message>
        <source>The weight of one sachet, so dry yeast can be counted in sachets. May be left empty.</source>
        <translation>El peso de un sobre, para contar la levadura seca en sobres. Puede quedar vacío.</translation>
    </message>
    <message>
        <source>Save Product</source>
        <translation>Guardar producto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit Product</source>
        <translation>Editar producto</translation>
    </message>
    <message>
        <source>%1. It is left as it is; mend or move it to change your yeasts.</source>
        <translation>%1. El archivo se deja como está; repáralo o muévelo para cambiar tus levaduras.</translation>
    </message>
    <message>
        <source>Remove Product</source>
        <translation>Quitar producto</translation>
    </message>
    <message>
        <source>Remove “%1” from your yeasts?</source>
        <translation>¿Quitar «%1» de tus levaduras?</translation>
    </message>
    <message>
        <source>It is no longer offered in any product field. A batch that uses it keeps its count.</source>
        <translation>Ya no se ofrecerá en ningún campo de producto. Un lote que lo usa conserva su recuento.</translation>
    </message>
    <message>
        <source>Start From a Product:</source>
        <translation>Partir de un producto:</translation>
    </message>
    <message>
        <source>Start from a product</source>
        <translation>Partir de un producto</translation>
    </message>
    <message>
        <source>Type a name, maker or number</source>
        <translation>Escribe un nombre, fabricante o número</translation>
    </message>
    <message>
        <source>How much of the wort&apos;s sugar the yeast ferments, as its maker gives it; each end from %1 to %2 %. May be left empty.</source>
        <translation>Cuánto azúcar del mosto fermenta la levadura, según su fabricante; cada extremo entre %1 y %2 %. Puede quedar vacío.</translation>
    </message>
    <message>
        <source>Lowest Attenuation [%]:</source>
        <translation>Atenuación mínima [%]:</translation>
    </message>
    <message>
        <source>Highest Attenuation [%]:</source>
        <translation>Atenuación máxima [%]:</translation>
    </message>
    <message>
        <source>The fermentation temperatures its maker gives; each end from %1 to %2 %3. May be left empty.</source>
        <translation>Las temperaturas de fermentación que da su fabricante; cada extremo entre %1 y %2 %3. Puede quedar vacío.</translation>
    </message>
    <message>
        <source>Lowest Fermentation Temperature [%1]:</source>
        <translation>Temperatura de fermentación mínima [%1]:</translation>
    </message>
    <message>
        <source>Highest Fermentation Temperature [%1]:</source>
        <translation>Temperatura de fermentación máxima [%1]:</translation>
    </message>
    <message>
        <source>Source of Attenuation and Temperatures:</source>
        <translation>Fuente de la atenuación y las temperaturas:</translation>
    </message>
    <message>
        <source>Where the attenuation and temperatures were read: the maker&apos;s page and the day you read it. Needed once either is given.</source>
        <translation>Dónde se leyeron la atenuación y las temperaturas: la página del fabricante y el día en que la leíste. Necesaria en cuanto se da una de ellas.</translation>
    </message>
</context>
<context>
    <name>OwnYeastsState</name>
    <message>
        <source>Required.</source>
        <translation>Obligatorio.</translation>
    </message>
    <message>
        <source>Cells per Gram [billions]:</source>
        <translation>Células por gramo [miles de millones]:</translation>
    </message>
    <message>
        <source>Cells per ml [billions]:</source>
        <translation>Células por ml [miles de millones]:</translation>
    </message>
    <message>
        <source>Cells per Pack [billions]:</source>
        <translation>Células por paquete [miles de millones]:</translation>
    </message>
    <message>
        <source>Ages as: %1</source>
        <translation>Envejece como: %1</translation>
    </message>
    <message>
        <source>Not saved: a field above says what it needs.</source>
        <translation>No se ha guardado: un campo de arriba indica lo que necesita.</translation>
    </message>
    <message>
        <source>Saved %1 to your yeasts.</source>
        <translation>%1 guardado en tus levaduras.</translation>
    </message>
    <message>
        <source>Removed %1 from your yeasts.</source>
        <translation>%1 quitado de tus levaduras.</translation>
    </message>
    <message>
        <source>Give both ends of the range, or leave both empty.</source>
        <translation>Indica ambos extremos o deja los dos vacíos.</translation>
    </message>
</context>
<context>
    <name>PlannerFields</name>
    <message>
        <source> Calculated as %1.</source>
        <translation> Se calcula con %1.</translation>
    </message>
    <message>
        <source>Must be %1.</source>
        <translation>Debe estar %1.</translation>
    </message>
    <message>
        <source>Pitch rate (million cells per ml per degree Plato)</source>
        <translation>Tasa de inoculación (millones de células por ml y °Plato)</translation>
    </message>
    <message>
        <source>The rate to plan for, from 0.1 to 3.0.</source>
        <translation>La tasa para el plan, de 0,1 a 3,0.</translation>
    </message>
    <message>
        <source>from 0.1 to 3.0</source>
        <translation>entre 0,1 y 3,0</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>How many packs of this yeast you have.</source>
        <translation>Cuántos paquetes de esta levadura tienes.</translation>
    </message>
    <message>
        <source>Cells per pack (billions)</source>
        <translation>Células por paquete (miles de millones)</translation>
    </message>
    <message>
        <source>Cells in one pack on the day it was made; makers of liquid yeast fill a standard pack with about 100 billion.</source>
        <translation>Células en un paquete el día de su fabricación; los fabricantes de levadura líquida llenan un paquete estándar con unos 100 mil millones.</translation>
    </message>
    <message>
        <source>Production date</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>The date printed on the pack: viability is 97 % on that day and falls by the factor e^-0.008 (about 0.8 %) each day after it.</source>
        <translation>La fecha impresa en el paquete: ese día la viabilidad es del 97 % y cada día siguiente baja por el factor e^-0,008 (alrededor de un 0,8 %).</translation>
    </message>
    <message>
        <source>Viability (%)</source>
        <translation>Viabilidad (%)</translation>
    </message>
    <message>
        <source>The share of the cells still alive, from 0 to 100.</source>
        <translation>La proporción de células aún vivas, de 0 a 100.</translation>
    </message>
    <message>
        <source>from 0 to 100</source>
        <translation>entre 0 y 100</translation>
    </message>
    <message>
        <source>Dry yeast (grams)</source>
        <translation>Levadura seca (gramos)</translation>
    </message>
    <message>
        <source>The weight of dry yeast; a standard sachet holds 11.5 grams.</source>
        <translation>El peso de la levadura seca; un sobre estándar contiene 11,5 gramos.</translation>
    </message>
    <message>
        <source>Viable cells per gram (billions)</source>
        <translation>Células viables por gramo (miles de millones)</translation>
    </message>
    <message>
        <source>5 billion by default, the least that makers guarantee on their sachets (at least 5 billion living cells per gram); fresh sachets are counted at about 6 to 20, so the default is deliberately low, and being a count of living cells it needs no viability.</source>
        <translation>5 mil millones por defecto, el mínimo que los fabricantes garantizan en sus sobres (al menos 5 mil millones de células vivas por gramo); en sobres frescos se cuentan de 6 a 20, así que el valor por defecto es bajo a propósito y, al contar células vivas, no necesita viabilidad.</translation>
    </message>
    <message>
        <source>Slurry (ml)</source>
        <translation>Slurry (ml)</translation>
    </message>
    <message>
        <source>The volume of harvested slurry, in milliliters whatever the units.</source>
        <translation>El volumen de slurry recuperado, en mililitros sean cuales sean las unidades.</translation>
    </message>
    <message>
        <source>Cell density (billions per ml)</source>
        <translation>Densidad celular (miles de millones por ml)</translation>
    </message>
    <message>
        <source>Trub (% of the slurry)</source>
        <translation>Trub (% del slurry)</translation>
    </message>
    <message>
        <source>The share of the slurry that is not yeast (hop matter, proteins, dead cells), 25 % by default; from near 0 for washed yeast to about 60 % for the first cake of a hoppy beer.</source>
        <translation>La parte del slurry que no es levadura (restos de lúpulo, proteínas, células muertas), 25 % por defecto; desde casi 0 en levadura lavada hasta un 60 % en la primera torta de una cerveza lupulada.</translation>
    </message>
    <message>
        <source>below 100</source>
        <translation>por debajo de 100</translation>
    </message>
    <message>
        <source>Harvest date</source>
        <translation>Fecha de recuperación</translation>
    </message>
    <message>
        <source>Viability follows from it as for a pack: 97 % on the day of harvest, then about 0.8 % less each day in the fridge.</source>
        <translation>La viabilidad se calcula como en un paquete: 97 % el día de la recuperación y luego alrededor de un 0,8 % menos cada día en la nevera.</translation>
    </message>
    <message>
        <source>Required.</source>
        <translation>Obligatorio.</translation>
    </message>
    <message>
        <source>Not a number.</source>
        <translation>No es un número.</translation>
    </message>
    <message>
        <source>Cannot be negative.</source>
        <translation>No puede ser negativo.</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Debe ser un número entero.</translation>
    </message>
    <message>
        <source>Must be </source>
        <translation>Debe estar </translation>
    </message>
    <message>
        <source>Must be more than 0.</source>
        <translation>Debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Must be no larger than the largest vessel.</source>
        <translation>No puede ser mayor que el recipiente más grande.</translation>
    </message>
    <message>
        <source>Cannot be after the brew day.</source>
        <translation>No puede ser posterior al día de elaboración.</translation>
    </message>
    <message>
        <source>The living cells in one ml of the slurry&apos;s yeast, before its share that is not yeast is taken off; 1.0 by default, as for thin slurry. Choose a thickness for the published figures of thin, medium and thick slurry.</source>
        <translation>Las células vivas en un ml de la levadura del slurry, antes de quitar la parte que no es levadura; 1,0 por defecto, como para un slurry fino. Elige un espesor para las cifras publicadas de slurry fino, medio y espeso.</translation>
    </message>
    <message>
        <source>Date on the sachet</source>
        <translation>Fecha del sobre</translation>
    </message>
    <message>
        <source>The date the maker prints on the sachet, its production date or its best-before date: the guaranteed count holds for 2 years after production, then falls by about 5 % a year.</source>
        <translation>La fecha que el fabricante imprime en el sobre, la de fabricación o la de consumo preferente: el recuento garantizado se mantiene 2 años desde la fabricación y luego baja alrededor de un 5 % al año.</translation>
    </message>
</context>
<context>
    <name>PlannerReportSection</name>
    <message>
        <source>Starter Plan</source>
        <translation>Plan del starter</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Batch Volume Units:</source>
        <translation>Unidades del volumen del lote:</translation>
    </message>
    <message>
        <source>Starter Volume Units:</source>
        <translation>Unidades del volumen del starter:</translation>
    </message>
    <message>
        <source>DME Weight Units:</source>
        <translation>Unidades de peso del extracto seco:</translation>
    </message>
    <message>
        <source>A new language applies after a restart of the app.</source>
        <translation>Un idioma nuevo se aplica al reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Gravity Units:</source>
        <translation>Unidades de densidad:</translation>
    </message>
    <message>
        <source>Refractometer Wort Correction Factor:</source>
        <translation>Factor de corrección del refractómetro para mosto:</translation>
    </message>
    <message>
        <source>How much higher your refractometer reads wort than a hydrometer&apos;s Plato: 1.04 for most, or the factor you measured.</source>
        <translation>Cuánto más alto mide tu refractómetro el mosto que los grados Plato de un densímetro: 1,04 en la mayoría, o el factor que hayas medido.</translation>
    </message>
    <message>
        <source>Starter Schedule</source>
        <translation>Calendario del starter</translation>
    </message>
</context>
<context>
    <name>PreferencesScreenState</name>
    <message>
        <source>Preferences saved successfully!</source>
        <translation>¡Preferencias guardadas!</translation>
    </message>
    <message>
        <source>Preferences cleared successfully!</source>
        <translation>¡Preferencias borradas!</translation>
    </message>
    <message>
        <source>Preferences could not be written to disk. They apply until you close the app.</source>
        <translation>No se pudieron guardar las preferencias en el disco. Se aplican hasta que cierres la aplicación.</translation>
    </message>
    <message>
        <source>Preferences not saved: the preferences file is too large to hold them.</source>
        <translation>Preferencias no guardadas: el archivo de preferencias es demasiado grande para contenerlas.</translation>
    </message>
    <message>
        <source>A factor from %1 to %2; %3 when you have not measured your own.</source>
        <translation>Un factor de %1 a %2; %3 si no has medido el tuyo.</translation>
    </message>
    <message>
        <source>Preferences not saved: the wort correction factor must be from %1 to %2.</source>
        <translation>Preferencias no guardadas: el factor de corrección del mosto debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>Hours of a step, %1:</source>
        <translation>Horas de un paso, %1:</translation>
    </message>
    <message>
        <source>Hours to chill and settle before decanting:</source>
        <translation>Horas para enfriar y asentar antes de decantar:</translation>
    </message>
    <message>
        <source>Hours a pack warms before it goes in:</source>
        <translation>Horas que un paquete se templa antes de usarlo:</translation>
    </message>
    <message>
        <source>Hours from %1 to %2.</source>
        <translation>Horas de %1 a %2.</translation>
    </message>
    <message>
        <source>Preferences not saved: the schedule&apos;s hours are not all within their ranges.</source>
        <translation>Preferencias no guardadas: las horas del calendario no están todas dentro de sus rangos.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Recipe</source>
        <translation>Abrir receta</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Recipes (*.xml *.beerxml *.json *.beerjson);;All files (*)</source>
        <translation>Recetas (*.xml *.beerxml *.json *.beerjson);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>RecipeChooser</name>
    <message>
        <source>Choose a Recipe</source>
        <translation>Elige una receta</translation>
    </message>
    <message>
        <source>Choose a Recipe from %1</source>
        <translation>Elige una receta de %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Batch Size</source>
        <translation>Volumen del lote</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Yeast</source>
        <translation>Levadura</translation>
    </message>
    <message>
        <source>None named</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Recipes in the file</source>
        <translation>Recetas del archivo</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (estimada)</translation>
    </message>
    <message numerus="yes">
        <source>This file holds %n recipes. Choose the one to brew; a column&apos;s title sorts by it.</source>
        <comment>This file holds %n recipe. Choose the one to brew; a column&apos;s title sorts by it.</comment>
        <translation>
            <numerusform>Este archivo contiene %n receta. Elige la que quieras elaborar; el título de una columna ordena por ella.</numerusform>
            <numerusform>Este archivo contiene %n recetas. Elige la que quieras elaborar; el título de una columna ordena por ella.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecipeFile</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>batch size</source>
        <translation>volumen del lote</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>original gravity</source>
        <translation>densidad original</translation>
    </message>
    <message>
        <source>yeast amount</source>
        <translation>cantidad de levadura</translation>
    </message>
    <message>
        <source>packs</source>
        <translation>paquetes</translation>
    </message>
    <message>
        <source>batch size %1 of %2 is not a number with a unit</source>
        <translation>el volumen del lote %1 de %2 no es un número con unidad</translation>
    </message>
    <message>
        <source>batch size unit &quot;%1&quot; of %2 is not one of l, ml, gal and qt</source>
        <translation>la unidad del volumen del lote «%1» de %2 no es l, ml, gal ni qt</translation>
    </message>
    <message>
        <source>original gravity %1 of %2 is not a number with a unit</source>
        <translation>la densidad original %1 de %2 no es un número con unidad</translation>
    </message>
    <message>
        <source>original gravity of %1 is in Brix, which needs the refractometer&apos;s correction; export it in specific gravity or Plato</source>
        <translation>la densidad original de %1 está en Brix, que necesita la corrección del refractómetro; expórtala en densidad específica o en Plato</translation>
    </message>
    <message>
        <source>original gravity unit &quot;%1&quot; of %2 is not one of sg and plato</source>
        <translation>la unidad de la densidad original «%1» de %2 no es sg ni plato</translation>
    </message>
    <message>
        <source>yeast amount %1 of %2 is not a number with a unit</source>
        <translation>la cantidad de levadura %1 de %2 no es un número con unidad</translation>
    </message>
    <message>
        <source>The yeast&apos;s amount is in &quot;%1&quot;, a unit the calculator does not know, and is left out.</source>
        <translation>La cantidad de levadura está en «%1», una unidad que la calculadora no conoce, y se omite.</translation>
    </message>
    <message>
        <source>the file ends early; it may be cut short</source>
        <translation>el archivo termina antes de tiempo; puede estar cortado</translation>
    </message>
    <message>
        <source>not well-formed JSON (at byte %1: %2)</source>
        <translation>JSON mal formado (en el byte %1: %2)</translation>
    </message>
    <message>
        <source>not a BeerJSON recipe file</source>
        <translation>no es un archivo de receta BeerJSON</translation>
    </message>
    <message>
        <source>no recipe in the file</source>
        <translation>no hay ninguna receta en el archivo</translation>
    </message>
    <message>
        <source>specific gravity</source>
        <translation>densidad específica</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogramos</translation>
    </message>
    <message>
        <source>Expected character data.</source>
        <translation>Se esperaban datos de caracteres.</translation>
    </message>
    <message>
        <source>the file declares XML entities, which recipes never use</source>
        <translation>el archivo declara entidades XML, que las recetas nunca usan</translation>
    </message>
    <message>
        <source>elements are nested deeper than %1 levels</source>
        <translation>hay elementos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>not a BeerXML recipe file</source>
        <translation>no es un archivo de receta BeerXML</translation>
    </message>
    <message>
        <source>the file uses XML entities, which recipes never use</source>
        <translation>el archivo usa entidades XML, que las recetas nunca usan</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>XML mal formado (línea %1: %2)</translation>
    </message>
    <message>
        <source>unnamed yeast</source>
        <translation>levadura sin nombre</translation>
    </message>
    <message>
        <source>The dry yeast is given as %1; it counts as %2 g, %3 g a sachet.</source>
        <translation>La levadura seca figura como %1; cuenta como %2 g, %3 g por sobre.</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 no tiene nombre</translation>
    </message>
    <message>
        <source>recipe %1</source>
        <translation>la receta %1</translation>
    </message>
    <message>
        <source>recipe &quot;%1&quot;</source>
        <translation>la receta «%1»</translation>
    </message>
    <message>
        <source>no %1 in %2</source>
        <translation>falta %1 en %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of %3 is not a number</source>
        <translation>%1 «%2» de %3 no es un número</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of %3 is not in %4</source>
        <translation>%1 «%2» de %3 no está en %4</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of %3 is outside %4</source>
        <translation>%1 «%2» de %3 está fuera de %4</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>No se pudo abrir «%1»: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not a BeerXML or BeerJSON recipe file</source>
        <translation>no es un archivo de receta BeerXML ni BeerJSON</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, too large for a recipe</source>
        <translation>el archivo ocupa más de %1 MiB, demasiado para una receta</translation>
    </message>
    <message>
        <source>the file is not valid %1 text</source>
        <translation>el archivo no es texto %1 válido</translation>
    </message>
    <message>
        <source>Recipe: %1, %2</source>
        <translation>Receta: %1, %2</translation>
    </message>
    <message>
        <source>no yeast</source>
        <translation>sin levadura</translation>
    </message>
    <message>
        <source>BeerJSON version %1 is not supported, only 1 to 3</source>
        <translation>La versión %1 de BeerJSON no es compatible, solo de la 1 a la 3</translation>
    </message>
    <message>
        <source>a recipe lists more than %1 fermentables</source>
        <translation>una receta enumera más de %1 fermentables</translation>
    </message>
    <message>
        <source>OG %1, estimated from the grain bill at %2 % efficiency.</source>
        <translation>DO %1, estimada a partir de la molienda con un %2 % de eficiencia.</translation>
    </message>
    <message>
        <source>OG %1, estimated from the fermentables.</source>
        <translation>DO %1, estimada a partir de los fermentables.</translation>
    </message>
    <message>
        <source>The recipe gives no original gravity and no grain bill to estimate it from; type it in.</source>
        <translation>La receta no indica la densidad original ni una molienda de la que estimarla; escríbala.</translation>
    </message>
    <message>
        <source>The recipe gives no amount of its yeast that can be counted; one pack is counted.</source>
        <translation>La receta no indica una cantidad de levadura que se pueda contar; se cuenta un paquete.</translation>
    </message>
    <message>
        <source>The recipe names no yeast; one pack is counted.</source>
        <translation>La receta no nombra ninguna levadura; se cuenta un paquete.</translation>
    </message>
    <message numerus="yes">
        <source>The yeast is given as %1; it counts as %n packs of %2 ml.</source>
        <comment>The yeast is given as %1; it counts as %n pack of %2 ml.</comment>
        <translation>
            <numerusform>La levadura figura como %1; cuenta como %n paquete de %2 ml.</numerusform>
            <numerusform>La levadura figura como %1; cuenta como %n paquetes de %2 ml.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recipe names %n yeasts; the first, &quot;%1&quot;, is used.</source>
        <comment>The recipe names %n yeast; the first, &quot;%1&quot;, is used.</comment>
        <translation>
            <numerusform>La receta nombra %n levadura; se usa la primera, «%1».</numerusform>
            <numerusform>La receta nombra %n levaduras; se usa la primera, «%1».</numerusform>
        </translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Líquida</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Seca</translation>
    </message>
    <message>
        <source>Slurry</source>
        <translation>Slurry</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Agar inclinado</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Cultivo</translation>
    </message>
    <message>
        <source>Dregs</source>
        <translation>Posos</translation>
    </message>
    <message numerus="yes">
        <source>%n pkg</source>
        <comment>%n pkg</comment>
        <translation>
            <numerusform>%n paquete</numerusform>
            <numerusform>%n paquetes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pkg</source>
        <translation>%1 paquetes</translation>
    </message>
</context>
<context>
    <name>RememberedChoices</name>
    <message>
        <source>The planner&apos;s choices could not be saved.</source>
        <translation>No se pudieron guardar las opciones del planificador.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Batch volume</source>
        <translation>Volumen del lote</translation>
    </message>
    <message>
        <source>Original gravity</source>
        <translation>Densidad original</translation>
    </message>
    <message>
        <source>Type of fermentation</source>
        <translation>Tipo de fermentación</translation>
    </message>
    <message>
        <source>Initial cell count</source>
        <translation>Recuento inicial de células</translation>
    </message>
    <message>
        <source>Viability</source>
        <translation>Viabilidad</translation>
    </message>
    <message>
        <source>Starter gravity</source>
        <translation>Densidad del starter</translation>
    </message>
    <message>
        <source>Starter volume for the DME</source>
        <translation>Volumen del starter para el extracto seco</translation>
    </message>
    <message>
        <source>DME weight unit</source>
        <translation>Unidad de peso del extracto seco</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>First Starter</source>
        <translation>Primer starter</translation>
    </message>
    <message>
        <source>Second Starter</source>
        <translation>Segundo starter</translation>
    </message>
    <message>
        <source>Third Starter</source>
        <translation>Tercer starter</translation>
    </message>
    <message>
        <source>Fourth Starter</source>
        <translation>Cuarto starter</translation>
    </message>
    <message>
        <source>Fifth Starter</source>
        <translation>Quinto starter</translation>
    </message>
    <message>
        <source>Sixth Starter</source>
        <translation>Sexto starter</translation>
    </message>
    <message>
        <source>Seventh Starter</source>
        <translation>Séptimo starter</translation>
    </message>
    <message>
        <source>Eighth Starter</source>
        <translation>Octavo starter</translation>
    </message>
    <message>
        <source>Ninth Starter</source>
        <translation>Noveno starter</translation>
    </message>
    <message>
        <source>Tenth Starter</source>
        <translation>Décimo starter</translation>
    </message>
    <message>
        <source>Always use sanitized equipment to prevent contamination.</source>
        <translation>Usa siempre equipo sanitizado para evitar contaminaciones.</translation>
    </message>
    <message>
        <source>Keep starter at appropriate temperature for your yeast strain.</source>
        <translation>Mantén el starter a la temperatura adecuada para tu cepa de levadura.</translation>
    </message>
    <message>
        <source>A stirplate will yield better results than intermittent shaking.</source>
        <translation>Una placa agitadora da mejores resultados que la agitación intermitente.</translation>
    </message>
    <message>
        <source>After the %1 starter is complete, prepare %2. Add the entire %1 starter to this new wort. </source>
        <translation>Cuando el %1 starter esté listo, prepara %2. Añade el starter completo a este mosto nuevo. </translation>
    </message>
    <message>
        <source>After the %1 starter is complete, chill it until the yeast settles and pour off the spent wort. Prepare %2 and add the yeast slurry to this new wort. </source>
        <translation>Cuando el %1 starter esté listo, enfríalo hasta que la levadura se asiente y decanta el mosto agotado. Prepara %2 y añade el slurry de levadura a este mosto nuevo. </translation>
    </message>
    <message>
        <source>Your starter will produce enough yeast cells!</source>
        <translation>¡Tu starter producirá suficientes células de levadura!</translation>
    </message>
    <message>
        <source>Warning: Your starter will NOT produce enough yeast cells!</source>
        <translation>Atención: ¡tu starter NO producirá suficientes células de levadura!</translation>
    </message>
    <message>
        <source>Your yeast on hand is enough without a starter!</source>
        <translation>¡Tu levadura disponible basta sin starter!</translation>
    </message>
    <message>
        <source>Warning: Your yeast on hand is NOT enough without a starter!</source>
        <translation>Atención: ¡tu levadura disponible NO basta sin starter!</translation>
    </message>
    <message>
        <source>You need %1 billion cells for your batch.</source>
        <translation>Necesitas %1 mil millones de células para tu lote.</translation>
    </message>
    <message>
        <source>Starting with %1 billion viable cells.</source>
        <translation>Partes de %1 mil millones de células viables.</translation>
    </message>
    <message>
        <source>Pitch Your Yeast</source>
        <translation>Inocula la levadura</translation>
    </message>
    <message>
        <source>No starter is needed: pitch your yeast with %1 billion viable cells directly into your main batch.</source>
        <translation>No hace falta starter: inocula tu levadura con %1 mil millones de células viables directamente en el lote.</translation>
    </message>
    <message>
        <source>Your yeast on hand has only %1 billion viable cells out of %2 billion needed. Make a starter, or add more yeast, before you pitch.</source>
        <translation>Tu levadura disponible solo tiene %1 de los %2 mil millones de células viables necesarias. Haz un starter o añade más levadura antes de inocular.</translation>
    </message>
    <message>
        <source>Prepare DME</source>
        <translation>Prepara el extracto seco</translation>
    </message>
    <message>
        <source>Weigh out %1 of DME.</source>
        <translation>Pesa %1 de extracto seco de malta.</translation>
    </message>
    <message>
        <source>Add the DME to %1 of water. Boil for 10 minutes, then cool to room temperature. Add your yeast with %2 billion viable cells. </source>
        <translation>Añade el extracto seco a %1 de agua. Hierve 10 minutos y enfría a temperatura ambiente. Añade tu levadura con %2 mil millones de células viables. </translation>
    </message>
    <message>
        <source>%1 of wort with the same gravity from %2 of DME</source>
        <translation>%1 de mosto de la misma densidad con %2 de extracto seco</translation>
    </message>
    <message>
        <source>Let the starter settle, decant most of the liquid, and pitch the yeast into your main batch.</source>
        <translation>Deja que el starter se asiente, decanta la mayor parte del líquido e inocula la levadura en tu lote.</translation>
    </message>
    <message>
        <source>Your starter will produce only %1 billion cells out of %2 billion needed. Consider using more starters or a larger volume.</source>
        <translation>Tu starter solo producirá %1 de los %2 mil millones de células necesarias. Plantéate más pasos o un volumen mayor.</translation>
    </message>
    <message>
        <source>Yeast Starter Instructions</source>
        <translation>Instrucciones del starter de levadura</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Resumen:</translation>
    </message>
    <message>
        <source>Step-by-Step Instructions:</source>
        <translation>Instrucciones paso a paso:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sexto</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>séptimo</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>octavo</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>noveno</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>décimo</translation>
    </message>
    <message>
        <source>Brew day</source>
        <translation>Día de elaboración</translation>
    </message>
    <message>
        <source>For high gravity beers (OG &gt; %1), consider using even more yeast.</source>
        <translation>Para cervezas de alta densidad (DO &gt; %1), considera usar aún más levadura.</translation>
    </message>
    <message>
        <source>Pitching the whole %1 starter adds %1 of fermented wort at about %2 and brings your %3 at %4 to %5 at about %6: decant it to keep your gravity.</source>
        <translation>Inocular el starter completo de %1 añade %1 de mosto fermentado a unos %2 y lleva tus %3 a %4 a %5 a unos %6: decántalo para mantener tu densidad.</translation>
    </message>
    <message>
        <source>1st step&apos;s starter volume</source>
        <translation>Volumen del starter del 1.er paso</translation>
    </message>
    <message>
        <source>2nd step&apos;s starter volume</source>
        <translation>Volumen del starter del 2.º paso</translation>
    </message>
    <message>
        <source>3rd step&apos;s starter volume</source>
        <translation>Volumen del starter del 3.er paso</translation>
    </message>
    <message>
        <source>Fix the batch first: %1.</source>
        <translation>Primero corrija el lote: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You will have %1 billion cells after %n steps.</source>
        <comment>You will have %1 billion cells after %n step.</comment>
        <translation>
            <numerusform>Tendrás %1 mil millones de células tras %n paso.</numerusform>
            <numerusform>Tendrás %1 mil millones de células tras %n pasos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n packs of %1 billion cells</source>
        <comment>%n pack of %1 billion cells</comment>
        <translation>
            <numerusform>%n paquete de %1 mil millones de células</numerusform>
            <numerusform>%n paquetes de %1 mil millones de células</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 billion cells per pack</source>
        <translation>%1 mil millones de células por paquete</translation>
    </message>
    <message>
        <source>%1 g at %2 billion cells per gram</source>
        <translation>%1 g a %2 mil millones de células por gramo</translation>
    </message>
    <message>
        <source>%1 ml at %2 billion cells per ml, %3 % trub</source>
        <translation>%1 ml a %2 mil millones de células por ml, %3 % de trub</translation>
    </message>
    <message>
        <source>best before %1</source>
        <translation>consumo preferente antes de %1</translation>
    </message>
    <message>
        <source>harvested %1</source>
        <translation>recuperada el %1</translation>
    </message>
    <message>
        <source>made %1</source>
        <translation>fabricado el %1</translation>
    </message>
    <message>
        <source>%1 % viable</source>
        <translation>%1 % viable</translation>
    </message>
    <message>
        <source>%1: %2 billion viable cells</source>
        <translation>%1: %2 mil millones de células viables</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>Pitch rate</source>
        <translation>Tasa de inoculación</translation>
    </message>
    <message>
        <source>Between steps and at pitching</source>
        <translation>Entre pasos y al inocular</translation>
    </message>
    <message>
        <source>Your dry yeast on hand has only %1 billion viable cells out of %2 billion needed: pitch more of it rather than a starter.</source>
        <translation>Tu levadura seca disponible tiene solo %1 mil millones de células viables de los %2 mil millones necesarios: inocula más en lugar de un starter.</translation>
    </message>
    <message>
        <source>Warning: Your dry yeast on hand is NOT enough: pitch more sachets!</source>
        <translation>Atención: ¡tu levadura seca disponible NO basta: inocula más sobres!</translation>
    </message>
    <message>
        <source>jar of %1 from the yeast bank, generation %2</source>
        <translation>frasco de %1 del banco de levadura, generación %2</translation>
    </message>
    <message>
        <source>jar from the yeast bank, generation %1</source>
        <translation>frasco del banco de levadura, generación %1</translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Yeast Starter Report</source>
        <translation>Informe del starter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copiar el informe</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Export report as PDF</source>
        <translation>Exportar el informe como PDF</translation>
    </message>
    <message>
        <source>Copied the report</source>
        <translation>Informe copiado</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>Informe impreso</translation>
    </message>
    <message>
        <source>Printed the report to %1</source>
        <translation>Informe impreso en %1</translation>
    </message>
    <message>
        <source>Could not print the report</source>
        <translation>No se pudo imprimir el informe</translation>
    </message>
    <message>
        <source>Could not print the report to %1</source>
        <translation>No se pudo imprimir el informe en %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
</context>
<context>
    <name>ScheduleCalendar</name>
    <message>
        <source>Orvanel Tavrin: the starter for %1</source>
        <translation>Orvanel Tavrin: el starter para %1</translation>
    </message>
    <message>
        <source>the calendar could not be made (%1)</source>
        <translation>no se pudo crear el calendario (%1)</translation>
    </message>
    <message>
        <source>Could not export the schedule to “%1”: %2</source>
        <translation>No se pudo exportar el calendario a «%1»: %2</translation>
    </message>
    <message>
        <source>Calendars (*.ics);;All files (*)</source>
        <translation>Calendarios (*.ics);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ScheduleTimeline</name>
    <message>
        <source>Brew Day:</source>
        <translation>Día de elaboración:</translation>
    </message>
    <message>
        <source>Pitching Time:</source>
        <translation>Hora de inoculación:</translation>
    </message>
</context>
<context>
    <name>StarterPlanner</name>
    <message>
        <source>Starter Planner</source>
        <translation>Planificador de starter</translation>
    </message>
    <message>
        <source>From the Calculator</source>
        <translation>De la calculadora</translation>
    </message>
    <message>
        <source>Yeast Cells needed [billions]:</source>
        <translation>Células de levadura necesarias [miles de millones]:</translation>
    </message>
    <message>
        <source>Gravity of Starter [SG]:</source>
        <translation>Densidad del starter [SG]:</translation>
    </message>
    <message>
        <source>Pitch Rate</source>
        <translation>Tasa de inoculación</translation>
    </message>
    <message>
        <source>Pitch Rate:</source>
        <translation>Tasa de inoculación:</translation>
    </message>
    <message>
        <source>Yeast on Hand</source>
        <translation>Levadura disponible</translation>
    </message>
    <message>
        <source>Add Yeast</source>
        <translation>Añadir levadura</translation>
    </message>
    <message>
        <source>%1 source</source>
        <translation>Fuente %1</translation>
    </message>
    <message>
        <source>Kind of %1 source</source>
        <translation>Tipo de la fuente %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove %1 source</source>
        <translation>Quitar la fuente %1</translation>
    </message>
    <message>
        <source>of %1 source</source>
        <translation>de la fuente %1</translation>
    </message>
    <message>
        <source>Viability from date</source>
        <translation>Viabilidad según la fecha</translation>
    </message>
    <message>
        <source>Viability of %1 source from date</source>
        <translation>Viabilidad de la fuente %1 según la fecha</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Extra Cells to Harvest [billions]:</source>
        <translation>Células extra para recuperar [miles de millones]:</translation>
    </message>
    <message>
        <source>Largest Vessel:</source>
        <translation>Recipiente más grande:</translation>
    </message>
    <message>
        <source>Volume Increment:</source>
        <translation>Incremento de volumen:</translation>
    </message>
    <message>
        <source>Most Steps:</source>
        <translation>Pasos como máximo:</translation>
    </message>
    <message>
        <source>Method of Aeration:</source>
        <translation>Método de aireación:</translation>
    </message>
    <message>
        <source>Between Steps:</source>
        <translation>Entre pasos:</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Use this plan</source>
        <translation>Usar este plan</translation>
    </message>
    <message>
        <source>Cells after Each Step</source>
        <translation>Células tras cada paso</translation>
    </message>
    <message>
        <source>The chart is not available.</source>
        <translation>El gráfico no está disponible.</translation>
    </message>
    <message>
        <source>Other Step Counts</source>
        <translation>Otros números de pasos</translation>
    </message>
    <message>
        <source>No other step count reaches the target.</source>
        <translation>Ningún otro número de pasos alcanza el objetivo.</translation>
    </message>
    <message>
        <source>Methods of Aeration Compared</source>
        <translation>Métodos de aireación comparados</translation>
    </message>
    <message>
        <source>The plan&apos;s volumes, %1 %2, under each method:</source>
        <translation>Los volúmenes del plan, %1 %2, con cada método:</translation>
    </message>
    <message>
        <source>No plan to compare.</source>
        <translation>No hay plan que comparar.</translation>
    </message>
    <message>
        <source>%1; target %2 billion</source>
        <translation>%1; objetivo %2 mil millones</translation>
    </message>
    <message>
        <source>Gravity of Starter [%1]:</source>
        <translation>Densidad del starter [%1]:</translation>
    </message>
    <message>
        <source>Starting Viable Cells [billions]:</source>
        <translation>Células viables de partida [miles de millones]:</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Product of %1 source</source>
        <translation>Producto de la fuente %1</translation>
    </message>
    <message>
        <source>%1 Total cells at Finish [billions]:</source>
        <translation>%1: células al final [miles de millones]:</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Thickness of %1 source</source>
        <translation>Espesor de la fuente %1</translation>
    </message>
    <message>
        <source>The date printed is</source>
        <translation>La fecha impresa es</translation>
    </message>
    <message>
        <source>The date printed on %1 source is</source>
        <translation>La fecha impresa de la fuente %1 es</translation>
    </message>
    <message>
        <source>Plan a starter from dry yeast</source>
        <translation>Planificar un starter de levadura seca</translation>
    </message>
    <message>
        <source>Makers advise pitching dry yeast straight after rehydrating it, more sachets rather than a starter; a starter from it is planned only when this is on.</source>
        <translation>Los fabricantes aconsejan inocular la levadura seca justo después de rehidratarla, más sobres en lugar de un starter; solo se planifica un starter con ella cuando esto está activado.</translation>
    </message>
    <message>
        <source>Keep in the Yeast Bank</source>
        <translation>Guardar en el banco de levadura</translation>
    </message>
    <message>
        <source>Keep the harvested cells in the yeast bank</source>
        <translation>Guardar las células recuperadas en el banco de levadura</translation>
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
        <translation>Extracto seco</translation>
    </message>
    <message>
        <source>Inoculation Rate [Millions/ml]</source>
        <translation>Densidad de inoculación [millones/ml]</translation>
    </message>
    <message>
        <source>New cells created [billions]</source>
        <translation>Células nuevas [miles de millones]</translation>
    </message>
    <message>
        <source>Total cells at Finish [billions]</source>
        <translation>Células al final [miles de millones]</translation>
    </message>
    <message>
        <source>Growth Factor</source>
        <translation>Factor de crecimiento</translation>
    </message>
    <message>
        <source>Viable cells: none until the fields are right</source>
        <translation>Células viables: ninguna hasta que los campos sean correctos</translation>
    </message>
    <message>
        <source>Viable cells: %1 billion</source>
        <translation>Células viables: %1 mil millones</translation>
    </message>
    <message>
        <source>No starter needed: the %1 billion cells on hand reach the %2 billion needed.</source>
        <translation>No hace falta starter: los %1 mil millones de células disponibles alcanzan los %2 mil millones necesarios.</translation>
    </message>
    <message>
        <source>Enough: %1 billion cells at the finish, for %2 billion needed.</source>
        <translation>Suficiente: %1 mil millones de células al final, para %2 mil millones necesarios.</translation>
    </message>
    <message>
        <source>more steps would reach it.</source>
        <translation>con más pasos se alcanzaría.</translation>
    </message>
    <message>
        <source>another method of aeration would reach it.</source>
        <translation>con otro método de aireación se alcanzaría.</translation>
    </message>
    <message>
        <source>the largest vessel limits it.</source>
        <translation>el recipiente más grande lo limita.</translation>
    </message>
    <message>
        <source>Short by %1 billion cells of the %2 billion needed: %3</source>
        <translation>Faltan %1 de los %2 mil millones de células necesarios: %3</translation>
    </message>
    <message>
        <source>No plan: check the pitch rate.</source>
        <translation>Sin plan: revisa la tasa de inoculación.</translation>
    </message>
    <message>
        <source>No plan: %1 has &quot;%2&quot; not right: %3</source>
        <translation>Sin plan: en %1, «%2» no es correcto: %3</translation>
    </message>
    <message>
        <source>No plan: the calculator&apos;s cells needed are not a number.</source>
        <translation>Sin plan: las células necesarias de la calculadora no son un número.</translation>
    </message>
    <message>
        <source>No plan: the calculator&apos;s starter gravity is not a number.</source>
        <translation>Sin plan: la densidad del starter de la calculadora no es un número.</translation>
    </message>
    <message>
        <source>No plan: check the extra cells to harvest.</source>
        <translation>Sin plan: revisa las células extra para recuperar.</translation>
    </message>
    <message>
        <source>No plan: check the largest vessel.</source>
        <translation>Sin plan: revisa el recipiente más grande.</translation>
    </message>
    <message>
        <source>No plan: check the volume increment.</source>
        <translation>Sin plan: revisa el incremento de volumen.</translation>
    </message>
    <message>
        <source>No plan: check the most steps.</source>
        <translation>Sin plan: revisa el máximo de pasos.</translation>
    </message>
    <message>
        <source>the calculator&apos;s pack</source>
        <translation>el paquete de la calculadora</translation>
    </message>
    <message>
        <source>the %1 source</source>
        <translation>la fuente %1</translation>
    </message>
    <message>
        <source>No plan: the yeast on hand holds no viable cells.</source>
        <translation>Sin plan: la levadura disponible no tiene células viables.</translation>
    </message>
    <message>
        <source>No plan: the yeast on hand holds no viable cells: %1.</source>
        <translation>Sin plan: la levadura disponible no tiene células viables: %1.</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 %5 of DME, %6 billion cells</source>
        <translation>%1: %2 %3, %4 %5 de extracto seco, %6 mil millones de células</translation>
    </message>
    <message>
        <source>%1 Step</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>No hace falta</translation>
    </message>
    <message>
        <source>Total wort:</source>
        <translation>Mosto total:</translation>
    </message>
    <message>
        <source>Total DME:</source>
        <translation>Extracto seco total:</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Células</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>miles de millones</translation>
    </message>
    <message>
        <source>On hand</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Without a starter: add %1 (or %2 g of dry yeast) to what you have</source>
        <translation>Sin starter: añade %1 (o %2 g de levadura seca) a lo que tienes</translation>
    </message>
    <message>
        <source>%1 g is %2 sachets of %3 g.</source>
        <translation>%1 g son %2 sobres de %3 g.</translation>
    </message>
    <message numerus="yes">
        <source>%n fresh packs</source>
        <comment>%n fresh pack</comment>
        <translation>
            <numerusform>%n paquete fresco</numerusform>
            <numerusform>%n paquetes frescos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n volumes per step: choose %1 %2 or less.</source>
        <comment>At most %n volume per step: choose %1 %2 or less.</comment>
        <translation>
            <numerusform>Como máximo %n volumen por paso: elige %1 %2 o menos.</numerusform>
            <numerusform>Como máximo %n volúmenes por paso: elige %1 %2 o menos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n volumes per step: choose %1 %2 or more.</source>
        <comment>At most %n volume per step: choose %1 %2 or more.</comment>
        <translation>
            <numerusform>Como máximo %n volumen por paso: elige %1 %2 o más.</numerusform>
            <numerusform>Como máximo %n volúmenes por paso: elige %1 %2 o más.</numerusform>
        </translation>
    </message>
    <message>
        <source>the calculator&apos;s pack is too old to hold living cells</source>
        <translation>el paquete de la calculadora es demasiado viejo para tener células vivas</translation>
    </message>
    <message>
        <source>the calculator&apos;s pack holds none</source>
        <translation>el paquete de la calculadora no tiene ninguna</translation>
    </message>
    <message>
        <source>the %1 source is too old to hold living cells</source>
        <translation>la fuente %1 es demasiado vieja para tener células vivas</translation>
    </message>
    <message>
        <source>the %1 source holds none</source>
        <translation>la fuente %1 no tiene ninguna</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <comment>%n step</comment>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>Pitch %1 ml of this slurry for the %2 billion cells needed.</source>
        <translation>Inocula %1 ml de este slurry para los %2 mil millones de células necesarios.</translation>
    </message>
    <message>
        <source>The %1 ml on hand are enough: no starter is needed.</source>
        <translation>Los %1 ml disponibles bastan: no hace falta starter.</translation>
    </message>
    <message>
        <source>With %1 ml on hand a starter is needed, or more slurry.</source>
        <translation>Con los %1 ml disponibles hace falta un starter o más slurry.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2; no count until its fields are right.</source>
        <translation>Levadura: %1 es %2; sin recuento hasta que sus campos sean correctos.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2, %3 billion viable cells; its viability follows the model %4.</source>
        <translation>Levadura: %1 es %2, %3 mil millones de células viables; su viabilidad sigue el modelo %4.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2, %3 billion living cells, counted whole without the date on the sachet.</source>
        <translation>Levadura: %1 es %2, %3 mil millones de células vivas, contadas enteras sin la fecha del sobre.</translation>
    </message>
    <message>
        <source>Yeast: %1 is %2, %3 billion viable cells at the viability typed, by no ageing model.</source>
        <translation>Levadura: %1 es %2, %3 mil millones de células viables con la viabilidad escrita, sin modelo de envejecimiento.</translation>
    </message>
    <message>
        <source>Its maker publishes no count: it is counted at the least dry yeast makers guarantee, %1 billion living cells per gram.</source>
        <translation>Su fabricante no publica un recuento: se cuenta con lo mínimo que garantizan los fabricantes de levadura seca, %1 mil millones de células vivas por gramo.</translation>
    </message>
    <message>
        <source>It is counted at its maker&apos;s %1 billion living cells per gram.</source>
        <translation>Se cuenta con los %1 mil millones de células vivas por gramo que indica su fabricante.</translation>
    </message>
    <message>
        <source>No starter for dry yeast: the %1 billion cells on hand fall short of the %2 billion needed, so pitch more sachets; a starter from dry yeast is planned only when you ask for one.</source>
        <translation>Sin starter para levadura seca: los %1 mil millones de células disponibles no llegan a los %2 mil millones necesarios, así que inocula más sobres; un starter de levadura seca solo se planifica si lo pides.</translation>
    </message>
    <message>
        <source>Harvested from the starter of %1.</source>
        <translation>Recuperada del starter de %1.</translation>
    </message>
    <message>
        <source>this batch</source>
        <translation>este lote</translation>
    </message>
    <message>
        <source>The %1 billion extra cells can go into the yeast bank as a jar of generation %2, dated today; it is counted at %3 billion cells per ml, so change its volume once you have measured it.</source>
        <translation>Los %1 miles de millones de células extra pueden ir al banco de levadura como un frasco de generación %2 con la fecha de hoy; se cuenta a %3 miles de millones de células por ml, así que cambie su volumen cuando lo haya medido.</translation>
    </message>
    <message>
        <source>No plan makes extra cells to harvest.</source>
        <translation>Ningún plan produce células extra para recuperar.</translation>
    </message>
    <message>
        <source>Kept in the yeast bank: %1.</source>
        <translation>Guardado en el banco de levadura: %1.</translation>
    </message>
    <message>
        <source>The unread bank was kept aside as “%1”.</source>
        <translation>El banco no leído se apartó como «%1».</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion living cells per gram; its maker publishes no count.</source>
        <translation>Se cuenta con tus propios %1 mil millones de células vivas por gramo; su fabricante no publica un recuento.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion living cells per gram, not its maker&apos;s %2.</source>
        <translation>Se cuenta con tus propios %1 mil millones de células vivas por gramo, no con los %2 mil millones de su fabricante.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion cells per pack; its maker publishes no count.</source>
        <translation>Se cuenta con tus propios %1 mil millones de células por paquete; su fabricante no publica un recuento.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion cells per pack, not its maker&apos;s %2.</source>
        <translation>Se cuenta con tus propios %1 mil millones de células por paquete, no con los %2 mil millones de su fabricante.</translation>
    </message>
    <message>
        <source>It is counted at your own %1 billion cells per ml, not its product&apos;s %2.</source>
        <translation>Se cuenta con tus propios %1 mil millones de células por ml, no con los %2 mil millones de su producto.</translation>
    </message>
    <message>
        <source>From the yeast bank: generation %1.</source>
        <translation>Del banco de levadura: generación %1.</translation>
    </message>
    <message>
        <source>From the yeast bank: %1, generation %2.</source>
        <translation>Del banco de levadura: %1, generación %2.</translation>
    </message>
</context>
<context>
    <name>StoreBackEnd</name>
    <message>
        <source>no space is left on the disk</source>
        <translation>no queda espacio libre en el disco</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>the file would be larger than the disk allows</source>
        <translation>el archivo sería mayor de lo que permite el disco</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco ha informado de un error de entrada/salida</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is left as it is</source>
        <translation>%1 no es un archivo normal y se deja como está</translation>
    </message>
    <message>
        <source>cannot create the folder of %1</source>
        <translation>no se puede crear la carpeta de %1</translation>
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
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Formulas after the yeast pitching and starter work of Chris White, Jamil Zainasheff and Kai Troester</source>
        <translation>Fórmulas basadas en el trabajo de Chris White, Jamil Zainasheff y Kai Troester sobre inoculación y starters</translation>
    </message>
    <message>
        <source>Wort Properties</source>
        <translation>Mosto</translation>
    </message>
    <message>
        <source>Type of Fermentation:</source>
        <translation>Tipo de fermentación:</translation>
    </message>
    <message>
        <source>Pitch Rate:</source>
        <translation>Tasa de inoculación:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Batch Volume:</source>
        <translation>Volumen del lote:</translation>
    </message>
    <message>
        <source>Original Gravity [SG]:</source>
        <translation>Densidad original [SG]:</translation>
    </message>
    <message>
        <source>Optimal Pitching Rate [million/ml]:</source>
        <translation>Tasa de inoculación óptima [millones/ml]:</translation>
    </message>
    <message>
        <source>Yeast Cells needed [billions]:</source>
        <translation>Células de levadura necesarias [miles de millones]:</translation>
    </message>
    <message>
        <source>Liquid Yeast Properties</source>
        <translation>Levadura líquida</translation>
    </message>
    <message>
        <source>Calculate Viability from Date</source>
        <translation>Calcular la viabilidad a partir de la fecha</translation>
    </message>
    <message>
        <source>Initial Cell Count [billions]:</source>
        <translation>Recuento inicial [miles de millones]:</translation>
    </message>
    <message>
        <source>Production Date:</source>
        <translation>Fecha de fabricación:</translation>
    </message>
    <message>
        <source>Viability %:</source>
        <translation>Viabilidad %:</translation>
    </message>
    <message>
        <source>Viable Cell Count [billions]:</source>
        <translation>Células viables [miles de millones]:</translation>
    </message>
    <message>
        <source>DME Calculator</source>
        <translation>Calculadora de extracto seco</translation>
    </message>
    <message>
        <source>Gravity of Starter [SG]:</source>
        <translation>Densidad del starter [SG]:</translation>
    </message>
    <message>
        <source>Volume of starter:</source>
        <translation>Volumen del starter:</translation>
    </message>
    <message>
        <source>Amount of DME to add:</source>
        <translation>Extracto seco a añadir:</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Crecimiento</translation>
    </message>
    <message>
        <source>%1 Step</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>Method of Aeration:</source>
        <translation>Método de aireación:</translation>
    </message>
    <message>
        <source>Starter Volume:</source>
        <translation>Volumen del starter:</translation>
    </message>
    <message>
        <source>Inoculation Rate [Millions/ml]:</source>
        <translation>Densidad de inoculación [millones/ml]:</translation>
    </message>
    <message>
        <source>New cells created [billions]:</source>
        <translation>Células nuevas [miles de millones]:</translation>
    </message>
    <message>
        <source>Total cells at Finish [billions]:</source>
        <translation>Células al final [miles de millones]:</translation>
    </message>
    <message>
        <source>Growth Factor:</source>
        <translation>Factor de crecimiento:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>%1 packs</source>
        <translation>%1 paquetes</translation>
    </message>
    <message>
        <source>Yeast on hand: %1, %2 billion</source>
        <translation>Levadura disponible: %1, %2 mil millones</translation>
    </message>
    <message>
        <source>Yeast on hand: %1, not counted until the Starter Planner&apos;s fields are right</source>
        <translation>Levadura disponible: %1, sin contar hasta que los campos del planificador sean correctos</translation>
    </message>
    <message>
        <source>Brew Day:</source>
        <translation>Día de elaboración:</translation>
    </message>
    <message>
        <source>Original Gravity [%1]:</source>
        <translation>Densidad original [%1]:</translation>
    </message>
    <message>
        <source>Gravity of Starter [%1]:</source>
        <translation>Densidad del starter [%1]:</translation>
    </message>
    <message numerus="yes">
        <source>Plan used: Growth now holds its %n steps.</source>
        <comment>Plan used: Growth now holds its step.</comment>
        <translation>
            <numerusform>Plan aplicado: Crecimiento contiene ahora su paso.</numerusform>
            <numerusform>Plan aplicado: Crecimiento contiene ahora sus %n pasos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ale, hybrid or lager. It sets the calculator&apos;s pitch rate: 0.75, 1.0 or 1.5 million cells per ml per degree Plato.</source>
        <translation>Ale, híbrida o lager. Fija la tasa de inoculación de la calculadora: 0,75, 1,0 o 1,5 millones de células por ml y grado Plato.</translation>
    </message>
    <message>
        <source>Result: the cells to pitch per ml of wort, in millions: the pitch rate times the wort&apos;s degrees Plato.</source>
        <translation>Resultado: las células que inocular por ml de mosto, en millones: la tasa de inoculación por los grados Plato del mosto.</translation>
    </message>
    <message>
        <source>Result: the cells the batch needs, in billions: degrees Plato times the pitch rate times the ml of wort, divided by 1000.</source>
        <translation>Resultado: las células que necesita el lote, en miles de millones: grados Plato por la tasa de inoculación por los ml de mosto, entre 1000.</translation>
    </message>
    <message>
        <source>When ticked, the viability is counted from the production date to the brew day instead of typed.</source>
        <translation>Si está marcada, la viabilidad se calcula desde la fecha de fabricación hasta el día de elaboración en lugar de escribirla.</translation>
    </message>
    <message>
        <source>The day the yeast was made, as printed on the pack; counted to the brew day when the viability comes from the date.</source>
        <translation>El día en que se fabricó la levadura, como figura en el paquete; se cuenta hasta el día de elaboración cuando la viabilidad sale de la fecha.</translation>
    </message>
    <message>
        <source>Result: the initial cell count times the viability, in billions.</source>
        <translation>Resultado: el recuento inicial de células por la viabilidad, en miles de millones.</translation>
    </message>
    <message>
        <source>Result: the dry malt extract that gives this volume this gravity, at 44 gravity points per pound per gallon.</source>
        <translation>Resultado: el extracto seco que da a este volumen esta densidad, a 44 puntos de densidad por libra y galón.</translation>
    </message>
    <message>
        <source>How this step is aerated, which also chooses the model its growth is worked out with; the Manual compares them.</source>
        <translation>Cómo se airea este paso, lo que también elige el modelo con el que se calcula su crecimiento; el manual los compara.</translation>
    </message>
    <message>
        <source>Result: the cells at the start of this step per ml of its wort, in millions.</source>
        <translation>Resultado: las células al empezar este paso por ml de su mosto, en millones.</translation>
    </message>
    <message>
        <source>Result: the cells this step grows, in billions.</source>
        <translation>Resultado: las células que crecen en este paso, en miles de millones.</translation>
    </message>
    <message>
        <source>Result: the cells at the end of this step, in billions; green once they reach the cells needed.</source>
        <translation>Resultado: las células al final de este paso, en miles de millones; en verde cuando alcanzan las necesarias.</translation>
    </message>
    <message>
        <source>Result: the new cells of this step per cell it started with.</source>
        <translation>Resultado: las células nuevas de este paso por cada célula con la que empezó.</translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <comment>%n source</comment>
        <translation>
            <numerusform>%n fuente</numerusform>
            <numerusform>%n fuentes</numerusform>
        </translation>
    </message>
    <message>
        <source>Yeast Product</source>
        <translation>Producto de levadura</translation>
    </message>
    <message>
        <source>A product from the catalogue sets the pack&apos;s count and how it ages by its maker&apos;s figures.</source>
        <translation>Un producto del catálogo fija el recuento del paquete y cómo envejece según los datos de su fabricante.</translation>
    </message>
    <message>
        <source>The rate the cells needed are worked out with, in million cells per ml per degree Plato: the calculator&apos;s rate for the type, a rate for strong worts, the yeast makers&apos; rate, or your own from %1 to %2.</source>
        <translation>La tasa con la que se calculan las células necesarias, en millones de células por ml y grado Plato: la de la calculadora para el tipo, una para mostos fuertes, la de los fabricantes de levadura o la tuya, de %1 a %2.</translation>
    </message>
    <message>
        <source>The wort you will pitch the yeast into, in the unit chosen in Preferences; from %1 to %2 liters (%3 gallons).</source>
        <translation>El mosto en el que inocularás la levadura, en la unidad elegida en las preferencias; de %1 a %2 litros (%3 galones).</translation>
    </message>
    <message>
        <source>The gravity of the wort before fermentation, in the unit chosen in Preferences; from %1 to %2 SG (%3 to %4 degrees Plato).</source>
        <translation>La densidad del mosto antes de fermentar, en la unidad elegida en las preferencias; de %1 a %2 SG (%3 a %4 grados Plato).</translation>
    </message>
    <message>
        <source>The cells in the pack when it was made, in billions, from %1 to %2; about 100 in a standard liquid pack.</source>
        <translation>Las células del paquete al fabricarse, en miles de millones, de %1 a %2; unas 100 en un paquete líquido normal.</translation>
    </message>
    <message>
        <source>The share of the pack&apos;s cells still alive, a whole number from %1 to %2; counted from the date when the box above is ticked.</source>
        <translation>La parte de las células del paquete aún vivas, un número entero de %1 a %2; se calcula desde la fecha si la casilla de arriba está marcada.</translation>
    </message>
    <message>
        <source>The gravity of the starter wort, from %1 to %2 SG; 1.036 to 1.040 is usual.</source>
        <translation>La densidad del mosto del starter, de %1 a %2 SG; lo habitual es de 1,036 a 1,040.</translation>
    </message>
    <message>
        <source>How much starter wort the DME is for, in the starter unit chosen in Preferences; from %1 to %2 liters.</source>
        <translation>Cuánto mosto de starter es el extracto seco, en la unidad de starter elegida en las preferencias; de %1 a %2 litros.</translation>
    </message>
    <message>
        <source>The wort of this step, from %1 to %2 liters in the starter unit; 0 leaves the step out.</source>
        <translation>El mosto de este paso, de %1 a %2 litros en la unidad de starter; 0 omite el paso.</translation>
    </message>
    <message>
        <source>The day you pitch the yeast; today until you pick another. The line under it says which moment the viability is counted to.</source>
        <translation>El día en que inoculas la levadura; hoy, hasta que elijas otro. La línea de debajo dice hasta qué momento se calcula la viabilidad.</translation>
    </message>
</context>
<context>
    <name>TavrinApp</name>
    <message>
        <source>No Recent Batches</source>
        <translation>No hay lotes recientes</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Solo se puede abrir un archivo a la vez.</translation>
    </message>
    <message>
        <source>“%1” is not a file that can be opened.</source>
        <translation>«%1» no es un archivo que se pueda abrir.</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Exportar calendario</translation>
    </message>
    <message>
        <source>Exported the schedule to “%1”.</source>
        <translation>Calendario exportado a «%1».</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>“%1” was not opened while a question is open; answer it, then open the file again.</source>
        <translation>«%1» no se ha abierto mientras hay una pregunta abierta; respóndela y vuelve a abrir el archivo.</translation>
    </message>
</context>
<context>
    <name>TavrinState</name>
    <message>
        <source>The production date cannot be after the brew day, %1.</source>
        <translation>La fecha de fabricación no puede ser posterior al día de elaboración, %1.</translation>
    </message>
    <message>
        <source>Batch Volume</source>
        <translation>Volumen del lote</translation>
    </message>
    <message>
        <source>Original Gravity</source>
        <translation>Densidad original</translation>
    </message>
    <message>
        <source>Initial Cell Count</source>
        <translation>Recuento inicial</translation>
    </message>
    <message>
        <source>Gravity of Starter</source>
        <translation>Densidad del starter</translation>
    </message>
    <message>
        <source>Volume of Starter</source>
        <translation>Volumen del starter</translation>
    </message>
    <message>
        <source>Viability</source>
        <translation>Viabilidad</translation>
    </message>
    <message>
        <source>1st Step Volume</source>
        <translation>Volumen del paso 1</translation>
    </message>
    <message>
        <source>2nd Step Volume</source>
        <translation>Volumen del paso 2</translation>
    </message>
    <message>
        <source>3rd Step Volume</source>
        <translation>Volumen del paso 3</translation>
    </message>
    <message>
        <source>Custom Pitch Rate</source>
        <translation>Tasa de inoculación propia</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Extra Cells to Harvest</source>
        <translation>Células extra para recuperar</translation>
    </message>
    <message>
        <source>Largest Vessel</source>
        <translation>Recipiente más grande</translation>
    </message>
    <message>
        <source>Volume Increment</source>
        <translation>Incremento de volumen</translation>
    </message>
    <message>
        <source>Yeast on Hand</source>
        <translation>Levadura disponible</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Apply Recipe</source>
        <translation>Aplicar receta</translation>
    </message>
    <message>
        <source>Viability from Date</source>
        <translation>Viabilidad a partir de la fecha</translation>
    </message>
    <message>
        <source>Production Date</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>Brew Day</source>
        <translation>Día de elaboración</translation>
    </message>
    <message>
        <source>Type of Fermentation</source>
        <translation>Tipo de fermentación</translation>
    </message>
    <message>
        <source>Method of Aeration</source>
        <translation>Método de aireación</translation>
    </message>
    <message>
        <source>Use This Plan</source>
        <translation>Usar este plan</translation>
    </message>
    <message>
        <source>Pitch Rate</source>
        <translation>Tasa de inoculación</translation>
    </message>
    <message>
        <source>Most Steps</source>
        <translation>Pasos como máximo</translation>
    </message>
    <message>
        <source>Planner Method of Aeration</source>
        <translation>Método de aireación del planificador</translation>
    </message>
    <message>
        <source>Between Steps</source>
        <translation>Entre pasos</translation>
    </message>
    <message>
        <source>Add Yeast</source>
        <translation>Añadir levadura</translation>
    </message>
    <message>
        <source>Remove Yeast</source>
        <translation>Quitar levadura</translation>
    </message>
    <message>
        <source>New Batch</source>
        <translation>Nuevo lote</translation>
    </message>
    <message>
        <source>%1 is not in the catalogue; its cells are counted from the fields as they are.</source>
        <translation>%1 no está en el catálogo; sus células se cuentan con los campos tal como están.</translation>
    </message>
    <message>
        <source>Too large to be a number. Calculated as %1.</source>
        <translation>Demasiado grande para ser un número. Se calcula con %1.</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Leído como %1.</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <translation>%1 a %2 %3</translation>
    </message>
    <message>
        <source>Outside %1, so nothing is counted from it.</source>
        <translation>Fuera de %1, así que no se calcula nada con ello.</translation>
    </message>
    <message>
        <source>%1 is outside %2</source>
        <translation>%1 está fuera de %2</translation>
    </message>
    <message>
        <source>Starter from Dry Yeast</source>
        <translation>Starter de levadura seca</translation>
    </message>
    <message>
        <source>The computer&apos;s clock says %1, but a batch&apos;s dates run from %2 to %3: its days start on %4 instead; set the clock, or pick the dates.</source>
        <translation>El reloj del ordenador marca %1, pero las fechas de un lote van de %2 a %3: sus días empiezan en su lugar el %4; ajusta el reloj o elige las fechas.</translation>
    </message>
    <message>
        <source>no year</source>
        <translation>ningún año</translation>
    </message>
    <message>
        <source>Add Yeast from the Bank</source>
        <translation>Añadir levadura del banco</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Open navigation menu</source>
        <translation>Abrir el menú de navegación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>TransientMessage</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>UnitPreferencesStore</name>
    <message>
        <source>Batch Volume Units</source>
        <translation>Unidades del volumen del lote</translation>
    </message>
    <message>
        <source>Starter Volume Units</source>
        <translation>Unidades del volumen del starter</translation>
    </message>
    <message>
        <source>DME Weight Units</source>
        <translation>Unidades de peso del extracto seco</translation>
    </message>
    <message>
        <source>The %1 stored in the preferences are longer than %2 characters or hold a line break; %3 are used instead.</source>
        <translation>El valor «%1» guardado en las preferencias tiene más de %2 caracteres o un salto de línea; se usa %3 en su lugar.</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>%1th</source>
        <extracomment>An ordinal number, as in &quot;1st Step&quot;; languages that write &quot;1.&quot; use that for all four.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>galones</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>cuartos</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>onzas</translation>
    </message>
    <message>
        <source>Ale</source>
        <translation>Ale</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Híbrida</translation>
    </message>
    <message>
        <source>Lager</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>The calculator&apos;s rate for its fermentation type (0.75 for an ale, 1.0 for a hybrid, 1.5 for a lager), the usual rates for worts of ordinary strength.</source>
        <translation>La tasa de la calculadora según su tipo de fermentación (0,75 para una ale, 1,0 para una híbrida, 1,5 para una lager), las tasas habituales para mostos de densidad normal.</translation>
    </message>
    <message>
        <source>Brewers raise an ale&apos;s rate to 1.0 for worts above about 1.060 (15 degrees Plato), where more sugar and then more alcohol stress the yeast.</source>
        <translation>Los cerveceros suben la tasa de una ale a 1,0 en mostos de más de 1,060 (15 °Plato), donde más azúcar y luego más alcohol estresan a la levadura.</translation>
    </message>
    <message>
        <source>Brewers pitch 2.0 into lagers above about 1.060 (15 degrees Plato), since cold and strong wort together slow the yeast the most.</source>
        <translation>Los cerveceros inoculan 2,0 en lagers de más de 1,060 (15 °Plato), porque el frío y un mosto denso juntos frenan más a la levadura.</translation>
    </message>
    <message>
        <source>About what yeast makers print on their packs for one pack in 5 gallons (19 liters) of wort up to 1.060 with no starter, the low end that brewers accept at the cost of a longer lag.</source>
        <translation>Más o menos lo que los fabricantes indican en sus paquetes para un paquete en 5 galones (19 litros) de mosto de hasta 1,060 sin starter, el mínimo que los cerveceros aceptan a cambio de una fase de latencia más larga.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>A rate of your own from 0.1 to 3.0 million cells per ml per degree Plato, for a strain&apos;s own advice or a brewery&apos;s house rate.</source>
        <translation>Una tasa propia de 0,1 a 3,0 millones de células por ml y °Plato, según la recomendación de una cepa o la tasa de la casa.</translation>
    </message>
    <message>
        <source>Liquid pack</source>
        <translation>Paquete líquido</translation>
    </message>
    <message>
        <source>Dry yeast</source>
        <translation>Levadura seca</translation>
    </message>
    <message>
        <source>Slurry</source>
        <translation>Slurry</translation>
    </message>
    <message>
        <source>None C.White</source>
        <translation>Sin aireación (C. White)</translation>
    </message>
    <message>
        <source>No aeration after pitching; growth by Chris White&apos;s power model of the inoculation rate.</source>
        <translation>Sin aireación tras inocular; crecimiento según el modelo potencial de Chris White sobre la densidad de inoculación.</translation>
    </message>
    <message>
        <source>Intermittent Shaking</source>
        <translation>Agitación intermitente</translation>
    </message>
    <message>
        <source>Shaking the vessel every few hours; Chris White&apos;s power model with Jamil Zainasheff&apos;s factor of 1.25.</source>
        <translation>Agitar el recipiente cada pocas horas; modelo potencial de Chris White con el factor 1,25 de Jamil Zainasheff.</translation>
    </message>
    <message>
        <source>Stirplate (J.Zainasheff)</source>
        <translation>Placa agitadora (J. Zainasheff)</translation>
    </message>
    <message>
        <source>A stir plate; Chris White&apos;s power model with Jamil Zainasheff&apos;s factor of 1.5.</source>
        <translation>Placa agitadora; modelo potencial de Chris White con el factor 1,5 de Jamil Zainasheff.</translation>
    </message>
    <message>
        <source>Stirplate (K. Troester)</source>
        <translation>Placa agitadora (K. Troester)</translation>
    </message>
    <message>
        <source>A stir plate; Kai Troester&apos;s extract model, growth limited by the sugar in the starter wort.</source>
        <translation>Placa agitadora; modelo de extracto de Kai Troester, con el crecimiento limitado por el azúcar del mosto del starter.</translation>
    </message>
    <message>
        <source>Add the whole starter</source>
        <translation>Añadir el starter entero</translation>
    </message>
    <message>
        <source>Pour each finished starter, wort and all, into the next step&apos;s wort: the vessel must hold every step&apos;s wort together.</source>
        <translation>Vierte cada starter terminado, con todo su mosto, en el mosto del paso siguiente: el recipiente debe contener el mosto de todos los pasos a la vez.</translation>
    </message>
    <message>
        <source>Decant</source>
        <translation>Decantar</translation>
    </message>
    <message>
        <source>Chill each finished starter, let the yeast settle and pour off the spent wort, then add the yeast to the next step&apos;s wort: the vessel holds one step&apos;s wort at a time.</source>
        <translation>Enfría cada starter terminado, deja que la levadura se asiente y retira el mosto agotado; luego añade la levadura al mosto del paso siguiente: el recipiente contiene el mosto de un solo paso cada vez.</translation>
    </message>
    <message>
        <source>Liquid pack (97 % falling by e^-0.008 a day)</source>
        <translation>Paquete líquido (97 %, cae por e^-0,008 al día)</translation>
    </message>
    <message>
        <source>Pouch (80 % after 30 days)</source>
        <translation>Bolsa (80 % a los 30 días)</translation>
    </message>
    <message>
        <source>Dry yeast (guaranteed count for 2 years, then 5 % a year)</source>
        <translation>Levadura seca (recuento garantizado 2 años, luego 5 % al año)</translation>
    </message>
    <message>
        <source>Slurry under beer (50 % after 30 days)</source>
        <translation>Slurry bajo cerveza (50 % a los 30 días)</translation>
    </message>
    <message>
        <source>The maker publishes no count; a standard pack&apos;s 100 billion is used.</source>
        <translation>El fabricante no publica un recuento; se usan los 100 mil millones de un paquete estándar.</translation>
    </message>
    <message>
        <source>Vial</source>
        <translation>Vial</translation>
    </message>
    <message>
        <source>Pouch</source>
        <translation>Bolsa</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Seca</translation>
    </message>
    <message>
        <source>The maker publishes no count; the least dry yeast makers guarantee, 5 billion per gram, is used.</source>
        <translation>El fabricante no publica un recuento; se usa lo mínimo que garantizan los fabricantes de levadura seca, 5 mil millones por gramo.</translation>
    </message>
    <message>
        <source>No count is published; the slurry default of 1 billion per ml is used.</source>
        <translation>No se publica un recuento; se usa el valor predeterminado del slurry, mil millones por ml.</translation>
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
        <translation>mil millones de células</translation>
    </message>
    <message>
        <source>Use no additional aeration. Simply let it ferment.</source>
        <translation>No airees más. Simplemente deja que fermente.</translation>
    </message>
    <message>
        <source>Use intermittent shaking throughout the day. Shake the vessel gently every few hours during the day.</source>
        <translation>Agita el starter de forma intermitente a lo largo del día. Agita el recipiente suavemente cada pocas horas durante el día.</translation>
    </message>
    <message>
        <source>Use a stir plate set to a moderate speed. Ensure a constant vortex without splashing.</source>
        <translation>Usa una placa agitadora a velocidad moderada. Mantén un vórtice constante sin salpicaduras.</translation>
    </message>
    <message>
        <source>Use a stir plate set to create a deep vortex without splashing.</source>
        <translation>Usa una placa agitadora ajustada para crear un vórtice profundo sin salpicaduras.</translation>
    </message>
    <message>
        <source>Use standard aeration procedures.</source>
        <translation>Airea como de costumbre.</translation>
    </message>
    <message>
        <source>Production date</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>Best-before date</source>
        <translation>Fecha de consumo preferente</translation>
    </message>
    <message>
        <source>Thin (1.0 billion per ml, 25 % not yeast)</source>
        <translation>Fino (1,0 mil millones por ml, 25 % no es levadura)</translation>
    </message>
    <message>
        <source>Loose slurry that has settled for hours and pours like milk.</source>
        <translation>Slurry suelto que se ha asentado unas horas y se vierte como leche.</translation>
    </message>
    <message>
        <source>Medium (3.0 billion per ml, 50 % not yeast)</source>
        <translation>Medio (3,0 mil millones por ml, 50 % no es levadura)</translation>
    </message>
    <message>
        <source>Slurry settled for some days in the fridge, firm like jelly.</source>
        <translation>Slurry asentado unos días en la nevera, firme como gelatina.</translation>
    </message>
    <message>
        <source>Thick (4.5 billion per ml, 10 % not yeast)</source>
        <translation>Espeso (4,5 mil millones por ml, 10 % no es levadura)</translation>
    </message>
    <message>
        <source>Yeast packed hard, as at the bottom of a vial or of a crashed starter.</source>
        <translation>Levadura muy compacta, como en el fondo de un vial o de un starter enfriado.</translation>
    </message>
    <message>
        <source>High-gravity ale</source>
        <translation>Ale de alta densidad</translation>
    </message>
    <message>
        <source>High-gravity lager</source>
        <translation>Lager de alta densidad</translation>
    </message>
    <message>
        <source>Pack maker&apos;s rate</source>
        <translation>Tasa del fabricante</translation>
    </message>
    <message>
        <source>%1: %2 million cells/ml/%3</source>
        <translation>%1: %2 millones de células/ml/%3</translation>
    </message>
    <message>
        <source>Chris White&apos;s power model, aeration factor %1</source>
        <translation>modelo potencial de Chris White, factor de aireación %1</translation>
    </message>
    <message>
        <source>Kai Troester&apos;s extract model</source>
        <translation>modelo de extracto de Kai Troester</translation>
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
        <translation>No puede ser posterior a hoy.</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Generación</translation>
    </message>
    <message>
        <source>0 for yeast as it was bought; each batch it has fermented adds one.</source>
        <translation>0 para la levadura tal como se compró; cada lote que ha fermentado suma uno.</translation>
    </message>
    <message>
        <source>from 0 to 100</source>
        <translation>de 0 a 100</translation>
    </message>
    <message>
        <source>Volume (ml)</source>
        <translation>Volumen (ml)</translation>
    </message>
    <message>
        <source>The slurry in the jar, or what is left in an opened pack, in milliliters.</source>
        <translation>El slurry del frasco, o lo que queda en un paquete abierto, en mililitros.</translation>
    </message>
    <message>
        <source>no more than 10000 billion cells in all</source>
        <translation>no más de 10000 miles de millones de células en total</translation>
    </message>
    <message>
        <source>Cell density (billions per ml)</source>
        <translation>Densidad celular (miles de millones por ml)</translation>
    </message>
    <message>
        <source>Thick, settled slurry holds roughly 1 to 2 billion cells per ml, thinner slurry 0.5 to 1.</source>
        <translation>El slurry espeso y asentado contiene aproximadamente de 1 a 2 miles de millones de células por ml; el más fluido, de 0,5 a 1.</translation>
    </message>
    <message>
        <source>no more than 10</source>
        <translation>no más de 10</translation>
    </message>
    <message>
        <source>Not yeast (% of the jar)</source>
        <translation>No es levadura (% del frasco)</translation>
    </message>
    <message>
        <source>The share that is hop matter, proteins and dead cells: near 0 for washed yeast, up to about 60 for the first cake of a hoppy beer.</source>
        <translation>La parte de restos de lúpulo, proteínas y células muertas: cerca de 0 en la levadura lavada, hasta unos 60 en la primera torta de una cerveza lupulada.</translation>
    </message>
    <message>
        <source>below 100</source>
        <translation>por debajo de 100</translation>
    </message>
    <message>
        <source>Harvest or production date</source>
        <translation>Fecha de recuperación o de producción</translation>
    </message>
    <message>
        <source>The day the yeast was harvested, or the date printed on an opened pack.</source>
        <translation>El día en que se recuperó la levadura, o la fecha impresa en un paquete abierto.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Your own words: the batch it came from, how it was washed.</source>
        <translation>Sus propias palabras: de qué lote procede, cómo se lavó.</translation>
    </message>
    <message>
        <source>Warn after generation</source>
        <translation>Avisar después de la generación</translation>
    </message>
    <message>
        <source>A jar of more generations than this says so; brewers start again from a fresh pack after about 8 to 12 generations of a lager yeast, 15 to 20 of an ale yeast.</source>
        <translation>Un frasco de más generaciones lo indica; los cerveceros empiezan de nuevo con un paquete fresco tras unas 8 a 12 generaciones de una levadura lager, de 15 a 20 de una levadura ale.</translation>
    </message>
    <message>
        <source>from 1 to 100</source>
        <translation>de 1 a 100</translation>
    </message>
</context>
<context>
    <name>YeastBankFile</name>
    <message>
        <source>The yeast bank &quot;%1&quot; was not read: %2</source>
        <translation>El banco de levadura «%1» no se leyó: %2</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>has no number &quot;%1&quot;</source>
        <translation>no tiene el número «%1»</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; of %2: %3</source>
        <translation>tiene «%1» de %2: %3</translation>
    </message>
    <message>
        <source>holds more cells than any source can</source>
        <translation>contiene más células de las que puede tener una fuente</translation>
    </message>
    <message>
        <source>has a &quot;date&quot; that is no date from 2000 to 2100</source>
        <translation>tiene una «date» que no es una fecha de 2000 a 2100</translation>
    </message>
    <message>
        <source>has no text &quot;%1&quot; of at most %2 characters</source>
        <translation>no tiene un texto «%1» de como máximo %2 caracteres</translation>
    </message>
    <message>
        <source>not JSON at offset %1: %2</source>
        <translation>no es JSON en la posición %1: %2</translation>
    </message>
    <message>
        <source>not a yeast bank</source>
        <translation>no es un banco de levadura</translation>
    </message>
    <message>
        <source>its version is not %1</source>
        <translation>su versión no es %1</translation>
    </message>
    <message>
        <source>its &quot;mostGenerations&quot; is no whole number from 1 to %1</source>
        <translation>su «mostGenerations» no es un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>it has no list of &quot;jars&quot;</source>
        <translation>no tiene una lista «jars»</translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %n jars</source>
        <comment>it holds more than %n jar</comment>
        <translation>
            <numerusform>contiene más de %n frasco</numerusform>
            <numerusform>contiene más de %n frascos</numerusform>
        </translation>
    </message>
    <message>
        <source>jar %1 %2</source>
        <translation>el frasco %1 %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, too large for a yeast bank</source>
        <translation>el archivo ocupa más de 1 MiB, demasiado para un banco de levadura</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: no data folder was found.</source>
        <translation>El banco de levadura no se guardó: no se encontró ninguna carpeta de datos.</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: %1</source>
        <translation>El banco de levadura no se guardó: %1</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: the data folder could not be made.</source>
        <translation>El banco de levadura no se guardó: no se pudo crear la carpeta de datos.</translation>
    </message>
    <message>
        <source>The yeast bank was not saved: the unread &quot;%1&quot; could not be moved aside, so it was left as it is.</source>
        <translation>El banco de levadura no se guardó: no se pudo apartar el «%1» no leído, así que se dejó como está.</translation>
    </message>
</context>
<context>
    <name>YeastBankScreen</name>
    <message>
        <source>Yeast Bank</source>
        <translation>Banco de levadura</translation>
    </message>
    <message>
        <source>Jars</source>
        <translation>Frascos</translation>
    </message>
    <message>
        <source>Harvested slurry and opened packs kept between batches. Each counts its cells as of today, ageing as its yeast does.</source>
        <translation>Slurry recuperado y paquetes abiertos guardados entre lotes. Cada uno cuenta sus células a día de hoy, envejeciendo como envejece su levadura.</translation>
    </message>
    <message>
        <source>No jars in the bank yet.</source>
        <translation>Todavía no hay frascos en el banco.</translation>
    </message>
    <message>
        <source>Jars in the yeast bank</source>
        <translation>Frascos del banco de levadura</translation>
    </message>
    <message>
        <source>Add Jar</source>
        <translation>Añadir frasco</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Use in Batch</source>
        <translation>Usar en el lote</translation>
    </message>
    <message>
        <source>Edit the chosen jar</source>
        <translation>Editar el frasco elegido</translation>
    </message>
    <message>
        <source>Remove the chosen jar</source>
        <translation>Quitar el frasco elegido</translation>
    </message>
    <message>
        <source>Use the chosen jar in the batch</source>
        <translation>Usar el frasco elegido en el lote</translation>
    </message>
    <message>
        <source>Adds the jar to the yeast on hand in the starter planner, counted as slurry from its date.</source>
        <translation>Añade el frasco a la levadura disponible en el planificador de starter, contado como slurry desde su fecha.</translation>
    </message>
    <message>
        <source>New Jar</source>
        <translation>Frasco nuevo</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Product of the jar</source>
        <translation>Producto del frasco</translation>
    </message>
    <message>
        <source>Keep Jar</source>
        <translation>Guardar frasco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the jar</source>
        <translation>Descartar el frasco</translation>
    </message>
    <message>
        <source>Edit Jar</source>
        <translation>Editar frasco</translation>
    </message>
    <message>
        <source>%1. The file is left as it is; a jar kept now starts a new bank and moves it aside.</source>
        <translation>%1. El archivo se deja como está; un frasco guardado ahora empieza un banco nuevo y lo aparta.</translation>
    </message>
</context>
<context>
    <name>YeastBankState</name>
    <message>
        <source>Viable cells: none until the fields are right</source>
        <translation>Células viables: ninguna hasta que los campos sean correctos</translation>
    </message>
    <message>
        <source>The unread yeast bank was kept aside as “%1”.</source>
        <translation>El banco de levadura no leído se apartó como «%1».</translation>
    </message>
    <message>
        <source>Not kept: a field above says what it needs.</source>
        <translation>No se guardó: un campo de arriba dice lo que necesita.</translation>
    </message>
    <message>
        <source>Kept in the yeast bank: %1.</source>
        <translation>Guardado en el banco de levadura: %1.</translation>
    </message>
    <message>
        <source>Removed from the yeast bank: %1.</source>
        <translation>Quitado del banco de levadura: %1.</translation>
    </message>
    <message>
        <source>The planner holds no more yeast on hand.</source>
        <translation>El planificador no admite más levadura disponible.</translation>
    </message>
    <message>
        <source>Added to the yeast on hand: %1.</source>
        <translation>Añadido a la levadura disponible: %1.</translation>
    </message>
</context>
<context>
    <name>YeastCatalogueFile</name>
    <message>
        <source>&quot;%1&quot; is not a text of 1 to %2 characters</source>
        <translation>«%1» no es un texto de 1 a %2 caracteres</translation>
    </message>
    <message>
        <source>%1 has no source</source>
        <translation>%1: sin fuente</translation>
    </message>
    <message>
        <source>%1 names the source &quot;%2&quot;, which the file does not list</source>
        <translation>%1: nombra la fuente «%2», que el archivo no incluye</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1: no es un número</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <translation>%1: %2, fuera de %3 a %4</translation>
    </message>
    <message>
        <source>%1 is not a range within %2 to %3</source>
        <translation>%1: no es un rango entre %2 y %3</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>has the form &quot;%1&quot;, which is not one of liquidPack, vial, pouch, dry, slurry</source>
        <translation>tiene la forma «%1», que no es liquidPack, vial, pouch, dry ni slurry</translation>
    </message>
    <message>
        <source>has the fermentation type &quot;%1&quot;, which is not Ale, Hybrid or Lager</source>
        <translation>tiene el tipo de fermentación «%1», que no es Ale, Hybrid ni Lager</translation>
    </message>
    <message>
        <source>has no &quot;cells&quot;</source>
        <translation>no tiene «cells»</translation>
    </message>
    <message>
        <source>its cell count</source>
        <translation>recuento de células</translation>
    </message>
    <message>
        <source>takes its form&apos;s default count without a note saying so</source>
        <translation>toma el recuento predeterminado de su forma sin una nota que lo diga</translation>
    </message>
    <message>
        <source>calls %1 its form&apos;s default, which is %2</source>
        <translation>llama a %1 el valor predeterminado de su forma, que es %2</translation>
    </message>
    <message>
        <source>its sachet</source>
        <translation>sobre</translation>
    </message>
    <message>
        <source>is dry yeast without its sachet&apos;s size</source>
        <translation>es levadura seca sin el tamaño de su sobre</translation>
    </message>
    <message>
        <source>its attenuation</source>
        <translation>atenuación</translation>
    </message>
    <message>
        <source>its temperature range</source>
        <translation>rango de temperatura</translation>
    </message>
    <message>
        <source>has no known ageing model</source>
        <translation>no tiene un modelo de envejecimiento conocido</translation>
    </message>
    <message>
        <source>its rehydration&apos;s &quot;%1&quot; is not a number from %2 to %3</source>
        <translation>rehidratación: «%1» no es un número de %2 a %3</translation>
    </message>
    <message>
        <source>its rehydration</source>
        <translation>rehidratación</translation>
    </message>
    <message>
        <source>its rehydration&apos;s temperatures are the wrong way round</source>
        <translation>rehidratación: las temperaturas están al revés</translation>
    </message>
    <message>
        <source>The yeast catalogue &quot;%1&quot; was not read: %2</source>
        <translation>El catálogo de levaduras «%1» no se leyó: %2</translation>
    </message>
    <message>
        <source>not JSON at offset %1: %2</source>
        <translation>no es JSON en la posición %1: %2</translation>
    </message>
    <message>
        <source>not a yeast catalogue</source>
        <translation>no es un catálogo de levaduras</translation>
    </message>
    <message>
        <source>its version is not %1</source>
        <translation>su versión no es %1</translation>
    </message>
    <message>
        <source>the source &quot;%1&quot; has no &quot;%2&quot;</source>
        <translation>la fuente «%1» no tiene «%2»</translation>
    </message>
    <message>
        <source>a laboratory has no name</source>
        <translation>un laboratorio no tiene nombre</translation>
    </message>
    <message>
        <source>it holds more than %1 products</source>
        <translation>contiene más de %1 productos</translation>
    </message>
    <message>
        <source>product %1 %2</source>
        <translation>producto %1 %2</translation>
    </message>
    <message>
        <source>product %1, %2, is listed twice</source>
        <translation>el producto %1, %2, aparece dos veces</translation>
    </message>
    <message>
        <source>product %1 names the laboratory &quot;%2&quot;, which the file does not list</source>
        <translation>el producto %1 nombra el laboratorio «%2», que el archivo no incluye</translation>
    </message>
    <message>
        <source>it lists no products</source>
        <translation>no incluye ningún producto</translation>
    </message>
    <message>
        <source>the file is larger than 4 MiB, too large for a yeast catalogue</source>
        <translation>el archivo supera los 4 MiB, demasiado grande para un catálogo de levaduras</translation>
    </message>
    <message>
        <source>Your yeasts were not saved: no data folder was found.</source>
        <translation>Tus levaduras no se guardaron: no se encontró ninguna carpeta de datos.</translation>
    </message>
    <message>
        <source>Your yeasts were not saved: the data folder could not be made.</source>
        <translation>Tus levaduras no se guardaron: no se pudo crear la carpeta de datos.</translation>
    </message>
    <message>
        <source>Your yeasts were not saved: %1</source>
        <translation>Tus levaduras no se guardaron: %1</translation>
    </message>
</context>
<context>
    <name>YeastProductChooser</name>
    <message>
        <source>Custom: type a name, maker or number</source>
        <translation>Personalizado: escribe un nombre, fabricante o número</translation>
    </message>
    <message>
        <source>Yeast products</source>
        <translation>Productos de levadura</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>No product: the fields as you type them</source>
        <translation>Sin producto: los campos tal como los escribes</translation>
    </message>
    <message>
        <source>Own Yeasts…</source>
        <translation>Levaduras propias…</translation>
    </message>
    <message>
        <source>Add or change your own yeast products</source>
        <translation>Añade o cambia tus propios productos de levadura</translation>
    </message>
    <message>
        <source>%1, %2, one of your own</source>
        <translation>%1, %2, uno propio</translation>
    </message>
    <message>
        <source>No longer among the products: the batch keeps its figures. Pick another product, or change them.</source>
        <translation>Ya no está entre los productos: el lote conserva sus valores. Elige otro producto o cámbialos.</translation>
    </message>
</context>
<context>
    <name>YeastProducts</name>
    <message>
        <source>Must be from %1 to %2.</source>
        <translation>Debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>Required.</source>
        <translation>Obligatorio.</translation>
    </message>
    <message>
        <source>Not a number.</source>
        <translation>No es un número.</translation>
    </message>
    <message>
        <source>Say where the count comes from: a maker&apos;s page, your own count.</source>
        <translation>Indica de dónde sale el recuento: la página del fabricante, tu propio recuento.</translation>
    </message>
    <message>
        <source>Holds more than %1 billion cells at this count.</source>
        <translation>Con este recuento contiene más de %1 miles de millones de células.</translation>
    </message>
    <message>
        <source>Already in your list with this maker, number and form.</source>
        <translation>Ya está en tu lista con este fabricante, número y forma.</translation>
    </message>
    <message>
        <source>A removed product</source>
        <translation>Un producto eliminado</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (eliminado)</translation>
    </message>
    <message>
        <source>attenuation %1 to %2 %</source>
        <translation>atenuación del %1 al %2 %</translation>
    </message>
    <message>
        <source>ferments at %1 to %2 %3</source>
        <translation>fermenta entre %1 y %2 %3</translation>
    </message>
    <message>
        <source>Must be at least the lowest, %1.</source>
        <translation>No puede ser menor que el mínimo, %1.</translation>
    </message>
    <message>
        <source>Say where these figures come from: a maker&apos;s page and the day you read it.</source>
        <translation>Indica de dónde salen estos datos: la página del fabricante y el día en que la leíste.</translation>
    </message>
</context>
</TS>
