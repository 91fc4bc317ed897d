<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutPage</name>
    <message>
        <source>For more information about this calculator, and information about how to use the results in your aquarium, please visit</source>
        <translation>Mehr über diesen Rechner und darüber, wie Sie die Ergebnisse in Ihrem Aquarium nutzen, finden Sie unter</translation>
    </message>
    <message>
        <source>Written for planted-tank keepers by the Verdantide developers</source>
        <translation>Geschrieben für Pflanzenaquarianer von den Entwicklern von Verdantide</translation>
    </message>
    <message>
        <source>Opens the guide to the results in a window of Verdantide&apos;s own; F1 opens it from any page.</source>
        <translation>Öffnet die Anleitung zu den Ergebnissen in einem eigenen Fenster von Verdantide; F1 öffnet sie von jeder Seite aus.</translation>
    </message>
    <message>
        <source>A planted aquarium under rays of light: stem plants with red tips, rosette plants, driftwood and stones on gravel, a carpet plant in front, a small shoal of tetras and a column of CO2 bubbles rising through the water.</source>
        <translation>Ein Pflanzenaquarium im Lichtschein: Stängelpflanzen mit roten Spitzen, Rosettenpflanzen, Wurzel und Steine auf Kies, vorn ein Bodendecker, ein kleiner Schwarm Salmler und eine Säule aus CO2-Blasen, die durch das Wasser aufsteigt.</translation>
    </message>
    <message>
        <source>Verdantide</source>
        <translation>Verdantide</translation>
    </message>
    <message>
        <source>Photograph of a planted aquarium</source>
        <translation>Foto eines Pflanzenaquariums</translation>
    </message>
    <message>
        <source>Fernlight</source>
        <translation>Fernlight</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Verdantide is free to use and to pass on to other aquarium keepers, as long as it is passed on whole, unchanged and free of charge. It comes with no warranty of any kind: the figures are estimates, so check them against your own water tests and watch your fish and plants before and after every change you make to the tank.</source>
        <translation>Verdantide darf frei genutzt und an andere Aquarianer weitergegeben werden, solange es vollständig, unverändert und kostenlos weitergegeben wird. Es wird ohne jede Gewährleistung geliefert: Die Zahlen sind Schätzungen, prüfen Sie sie also mit Ihren eigenen Wassertests und beobachten Sie Ihre Fische und Pflanzen vor und nach jeder Änderung am Becken.</translation>
    </message>
</context>
<context>
    <name>BuildUpPlot</name>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Water change</source>
        <translation>Wasserwechsel</translation>
    </message>
    <message>
        <source>Build-up of the nutrients</source>
        <translation>Anreicherung der Nährstoffe</translation>
    </message>
    <message>
        <source>Days from the start</source>
        <translation>Tage ab Beginn</translation>
    </message>
    <message>
        <source>No build-up to show</source>
        <translation>Keine Anreicherung anzuzeigen</translation>
    </message>
    <message>
        <source>Day %1, %2: %3 ppm</source>
        <translation>Tag %1, %2: %3 ppm</translation>
    </message>
    <message>
        <source>Day %1, %2: %3</source>
        <translation>Tag %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>BuildUpTableModel</name>
    <message>
        <source>less than %1</source>
        <translation>weniger als %1</translation>
    </message>
    <message>
        <source>Water change: %1 ppm before it, %2 ppm after it</source>
        <translation>Wasserwechsel: %1 ppm davor, %2 ppm danach</translation>
    </message>
    <message>
        <source>%1 (ppm)</source>
        <translation>%1 (ppm)</translation>
    </message>
    <message>
        <source>Day %1, %2</source>
        <translation>Tag %1, %2</translation>
    </message>
    <message>
        <source>%1 dGH</source>
        <translation>%1 °dGH</translation>
    </message>
    <message>
        <source>%1 dKH</source>
        <translation>%1 °dKH</translation>
    </message>
    <message>
        <source>%1 ppm</source>
        <translation>%1 ppm</translation>
    </message>
    <message>
        <source>GH (dGH)</source>
        <translation>GH (°dGH)</translation>
    </message>
    <message>
        <source>KH (dKH)</source>
        <translation>KH (°dKH)</translation>
    </message>
    <message>
        <source>Water change: %1 before it, %2 after it</source>
        <translation>Wasserwechsel: %1 davor, %2 danach</translation>
    </message>
</context>
<context>
    <name>CO2Page</name>
    <message>
        <source>Degassed pH: a glass of tank water left in room air (or shaken) until its pH stops rising. Each pH unit the tank stands below it is ten times the CO2 of that water, set on the Preferences page. No KH test needed.</source>
        <translation>pH ausgegast: ein Glas Beckenwasser, das an der Raumluft steht (oder geschüttelt wird), bis sein pH nicht mehr steigt. Jede pH-Einheit, die das Becken darunter liegt, bedeutet das Zehnfache des CO2 in diesem Wasser, das auf der Seite „Einstellungen“ festgelegt wird. Kein KH-Test nötig.</translation>
    </message>
    <message>
        <source>Calculate CO2 Level</source>
        <translation>CO2-Gehalt berechnen</translation>
    </message>
    <message>
        <source>Calculate Target pH</source>
        <translation>Ziel-pH berechnen</translation>
    </message>
    <message>
        <source>Estimate CO2 from pH drop</source>
        <translation>CO2 aus dem pH-Abfall schätzen</translation>
    </message>
    <message>
        <source>Measured pH</source>
        <translation>pH gemessen</translation>
    </message>
    <message>
        <source>Measured KH (degrees)</source>
        <translation>Gemessene KH (°dH)</translation>
    </message>
    <message>
        <source>Measured KH (ppm)</source>
        <translation>Gemessene KH (ppm)</translation>
    </message>
    <message>
        <source>Calculated CO2 (ppm)</source>
        <translation>Berechnetes CO2 (ppm)</translation>
    </message>
    <message>
        <source>Desired CO2 (ppm)</source>
        <translation>Soll-CO2 (ppm)</translation>
    </message>
    <message>
        <source>Target pH</source>
        <translation>Ziel-pH</translation>
    </message>
    <message>
        <source>Tank pH</source>
        <translation>pH im Becken</translation>
    </message>
    <message>
        <source>Degassed pH</source>
        <translation>pH ausgegast</translation>
    </message>
    <message>
        <source>CO2 from pH drop (ppm)</source>
        <translation>CO2 aus pH-Abfall (ppm)</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>CO2 from pH drop</source>
        <translation>CO2 aus pH-Abfall</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>CO2 Chart</source>
        <translation>CO2-Tabelle</translation>
    </message>
    <message>
        <source>CO2 in ppm for each pH (columns) and KH in degrees (rows)</source>
        <translation>CO2 in ppm für jeden pH (Spalten) und jede KH in °dH (Zeilen)</translation>
    </message>
</context>
<context>
    <name>Compounds</name>
    <message>
        <source>Potassium nitrate</source>
        <translation>Kaliumnitrat</translation>
    </message>
    <message>
        <source>Monopotassium phosphate</source>
        <translation>Kaliumdihydrogenphosphat</translation>
    </message>
    <message>
        <source>Potassium sulfate</source>
        <translation>Kaliumsulfat</translation>
    </message>
    <message>
        <source>Magnesium sulfate heptahydrate (Epsom salt)</source>
        <translation>Magnesiumsulfat-Heptahydrat (Bittersalz)</translation>
    </message>
    <message>
        <source>Calcium sulfate dihydrate (gypsum)</source>
        <translation>Calciumsulfat-Dihydrat (Gips)</translation>
    </message>
    <message>
        <source>Calcium chloride dihydrate</source>
        <translation>Calciumchlorid-Dihydrat</translation>
    </message>
    <message>
        <source>Calcium nitrate tetrahydrate</source>
        <translation>Calciumnitrat-Tetrahydrat</translation>
    </message>
    <message>
        <source>Potassium chloride</source>
        <translation>Kaliumchlorid</translation>
    </message>
    <message>
        <source>Potassium bicarbonate</source>
        <translation>Kaliumhydrogencarbonat</translation>
    </message>
    <message>
        <source>Potassium carbonate</source>
        <translation>Kaliumcarbonat</translation>
    </message>
    <message>
        <source>Sodium bicarbonate (baking soda)</source>
        <translation>Natriumhydrogencarbonat (Natron)</translation>
    </message>
    <message>
        <source>Calcium carbonate</source>
        <translation>Calciumcarbonat</translation>
    </message>
    <message>
        <source>Dipotassium phosphate</source>
        <translation>Dikaliumhydrogenphosphat</translation>
    </message>
    <message>
        <source>Urea</source>
        <translation>Harnstoff</translation>
    </message>
    <message>
        <source>Ammonium nitrate</source>
        <translation>Ammoniumnitrat</translation>
    </message>
</context>
<context>
    <name>LinksPage</name>
    <message>
        <source>Tamsel&apos;s Favorite Planted Tank Links</source>
        <translation>Tamsels Linktipps zum Pflanzenaquarium</translation>
    </message>
    <message>
        <source>Articles and Information</source>
        <translation>Artikel und Informationen</translation>
    </message>
    <message>
        <source>Commercial Sites</source>
        <translation>Händler und Hersteller</translation>
    </message>
    <message>
        <source>- The encyclopaedia on aquascaping styles</source>
        <translation>- Die Enzyklopädie der Aquascaping-Stile</translation>
    </message>
    <message>
        <source>- The Aquatic Gardeners Association: articles, journal, contest</source>
        <translation>- Aquatic Gardeners Association: Artikel, Magazin, Wettbewerb</translation>
    </message>
    <message>
        <source>- UK Aquatic Plant Society: forum, guides to CO2 and fertilising</source>
        <translation>- UK Aquatic Plant Society: Forum, Leitfäden zu CO2 und Pflanzendüngung</translation>
    </message>
    <message>
        <source>- Planted Tank forum: plant profiles and a friendly community</source>
        <translation>- Planted Tank: Pflanzenaquarium-Forum mit Pflanzenporträts</translation>
    </message>
    <message>
        <source>- Tropica: plant nursery with a large database of aquarium plants</source>
        <translation>- Tropica: Gärtnerei mit einer großen Datenbank von Aquarium-Pflanzen</translation>
    </message>
    <message>
        <source>- Dennerle: plants, CO2 sets and substrates</source>
        <translation>- Dennerle: Pflanzen, CO2-Sets und Bodengrund</translation>
    </message>
    <message>
        <source>- Aqua Design Amano: Nature Aquarium equipment and galleries</source>
        <translation>- Aqua Design Amano: Ausrüstung und Galerien zum Naturaquarium</translation>
    </message>
    <message>
        <source>- Seachem: fertilisers, buffers and test kits for</source>
        <translation>- Seachem: Dünger, Puffer und Tests für</translation>
    </message>
    <message>
        <source>planted and reef aquaria</source>
        <translation>Pflanzen- und Riffaquarien</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>it has %1 fields, not %2</source>
        <translation>sie hat %1 Felder statt %2</translation>
    </message>
    <message>
        <source>its %1 &quot;%2&quot; is not a number</source>
        <translation>ihr Feld %1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>These lines of the [nutrients] section of %1 could not be read, so their compounds are not offered:

