<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutPage</name>
    <message>
        <source>For more information about this calculator, and information about how to use the results in your aquarium, please visit</source>
        <translation>Para más información sobre esta calculadora y sobre cómo usar los resultados en su acuario, visite</translation>
    </message>
    <message>
        <source>Written for planted-tank keepers by the Verdantide developers</source>
        <translation>Para acuaristas de acuarios plantados, del equipo de Verdantide</translation>
    </message>
    <message>
        <source>Opens the guide to the results in a window of Verdantide&apos;s own; F1 opens it from any page.</source>
        <translation>Abre la guía de los resultados en una ventana propia de Verdantide; F1 la abre desde cualquier página.</translation>
    </message>
    <message>
        <source>A planted aquarium under rays of light: stem plants with red tips, rosette plants, driftwood and stones on gravel, a carpet plant in front, a small shoal of tetras and a column of CO2 bubbles rising through the water.</source>
        <translation>Un acuario plantado bajo rayos de luz: plantas de tallo con puntas rojas, plantas de roseta, un tronco y piedras sobre grava, una planta tapizante delante, un pequeño cardumen de tetras y una columna de burbujas de CO2 que sube por el agua.</translation>
    </message>
    <message>
        <source>Verdantide</source>
        <translation>Verdantide</translation>
    </message>
    <message>
        <source>Photograph of a planted aquarium</source>
        <translation>Fotografía de un acuario plantado</translation>
    </message>
    <message>
        <source>Fernlight</source>
        <translation>Fernlight</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Verdantide is free to use and to pass on to other aquarium keepers, as long as it is passed on whole, unchanged and free of charge. It comes with no warranty of any kind: the figures are estimates, so check them against your own water tests and watch your fish and plants before and after every change you make to the tank.</source>
        <translation>Verdantide se puede usar y pasar libremente a otros acuaristas, siempre que se pase completo, sin cambios y gratis. No tiene garantía de ningún tipo: las cifras son estimaciones, así que compruébelas con sus propios test de agua y observe sus peces y plantas antes y después de cada cambio que haga en el acuario.</translation>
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
        <translation>Cambio de agua</translation>
    </message>
    <message>
        <source>Build-up of the nutrients</source>
        <translation>Acumulación de los nutrientes</translation>
    </message>
    <message>
        <source>Days from the start</source>
        <translation>Días desde el inicio</translation>
    </message>
    <message>
        <source>No build-up to show</source>
        <translation>No hay acumulación que mostrar</translation>
    </message>
    <message>
        <source>Day %1, %2: %3 ppm</source>
        <translation>Día %1, %2: %3 ppm</translation>
    </message>
    <message>
        <source>Day %1, %2: %3</source>
        <translation>Día %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>BuildUpTableModel</name>
    <message>
        <source>less than %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>Water change: %1 ppm before it, %2 ppm after it</source>
        <translation>Cambio de agua: %1 ppm antes, %2 ppm después</translation>
    </message>
    <message>
        <source>%1 (ppm)</source>
        <translation>%1 (ppm)</translation>
    </message>
    <message>
        <source>Day %1, %2</source>
        <translation>Día %1, %2</translation>
    </message>
    <message>
        <source>%1 dGH</source>
        <translation>%1 dGH</translation>
    </message>
    <message>
        <source>%1 dKH</source>
        <translation>%1 dKH</translation>
    </message>
    <message>
        <source>%1 ppm</source>
        <translation>%1 ppm</translation>
    </message>
    <message>
        <source>GH (dGH)</source>
        <translation>GH (dGH)</translation>
    </message>
    <message>
        <source>KH (dKH)</source>
        <translation>KH (dKH)</translation>
    </message>
    <message>
        <source>Water change: %1 before it, %2 after it</source>
        <translation>Cambio de agua: %1 antes, %2 después</translation>
    </message>
</context>
<context>
    <name>CO2Page</name>
    <message>
        <source>Degassed pH: a glass of tank water left in room air (or shaken) until its pH stops rising. Each pH unit the tank stands below it is ten times the CO2 of that water, set on the Preferences page. No KH test needed.</source>
        <translation>pH en reposo: un vaso de agua del acuario dejado al aire de la habitación (o agitado) hasta que su pH deja de subir, ya desgasificado. Cada unidad de pH que el acuario queda por debajo equivale a diez veces el CO2 de esa agua, fijado en la página Preferencias. No hace falta test de KH.</translation>
    </message>
    <message>
        <source>Calculate CO2 Level</source>
        <translation>Calcular nivel de CO2</translation>
    </message>
    <message>
        <source>Calculate Target pH</source>
        <translation>Calcular pH objetivo</translation>
    </message>
    <message>
        <source>Estimate CO2 from pH drop</source>
        <translation>Estimar CO2 por caída de pH</translation>
    </message>
    <message>
        <source>Measured pH</source>
        <translation>pH medido</translation>
    </message>
    <message>
        <source>Measured KH (degrees)</source>
        <translation>KH medida (grados)</translation>
    </message>
    <message>
        <source>Measured KH (ppm)</source>
        <translation>KH medida (ppm)</translation>
    </message>
    <message>
        <source>Calculated CO2 (ppm)</source>
        <translation>CO2 calculado (ppm)</translation>
    </message>
    <message>
        <source>Desired CO2 (ppm)</source>
        <translation>CO2 deseado (ppm)</translation>
    </message>
    <message>
        <source>Target pH</source>
        <translation>pH objetivo</translation>
    </message>
    <message>
        <source>Tank pH</source>
        <translation>pH del acuario</translation>
    </message>
    <message>
        <source>Degassed pH</source>
        <translation>pH en reposo</translation>
    </message>
    <message>
        <source>CO2 from pH drop (ppm)</source>
        <translation>CO2 por caída de pH (ppm)</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>CO2 from pH drop</source>
        <translation>CO2 por caída de pH</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>CO2 Chart</source>
        <translation>Tabla de CO2</translation>
    </message>
    <message>
        <source>CO2 in ppm for each pH (columns) and KH in degrees (rows)</source>
        <translation>CO2 en ppm para cada pH (columnas) y KH en grados (filas)</translation>
    </message>
</context>
<context>
    <name>Compounds</name>
    <message>
        <source>Potassium nitrate</source>
        <translation>Nitrato de potasio</translation>
    </message>
    <message>
        <source>Monopotassium phosphate</source>
        <translation>Fosfato monopotásico</translation>
    </message>
    <message>
        <source>Potassium sulfate</source>
        <translation>Sulfato de potasio</translation>
    </message>
    <message>
        <source>Magnesium sulfate heptahydrate (Epsom salt)</source>
        <translation>Sulfato de magnesio heptahidratado (sal de Epsom)</translation>
    </message>
    <message>
        <source>Calcium sulfate dihydrate (gypsum)</source>
        <translation>Sulfato de calcio dihidratado (yeso)</translation>
    </message>
    <message>
        <source>Calcium chloride dihydrate</source>
        <translation>Cloruro de calcio dihidratado</translation>
    </message>
    <message>
        <source>Calcium nitrate tetrahydrate</source>
        <translation>Nitrato de calcio tetrahidratado</translation>
    </message>
    <message>
        <source>Potassium chloride</source>
        <translation>Cloruro de potasio</translation>
    </message>
    <message>
        <source>Potassium bicarbonate</source>
        <translation>Bicarbonato de potasio</translation>
    </message>
    <message>
        <source>Potassium carbonate</source>
        <translation>Carbonato de potasio</translation>
    </message>
    <message>
        <source>Sodium bicarbonate (baking soda)</source>
        <translation>Bicarbonato de sodio</translation>
    </message>
    <message>
        <source>Calcium carbonate</source>
        <translation>Carbonato de calcio</translation>
    </message>
    <message>
        <source>Dipotassium phosphate</source>
        <translation>Fosfato dipotásico</translation>
    </message>
    <message>
        <source>Urea</source>
        <translation>Urea</translation>
    </message>
    <message>
        <source>Ammonium nitrate</source>
        <translation>Nitrato de amonio</translation>
    </message>
</context>
<context>
    <name>LinksPage</name>
    <message>
        <source>Tamsel&apos;s Favorite Planted Tank Links</source>
        <translation>Enlaces de Tamsel: acuario plantado</translation>
    </message>
    <message>
        <source>Articles and Information</source>
        <translation>Artículos e información</translation>
    </message>
    <message>
        <source>Commercial Sites</source>
        <translation>Sitios comerciales</translation>
    </message>
    <message>
        <source>- The encyclopaedia on aquascaping styles</source>
        <translation>- La enciclopedia de los estilos de aquascaping</translation>
    </message>
    <message>
        <source>- The Aquatic Gardeners Association: articles, journal, contest</source>
        <translation>- The Aquatic Gardeners Association: artículos, revista, concurso</translation>
    </message>
    <message>
        <source>- UK Aquatic Plant Society: forum, guides to CO2 and fertilising</source>
        <translation>- UK Aquatic Plant Society: foro, guías de CO2 y abonado</translation>
    </message>
    <message>
        <source>- Planted Tank forum: plant profiles and a friendly community</source>
        <translation>- Planted Tank: foro de acuario plantado, fichas de plantas</translation>
    </message>
    <message>
        <source>- Tropica: plant nursery with a large database of aquarium plants</source>
        <translation>- Tropica: vivero con una gran base de datos de plantas de acuario</translation>
    </message>
    <message>
        <source>- Dennerle: plants, CO2 sets and substrates</source>
        <translation>- Dennerle: plantas, equipos de CO2 y sustratos</translation>
    </message>
    <message>
        <source>- Aqua Design Amano: Nature Aquarium equipment and galleries</source>
        <translation>- Aqua Design Amano: equipos y galerías de acuario natural</translation>
    </message>
    <message>
        <source>- Seachem: fertilisers, buffers and test kits for</source>
        <translation>- Seachem: abonos, tampones y test para</translation>
    </message>
    <message>
        <source>planted and reef aquaria</source>
        <translation>acuarios plantados y acuarios de arrecife</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>it has %1 fields, not %2</source>
        <translation>tiene %1 campos, no %2</translation>
    </message>
    <message>
        <source>its %1 &quot;%2&quot; is not a number</source>
        <translation>su campo %1 «%2» no es un número</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>These lines of the [nutrients] section of %1 could not be read, so their compounds are not offered:

