<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Messages</name>
    <message>
        <source>&quot;%1&quot; at byte %2 is not a JSON number (a digit must stand on both sides of a decimal point, and no number starts with + or a needless 0)</source>
        <translation>&quot;%1&quot; op byte %2 is geen JSON-getal (aan beide kanten van een decimaalteken moet een cijfer staan, en geen getal begint met + of een overbodige 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no figure a norm can hold</source>
        <translation>&quot;%1&quot; is geen kengetal waarvoor een norm kan gelden</translation>
    </message>
    <message>
        <source>&quot;placement&quot; must hold &quot;crs&quot; as EPSG: and a code, nothing more, not &quot;%1&quot;</source>
        <translation>&quot;placement&quot; moet &quot;crs&quot; als EPSG: en een code bevatten, niets meer, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 %2: the name must end in %3, or --format must name the format</source>
        <translation>%1 %2: de naam moet eindigen op %3, of --format moet het formaat noemen</translation>
    </message>
    <message>
        <source>%1 %2: the name says %3 but --format says %4; give a name of the format or leave --format out</source>
        <translation>%1 %2: de naam zegt %3 maar --format zegt %4; geef een naam van het formaat of laat --format weg</translation>
    </message>
    <message>
        <source>%1 '': the file name is empty</source>
        <translation>%1 '': de bestandsnaam is leeg</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>%1 -: a drawing is not written to standard output; give a file name</source>
        <translation>%1 -: een tekening wordt niet naar de standaarduitvoer geschreven; geef een bestandsnaam</translation>
    </message>
    <message>
        <source>%1 and %2 both write to standard output; send one of them to a file</source>
        <translation>%1 en %2 schrijven allebei naar de standaarduitvoer; stuur een van beide naar een bestand</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 kon niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 kon niet worden opgeslagen: %2.</translation>
    </message>
    <message>
        <source>%1 has an unknown entry &quot;%2&quot;</source>
        <translation>%1 heeft een onbekend item &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is %2, beyond any size a block can have</source>
        <translation>%1 is %2, buiten elke maat die een blok kan hebben</translation>
    </message>
    <message>
        <source>%1 is given twice (%2, then %3); give it once</source>
        <translation>%1 is twee keer gegeven (%2, daarna %3); geef het één keer</translation>
    </message>
    <message>
        <source>%1 is given twice; give it once</source>
        <translation>%1 is twee keer gegeven; geef het één keer</translation>
    </message>
    <message>
        <source>%1 is locked and takes no typing.</source>
        <translation>%1 is vergrendeld en neemt geen invoer aan.</translation>
    </message>
    <message>
        <source>%1 is locked and takes no typing; nothing was pasted.</source>
        <translation>%1 is vergrendeld en neemt geen invoer aan; er is niets geplakt.</translation>
    </message>
    <message>
        <source>%1 lacks &quot;%2&quot;</source>
        <translation>%1 mist &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 must be a finite number</source>
        <translation>%1 moet een eindig getal zijn</translation>
    </message>
    <message>
        <source>%1 must be a number or null</source>
        <translation>%1 moet een getal of null zijn</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>%1 saved in %2.</source>
        <translation>%1 is opgeslagen in %2.</translation>
    </message>
    <message>
        <source>%1 saved in current directory.</source>
        <translation>%1 is opgeslagen in de huidige map.</translation>
    </message>
    <message>
        <source>%1 sets the paper of a PDF plan, and there is none; add --plan FILE.pdf or leave %1 out</source>
        <translation>%1 stelt het papier van een PDF-plan in, en er is er geen; voeg --plan BESTAND.pdf toe of laat %1 weg</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 neemt geen waarde</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; %3. Nothing was changed.</source>
        <translation>%1: &quot;%2&quot; %3. Er is niets veranderd.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; is geen getal.</translation>
    </message>
    <message>
        <source>%1: the minimum is above the maximum.</source>
        <translation>%1: het minimum ligt boven het maximum.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1Gridvale.BMP saved in current directory. </source>
        <translation>%1Gridvale.BMP is opgeslagen in de huidige map.</translation>
    </message>
    <message>
        <source>%1island.BMP and cumulative Allotments.xls saved in %2.</source>
        <translation>%1island.BMP en het cumulatieve Allotments.xls zijn opgeslagen in %2.</translation>
    </message>
    <message>
        <source>%1Gridvale.BMP saved in %2. </source>
        <translation>%1Gridvale.BMP is opgeslagen in %2.</translation>
    </message>
    <message>
        <source>%1island.BMP and cumulative Allotments.xls saved in current directory.</source>
        <translation>%1island.BMP en het cumulatieve Allotments.xls zijn opgeslagen in de huidige map.</translation>
    </message>
    <message>
        <source>'%1': %2 is no summary or density figure</source>
        <translation>'%1': %2 is geen samenvattend kengetal of dichtheidskengetal</translation>
    </message>
    <message>
        <source>'%1': expected EPSG:CODE,X,Y or EPSG:CODE,X,Y,ROTATION</source>
        <translation>'%1': verwacht EPSG:CODE,X,Y of EPSG:CODE,X,Y,ROTATIE</translation>
    </message>
    <message>
        <source>The figures kept in %1 do not follow from its cells: the file was changed after it was saved. They are recalculated from its typed cells.</source>
        <translation>De kengetallen in %1 volgen niet uit de cellen: het bestand is na het opslaan gewijzigd. Ze zijn opnieuw berekend uit de ingevoerde cellen.</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; is not a number</source>
        <translation>de %1 &quot;%2&quot; is geen getal</translation>
    </message>
    <message>
        <source>the %1 must lie between -%2 and %2</source>
        <translation>de %1 moet tussen -%2 en %2 liggen</translation>
    </message>
    <message>
        <source>EPSG:%1 is no coordinate reference system PROJ knows</source>
        <translation>EPSG:%1 is geen coördinatenreferentiesysteem dat PROJ kent</translation>
    </message>
    <message>
        <source>the reference point %1, %2 lies outside the area EPSG:%3 is meant for: %4</source>
        <translation>het referentiepunt %1, %2 ligt buiten het gebied waarvoor EPSG:%3 bedoeld is: %4</translation>
    </message>
    <message>
        <source>%1 (EPSG:%2)</source>
        <translation>%1 (EPSG:%2)</translation>
    </message>
    <message>
        <source>Placed in %1 at %2, %3, turned %4° counter-clockwise.</source>
        <translation>Geplaatst in %1 op %2, %3, %4° tegen de klok in gedraaid.</translation>
    </message>
    <message>
        <source>EPSG:%1 is not a projected system; a plan is placed in eastings and northings</source>
        <translation>EPSG:%1 is geen geprojecteerd systeem; een plan wordt geplaatst in oost- en noordwaarden</translation>
    </message>
    <message>
        <source>&quot;placement&quot; must hold &quot;crs&quot; as EPSG:CODE and &quot;x&quot;, &quot;y&quot; and &quot;rotation&quot; as numbers</source>
        <translation>&quot;placement&quot; moet &quot;crs&quot; als EPSG:CODE en &quot;x&quot;, &quot;y&quot; en &quot;rotation&quot; als getallen bevatten</translation>
    </message>
    <message>
        <source>'%1': expected KEY=MIN:MAX</source>
        <translation>'%1': verwacht KEY=MIN:MAX</translation>
    </message>
    <message>
        <source>'%1': give a minimum, a maximum or both</source>
        <translation>'%1': geef een minimum, een maximum of beide</translation>
    </message>
    <message>
        <source>'%1': the maximum '%2' is not a number</source>
        <translation>'%1': het maximum '%2' is geen getal</translation>
    </message>
    <message>
        <source>'%1': the minimum '%2' is not a number</source>
        <translation>'%1': het minimum '%2' is geen getal</translation>
    </message>
    <message>
        <source>'%1': the minimum is larger than the maximum</source>
        <translation>'%1': het minimum is groter dan het maximum</translation>
    </message>
    <message>
        <source>--cloud shows variants on --chart; give --chart FILE too</source>
        <translation>--cloud toont varianten op --chart; geef ook --chart BESTAND</translation>
    </message>
    <message>
        <source>--format %1: the format is %2</source>
        <translation>--format %1: het formaat is %2</translation>
    </message>
    <message>
        <source>--format %1: there is no --plan or --chart to write in it</source>
        <translation>--format %1: er is geen --plan of --chart om in dat formaat te schrijven</translation>
    </message>
    <message>
        <source>--norm %1 is given twice (%2, then %3); give one target for each figure</source>
        <translation>--norm %1 is twee keer gegeven (%2, daarna %3); geef één doel per kengetal</translation>
    </message>
    <message>
        <source>--language %1: a drawing's language is en (English) or nl (Dutch)</source>
        <translation>--language %1: de taal van een tekening is en (Engels) of nl (Nederlands)</translation>
    </message>
    <message>
        <source>--paper %1: the paper is A4 or A3</source>
        <translation>--paper %1: het papier is A4 of A3</translation>
    </message>
    <message>
        <source>--vary '%1': %2 '%3' is not a finite number</source>
        <translation>--vary '%1': %2 '%3' is geen eindig getal</translation>
    </message>
    <message>
        <source>--vary '%1': %2 is locked and takes no typing</source>
        <translation>--vary '%1': %2 is vergrendeld en neemt geen invoer aan</translation>
    </message>
    <message>
        <source>--vary '%1': expected CELL=FROM:TO:STEP or CELL=FROM:TO</source>
        <translation>--vary '%1': verwacht CELL=FROM:TO:STEP of CELL=FROM:TO</translation>
    </message>
    <message>
        <source>--vary '%1': FROM must be below TO</source>
        <translation>--vary '%1': FROM moet onder TO liggen</translation>
    </message>
    <message>
        <source>--vary '%1': STEP leads away from TO</source>
        <translation>--vary '%1': STEP leidt van TO af</translation>
    </message>
    <message>
        <source>--vary '%1': STEP must not be 0</source>
        <translation>--vary '%1': STEP mag niet 0 zijn</translation>
    </message>
    <message>
        <source>--vary '%1': expected CELL=FROM:TO:STEP</source>
        <translation>--vary '%1': verwacht CELL=FROM:TO:STEP</translation>
    </message>
    <message>
        <source>--vary '%1': more than %2 values</source>
        <translation>--vary '%1': meer dan %2 waarden</translation>
    </message>
    <message>
        <source>--vary '%1': the cell is W, O, N or Z followed by a row 1 to 30</source>
        <translation>--vary '%1': de cel is W, O, N of Z gevolgd door een rij van 1 tot en met 30</translation>
    </message>
    <message>
        <source>--vary '%1': there is no cell %2; the cells are W, O, N or Z followed by a row 1 to 30</source>
        <translation>--vary '%1': er is geen cel %2; de cellen zijn W, O, N of Z gevolgd door een rij van 1 tot en met 30</translation>
    </message>
    <message>
        <source>Could not add the report to %1: %2.</source>
        <translation>Het verslag kon niet worden toegevoegd aan %1: %2.</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>%1 kon niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>%1 kon niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>Nothing was added to %1.</source>
        <translation>Er is niets toegevoegd aan %1.</translation>
    </message>
    <message>
        <source>The pasted values reach past the grid's last row or column; nothing was pasted.</source>
        <translation>De geplakte waarden reiken voorbij de laatste rij of kolom van het raster; er is niets geplakt.</translation>
    </message>
    <message>
        <source>a text holds a control character that is not escaped (byte %1)</source>
        <translation>een tekst bevat een stuurteken dat niet is omgezet (byte %1)</translation>
    </message>
    <message>
        <source>column %1 must hold %2 cells</source>
        <translation>kolom %1 moet %2 cellen bevatten</translation>
    </message>
    <message>
        <source>figure &quot;%1&quot; must be a number or null</source>
        <translation>kengetal &quot;%1&quot; moet een getal of null zijn</translation>
    </message>
    <message>
        <source>is too small; values down to %1 are accepted, and 0</source>
        <translation>is te klein; waarden vanaf %1 worden aanvaard, en 0</translation>
    </message>
    <message>
        <source>it is %1 bytes, more than the 1 MiB (1048576 bytes) a design may hold</source>
        <translation>het is %1 bytes, meer dan de 1 MiB (1048576 bytes) die een ontwerp mag beslaan</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>het is geen geldige JSON (%1 bij byte %2)</translation>
    </message>
    <message>
        <source>it was written in format version %1, newer than this Gridvale reads (%2)</source>
        <translation>het is geschreven in formaatversie %1, nieuwer dan deze Gridvale leest (%2)</translation>
    </message>
    <message>
        <source>norm &quot;%1&quot; has neither a minimum nor a maximum</source>
        <translation>norm &quot;%1&quot; heeft geen minimum en geen maximum</translation>
    </message>
    <message>
        <source>norm &quot;%1&quot; is given twice</source>
        <translation>norm &quot;%1&quot; staat er twee keer in</translation>
    </message>
    <message>
        <source>summary figure &quot;%1&quot; must be a number or null</source>
        <translation>samenvattend kengetal &quot;%1&quot; moet een getal of null zijn</translation>
    </message>
    <message>
        <source>target %1 to %2</source>
        <translation>doel %1 tot %2</translation>
    </message>
    <message>
        <source>target at least %1</source>
        <translation>doel minstens %1</translation>
    </message>
    <message>
        <source>target at most %1</source>
        <translation>doel hoogstens %1</translation>
    </message>
    <message>
        <source>the %1 of norm &quot;%2&quot; is not a finite number</source>
        <translation>de %1 van norm &quot;%2&quot; is geen eindig getal</translation>
    </message>
    <message>
        <source>the %1 of norm &quot;%2&quot; must be a number or null</source>
        <translation>de %1 van norm &quot;%2&quot; moet een getal of null zijn</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; appears twice in one object</source>
        <translation>het item &quot;%1&quot; staat twee keer in één object</translation>
    </message>
    <message>
        <source>the minimum of norm &quot;%1&quot; is larger than its maximum</source>
        <translation>het minimum van norm &quot;%1&quot; is groter dan het maximum</translation>
    </message>
    <message>
        <source>the name must end in %1</source>
        <translation>de naam moet eindigen op %1</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>onbekende optie '%1'</translation>
    </message>
    <message>
        <source>--dpi %1: the resolution is a whole number of dots per inch from %2 to %3</source>
        <translation>--dpi %1: de resolutie is een geheel aantal punten per inch van %2 tot %3</translation>
    </message>
    <message>
        <source>--dpi %1 sets the resolution of a PNG or BMP drawing, and there is none; add --plan or --chart FILE.png or leave --dpi out</source>
        <translation>--dpi %1 stelt de resolutie van een PNG- of BMP-tekening in, en er is er geen; voeg --plan of --chart BESTAND.png toe of laat --dpi weg</translation>
    </message>
    <message>
        <source>the picture would be %1 x %2 pixels, more than %3 a side; choose a lower resolution</source>
        <translation>de afbeelding zou %1 x %2 pixels worden, meer dan %3 per zijde; kies een lagere resolutie</translation>
    </message>
    <message>
        <source>GIS files and coordinate systems are not available: %1</source>
        <translation>GIS-bestanden en coördinatensystemen zijn niet beschikbaar: %1</translation>
    </message>
    <message>
        <source>The search for the best designs is not available: %1</source>
        <translation>Het zoeken naar de beste ontwerpen is niet beschikbaar: %1</translation>
    </message>
    <message>
        <source>The 3D view is not available: %1</source>
        <translation>De 3D-weergave is niet beschikbaar: %1</translation>
    </message>
    <message>
        <source>the plan takes %1 x %2 mm of paper at %3, and %4 leaves %5 x %6 mm for it; %7</source>
        <translation>het plan neemt %1 x %2 mm papier in op %3, en %4 laat er %5 x %6 mm voor over; %7</translation>
    </message>
    <message>
        <source>it fits on %1</source>
        <translation>het past op %1</translation>
    </message>
    <message>
        <source>at %1 it fits on %2</source>
        <translation>op %1 past het op %2</translation>
    </message>
    <message>
        <source>it fits on no paper at any scale this drawing offers</source>
        <translation>het past op geen papier op geen van de schalen van deze tekening</translation>
    </message>
    <message>
        <source>A4 portrait</source>
        <translation>A4 staand</translation>
    </message>
    <message>
        <source>A4 landscape</source>
        <translation>A4 liggend</translation>
    </message>
    <message>
        <source>A3 portrait</source>
        <translation>A3 staand</translation>
    </message>
    <message>
        <source>A3 landscape</source>
        <translation>A3 liggend</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>price &quot;%1&quot; must be a number or null</source>
        <translation>prijs &quot;%1&quot; moet een getal of null zijn</translation>
    </message>
    <message>
        <source>price &quot;%1&quot;</source>
        <translation>prijs &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is %2; it must be from %3 to %4</source>
        <translation>%1 is %2; het moet van %3 tot %4 zijn</translation>
    </message>
    <message>
        <source>%1 is %2; it must be a whole number from %3 to %4</source>
        <translation>%1 is %2; het moet een geheel getal van %3 tot %4 zijn</translation>
    </message>
    <message>
        <source>'%1': expected KEY=VALUE</source>
        <translation>'%1': verwacht KEY=VALUE</translation>
    </message>
    <message>
        <source>'%1': %2 is no price; the prices are %3</source>
        <translation>'%1': %2 is geen prijs; de prijzen zijn %3</translation>
    </message>
    <message>
        <source>'%1': the value '%2' is not a number</source>
        <translation>'%1': de waarde '%2' is geen getal</translation>
    </message>
    <message>
        <source>'%1': %2</source>
        <translation>'%1': %2</translation>
    </message>
    <message>
        <source>--price %1</source>
        <translation>--price %1</translation>
    </message>
    <message>
        <source>--price %1 is given twice (%2, then %3); give one value for each price</source>
        <translation>--price %1 is twee keer gegeven (%2, daarna %3); geef één waarde voor elke prijs</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>rotation</source>
        <translation>rotatie</translation>
    </message>
    <message>
        <source>EPSG code</source>
        <translation>EPSG-code</translation>
    </message>
    <message>
        <source>the name must end in .gpkg, .geojson or .fgb</source>
        <translation>de naam moet eindigen op .gpkg, .geojson of .fgb</translation>
    </message>
    <message>
        <source>the name must end in .glb or .city.json</source>
        <translation>de naam moet eindigen op .glb of .city.json</translation>
    </message>
    <message>
        <source>GeoJSON holds longitudes and latitudes, so the design needs a placement on its site</source>
        <translation>GeoJSON bevat lengte- en breedtegraden, dus het ontwerp moet op zijn locatie geplaatst zijn</translation>
    </message>
    <message>
        <source>--out %1: the name must end in %2, or name a device such as /dev/null</source>
        <translation>--out %1: de naam moet eindigen op %2, of een apparaat noemen zoals /dev/null</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>de standaarduitvoer kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>--plan %1: GeoJSON holds longitudes and latitudes, so the design needs a placement on its site; %2</source>
        <translation>--plan %1: GeoJSON bevat lengte- en breedtegraden, dus het ontwerp heeft een plaats op zijn terrein nodig; %2</translation>
    </message>
    <message>
        <source>polygon %1's outer ring</source>
        <translation>de buitenring van polygoon %1</translation>
    </message>
    <message>
        <source>hole %2 of polygon %1</source>
        <translation>gat %2 van polygoon %1</translation>
    </message>
    <message>
        <source>%1 has %2 distinct points; a ring needs at least 3</source>
        <translation>%1 heeft %2 verschillende punten; een ring heeft er minstens 3 nodig</translation>
    </message>
    <message>
        <source>%1: point %2 has a coordinate that is not a finite number</source>
        <translation>%1: punt %2 heeft een coördinaat die geen eindig getal is</translation>
    </message>
    <message>
        <source>%1 crosses itself: its edge from point %2 meets its edge from point %3</source>
        <translation>%1 snijdt zichzelf: de zijde vanaf punt %2 raakt de zijde vanaf punt %3</translation>
    </message>
    <message>
        <source>%1 encloses no area</source>
        <translation>%1 omsluit geen oppervlakte</translation>
    </message>
    <message>
        <source>the site holds no polygon</source>
        <translation>het terrein bevat geen polygoon</translation>
    </message>
    <message>
        <source>the block's mesh must be finite and larger than 0 m, not %1 x %2 m</source>
        <translation>de maaswijdte van het bouwblok moet eindig en groter dan 0 m zijn, niet %1 x %2 m</translation>
    </message>
    <message>
        <source>the grid's origin and rotation must be finite numbers</source>
        <translation>de oorsprong en de draaiing van het raster moeten eindige getallen zijn</translation>
    </message>
    <message>
        <source>the buffer must be a finite distance of 0 m or more, not %1</source>
        <translation>de bufferafstand moet eindig zijn en 0 m of meer, niet %1</translation>
    </message>
    <message>
        <source>the grid lays %1 cells over the site, more than the %2 a district may hold</source>
        <translation>het raster legt %1 cellen over het terrein, meer dan de %2 die een wijk mag bevatten</translation>
    </message>
    <message>
        <source>the site lies more than %1 cells from the grid's origin</source>
        <translation>het terrein ligt meer dan %1 cellen van de oorsprong van het raster</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>best designs</source>
        <translation>beste ontwerpen</translation>
    </message>
    <message>
        <source>breaks a norm</source>
        <translation>overschrijdt een norm</translation>
    </message>
    <message>
        <source>design</source>
        <translation>ontwerp</translation>
    </message>
    <message>
        <source>GSI (ground space index)</source>
        <translation>GSI (bebouwingsdichtheid)</translation>
    </message>
    <message>
        <source>FSI (floor space index)</source>
        <translation>FSI (bebouwingsintensiteit)</translation>
    </message>
    <message>
        <source>&quot;digest&quot; must be a text</source>
        <translation>&quot;digest&quot; moet een tekst zijn</translation>
    </message>
    <message>
        <source>System: %1</source>
        <translation>Systeem: %1</translation>
    </message>
    <message>
        <source>Reference point: %1, %2</source>
        <translation>Referentiepunt: %1, %2</translation>
    </message>
    <message>
        <source>Rotation: %1° counter-clockwise</source>
        <translation>Rotatie: %1° tegen de klok in</translation>
    </message>
    <message>
        <source>North arrow: grid north</source>
        <translation>Noordpijl: kaartnoorden</translation>
    </message>
    <message>
        <source>Give at least one input to vary.</source>
        <translation>Geef ten minste één invoer om te variëren.</translation>
    </message>
    <message>
        <source>Scale %1</source>
        <translation>Schaal %1</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>punt</translation>
    </message>
    <message>
        <source>distance circles</source>
        <translation>afstandscirkels</translation>
    </message>
    <message>
        <source>gardens</source>
        <translation>tuinen</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>houses</source>
        <translation>woningen</translation>
    </message>
    <message>
        <source>kerbs</source>
        <translation>trottoirbanden</translation>
    </message>
    <message>
        <source>lot lines</source>
        <translation>kavelgrenzen</translation>
    </message>
    <message>
        <source>mesh axes</source>
        <translation>maasassen</translation>
    </message>
    <message>
        <source>neighbouring rows</source>
        <translation>naburige rijen</translation>
    </message>
    <message>
        <source>parking bays</source>
        <translation>parkeervakken</translation>
    </message>
    <message>
        <source>roof hatching</source>
        <translation>dakarcering</translation>
    </message>
    <message>
        <source>scale bars</source>
        <translation>schaalstokken</translation>
    </message>
    <message>
        <source>scale texts</source>
        <translation>schaalteksten</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>paden</translation>
    </message>
    <message>
        <source>&quot;cells&quot; and &quot;figures&quot; must be objects</source>
        <translation>&quot;cells&quot; en &quot;figures&quot; moeten objecten zijn</translation>
    </message>
    <message>
        <source>&quot;name&quot; and &quot;notes&quot; must be texts</source>
        <translation>&quot;name&quot; en &quot;notes&quot; moeten teksten zijn</translation>
    </message>
    <message>
        <source>&quot;norms&quot; must be a list</source>
        <translation>&quot;norms&quot; moet een lijst zijn</translation>
    </message>
    <message>
        <source>&quot;perHouseValid&quot; must be true or false</source>
        <translation>&quot;perHouseValid&quot; moet true of false zijn</translation>
    </message>
    <message>
        <source>&quot;scale&quot; must be 1000 or 2500</source>
        <translation>&quot;scale&quot; moet 1000 of 2500 zijn</translation>
    </message>
    <message>
        <source>&quot;summary&quot; must be an object</source>
        <translation>&quot;summary&quot; moet een object zijn</translation>
    </message>
    <message>
        <source>% sale/pavement/green</source>
        <translation>% uitgeefbaar/verharding/groen</translation>
    </message>
    <message>
        <source>%.</source>
        <translation>%.</translation>
    </message>
    <message>
        <source>01 Lot surface (m2)</source>
        <translation>01 Kaveloppervlak (m2)</translation>
    </message>
    <message>
        <source>02 G.floor surface (m2)</source>
        <translation>02 Opp. begane grond (m2)</translation>
    </message>
    <message>
        <source>02 Res. street (100m)</source>
        <translation>02 Woonstraat (100m)</translation>
    </message>
    <message>
        <source>02Res.street(100m)</source>
        <translation>02Woonstraat(100m)</translation>
    </message>
    <message>
        <source>03 Nbh.road (300m)</source>
        <translation>03 Buurtweg (300m)</translation>
    </message>
    <message>
        <source>03 Number of storeys</source>
        <translation>03 Aantal bouwlagen</translation>
    </message>
    <message>
        <source>03Nbh.road(300m)</source>
        <translation>03Buurtweg(300m)</translation>
    </message>
    <message>
        <source>04 Dist. road (1km)</source>
        <translation>04 Wijkweg (1km)</translation>
    </message>
    <message>
        <source>04 Roof height (m)</source>
        <translation>04 Kaphoogte (m)</translation>
    </message>
    <message>
        <source>04Dist.road(1km)</source>
        <translation>04Wijkweg(1km)</translation>
    </message>
    <message>
        <source>05 House width(m)</source>
        <translation>05 Woningbreedte(m)</translation>
    </message>
    <message>
        <source>05 Ur. highway(3km)</source>
        <translation>05 Stadsweg(3km)</translation>
    </message>
    <message>
        <source>05Urb.highway(3km)</source>
        <translation>05Stadsweg(3km)</translation>
    </message>
    <message>
        <source>06 Loc.highway(10km)</source>
        <translation>06 Lok. autoweg(10km)</translation>
    </message>
    <message>
        <source>06 Number of lots/block</source>
        <translation>06 Aantal kavels/blok</translation>
    </message>
    <message>
        <source>06Loc.highway(10km)</source>
        <translation>06Lok.autoweg(10km)</translation>
    </message>
    <message>
        <source>07 Reg.highw. (30km)</source>
        <translation>07 Reg. autoweg (30km)</translation>
    </message>
    <message>
        <source>07 Width garden aside(m)</source>
        <translation>07 Breedte zijtuin(m)</translation>
    </message>
    <message>
        <source>07Reg.highway(30km)</source>
        <translation>07Reg.autoweg(30km)</translation>
    </message>
    <message>
        <source>08 Length block + gard.(m)</source>
        <translation>08 Lengte blok + tuin(m)</translation>
    </message>
    <message>
        <source>08 Met. highw.(100km)</source>
        <translation>08 Metr. autoweg(100km)</translation>
    </message>
    <message>
        <source>08Met.higway(100km)</source>
        <translation>08Metr.autoweg(100km)</translation>
    </message>
    <message>
        <source>09 House depth(m)</source>
        <translation>09 Woningdiepte(m)</translation>
    </message>
    <message>
        <source>09 Inhabitants x10</source>
        <translation>09 Inwoners x10</translation>
    </message>
    <message>
        <source>09 Nat.highw. (300 km)</source>
        <translation>09 Rijksweg (300 km)</translation>
    </message>
    <message>
        <source>09Inhab. x10</source>
        <translation>09Inw. x10</translation>
    </message>
    <message>
        <source>09Nat.highway(300km)</source>
        <translation>09Rijksweg(300km)</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>10 House volume (m3)</source>
        <translation>10 Woninginhoud (m3)</translation>
    </message>
    <message>
        <source>10 Work places x10</source>
        <translation>10 Arbeidsplaatsen x10</translation>
    </message>
    <message>
        <source>11 Ditch (100m)</source>
        <translation>11 Sloot (100m)</translation>
    </message>
    <message>
        <source>11 Floor space (m2)</source>
        <translation>11 Vloeroppervlak (m2)</translation>
    </message>
    <message>
        <source>11Ditch(100m)</source>
        <translation>11Sloot(100m)</translation>
    </message>
    <message>
        <source>12 Ditch (300m)</source>
        <translation>12 Sloot (300m)</translation>
    </message>
    <message>
        <source>12 Lot length(m)</source>
        <translation>12 Kavellengte(m)</translation>
    </message>
    <message>
        <source>12Ditch(300m)</source>
        <translation>12Sloot(300m)</translation>
    </message>
    <message>
        <source>13 Course (1km)</source>
        <translation>13 Tocht (1km)</translation>
    </message>
    <message>
        <source>13 Tot. length garden (m)</source>
        <translation>13 Tot. lengte tuin (m)</translation>
    </message>
    <message>
        <source>13Course(1km)</source>
        <translation>13Tocht(1km)</translation>
    </message>
    <message>
        <source>14 Race (3km)</source>
        <translation>14 Vaart (3km)</translation>
    </message>
    <message>
        <source>14 Rear garden(m)</source>
        <translation>14 Achtertuin(m)</translation>
    </message>
    <message>
        <source>14Race(3km)</source>
        <translation>14Vaart(3km)</translation>
    </message>
    <message>
        <source>15 Brook (10km)</source>
        <translation>15 Beek (10km)</translation>
    </message>
    <message>
        <source>15 Front garden(m)</source>
        <translation>15 Voortuin(m)</translation>
    </message>
    <message>
        <source>15Brook|canal(10km)</source>
        <translation>15Beek|kanaal(10km)</translation>
    </message>
    <message>
        <source>16 River|Canal</source>
        <translation>16 Rivier|Kanaal</translation>
    </message>
    <message>
        <source>16 Width ped.pavement (m)</source>
        <translation>16 Breedte trottoir (m)</translation>
    </message>
    <message>
        <source>16River|canal(30km)</source>
        <translation>16Rivier|kanaal(30km)</translation>
    </message>
    <message>
        <source>17 Nbh. green</source>
        <translation>17 Buurtgroen</translation>
    </message>
    <message>
        <source>17 Width green verge(m2)</source>
        <translation>17 Breedte groenstrook(m2)</translation>
    </message>
    <message>
        <source>17Nbh.park(100m)</source>
        <translation>17Buurtpark(100m)</translation>
    </message>
    <message>
        <source>18 District green</source>
        <translation>18 Wijkgroen</translation>
    </message>
    <message>
        <source>18 Width parking space (m)</source>
        <translation>18 Breedte parkeerstrook (m)</translation>
    </message>
    <message>
        <source>18Dist.park(300m)</source>
        <translation>18Wijkpark(300m)</translation>
    </message>
    <message>
        <source>19 Town green</source>
        <translation>19 Stadsgroen</translation>
    </message>
    <message>
        <source>19 Width street (m)</source>
        <translation>19 Breedte rijbaan (m)</translation>
    </message>
    <message>
        <source>19Town park(1km)</source>
        <translation>19Stadspark(1km)</translation>
    </message>
    <message>
        <source>20 Conurb. green</source>
        <translation>20 Agglomeratiegroen</translation>
    </message>
    <message>
        <source>20 Path round the back (m)</source>
        <translation>20 Achterpad (m)</translation>
    </message>
    <message>
        <source>20Town landsc.(3km)</source>
        <translation>20Stadslandsch.(3km)</translation>
    </message>
    <message>
        <source>21 Island functions</source>
        <translation>21 Blokfuncties</translation>
    </message>
    <message>
        <source>21 Plot depth (m)</source>
        <translation>21 Strookdiepte (m)</translation>
    </message>
    <message>
        <source>21Island(100m)</source>
        <translation>21Blok(100m)</translation>
    </message>
    <message>
        <source>22 Nbh. functions</source>
        <translation>22 Buurtfuncties</translation>
    </message>
    <message>
        <source>22 Total surface (ha)</source>
        <translation>22 Totaal oppervlak (ha)</translation>
    </message>
    <message>
        <source>22Nbh.(300m)</source>
        <translation>22Buurt(300m)</translation>
    </message>
    <message>
        <source>23 Density(houses/ha)</source>
        <translation>23 Dichtheid(won/ha)</translation>
    </message>
    <message>
        <source>23 District functions</source>
        <translation>23 Wijkfuncties</translation>
    </message>
    <message>
        <source>23District(1km)</source>
        <translation>23Wijk(1km)</translation>
    </message>
    <message>
        <source>24 Common green fields(m2)</source>
        <translation>24 Openbaar groen(m2)</translation>
    </message>
    <message>
        <source>24 Town functions</source>
        <translation>24 Stadsfuncties</translation>
    </message>
    <message>
        <source>24Town(3km)</source>
        <translation>24Stad(3km)</translation>
    </message>
    <message>
        <source>25 Local functions</source>
        <translation>25 Lokale functies</translation>
    </message>
    <message>
        <source>25 Paved area(m2)</source>
        <translation>25 Verharding(m2)</translation>
    </message>
    <message>
        <source>25Conurb.(10km)</source>
        <translation>25Agglom.(10km)</translation>
    </message>
    <message>
        <source>26 C.green per house(m2)</source>
        <translation>26 Groen per woning(m2)</translation>
    </message>
    <message>
        <source>26 Regional functions</source>
        <translation>26 Regionale functies</translation>
    </message>
    <message>
        <source>26Region(30km)</source>
        <translation>26Regio(30km)</translation>
    </message>
    <message>
        <source>27 Paved per house  (m2)</source>
        <translation>27 Verhard. per woning(m2)</translation>
    </message>
    <message>
        <source>27 Subnat. functions</source>
        <translation>27 Landsdeelfuncties</translation>
    </message>
    <message>
        <source>27Subnational(100km)</source>
        <translation>27Landsdeel(100km)</translation>
    </message>
    <message>
        <source>28 Floor density(m2/m2)</source>
        <translation>28 Vloerdichtheid(m2/m2)</translation>
    </message>
    <message>
        <source>28 National functions</source>
        <translation>28 Nationale functies</translation>
    </message>
    <message>
        <source>28National(300km)</source>
        <translation>28Nationaal(300km)</translation>
    </message>
    <message>
        <source>29 International</source>
        <translation>29 Internationaal</translation>
    </message>
    <message>
        <source>29 Number of houses</source>
        <translation>29 Aantal woningen</translation>
    </message>
    <message>
        <source>29International(1000km)</source>
        <translation>29Internat.(1000km)</translation>
    </message>
    <message>
        <source>30 Global</source>
        <translation>30 Mondiaal</translation>
    </message>
    <message>
        <source>30 N. of parking spaces</source>
        <translation>30 Aantal parkeerplaatsen</translation>
    </message>
    <message>
        <source>30Global(10 000km)</source>
        <translation>30Mondiaal(10 000km)</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>A negligible plot surface however generates length when categories 01-07 in west and east are filled in correcly.</source>
        <translation>Een verwaarloosbaar kaveloppervlak levert echter lengte op wanneer categorieën 01-07 in west en oost juist zijn ingevuld.</translation>
    </message>
    <message>
        <source>Common green of this side, in m2</source>
        <translation>Openbaar groen van deze zijde, in m2</translation>
    </message>
    <message>
        <source>Common green per house, in m2</source>
        <translation>Openbaar groen per woning, in m2</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Depth of a house, in m</source>
        <translation>Diepte van een woning, in m</translation>
    </message>
    <message>
        <source>Depth of the front garden, in m</source>
        <translation>Diepte van de voortuin, in m</translation>
    </message>
    <message>
        <source>Depth of the rear garden, in m</source>
        <translation>Diepte van de achtertuin, in m</translation>
    </message>
    <message>
        <source>Depth of this side's plot to the middle of its streets, in m</source>
        <translation>Diepte van de strook van deze zijde tot het midden van de straten, in m</translation>
    </message>
    <message>
        <source>FSI(island)</source>
        <translation>FSI(blok)</translation>
    </message>
    <message>
        <source>Floor space of the houses of one lot, in m2</source>
        <translation>Vloeroppervlak van de woningen van één kavel, in m2</translation>
    </message>
    <message>
        <source>Floor space over plot surface (floor space index)</source>
        <translation>Vloeroppervlak gedeeld door het oppervlak van de strook (floor space index)</translation>
    </message>
    <message>
        <source>For complete form: press Alt + PrtSc, open Word, press Ctrl + v.</source>
        <translation>Voor een volledig formulier: druk op Alt + PrtSc, open Word, druk op Ctrl + v.</translation>
    </message>
    <message>
        <source>For complete form:Press Alt + PrtSc, open Word, press Ctrl + v.</source>
        <translation>Voor een volledig formulier: druk op Alt + PrtSc, open Word, druk op Ctrl + v.</translation>
    </message>
    <message>
        <source>GSI</source>
        <translation>GSI</translation>
    </message>
    <message>
        <source>Ground floor surface of one lot's houses, in m2</source>
        <translation>Oppervlak van de begane grond van de woningen van één kavel, in m2</translation>
    </message>
    <message>
        <source>Height of the roof above the top storey, in m</source>
        <translation>Hoogte van de kap boven de bovenste bouwlaag, in m</translation>
    </message>
    <message>
        <source>Houses per hectare of this side's plot</source>
        <translation>Woningen per hectare van de strook van deze zijde</translation>
    </message>
    <message>
        <source>I fill in 0,15m2 now, to get 15m allotment length. This only could be increased.</source>
        <translation>Ik vul nu 0,15m2 in, voor 15m verkavelingslengte. Die kan alleen groter worden.</translation>
    </message>
    <message>
        <source>It determines namely the rest of the caculation.</source>
        <translation>Het bepaalt namelijk de rest van de berekening.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Length of a lot from street to back path, in m</source>
        <translation>Lengte van een kavel van straat tot achterpad, in m</translation>
    </message>
    <message>
        <source>Length of the gardens of a lot, front and rear, in m</source>
        <translation>Lengte van de tuinen van een kavel, voor en achter, in m</translation>
    </message>
    <message>
        <source>Length of the row of houses with its side gardens, in m</source>
        <translation>Lengte van de rij woningen met de zijtuinen, in m</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Niet geinstalleerd.</source>
        <translation>Niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Number of houses</source>
        <translation>Aantal woningen</translation>
    </message>
    <message>
        <source>Houses on this side: houses per lot times lots (row 6); a lot has one house, above two storeys one per whole 200 m3 of its volume (row 10)</source>
        <translation>Woningen aan deze zijde: woningen per kavel maal kavels (rij 6); een kavel heeft één woning, boven twee bouwlagen één per hele 200 m3 van zijn inhoud (rij 10)</translation>
    </message>
    <message>
        <source>Number of lots along this side of the block</source>
        <translation>Aantal kavels langs deze zijde van het blok</translation>
    </message>
    <message>
        <source>Number of parking spaces along this side's street</source>
        <translation>Aantal parkeerplaatsen langs de straat van deze zijde</translation>
    </message>
    <message>
        <source>Number of storeys of the houses</source>
        <translation>Aantal bouwlagen van de woningen</translation>
    </message>
    <message>
        <source>OSR</source>
        <translation>OSR</translation>
    </message>
    <message>
        <source>PER HOUSE</source>
        <translation>PER WONING</translation>
    </message>
    <message>
        <source>Paved area of this side, in m2</source>
        <translation>Verharding van deze zijde, in m2</translation>
    </message>
    <message>
        <source>Paved area per house, in m2</source>
        <translation>Verharding per woning, in m2</translation>
    </message>
    <message>
        <source>Scale1 :</source>
        <translation>Schaal 1 :</translation>
    </message>
    <message>
        <source>Surface of one lot, in m2</source>
        <translation>Oppervlak van één kavel, in m2</translation>
    </message>
    <message>
        <source>Surface of this side's plot, in hectares</source>
        <translation>Oppervlak van de strook van deze zijde, in hectare</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Oppervlak:</translation>
    </message>
    <message>
        <source>The plot surface of the western block can not be 0 .</source>
        <translation>Het kaveloppervlak van het westelijke blok kan geen 0 zijn.</translation>
    </message>
    <message>
        <source>This now happens authomatically. Do not change these values anymore, except for the western plot length.</source>
        <translation>Dat gebeurt nu automatisch. Verander deze waarden niet meer, behalve de westelijke kavellengte.</translation>
    </message>
    <message>
        <source>Volume of the houses of one lot, in m3</source>
        <translation>Inhoud van de woningen van één kavel, in m3</translation>
    </message>
    <message>
        <source>Width of one house, in m</source>
        <translation>Breedte van één woning, in m</translation>
    </message>
    <message>
        <source>Width of the garden beside the end houses, in m</source>
        <translation>Breedte van de tuin naast de kopwoningen, in m</translation>
    </message>
    <message>
        <source>Width of the green verge, in m</source>
        <translation>Breedte van de groenstrook, in m</translation>
    </message>
    <message>
        <source>Width of the parking strip, in m</source>
        <translation>Breedte van de parkeerstrook, in m</translation>
    </message>
    <message>
        <source>Width of the path behind the gardens, in m</source>
        <translation>Breedte van het pad achter de tuinen, in m</translation>
    </message>
    <message>
        <source>Width of the pedestrian pavement, in m</source>
        <translation>Breedte van het trottoir, in m</translation>
    </message>
    <message>
        <source>Width of the street's carriageway, in m</source>
        <translation>Breedte van de rijbaan van de straat, in m</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>er staat een map met die naam in de weg</translation>
    </message>
    <message>
        <source>above</source>
        <translation>boven</translation>
    </message>
    <message>
        <source>and</source>
        <translation>en</translation>
    </message>
    <message>
        <source>below</source>
        <translation>onder</translation>
    </message>
    <message>
        <source>dens.</source>
        <translation>dichth.</translation>
    </message>
    <message>
        <source>each norm must hold &quot;key&quot;, &quot;min&quot; and &quot;max&quot;</source>
        <translation>elke norm moet &quot;key&quot;, &quot;min&quot; en &quot;max&quot; bevatten</translation>
    </message>
    <message>
        <source>ha surface</source>
        <translation>ha oppervlak</translation>
    </message>
    <message>
        <source>ha.</source>
        <translation>ha.</translation>
    </message>
    <message>
        <source>hor.</source>
        <translation>hor.</translation>
    </message>
    <message>
        <source>houses/ha density(island)</source>
        <translation>woningen/ha dichtheid(blok)</translation>
    </message>
    <message>
        <source>houses/ha.  FSI</source>
        <translation>won/ha.  FSI</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>is geen getal</translation>
    </message>
    <message>
        <source>is too large; values up to 1000000000 are accepted</source>
        <translation>is te groot; waarden tot 1000000000 worden aanvaard</translation>
    </message>
    <message>
        <source>it is JSON, but not a Gridvale design</source>
        <translation>het is JSON, maar geen Gridvale-ontwerp</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>het schijfquotum is op</translation>
    </message>
    <message>
        <source>the file size limit was reached</source>
        <translation>de grens voor de bestandsgrootte is bereikt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>de schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>de naam is te lang</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>de schijf kon niet gelezen of beschreven worden</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>er zijn te veel bestanden open</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>er is niet genoeg geheugen</translation>
    </message>
    <message>
        <source>it is far larger than any design</source>
        <translation>het is veel groter dan welk ontwerp ook</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is not a table of variants with gsi and fsi columns</source>
        <translation>het is geen tabel van varianten met de kolommen gsi en fsi</translation>
    </message>
    <message>
        <source>its format version is missing or not a whole number</source>
        <translation>de formaatversie ontbreekt of is geen geheel getal</translation>
    </message>
    <message>
        <source>km/km2</source>
        <translation>km/km2</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>m  x</source>
        <translation>m  x</translation>
    </message>
    <message>
        <source>m =</source>
        <translation>m =</translation>
    </message>
    <message>
        <source>m lenght</source>
        <translation>m lengte</translation>
    </message>
    <message>
        <source>m width</source>
        <translation>m breedte</translation>
    </message>
    <message>
        <source>m2 for sale;</source>
        <translation>m2 uitgeefbaar;</translation>
    </message>
    <message>
        <source>m2 green;</source>
        <translation>m2 groen;</translation>
    </message>
    <message>
        <source>m2 paved area;       i.e. resp.</source>
        <translation>m2 verharding;   d.i. resp.</translation>
    </message>
    <message>
        <source>m2/house for sale</source>
        <translation>m2/woning uitgeefbaar</translation>
    </message>
    <message>
        <source>m2/house green</source>
        <translation>m2/woning groen</translation>
    </message>
    <message>
        <source>m2/house pavement</source>
        <translation>m2/woning verharding</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>te weinig geheugen voor de afbeelding</translation>
    </message>
    <message>
        <source>number of houses</source>
        <translation>aantal woningen</translation>
    </message>
    <message>
        <source>parking lots/house</source>
        <translation>parkeerplaatsen/woning</translation>
    </message>
    <message>
        <source>parking spaces;</source>
        <translation>parkeerpl.;</translation>
    </message>
    <message>
        <source>part of the report may have been added</source>
        <translation>een deel van het verslag is mogelijk toegevoegd</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>de PDF kon niet worden begonnen</translation>
    </message>
    <message>
        <source>the design</source>
        <translation>het ontwerp</translation>
    </message>
    <message>
        <source>the drawing has no scale in metres</source>
        <translation>de tekening heeft geen schaal in meters</translation>
    </message>
    <message>
        <source>the drawing has no scale to draw it at</source>
        <translation>de tekening heeft geen schaal om haar op te tekenen</translation>
    </message>
    <message>
        <source>the drawing has no scale to print it at</source>
        <translation>de tekening heeft geen schaal om op af te drukken</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>het bestand kon niet worden geopend</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>het bestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>het bestand kon niet volledig worden geschreven</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the new file could not be removed</source>
        <translation>het nieuwe bestand kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>vert.</source>
        <translation>vert.</translation>
    </message>
    <message>
        <source>width</source>
        <translation>breedte</translation>
    </message>
    <message>
        <source>the drawing has no scale to give a resolution at</source>
        <translation>de tekening heeft geen schaal om een resolutie op te geven</translation>
    </message>
    <message>
        <source>vertical factor</source>
        <translation>verticale factor</translation>
    </message>
    <message>
        <source>horizontal factor</source>
        <translation>horizontale factor</translation>
    </message>
    <message>
        <source>density</source>
        <translation>dichtheid</translation>
    </message>
    <message>
        <source>a lot of terraced houses is rarely over 5000 m2</source>
        <translation>een kavel met rijwoningen is zelden groter dan 5000 m2</translation>
    </message>
    <message>
        <source>the houses of one lot rarely cover over 2000 m2</source>
        <translation>de woningen van één kavel beslaan zelden meer dan 2000 m2</translation>
    </message>
    <message>
        <source>terraced and stacked houses stay below 30 storeys</source>
        <translation>rij- en gestapelde woningen blijven onder de 30 bouwlagen</translation>
    </message>
    <message>
        <source>a roof is rarely over 15 m high</source>
        <translation>een dak is zelden hoger dan 15 m</translation>
    </message>
    <message>
        <source>a house is at least 2 m and rarely over 30 m wide</source>
        <translation>een woning is minstens 2 m en zelden meer dan 30 m breed</translation>
    </message>
    <message>
        <source>a row of over 500 lots is longer than any block</source>
        <translation>een rij van meer dan 500 kavels is langer dan elk blok</translation>
    </message>
    <message>
        <source>a side garden is rarely over 50 m wide</source>
        <translation>een zijtuin is zelden breder dan 50 m</translation>
    </message>
    <message>
        <source>a front garden is rarely over 30 m deep</source>
        <translation>een voortuin is zelden dieper dan 30 m</translation>
    </message>
    <message>
        <source>a pavement is rarely over 10 m wide</source>
        <translation>een stoep is zelden breder dan 10 m</translation>
    </message>
    <message>
        <source>a green verge is rarely over 50 m wide</source>
        <translation>een groenstrook is zelden breder dan 50 m</translation>
    </message>
    <message>
        <source>a parking strip is rarely over 10 m wide</source>
        <translation>een parkeerstrook is zelden breder dan 10 m</translation>
    </message>
    <message>
        <source>a carriageway is rarely over 40 m wide</source>
        <translation>een rijbaan is zelden breder dan 40 m</translation>
    </message>
    <message>
        <source>a back path is rarely over 20 m wide</source>
        <translation>een achterpad is zelden breder dan 20 m</translation>
    </message>
    <message>
        <source>Mesh length</source>
        <translation>Maaslengte</translation>
    </message>
    <message>
        <source>Mesh width</source>
        <translation>Maasbreedte</translation>
    </message>
    <message>
        <source>Street profile, right</source>
        <translation>Straatprofiel, rechts</translation>
    </message>
    <message>
        <source>Street profile, above</source>
        <translation>Straatprofiel, boven</translation>
    </message>
    <message>
        <source>Drawing scale factor</source>
        <translation>Schaalfactor van de tekening</translation>
    </message>
    <message>
        <source>Clearance at the corners</source>
        <translation>Vrije ruimte bij de hoeken</translation>
    </message>
    <message>
        <source>Houses per lot, left</source>
        <translation>Woningen per kavel, links</translation>
    </message>
    <message>
        <source>Houses per lot, right</source>
        <translation>Woningen per kavel, rechts</translation>
    </message>
    <message>
        <source>Houses per lot, above</source>
        <translation>Woningen per kavel, boven</translation>
    </message>
    <message>
        <source>Houses per lot, below</source>
        <translation>Woningen per kavel, onder</translation>
    </message>
    <message>
        <source>Parking spaces, left</source>
        <translation>Parkeerplaatsen, links</translation>
    </message>
    <message>
        <source>Parking spaces, right</source>
        <translation>Parkeerplaatsen, rechts</translation>
    </message>
    <message>
        <source>Parking spaces, above</source>
        <translation>Parkeerplaatsen, boven</translation>
    </message>
    <message>
        <source>Parking spaces, below</source>
        <translation>Parkeerplaatsen, onder</translation>
    </message>
    <message>
        <source>Kerb left past the parking, left</source>
        <translation>Stoeprand na het parkeren, links</translation>
    </message>
    <message>
        <source>Kerb left past the parking, right</source>
        <translation>Stoeprand na het parkeren, rechts</translation>
    </message>
    <message>
        <source>Kerb left past the parking, above</source>
        <translation>Stoeprand na het parkeren, boven</translation>
    </message>
    <message>
        <source>Kerb left past the parking, below</source>
        <translation>Stoeprand na het parkeren, onder</translation>
    </message>
    <message>
        <source>Kerb for parking, left and right</source>
        <translation>Stoeprand voor parkeren, links en rechts</translation>
    </message>
    <message>
        <source>Kerb for parking, above and below</source>
        <translation>Stoeprand voor parkeren, boven en onder</translation>
    </message>
    <message>
        <source>Parking spaces in all</source>
        <translation>Parkeerplaatsen in totaal</translation>
    </message>
    <message>
        <source>Block surface</source>
        <translation>Oppervlak van het blok</translation>
    </message>
    <message>
        <source>Houses in all</source>
        <translation>Woningen in totaal</translation>
    </message>
    <message>
        <source>Common green in all</source>
        <translation>Openbaar groen in totaal</translation>
    </message>
    <message>
        <source>Paved area in all</source>
        <translation>Verharding in totaal</translation>
    </message>
    <message>
        <source>Floor space in all</source>
        <translation>Vloeroppervlak in totaal</translation>
    </message>
    <message>
        <source>Lots for sale in all</source>
        <translation>Uitgeefbare kavels in totaal</translation>
    </message>
    <message>
        <source>Floor space index (FSI)</source>
        <translation>Floor space index (FSI)</translation>
    </message>
    <message>
        <source>Surface, length</source>
        <translation>Oppervlak, lengte</translation>
    </message>
    <message>
        <source>Surface, width</source>
        <translation>Oppervlak, breedte</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>Parking spaces per house</source>
        <translation>Parkeerplaatsen per woning</translation>
    </message>
    <message>
        <source>For sale per house</source>
        <translation>Uitgeefbaar per woning</translation>
    </message>
    <message>
        <source>Green per house</source>
        <translation>Groen per woning</translation>
    </message>
    <message>
        <source>Paved area per house</source>
        <translation>Verharding per woning</translation>
    </message>
    <message>
        <source>Share for sale</source>
        <translation>Aandeel uitgeefbaar</translation>
    </message>
    <message>
        <source>Share of green</source>
        <translation>Aandeel groen</translation>
    </message>
    <message>
        <source>Share paved</source>
        <translation>Aandeel verhard</translation>
    </message>
    <message>
        <source>Ground space index (GSI)</source>
        <translation>Ground space index (GSI)</translation>
    </message>
    <message>
        <source>Open space ratio (OSR)</source>
        <translation>Open space ratio (OSR)</translation>
    </message>
    <message>
        <source>Average storeys (L)</source>
        <translation>Gemiddeld aantal bouwlagen (L)</translation>
    </message>
    <message>
        <source>Network density (N)</source>
        <translation>Netwerkdichtheid (N)</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>m2</source>
        <translation>m2</translation>
    </message>
    <message>
        <source>ha</source>
        <translation>ha</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>houses/ha</source>
        <translation>woningen/ha</translation>
    </message>
    <message>
        <source>Sale price of lots</source>
        <translation>Verkoopprijs kavels</translation>
    </message>
    <message>
        <source>Land acquisition</source>
        <translation>Grondverwerving</translation>
    </message>
    <message>
        <source>Preparing the land</source>
        <translation>Bouwrijp maken</translation>
    </message>
    <message>
        <source>Paving</source>
        <translation>Verharding</translation>
    </message>
    <message>
        <source>Public green</source>
        <translation>Openbaar groen</translation>
    </message>
    <message>
        <source>Parking place</source>
        <translation>Parkeerplaats</translation>
    </message>
    <message>
        <source>Sewer</source>
        <translation>Riolering</translation>
    </message>
    <message>
        <source>Cables and pipes</source>
        <translation>Kabels en leidingen</translation>
    </message>
    <message>
        <source>Overheads</source>
        <translation>Plankosten</translation>
    </message>
    <message>
        <source>Discount rate</source>
        <translation>Disconteringsvoet</translation>
    </message>
    <message>
        <source>Years of works</source>
        <translation>Jaren van uitvoering</translation>
    </message>
    <message>
        <source>Years of sales</source>
        <translation>Jaren van verkoop</translation>
    </message>
    <message>
        <source>EUR/m2 lot</source>
        <translation>EUR/m2 kavel</translation>
    </message>
    <message>
        <source>EUR/m2 block</source>
        <translation>EUR/m2 blok</translation>
    </message>
    <message>
        <source>EUR/m2 paved</source>
        <translation>EUR/m2 verhard</translation>
    </message>
    <message>
        <source>EUR/m2 green</source>
        <translation>EUR/m2 groen</translation>
    </message>
    <message>
        <source>EUR each</source>
        <translation>EUR per stuk</translation>
    </message>
    <message>
        <source>EUR/house</source>
        <translation>EUR/woning</translation>
    </message>
    <message>
        <source>% of works</source>
        <translation>% van de werken</translation>
    </message>
    <message>
        <source>%/year</source>
        <translation>%/jaar</translation>
    </message>
    <message>
        <source>years</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <source>EUR/ha</source>
        <translation>EUR/ha</translation>
    </message>
    <message>
        <source>EUR/m2</source>
        <translation>EUR/m2</translation>
    </message>
    <message>
        <source>Revenue from lots</source>
        <translation>Opbrengst kavels</translation>
    </message>
    <message>
        <source>Costs in all</source>
        <translation>Kosten totaal</translation>
    </message>
    <message>
        <source>Land balance</source>
        <translation>Grondexploitatie saldo</translation>
    </message>
    <message>
        <source>Balance per house</source>
        <translation>Saldo per woning</translation>
    </message>
    <message>
        <source>Balance per hectare</source>
        <translation>Saldo per hectare</translation>
    </message>
    <message>
        <source>Break-even lot price</source>
        <translation>Kostendekkende kavelprijs</translation>
    </message>
    <message>
        <source>Net present value</source>
        <translation>Netto contante waarde</translation>
    </message>
    <message>
        <source>Cost of acquisition</source>
        <translation>Kosten verwerving</translation>
    </message>
    <message>
        <source>Cost of preparing the land</source>
        <translation>Kosten bouwrijp maken</translation>
    </message>
    <message>
        <source>Cost of paving</source>
        <translation>Kosten verharding</translation>
    </message>
    <message>
        <source>Cost of public green</source>
        <translation>Kosten openbaar groen</translation>
    </message>
    <message>
        <source>Cost of parking places</source>
        <translation>Kosten parkeerplaatsen</translation>
    </message>
    <message>
        <source>Cost of utilities</source>
        <translation>Kosten nutsvoorzieningen</translation>
    </message>
    <message>
        <source>Cost of overheads</source>
        <translation>Plan- en toezichtkosten</translation>
    </message>
    <message>
        <source>✓ pass</source>
        <translation>✓ voldoet</translation>
    </message>
    <message>
        <source>✗ fail</source>
        <translation>✗ voldoet niet</translation>
    </message>
    <message>
        <source>the 3D view drew no picture</source>
        <translation>de 3D-weergave tekende geen afbeelding</translation>
    </message>
</context>
<context>
    <name>ui::BlockWindow</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;3D</source>
        <translation>&amp;3D</translation>
    </message>
    <message>
        <source>Find &amp;Best Designs...</source>
        <translation>&amp;Beste ontwerpen zoeken...</translation>
    </message>
    <message>
        <source>Find best designs</source>
        <translation>Beste ontwerpen zoeken</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1[*] - Standaardverkaveling</source>
        <translation>%1[*] - Standaardverkaveling</translation>
    </message>
    <message>
        <source>&amp;Compare with designs...</source>
        <translation>&amp;Vergelijken met ontwerpen...</translation>
    </message>
    <message>
        <source>&amp;Density chart</source>
        <translation>&amp;Dichtheidsdiagram</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Norms...</source>
        <translation>&amp;Normen...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Gridvale</source>
        <translation>Gridvale</translation>
    </message>
    <message>
        <source>Gridvale designs (*.gridvale)</source>
        <translation>Gridvale-ontwerpen (*.gridvale)</translation>
    </message>
    <message>
        <source>Gridvale designs (*.gridvale);;All files (*)</source>
        <translation>Gridvale-ontwerpen (*.gridvale);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Norms</source>
        <translation>Normen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>Open design</source>
        <translation>Ontwerp openen</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Save design</source>
        <translation>Ontwerp opslaan</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>Scale of the plan. Click to switch between 1 : 1000 and 1 : 2500.</source>
        <translation>Schaal van het plan. Klik om te wisselen tussen 1 : 1000 en 1 : 2500.</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Niet opslaan</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them?</source>
        <translation>Het ontwerp heeft wijzigingen die niet zijn opgeslagen. Opslaan?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>calculated</source>
        <translation>berekend</translation>
    </message>
    <message>
        <source>fill in, dubbleclick</source>
        <translation>invullen, dubbelklikken</translation>
    </message>
    <message>
        <source>is calculated</source>
        <translation>wordt berekend</translation>
    </message>
    <message>
        <source>typed: fill in, double-click</source>
        <translation>invoer: invullen, dubbelklikken</translation>
    </message>
    <message>
        <source>%1: %2.
%3 side of the block; %4.</source>
        <translation>%1: %2.
Zijde %3 van het blok; %4.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>%1
An unlikely value: %2. It is taken all the same.</source>
        <translation>%1
Een onwaarschijnlijke waarde: %2. Ze wordt toch overgenomen.</translation>
    </message>
    <message>
        <source>Design &amp;Properties...</source>
        <translation>&amp;Eigenschappen van het ontwerp...</translation>
    </message>
    <message>
        <source>&amp;Prices...</source>
        <translation>&amp;Prijzen...</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prijzen</translation>
    </message>
    <message>
        <source>GeoPackage (*.gpkg);;GeoJSON (*.geojson);;FlatGeobuf (*.fgb)</source>
        <translation>GeoPackage (*.gpkg);;GeoJSON (*.geojson);;FlatGeobuf (*.fgb)</translation>
    </message>
    <message>
        <source>&amp;3D…</source>
        <translation>&amp;3D…</translation>
    </message>
    <message>
        <source>Binary glTF (*.glb);;CityJSON (*.city.json)</source>
        <translation>Binair glTF (*.glb);;CityJSON (*.city.json)</translation>
    </message>
    <message>
        <source>Place on &amp;Site...</source>
        <translation>Plaatsen op &amp;locatie...</translation>
    </message>
    <message>
        <source>Place on Site</source>
        <translation>Plaatsen op locatie</translation>
    </message>
    <message>
        <source>&amp;GIS…</source>
        <translation>&amp;GIS…</translation>
    </message>
    <message>
        <source>Export GIS Layers</source>
        <translation>GIS-lagen exporteren</translation>
    </message>
</context>
<context>
    <name>ui::ChartWindow</name>
    <message>
        <source>%1 variants on the chart from %2</source>
        <translation>%1 varianten uit %2 in het diagram</translation>
    </message>
    <message>
        <source>Clear variants</source>
        <translation>Varianten wissen</translation>
    </message>
    <message>
        <source>Density chart</source>
        <translation>Dichtheidsdiagram</translation>
    </message>
    <message>
        <source>Points left off the chart (GSI or FSI not a finite number): %1</source>
        <translation>Punten buiten het diagram gelaten (GSI of FSI geen eindig getal): %1</translation>
    </message>
    <message>
        <source>Show the variants of a table written by gridvale sweep</source>
        <translation>Toont de varianten van een tabel die gridvale sweep schreef</translation>
    </message>
    <message>
        <source>Sweep tables (*.csv);;All files (*)</source>
        <translation>Sweep-tabellen (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>Varianten</translation>
    </message>
    <message>
        <source>Variants...</source>
        <translation>Varianten...</translation>
    </message>
</context>
<context>
    <name>ui::CompareDialog</name>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exporteren...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copies the selected cells, or the whole table, for a spreadsheet</source>
        <translation>Kopieert de gekozen cellen, of de hele tabel, voor een rekenblad</translation>
    </message>
    <message>
        <source>Export comparison</source>
        <translation>Vergelijking exporteren</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source> compared</source>
        <translation> vergeleken</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Add designs...</source>
        <translation>Ontwerpen toevoegen...</translation>
    </message>
    <message>
        <source>Compare designs</source>
        <translation>Ontwerpen vergelijken</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Vergelijken met</translation>
    </message>
    <message>
        <source>Gridvale designs (*.gridvale)</source>
        <translation>Gridvale-ontwerpen (*.gridvale)</translation>
    </message>
    <message>
        <source>This design</source>
        <translation>Dit ontwerp</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Meer</translation>
    </message>
    <message>
        <source>Shows every figure besides those a planner compares: the model's own values and the balance's breakdown</source>
        <translation>Toont elk kengetal naast die een planner vergelijkt: de eigen waarden van het model en de uitsplitsing van de grondexploitatie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 − A</source>
        <translation>%1 − A</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Kengetallen</translation>
    </message>
    <message>
        <source>Norms</source>
        <translation>Normen</translation>
    </message>
    <message>
        <source>Norm: %1</source>
        <translation>Norm: %1</translation>
    </message>
    <message>
        <source>Inputs that differ</source>
        <translation>Invoer die verschilt</translation>
    </message>
    <message>
        <source>More figures</source>
        <translation>Meer kengetallen</translation>
    </message>
    <message>
        <source>scale 1 :</source>
        <translation>schaal 1 :</translation>
    </message>
</context>
<context>
    <name>ui::DesignPropertiesDialog</name>
    <message>
        <source>Design properties</source>
        <translation>Eigenschappen van het ontwerp</translation>
    </message>
    <message>
        <source>named after its file when empty</source>
        <translation>naar het bestand genoemd als het leeg is</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otities:</translation>
    </message>
</context>
<context>
    <name>ui::ExportButton</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exporteren</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>PNG resolution</source>
        <translation>PNG-resolutie</translation>
    </message>
    <message>
        <source>%1

Export on that paper instead?</source>
        <translation>%1

In plaats daarvan op dat papier exporteren?</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>Dots per inch of paper at the drawing's scale</source>
        <translation>Punten per inch papier op de schaal van de tekening</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>PDF paper</source>
        <translation>PDF-papier</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>&amp;PDF…</source>
        <translation>&amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;SVG…</source>
        <translation>&amp;SVG…</translation>
    </message>
    <message>
        <source>P&amp;NG…</source>
        <translation>P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;DXF…</source>
        <translation>&amp;DXF…</translation>
    </message>
</context>
<context>
    <name>ui::HelpMenu</name>
    <message>
        <source>&amp;About Gridvale</source>
        <translation>&amp;Over Gridvale</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Sneltoetsen</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Handleiding</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridvale %1&lt;/h3&gt;&lt;p&gt;A design aid for urban planners: sizes a residential block and draws nested road and water networks.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later. This program comes with ABSOLUTELY NO WARRANTY.&lt;/p&gt;&lt;p&gt;Built with Qt %2.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridvale %1&lt;/h3&gt;&lt;p&gt;Een ontwerphulpmiddel voor stedenbouwkundigen: dimensioneert een woonblok en tekent geneste weg- en waternetwerken.&lt;/p&gt;&lt;p&gt;Licentie: GNU General Public License, versie 3 of later. Dit programma komt ZONDER ENIGE GARANTIE.&lt;/p&gt;&lt;p&gt;Gebouwd met Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Over &amp;Qt</translation>
    </message>
    <message>
        <source>About Gridvale</source>
        <translation>Over Gridvale</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handeling</translation>
    </message>
    <message>
        <source>Ctrl++, Ctrl+-, mouse wheel</source>
        <translation>Ctrl++, Ctrl+-, muiswiel</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Fit the plan view</source>
        <translation>Het plan passend maken</translation>
    </message>
    <message>
        <source>Esc, Ctrl+W</source>
        <translation>Esc, Ctrl+W</translation>
    </message>
    <message>
        <source>Gridvale User Guide</source>
        <translation>Handleiding Gridvale</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Next or previous input cell</source>
        <translation>Volgende of vorige invoercel</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Take the typed value over, as leaving the cell does</source>
        <translation>De getypte waarde overnemen, zoals het verlaten van de cel doet</translation>
    </message>
    <message>
        <source>Zoom the plan view in or out</source>
        <translation>In- of uitzoomen op het plan</translation>
    </message>
    <message>
        <source>3D view: Plan</source>
        <translation>3D-weergave: Plattegrond</translation>
    </message>
    <message>
        <source>3D view: From the South</source>
        <translation>3D-weergave: Vanuit het zuiden</translation>
    </message>
    <message>
        <source>3D view: From the North</source>
        <translation>3D-weergave: Vanuit het noorden</translation>
    </message>
    <message>
        <source>3D view: From the East</source>
        <translation>3D-weergave: Vanuit het oosten</translation>
    </message>
    <message>
        <source>3D view: From the West</source>
        <translation>3D-weergave: Vanuit het westen</translation>
    </message>
    <message>
        <source>3D view: Bird&apos;s Eye</source>
        <translation>3D-weergave: Vogelvlucht</translation>
    </message>
    <message>
        <source>3D view: orbit</source>
        <translation>3D-weergave: draaien</translation>
    </message>
    <message>
        <source>3D view: pan</source>
        <translation>3D-weergave: verschuiven</translation>
    </message>
    <message>
        <source>3D view: zoom</source>
        <translation>3D-weergave: zoomen</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Slepen</translation>
    </message>
    <message>
        <source>Ctrl+drag</source>
        <translation>Ctrl+slepen</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>Muiswiel</translation>
    </message>
    <message>
        <source>Close the plan view, the density chart or the 3D view</source>
        <translation>Het plan, het dichtheidsdiagram of de 3D-weergave sluiten</translation>
    </message>
</context>
<context>
    <name>ui::NetworksWindow</name>
    <message>
        <source>Blokwerk</source>
        <translation>Blokwerk</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Aanvinken</translation>
    </message>
    <message>
        <source>Click on the drawing</source>
        <translation>Klik op de tekening</translation>
    </message>
    <message>
        <source>Moves this level's network one mesh of the level below down</source>
        <translation>Schuift het netwerk van dit niveau één maas van het niveau eronder omlaag</translation>
    </message>
    <message>
        <source>Moves this level's network one mesh of the level below to the left</source>
        <translation>Schuift het netwerk van dit niveau één maas van het niveau eronder naar links</translation>
    </message>
    <message>
        <source>Moves this level's network one mesh of the level below to the right</source>
        <translation>Schuift het netwerk van dit niveau één maas van het niveau eronder naar rechts</translation>
    </message>
    <message>
        <source>Moves this level's network one mesh of the level below up</source>
        <translation>Schuift het netwerk van dit niveau één maas van het niveau eronder omhoog</translation>
    </message>
    <message>
        <source>Moves this level's network sideways by a road width: left, back, right</source>
        <translation>Schuift het netwerk van dit niveau een wegbreedte opzij: links, terug, rechts</translation>
    </message>
    <message>
        <source>Moves this level's network up or down by a road width: down, back, up</source>
        <translation>Schuift het netwerk van dit niveau een wegbreedte omlaag of omhoog: omlaag, terug, omhoog</translation>
    </message>
    <message>
        <source>Netwerken</source>
        <translation>Netwerken</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Netwerken</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Drukken</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save eerst als je dit ontwerp wilt bewaren</source>
        <translation>Sla eerst op als je dit ontwerp wilt bewaren</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>Scale 1 : </source>
        <translation>Schaal 1 : </translation>
    </message>
    <message>
        <source>Scale of the drawing. Click for the next scale: 1 : 10000, 25000, 50000, 100000.</source>
        <translation>Schaal van de tekening. Klik voor de volgende schaal: 1 : 10000, 25000, 50000, 100000.</translation>
    </message>
    <message>
        <source>fill in, double click</source>
        <translation>invullen, dubbelklikken</translation>
    </message>
    <message>
        <source>is calculated</source>
        <translation>wordt berekend</translation>
    </message>
    <message>
        <source>Check %1</source>
        <translation>Vinkje %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Reset to the block's mesh</source>
        <translation>Teruggezet op de maas van het blok</translation>
    </message>
    <message>
        <source>Reset to the block's mesh — Edit &gt; Undo restores the earlier settings</source>
        <translation>Teruggezet op de maas van het blok — Bewerken &gt; Ongedaan maken herstelt de eerdere instellingen</translation>
    </message>
    <message>
        <source>GeoPackage (*.gpkg);;GeoJSON (*.geojson);;FlatGeobuf (*.fgb)</source>
        <translation>GeoPackage (*.gpkg);;GeoJSON (*.geojson);;FlatGeobuf (*.fgb)</translation>
    </message>
    <message>
        <source>&amp;GIS…</source>
        <translation>&amp;GIS…</translation>
    </message>
    <message>
        <source>Export GIS Layers</source>
        <translation>GIS-lagen exporteren</translation>
    </message>
</context>
<context>
    <name>ui::MassingWindow</name>
    <message>
        <source>3D View</source>
        <translation>3D-weergave</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Afbeelding...</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Plattegrond</translation>
    </message>
    <message>
        <source>From the &amp;South</source>
        <translation>Vanuit het &amp;zuiden</translation>
    </message>
    <message>
        <source>From the &amp;North</source>
        <translation>Vanuit het &amp;noorden</translation>
    </message>
    <message>
        <source>From the &amp;East</source>
        <translation>Vanuit het &amp;oosten</translation>
    </message>
    <message>
        <source>From the &amp;West</source>
        <translation>Vanuit het &amp;westen</translation>
    </message>
    <message>
        <source>&amp;Bird&apos;s Eye</source>
        <translation>&amp;Vogelvlucht</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>ui::NormsDialog</name>
    <message>
        <source>&lt;b&gt;This design&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dit ontwerp&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;At least&lt;/b&gt;</source>
        <translation>&lt;b&gt;Minstens&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;At most&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hoogstens&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Figure&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kengetal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Norms</source>
        <translation>Normen</translation>
    </message>
    <message>
        <source>Targets the design is held against; leave a field empty for none.</source>
        <translation>Doelen waaraan het ontwerp wordt getoetst; laat een veld leeg voor geen.</translation>
    </message>
</context>
<context>
    <name>ui::PlanView</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Vergroting %1 %</translation>
    </message>
</context>
<context>
    <name>ui::WindowMenus</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;Nederlands</source>
        <translation>&amp;Nederlands</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Systeemtaal</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporteren</translation>
    </message>
    <message>
        <source>The windows change language when Gridvale starts again.</source>
        <translation>De vensters krijgen de nieuwe taal wanneer Gridvale opnieuw start.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw doen</translation>
    </message>
</context>
<context>
    <name>ui::PricesDialog</name>
    <message>
        <source>Prices</source>
        <translation>Prijzen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Price&lt;/b&gt;</source>
        <translation>&lt;b&gt;Prijs&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Value&lt;/b&gt;</source>
        <translation>&lt;b&gt;Waarde&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Eenheid&lt;/b&gt;</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Balance of this block at these prices</source>
        <translation>Saldo van dit blok bij deze prijzen</translation>
    </message>
    <message>
        <source>Unit prices of the land balance; leave a field empty for a price not known. A figure that needs a price not known has no value (-).</source>
        <translation>Eenheidsprijzen van de grondexploitatie; laat een veld leeg voor een onbekende prijs. Een kengetal dat een onbekende prijs nodig heeft, heeft geen waarde (-).</translation>
    </message>
</context>
<context>
    <name>ui::FindBestDialog</name>
    <message>
        <source>Trade off three figures</source>
        <translation>Drie kengetallen afwegen</translation>
    </message>
    <message>
        <source>And:</source>
        <translation>En:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>takes no typing</source>
        <translation>neemt geen invoer aan</translation>
    </message>
    <message>
        <source>Choose three different figures to trade off.</source>
        <translation>Kies drie verschillende kengetallen om af te wegen.</translation>
    </message>
    <message>
        <source>Cancelled before a design met the norms, of %1 evaluated.</source>
        <translation>Afgebroken voordat een ontwerp aan de normen voldeed, van %1 beoordeeld.</translation>
    </message>
    <message>
        <source>Find Best Designs</source>
        <translation>Beste ontwerpen zoeken</translation>
    </message>
    <message>
        <source>Searches the inputs below for the designs that do best on the goal while they meet the design&apos;s norms. Each design is typed in as the block screen takes it.</source>
        <translation>Doorzoekt de invoer hieronder naar de ontwerpen die het best op het doel scoren en aan de normen van het ontwerp voldoen. Elk ontwerp wordt ingetypt zoals het blokscherm het aanneemt.</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Maximise a figure</source>
        <translation>Een kengetal maximaliseren</translation>
    </message>
    <message>
        <source>Minimise a figure</source>
        <translation>Een kengetal minimaliseren</translation>
    </message>
    <message>
        <source>Trade off two figures</source>
        <translation>Twee kengetallen afwegen</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Seek:</source>
        <translation>Zoek:</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Kengetal:</translation>
    </message>
    <message>
        <source>Against:</source>
        <translation>Tegen:</translation>
    </message>
    <message>
        <source>Inputs to vary</source>
        <translation>Te variëren invoer</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>A cell such as W5 or N3; leave the step empty to vary it over every number from From to To.</source>
        <translation>Een cel zoals W5 of N3; laat de stap leeg om haar over elk getal van Van tot Tot te variëren.</translation>
    </message>
    <message>
        <source>The design has no norms: every design counts.</source>
        <translation>Het ontwerp heeft geen normen: elk ontwerp telt.</translation>
    </message>
    <message>
        <source>Norms of the design, which every design found meets:</source>
        <translation>Normen van het ontwerp, waaraan elk gevonden ontwerp voldoet:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Cancel search</source>
        <translation>Zoeken &amp;afbreken</translation>
    </message>
    <message>
        <source>Designs to evaluate at most:</source>
        <translation>Hoogstens te beoordelen ontwerpen:</translation>
    </message>
    <message>
        <source>&amp;Apply design</source>
        <translation>Ontwerp &amp;toepassen</translation>
    </message>
    <message>
        <source>%1 is no cell that takes typing; give one such as W5 or N3.</source>
        <translation>%1 is geen cel die invoer aanneemt; geef er een zoals W5 of N3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; is geen getal.</translation>
    </message>
    <message>
        <source>Choose two different figures to trade off.</source>
        <translation>Kies twee verschillende kengetallen om af te wegen.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>No design met the norms, of %1 evaluated.</source>
        <translation>Geen ontwerp voldeed aan de normen, van %1 beoordeeld.</translation>
    </message>
    <message>
        <source>Cancelled: the best designs of %1 evaluated, %2 of which met the norms.</source>
        <translation>Afgebroken: de beste ontwerpen van %1 beoordeeld, waarvan %2 aan de normen voldeden.</translation>
    </message>
    <message>
        <source>The best designs of %1 evaluated, %2 of which met the norms.</source>
        <translation>De beste ontwerpen van %1 beoordeeld, waarvan %2 aan de normen voldeden.</translation>
    </message>
    <message>
        <source>%1: no design has the figure</source>
        <translation>%1: geen ontwerp heeft dit kengetal</translation>
    </message>
    <message>
        <source>%1: at best %2</source>
        <translation>%1: op zijn best %2</translation>
    </message>
    <message>
        <source>Not met by any design, even searched for alone:</source>
        <translation>Aan deze normen voldeed geen ontwerp, ook niet bij een zoektocht naar elk alleen:</translation>
    </message>
    <message>
        <source>Each norm is met by some design, but none met them all at once.</source>
        <translation>Aan elke norm voldoet wel een ontwerp, maar geen ontwerp voldeed aan alle tegelijk.</translation>
    </message>
</context>
<context>
    <name>ui::PlaceOnSiteDialog</name>
    <message>
        <source>Place on site</source>
        <translation>Plaatsen op locatie</translation>
    </message>
    <message>
        <source>The crossing of the left and bottom streets&apos; centre lines, in the system&apos;s units.</source>
        <translation>Het kruispunt van de hartlijnen van de linker en de onderste straat, in de eenheden van het systeem.</translation>
    </message>
    <message>
        <source>&amp;EPSG code:</source>
        <translation>&amp;EPSG-code:</translation>
    </message>
    <message>
        <source>&amp;X (east):</source>
        <translation>&amp;X (oost):</translation>
    </message>
    <message>
        <source>&amp;Y (north):</source>
        <translation>&amp;Y (noord):</translation>
    </message>
    <message>
        <source>&amp;Rotation (degrees, counter-clockwise):</source>
        <translation>&amp;Rotatie (graden, tegen de klok in):</translation>
    </message>
</context>
</TS>