%2

Each line needs six fields separated by commas: Name,Compound,Target,Percent,GramsPerTsp,Solubility, the last three numbers written with &quot;.&quot;.</source>
        <translation>Diese Zeilen des Nährstoff-Abschnitts [nutrients] in %1 konnten nicht gelesen werden, daher werden ihre Salze nicht angeboten:

%2

Jede Zeile braucht sechs durch Kommas getrennte Felder: Name,Compound,Target,Percent,GramsPerTsp,Solubility (Name, Salz, Zielwert, Prozent, Gramm je TL, Löslichkeit), die letzten drei Zahlen mit „.“ geschrieben.</translation>
    </message>
    <message>
        <source>Unable to write to %1: the settings were not read at start-up, so the file is left as it is</source>
        <translation>%1 kann nicht geschrieben werden: Die Einstellungen wurden beim Start nicht gelesen, daher bleibt die Datei, wie sie ist</translation>
    </message>
    <message>
        <source>Not saved, the settings file keeps the value it had: %1</source>
        <translation>Nicht gespeichert, die Einstellungsdatei behält ihren bisherigen Wert: %1</translation>
    </message>
    <message>
        <source>Nutrient Calculator</source>
        <translation>Nährstoffrechner</translation>
    </message>
    <message>
        <source>CO2 Calculator</source>
        <translation>CO2-Rechner</translation>
    </message>
    <message>
        <source>CO2 Chart</source>
        <translation>CO2-Tabelle</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Favorite Links</source>
        <translation>Linktipps</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>pH Start</source>
        <translation>pH von</translation>
    </message>
    <message>
        <source>pH End</source>
        <translation>pH bis</translation>
    </message>
    <message>
        <source>pH Step</source>
        <translation>pH-Stufe</translation>
    </message>
    <message>
        <source>KH Start</source>
        <translation>KH von</translation>
    </message>
    <message>
        <source>KH End</source>
        <translation>KH bis</translation>
    </message>
    <message>
        <source>KH Step</source>
        <translation>KH-Stufe</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>%1 ppm   HIGH</source>
        <translation>%1 ppm   HOCH</translation>
    </message>
    <message>
        <source>%1 ppm   Good</source>
        <translation>%1 ppm   gut</translation>
    </message>
    <message>
        <source>%1 ppm   LOW</source>
        <translation>%1 ppm   NIEDRIG</translation>
    </message>
    <message>
        <source>Too high</source>
        <translation>Zu hoch</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Too low</source>
        <translation>Zu niedrig</translation>
    </message>
    <message>
        <source>-less than %1</source>
        <translation>-weniger als %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>weniger als %1</translation>
    </message>
    <message>
        <source>%1 ppm %2</source>
        <translation>%1 ppm %2</translation>
    </message>
    <message>
        <source>You cannot dissolve %1 grams of %2 in %3 ml of water.  The most that would dissolve is %4 grams.<byte value="xd"/>
<byte value="xd"/>
This is based on a solubility of %2 of %5 grams per 100ml</source>
        <translation>%1 Gramm %2 lassen sich nicht in %3 ml Wasser lösen.  Höchstens %4 Gramm würden sich lösen.<byte value="xd"/>
<byte value="xd"/>
Grundlage ist die Löslichkeit von %2 mit %5 Gramm je 100ml</translation>
    </message>
    <message>
        <source>the stock cannot dissolve %1 g in %2 ml</source>
        <translation>die Stammlösung kann %1 g nicht in %2 ml lösen</translation>
    </message>
    <message>
        <source>less than %1 ml of stock solution (more than the %2 ml mixed)</source>
        <translation>weniger als %1 ml Stammlösung (mehr als die angesetzten %2 ml)</translation>
    </message>
    <message>
        <source>%1 ml of stock solution (more than the %2 ml mixed)</source>
        <translation>%1 ml Stammlösung (mehr als die angesetzten %2 ml)</translation>
    </message>
    <message>
        <source>less than %1 ml of stock solution</source>
        <translation>weniger als %1 ml Stammlösung</translation>
    </message>
    <message>
        <source>%1 ml of stock solution</source>
        <translation>%1 ml Stammlösung</translation>
    </message>
    <message>
        <source>less than %1 g</source>
        <translation>weniger als %1 g</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>%1 g (about %2 tsp)</source>
        <translation>%1 g (etwa %2 TL)</translation>
    </message>
    <message>
        <source>%1 g (less than %2 tsp)</source>
        <translation>%1 g (weniger als %2 TL)</translation>
    </message>
    <message>
        <source>%1 (%2 ppm as %3)</source>
        <translation>%1 (%2 ppm als %3)</translation>
    </message>
    <message>
        <source>also adds %1</source>
        <translation>bringt außerdem %1</translation>
    </message>
    <message>
        <source>the %1 is %2 ppm as %3</source>
        <translation>%1 beträgt %2 ppm als %3</translation>
    </message>
    <message>
        <source>per ml: %1</source>
        <translation>pro ml: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>dangling link</source>
        <translation>Verweis ins Leere</translation>
    </message>
    <message>
        <source>the file is missing from the installation</source>
        <translation>die Datei fehlt in der Installation</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>too many levels of links</source>
        <translation>zu viele Verweisebenen</translation>
    </message>
    <message>
        <source>unknown system error %1</source>
        <translation>unbekannter Systemfehler %1</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>%1 must be at least 0.05</source>
        <translation>%1 muss mindestens 0,05 sein</translation>
    </message>
    <message>
        <source>%1 must not be above %2</source>
        <translation>%1 darf nicht über %2 liegen</translation>
    </message>
    <message>
        <source>%1 gives a CO2 chart value too large to show</source>
        <translation>%1 ergibt einen Wert der CO2-Tabelle, der zu groß zum Anzeigen ist</translation>
    </message>
    <message>
        <source>%1 must be at least %2</source>
        <translation>%1 muss mindestens %2 sein</translation>
    </message>
    <message>
        <source>The CO2 chart would have more than 1,000,000 cells; narrow the pH or KH range</source>
        <translation>Die CO2-Tabelle hätte mehr als 1.000.000 Zellen; verkleinern Sie den pH- oder KH-Bereich</translation>
    </message>
    <message>
        <source>Good CO2 Min must not be above Good CO2 Max</source>
        <translation>„CO2 gut ab“ darf nicht über „CO2 gut bis“ liegen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>NutrientPage</name>
    <message>
        <source>NOTE:  The nutrient table gives this compound no teaspoon weight, so its amount is entered in grams only.</source>
        <translation>HINWEIS:  Die Nährstofftabelle nennt für dieses Salz kein Gewicht je Teelöffel, daher wird seine Menge nur in Gramm eingegeben.</translation>
    </message>
    <message>
        <source>Tank size in US gallons (1 US gallon is 3.785 liters). For imperial gallons, enter the size in liters: 1 imperial gallon is 4.54609 liters.</source>
        <translation>Beckengröße in US-Gallonen (1 US-Gallone sind 3,785 Liter). Für britische Gallonen die Größe in Litern eingeben: 1 britische Gallone sind 4,54609 Liter.</translation>
    </message>
    <message>
        <source>NOTE:  Mixing nutrients using teaspoons or tablespoons is less accurate than measuring the mass in grams.  Teaspoons or Tablespoons are converted into approximate grams for calculation purposes.</source>
        <translation>HINWEIS:  Nährstoffe mit Teelöffeln oder Esslöffeln abzumessen ist ungenauer, als die Masse in Gramm zu wiegen.  Teelöffel oder Esslöffel werden für die Berechnung in ungefähre Gramm umgerechnet.</translation>
    </message>
    <message>
        <source>Nutrient / Compound</source>
        <translation>Nährstoff / Salz</translation>
    </message>
    <message>
        <source>Amount of Compound</source>
        <translation>Salzmenge</translation>
    </message>
    <message>
        <source>grams      or</source>
        <translation>Gramm  oder</translation>
    </message>
    <message>
        <source>teaspoons    or</source>
        <translation>Teelöffel    oder</translation>
    </message>
    <message>
        <source>tablespoons</source>
        <translation>Esslöffel</translation>
    </message>
    <message>
        <source>Add dry compound directly to tank</source>
        <translation>Salz trocken ins Becken geben</translation>
    </message>
    <message>
        <source>Amount of water to mix with:</source>
        <translation>Wassermenge zum Ansetzen:</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Tank Size</source>
        <translation>Beckengröße</translation>
    </message>
    <message>
        <source>gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Each ML of this solution added to your tank will add</source>
        <translation>Jeder ml dieser Lösung im Becken bringt</translation>
    </message>
    <message>
        <source>The dry compound added to your tank will add</source>
        <translation>Das trocken ins Becken gegebene Salz bringt</translation>
    </message>
    <message>
        <source>Suggested Tank Target Level</source>
        <translation>Empfohlener Zielwert</translation>
    </message>
    <message>
        <source>Other nutrients</source>
        <translation>Weitere Nährstoffe</translation>
    </message>
    <message>
        <source>Wanted ppm</source>
        <translation>Soll-ppm</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Mix Stock Solution</source>
        <translation>Stammlösung</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>0 ppm</source>
        <translation>0 ppm</translation>
    </message>
    <message>
        <source>Amount of compound in grams</source>
        <translation>Salzmenge in Gramm</translation>
    </message>
    <message>
        <source>Amount of compound in teaspoons</source>
        <translation>Salzmenge in Teelöffeln</translation>
    </message>
    <message>
        <source>Amount of compound in tablespoons</source>
        <translation>Salzmenge in Esslöffeln</translation>
    </message>
    <message>
        <source>Amount of water to mix with, in ml</source>
        <translation>Wassermenge zum Ansetzen, in ml</translation>
    </message>
    <message>
        <source>Tank size in US gallons</source>
        <translation>Beckengröße in US-Gallonen</translation>
    </message>
    <message>
        <source>Tank size in liters</source>
        <translation>Beckengröße in Litern</translation>
    </message>
    <message>
        <source>Also adds</source>
        <translation>Bringt außerdem</translation>
    </message>
    <message>
        <source>Dose for wanted ppm</source>
        <translation>Dosis für die gewünschten ppm</translation>
    </message>
    <message>
        <source>Dosing &amp;Planner...</source>
        <translation>Dünge&amp;planer...</translation>
    </message>
    <message>
        <source>Open the dosing planner</source>
        <translation>Den Düngeplaner öffnen</translation>
    </message>
    <message>
        <source>Recipes of several compounds and what each dose adds (%1)</source>
        <translation>Rezepte aus mehreren Salzen und was jede Dosis bringt (%1)</translation>
    </message>
    <message>
        <source>Dose and wanted ppm over %1 ppm</source>
        <translation>Dosis und gewünschte ppm über %1 ppm</translation>
    </message>
    <message>
        <source>Over the target&apos;s %1 ppm</source>
        <translation>Über dem Zielwert von %1 ppm</translation>
    </message>
    <message>
        <source>Wanted ppm over the target&apos;s %1 ppm</source>
        <translation>Soll-ppm über dem Zielwert von %1 ppm</translation>
    </message>
    <message>
        <source>Table %1 %, formula %2 %</source>
        <translation>Tabelle %1 %, Formel %2 %</translation>
    </message>
    <message>
        <source>The table states %1 % %2 in %3, its formula gives %4 %. This page computes from the table&apos;s figure.</source>
        <translation>Die Tabelle nennt %1 % %2 in %3, seine Formel ergibt %4 %. Diese Seite rechnet mit dem Wert der Tabelle.</translation>
    </message>