%2

Each line needs six fields separated by commas: Name,Compound,Target,Percent,GramsPerTsp,Solubility, the last three numbers written with &quot;.&quot;.</source>
        <translation>No se pudieron leer estas líneas de la sección de nutrientes [nutrients] de %1, así que sus compuestos no se ofrecen:

%2

Cada línea necesita seis campos separados por comas: Name,Compound,Target,Percent,GramsPerTsp,Solubility (nombre, compuesto, objetivo, porcentaje, gramos por cdta., solubilidad), los tres últimos números escritos con «.».</translation>
    </message>
    <message>
        <source>Unable to write to %1: the settings were not read at start-up, so the file is left as it is</source>
        <translation>No se puede escribir en %1: la configuración no se leyó al iniciar, así que el archivo se deja como está</translation>
    </message>
    <message>
        <source>Not saved, the settings file keeps the value it had: %1</source>
        <translation>No se ha guardado, el archivo de configuración conserva el valor que tenía: %1</translation>
    </message>
    <message>
        <source>Nutrient Calculator</source>
        <translation>Nutrientes</translation>
    </message>
    <message>
        <source>CO2 Calculator</source>
        <translation>Cálculo de CO2</translation>
    </message>
    <message>
        <source>CO2 Chart</source>
        <translation>Tabla de CO2</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Favorite Links</source>
        <translation>Enlaces</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unknown failure</source>
        <translation>Fallo desconocido</translation>
    </message>
    <message>
        <source>pH Start</source>
        <translation>pH inicial</translation>
    </message>
    <message>
        <source>pH End</source>
        <translation>pH final</translation>
    </message>
    <message>
        <source>pH Step</source>
        <translation>Paso pH</translation>
    </message>
    <message>
        <source>KH Start</source>
        <translation>KH inicial</translation>
    </message>
    <message>
        <source>KH End</source>
        <translation>KH final</translation>
    </message>
    <message>
        <source>KH Step</source>
        <translation>Paso KH</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>%1 ppm   HIGH</source>
        <translation>%1 ppm   ALTO</translation>
    </message>
    <message>
        <source>%1 ppm   Good</source>
        <translation>%1 ppm   bueno</translation>
    </message>
    <message>
        <source>%1 ppm   LOW</source>
        <translation>%1 ppm   BAJO</translation>
    </message>
    <message>
        <source>Too high</source>
        <translation>Demasiado alto</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Too low</source>
        <translation>Demasiado bajo</translation>
    </message>
    <message>
        <source>-less than %1</source>
        <translation>-menos de %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>%1 ppm %2</source>
        <translation>%1 ppm %2</translation>
    </message>
    <message>
        <source>You cannot dissolve %1 grams of %2 in %3 ml of water.  The most that would dissolve is %4 grams.<byte value="xd"/>
<byte value="xd"/>
This is based on a solubility of %2 of %5 grams per 100ml</source>
        <translation>No se pueden disolver %1 gramos de %2 en %3 ml de agua.  Lo máximo que se disolvería son %4 gramos.<byte value="xd"/>
<byte value="xd"/>
Se basa en la solubilidad de %2 de %5 gramos por 100ml</translation>
    </message>
    <message>
        <source>the stock cannot dissolve %1 g in %2 ml</source>
        <translation>la solución madre no puede disolver %1 g en %2 ml</translation>
    </message>
    <message>
        <source>less than %1 ml of stock solution (more than the %2 ml mixed)</source>
        <translation>menos de %1 ml de solución madre (más que los %2 ml preparados)</translation>
    </message>
    <message>
        <source>%1 ml of stock solution (more than the %2 ml mixed)</source>
        <translation>%1 ml de solución madre (más que los %2 ml preparados)</translation>
    </message>
    <message>
        <source>less than %1 ml of stock solution</source>
        <translation>menos de %1 ml de solución madre</translation>
    </message>
    <message>
        <source>%1 ml of stock solution</source>
        <translation>%1 ml de solución madre</translation>
    </message>
    <message>
        <source>less than %1 g</source>
        <translation>menos de %1 g</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>%1 g (about %2 tsp)</source>
        <translation>%1 g (unas %2 cdta.)</translation>
    </message>
    <message>
        <source>%1 g (less than %2 tsp)</source>
        <translation>%1 g (menos de %2 cdta.)</translation>
    </message>
    <message>
        <source>%1 (%2 ppm as %3)</source>
        <translation>%1 (%2 ppm como %3)</translation>
    </message>
    <message>
        <source>also adds %1</source>
        <translation>también aporta %1</translation>
    </message>
    <message>
        <source>the %1 is %2 ppm as %3</source>
        <translation>%1: %2 ppm como %3</translation>
    </message>
    <message>
        <source>per ml: %1</source>
        <translation>por ml: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>dangling link</source>
        <translation>enlace roto</translation>
    </message>
    <message>
        <source>the file is missing from the installation</source>
        <translation>falta el archivo en la instalación</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>too many levels of links</source>
        <translation>demasiados niveles de enlaces</translation>
    </message>
    <message>
        <source>unknown system error %1</source>
        <translation>error del sistema desconocido %1</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División de coma flotante por cero</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número válido</translation>
    </message>
    <message>
        <source>%1 must be at least 0.05</source>
        <translation>%1 debe ser al menos 0,05</translation>
    </message>
    <message>
        <source>%1 must not be above %2</source>
        <translation>%1 no debe superar %2</translation>
    </message>
    <message>
        <source>%1 gives a CO2 chart value too large to show</source>
        <translation>%1 da un valor de la tabla de CO2 demasiado grande para mostrarlo</translation>
    </message>
    <message>
        <source>%1 must be at least %2</source>
        <translation>%1 debe ser al menos %2</translation>
    </message>
    <message>
        <source>The CO2 chart would have more than 1,000,000 cells; narrow the pH or KH range</source>
        <translation>La tabla de CO2 tendría más de 1.000.000 de celdas; reduzca el rango de pH o de KH</translation>
    </message>
    <message>
        <source>Good CO2 Min must not be above Good CO2 Max</source>
        <translation>«CO2 bueno mín.» no debe superar «CO2 bueno máx.»</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>NutrientPage</name>
    <message>
        <source>NOTE:  The nutrient table gives this compound no teaspoon weight, so its amount is entered in grams only.</source>
        <translation>NOTA:  La tabla de nutrientes no da peso por cucharadita para este compuesto, así que su cantidad se introduce solo en gramos.</translation>
    </message>
    <message>
        <source>Tank size in US gallons (1 US gallon is 3.785 liters). For imperial gallons, enter the size in liters: 1 imperial gallon is 4.54609 liters.</source>
        <translation>Tamaño del acuario en galones estadounidenses (1 galón estadounidense son 3,785 litros). Para galones imperiales, introduzca el tamaño en litros: 1 galón imperial son 4,54609 litros.</translation>
    </message>
    <message>
        <source>NOTE:  Mixing nutrients using teaspoons or tablespoons is less accurate than measuring the mass in grams.  Teaspoons or Tablespoons are converted into approximate grams for calculation purposes.</source>
        <translation>NOTA:  Medir nutrientes con cucharaditas o cucharadas es menos preciso que pesar la masa en gramos.  Las cucharaditas o cucharadas se convierten en gramos aproximados para el cálculo.</translation>
    </message>
    <message>
        <source>Nutrient / Compound</source>
        <translation>Nutriente / compuesto</translation>
    </message>
    <message>
        <source>Amount of Compound</source>
        <translation>Cantidad de compuesto</translation>
    </message>
    <message>
        <source>grams      or</source>
        <translation>gramos      o</translation>
    </message>
    <message>
        <source>teaspoons    or</source>
        <translation>cucharaditas    o</translation>
    </message>
    <message>
        <source>tablespoons</source>
        <translation>cucharadas</translation>
    </message>
    <message>
        <source>Add dry compound directly to tank</source>
        <translation>Añadir el compuesto en seco al acuario</translation>
    </message>
    <message>
        <source>Amount of water to mix with:</source>
        <translation>Cantidad de agua para mezclar:</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Tank Size</source>
        <translation>Tamaño del acuario</translation>
    </message>
    <message>
        <source>gallons</source>
        <translation>galones</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>Each ML of this solution added to your tank will add</source>
        <translation>Cada ml de esta solución añadido al acuario aporta</translation>
    </message>
    <message>
        <source>The dry compound added to your tank will add</source>
        <translation>El compuesto añadido en seco al acuario aporta</translation>
    </message>
    <message>
        <source>Suggested Tank Target Level</source>
        <translation>Nivel objetivo recomendado</translation>
    </message>
    <message>
        <source>Other nutrients</source>
        <translation>Otros nutrientes</translation>
    </message>
    <message>
        <source>Wanted ppm</source>
        <translation>ppm deseadas</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Mix Stock Solution</source>
        <translation>Solución madre</translation>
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
        <translation>Cantidad de compuesto en gramos</translation>
    </message>
    <message>
        <source>Amount of compound in teaspoons</source>
        <translation>Cantidad de compuesto en cucharaditas</translation>
    </message>
    <message>
        <source>Amount of compound in tablespoons</source>
        <translation>Cantidad de compuesto en cucharadas</translation>
    </message>
    <message>
        <source>Amount of water to mix with, in ml</source>
        <translation>Cantidad de agua para mezclar, en ml</translation>
    </message>
    <message>
        <source>Tank size in US gallons</source>
        <translation>Tamaño del acuario en galones estadounidenses</translation>
    </message>
    <message>
        <source>Tank size in liters</source>
        <translation>Tamaño del acuario en litros</translation>
    </message>
    <message>
        <source>Also adds</source>
        <translation>También aporta</translation>
    </message>
    <message>
        <source>Dose for wanted ppm</source>
        <translation>Dosis para las ppm deseadas</translation>
    </message>
    <message>
        <source>Dosing &amp;Planner...</source>
        <translation>&amp;Planificador de abonado...</translation>
    </message>
    <message>
        <source>Open the dosing planner</source>
        <translation>Abrir el planificador de abonado</translation>
    </message>
    <message>
        <source>Recipes of several compounds and what each dose adds (%1)</source>
        <translation>Recetas de varios compuestos y lo que aporta cada dosis (%1)</translation>
    </message>
    <message>
        <source>Dose and wanted ppm over %1 ppm</source>
        <translation>Dosis y ppm deseadas por encima de %1 ppm</translation>
    </message>
    <message>
        <source>Over the target&apos;s %1 ppm</source>
        <translation>Por encima de las %1 ppm del objetivo</translation>
    </message>
    <message>
        <source>Wanted ppm over the target&apos;s %1 ppm</source>
        <translation>ppm deseadas por encima de las %1 ppm del objetivo</translation>
    </message>
    <message>
        <source>Table %1 %, formula %2 %</source>
        <translation>Tabla %1 %, fórmula %2 %</translation>
    </message>
    <message>
        <source>The table states %1 % %2 in %3, its formula gives %4 %. This page computes from the table&apos;s figure.</source>
        <translation>La tabla indica %1 % %2 en %3, su fórmula da %4 %. Esta página calcula con la cifra de la tabla.</translation>
    </message>