</context>
<context>
    <name>PlannerWindow</name>
    <message>
        <source>Dosing Planner</source>
        <translation>Düngeplaner</translation>
    </message>
    <message>
        <source>Planner parts</source>
        <translation>Teile des Planers</translation>
    </message>
    <message>
        <source>&amp;Recipes</source>
        <translation>&amp;Rezepte</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read when the planner opened, so nothing is saved into it.</source>
        <translation>Die Einstellungsdatei %1 konnte beim Öffnen des Planers nicht gelesen werden, daher wird nichts in ihr gespeichert.</translation>
    </message>
    <message>
        <source>Water &amp;quality</source>
        <translation>Wasser&amp;qualität</translation>
    </message>
    <message>
        <source>S&amp;chedule</source>
        <translation>Wo&amp;chenplan</translation>
    </message>
    <message>
        <source>In the settings file %1, section [%2], %3=%4 is not a number of ppm of 0 or more; the shipped figure is used.</source>
        <translation>In der Einstellungsdatei %1, Abschnitt [%2], ist %3=%4 keine ppm-Zahl von 0 oder mehr; es gilt der mitgelieferte Wert.</translation>
    </message>
    <message>
        <source>In the settings file %1, section [%2], %3=%4 is not a whole number of doses a week from 1 to 1000; the shipped figure is used.</source>
        <translation>In der Einstellungsdatei %1, Abschnitt [%2], ist %3=%4 keine ganze Zahl von Dosen pro Woche von 1 bis 1000; es gilt der mitgelieferte Wert.</translation>
    </message>
    <message>
        <source>In the settings file %1, section [%2], %3=%4 is not a range of ppm written low-high, such as 5-30; the shipped range is used.</source>
        <translation>In der Einstellungsdatei %1, Abschnitt [%2], ist %3=%4 kein ppm-Bereich in der Form niedrig-hoch wie 5-30; es gilt der mitgelieferte Bereich.</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>CO2 Chart Preferences</source>
        <translation>Einstellungen der CO2-Tabelle</translation>
    </message>
    <message>
        <source>Nutrient Calculator Preferences</source>
        <translation>Einstellungen des Nährstoffrechners</translation>
    </message>
    <message>
        <source>CO2 from pH Drop Preferences</source>
        <translation>Einstellungen CO2 aus pH-Abfall</translation>
    </message>
    <message>
        <source>pH Start</source>
        <translation>pH von</translation>
    </message>
    <message>
        <source>pH End</source>
        <translation>pH bis</translation>
    </message>
    <message>
        <source>pH Step</source>
        <translation>pH-Stufe</translation>
    </message>
    <message>
        <source>KH Start</source>
        <translation>KH von</translation>
    </message>
    <message>
        <source>KH End</source>
        <translation>KH bis</translation>
    </message>
    <message>
        <source>KH Step</source>
        <translation>KH-Stufe</translation>
    </message>
    <message>
        <source>Good CO2 Min</source>
        <translation>CO2 gut ab</translation>
    </message>
    <message>
        <source>Good CO2 Max</source>
        <translation>CO2 gut bis</translation>
    </message>
    <message>
        <source>Default Solution Size</source>
        <translation>Lösungsmenge</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Default Tank Size</source>
        <translation>Beckengröße</translation>
    </message>
    <message>
        <source>gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>CO2 of degassed water</source>
        <translation>CO2 ausgegast</translation>
    </message>
    <message>
        <source>ppm (tank water left to stand in room air)</source>
        <translation>ppm (Beckenwasser, das an der Raumluft stand)</translation>
    </message>
    <message>
        <source>Low Color</source>
        <translation>Farbe niedrig</translation>
    </message>
    <message>
        <source>Low range colour</source>
        <translation>Farbe des niedrigen Bereichs</translation>
    </message>
    <message>
        <source>Good Color</source>
        <translation>Farbe gut</translation>
    </message>
    <message>
        <source>Good range colour</source>
        <translation>Farbe des guten Bereichs</translation>
    </message>
    <message>
        <source>High Color</source>
        <translation>Farbe hoch</translation>
    </message>
    <message>
        <source>High range colour</source>
        <translation>Farbe des hohen Bereichs</translation>
    </message>
    <message>
        <source>Default solution size in ml</source>
        <translation>Standard-Lösungsmenge in ml</translation>
    </message>
    <message>
        <source>Default Tank Size (gallons)</source>
        <translation>Standard-Beckengröße (Gallonen)</translation>
    </message>
    <message>
        <source>Default tank size in US gallons</source>
        <translation>Standard-Beckengröße in US-Gallonen</translation>
    </message>
    <message>
        <source>Default Tank Size (liters)</source>
        <translation>Standard-Beckengröße (Liter)</translation>
    </message>
    <message>
        <source>Default tank size in liters</source>
        <translation>Standard-Beckengröße in Litern</translation>
    </message>
    <message>
        <source>CO2 of degassed water in ppm</source>
        <translation>CO2 ausgegast, in ppm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>Gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Wie der Desktop</translation>
    </message>
</context>
<context>
    <name>RecipeStore</name>
    <message>
        <source>%1. The recipes it keeps are not shown, and none are saved into it.</source>
        <translation>%1. Die Rezepte darin werden nicht angezeigt, und keines wird darin gespeichert.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unable to write to %1: it could not be read when the planner opened, so it is left as it is.</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei konnte beim Öffnen des Planers nicht gelesen werden, daher bleibt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>The recipe file %1 cannot be read: %2.</source>
        <translation>Die Rezeptdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 holds no recipe: it has no [recipe] section.</source>
        <translation>Die Datei %1 enthält kein Rezept: Sie hat keinen Abschnitt [recipe].</translation>
    </message>
    <message>
        <source>The recipe in section [%1] has no name, so it was left out.</source>
        <translation>Das Rezept im Abschnitt [%1] hat keinen Namen und wurde daher ausgelassen.</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; was left out: its %2 &quot;%3&quot; is not a number.</source>
        <translation>Das Rezept „%1“ wurde ausgelassen: Sein Feld %2 „%3“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; was left out: its %2 &quot;%3&quot; is no unit it knows.</source>
        <translation>Das Rezept „%1“ wurde ausgelassen: Sein Feld %2 „%3“ ist keine bekannte Einheit.</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; was left out: it has an amount without its compound (%2).</source>
        <translation>Das Rezept „%1“ wurde ausgelassen: Es hat eine Menge ohne ihr Salz (%2).</translation>
    </message>