</context>
<context>
    <name>PlannerWindow</name>
    <message>
        <source>Dosing Planner</source>
        <translation>Planificador de abonado</translation>
    </message>
    <message>
        <source>Planner parts</source>
        <translation>Partes del planificador</translation>
    </message>
    <message>
        <source>&amp;Recipes</source>
        <translation>&amp;Recetas</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read when the planner opened, so nothing is saved into it.</source>
        <translation>El archivo de configuración %1 no se pudo leer al abrir el planificador, así que no se guarda nada en él.</translation>
    </message>
    <message>
        <source>Water &amp;quality</source>
        <translation>&amp;Química del agua</translation>
    </message>
    <message>
        <source>S&amp;chedule</source>
        <translation>&amp;Calendario</translation>
    </message>
    <message>
        <source>In the settings file %1, section [%2], %3=%4 is not a number of ppm of 0 or more; the shipped figure is used.</source>
        <translation>En el archivo de configuración %1, sección [%2], %3=%4 no es un número de ppm de 0 o más; se usa la cifra incluida.</translation>
    </message>
    <message>
        <source>In the settings file %1, section [%2], %3=%4 is not a whole number of doses a week from 1 to 1000; the shipped figure is used.</source>
        <translation>En el archivo de configuración %1, sección [%2], %3=%4 no es un número entero de dosis por semana de 1 a 1000; se usa la cifra incluida.</translation>
    </message>
    <message>
        <source>In the settings file %1, section [%2], %3=%4 is not a range of ppm written low-high, such as 5-30; the shipped range is used.</source>
        <translation>En el archivo de configuración %1, sección [%2], %3=%4 no es un rango de ppm escrito bajo-alto, como 5-30; se usa el rango incluido.</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>CO2 Chart Preferences</source>
        <translation>Preferencias de la tabla de CO2</translation>
    </message>
    <message>
        <source>Nutrient Calculator Preferences</source>
        <translation>Preferencias de la calculadora de nutrientes</translation>
    </message>
    <message>
        <source>CO2 from pH Drop Preferences</source>
        <translation>Preferencias de CO2 por caída de pH</translation>
    </message>
    <message>
        <source>pH Start</source>
        <translation>pH inicial</translation>
    </message>
    <message>
        <source>pH End</source>
        <translation>pH final</translation>
    </message>
    <message>
        <source>pH Step</source>
        <translation>Paso pH</translation>
    </message>
    <message>
        <source>KH Start</source>
        <translation>KH inicial</translation>
    </message>
    <message>
        <source>KH End</source>
        <translation>KH final</translation>
    </message>
    <message>
        <source>KH Step</source>
        <translation>Paso KH</translation>
    </message>
    <message>
        <source>Good CO2 Min</source>
        <translation>CO2 bueno mín.</translation>
    </message>
    <message>
        <source>Good CO2 Max</source>
        <translation>CO2 bueno máx.</translation>
    </message>
    <message>
        <source>Default Solution Size</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Default Tank Size</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>gallons</source>
        <translation>galones</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>CO2 of degassed water</source>
        <translation>CO2 tras desgasificar</translation>
    </message>
    <message>
        <source>ppm (tank water left to stand in room air)</source>
        <translation>ppm (agua del acuario dejada reposar al aire)</translation>
    </message>
    <message>
        <source>Low Color</source>
        <translation>Color bajo</translation>
    </message>
    <message>
        <source>Low range colour</source>
        <translation>Color del rango bajo</translation>
    </message>
    <message>
        <source>Good Color</source>
        <translation>Color bueno</translation>
    </message>
    <message>
        <source>Good range colour</source>
        <translation>Color del rango bueno</translation>
    </message>
    <message>
        <source>High Color</source>
        <translation>Color alto</translation>
    </message>
    <message>
        <source>High range colour</source>
        <translation>Color del rango alto</translation>
    </message>
    <message>
        <source>Default solution size in ml</source>
        <translation>Volumen de solución predeterminado en ml</translation>
    </message>
    <message>
        <source>Default Tank Size (gallons)</source>
        <translation>Tamaño del acuario predeterminado (galones)</translation>
    </message>
    <message>
        <source>Default tank size in US gallons</source>
        <translation>Tamaño del acuario predeterminado en galones estadounidenses</translation>
    </message>
    <message>
        <source>Default Tank Size (liters)</source>
        <translation>Tamaño del acuario predeterminado (litros)</translation>
    </message>
    <message>
        <source>Default tank size in liters</source>
        <translation>Tamaño del acuario predeterminado en litros</translation>
    </message>
    <message>
        <source>CO2 of degassed water in ppm</source>
        <translation>CO2 tras desgasificar, en ppm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>Se aplica en el próximo inicio.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Como el escritorio</translation>
    </message>
</context>
<context>
    <name>RecipeStore</name>
    <message>
        <source>%1. The recipes it keeps are not shown, and none are saved into it.</source>
        <translation>%1. Las recetas que guarda no se muestran y no se guarda ninguna en él.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unable to write to %1: it could not be read when the planner opened, so it is left as it is.</source>
        <translation>No se puede escribir en %1: no se pudo leer al abrir el planificador, así que se deja como está.</translation>
    </message>
    <message>
        <source>The recipe file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo de recetas %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 holds no recipe: it has no [recipe] section.</source>
        <translation>El archivo %1 no contiene ninguna receta: no tiene sección [recipe].</translation>
    </message>
    <message>
        <source>The recipe in section [%1] has no name, so it was left out.</source>
        <translation>La receta de la sección [%1] no tiene nombre, así que se ha omitido.</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; was left out: its %2 &quot;%3&quot; is not a number.</source>
        <translation>Se ha omitido la receta «%1»: su campo %2 «%3» no es un número.</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; was left out: its %2 &quot;%3&quot; is no unit it knows.</source>
        <translation>Se ha omitido la receta «%1»: su campo %2 «%3» no es una unidad conocida.</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; was left out: it has an amount without its compound (%2).</source>
        <translation>Se ha omitido la receta «%1»: tiene una cantidad sin su compuesto (%2).</translation>
    </message>