</context>
<context>
    <name>RecipesTab</name>
    <message>
        <source>Recipe files (*.ini);;All files (*)</source>
        <translation>Rezeptdateien (*.ini);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export recipe</source>
        <translation>Rezept exportieren</translation>
    </message>
    <message>
        <source>Import recipes</source>
        <translation>Rezepte importieren</translation>
    </message>
    <message>
        <source>none to compare</source>
        <translation>nichts zum Vergleichen</translation>
    </message>
    <message>
        <source>%1 % less</source>
        <translation>−%1 %</translation>
    </message>
    <message>
        <source>%1 % more</source>
        <translation>+%1 %</translation>
    </message>
    <message>
        <source>%1 (your table)</source>
        <translation>%1 (Ihre Tabelle)</translation>
    </message>
    <message>
        <source>%1 (built in)</source>
        <translation>%1 (eingebaut)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>R&amp;ecipe:</source>
        <translation>Re&amp;zept:</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>Name of the recipe</source>
        <translation>Name des Rezepts</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ne&amp;u</translation>
    </message>
    <message>
        <source>New recipe</source>
        <translation>Neues Rezept</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the recipe</source>
        <translation>Das Rezept löschen</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the recipes</source>
        <translation>Die Rezepte speichern</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export the recipe to a file</source>
        <translation>Das Rezept in eine Datei exportieren</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Import recipes from a file</source>
        <translation>Rezepte aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Compounds</source>
        <translation>Salze</translation>
    </message>
    <message>
        <source>Compounds of the recipe</source>
        <translation>Salze des Rezepts</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Salz</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>g a teaspoon</source>
        <translation>g je Teelöffel</translation>
    </message>
    <message>
        <source>Solubility used</source>
        <translation>Genutzte Löslichkeit</translation>
    </message>
    <message>
        <source>&amp;Add compound</source>
        <translation>Salz &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add a compound to the recipe</source>
        <translation>Dem Rezept ein Salz hinzufügen</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>&amp;Stock solution</source>
        <translation>S&amp;tammlösung</translation>
    </message>
    <message>
        <source>Dr&amp;y mix, all of it each dose</source>
        <translation>Tr&amp;ockenmischung, alles bei jeder Dosis</translation>
    </message>
    <message>
        <source>Water the stock is made up with, in ml</source>
        <translation>Wasser, mit dem die Stammlösung angesetzt wird, in ml</translation>
    </message>
    <message>
        <source>&amp;Water, ml:</source>
        <translation>&amp;Wasser, ml:</translation>
    </message>
    <message>
        <source>Stock a dose, in ml</source>
        <translation>Stammlösung je Dosis, in ml</translation>
    </message>
    <message>
        <source>D&amp;ose of stock, ml:</source>
        <translation>&amp;Dosis der Stammlösung, ml:</translation>
    </message>
    <message>
        <source>Tank volume</source>
        <translation>Beckenvolumen</translation>
    </message>
    <message>
        <source>Unit of the tank volume</source>
        <translation>Einheit des Beckenvolumens</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>US-Gallonen</translation>
    </message>
    <message>
        <source>&amp;Tank volume:</source>
        <translation>&amp;Beckenvolumen:</translation>
    </message>
    <message>
        <source>Doses a week</source>
        <translation>Dosierungen pro Woche</translation>
    </message>
    <message>
        <source>Doses a wee&amp;k:</source>
        <translation>Dosierun&amp;gen pro Woche:</translation>
    </message>
    <message>
        <source>Scale to a wanted ppm</source>
        <translation>Auf Soll-ppm umrechnen</translation>
    </message>
    <message>
        <source>Nutrient to scale to</source>
        <translation>Nährstoff, auf den umgerechnet wird</translation>
    </message>
    <message>
        <source>Wanted ppm of it each dose</source>
        <translation>Soll-ppm davon je Dosis</translation>
    </message>
    <message>
        <source>App&amp;ly</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Scale the recipe to the wanted ppm</source>
        <translation>Das Rezept auf die gewünschten ppm umrechnen</translation>
    </message>
    <message>
        <source>N&amp;utrient:</source>
        <translation>Nährsto&amp;ff:</translation>
    </message>
    <message>
        <source>Wanted &amp;ppm a dose:</source>
        <translation>Soll-&amp;ppm je Dosis:</translation>
    </message>
    <message>
        <source>What one dose adds, in ppm</source>
        <translation>Was eine Dosis bringt, in ppm</translation>
    </message>
    <message>
        <source>ppm a dose</source>
        <translation>ppm je Dosis</translation>
    </message>
    <message>
        <source>ppm a week</source>
        <translation>ppm pro Woche</translation>
    </message>
    <message>
        <source>ppm a ml of stock</source>
        <translation>ppm je ml Lösung</translation>
    </message>
    <message>
        <source>What one dose adds</source>
        <translation>Was eine Dosis bringt</translation>
    </message>
    <message>
        <source>GH a dose adds</source>
        <translation>GH, die eine Dosis bringt</translation>
    </message>
    <message>
        <source>KH a dose adds</source>
        <translation>KH, die eine Dosis bringt</translation>
    </message>
    <message>
        <source>Dissolved solids a dose adds</source>
        <translation>Gelöste Stoffe, die eine Dosis bringt</translation>
    </message>
    <message>
        <source>NO3 to PO4 by mass</source>
        <translation>NO3 zu PO4 nach Masse</translation>
    </message>
    <message>
        <source>N to P by mass</source>
        <translation>N zu P nach Masse</translation>
    </message>
    <message>
        <source>Share of solubility of all compounds, an estimate</source>
        <translation>Anteil an der Löslichkeit aller Salze, eine Schätzung</translation>
    </message>
    <message>
        <source>Dissolved solids:</source>
        <translation>Gelöste Stoffe:</translation>
    </message>
    <message>
        <source>NO3:PO4 by mass:</source>
        <translation>NO3:PO4 nach Masse:</translation>
    </message>
    <message>
        <source>N:P by mass:</source>
        <translation>N:P nach Masse:</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Beside a dosing method</source>
        <translation>Neben einer Dosiermethode</translation>
    </message>
    <message>
        <source>Dosing method</source>
        <translation>Dosiermethode</translation>
    </message>
    <message>
        <source>Dosing met&amp;hod:</source>
        <translation>Dosier&amp;methode:</translation>
    </message>
    <message>
        <source>The recipe beside the dosing method, in ppm</source>
        <translation>Das Rezept neben der Dosiermethode, in ppm</translation>
    </message>
    <message>
        <source>recipe
a dose</source>
        <translation>Rezept
je Dosis</translation>
    </message>
    <message>
        <source>method
a dose</source>
        <translation>Methode
je Dosis</translation>
    </message>
    <message>
        <source>difference
a dose</source>
        <translation>Differenz
je Dosis</translation>
    </message>
    <message>
        <source>recipe
a week</source>
        <translation>Rezept
pro Woche</translation>
    </message>
    <message>
        <source>method
a week</source>
        <translation>Methode
pro Woche</translation>
    </message>
    <message>
        <source>difference
a week</source>
        <translation>Differenz