</context>
<context>
    <name>RecipesTab</name>
    <message>
        <source>Recipe files (*.ini);;All files (*)</source>
        <translation>Archivos de recetas (*.ini);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export recipe</source>
        <translation>Exportar receta</translation>
    </message>
    <message>
        <source>Import recipes</source>
        <translation>Importar recetas</translation>
    </message>
    <message>
        <source>none to compare</source>
        <translation>nada que comparar</translation>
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
        <translation>%1 (su tabla)</translation>
    </message>
    <message>
        <source>%1 (built in)</source>
        <translation>%1 (incluido)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>R&amp;ecipe:</source>
        <translation>Rece&amp;ta:</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>Nom&amp;bre:</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Receta</translation>
    </message>
    <message>
        <source>Name of the recipe</source>
        <translation>Nombre de la receta</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>N&amp;ueva</translation>
    </message>
    <message>
        <source>New recipe</source>
        <translation>Nueva receta</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the recipe</source>
        <translation>Eliminar la receta</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the recipes</source>
        <translation>Guardar las recetas</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Export the recipe to a file</source>
        <translation>Exportar la receta a un archivo</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>Imp&amp;ortar...</translation>
    </message>
    <message>
        <source>Import recipes from a file</source>
        <translation>Importar recetas de un archivo</translation>
    </message>
    <message>
        <source>Compounds</source>
        <translation>Compuestos</translation>
    </message>
    <message>
        <source>Compounds of the recipe</source>
        <translation>Compuestos de la receta</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Compuesto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>g a teaspoon</source>
        <translation>g por cucharadita</translation>
    </message>
    <message>
        <source>Solubility used</source>
        <translation>Solubilidad usada</translation>
    </message>
    <message>
        <source>&amp;Add compound</source>
        <translation>&amp;Añadir compuesto</translation>
    </message>
    <message>
        <source>Add a compound to the recipe</source>
        <translation>Añadir un compuesto a la receta</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>&amp;Stock solution</source>
        <translation>&amp;Solución madre</translation>
    </message>
    <message>
        <source>Dr&amp;y mix, all of it each dose</source>
        <translation>Me&amp;zcla en seco, toda en cada dosis</translation>
    </message>
    <message>
        <source>Water the stock is made up with, in ml</source>
        <translation>Agua con la que se prepara la solución madre, en ml</translation>
    </message>
    <message>
        <source>&amp;Water, ml:</source>
        <translation>Agua, &amp;ml:</translation>
    </message>
    <message>
        <source>Stock a dose, in ml</source>
        <translation>Solución madre por dosis, en ml</translation>
    </message>
    <message>
        <source>D&amp;ose of stock, ml:</source>
        <translation>&amp;Dosis de solución madre, ml:</translation>
    </message>
    <message>
        <source>Tank volume</source>
        <translation>Volumen del acuario</translation>
    </message>
    <message>
        <source>Unit of the tank volume</source>
        <translation>Unidad del volumen del acuario</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>galones estadounidenses</translation>
    </message>
    <message>
        <source>&amp;Tank volume:</source>
        <translation>&amp;Volumen del acuario:</translation>
    </message>
    <message>
        <source>Doses a week</source>
        <translation>Dosis por semana</translation>
    </message>
    <message>
        <source>Doses a wee&amp;k:</source>
        <translation>Dosis por sema&amp;na:</translation>
    </message>
    <message>
        <source>Scale to a wanted ppm</source>
        <translation>Ajustar a unas ppm deseadas</translation>
    </message>
    <message>
        <source>Nutrient to scale to</source>
        <translation>Nutriente al que ajustar</translation>
    </message>
    <message>
        <source>Wanted ppm of it each dose</source>
        <translation>ppm deseadas de él en cada dosis</translation>
    </message>
    <message>
        <source>App&amp;ly</source>
        <translation>Ap&amp;licar</translation>
    </message>
    <message>
        <source>Scale the recipe to the wanted ppm</source>
        <translation>Ajustar la receta a las ppm deseadas</translation>
    </message>
    <message>
        <source>N&amp;utrient:</source>
        <translation>Nutr&amp;iente:</translation>
    </message>
    <message>
        <source>Wanted &amp;ppm a dose:</source>
        <translation>&amp;ppm deseadas por dosis:</translation>
    </message>
    <message>
        <source>What one dose adds, in ppm</source>
        <translation>Lo que aporta una dosis, en ppm</translation>
    </message>
    <message>
        <source>ppm a dose</source>
        <translation>ppm por dosis</translation>
    </message>
    <message>
        <source>ppm a week</source>
        <translation>ppm por semana</translation>
    </message>
    <message>
        <source>ppm a ml of stock</source>
        <translation>ppm/ml de solución</translation>
    </message>
    <message>
        <source>What one dose adds</source>
        <translation>Lo que aporta una dosis</translation>
    </message>
    <message>
        <source>GH a dose adds</source>
        <translation>GH que aporta una dosis</translation>
    </message>
    <message>
        <source>KH a dose adds</source>
        <translation>KH que aporta una dosis</translation>
    </message>
    <message>
        <source>Dissolved solids a dose adds</source>
        <translation>Sólidos disueltos que aporta una dosis</translation>
    </message>
    <message>
        <source>NO3 to PO4 by mass</source>
        <translation>NO3 frente a PO4 en masa</translation>
    </message>
    <message>
        <source>N to P by mass</source>
        <translation>N frente a P en masa</translation>
    </message>
    <message>
        <source>Share of solubility of all compounds, an estimate</source>
        <translation>Parte de la solubilidad de todos los compuestos, una estimación</translation>
    </message>
    <message>
        <source>Dissolved solids:</source>
        <translation>Sólidos disueltos:</translation>
    </message>
    <message>
        <source>NO3:PO4 by mass:</source>
        <translation>NO3:PO4 en masa:</translation>
    </message>
    <message>
        <source>N:P by mass:</source>
        <translation>N:P en masa:</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Beside a dosing method</source>
        <translation>Frente a un método de dosificación</translation>
    </message>
    <message>
        <source>Dosing method</source>
        <translation>Método de dosificación</translation>
    </message>
    <message>
        <source>Dosing met&amp;hod:</source>
        <translation>Método de dosi&amp;ficación:</translation>
    </message>
    <message>
        <source>The recipe beside the dosing method, in ppm</source>
        <translation>La receta frente al método de dosificación, en ppm</translation>
    </message>
    <message>
        <source>recipe
a dose</source>
        <translation>receta
por dosis</translation>
    </message>
    <message>
        <source>method
a dose</source>
        <translation>método
por dosis</translation>
    </message>
    <message>
        <source>difference
a dose</source>
        <translation>diferencia
por dosis</translation>
    </message>
    <message>
        <source>recipe
a week</source>
        <translation>receta
semanal</translation>
    </message>
    <message>
        <source>method
a week</source>
        <translation>método
semanal</translation>
    </message>
    <message>
        <source>difference
a week</source>
        <translation>diferencia
semanal</translation>
    </message>
    <message>
        <source>%1 (as the recipe keeps it)</source>
        <translation>%1 (como lo guarda la receta)</translation>
    </message>
    <message>
        <source>Compound %1</source>
        <translation>Compuesto %1</translation>
    </message>
    <message>
        <source>Amount of compound %1</source>
        <translation>Cantidad del compuesto %1</translation>
    </message>
    <message>
        <source>Unit of compound %1</source>
        <translation>Unidad del compuesto %1</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>tsp</source>
        <translation>cdta.</translation>
    </message>
    <message>
        <source>Grams a level teaspoon of compound %1</source>
        <translation>Gramos por cucharadita rasa del compuesto %1</translation>
    </message>
    <message>
        <source>Share of its solubility, compound %1</source>
        <translation>Parte de su solubilidad, compuesto %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove compound %1</source>
        <translation>Quitar el compuesto %1</translation>
    </message>
    <message>
        <source>A recipe needs a name; it keeps &quot;%1&quot;.</source>
        <translation>Una receta necesita un nombre; conserva «%1».</translation>
    </message>
    <message>
        <source>Another recipe is named &quot;%1&quot;; this one keeps &quot;%2&quot;.</source>
        <translation>Otra receta se llama «%1»; esta conserva «%2».</translation>
    </message>
    <message>
        <source>Delete the recipe &quot;%1&quot;? It goes from the settings file at the next save.</source>
        <translation>¿Eliminar la receta «%1»? Sale del archivo de configuración al guardar la próxima vez.</translation>
    </message>
    <message>
        <source>Deleted.</source>
        <translation>Eliminada.</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Recetas guardadas en %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exported to %2.</source>
        <translation>«%1» exportada a %2.</translation>
    </message>
    <message>
        <source>Imported from %1: %2.</source>
        <translation>Importado de %1: %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Enter the tank&apos;s volume: without it no ppm can be worked out.</source>
        <translation>Introduzca el volumen del acuario: sin él no se pueden calcular las ppm.</translation>
    </message>
    <message>
        <source>Enter the water the stock is made up with.</source>
        <translation>Introduzca el agua con la que se prepara la solución madre.</translation>
    </message>
    <message>
        <source>Enter the ml of stock a dose takes.</source>
        <translation>Introduzca los ml de solución madre por dosis.</translation>
    </message>
    <message>
        <source>%1 is measured in teaspoons, but its teaspoon weight is not known: enter the grams a level teaspoon holds, or weigh it in grams.</source>
        <translation>%1 se mide en cucharaditas, pero no se conoce su peso por cucharadita: introduzca los gramos de una cucharadita rasa o péselo en gramos.</translation>
    </message>
    <message>
        <source>The amount of %1 is below 0.</source>
        <translation>La cantidad de %1 es inferior a 0.</translation>
    </message>
    <message>
        <source>The compounds use %1 % of what dissolves in this water: at 80 % or more the stock may not dissolve wholly, or may crystallise when cold. Add water or take less. The sum is an estimate: salts that share an ion dissolve less than each alone.</source>
        <translation>Los compuestos usan el %1 % de lo que se disuelve en esta agua: al 80 % o más, la solución madre puede no disolverse del todo o cristalizar con el frío. Añada agua o use menos. La suma es una estimación: las sales que comparten un ion se disuelven menos que cada una por separado.</translation>
    </message>
    <message>
        <source>Calcium from %1 and sulfate from %2 in one bottle settle out as gypsum: keep them in two bottles.</source>
        <translation>El calcio de %1 y el sulfato de %2 en una misma botella precipitan como yeso: guárdelos en dos botellas.</translation>
    </message>
    <message>
        <source>Calcium from %1 and phosphate from %2 in one bottle settle out as calcium phosphate: keep them in two bottles.</source>
        <translation>El calcio de %1 y el fosfato de %2 en una misma botella precipitan como fosfato de calcio: guárdelos en dos botellas.</translation>
    </message>
    <message>
        <source>Iron from %1 and phosphate from %2 in one bottle settle out as iron phosphate: keep them in two bottles.</source>
        <translation>El hierro de %1 y el fosfato de %2 en una misma botella precipitan como fosfato de hierro: guárdelos en dos botellas.</translation>
    </message>
    <message>
        <source>The trace mix %1 and phosphate from %2 in one bottle settle out: keep them in two bottles.</source>
        <translation>La mezcla de oligoelementos %1 y el fosfato de %2 en una misma botella precipitan: guárdelos en dos botellas.</translation>
    </message>
    <message>
        <source>%1: the table states %2 % %3, its formula gives %4 %. The planner counts from the formula.</source>
        <translation>%1: la tabla indica %2 % %3, su fórmula da %4 %. El planificador calcula con la fórmula.</translation>
    </message>
    <message>
        <source>%1 %2 % here, %3 % in your table</source>
        <translation>%1 %2 % aquí, %3 % en su tabla</translation>
    </message>
    <message>
        <source>a teaspoon %1 g here, %2 g in your table</source>
        <translation>una cucharadita %1 g aquí, %2 g en su tabla</translation>
    </message>
    <message>
        <source>solubility %1 g here, %2 g in your table</source>
        <translation>solubilidad %1 g aquí, %2 g en su tabla</translation>
    </message>
    <message>
        <source>%1 as this recipe keeps it differs from your table: %2.</source>
        <translation>%1, tal como lo guarda esta receta, difiere de su tabla: %2.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>%1 dGH</source>
        <translation>%1 dGH</translation>
    </message>
    <message>
        <source>%1 dKH</source>
        <translation>%1 dKH</translation>
    </message>
    <message>
        <source>%1 mg/L</source>
        <translation>%1 mg/L</translation>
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
        <translation>solubilidad desconocida</translation>
    </message>
    <message>
        <source>%1: %2 doses a week. Source: %3</source>
        <translation>%1: %2 dosis por semana. Fuente: %3</translation>
    </message>
    <message>
        <source>Enter the ppm of %1 wanted each dose.</source>
        <translation>Introduzca las ppm de %1 deseadas en cada dosis.</translation>
    </message>
    <message>
        <source>The recipe cannot be scaled until its figures are complete.</source>
        <translation>La receta no se puede ajustar hasta que sus cifras estén completas.</translation>
    </message>
    <message>
        <source>A dose of %1 ml of stock adds %2 ppm %3.</source>
        <translation>Una dosis de %1 ml de solución madre aporta %2 ppm de %3.</translation>
    </message>
    <message>
        <source>The dry mix times %1 adds %2 ppm %3 each dose.</source>
        <translation>La mezcla en seco por %1 aporta %2 ppm de %3 en cada dosis.</translation>
    </message>
    <message>
        <source>The recipe adds no %1, so it cannot be scaled to it.</source>
        <translation>La receta no aporta %1, así que no se puede ajustar a él.</translation>
    </message>
    <message>
        <source>Solubility used (estimate):</source>
        <translation>Solubilidad usada (estimación):</translation>
    </message>
    <message>
        <source>GH the doses of a week add</source>
        <translation>GH que aportan las dosis de una semana</translation>
    </message>
    <message>
        <source>KH the doses of a week add</source>
        <translation>KH que aportan las dosis de una semana</translation>
    </message>
    <message>
        <source>GH a dose:</source>
        <translation>GH por dosis:</translation>
    </message>
    <message>
        <source>KH a dose:</source>
        <translation>KH por dosis:</translation>
    </message>
    <message>
        <source>GH a week:</source>
        <translation>GH por semana:</translation>
    </message>
    <message>
        <source>KH a week:</source>
        <translation>KH por semana:</translation>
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
        <translation>Guardar el plan como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the plan as CSV</source>
        <translation>Guardar el plan como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>tsp</source>
        <translation>cdta.</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>&amp;New tank</source>
        <translation>&amp;Nuevo acuario</translation>
    </message>
    <message>
        <source>New tank</source>
        <translation>Nuevo acuario</translation>
    </message>
    <message>
        <source>Sa&amp;ve tank</source>
        <translation>&amp;Guardar acuario</translation>
    </message>
    <message>
        <source>Save tank</source>
        <translation>Guardar acuario</translation>
    </message>
    <message>
        <source>&amp;Tank:</source>
        <translation>&amp;Acuario:</translation>
    </message>
    <message>
        <source>Tank name</source>
        <translation>Nombre del acuario</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tank volume in litres</source>
        <translation>Volumen del acuario en litros</translation>
    </message>
    <message>
        <source> L</source>
        <translation> L</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Net water in litres, without substrate and hardscape</source>
        <translation>Agua neta en litros, sin sustrato ni hardscape</translation>
    </message>
    <message>
        <source>the whole volume</source>
        <translation>todo el volumen</translation>
    </message>
    <message>
        <source>Net water:</source>
        <translation>Agua neta:</translation>
    </message>
    <message>
        <source>Doses</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Doses: what, how much and on which days</source>
        <translation>Dosis: qué, cuánto y qué días</translation>
    </message>
    <message>
        <source>Recipe or compound</source>
        <translation>Receta o compuesto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>&amp;Add dose</source>
        <translation>Añadir &amp;dosis</translation>
    </message>
    <message>
        <source>Add dose</source>
        <translation>Añadir dosis</translation>
    </message>
    <message>
        <source>Remove dose</source>
        <translation>Quitar dosis</translation>
    </message>
    <message>
        <source>Water change</source>
        <translation>Cambio de agua</translation>
    </message>
    <message>
        <source>How often the water is changed</source>
        <translation>Con qué frecuencia se cambia el agua</translation>
    </message>
    <message>
        <source>No water change</source>
        <translation>Sin cambio de agua</translation>
    </message>
    <message>
        <source>Every few weeks on a weekday</source>
        <translation>Cada pocas semanas, en un día fijo</translation>
    </message>
    <message>
        <source>Every few days from a start date</source>
        <translation>Cada pocos días desde una fecha de inicio</translation>
    </message>
    <message>
        <source>How often:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Share of the water changed, in per cent</source>
        <translation>Parte del agua cambiada, en porcentaje</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Share changed:</source>
        <translation>Parte cambiada:</translation>
    </message>
    <message>
        <source>Weeks from one change to the next</source>
        <translation>Semanas de un cambio al siguiente</translation>
    </message>
    <message>
        <source>Every weeks:</source>
        <translation>Intervalo, semanas:</translation>
    </message>
    <message>
        <source>Weekday of the change</source>
        <translation>Día de la semana del cambio</translation>
    </message>
    <message>
        <source>On weekday:</source>
        <translation>Día de la semana:</translation>
    </message>
    <message>
        <source>Days from one change to the next</source>
        <translation>Días de un cambio al siguiente</translation>
    </message>
    <message>
        <source>Every days:</source>
        <translation>Intervalo, días:</translation>
    </message>
    <message>
        <source>Start date of the plan</source>
        <translation>Fecha de inicio del plan</translation>
    </message>
    <message>
        <source>Start date:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>Tap water level and daily uptake of each nutrient in ppm</source>
        <translation>Nivel en el agua del grifo y consumo diario de cada nutriente en ppm</translation>
    </message>
    <message>
        <source>Tap water (ppm)</source>
        <translation>Agua del grifo (ppm)</translation>
    </message>
    <message>
        <source>Uptake (ppm a day)</source>
        <translation>Consumo (ppm al día)</translation>
    </message>
    <message>
        <source>Weeks the build-up is followed</source>
        <translation>Semanas en que se sigue la acumulación</translation>
    </message>
    <message>
        <source>Weeks shown:</source>
        <translation>Semanas mostradas:</translation>
    </message>
    <message>
        <source>Dosing method whose good range is drawn</source>
        <translation>Método de dosificación cuyo rango bueno se dibuja</translation>
    </message>
    <message>
        <source>No range</source>
        <translation>Sin rango</translation>
    </message>
    <message>
        <source>Range of:</source>
        <translation>Rango de:</translation>
    </message>
    <message>
        <source>Nutrients drawn</source>
        <translation>Nutrientes dibujados</translation>
    </message>
    <message>
        <source>Build-up of each nutrient day by day</source>
        <translation>Acumulación de cada nutriente día a día</translation>
    </message>
    <message>
        <source>Build-up figures</source>
        <translation>Cifras de la acumulación</translation>
    </message>
    <message>
        <source>Level on day:</source>
        <translation>Nivel el día:</translation>
    </message>
    <message>
        <source>Day whose level is shown</source>
        <translation>Día cuyo nivel se muestra</translation>
    </message>
    <message>
        <source>Level on the chosen day</source>
        <translation>Nivel el día elegido</translation>
    </message>
    <message>
        <source>&amp;Print plan...</source>
        <translation>&amp;Imprimir plan...</translation>
    </message>
    <message>
        <source>Print plan</source>
        <translation>Imprimir plan</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Guardar como C&amp;SV...</translation>
    </message>
    <message>
        <source>The tank file %1 could not be read: %2</source>
        <translation>No se pudo leer el archivo del acuario %1: %2</translation>
    </message>
    <message>
        <source>The tank file %1 was left out: it names no tank.</source>
        <translation>Se ha omitido el archivo del acuario %1: no nombra ningún acuario.</translation>
    </message>
    <message>
        <source>The tank file %1 was left out: &quot;%2&quot; for %3 in [%4] is not a number the planner can use.</source>
        <translation>Se ha omitido el archivo del acuario %1: «%2» para %3 en [%4] no es un número que el planificador pueda usar.</translation>
    </message>
    <message>
        <source>The tank file %1 was left out: &quot;%2&quot; for %3 in [%4] is none of the words it may be.</source>
        <translation>Se ha omitido el archivo del acuario %1: «%2» para %3 en [%4] no es ninguna de las palabras admitidas.</translation>
    </message>
    <message>
        <source>The tank file %1 was left out: &quot;%2&quot; for %3 in [%4] is not a date written yyyy-mm-dd.</source>
        <translation>Se ha omitido el archivo del acuario %1: «%2» para %3 en [%4] no es una fecha con la forma yyyy-mm-dd.</translation>
    </message>
    <message>
        <source>The tank file %1 was left out: its schedule cannot be followed.</source>
        <translation>Se ha omitido el archivo del acuario %1: su plan no se puede seguir.</translation>
    </message>
    <message>
        <source>My tank</source>
        <translation>Mi acuario</translation>
    </message>
    <message>
        <source>Recipe or compound dosed</source>
        <translation>Receta o compuesto dosificado</translation>
    </message>
    <message>
        <source>Recipe: %1</source>
        <translation>Receta: %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>Unit of the amount</source>
        <translation>Unidad de la cantidad</translation>
    </message>
    <message>
        <source>This schedule cannot be followed: a water change every few weeks or days needs a start date, and no amount may be below 0.</source>
        <translation>Este plan no se puede seguir: un cambio de agua cada pocas semanas o días necesita una fecha de inicio, y ninguna cantidad puede ser inferior a 0.</translation>
    </message>
    <message>
        <source>Add a dose, a tap water level or an uptake to see the build-up.</source>
        <translation>Añada una dosis, un nivel del agua del grifo o un consumo para ver la acumulación.</translation>
    </message>
    <message>
        <source>%1 settles at %2 ppm just before a water change and %3 ppm just after it, %4 ppm on average over the %5-day cycle.</source>
        <translation>%1 se estabiliza en %2 ppm justo antes de un cambio de agua y %3 ppm justo después, %4 ppm de media en el ciclo de %5 días.</translation>
    </message>
    <message>
        <source>%1 comes within 5 % of that level after %2 water changes.</source>
        <translation>%1 queda a menos del 5 % de ese nivel tras %2 cambios de agua.</translation>
    </message>
    <message>
        <source>The doses of %1 do not repeat with the water changes, so its cycle is irregular: over the last full %2-day period it goes from %3 ppm up to %4 ppm, %5 ppm on average.</source>
        <translation>Las dosis de %1 no se repiten con los cambios de agua, así que su ciclo es irregular: en el último periodo completo de %2 días va de %3 ppm a %4 ppm, %5 ppm de media.</translation>
    </message>
    <message>
        <source>%1 keeps rising, by %2 ppm a week, since no water is changed.</source>
        <translation>%1 sigue subiendo, %2 ppm por semana, porque no se cambia el agua.</translation>
    </message>
    <message>
        <source>Without a water change %1 stays between %2 ppm and %3 ppm, %4 ppm on average.</source>
        <translation>Sin cambio de agua, %1 se mantiene entre %2 ppm y %3 ppm, %4 ppm de media.</translation>
    </message>
    <message>
        <source>The plants take up more %1 than is dosed: it runs out on %2 and again in every cycle.</source>
        <translation>Las plantas consumen más %1 del que se dosifica: se agota el %2 y de nuevo en cada ciclo.</translation>
    </message>
    <message>
        <source>The plants take up more %1 than is dosed: it runs out on %2.</source>
        <translation>Las plantas consumen más %1 del que se dosifica: se agota el %2.</translation>
    </message>
    <message>
        <source>%1 %2 ppm</source>
        <translation>%1 %2 ppm</translation>
    </message>
    <message>
        <source>After the day&apos;s change and doses: %1.</source>
        <translation>Tras el cambio y las dosis del día: %1.</translation>
    </message>
    <message>
        <source>The tank needs a name before it can be saved.</source>
        <translation>El acuario necesita un nombre antes de poder guardarse.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Compuesto</translation>
    </message>
    <message>
        <source>Water change (%)</source>
        <translation>Cambio de agua (%)</translation>
    </message>
    <message>
        <source>%1, every %2 weeks</source>
        <translation>%1, cada %2 semanas</translation>
    </message>
    <message>
        <source>Every %1 days from %2</source>
        <translation>Cada %1 días desde el %2</translation>
    </message>
    <message>
        <source>Dosing plan for %1</source>
        <translation>Plan de abonado para %1</translation>
    </message>
    <message>
        <source>General hardness of the tap water in dGH</source>
        <translation>Dureza general del agua del grifo en dGH</translation>
    </message>
    <message>
        <source>Carbonate hardness of the tap water in dKH</source>
        <translation>Dureza de carbonatos del agua del grifo en dKH</translation>
    </message>
    <message>
        <source> dGH</source>
        <translation> dGH</translation>
    </message>
    <message>
        <source> dKH</source>
        <translation> dKH</translation>
    </message>
    <message>
        <source>Tap &amp;hardness:</source>
        <translation>D&amp;ureza del grifo:</translation>
    </message>
    <message>
        <source>%1 settles at %2 just before a water change and %3 just after it, %4 on average over the %5-day cycle.</source>
        <translation>%1 se estabiliza en %2 justo antes de un cambio de agua y %3 justo después, %4 de media en el ciclo de %5 días.</translation>
    </message>
    <message>
        <source>The doses of %1 do not repeat with the water changes, so its cycle is irregular: over the last full %2-day period it goes from %3 up to %4, %5 on average.</source>
        <translation>Las dosis de %1 no se repiten con los cambios de agua, así que su ciclo es irregular: en el último periodo completo de %2 días va de %3 a %4, %5 de media.</translation>
    </message>
    <message>
        <source>%1 keeps rising, by %2 a week, since no water is changed.</source>
        <translation>%1 sigue subiendo, %2 por semana, porque no se cambia el agua.</translation>
    </message>
    <message>
        <source>Without a water change %1 stays between %2 and %3, %4 on average.</source>
        <translation>Sin cambio de agua, %1 se mantiene entre %2 y %3, %4 de media.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>D&amp;elete tank</source>
        <translation>&amp;Eliminar acuario</translation>
    </message>
    <message>
        <source>Delete tank</source>
        <translation>Eliminar acuario</translation>
    </message>
    <message>
        <source>A tank named %1 is kept already, in %2. Choose another name, or open that tank to change it.</source>
        <translation>Ya hay un acuario llamado %1, en %2. Elija otro nombre o abra ese acuario para cambiarlo.</translation>
    </message>
    <message>
        <source>The tank was saved as %1, but its old file %2 could not be deleted: %3</source>
        <translation>El acuario se guardó como %1, pero no se pudo borrar su archivo anterior %2: %3</translation>
    </message>
    <message>
        <source>Delete the tank %1? Its file %2 is removed for good.</source>
        <translation>¿Eliminar el acuario %1? Su archivo %2 se borra para siempre.</translation>
    </message>
    <message>
        <source>The tank %1 was not deleted: its file %2 could not be removed: %3</source>
        <translation>No se eliminó el acuario %1: no se pudo borrar su archivo %2: %3</translation>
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
        <translation>Guía de Verdantide</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>How to read the results and use them in your aquarium. Tab moves between the links in the text and Enter opens one in your web browser.</source>
        <translation>Cómo leer los resultados y usarlos en su acuario. Tab se mueve entre los enlaces del texto y Enter abre uno en su navegador web.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the guide window (Esc).</source>
        <translation>Cierra la ventana de la guía (Esc).</translation>
    </message>
    <message>
        <source>Cannot open the guide %1: %2</source>
        <translation>No se puede abrir la guía %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