pro Woche</translation>
    </message>
    <message>
        <source>%1 (as the recipe keeps it)</source>
        <translation>%1 (wie im Rezept gespeichert)</translation>
    </message>
    <message>
        <source>Compound %1</source>
        <translation>Salz %1</translation>
    </message>
    <message>
        <source>Amount of compound %1</source>
        <translation>Menge von Salz %1</translation>
    </message>
    <message>
        <source>Unit of compound %1</source>
        <translation>Einheit von Salz %1</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>tsp</source>
        <translation>TL</translation>
    </message>
    <message>
        <source>Grams a level teaspoon of compound %1</source>
        <translation>Gramm je gestrichenem Teelöffel von Salz %1</translation>
    </message>
    <message>
        <source>Share of its solubility, compound %1</source>
        <translation>Anteil an seiner Löslichkeit, Salz %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove compound %1</source>
        <translation>Salz %1 entfernen</translation>
    </message>
    <message>
        <source>A recipe needs a name; it keeps &quot;%1&quot;.</source>
        <translation>Ein Rezept braucht einen Namen; es behält „%1“.</translation>
    </message>
    <message>
        <source>Another recipe is named &quot;%1&quot;; this one keeps &quot;%2&quot;.</source>
        <translation>Ein anderes Rezept heißt „%1“; dieses behält „%2“.</translation>
    </message>
    <message>
        <source>Delete the recipe &quot;%1&quot;? It goes from the settings file at the next save.</source>
        <translation>Das Rezept „%1“ löschen? Es verschwindet beim nächsten Speichern aus der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Deleted.</source>
        <translation>Gelöscht.</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Gespeichert in %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exported to %2.</source>
        <translation>„%1“ nach %2 exportiert.</translation>
    </message>
    <message>
        <source>Imported from %1: %2.</source>
        <translation>Aus %1 importiert: %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Enter the tank&apos;s volume: without it no ppm can be worked out.</source>
        <translation>Geben Sie das Beckenvolumen ein: Ohne es lassen sich keine ppm berechnen.</translation>
    </message>
    <message>
        <source>Enter the water the stock is made up with.</source>
        <translation>Geben Sie das Wasser ein, mit dem die Stammlösung angesetzt wird.</translation>
    </message>
    <message>
        <source>Enter the ml of stock a dose takes.</source>
        <translation>Geben Sie die ml Stammlösung je Dosis ein.</translation>
    </message>
    <message>
        <source>%1 is measured in teaspoons, but its teaspoon weight is not known: enter the grams a level teaspoon holds, or weigh it in grams.</source>
        <translation>%1 wird in Teelöffeln gemessen, aber sein Gewicht je Teelöffel ist unbekannt: Geben Sie die Gramm eines gestrichenen Teelöffels ein, oder wiegen Sie es in Gramm.</translation>
    </message>
    <message>
        <source>The amount of %1 is below 0.</source>
        <translation>Die Menge von %1 liegt unter 0.</translation>
    </message>
    <message>
        <source>The compounds use %1 % of what dissolves in this water: at 80 % or more the stock may not dissolve wholly, or may crystallise when cold. Add water or take less. The sum is an estimate: salts that share an ion dissolve less than each alone.</source>
        <translation>Die Salze nutzen %1 % dessen, was sich in diesem Wasser löst: Ab 80 % löst sich die Stammlösung womöglich nicht ganz oder kristallisiert bei Kälte aus. Nehmen Sie mehr Wasser oder weniger Salz. Die Summe ist eine Schätzung: Salze mit einem gemeinsamen Ion lösen sich schlechter als jedes allein.</translation>
    </message>
    <message>
        <source>Calcium from %1 and sulfate from %2 in one bottle settle out as gypsum: keep them in two bottles.</source>
        <translation>Calcium aus %1 und Sulfat aus %2 fallen in einer Flasche als Gips aus: Bewahren Sie sie in zwei Flaschen auf.</translation>
    </message>
    <message>
        <source>Calcium from %1 and phosphate from %2 in one bottle settle out as calcium phosphate: keep them in two bottles.</source>
        <translation>Calcium aus %1 und Phosphat aus %2 fallen in einer Flasche als Calciumphosphat aus: Bewahren Sie sie in zwei Flaschen auf.</translation>
    </message>
    <message>
        <source>Iron from %1 and phosphate from %2 in one bottle settle out as iron phosphate: keep them in two bottles.</source>
        <translation>Eisen aus %1 und Phosphat aus %2 fallen in einer Flasche als Eisenphosphat aus: Bewahren Sie sie in zwei Flaschen auf.</translation>
    </message>
    <message>
        <source>The trace mix %1 and phosphate from %2 in one bottle settle out: keep them in two bottles.</source>
        <translation>Die Spurenelement-Mischung %1 und Phosphat aus %2 fallen in einer Flasche aus: Bewahren Sie sie in zwei Flaschen auf.</translation>
    </message>
    <message>
        <source>%1: the table states %2 % %3, its formula gives %4 %. The planner counts from the formula.</source>
        <translation>%1: Die Tabelle nennt %2 % %3, seine Formel ergibt %4 %. Der Planer rechnet mit der Formel.</translation>
    </message>
    <message>
        <source>%1 %2 % here, %3 % in your table</source>
        <translation>%1 %2 % hier, %3 % in Ihrer Tabelle</translation>
    </message>
    <message>
        <source>a teaspoon %1 g here, %2 g in your table</source>
        <translation>ein Teelöffel %1 g hier, %2 g in Ihrer Tabelle</translation>
    </message>
    <message>
        <source>solubility %1 g here, %2 g in your table</source>
        <translation>Löslichkeit %1 g hier, %2 g in Ihrer Tabelle</translation>
    </message>
    <message>
        <source>%1 as this recipe keeps it differs from your table: %2.</source>
        <translation>%1 weicht, wie dieses Rezept es speichert, von Ihrer Tabelle ab: %2.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>%1 dGH</source>
        <translation>%1 °dGH</translation>
    </message>
    <message>
        <source>%1 dKH</source>
        <translation>%1 °dKH</translation>
    </message>
    <message>
        <source>%1 mg/L</source>
        <translation>%1 mg/l</translation>
    </message>
    <message>
        <source>%1 : 1</source>
        <translation>%1 : 1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>no solubility known</source>
        <translation>keine Löslichkeit bekannt</translation>
    </message>
    <message>
        <source>%1: %2 doses a week. Source: %3</source>
        <translation>%1: %2 Dosen pro Woche. Quelle: %3</translation>
    </message>
    <message>
        <source>Enter the ppm of %1 wanted each dose.</source>
        <translation>Geben Sie die gewünschten ppm %1 je Dosis ein.</translation>
    </message>
    <message>
        <source>The recipe cannot be scaled until its figures are complete.</source>
        <translation>Das Rezept lässt sich erst umrechnen, wenn seine Angaben vollständig sind.</translation>
    </message>
    <message>
        <source>A dose of %1 ml of stock adds %2 ppm %3.</source>
        <translation>Eine Dosis von %1 ml Stammlösung bringt %2 ppm %3.</translation>
    </message>
    <message>
        <source>The dry mix times %1 adds %2 ppm %3 each dose.</source>
        <translation>Die Trockenmischung mal %1 bringt %2 ppm %3 je Dosis.</translation>
    </message>
    <message>
        <source>The recipe adds no %1, so it cannot be scaled to it.</source>
        <translation>Das Rezept bringt kein %1, daher lässt es sich nicht darauf umrechnen.</translation>
    </message>
    <message>
        <source>Solubility used (estimate):</source>
        <translation>Genutzte Löslichkeit (Schätzung):</translation>
    </message>
    <message>
        <source>GH the doses of a week add</source>
        <translation>GH, die die Dosen einer Woche bringen</translation>
    </message>
    <message>
        <source>KH the doses of a week add</source>
        <translation>KH, die die Dosen einer Woche bringen</translation>
    </message>
    <message>
        <source>GH a dose:</source>
        <translation>GH je Dosis:</translation>
    </message>
    <message>
        <source>KH a dose:</source>
        <translation>KH je Dosis:</translation>
    </message>
    <message>
        <source>GH a week:</source>
        <translation>GH pro Woche:</translation>
    </message>
    <message>
        <source>KH a week:</source>
        <translation>KH pro Woche:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a difference from the method that rounds to 0</comment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>ScheduleTab</name>
    <message>
        <source>Save the plan as PDF</source>
        <translation>Den Plan als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Save the plan as CSV</source>
        <translation>Den Plan als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>tsp</source>
        <translation>TL</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Becken</translation>
    </message>
    <message>
        <source>&amp;New tank</source>
        <translation>&amp;Neues Becken</translation>
    </message>
    <message>
        <source>New tank</source>
        <translation>Neues Becken</translation>
    </message>
    <message>
        <source>Sa&amp;ve tank</source>
        <translation>Becken &amp;speichern</translation>
    </message>
    <message>
        <source>Save tank</source>
        <translation>Becken speichern</translation>
    </message>
    <message>
        <source>&amp;Tank:</source>
        <translation>&amp;Becken:</translation>
    </message>
    <message>
        <source>Tank name</source>
        <translation>Name des Beckens</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tank volume in litres</source>
        <translation>Beckenvolumen in Litern</translation>
    </message>
    <message>
        <source> L</source>
        <translation> l</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Net water in litres, without substrate and hardscape</source>
        <translation>Netto-Wassermenge in Litern, ohne Bodengrund und Hardscape</translation>
    </message>
    <message>
        <source>the whole volume</source>
        <translation>das ganze Volumen</translation>
    </message>
    <message>
        <source>Net water:</source>
        <translation>Netto-Wasser:</translation>
    </message>
    <message>
        <source>Doses</source>
        <translation>Dosierungen</translation>
    </message>
    <message>
        <source>Doses: what, how much and on which days</source>
        <translation>Dosierungen: was, wie viel und an welchen Tagen</translation>
    </message>
    <message>
        <source>Recipe or compound</source>
        <translation>Rezept oder Salz</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>&amp;Add dose</source>
        <translation>Dosis &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add dose</source>
        <translation>Dosis hinzufügen</translation>
    </message>
    <message>
        <source>Remove dose</source>
        <translation>Dosis entfernen</translation>
    </message>
    <message>
        <source>Water change</source>
        <translation>Wasserwechsel</translation>
    </message>
    <message>
        <source>How often the water is changed</source>
        <translation>Wie oft das Wasser gewechselt wird</translation>
    </message>
    <message>
        <source>No water change</source>
        <translation>Kein Wasserwechsel</translation>
    </message>
    <message>
        <source>Every few weeks on a weekday</source>
        <translation>Alle paar Wochen an einem Wochentag</translation>
    </message>
    <message>
        <source>Every few days from a start date</source>
        <translation>Alle paar Tage ab einem Startdatum</translation>
    </message>
    <message>
        <source>How often:</source>
        <translation>Wie oft:</translation>
    </message>
    <message>
        <source>Share of the water changed, in per cent</source>
        <translation>Anteil des gewechselten Wassers, in Prozent</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Share changed:</source>
        <translation>Gewechselter Anteil:</translation>
    </message>
    <message>
        <source>Weeks from one change to the next</source>
        <translation>Wochen von einem Wechsel zum nächsten</translation>
    </message>
    <message>
        <source>Every weeks:</source>
        <translation>Abstand, Wochen:</translation>
    </message>
    <message>
        <source>Weekday of the change</source>
        <translation>Wochentag des Wechsels</translation>
    </message>
    <message>
        <source>On weekday:</source>
        <translation>Am Wochentag:</translation>
    </message>
    <message>
        <source>Days from one change to the next</source>
        <translation>Tage von einem Wechsel zum nächsten</translation>
    </message>
    <message>
        <source>Every days:</source>
        <translation>Abstand, Tage:</translation>
    </message>
    <message>
        <source>Start date of the plan</source>
        <translation>Startdatum des Plans</translation>
    </message>
    <message>
        <source>Start date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Tap water level and daily uptake of each nutrient in ppm</source>
        <translation>Gehalt im Leitungswasser und tägliche Aufnahme jedes Nährstoffs in ppm</translation>
    </message>
    <message>
        <source>Tap water (ppm)</source>
        <translation>Leitungswasser (ppm)</translation>
    </message>
    <message>
        <source>Uptake (ppm a day)</source>
        <translation>Aufnahme (ppm pro Tag)</translation>
    </message>
    <message>
        <source>Weeks the build-up is followed</source>
        <translation>Wochen, über die die Anreicherung verfolgt wird</translation>
    </message>
    <message>
        <source>Weeks shown:</source>
        <translation>Gezeigte Wochen:</translation>
    </message>
    <message>
        <source>Dosing method whose good range is drawn</source>
        <translation>Dosiermethode, deren guter Bereich gezeichnet wird</translation>
    </message>
    <message>
        <source>No range</source>
        <translation>Kein Bereich</translation>
    </message>
    <message>
        <source>Range of:</source>
        <translation>Bereich von:</translation>
    </message>
    <message>
        <source>Nutrients drawn</source>
        <translation>Gezeichnete Nährstoffe</translation>
    </message>
    <message>
        <source>Build-up of each nutrient day by day</source>
        <translation>Anreicherung jedes Nährstoffs Tag für Tag</translation>
    </message>
    <message>
        <source>Build-up figures</source>
        <translation>Zahlen zur Anreicherung</translation>
    </message>
    <message>
        <source>Level on day:</source>
        <translation>Gehalt am Tag:</translation>
    </message>
    <message>
        <source>Day whose level is shown</source>
        <translation>Tag, dessen Gehalt gezeigt wird</translation>
    </message>
    <message>
        <source>Level on the chosen day</source>
        <translation>Gehalt am gewählten Tag</translation>
    </message>
    <message>
        <source>&amp;Print plan...</source>
        <translation>Plan &amp;drucken...</translation>
    </message>
    <message>
        <source>Print plan</source>
        <translation>Plan drucken</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Als CS&amp;V speichern...</translation>
    </message>
    <message>
        <source>The tank file %1 could not be read: %2</source>
        <translation>Die Beckendatei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The tank file %1 was left out: it names no tank.</source>
        <translation>Die Beckendatei %1 wurde ausgelassen: Sie nennt kein Becken.</translation>
    </message>
    <message>
        <source>The tank file %1 was left out: &quot;%2&quot; for %3 in [%4] is not a number the planner can use.</source>
        <translation>Die Beckendatei %1 wurde ausgelassen: „%2“ für %3 in [%4] ist keine Zahl, mit der der Planer rechnen kann.</translation>
    </message>
    <message>
        <source>The tank file %1 was left out: &quot;%2&quot; for %3 in [%4] is none of the words it may be.</source>
        <translation>Die Beckendatei %1 wurde ausgelassen: „%2“ für %3 in [%4] ist keines der erlaubten Wörter.</translation>
    </message>
    <message>
        <source>The tank file %1 was left out: &quot;%2&quot; for %3 in [%4] is not a date written yyyy-mm-dd.</source>
        <translation>Die Beckendatei %1 wurde ausgelassen: „%2“ für %3 in [%4] ist kein Datum der Form yyyy-mm-dd.</translation>
    </message>
    <message>
        <source>The tank file %1 was left out: its schedule cannot be followed.</source>
        <translation>Die Beckendatei %1 wurde ausgelassen: Ihr Plan lässt sich nicht einhalten.</translation>
    </message>
    <message>
        <source>My tank</source>
        <translation>Mein Becken</translation>
    </message>
    <message>
        <source>Recipe or compound dosed</source>
        <translation>Dosiertes Rezept oder Salz</translation>
    </message>
    <message>
        <source>Recipe: %1</source>
        <translation>Rezept: %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>Unit of the amount</source>
        <translation>Einheit der Menge</translation>
    </message>
    <message>
        <source>This schedule cannot be followed: a water change every few weeks or days needs a start date, and no amount may be below 0.</source>
        <translation>Dieser Plan lässt sich nicht einhalten: Ein Wasserwechsel alle paar Wochen oder Tage braucht ein Startdatum, und keine Menge darf unter 0 liegen.</translation>
    </message>
    <message>
        <source>Add a dose, a tap water level or an uptake to see the build-up.</source>
        <translation>Fügen Sie eine Dosis, einen Gehalt im Leitungswasser oder eine Aufnahme hinzu, um die Anreicherung zu sehen.</translation>
    </message>
    <message>
        <source>%1 settles at %2 ppm just before a water change and %3 ppm just after it, %4 ppm on average over the %5-day cycle.</source>
        <translation>%1 pendelt sich bei %2 ppm kurz vor einem Wasserwechsel und %3 ppm kurz danach ein, im Mittel %4 ppm über den Zyklus von %5 Tagen.</translation>
    </message>
    <message>
        <source>%1 comes within 5 % of that level after %2 water changes.</source>
        <translation>%1 liegt nach %2 Wasserwechseln innerhalb von 5 % dieses Werts.</translation>
    </message>
    <message>
        <source>The doses of %1 do not repeat with the water changes, so its cycle is irregular: over the last full %2-day period it goes from %3 ppm up to %4 ppm, %5 ppm on average.</source>
        <translation>Die Dosierungen von %1 wiederholen sich nicht im Takt der Wasserwechsel, daher ist der Zyklus unregelmäßig: Im letzten vollen Zeitraum von %2 Tagen geht es von %3 ppm bis %4 ppm, im Mittel %5 ppm.</translation>
    </message>
    <message>
        <source>%1 keeps rising, by %2 ppm a week, since no water is changed.</source>
        <translation>%1 steigt weiter, um %2 ppm pro Woche, da kein Wasser gewechselt wird.</translation>
    </message>
    <message>
        <source>Without a water change %1 stays between %2 ppm and %3 ppm, %4 ppm on average.</source>
        <translation>Ohne Wasserwechsel bleibt %1 zwischen %2 ppm und %3 ppm, im Mittel %4 ppm.</translation>
    </message>
    <message>
        <source>The plants take up more %1 than is dosed: it runs out on %2 and again in every cycle.</source>
        <translation>Die Pflanzen nehmen mehr %1 auf, als dosiert wird: Es geht am %2 aus und danach in jedem Zyklus wieder.</translation>
    </message>
    <message>
        <source>The plants take up more %1 than is dosed: it runs out on %2.</source>
        <translation>Die Pflanzen nehmen mehr %1 auf, als dosiert wird: Es geht am %2 aus.</translation>
    </message>
    <message>
        <source>%1 %2 ppm</source>
        <translation>%1 %2 ppm</translation>
    </message>
    <message>
        <source>After the day&apos;s change and doses: %1.</source>
        <translation>Nach Wechsel und Dosierung des Tages: %1.</translation>
    </message>
    <message>
        <source>The tank needs a name before it can be saved.</source>
        <translation>Das Becken braucht einen Namen, bevor es gespeichert werden kann.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Salz</translation>
    </message>
    <message>
        <source>Water change (%)</source>
        <translation>Wasserwechsel (%)</translation>
    </message>
    <message>
        <source>%1, every %2 weeks</source>
        <translation>%1, alle %2 Wochen</translation>
    </message>
    <message>
        <source>Every %1 days from %2</source>
        <translation>Alle %1 Tage ab %2</translation>
    </message>
    <message>
        <source>Dosing plan for %1</source>
        <translation>Düngeplan für %1</translation>
    </message>
    <message>
        <source>General hardness of the tap water in dGH</source>
        <translation>Gesamthärte des Leitungswassers in °dGH</translation>
    </message>
    <message>
        <source>Carbonate hardness of the tap water in dKH</source>
        <translation>Karbonathärte des Leitungswassers in °dKH</translation>
    </message>
    <message>
        <source> dGH</source>
        <translation> °dGH</translation>
    </message>
    <message>
        <source> dKH</source>
        <translation> °dKH</translation>
    </message>
    <message>
        <source>Tap &amp;hardness:</source>
        <translation>Lei&amp;tungswasserhärte:</translation>
    </message>
    <message>
        <source>%1 settles at %2 just before a water change and %3 just after it, %4 on average over the %5-day cycle.</source>
        <translation>%1 pendelt sich bei %2 kurz vor einem Wasserwechsel und %3 kurz danach ein, im Mittel %4 über den Zyklus von %5 Tagen.</translation>
    </message>
    <message>
        <source>The doses of %1 do not repeat with the water changes, so its cycle is irregular: over the last full %2-day period it goes from %3 up to %4, %5 on average.</source>
        <translation>Die Dosierungen von %1 wiederholen sich nicht im Takt der Wasserwechsel, daher ist der Zyklus unregelmäßig: Im letzten vollen Zeitraum von %2 Tagen geht es von %3 bis %4, im Mittel %5.</translation>
    </message>
    <message>
        <source>%1 keeps rising, by %2 a week, since no water is changed.</source>
        <translation>%1 steigt weiter, um %2 pro Woche, da kein Wasser gewechselt wird.</translation>
    </message>
    <message>
        <source>Without a water change %1 stays between %2 and %3, %4 on average.</source>
        <translation>Ohne Wasserwechsel bleibt %1 zwischen %2 und %3, im Mittel %4.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>D&amp;elete tank</source>
        <translation>Becken &amp;löschen</translation>
    </message>
    <message>
        <source>Delete tank</source>
        <translation>Becken löschen</translation>
    </message>
    <message>
        <source>A tank named %1 is kept already, in %2. Choose another name, or open that tank to change it.</source>
        <translation>Ein Becken namens %1 gibt es schon, in %2. Wählen Sie einen anderen Namen oder öffnen Sie dieses Becken, um es zu ändern.</translation>
    </message>
    <message>
        <source>The tank was saved as %1, but its old file %2 could not be deleted: %3</source>
        <translation>Das Becken wurde als %1 gespeichert, aber seine alte Datei %2 konnte nicht gelöscht werden: %3</translation>
    </message>
    <message>
        <source>Delete the tank %1? Its file %2 is removed for good.</source>
        <translation>Das Becken %1 löschen? Seine Datei %2 wird endgültig entfernt.</translation>
    </message>
    <message>
        <source>The tank %1 was not deleted: its file %2 could not be removed: %3</source>
        <translation>Das Becken %1 wurde nicht gelöscht: Seine Datei %2 konnte nicht entfernt werden: %3</translation>
    </message>