</context>
<context>
    <name>TLinkLabel</name>
    <message>
        <source>Cannot open %1: File not found</source>
        <translation>No se puede abrir %1: archivo no encontrado</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
</context>
<context>
    <name>TNumEdit</name>
    <message>
        <source>This field takes 1 decimal, and it is there already</source>
        <translation>Este campo admite 1 decimal, y ya está escrito</translation>
    </message>
    <message>
        <source>This field takes %1 decimals, and they are there already</source>
        <translation>Este campo admite %1 decimales, y ya están escritos</translation>
    </message>
    <message>
        <source>A fraction takes whole numbers only: no decimal mark or exponent</source>
        <translation>Una fracción solo admite números enteros: ni separador decimal ni exponente</translation>
    </message>
    <message>
        <source>This field takes whole numbers: no decimal mark</source>
        <translation>Este campo admite números enteros: sin separador decimal</translation>
    </message>
    <message>
        <source>The number has its decimal mark already</source>
        <translation>El número ya tiene su separador decimal</translation>
    </message>
    <message>
        <source>The exponent (E) takes whole numbers: no decimal mark</source>
        <translation>El exponente (E) admite números enteros: sin separador decimal</translation>
    </message>
    <message>
        <source>The number has its exponent (E) already</source>
        <translation>El número ya tiene su exponente (E)</translation>
    </message>
    <message>
        <source>An exponent (E) needs a number before it</source>
        <translation>Un exponente (E) necesita un número delante</translation>
    </message>
    <message>
        <source>The number has its fraction already</source>
        <translation>El número ya tiene su fracción</translation>
    </message>
    <message>
        <source>A fraction&apos;s line needs a number above it, as in 1/4</source>
        <translation>La raya de una fracción necesita un número encima, como en 1/4</translation>
    </message>
    <message>
        <source>A blank only stands between a whole number and its fraction, as in 1 1/2</source>
        <translation>Un espacio solo va entre un número entero y su fracción, como en 1 1/2</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 below its line</source>
        <translation>Una fracción no puede tener 0 bajo la raya</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not fit into the number here</source>
        <translation>«%1» no encaja aquí en el número</translation>
    </message>
    <message>
        <source>Only the teaspoon and tablespoon fields take fractions: type a decimal number here</source>
        <translation>Solo los campos de cucharaditas y cucharadas admiten fracciones: escriba aquí un número decimal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of a number: this field takes digits, a decimal mark and fractions such as 1/4 or 1 1/2</source>
        <translation>«%1» no forma parte de un número: este campo admite cifras, un separador decimal y fracciones como 1/4 o 1 1/2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of a number: this field takes digits and a decimal mark</source>
        <translation>«%1» no forma parte de un número: este campo admite cifras y un separador decimal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of a number: this field takes digits</source>
        <translation>«%1» no forma parte de un número: este campo admite cifras</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>teaspoons</source>
        <translation>cucharaditas</translation>
    </message>
    <message>
        <source>tablespoons</source>
        <translation>cucharadas</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>gallons</source>
        <translation>galones</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>degrees of KH</source>
        <translation>grados de KH</translation>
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
        <translation>Este campo no admite signo menos: su valor nunca es inferior a 0</translation>
    </message>
    <message>
        <source>This field takes no minus sign: there is nothing below 0 %1</source>
        <translation>Este campo no admite signo menos: no hay nada por debajo de 0 %1</translation>
    </message>
    <message>
        <source>The clipboard holds no number</source>
        <translation>El portapapeles no contiene ningún número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no number</source>
        <translation>«%1» no contiene ningún número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has two decimal marks: paste a number with one and no digit grouping</source>
        <translation>«%1» tiene dos separadores decimales: pegue un número con uno y sin separador de miles</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than one number: copy only the one for this field</source>
        <translation>«%1» contiene más de un número: copie solo el de este campo</translation>
    </message>
    <message>
        <source>%1 is grams: paste it into the grams field</source>
        <translation>%1 son gramos: péguelo en el campo de gramos</translation>
    </message>
    <message>
        <source>%1 is teaspoons: paste it into the teaspoons field</source>
        <translation>%1 son cucharaditas: péguelo en el campo de cucharaditas</translation>
    </message>
    <message>
        <source>%1 is tablespoons: paste it into the tablespoons field</source>
        <translation>%1 son cucharadas: péguelo en el campo de cucharadas</translation>
    </message>
    <message>
        <source>%1 is ml: paste it into an ml field</source>
        <translation>%1 son ml: péguelo en un campo de ml</translation>
    </message>
    <message>
        <source>%1 is gallons: paste it into a gallons field</source>
        <translation>%1 son galones: péguelo en un campo de galones</translation>
    </message>
    <message>
        <source>%1 is liters: paste it into a liters field</source>
        <translation>%1 son litros: péguelo en un campo de litros</translation>
    </message>
    <message>
        <source>%1 is degrees of KH: paste it into a KH (degrees) field</source>
        <translation>%1 son grados de KH: péguelo en un campo de KH (grados)</translation>
    </message>
    <message>
        <source>%1 is ppm: paste it into a ppm field</source>
        <translation>%1 son ppm: péguelo en un campo de ppm</translation>
    </message>
    <message>
        <source>%1 is pH: paste it into a pH field</source>
        <translation>%1 es un pH: péguelo en un campo de pH</translation>
    </message>
    <message>
        <source>%1 is a fraction: only the teaspoon and tablespoon fields take fractions</source>
        <translation>%1 es una fracción: solo los campos de cucharaditas y cucharadas admiten fracciones</translation>
    </message>
    <message>
        <source>%1 is negative: what this field holds is never below 0</source>
        <translation>%1 es negativo: el valor de este campo nunca es inferior a 0</translation>
    </message>
    <message>
        <source>%1 is negative: there is nothing below 0 %2</source>
        <translation>%1 es negativo: no hay nada por debajo de 0 %2</translation>
    </message>
    <message>
        <source>%1 has decimals: this field takes whole numbers</source>
        <translation>%1 tiene decimales: este campo admite números enteros</translation>
    </message>
    <message>
        <source>%1 has more decimals than the 1 this field takes</source>
        <translation>%1 tiene más decimales que el 1 que admite este campo</translation>
    </message>
    <message>
        <source>%1 has more decimals than the %2 this field takes</source>
        <translation>%1 tiene más decimales que los %2 que admite este campo</translation>
    </message>