</context>
<context>
    <name>TColorButton</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TGuideWindow</name>
    <message>
        <source>Verdantide guide</source>
        <translation>Verdantide-Anleitung</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>How to read the results and use them in your aquarium. Tab moves between the links in the text and Enter opens one in your web browser.</source>
        <translation>Wie Sie die Ergebnisse lesen und in Ihrem Aquarium nutzen. Tab springt zwischen den Links im Text, Enter öffnet einen im Webbrowser.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the guide window (Esc).</source>
        <translation>Schließt das Fenster der Anleitung (Esc).</translation>
    </message>
    <message>
        <source>Cannot open the guide %1: %2</source>
        <translation>Die Anleitung %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>TLinkLabel</name>
    <message>
        <source>Cannot open %1: File not found</source>
        <translation>%1 kann nicht geöffnet werden: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>TNumEdit</name>
    <message>
        <source>This field takes 1 decimal, and it is there already</source>
        <translation>Dieses Feld nimmt 1 Nachkommastelle, und sie ist schon da</translation>
    </message>
    <message>
        <source>This field takes %1 decimals, and they are there already</source>
        <translation>Dieses Feld nimmt %1 Nachkommastellen, und sie sind schon da</translation>
    </message>
    <message>
        <source>A fraction takes whole numbers only: no decimal mark or exponent</source>
        <translation>Ein Bruch nimmt nur ganze Zahlen: kein Dezimalzeichen und kein Exponent</translation>
    </message>
    <message>
        <source>This field takes whole numbers: no decimal mark</source>
        <translation>Dieses Feld nimmt ganze Zahlen: kein Dezimalzeichen</translation>
    </message>
    <message>
        <source>The number has its decimal mark already</source>
        <translation>Die Zahl hat ihr Dezimalzeichen schon</translation>
    </message>
    <message>
        <source>The exponent (E) takes whole numbers: no decimal mark</source>
        <translation>Der Exponent (E) nimmt ganze Zahlen: kein Dezimalzeichen</translation>
    </message>
    <message>
        <source>The number has its exponent (E) already</source>
        <translation>Die Zahl hat ihren Exponenten (E) schon</translation>
    </message>
    <message>
        <source>An exponent (E) needs a number before it</source>
        <translation>Vor einem Exponenten (E) muss eine Zahl stehen</translation>
    </message>
    <message>
        <source>The number has its fraction already</source>
        <translation>Die Zahl hat ihren Bruch schon</translation>
    </message>
    <message>
        <source>A fraction&apos;s line needs a number above it, as in 1/4</source>
        <translation>Über dem Bruchstrich muss eine Zahl stehen, wie in 1/4</translation>
    </message>
    <message>
        <source>A blank only stands between a whole number and its fraction, as in 1 1/2</source>
        <translation>Ein Leerzeichen steht nur zwischen einer ganzen Zahl und ihrem Bruch, wie in 1 1/2</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 below its line</source>
        <translation>Unter dem Bruchstrich darf keine 0 stehen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not fit into the number here</source>
        <translation>„%1“ passt hier nicht in die Zahl</translation>
    </message>
    <message>
        <source>Only the teaspoon and tablespoon fields take fractions: type a decimal number here</source>
        <translation>Nur die Felder für Teelöffel und Esslöffel nehmen Brüche: Geben Sie hier eine Dezimalzahl ein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of a number: this field takes digits, a decimal mark and fractions such as 1/4 or 1 1/2</source>
        <translation>„%1“ gehört nicht zu einer Zahl: Dieses Feld nimmt Ziffern, ein Dezimalzeichen und Brüche wie 1/4 oder 1 1/2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of a number: this field takes digits and a decimal mark</source>
        <translation>„%1“ gehört nicht zu einer Zahl: Dieses Feld nimmt Ziffern und ein Dezimalzeichen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of a number: this field takes digits</source>
        <translation>„%1“ gehört nicht zu einer Zahl: Dieses Feld nimmt Ziffern</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>teaspoons</source>
        <translation>Teelöffel</translation>
    </message>
    <message>
        <source>tablespoons</source>
        <translation>Esslöffel</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>degrees of KH</source>
        <translation>Grad KH</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>This field takes no minus sign: what it holds is never below 0</source>
        <translation>Dieses Feld nimmt kein Minuszeichen: Sein Wert liegt nie unter 0</translation>
    </message>
    <message>
        <source>This field takes no minus sign: there is nothing below 0 %1</source>
        <translation>Dieses Feld nimmt kein Minuszeichen: Es gibt nichts unter 0 %1</translation>
    </message>
    <message>
        <source>The clipboard holds no number</source>
        <translation>Die Zwischenablage enthält keine Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no number</source>
        <translation>„%1“ enthält keine Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has two decimal marks: paste a number with one and no digit grouping</source>
        <translation>„%1“ hat zwei Dezimalzeichen: Fügen Sie eine Zahl mit einem und ohne Tausendertrennzeichen ein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than one number: copy only the one for this field</source>
        <translation>„%1“ enthält mehr als eine Zahl: Kopieren Sie nur die für dieses Feld</translation>
    </message>
    <message>
        <source>%1 is grams: paste it into the grams field</source>
        <translation>%1 sind Gramm: Fügen Sie es in das Feld für Gramm ein</translation>
    </message>
    <message>
        <source>%1 is teaspoons: paste it into the teaspoons field</source>
        <translation>%1 sind Teelöffel: Fügen Sie es in das Feld für Teelöffel ein</translation>
    </message>
    <message>
        <source>%1 is tablespoons: paste it into the tablespoons field</source>
        <translation>%1 sind Esslöffel: Fügen Sie es in das Feld für Esslöffel ein</translation>
    </message>
    <message>
        <source>%1 is ml: paste it into an ml field</source>
        <translation>%1 sind ml: Fügen Sie es in ein Feld für ml ein</translation>
    </message>
    <message>
        <source>%1 is gallons: paste it into a gallons field</source>
        <translation>%1 sind Gallonen: Fügen Sie es in ein Feld für Gallonen ein</translation>
    </message>
    <message>
        <source>%1 is liters: paste it into a liters field</source>
        <translation>%1 sind Liter: Fügen Sie es in ein Feld für Liter ein</translation>
    </message>
    <message>
        <source>%1 is degrees of KH: paste it into a KH (degrees) field</source>
        <translation>%1 sind °dKH: Fügen Sie es in ein Feld für KH (°dH) ein</translation>
    </message>
    <message>
        <source>%1 is ppm: paste it into a ppm field</source>
        <translation>%1 sind ppm: Fügen Sie es in ein Feld für ppm ein</translation>
    </message>
    <message>
        <source>%1 is pH: paste it into a pH field</source>
        <translation>%1 ist ein pH: Fügen Sie es in ein Feld für pH ein</translation>
    </message>
    <message>
        <source>%1 is a fraction: only the teaspoon and tablespoon fields take fractions</source>
        <translation>%1 ist ein Bruch: Nur die Felder für Teelöffel und Esslöffel nehmen Brüche</translation>
    </message>
    <message>
        <source>%1 is negative: what this field holds is never below 0</source>
        <translation>%1 ist negativ: Der Wert dieses Felds liegt nie unter 0</translation>
    </message>
    <message>
        <source>%1 is negative: there is nothing below 0 %2</source>
        <translation>%1 ist negativ: Es gibt nichts unter 0 %2</translation>
    </message>
    <message>
        <source>%1 has decimals: this field takes whole numbers</source>
        <translation>%1 hat Nachkommastellen: Dieses Feld nimmt ganze Zahlen</translation>
    </message>
    <message>
        <source>%1 has more decimals than the 1 this field takes</source>
        <translation>%1 hat mehr Nachkommastellen als die 1, die dieses Feld nimmt</translation>
    </message>
    <message>
        <source>%1 has more decimals than the %2 this field takes</source>
        <translation>%1 hat mehr Nachkommastellen als die %2, die dieses Feld nimmt</translation>
    </message>