</context>
<context>
    <name>WaterTab</name>
    <message>
        <source>The temperature is below 0 C, where the pK1 table starts; no correction is made.</source>
        <translation>La temperatura está por debajo de 0 °C, donde empieza la tabla de pK1; no se corrige.</translation>
    </message>
    <message>
        <source>The temperature is above 30 C, where the pK1 table ends; no correction is made.</source>
        <translation>La temperatura está por encima de 30 °C, donde termina la tabla de pK1; no se corrige.</translation>
    </message>
    <message>
        <source>The temperature is not a number; no correction is made.</source>
        <translation>La temperatura no es un número; no se corrige.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Compounds at hand, grams for the volume</source>
        <translation>Compuestos disponibles, gramos para el volumen</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Compuesto</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>Grams of %1</source>
        <translation>Gramos de %1</translation>
    </message>
    <message>
        <source>Keep the grams of %1 while solving</source>
        <translation>Mantener los gramos de %1 al calcular</translation>
    </message>
    <message>
        <source>Wanted water</source>
        <translation>Agua deseada</translation>
    </message>
    <message>
        <source>Volume of change water</source>
        <translation>Volumen del agua para el cambio</translation>
    </message>
    <message>
        <source>&amp;Volume, litres:</source>
        <translation>&amp;Volumen, litros:</translation>
    </message>
    <message>
        <source>&amp;GH with a Ca:Mg mass ratio</source>
        <translation>GH con proporción Ca:Mg en &amp;masa</translation>
    </message>
    <message>
        <source>Ca and Mg in mg/&amp;L</source>
        <translation>Ca y Mg en mg/&amp;L</translation>
    </message>
    <message>
        <source>Wanted GH in degrees</source>
        <translation>GH deseada en grados</translation>
    </message>
    <message>
        <source>Wanted calcium to magnesium by mass, calcium per part of magnesium</source>
        <translation>Proporción deseada de calcio a magnesio en masa, calcio por cada parte de magnesio</translation>
    </message>
    <message>
        <source>Wanted calcium in mg/L</source>
        <translation>Calcio deseado en mg/L</translation>
    </message>
    <message>
        <source>Wanted magnesium in mg/L</source>
        <translation>Magnesio deseado en mg/L</translation>
    </message>
    <message>
        <source>Wanted KH in degrees</source>
        <translation>KH deseada en grados</translation>
    </message>
    <message>
        <source>G&amp;H, degrees:</source>
        <translation>&amp;GH, grados:</translation>
    </message>
    <message>
        <source>Ca:Mg by mass, &amp;x to 1:</source>
        <translation>Ca:Mg en masa, &amp;x a 1:</translation>
    </message>
    <message>
        <source>Magnesi&amp;um, mg/L:</source>
        <translation>Magnesi&amp;o, mg/L:</translation>
    </message>
    <message>
        <source>&amp;KH, degrees:</source>
        <translation>&amp;KH, grados:</translation>
    </message>
    <message>
        <source>A wanted figure of 0 is not aimed at.</source>
        <translation>Un valor deseado de 0 no se tiene en cuenta.</translation>
    </message>
    <message>
        <source>S&amp;olve for the wanted water</source>
        <translation>Calc&amp;ular para el agua deseada</translation>
    </message>
    <message>
        <source>Solve the grams for the wanted water</source>
        <translation>Calcular los gramos para el agua deseada</translation>
    </message>
    <message>
        <source>What the mix gives</source>
        <translation>Lo que da la mezcla</translation>
    </message>
    <message>
        <source>GH of the mix</source>
        <translation>GH de la mezcla</translation>
    </message>
    <message>
        <source>KH of the mix</source>
        <translation>KH de la mezcla</translation>
    </message>
    <message>
        <source>Calcium of the mix</source>
        <translation>Calcio de la mezcla</translation>
    </message>
    <message>
        <source>Magnesium of the mix</source>
        <translation>Magnesio de la mezcla</translation>
    </message>
    <message>
        <source>Calcium to magnesium of the mix</source>
        <translation>Calcio frente a magnesio de la mezcla</translation>
    </message>
    <message>
        <source>Dosing method whose ranges judge the ions</source>
        <translation>Método de dosificación cuyos rangos valoran los iones</translation>
    </message>
    <message>
        <source>Sodium of the mix</source>
        <translation>Sodio de la mezcla</translation>
    </message>
    <message>
        <source>Potassium of the mix</source>
        <translation>Potasio de la mezcla</translation>
    </message>
    <message>
        <source>Sulphate of the mix</source>
        <translation>Sulfato de la mezcla</translation>
    </message>
    <message>
        <source>Chloride of the mix</source>
        <translation>Cloruro de la mezcla</translation>
    </message>
    <message>
        <source>Dissolved solids of the mix</source>
        <translation>Sólidos disueltos de la mezcla</translation>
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
        <translation>Calcio:</translation>
    </message>
    <message>
        <source>Magnesium:</source>
        <translation>Magnesio:</translation>
    </message>
    <message>
        <source>Ca:Mg:</source>
        <translation>Ca:Mg:</translation>
    </message>
    <message>
        <source>&amp;Dosing method&apos;s ranges:</source>
        <translation>&amp;Dosificación:</translation>
    </message>
    <message>
        <source>Sodium:</source>
        <translation>Sodio:</translation>
    </message>
    <message>
        <source>Potassium:</source>
        <translation>Potasio:</translation>
    </message>
    <message>
        <source>Sulphate:</source>
        <translation>Sulfato:</translation>
    </message>
    <message>
        <source>Chloride:</source>
        <translation>Cloruro:</translation>
    </message>
    <message>
        <source>Dissolved solids:</source>
        <translation>Sólidos disueltos:</translation>
    </message>
    <message>
        <source>What the solve reached</source>
        <translation>Lo que logró el cálculo</translation>
    </message>
    <message>
        <source>Cautions on the compounds</source>
        <translation>Advertencias sobre los compuestos</translation>
    </message>
    <message>
        <source>CO2 from a pH and KH reading</source>
        <translation>CO2 a partir de pH y KH medidos</translation>
    </message>
    <message>
        <source>pH reading</source>
        <translation>pH medido</translation>
    </message>
    <message>
        <source>KH reading in degrees</source>
        <translation>KH medida en grados</translation>
    </message>
    <message>
        <source>Correct for the water&apos;s &amp;temperature, C:</source>
        <translation>Corregir por la &amp;temperatura del agua, °C:</translation>
    </message>
    <message>
        <source>Correct the CO2 for the water&apos;s temperature</source>
        <translation>Corregir el CO2 según la temperatura del agua</translation>
    </message>
    <message>
        <source>Water temperature in degrees Celsius</source>
        <translation>Temperatura del agua en grados Celsius</translation>
    </message>
    <message>
        <source>CO2 as the CO2 page gives it</source>
        <translation>CO2 tal como lo da la página de CO2</translation>
    </message>
    <message>
        <source>CO2 corrected for temperature</source>
        <translation>CO2 corregido según la temperatura</translation>
    </message>
    <message>
        <source>Corrected less the page&apos;s CO2</source>
        <translation>Corregido menos el CO2 de la página</translation>
    </message>
    <message>
        <source>CO2 when the readings are off</source>
        <translation>CO2 con lecturas desviadas</translation>
    </message>
    <message>
        <source>&amp;pH:</source>
        <translation>&amp;pH:</translation>
    </message>
    <message>
        <source>KH, d&amp;egrees:</source>
        <translation>K&amp;H, grados:</translation>
    </message>
    <message>
        <source>As the CO2 page, 3 x KH x 10^(7 - pH):</source>
        <translation>Como la página de CO2, 3 x KH x 10^(7 - pH):</translation>
    </message>
    <message>
        <source>Corrected for temperature:</source>
        <translation>Corregido por temperatura:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Diferencia:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Margen:</translation>
    </message>
    <message>
        <source>Calcium: %1 mg/L wanted and reached.</source>
        <translation>Calcio: %1 mg/L deseados y alcanzados.</translation>
    </message>
    <message>
        <source>Magnesium: %1 mg/L wanted and reached.</source>
        <translation>Magnesio: %1 mg/L deseados y alcanzados.</translation>
    </message>
    <message>
        <source>KH: %1 degrees wanted and reached.</source>
        <translation>KH: %1 grados deseados y alcanzados.</translation>
    </message>
    <message>
        <source>Calcium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L short.</source>
        <translation>Calcio: %1 mg/L deseados, %2 mg/L alcanzados, faltan %3 mg/L.</translation>
    </message>
    <message>
        <source>Magnesium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L short.</source>
        <translation>Magnesio: %1 mg/L deseados, %2 mg/L alcanzados, faltan %3 mg/L.</translation>
    </message>
    <message>
        <source>KH: %1 degrees wanted, %2 reached, %3 degrees short.</source>
        <translation>KH: %1 grados deseados, %2 alcanzados, faltan %3 grados.</translation>
    </message>
    <message>
        <source>Calcium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L over.</source>
        <translation>Calcio: %1 mg/L deseados, %2 mg/L alcanzados, sobran %3 mg/L.</translation>
    </message>
    <message>
        <source>Magnesium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L over.</source>
        <translation>Magnesio: %1 mg/L deseados, %2 mg/L alcanzados, sobran %3 mg/L.</translation>
    </message>
    <message>
        <source>KH: %1 degrees wanted, %2 reached, %3 degrees over.</source>
        <translation>KH: %1 grados deseados, %2 alcanzados, sobran %3 grados.</translation>
    </message>
    <message>
        <source>no compound the planner knows</source>
        <translation>ningún compuesto que conozca el planificador</translation>
    </message>
    <message>
        <source>No compound at hand carries calcium, so %1 mg/L cannot be reached; %2 would reach it.</source>
        <translation>Ningún compuesto disponible aporta calcio, así que no se alcanzan %1 mg/L; %2 lo lograría.</translation>
    </message>
    <message>
        <source>No compound at hand carries magnesium, so %1 mg/L cannot be reached; %2 would reach it.</source>
        <translation>Ningún compuesto disponible aporta magnesio, así que no se alcanzan %1 mg/L; %2 lo lograría.</translation>
    </message>
    <message>
        <source>No compound at hand carries carbonate hardness, so KH %1 cannot be reached; %2 would reach it.</source>
        <translation>Ningún compuesto disponible aporta dureza de carbonatos, así que no se alcanza una KH de %1; %2 la lograría.</translation>
    </message>
    <message>
        <source>Nothing is wanted: type a GH, calcium, magnesium or KH above 0.</source>
        <translation>No se pide nada: escriba una GH, calcio, magnesio o KH mayor que 0.</translation>
    </message>
    <message>
        <source>%1 dGH, %2 ppm as CaCO3</source>
        <translation>%1 dGH, %2 ppm como CaCO3</translation>
    </message>
    <message>
        <source>%1 dKH, %2 ppm as CaCO3</source>
        <translation>%1 dKH, %2 ppm como CaCO3</translation>
    </message>
    <message>
        <source>%1 mg/L</source>
        <translation>%1 mg/L</translation>
    </message>
    <message>
        <source>%1 mg/L, below the %2 range of %3-%4 mg/L</source>
        <translation>%1 mg/L, por debajo de %3-%4 mg/L (%2)</translation>
    </message>
    <message>
        <source>%1 mg/L, above the %2 range of %3-%4 mg/L</source>
        <translation>%1 mg/L, por encima de %3-%4 mg/L (%2)</translation>
    </message>
    <message>
        <source>%1 mg/L, within the %2 range of %3-%4 mg/L</source>
        <translation>%1 mg/L, dentro de %3-%4 mg/L (%2)</translation>
    </message>
    <message>
        <source>%1:1 by mass, %2:1 by moles</source>
        <translation>%1:1 en masa, %2:1 en moles</translation>
    </message>
    <message>
        <source>no magnesium</source>
        <translation>sin magnesio</translation>
    </message>
    <message>
        <source>%1 mg/L without the carbonate, %2 mg/L with it</source>
        <translation>%1 mg/L sin el carbonato, %2 mg/L con él</translation>
    </message>
    <message>
        <source>%1 dissolves slowly and only about %2 g a litre: stir it into the change water and give it time (%3 g a litre here).</source>
        <translation>%1 se disuelve despacio y solo unos %2 g por litro: remuévalo en el agua del cambio y dele tiempo (aquí %3 g por litro).</translation>
    </message>
    <message>
        <source>%1 at %2 g a litre is more than dissolves, about %3 g a litre.</source>
        <translation>%1 a %2 g por litro es más de lo que se disuelve, unos %3 g por litro.</translation>
    </message>
    <message>
        <source>%1 dissolves only with CO2 in the water; in plain RO water it stays a powder.</source>
        <translation>%1 solo se disuelve con CO2 en el agua; en agua de ósmosis pura se queda en polvo.</translation>
    </message>
    <message>
        <source>%1 adds %2 mg/L of sodium with each dKH it gives, %3 mg/L here.</source>
        <translation>%1 aporta %2 mg/L de sodio por cada dKH, aquí %3 mg/L.</translation>
    </message>
    <message>
        <source>%1 raises the pH of the water.</source>
        <translation>%1 sube el pH del agua.</translation>
    </message>
    <message>
        <source>%1 ppm</source>
        <translation>%1 ppm</translation>
    </message>
    <message>
        <source>not asked for</source>
        <translation>no pedido</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 ppm (factor %2, pK1 %3 at %4 C)</source>
        <translation>%1 ppm (factor %2, pK1 %3 a %4 °C)</translation>
    </message>
    <message>
        <source>%1 ppm, %2 %</source>
        <translation>%1 ppm, %2 %</translation>
    </message>
    <message>
        <source>pH 0.1 off: %1 to %2 ppm; KH 1 degree off: %3 to %4 ppm; both: %5 to %6 ppm.</source>
        <translation>pH ±0,1: %1 a %2 ppm; KH ±1 grado: %3 a %4 ppm; ambos: %5 a %6 ppm.</translation>
    </message>
    <message>
        <source>C&amp;alcium, mg/L:</source>
        <translation>C&amp;alcio, mg/L:</translation>
    </message>
    <message>
        <source>One water change of %1 is %2 % of its %3 litres: the grams are for %4 litres.</source>
        <translation>Un cambio de agua del acuario %1 es el %2 % de sus %3 litros: los gramos son para %4 litros.</translation>
    </message>
    <message>
        <source>The tank %1 has no water change in the Schedule part, so the grams are for the litres typed.</source>
        <translation>El acuario %1 no tiene cambio de agua en el calendario, así que los gramos son para los litros indicados.</translation>
    </message>
    <message>
        <source>No tank is known in the Schedule part, so the grams are for the litres typed.</source>
        <translation>No hay ningún acuario en el calendario, así que los gramos son para los litros indicados.</translation>
    </message>
    <message>
        <source>&amp;For the litres typed</source>
        <translation>Litros &amp;indicados</translation>
    </message>
    <message>
        <source>Grams for the litres of change water typed</source>
        <translation>Gramos para los litros de agua de cambio indicados</translation>
    </message>
    <message>
        <source>For one &amp;water change of the tank</source>
        <translation>Un cam&amp;bio de agua del acuario</translation>
    </message>
    <message>
        <source>Grams for one water change of the tank in the Schedule part</source>
        <translation>Gramos para un cambio de agua del acuario del calendario</translation>
    </message>
    <message>
        <source>Volume of one water change</source>
        <translation>Volumen de un cambio de agua</translation>
    </message>
    <message>
        <source>Source of the method&apos;s ranges</source>
        <translation>Fuente de los rangos del método</translation>
    </message>
    <message>
        <source>The ranges of the %1 are given by %2.</source>
        <translation>Fuente de los rangos de %1: %2.</translation>
    </message>
</context>
</TS>