</context>
<context>
    <name>WaterTab</name>
    <message>
        <source>The temperature is below 0 C, where the pK1 table starts; no correction is made.</source>
        <translation>Die Temperatur liegt unter 0 °C, wo die pK1-Tabelle beginnt; es wird nicht korrigiert.</translation>
    </message>
    <message>
        <source>The temperature is above 30 C, where the pK1 table ends; no correction is made.</source>
        <translation>Die Temperatur liegt über 30 °C, wo die pK1-Tabelle endet; es wird nicht korrigiert.</translation>
    </message>
    <message>
        <source>The temperature is not a number; no correction is made.</source>
        <translation>Die Temperatur ist keine Zahl; es wird nicht korrigiert.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Compounds at hand, grams for the volume</source>
        <translation>Vorhandene Salze, Gramm für das Volumen</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Salz</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>Grams of %1</source>
        <translation>Gramm %1</translation>
    </message>
    <message>
        <source>Keep the grams of %1 while solving</source>
        <translation>Die Gramm %1 beim Berechnen festhalten</translation>
    </message>
    <message>
        <source>Wanted water</source>
        <translation>Gewünschtes Wasser</translation>
    </message>
    <message>
        <source>Volume of change water</source>
        <translation>Volumen des Wechselwassers</translation>
    </message>
    <message>
        <source>&amp;Volume, litres:</source>
        <translation>&amp;Volumen, Liter:</translation>
    </message>
    <message>
        <source>&amp;GH with a Ca:Mg mass ratio</source>
        <translation>&amp;GH mit Ca:Mg-Massenverhältnis</translation>
    </message>
    <message>
        <source>Ca and Mg in mg/&amp;L</source>
        <translation>Ca und Mg in mg/&amp;l</translation>
    </message>
    <message>
        <source>Wanted GH in degrees</source>
        <translation>Gewünschte GH in °dH</translation>
    </message>
    <message>
        <source>Wanted calcium to magnesium by mass, calcium per part of magnesium</source>
        <translation>Gewünschtes Verhältnis Calcium zu Magnesium nach Masse, Calcium je Teil Magnesium</translation>
    </message>
    <message>
        <source>Wanted calcium in mg/L</source>
        <translation>Gewünschtes Calcium in mg/l</translation>
    </message>
    <message>
        <source>Wanted magnesium in mg/L</source>
        <translation>Gewünschtes Magnesium in mg/l</translation>
    </message>
    <message>
        <source>Wanted KH in degrees</source>
        <translation>Gewünschte KH in °dH</translation>
    </message>
    <message>
        <source>G&amp;H, degrees:</source>
        <translation>G&amp;H, °dH:</translation>
    </message>
    <message>
        <source>Ca:Mg by mass, &amp;x to 1:</source>
        <translation>Ca:Mg nach Masse, &amp;x zu 1:</translation>
    </message>
    <message>
        <source>Magnesi&amp;um, mg/L:</source>
        <translation>Magnesi&amp;um, mg/l:</translation>
    </message>
    <message>
        <source>&amp;KH, degrees:</source>
        <translation>&amp;KH, °dH:</translation>
    </message>
    <message>
        <source>A wanted figure of 0 is not aimed at.</source>
        <translation>Ein gewünschter Wert von 0 wird nicht angestrebt.</translation>
    </message>
    <message>
        <source>S&amp;olve for the wanted water</source>
        <translation>Für das gewünschte Wasser &amp;berechnen</translation>
    </message>
    <message>
        <source>Solve the grams for the wanted water</source>
        <translation>Die Gramm für das gewünschte Wasser berechnen</translation>
    </message>
    <message>
        <source>What the mix gives</source>
        <translation>Was die Mischung ergibt</translation>
    </message>
    <message>
        <source>GH of the mix</source>
        <translation>GH der Mischung</translation>
    </message>
    <message>
        <source>KH of the mix</source>
        <translation>KH der Mischung</translation>
    </message>
    <message>
        <source>Calcium of the mix</source>
        <translation>Calcium der Mischung</translation>
    </message>
    <message>
        <source>Magnesium of the mix</source>
        <translation>Magnesium der Mischung</translation>
    </message>
    <message>
        <source>Calcium to magnesium of the mix</source>
        <translation>Calcium zu Magnesium der Mischung</translation>
    </message>
    <message>
        <source>Dosing method whose ranges judge the ions</source>
        <translation>Dosiermethode, an deren Bereichen die Ionen gemessen werden</translation>
    </message>
    <message>
        <source>Sodium of the mix</source>
        <translation>Natrium der Mischung</translation>
    </message>
    <message>
        <source>Potassium of the mix</source>
        <translation>Kalium der Mischung</translation>
    </message>
    <message>
        <source>Sulphate of the mix</source>
        <translation>Sulfat der Mischung</translation>
    </message>
    <message>
        <source>Chloride of the mix</source>
        <translation>Chlorid der Mischung</translation>
    </message>
    <message>
        <source>Dissolved solids of the mix</source>
        <translation>Gelöste Stoffe der Mischung</translation>
    </message>
    <message>
        <source>GH:</source>
        <translation>GH:</translation>
    </message>
    <message>
        <source>KH:</source>
        <translation>KH:</translation>
    </message>
    <message>
        <source>Calcium:</source>
        <translation>Calcium:</translation>
    </message>
    <message>
        <source>Magnesium:</source>
        <translation>Magnesium:</translation>
    </message>
    <message>
        <source>Ca:Mg:</source>
        <translation>Ca:Mg:</translation>
    </message>
    <message>
        <source>&amp;Dosing method&apos;s ranges:</source>
        <translation>Dosier&amp;methode:</translation>
    </message>
    <message>
        <source>Sodium:</source>
        <translation>Natrium:</translation>
    </message>
    <message>
        <source>Potassium:</source>
        <translation>Kalium:</translation>
    </message>
    <message>
        <source>Sulphate:</source>
        <translation>Sulfat:</translation>
    </message>
    <message>
        <source>Chloride:</source>
        <translation>Chlorid:</translation>
    </message>
    <message>
        <source>Dissolved solids:</source>
        <translation>Gelöste Stoffe:</translation>
    </message>
    <message>
        <source>What the solve reached</source>
        <translation>Was die Berechnung erreicht hat</translation>
    </message>
    <message>
        <source>Cautions on the compounds</source>
        <translation>Hinweise zu den Salzen</translation>
    </message>
    <message>
        <source>CO2 from a pH and KH reading</source>
        <translation>CO2 aus gemessenem pH und KH</translation>
    </message>
    <message>
        <source>pH reading</source>
        <translation>Gemessener pH</translation>
    </message>
    <message>
        <source>KH reading in degrees</source>
        <translation>Gemessene KH in °dH</translation>
    </message>
    <message>
        <source>Correct for the water&apos;s &amp;temperature, C:</source>
        <translation>Auf Wasser&amp;temperatur korrigieren, °C:</translation>
    </message>
    <message>
        <source>Correct the CO2 for the water&apos;s temperature</source>
        <translation>Das CO2 auf die Wassertemperatur korrigieren</translation>
    </message>
    <message>
        <source>Water temperature in degrees Celsius</source>
        <translation>Wassertemperatur in Grad Celsius</translation>
    </message>
    <message>
        <source>CO2 as the CO2 page gives it</source>
        <translation>CO2, wie es die CO2-Seite angibt</translation>
    </message>
    <message>
        <source>CO2 corrected for temperature</source>
        <translation>CO2 auf die Temperatur korrigiert</translation>
    </message>
    <message>
        <source>Corrected less the page&apos;s CO2</source>
        <translation>Korrigiert minus CO2 der Seite</translation>
    </message>
    <message>
        <source>CO2 when the readings are off</source>
        <translation>CO2 bei ungenauen Messwerten</translation>
    </message>
    <message>
        <source>&amp;pH:</source>
        <translation>&amp;pH:</translation>
    </message>
    <message>
        <source>KH, d&amp;egrees:</source>
        <translation>KH, °&amp;dH:</translation>
    </message>
    <message>
        <source>As the CO2 page, 3 x KH x 10^(7 - pH):</source>
        <translation>Wie die CO2-Seite, 3 x KH x 10^(7 - pH):</translation>
    </message>
    <message>
        <source>Corrected for temperature:</source>
        <translation>Temperaturkorrigiert:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Unterschied:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Streuung:</translation>
    </message>
    <message>
        <source>Calcium: %1 mg/L wanted and reached.</source>
        <translation>Calcium: %1 mg/l gewünscht und erreicht.</translation>
    </message>
    <message>
        <source>Magnesium: %1 mg/L wanted and reached.</source>
        <translation>Magnesium: %1 mg/l gewünscht und erreicht.</translation>
    </message>
    <message>
        <source>KH: %1 degrees wanted and reached.</source>
        <translation>KH: %1 °dH gewünscht und erreicht.</translation>
    </message>
    <message>
        <source>Calcium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L short.</source>
        <translation>Calcium: %1 mg/l gewünscht, %2 mg/l erreicht, %3 mg/l zu wenig.</translation>
    </message>
    <message>
        <source>Magnesium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L short.</source>
        <translation>Magnesium: %1 mg/l gewünscht, %2 mg/l erreicht, %3 mg/l zu wenig.</translation>
    </message>
    <message>
        <source>KH: %1 degrees wanted, %2 reached, %3 degrees short.</source>
        <translation>KH: %1 °dH gewünscht, %2 erreicht, %3 °dH zu wenig.</translation>
    </message>
    <message>
        <source>Calcium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L over.</source>
        <translation>Calcium: %1 mg/l gewünscht, %2 mg/l erreicht, %3 mg/l zu viel.</translation>
    </message>
    <message>
        <source>Magnesium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L over.</source>
        <translation>Magnesium: %1 mg/l gewünscht, %2 mg/l erreicht, %3 mg/l zu viel.</translation>
    </message>
    <message>
        <source>KH: %1 degrees wanted, %2 reached, %3 degrees over.</source>
        <translation>KH: %1 °dH gewünscht, %2 erreicht, %3 °dH zu viel.</translation>
    </message>
    <message>
        <source>no compound the planner knows</source>
        <translation>kein dem Planer bekanntes Salz</translation>
    </message>
    <message>
        <source>No compound at hand carries calcium, so %1 mg/L cannot be reached; %2 would reach it.</source>
        <translation>Kein vorhandenes Salz enthält Calcium, daher sind %1 mg/l nicht erreichbar; mit %2 ginge es.</translation>
    </message>
    <message>
        <source>No compound at hand carries magnesium, so %1 mg/L cannot be reached; %2 would reach it.</source>
        <translation>Kein vorhandenes Salz enthält Magnesium, daher sind %1 mg/l nicht erreichbar; mit %2 ginge es.</translation>
    </message>
    <message>
        <source>No compound at hand carries carbonate hardness, so KH %1 cannot be reached; %2 would reach it.</source>
        <translation>Kein vorhandenes Salz bringt Karbonathärte, daher ist KH %1 nicht erreichbar; mit %2 ginge es.</translation>
    </message>
    <message>
        <source>Nothing is wanted: type a GH, calcium, magnesium or KH above 0.</source>
        <translation>Nichts gewünscht: Geben Sie GH, Calcium, Magnesium oder KH über 0 ein.</translation>
    </message>
    <message>
        <source>%1 dGH, %2 ppm as CaCO3</source>
        <translation>%1 °dGH, %2 ppm als CaCO3</translation>
    </message>
    <message>
        <source>%1 dKH, %2 ppm as CaCO3</source>
        <translation>%1 °dKH, %2 ppm als CaCO3</translation>
    </message>
    <message>
        <source>%1 mg/L</source>
        <translation>%1 mg/l</translation>
    </message>
    <message>
        <source>%1 mg/L, below the %2 range of %3-%4 mg/L</source>
        <translation>%1 mg/l, unter %3-%4 mg/l (%2)</translation>
    </message>
    <message>
        <source>%1 mg/L, above the %2 range of %3-%4 mg/L</source>
        <translation>%1 mg/l, über %3-%4 mg/l (%2)</translation>
    </message>
    <message>
        <source>%1 mg/L, within the %2 range of %3-%4 mg/L</source>
        <translation>%1 mg/l, innerhalb %3-%4 mg/l (%2)</translation>
    </message>
    <message>
        <source>%1:1 by mass, %2:1 by moles</source>
        <translation>%1:1 nach Masse, %2:1 molar</translation>
    </message>
    <message>
        <source>no magnesium</source>
        <translation>kein Magnesium</translation>
    </message>
    <message>
        <source>%1 mg/L without the carbonate, %2 mg/L with it</source>
        <translation>%1 mg/l ohne das Carbonat, %2 mg/l mit</translation>
    </message>
    <message>
        <source>%1 dissolves slowly and only about %2 g a litre: stir it into the change water and give it time (%3 g a litre here).</source>
        <translation>%1 löst sich langsam und nur zu etwa %2 g je Liter: Rühren Sie es ins Wechselwasser und geben Sie ihm Zeit (hier %3 g je Liter).</translation>
    </message>
    <message>
        <source>%1 at %2 g a litre is more than dissolves, about %3 g a litre.</source>
        <translation>%1 mit %2 g je Liter ist mehr, als sich löst (etwa %3 g je Liter).</translation>
    </message>
    <message>
        <source>%1 dissolves only with CO2 in the water; in plain RO water it stays a powder.</source>
        <translation>%1 löst sich nur mit CO2 im Wasser; in reinem Osmosewasser bleibt es Pulver.</translation>
    </message>
    <message>
        <source>%1 adds %2 mg/L of sodium with each dKH it gives, %3 mg/L here.</source>
        <translation>%1 bringt mit jedem °dKH %2 mg/l Natrium, hier %3 mg/l.</translation>
    </message>
    <message>
        <source>%1 raises the pH of the water.</source>
        <translation>%1 hebt den pH des Wassers.</translation>
    </message>
    <message>
        <source>%1 ppm</source>
        <translation>%1 ppm</translation>
    </message>
    <message>
        <source>not asked for</source>
        <translation>nicht gewünscht</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 ppm (factor %2, pK1 %3 at %4 C)</source>
        <translation>%1 ppm (Faktor %2, pK1 %3 bei %4 °C)</translation>
    </message>
    <message>
        <source>%1 ppm, %2 %</source>
        <translation>%1 ppm, %2 %</translation>
    </message>
    <message>
        <source>pH 0.1 off: %1 to %2 ppm; KH 1 degree off: %3 to %4 ppm; both: %5 to %6 ppm.</source>
        <translation>pH ±0,1: %1 bis %2 ppm; KH ±1 °dH: %3 bis %4 ppm; beides: %5 bis %6 ppm.</translation>
    </message>
    <message>
        <source>C&amp;alcium, mg/L:</source>
        <translation>C&amp;alcium, mg/l:</translation>
    </message>
    <message>
        <source>One water change of %1 is %2 % of its %3 litres: the grams are for %4 litres.</source>
        <translation>Ein Wasserwechsel im Becken %1 ist %2 % von %3 Litern: Die Gramm gelten für %4 Liter.</translation>
    </message>
    <message>
        <source>The tank %1 has no water change in the Schedule part, so the grams are for the litres typed.</source>
        <translation>Das Becken %1 hat im Wochenplan keinen Wasserwechsel, daher gelten die Gramm für die eingegebenen Liter.</translation>
    </message>
    <message>
        <source>No tank is known in the Schedule part, so the grams are for the litres typed.</source>
        <translation>Im Wochenplan ist kein Becken angelegt, daher gelten die Gramm für die eingegebenen Liter.</translation>
    </message>
    <message>
        <source>&amp;For the litres typed</source>
        <translation>&amp;Für eingegebene Liter</translation>
    </message>
    <message>
        <source>Grams for the litres of change water typed</source>
        <translation>Gramm für die eingegebenen Liter Wechselwasser</translation>
    </message>
    <message>
        <source>For one &amp;water change of the tank</source>
        <translation>Je &amp;Wasserwechsel des Beckens</translation>
    </message>
    <message>
        <source>Grams for one water change of the tank in the Schedule part</source>
        <translation>Gramm für einen Wasserwechsel des Beckens aus dem Wochenplan</translation>
    </message>
    <message>
        <source>Volume of one water change</source>
        <translation>Volumen eines Wasserwechsels</translation>
    </message>
    <message>
        <source>Source of the method&apos;s ranges</source>
        <translation>Quelle der Bereiche der Methode</translation>
    </message>
    <message>
        <source>The ranges of the %1 are given by %2.</source>
        <translation>Quelle der Bereiche von %1: %2.</translation>
    </message>
</context>
</TS>
