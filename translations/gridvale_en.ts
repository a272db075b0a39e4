<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Messages</name>
    <message>
        <source>&quot;%1&quot; at byte %2 is not a JSON number (a digit must stand on both sides of a decimal point, and no number starts with + or a needless 0)</source>
        <translation>&quot;%1&quot; at byte %2 is not a JSON number (a digit must stand on both sides of a decimal point, and no number starts with + or a needless 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no figure a norm can hold</source>
        <translation>&quot;%1&quot; is no figure a norm can hold</translation>
    </message>
    <message>
        <source>&quot;placement&quot; must hold &quot;crs&quot; as EPSG: and a code, nothing more, not &quot;%1&quot;</source>
        <translation>&quot;placement&quot; must hold &quot;crs&quot; as EPSG: and a code, nothing more, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 %2: the name must end in %3, or --format must name the format</source>
        <translation>%1 %2: the name must end in %3, or --format must name the format</translation>
    </message>
    <message>
        <source>%1 %2: the name says %3 but --format says %4; give a name of the format or leave --format out</source>
        <translation>%1 %2: the name says %3 but --format says %4; give a name of the format or leave --format out</translation>
    </message>
    <message>
        <source>%1 '': the file name is empty</source>
        <translation>%1 '': the file name is empty</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>%1 -: a drawing is not written to standard output; give a file name</source>
        <translation>%1 -: a drawing is not written to standard output; give a file name</translation>
    </message>
    <message>
        <source>%1 and %2 both write to standard output; send one of them to a file</source>
        <translation>%1 and %2 both write to standard output; send one of them to a file</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 could not be opened: %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 could not be saved: %2.</translation>
    </message>
    <message>
        <source>%1 has an unknown entry &quot;%2&quot;</source>
        <translation>%1 has an unknown entry &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is %2, beyond any size a block can have</source>
        <translation>%1 is %2, beyond any size a block can have</translation>
    </message>
    <message>
        <source>%1 is given twice (%2, then %3); give it once</source>
        <translation>%1 is given twice (%2, then %3); give it once</translation>
    </message>
    <message>
        <source>%1 is given twice; give it once</source>
        <translation>%1 is given twice; give it once</translation>
    </message>
    <message>
        <source>%1 is locked and takes no typing.</source>
        <translation>%1 is locked and takes no typing.</translation>
    </message>
    <message>
        <source>%1 is locked and takes no typing; nothing was pasted.</source>
        <translation>%1 is locked and takes no typing; nothing was pasted.</translation>
    </message>
    <message>
        <source>%1 lacks &quot;%2&quot;</source>
        <translation>%1 lacks &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 must be a finite number</source>
        <translation>%1 must be a finite number</translation>
    </message>
    <message>
        <source>%1 must be a number or null</source>
        <translation>%1 must be a number or null</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 saved in %2.</source>
        <translation>%1 saved in %2.</translation>
    </message>
    <message>
        <source>%1 saved in current directory.</source>
        <translation>%1 saved in current directory.</translation>
    </message>
    <message>
        <source>%1 sets the paper of a PDF plan, and there is none; add --plan FILE.pdf or leave %1 out</source>
        <translation>%1 sets the paper of a PDF plan, and there is none; add --plan FILE.pdf or leave %1 out</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; %3. Nothing was changed.</source>
        <translation>%1: &quot;%2&quot; %3. Nothing was changed.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>%1: the minimum is above the maximum.</source>
        <translation>%1: the minimum is above the maximum.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1Gridvale.BMP saved in current directory. </source>
        <translation>%1Gridvale.BMP saved in current directory.</translation>
    </message>
    <message>
        <source>%1island.BMP and cumulative Allotments.xls saved in %2.</source>
        <translation>%1island.BMP and cumulative Allotments.xls saved in %2.</translation>
    </message>
    <message>
        <source>%1Gridvale.BMP saved in %2. </source>
        <translation>%1Gridvale.BMP saved in %2.</translation>
    </message>
    <message>
        <source>%1island.BMP and cumulative Allotments.xls saved in current directory.</source>
        <translation>%1island.BMP and cumulative Allotments.xls saved in current directory.</translation>
    </message>
    <message>
        <source>'%1': %2 is no summary or density figure</source>
        <translation>'%1': %2 is no summary or density figure</translation>
    </message>
    <message>
        <source>'%1': expected EPSG:CODE,X,Y or EPSG:CODE,X,Y,ROTATION</source>
        <translation>'%1': expected EPSG:CODE,X,Y or EPSG:CODE,X,Y,ROTATION</translation>
    </message>
    <message>
        <source>The figures kept in %1 do not follow from its cells: the file was changed after it was saved. They are recalculated from its typed cells.</source>
        <translation>The figures kept in %1 do not follow from its cells: the file was changed after it was saved. They are recalculated from its typed cells.</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; is not a number</source>
        <translation>the %1 &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>the %1 must lie between -%2 and %2</source>
        <translation>the %1 must lie between -%2 and %2</translation>
    </message>
    <message>
        <source>EPSG:%1 is no coordinate reference system PROJ knows</source>
        <translation>EPSG:%1 is no coordinate reference system PROJ knows</translation>
    </message>
    <message>
        <source>the reference point %1, %2 lies outside the area EPSG:%3 is meant for: %4</source>
        <translation>the reference point %1, %2 lies outside the area EPSG:%3 is meant for: %4</translation>
    </message>
    <message>
        <source>%1 (EPSG:%2)</source>
        <translation>%1 (EPSG:%2)</translation>
    </message>
    <message>
        <source>Placed in %1 at %2, %3, turned %4° counter-clockwise.</source>
        <translation>Placed in %1 at %2, %3, turned %4° counter-clockwise.</translation>
    </message>
    <message>
        <source>EPSG:%1 is not a projected system; a plan is placed in eastings and northings</source>
        <translation>EPSG:%1 is not a projected system; a plan is placed in eastings and northings</translation>
    </message>
    <message>
        <source>&quot;placement&quot; must hold &quot;crs&quot; as EPSG:CODE and &quot;x&quot;, &quot;y&quot; and &quot;rotation&quot; as numbers</source>
        <translation>&quot;placement&quot; must hold &quot;crs&quot; as EPSG:CODE and &quot;x&quot;, &quot;y&quot; and &quot;rotation&quot; as numbers</translation>
    </message>
    <message>
        <source>'%1': expected KEY=MIN:MAX</source>
        <translation>'%1': expected KEY=MIN:MAX</translation>
    </message>
    <message>
        <source>'%1': give a minimum, a maximum or both</source>
        <translation>'%1': give a minimum, a maximum or both</translation>
    </message>
    <message>
        <source>'%1': the maximum '%2' is not a number</source>
        <translation>'%1': the maximum '%2' is not a number</translation>
    </message>
    <message>
        <source>'%1': the minimum '%2' is not a number</source>
        <translation>'%1': the minimum '%2' is not a number</translation>
    </message>
    <message>
        <source>'%1': the minimum is larger than the maximum</source>
        <translation>'%1': the minimum is larger than the maximum</translation>
    </message>
    <message>
        <source>--cloud shows variants on --chart; give --chart FILE too</source>
        <translation>--cloud shows variants on --chart; give --chart FILE too</translation>
    </message>
    <message>
        <source>--format %1: the format is %2</source>
        <translation>--format %1: the format is %2</translation>
    </message>
    <message>
        <source>--format %1: there is no --plan or --chart to write in it</source>
        <translation>--format %1: there is no --plan or --chart to write in it</translation>
    </message>
    <message>
        <source>--norm %1 is given twice (%2, then %3); give one target for each figure</source>
        <translation>--norm %1 is given twice (%2, then %3); give one target for each figure</translation>
    </message>
    <message>
        <source>--language %1: a drawing's language is en (English) or nl (Dutch)</source>
        <translation>--language %1: a drawing's language is en (English) or nl (Dutch)</translation>
    </message>
    <message>
        <source>--paper %1: the paper is A4 or A3</source>
        <translation>--paper %1: the paper is A4 or A3</translation>
    </message>
    <message>
        <source>--vary '%1': %2 '%3' is not a finite number</source>
        <translation>--vary '%1': %2 '%3' is not a finite number</translation>
    </message>
    <message>
        <source>--vary '%1': %2 is locked and takes no typing</source>
        <translation>--vary '%1': %2 is locked and takes no typing</translation>
    </message>
    <message>
        <source>--vary '%1': expected CELL=FROM:TO:STEP or CELL=FROM:TO</source>
        <translation>--vary '%1': expected CELL=FROM:TO:STEP or CELL=FROM:TO</translation>
    </message>
    <message>
        <source>--vary '%1': FROM must be below TO</source>
        <translation>--vary '%1': FROM must be below TO</translation>
    </message>
    <message>
        <source>--vary '%1': STEP leads away from TO</source>
        <translation>--vary '%1': STEP leads away from TO</translation>
    </message>
    <message>
        <source>--vary '%1': STEP must not be 0</source>
        <translation>--vary '%1': STEP must not be 0</translation>
    </message>
    <message>
        <source>--vary '%1': expected CELL=FROM:TO:STEP</source>
        <translation>--vary '%1': expected CELL=FROM:TO:STEP</translation>
    </message>
    <message>
        <source>--vary '%1': more than %2 values</source>
        <translation>--vary '%1': more than %2 values</translation>
    </message>
    <message>
        <source>--vary '%1': the cell is W, O, N or Z followed by a row 1 to 30</source>
        <translation>--vary '%1': the cell is W, O, N or Z followed by a row 1 to 30</translation>
    </message>
    <message>
        <source>--vary '%1': there is no cell %2; the cells are W, O, N or Z followed by a row 1 to 30</source>
        <translation>--vary '%1': there is no cell %2; the cells are W, O, N or Z followed by a row 1 to 30</translation>
    </message>
    <message>
        <source>Could not add the report to %1: %2.</source>
        <translation>Could not add the report to %1: %2.</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>Could not read %1: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Could not write %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was added to %1.</source>
        <translation>Nothing was added to %1.</translation>
    </message>
    <message>
        <source>The pasted values reach past the grid's last row or column; nothing was pasted.</source>
        <translation>The pasted values reach past the grid's last row or column; nothing was pasted.</translation>
    </message>
    <message>
        <source>a text holds a control character that is not escaped (byte %1)</source>
        <translation>a text holds a control character that is not escaped (byte %1)</translation>
    </message>
    <message>
        <source>column %1 must hold %2 cells</source>
        <translation>column %1 must hold %2 cells</translation>
    </message>
    <message>
        <source>figure &quot;%1&quot; must be a number or null</source>
        <translation>figure &quot;%1&quot; must be a number or null</translation>
    </message>
    <message>
        <source>is too small; values down to %1 are accepted, and 0</source>
        <translation>is too small; values down to %1 are accepted, and 0</translation>
    </message>
    <message>
        <source>it is %1 bytes, more than the 1 MiB (1048576 bytes) a design may hold</source>
        <translation>it is %1 bytes, more than the 1 MiB (1048576 bytes) a design may hold</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>it is not valid JSON (%1 at byte %2)</translation>
    </message>
    <message>
        <source>it was written in format version %1, newer than this Gridvale reads (%2)</source>
        <translation>it was written in format version %1, newer than this Gridvale reads (%2)</translation>
    </message>
    <message>
        <source>norm &quot;%1&quot; has neither a minimum nor a maximum</source>
        <translation>norm &quot;%1&quot; has neither a minimum nor a maximum</translation>
    </message>
    <message>
        <source>norm &quot;%1&quot; is given twice</source>
        <translation>norm &quot;%1&quot; is given twice</translation>
    </message>
    <message>
        <source>summary figure &quot;%1&quot; must be a number or null</source>
        <translation>summary figure &quot;%1&quot; must be a number or null</translation>
    </message>
    <message>
        <source>target %1 to %2</source>
        <translation>target %1 to %2</translation>
    </message>
    <message>
        <source>target at least %1</source>
        <translation>target at least %1</translation>
    </message>
    <message>
        <source>target at most %1</source>
        <translation>target at most %1</translation>
    </message>
    <message>
        <source>the %1 of norm &quot;%2&quot; is not a finite number</source>
        <translation>the %1 of norm &quot;%2&quot; is not a finite number</translation>
    </message>
    <message>
        <source>the %1 of norm &quot;%2&quot; must be a number or null</source>
        <translation>the %1 of norm &quot;%2&quot; must be a number or null</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; appears twice in one object</source>
        <translation>the entry &quot;%1&quot; appears twice in one object</translation>
    </message>
    <message>
        <source>the minimum of norm &quot;%1&quot; is larger than its maximum</source>
        <translation>the minimum of norm &quot;%1&quot; is larger than its maximum</translation>
    </message>
    <message>
        <source>the name must end in %1</source>
        <translation>the name must end in %1</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>unknown option '%1'</translation>
    </message>
    <message>
        <source>--dpi %1: the resolution is a whole number of dots per inch from %2 to %3</source>
        <translation>--dpi %1: the resolution is a whole number of dots per inch from %2 to %3</translation>
    </message>
    <message>
        <source>--dpi %1 sets the resolution of a PNG or BMP drawing, and there is none; add --plan or --chart FILE.png or leave --dpi out</source>
        <translation>--dpi %1 sets the resolution of a PNG or BMP drawing, and there is none; add --plan or --chart FILE.png or leave --dpi out</translation>
    </message>
    <message>
        <source>the picture would be %1 x %2 pixels, more than %3 a side; choose a lower resolution</source>
        <translation>the picture would be %1 x %2 pixels, more than %3 a side; choose a lower resolution</translation>
    </message>
    <message>
        <source>GIS files and coordinate systems are not available: %1</source>
        <translation>GIS files and coordinate systems are not available: %1</translation>
    </message>
    <message>
        <source>The search for the best designs is not available: %1</source>
        <translation>The search for the best designs is not available: %1</translation>
    </message>
    <message>
        <source>The 3D view is not available: %1</source>
        <translation>The 3D view is not available: %1</translation>
    </message>
    <message>
        <source>the plan takes %1 x %2 mm of paper at %3, and %4 leaves %5 x %6 mm for it; %7</source>
        <translation>the plan takes %1 x %2 mm of paper at %3, and %4 leaves %5 x %6 mm for it; %7</translation>
    </message>
    <message>
        <source>it fits on %1</source>
        <translation>it fits on %1</translation>
    </message>
    <message>
        <source>at %1 it fits on %2</source>
        <translation>at %1 it fits on %2</translation>
    </message>
    <message>
        <source>it fits on no paper at any scale this drawing offers</source>
        <translation>it fits on no paper at any scale this drawing offers</translation>
    </message>
    <message>
        <source>A4 portrait</source>
        <translation>A4 portrait</translation>
    </message>
    <message>
        <source>A4 landscape</source>
        <translation>A4 landscape</translation>
    </message>
    <message>
        <source>A3 portrait</source>
        <translation>A3 portrait</translation>
    </message>
    <message>
        <source>A3 landscape</source>
        <translation>A3 landscape</translation>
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
        <translation>price &quot;%1&quot; must be a number or null</translation>
    </message>
    <message>
        <source>price &quot;%1&quot;</source>
        <translation>price &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is %2; it must be from %3 to %4</source>
        <translation>%1 is %2; it must be from %3 to %4</translation>
    </message>
    <message>
        <source>%1 is %2; it must be a whole number from %3 to %4</source>
        <translation>%1 is %2; it must be a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>'%1': expected KEY=VALUE</source>
        <translation>'%1': expected KEY=VALUE</translation>
    </message>
    <message>
        <source>'%1': %2 is no price; the prices are %3</source>
        <translation>'%1': %2 is no price; the prices are %3</translation>
    </message>
    <message>
        <source>'%1': the value '%2' is not a number</source>
        <translation>'%1': the value '%2' is not a number</translation>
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
        <translation>--price %1 is given twice (%2, then %3); give one value for each price</translation>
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
        <translation>rotation</translation>
    </message>
    <message>
        <source>EPSG code</source>
        <translation>EPSG code</translation>
    </message>
    <message>
        <source>the name must end in .gpkg, .geojson or .fgb</source>
        <translation>the name must end in .gpkg, .geojson or .fgb</translation>
    </message>
    <message>
        <source>the name must end in .glb or .city.json</source>
        <translation>the name must end in .glb or .city.json</translation>
    </message>
    <message>
        <source>GeoJSON holds longitudes and latitudes, so the design needs a placement on its site</source>
        <translation>GeoJSON holds longitudes and latitudes, so the design needs a placement on its site</translation>
    </message>
    <message>
        <source>--out %1: the name must end in %2, or name a device such as /dev/null</source>
        <translation>--out %1: the name must end in %2, or name a device such as /dev/null</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>standard output could not be written: %1</translation>
    </message>
    <message>
        <source>--plan %1: GeoJSON holds longitudes and latitudes, so the design needs a placement on its site; %2</source>
        <translation>--plan %1: GeoJSON holds longitudes and latitudes, so the design needs a placement on its site; %2</translation>
    </message>
    <message>
        <source>polygon %1's outer ring</source>
        <translation>polygon %1's outer ring</translation>
    </message>
    <message>
        <source>hole %2 of polygon %1</source>
        <translation>hole %2 of polygon %1</translation>
    </message>
    <message>
        <source>%1 has %2 distinct points; a ring needs at least 3</source>
        <translation>%1 has %2 distinct points; a ring needs at least 3</translation>
    </message>
    <message>
        <source>%1: point %2 has a coordinate that is not a finite number</source>
        <translation>%1: point %2 has a coordinate that is not a finite number</translation>
    </message>
    <message>
        <source>%1 crosses itself: its edge from point %2 meets its edge from point %3</source>
        <translation>%1 crosses itself: its edge from point %2 meets its edge from point %3</translation>
    </message>
    <message>
        <source>%1 encloses no area</source>
        <translation>%1 encloses no area</translation>
    </message>
    <message>
        <source>the site holds no polygon</source>
        <translation>the site holds no polygon</translation>
    </message>
    <message>
        <source>the block's mesh must be finite and larger than 0 m, not %1 x %2 m</source>
        <translation>the block's mesh must be finite and larger than 0 m, not %1 x %2 m</translation>
    </message>
    <message>
        <source>the grid's origin and rotation must be finite numbers</source>
        <translation>the grid's origin and rotation must be finite numbers</translation>
    </message>
    <message>
        <source>the buffer must be a finite distance of 0 m or more, not %1</source>
        <translation>the buffer must be a finite distance of 0 m or more, not %1</translation>
    </message>
    <message>
        <source>the grid lays %1 cells over the site, more than the %2 a district may hold</source>
        <translation>the grid lays %1 cells over the site, more than the %2 a district may hold</translation>
    </message>
    <message>
        <source>the site lies more than %1 cells from the grid's origin</source>
        <translation>the site lies more than %1 cells from the grid's origin</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>best designs</source>
        <translation>best designs</translation>
    </message>
    <message>
        <source>breaks a norm</source>
        <translation>breaks a norm</translation>
    </message>
    <message>
        <source>design</source>
        <translation>design</translation>
    </message>
    <message>
        <source>GSI (ground space index)</source>
        <translation>GSI (ground space index)</translation>
    </message>
    <message>
        <source>FSI (floor space index)</source>
        <translation>FSI (floor space index)</translation>
    </message>
    <message>
        <source>&quot;digest&quot; must be a text</source>
        <translation>&quot;digest&quot; must be a text</translation>
    </message>
    <message>
        <source>System: %1</source>
        <translation>System: %1</translation>
    </message>
    <message>
        <source>Reference point: %1, %2</source>
        <translation>Reference point: %1, %2</translation>
    </message>
    <message>
        <source>Rotation: %1° counter-clockwise</source>
        <translation>Rotation: %1° counter-clockwise</translation>
    </message>
    <message>
        <source>North arrow: grid north</source>
        <translation>North arrow: grid north</translation>
    </message>
    <message>
        <source>Give at least one input to vary.</source>
        <translation>Give at least one input to vary.</translation>
    </message>
    <message>
        <source>Scale %1</source>
        <translation>Scale %1</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>chevron</translation>
    </message>
    <message>
        <source>distance circles</source>
        <translation>distance circles</translation>
    </message>
    <message>
        <source>gardens</source>
        <translation>gardens</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>houses</source>
        <translation>houses</translation>
    </message>
    <message>
        <source>kerbs</source>
        <translation>kerbs</translation>
    </message>
    <message>
        <source>lot lines</source>
        <translation>lot lines</translation>
    </message>
    <message>
        <source>mesh axes</source>
        <translation>mesh axes</translation>
    </message>
    <message>
        <source>neighbouring rows</source>
        <translation>neighbouring rows</translation>
    </message>
    <message>
        <source>parking bays</source>
        <translation>parking bays</translation>
    </message>
    <message>
        <source>roof hatching</source>
        <translation>roof hatching</translation>
    </message>
    <message>
        <source>scale bars</source>
        <translation>scale bars</translation>
    </message>
    <message>
        <source>scale texts</source>
        <translation>scale texts</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>paths</translation>
    </message>
    <message>
        <source>&quot;cells&quot; and &quot;figures&quot; must be objects</source>
        <translation>&quot;cells&quot; and &quot;figures&quot; must be objects</translation>
    </message>
    <message>
        <source>&quot;name&quot; and &quot;notes&quot; must be texts</source>
        <translation>&quot;name&quot; and &quot;notes&quot; must be texts</translation>
    </message>
    <message>
        <source>&quot;norms&quot; must be a list</source>
        <translation>&quot;norms&quot; must be a list</translation>
    </message>
    <message>
        <source>&quot;perHouseValid&quot; must be true or false</source>
        <translation>&quot;perHouseValid&quot; must be true or false</translation>
    </message>
    <message>
        <source>&quot;scale&quot; must be 1000 or 2500</source>
        <translation>&quot;scale&quot; must be 1000 or 2500</translation>
    </message>
    <message>
        <source>&quot;summary&quot; must be an object</source>
        <translation>&quot;summary&quot; must be an object</translation>
    </message>
    <message>
        <source>% sale/pavement/green</source>
        <translation>% sale/pavement/green</translation>
    </message>
    <message>
        <source>%.</source>
        <translation>%.</translation>
    </message>
    <message>
        <source>01 Lot surface (m2)</source>
        <translation>01 Lot surface (m2)</translation>
    </message>
    <message>
        <source>02 G.floor surface (m2)</source>
        <translation>02 G.floor surface (m2)</translation>
    </message>
    <message>
        <source>02 Res. street (100m)</source>
        <translation>02 Res. street (100m)</translation>
    </message>
    <message>
        <source>02Res.street(100m)</source>
        <translation>02Res.street(100m)</translation>
    </message>
    <message>
        <source>03 Nbh.road (300m)</source>
        <translation>03 Nbh.road (300m)</translation>
    </message>
    <message>
        <source>03 Number of storeys</source>
        <translation>03 Number of storeys</translation>
    </message>
    <message>
        <source>03Nbh.road(300m)</source>
        <translation>03Nbh.road(300m)</translation>
    </message>
    <message>
        <source>04 Dist. road (1km)</source>
        <translation>04 Dist. road (1km)</translation>
    </message>
    <message>
        <source>04 Roof height (m)</source>
        <translation>04 Roof height (m)</translation>
    </message>
    <message>
        <source>04Dist.road(1km)</source>
        <translation>04Dist.road(1km)</translation>
    </message>
    <message>
        <source>05 House width(m)</source>
        <translation>05 House width(m)</translation>
    </message>
    <message>
        <source>05 Ur. highway(3km)</source>
        <translation>05 Ur. highway(3km)</translation>
    </message>
    <message>
        <source>05Urb.highway(3km)</source>
        <translation>05Urb.highway(3km)</translation>
    </message>
    <message>
        <source>06 Loc.highway(10km)</source>
        <translation>06 Loc.highway(10km)</translation>
    </message>
    <message>
        <source>06 Number of lots/block</source>
        <translation>06 Number of lots/block</translation>
    </message>
    <message>
        <source>06Loc.highway(10km)</source>
        <translation>06Loc.highway(10km)</translation>
    </message>
    <message>
        <source>07 Reg.highw. (30km)</source>
        <translation>07 Reg.highw. (30km)</translation>
    </message>
    <message>
        <source>07 Width garden aside(m)</source>
        <translation>07 Width garden aside(m)</translation>
    </message>
    <message>
        <source>07Reg.highway(30km)</source>
        <translation>07Reg.highway(30km)</translation>
    </message>
    <message>
        <source>08 Length block + gard.(m)</source>
        <translation>08 Length block + gard.(m)</translation>
    </message>
    <message>
        <source>08 Met. highw.(100km)</source>
        <translation>08 Met. highw.(100km)</translation>
    </message>
    <message>
        <source>08Met.higway(100km)</source>
        <translation>08Met.highway(100km)</translation>
    </message>
    <message>
        <source>09 House depth(m)</source>
        <translation>09 House depth(m)</translation>
    </message>
    <message>
        <source>09 Inhabitants x10</source>
        <translation>09 Inhabitants x10</translation>
    </message>
    <message>
        <source>09 Nat.highw. (300 km)</source>
        <translation>09 Nat.highw. (300 km)</translation>
    </message>
    <message>
        <source>09Inhab. x10</source>
        <translation>09Inhab. x10</translation>
    </message>
    <message>
        <source>09Nat.highway(300km)</source>
        <translation>09Nat.highway(300km)</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>10 House volume (m3)</source>
        <translation>10 House volume (m3)</translation>
    </message>
    <message>
        <source>10 Work places x10</source>
        <translation>10 Work places x10</translation>
    </message>
    <message>
        <source>11 Ditch (100m)</source>
        <translation>11 Ditch (100m)</translation>
    </message>
    <message>
        <source>11 Floor space (m2)</source>
        <translation>11 Floor space (m2)</translation>
    </message>
    <message>
        <source>11Ditch(100m)</source>
        <translation>11Ditch(100m)</translation>
    </message>
    <message>
        <source>12 Ditch (300m)</source>
        <translation>12 Ditch (300m)</translation>
    </message>
    <message>
        <source>12 Lot length(m)</source>
        <translation>12 Lot length(m)</translation>
    </message>
    <message>
        <source>12Ditch(300m)</source>
        <translation>12Ditch(300m)</translation>
    </message>
    <message>
        <source>13 Course (1km)</source>
        <translation>13 Course (1km)</translation>
    </message>
    <message>
        <source>13 Tot. length garden (m)</source>
        <translation>13 Tot. length garden (m)</translation>
    </message>
    <message>
        <source>13Course(1km)</source>
        <translation>13Course(1km)</translation>
    </message>
    <message>
        <source>14 Race (3km)</source>
        <translation>14 Race (3km)</translation>
    </message>
    <message>
        <source>14 Rear garden(m)</source>
        <translation>14 Rear garden(m)</translation>
    </message>
    <message>
        <source>14Race(3km)</source>
        <translation>14Race(3km)</translation>
    </message>
    <message>
        <source>15 Brook (10km)</source>
        <translation>15 Brook (10km)</translation>
    </message>
    <message>
        <source>15 Front garden(m)</source>
        <translation>15 Front garden(m)</translation>
    </message>
    <message>
        <source>15Brook|canal(10km)</source>
        <translation>15Brook|canal(10km)</translation>
    </message>
    <message>
        <source>16 River|Canal</source>
        <translation>16 River|Canal</translation>
    </message>
    <message>
        <source>16 Width ped.pavement (m)</source>
        <translation>16 Width ped.pavement (m)</translation>
    </message>
    <message>
        <source>16River|canal(30km)</source>
        <translation>16River|canal(30km)</translation>
    </message>
    <message>
        <source>17 Nbh. green</source>
        <translation>17 Nbh. green</translation>
    </message>
    <message>
        <source>17 Width green verge(m2)</source>
        <translation>17 Width green verge(m2)</translation>
    </message>
    <message>
        <source>17Nbh.park(100m)</source>
        <translation>17Nbh.park(100m)</translation>
    </message>
    <message>
        <source>18 District green</source>
        <translation>18 District green</translation>
    </message>
    <message>
        <source>18 Width parking space (m)</source>
        <translation>18 Width parking space (m)</translation>
    </message>
    <message>
        <source>18Dist.park(300m)</source>
        <translation>18Dist.park(300m)</translation>
    </message>
    <message>
        <source>19 Town green</source>
        <translation>19 Town green</translation>
    </message>
    <message>
        <source>19 Width street (m)</source>
        <translation>19 Width street (m)</translation>
    </message>
    <message>
        <source>19Town park(1km)</source>
        <translation>19Town park(1km)</translation>
    </message>
    <message>
        <source>20 Conurb. green</source>
        <translation>20 Conurb. green</translation>
    </message>
    <message>
        <source>20 Path round the back (m)</source>
        <translation>20 Path round the back (m)</translation>
    </message>
    <message>
        <source>20Town landsc.(3km)</source>
        <translation>20Town landsc.(3km)</translation>
    </message>
    <message>
        <source>21 Island functions</source>
        <translation>21 Island functions</translation>
    </message>
    <message>
        <source>21 Plot depth (m)</source>
        <translation>21 Plot depth (m)</translation>
    </message>
    <message>
        <source>21Island(100m)</source>
        <translation>21Island(100m)</translation>
    </message>
    <message>
        <source>22 Nbh. functions</source>
        <translation>22 Nbh. functions</translation>
    </message>
    <message>
        <source>22 Total surface (ha)</source>
        <translation>22 Total surface (ha)</translation>
    </message>
    <message>
        <source>22Nbh.(300m)</source>
        <translation>22Nbh.(300m)</translation>
    </message>
    <message>
        <source>23 Density(houses/ha)</source>
        <translation>23 Density(houses/ha)</translation>
    </message>
    <message>
        <source>23 District functions</source>
        <translation>23 District functions</translation>
    </message>
    <message>
        <source>23District(1km)</source>
        <translation>23District(1km)</translation>
    </message>
    <message>
        <source>24 Common green fields(m2)</source>
        <translation>24 Common green fields(m2)</translation>
    </message>
    <message>
        <source>24 Town functions</source>
        <translation>24 Town functions</translation>
    </message>
    <message>
        <source>24Town(3km)</source>
        <translation>24Town(3km)</translation>
    </message>
    <message>
        <source>25 Local functions</source>
        <translation>25 Local functions</translation>
    </message>
    <message>
        <source>25 Paved area(m2)</source>
        <translation>25 Paved area(m2)</translation>
    </message>
    <message>
        <source>25Conurb.(10km)</source>
        <translation>25Conurb.(10km)</translation>
    </message>
    <message>
        <source>26 C.green per house(m2)</source>
        <translation>26 C.green per house(m2)</translation>
    </message>
    <message>
        <source>26 Regional functions</source>
        <translation>26 Regional functions</translation>
    </message>
    <message>
        <source>26Region(30km)</source>
        <translation>26Region(30km)</translation>
    </message>
    <message>
        <source>27 Paved per house  (m2)</source>
        <translation>27 Paved per house  (m2)</translation>
    </message>
    <message>
        <source>27 Subnat. functions</source>
        <translation>27 Subnat. functions</translation>
    </message>
    <message>
        <source>27Subnational(100km)</source>
        <translation>27Subnational(100km)</translation>
    </message>
    <message>
        <source>28 Floor density(m2/m2)</source>
        <translation>28 Floor density(m2/m2)</translation>
    </message>
    <message>
        <source>28 National functions</source>
        <translation>28 National functions</translation>
    </message>
    <message>
        <source>28National(300km)</source>
        <translation>28National(300km)</translation>
    </message>
    <message>
        <source>29 International</source>
        <translation>29 International</translation>
    </message>
    <message>
        <source>29 Number of houses</source>
        <translation>29 Number of houses</translation>
    </message>
    <message>
        <source>29International(1000km)</source>
        <translation>29International(1000km)</translation>
    </message>
    <message>
        <source>30 Global</source>
        <translation>30 Global</translation>
    </message>
    <message>
        <source>30 N. of parking spaces</source>
        <translation>30 N. of parking spaces</translation>
    </message>
    <message>
        <source>30Global(10 000km)</source>
        <translation>30Global(10 000km)</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>A negligible plot surface however generates length when categories 01-07 in west and east are filled in correcly.</source>
        <translation>A negligible plot surface however generates length when categories 01-07 in west and east are filled in correctly.</translation>
    </message>
    <message>
        <source>Common green of this side, in m2</source>
        <translation>Common green of this side, in m2</translation>
    </message>
    <message>
        <source>Common green per house, in m2</source>
        <translation>Common green per house, in m2</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Depth of a house, in m</source>
        <translation>Depth of a house, in m</translation>
    </message>
    <message>
        <source>Depth of the front garden, in m</source>
        <translation>Depth of the front garden, in m</translation>
    </message>
    <message>
        <source>Depth of the rear garden, in m</source>
        <translation>Depth of the rear garden, in m</translation>
    </message>
    <message>
        <source>Depth of this side's plot to the middle of its streets, in m</source>
        <translation>Depth of this side's plot to the middle of its streets, in m</translation>
    </message>
    <message>
        <source>FSI(island)</source>
        <translation>FSI(island)</translation>
    </message>
    <message>
        <source>Floor space of the houses of one lot, in m2</source>
        <translation>Floor space of the houses of one lot, in m2</translation>
    </message>
    <message>
        <source>Floor space over plot surface (floor space index)</source>
        <translation>Floor space over plot surface (floor space index)</translation>
    </message>
    <message>
        <source>For complete form: press Alt + PrtSc, open Word, press Ctrl + v.</source>
        <translation>For complete form: press Alt + PrtSc, open Word, press Ctrl + v.</translation>
    </message>
    <message>
        <source>For complete form:Press Alt + PrtSc, open Word, press Ctrl + v.</source>
        <translation>For complete form: press Alt + PrtSc, open Word, press Ctrl + v.</translation>
    </message>
    <message>
        <source>GSI</source>
        <translation>GSI</translation>
    </message>
    <message>
        <source>Ground floor surface of one lot's houses, in m2</source>
        <translation>Ground floor surface of one lot's houses, in m2</translation>
    </message>
    <message>
        <source>Height of the roof above the top storey, in m</source>
        <translation>Height of the roof above the top storey, in m</translation>
    </message>
    <message>
        <source>Houses per hectare of this side's plot</source>
        <translation>Houses per hectare of this side's plot</translation>
    </message>
    <message>
        <source>I fill in 0,15m2 now, to get 15m allotment length. This only could be increased.</source>
        <translation>I fill in 0,15m2 now, to get 15m allotment length. This only could be increased.</translation>
    </message>
    <message>
        <source>It determines namely the rest of the caculation.</source>
        <translation>It determines the rest of the calculation.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Length of a lot from street to back path, in m</source>
        <translation>Length of a lot from street to back path, in m</translation>
    </message>
    <message>
        <source>Length of the gardens of a lot, front and rear, in m</source>
        <translation>Length of the gardens of a lot, front and rear, in m</translation>
    </message>
    <message>
        <source>Length of the row of houses with its side gardens, in m</source>
        <translation>Length of the row of houses with its side gardens, in m</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Niet geinstalleerd.</source>
        <translation>Not installed.</translation>
    </message>
    <message>
        <source>Number of houses</source>
        <translation>Number of houses</translation>
    </message>
    <message>
        <source>Houses on this side: houses per lot times lots (row 6); a lot has one house, above two storeys one per whole 200 m3 of its volume (row 10)</source>
        <translation>Houses on this side: houses per lot times lots (row 6); a lot has one house, above two storeys one per whole 200 m3 of its volume (row 10)</translation>
    </message>
    <message>
        <source>Number of lots along this side of the block</source>
        <translation>Number of lots along this side of the block</translation>
    </message>
    <message>
        <source>Number of parking spaces along this side's street</source>
        <translation>Number of parking spaces along this side's street</translation>
    </message>
    <message>
        <source>Number of storeys of the houses</source>
        <translation>Number of storeys of the houses</translation>
    </message>
    <message>
        <source>OSR</source>
        <translation>OSR</translation>
    </message>
    <message>
        <source>PER HOUSE</source>
        <translation>PER HOUSE</translation>
    </message>
    <message>
        <source>Paved area of this side, in m2</source>
        <translation>Paved area of this side, in m2</translation>
    </message>
    <message>
        <source>Paved area per house, in m2</source>
        <translation>Paved area per house, in m2</translation>
    </message>
    <message>
        <source>Scale1 :</source>
        <translation>Scale1 :</translation>
    </message>
    <message>
        <source>Surface of one lot, in m2</source>
        <translation>Surface of one lot, in m2</translation>
    </message>
    <message>
        <source>Surface of this side's plot, in hectares</source>
        <translation>Surface of this side's plot, in hectares</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Surface:</translation>
    </message>
    <message>
        <source>The plot surface of the western block can not be 0 .</source>
        <translation>The plot surface of the western block cannot be 0.</translation>
    </message>
    <message>
        <source>This now happens authomatically. Do not change these values anymore, except for the western plot length.</source>
        <translation>This now happens automatically. Do not change these values anymore, except for the western plot length.</translation>
    </message>
    <message>
        <source>Volume of the houses of one lot, in m3</source>
        <translation>Volume of the houses of one lot, in m3</translation>
    </message>
    <message>
        <source>Width of one house, in m</source>
        <translation>Width of one house, in m</translation>
    </message>
    <message>
        <source>Width of the garden beside the end houses, in m</source>
        <translation>Width of the garden beside the end houses, in m</translation>
    </message>
    <message>
        <source>Width of the green verge, in m</source>
        <translation>Width of the green verge, in m</translation>
    </message>
    <message>
        <source>Width of the parking strip, in m</source>
        <translation>Width of the parking strip, in m</translation>
    </message>
    <message>
        <source>Width of the path behind the gardens, in m</source>
        <translation>Width of the path behind the gardens, in m</translation>
    </message>
    <message>
        <source>Width of the pedestrian pavement, in m</source>
        <translation>Width of the pedestrian pavement, in m</translation>
    </message>
    <message>
        <source>Width of the street's carriageway, in m</source>
        <translation>Width of the street's carriageway, in m</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>a folder of that name is in the way</translation>
    </message>
    <message>
        <source>above</source>
        <translation>above</translation>
    </message>
    <message>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>below</source>
        <translation>below</translation>
    </message>
    <message>
        <source>dens.</source>
        <translation>dens.</translation>
    </message>
    <message>
        <source>each norm must hold &quot;key&quot;, &quot;min&quot; and &quot;max&quot;</source>
        <translation>each norm must hold &quot;key&quot;, &quot;min&quot; and &quot;max&quot;</translation>
    </message>
    <message>
        <source>ha surface</source>
        <translation>ha surface</translation>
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
        <translation>houses/ha density(island)</translation>
    </message>
    <message>
        <source>houses/ha.  FSI</source>
        <translation>houses/ha.  FSI</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>is too large; values up to 1000000000 are accepted</source>
        <translation>is too large; values up to 1000000000 are accepted</translation>
    </message>
    <message>
        <source>it is JSON, but not a Gridvale design</source>
        <translation>it is JSON, but not a Gridvale design</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>the file size limit was reached</source>
        <translation>the file size limit was reached</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>there is not enough memory</translation>
    </message>
    <message>
        <source>it is far larger than any design</source>
        <translation>it is far larger than any design</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>it is not a plain file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is not a table of variants with gsi and fsi columns</source>
        <translation>it is not a table of variants with gsi and fsi columns</translation>
    </message>
    <message>
        <source>its format version is missing or not a whole number</source>
        <translation>its format version is missing or not a whole number</translation>
    </message>
    <message>
        <source>km/km2</source>
        <translation>km/km2</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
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
        <translation>m length</translation>
    </message>
    <message>
        <source>m width</source>
        <translation>m width</translation>
    </message>
    <message>
        <source>m2 for sale;</source>
        <translation>m2 for sale;</translation>
    </message>
    <message>
        <source>m2 green;</source>
        <translation>m2 green;</translation>
    </message>
    <message>
        <source>m2 paved area;       i.e. resp.</source>
        <translation>m2 paved area;       i.e. resp.</translation>
    </message>
    <message>
        <source>m2/house for sale</source>
        <translation>m2/house for sale</translation>
    </message>
    <message>
        <source>m2/house green</source>
        <translation>m2/house green</translation>
    </message>
    <message>
        <source>m2/house pavement</source>
        <translation>m2/house pavement</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>not enough memory for the picture</translation>
    </message>
    <message>
        <source>number of houses</source>
        <translation>number of houses</translation>
    </message>
    <message>
        <source>parking lots/house</source>
        <translation>parking lots/house</translation>
    </message>
    <message>
        <source>parking spaces;</source>
        <translation>parking spaces;</translation>
    </message>
    <message>
        <source>part of the report may have been added</source>
        <translation>part of the report may have been added</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>the PDF could not be started</translation>
    </message>
    <message>
        <source>the design</source>
        <translation>the design</translation>
    </message>
    <message>
        <source>the drawing has no scale in metres</source>
        <translation>the drawing has no scale in metres</translation>
    </message>
    <message>
        <source>the drawing has no scale to draw it at</source>
        <translation>the drawing has no scale to draw it at</translation>
    </message>
    <message>
        <source>the drawing has no scale to print it at</source>
        <translation>the drawing has no scale to print it at</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>the file could not be opened</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>the file could not be written whole</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>the new file could not be removed</source>
        <translation>the new file could not be removed</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>vert.</source>
        <translation>vert.</translation>
    </message>
    <message>
        <source>width</source>
        <translation>width</translation>
    </message>
    <message>
        <source>the drawing has no scale to give a resolution at</source>
        <translation>the drawing has no scale to give a resolution at</translation>
    </message>
    <message>
        <source>vertical factor</source>
        <translation>vertical factor</translation>
    </message>
    <message>
        <source>horizontal factor</source>
        <translation>horizontal factor</translation>
    </message>
    <message>
        <source>density</source>
        <translation>density</translation>
    </message>
    <message>
        <source>a lot of terraced houses is rarely over 5000 m2</source>
        <translation>a lot of terraced houses is rarely over 5000 m2</translation>
    </message>
    <message>
        <source>the houses of one lot rarely cover over 2000 m2</source>
        <translation>the houses of one lot rarely cover over 2000 m2</translation>
    </message>
    <message>
        <source>terraced and stacked houses stay below 30 storeys</source>
        <translation>terraced and stacked houses stay below 30 storeys</translation>
    </message>
    <message>
        <source>a roof is rarely over 15 m high</source>
        <translation>a roof is rarely over 15 m high</translation>
    </message>
    <message>
        <source>a house is at least 2 m and rarely over 30 m wide</source>
        <translation>a house is at least 2 m and rarely over 30 m wide</translation>
    </message>
    <message>
        <source>a row of over 500 lots is longer than any block</source>
        <translation>a row of over 500 lots is longer than any block</translation>
    </message>
    <message>
        <source>a side garden is rarely over 50 m wide</source>
        <translation>a side garden is rarely over 50 m wide</translation>
    </message>
    <message>
        <source>a front garden is rarely over 30 m deep</source>
        <translation>a front garden is rarely over 30 m deep</translation>
    </message>
    <message>
        <source>a pavement is rarely over 10 m wide</source>
        <translation>a pavement is rarely over 10 m wide</translation>
    </message>
    <message>
        <source>a green verge is rarely over 50 m wide</source>
        <translation>a green verge is rarely over 50 m wide</translation>
    </message>
    <message>
        <source>a parking strip is rarely over 10 m wide</source>
        <translation>a parking strip is rarely over 10 m wide</translation>
    </message>
    <message>
        <source>a carriageway is rarely over 40 m wide</source>
        <translation>a carriageway is rarely over 40 m wide</translation>
    </message>
    <message>
        <source>a back path is rarely over 20 m wide</source>
        <translation>a back path is rarely over 20 m wide</translation>
    </message>
    <message>
        <source>Mesh length</source>
        <translation>Mesh length</translation>
    </message>
    <message>
        <source>Mesh width</source>
        <translation>Mesh width</translation>
    </message>
    <message>
        <source>Street profile, right</source>
        <translation>Street profile, right</translation>
    </message>
    <message>
        <source>Street profile, above</source>
        <translation>Street profile, above</translation>
    </message>
    <message>
        <source>Drawing scale factor</source>
        <translation>Drawing scale factor</translation>
    </message>
    <message>
        <source>Clearance at the corners</source>
        <translation>Clearance at the corners</translation>
    </message>
    <message>
        <source>Houses per lot, left</source>
        <translation>Houses per lot, left</translation>
    </message>
    <message>
        <source>Houses per lot, right</source>
        <translation>Houses per lot, right</translation>
    </message>
    <message>
        <source>Houses per lot, above</source>
        <translation>Houses per lot, above</translation>
    </message>
    <message>
        <source>Houses per lot, below</source>
        <translation>Houses per lot, below</translation>
    </message>
    <message>
        <source>Parking spaces, left</source>
        <translation>Parking spaces, left</translation>
    </message>
    <message>
        <source>Parking spaces, right</source>
        <translation>Parking spaces, right</translation>
    </message>
    <message>
        <source>Parking spaces, above</source>
        <translation>Parking spaces, above</translation>
    </message>
    <message>
        <source>Parking spaces, below</source>
        <translation>Parking spaces, below</translation>
    </message>
    <message>
        <source>Kerb left past the parking, left</source>
        <translation>Kerb left past the parking, left</translation>
    </message>
    <message>
        <source>Kerb left past the parking, right</source>
        <translation>Kerb left past the parking, right</translation>
    </message>
    <message>
        <source>Kerb left past the parking, above</source>
        <translation>Kerb left past the parking, above</translation>
    </message>
    <message>
        <source>Kerb left past the parking, below</source>
        <translation>Kerb left past the parking, below</translation>
    </message>
    <message>
        <source>Kerb for parking, left and right</source>
        <translation>Kerb for parking, left and right</translation>
    </message>
    <message>
        <source>Kerb for parking, above and below</source>
        <translation>Kerb for parking, above and below</translation>
    </message>
    <message>
        <source>Parking spaces in all</source>
        <translation>Parking spaces in all</translation>
    </message>
    <message>
        <source>Block surface</source>
        <translation>Block surface</translation>
    </message>
    <message>
        <source>Houses in all</source>
        <translation>Houses in all</translation>
    </message>
    <message>
        <source>Common green in all</source>
        <translation>Common green in all</translation>
    </message>
    <message>
        <source>Paved area in all</source>
        <translation>Paved area in all</translation>
    </message>
    <message>
        <source>Floor space in all</source>
        <translation>Floor space in all</translation>
    </message>
    <message>
        <source>Lots for sale in all</source>
        <translation>Lots for sale in all</translation>
    </message>
    <message>
        <source>Floor space index (FSI)</source>
        <translation>Floor space index (FSI)</translation>
    </message>
    <message>
        <source>Surface, length</source>
        <translation>Surface, length</translation>
    </message>
    <message>
        <source>Surface, width</source>
        <translation>Surface, width</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Parking spaces per house</source>
        <translation>Parking spaces per house</translation>
    </message>
    <message>
        <source>For sale per house</source>
        <translation>For sale per house</translation>
    </message>
    <message>
        <source>Green per house</source>
        <translation>Green per house</translation>
    </message>
    <message>
        <source>Paved area per house</source>
        <translation>Paved area per house</translation>
    </message>
    <message>
        <source>Share for sale</source>
        <translation>Share for sale</translation>
    </message>
    <message>
        <source>Share of green</source>
        <translation>Share of green</translation>
    </message>
    <message>
        <source>Share paved</source>
        <translation>Share paved</translation>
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
        <translation>Average storeys (L)</translation>
    </message>
    <message>
        <source>Network density (N)</source>
        <translation>Network density (N)</translation>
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
        <translation>houses/ha</translation>
    </message>
    <message>
        <source>Sale price of lots</source>
        <translation>Sale price of lots</translation>
    </message>
    <message>
        <source>Land acquisition</source>
        <translation>Land acquisition</translation>
    </message>
    <message>
        <source>Preparing the land</source>
        <translation>Preparing the land</translation>
    </message>
    <message>
        <source>Paving</source>
        <translation>Paving</translation>
    </message>
    <message>
        <source>Public green</source>
        <translation>Public green</translation>
    </message>
    <message>
        <source>Parking place</source>
        <translation>Parking place</translation>
    </message>
    <message>
        <source>Sewer</source>
        <translation>Sewer</translation>
    </message>
    <message>
        <source>Cables and pipes</source>
        <translation>Cables and pipes</translation>
    </message>
    <message>
        <source>Overheads</source>
        <translation>Overheads</translation>
    </message>
    <message>
        <source>Discount rate</source>
        <translation>Discount rate</translation>
    </message>
    <message>
        <source>Years of works</source>
        <translation>Years of works</translation>
    </message>
    <message>
        <source>Years of sales</source>
        <translation>Years of sales</translation>
    </message>
    <message>
        <source>EUR/m2 lot</source>
        <translation>EUR/m2 lot</translation>
    </message>
    <message>
        <source>EUR/m2 block</source>
        <translation>EUR/m2 block</translation>
    </message>
    <message>
        <source>EUR/m2 paved</source>
        <translation>EUR/m2 paved</translation>
    </message>
    <message>
        <source>EUR/m2 green</source>
        <translation>EUR/m2 green</translation>
    </message>
    <message>
        <source>EUR each</source>
        <translation>EUR each</translation>
    </message>
    <message>
        <source>EUR/house</source>
        <translation>EUR/house</translation>
    </message>
    <message>
        <source>% of works</source>
        <translation>% of works</translation>
    </message>
    <message>
        <source>%/year</source>
        <translation>%/year</translation>
    </message>
    <message>
        <source>years</source>
        <translation>years</translation>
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
        <translation>Revenue from lots</translation>
    </message>
    <message>
        <source>Costs in all</source>
        <translation>Costs in all</translation>
    </message>
    <message>
        <source>Land balance</source>
        <translation>Land balance</translation>
    </message>
    <message>
        <source>Balance per house</source>
        <translation>Balance per house</translation>
    </message>
    <message>
        <source>Balance per hectare</source>
        <translation>Balance per hectare</translation>
    </message>
    <message>
        <source>Break-even lot price</source>
        <translation>Break-even lot price</translation>
    </message>
    <message>
        <source>Net present value</source>
        <translation>Net present value</translation>
    </message>
    <message>
        <source>Cost of acquisition</source>
        <translation>Cost of acquisition</translation>
    </message>
    <message>
        <source>Cost of preparing the land</source>
        <translation>Cost of preparing the land</translation>
    </message>
    <message>
        <source>Cost of paving</source>
        <translation>Cost of paving</translation>
    </message>
    <message>
        <source>Cost of public green</source>
        <translation>Cost of public green</translation>
    </message>
    <message>
        <source>Cost of parking places</source>
        <translation>Cost of parking places</translation>
    </message>
    <message>
        <source>Cost of utilities</source>
        <translation>Cost of utilities</translation>
    </message>
    <message>
        <source>Cost of overheads</source>
        <translation>Cost of overheads</translation>
    </message>
    <message>
        <source>✓ pass</source>
        <translation>✓ pass</translation>
    </message>
    <message>
        <source>✗ fail</source>
        <translation>✗ fail</translation>
    </message>
    <message>
        <source>the 3D view drew no picture</source>
        <translation>the 3D view drew no picture</translation>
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
        <translation>Find &amp;Best Designs...</translation>
    </message>
    <message>
        <source>Find best designs</source>
        <translation>Find best designs</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1[*] - Standaardverkaveling</source>
        <translation>%1[*] - Standard allotment</translation>
    </message>
    <message>
        <source>&amp;Compare with designs...</source>
        <translation>&amp;Compare with designs...</translation>
    </message>
    <message>
        <source>&amp;Density chart</source>
        <translation>&amp;Density chart</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Norms...</source>
        <translation>&amp;Norms...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Gridvale</source>
        <translation>Gridvale</translation>
    </message>
    <message>
        <source>Gridvale designs (*.gridvale)</source>
        <translation>Gridvale designs (*.gridvale)</translation>
    </message>
    <message>
        <source>Gridvale designs (*.gridvale);;All files (*)</source>
        <translation>Gridvale designs (*.gridvale);;All files (*)</translation>
    </message>
    <message>
        <source>Norms</source>
        <translation>Norms</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>Open design</source>
        <translation>Open design</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Save design</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Scale of the plan. Click to switch between 1 : 1000 and 1 : 2500.</source>
        <translation>Scale of the plan. Click to switch between 1 : 1000 and 1 : 2500.</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them?</source>
        <translation>The design has changes that are not saved. Save them?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>calculated</source>
        <translation>calculated</translation>
    </message>
    <message>
        <source>fill in, dubbleclick</source>
        <translation>fill in, double-click</translation>
    </message>
    <message>
        <source>is calculated</source>
        <translation>is calculated</translation>
    </message>
    <message>
        <source>typed: fill in, double-click</source>
        <translation>typed: fill in, double-click</translation>
    </message>
    <message>
        <source>%1: %2.
%3 side of the block; %4.</source>
        <translation>%1: %2.
%3 side of the block; %4.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>%1
An unlikely value: %2. It is taken all the same.</source>
        <translation>%1
An unlikely value: %2. It is taken all the same.</translation>
    </message>
    <message>
        <source>Design &amp;Properties...</source>
        <translation>Design &amp;Properties...</translation>
    </message>
    <message>
        <source>&amp;Prices...</source>
        <translation>&amp;Prices...</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prices</translation>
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
        <translation>Binary glTF (*.glb);;CityJSON (*.city.json)</translation>
    </message>
    <message>
        <source>Place on &amp;Site...</source>
        <translation>Place on &amp;Site...</translation>
    </message>
    <message>
        <source>Place on Site</source>
        <translation>Place on Site</translation>
    </message>
    <message>
        <source>&amp;GIS…</source>
        <translation>&amp;GIS…</translation>
    </message>
    <message>
        <source>Export GIS Layers</source>
        <translation>Export GIS Layers</translation>
    </message>
</context>
<context>
    <name>ui::ChartWindow</name>
    <message>
        <source>%1 variants on the chart from %2</source>
        <translation>%1 variants on the chart from %2</translation>
    </message>
    <message>
        <source>Clear variants</source>
        <translation>Clear variants</translation>
    </message>
    <message>
        <source>Density chart</source>
        <translation>Density chart</translation>
    </message>
    <message>
        <source>Points left off the chart (GSI or FSI not a finite number): %1</source>
        <translation>Points left off the chart (GSI or FSI not a finite number): %1</translation>
    </message>
    <message>
        <source>Show the variants of a table written by gridvale sweep</source>
        <translation>Show the variants of a table written by gridvale sweep</translation>
    </message>
    <message>
        <source>Sweep tables (*.csv);;All files (*)</source>
        <translation>Sweep tables (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>Variants</translation>
    </message>
    <message>
        <source>Variants...</source>
        <translation>Variants...</translation>
    </message>
</context>
<context>
    <name>ui::CompareDialog</name>
    <message>
        <source>Export CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copies the selected cells, or the whole table, for a spreadsheet</source>
        <translation>Copies the selected cells, or the whole table, for a spreadsheet</translation>
    </message>
    <message>
        <source>Export comparison</source>
        <translation>Export comparison</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source> compared</source>
        <translation> compared</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Add designs...</source>
        <translation>Add designs...</translation>
    </message>
    <message>
        <source>Compare designs</source>
        <translation>Compare designs</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Compare with</translation>
    </message>
    <message>
        <source>Gridvale designs (*.gridvale)</source>
        <translation>Gridvale designs (*.gridvale)</translation>
    </message>
    <message>
        <source>This design</source>
        <translation>This design</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;More</translation>
    </message>
    <message>
        <source>Shows every figure besides those a planner compares: the model's own values and the balance's breakdown</source>
        <translation>Shows every figure besides those a planner compares: the model's own values and the balance's breakdown</translation>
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
        <translation>Figures</translation>
    </message>
    <message>
        <source>Norms</source>
        <translation>Norms</translation>
    </message>
    <message>
        <source>Norm: %1</source>
        <translation>Norm: %1</translation>
    </message>
    <message>
        <source>Inputs that differ</source>
        <translation>Inputs that differ</translation>
    </message>
    <message>
        <source>More figures</source>
        <translation>More figures</translation>
    </message>
    <message>
        <source>scale 1 :</source>
        <translation>scale 1 :</translation>
    </message>
</context>
<context>
    <name>ui::DesignPropertiesDialog</name>
    <message>
        <source>Design properties</source>
        <translation>Design properties</translation>
    </message>
    <message>
        <source>named after its file when empty</source>
        <translation>named after its file when empty</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otes:</translation>
    </message>
</context>
<context>
    <name>ui::ExportButton</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Export %1</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>PNG resolution</source>
        <translation>PNG resolution</translation>
    </message>
    <message>
        <source>%1

Export on that paper instead?</source>
        <translation>%1

Export on that paper instead?</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>Dots per inch of paper at the drawing's scale</source>
        <translation>Dots per inch of paper at the drawing's scale</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>PDF paper</source>
        <translation>PDF paper</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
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
        <translation>&amp;About Gridvale</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;User Guide</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridvale %1&lt;/h3&gt;&lt;p&gt;A design aid for urban planners: sizes a residential block and draws nested road and water networks.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later. This program comes with ABSOLUTELY NO WARRANTY.&lt;/p&gt;&lt;p&gt;Built with Qt %2.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridvale %1&lt;/h3&gt;&lt;p&gt;A design aid for urban planners: sizes a residential block and draws nested road and water networks.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later. This program comes with ABSOLUTELY NO WARRANTY.&lt;/p&gt;&lt;p&gt;Built with Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>About Gridvale</source>
        <translation>About Gridvale</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Ctrl++, Ctrl+-, mouse wheel</source>
        <translation>Ctrl++, Ctrl+-, mouse wheel</translation>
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
        <translation>Fit the plan view</translation>
    </message>
    <message>
        <source>Esc, Ctrl+W</source>
        <translation>Esc, Ctrl+W</translation>
    </message>
    <message>
        <source>Gridvale User Guide</source>
        <translation>Gridvale User Guide</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Next or previous input cell</source>
        <translation>Next or previous input cell</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Take the typed value over, as leaving the cell does</source>
        <translation>Take the typed value over, as leaving the cell does</translation>
    </message>
    <message>
        <source>Zoom the plan view in or out</source>
        <translation>Zoom the plan view in or out</translation>
    </message>
    <message>
        <source>3D view: Plan</source>
        <translation>3D view: Plan</translation>
    </message>
    <message>
        <source>3D view: From the South</source>
        <translation>3D view: From the South</translation>
    </message>
    <message>
        <source>3D view: From the North</source>
        <translation>3D view: From the North</translation>
    </message>
    <message>
        <source>3D view: From the East</source>
        <translation>3D view: From the East</translation>
    </message>
    <message>
        <source>3D view: From the West</source>
        <translation>3D view: From the West</translation>
    </message>
    <message>
        <source>3D view: Bird&apos;s Eye</source>
        <translation>3D view: Bird&apos;s Eye</translation>
    </message>
    <message>
        <source>3D view: orbit</source>
        <translation>3D view: orbit</translation>
    </message>
    <message>
        <source>3D view: pan</source>
        <translation>3D view: pan</translation>
    </message>
    <message>
        <source>3D view: zoom</source>
        <translation>3D view: zoom</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>Ctrl+drag</source>
        <translation>Ctrl+drag</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>Mouse wheel</translation>
    </message>
    <message>
        <source>Close the plan view, the density chart or the 3D view</source>
        <translation>Close the plan view, the density chart or the 3D view</translation>
    </message>
</context>
<context>
    <name>ui::NetworksWindow</name>
    <message>
        <source>Blokwerk</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Click on the drawing</source>
        <translation>Click on the drawing</translation>
    </message>
    <message>
        <source>Moves this level's network one mesh of the level below down</source>
        <translation>Moves this level's network one mesh of the level below down</translation>
    </message>
    <message>
        <source>Moves this level's network one mesh of the level below to the left</source>
        <translation>Moves this level's network one mesh of the level below to the left</translation>
    </message>
    <message>
        <source>Moves this level's network one mesh of the level below to the right</source>
        <translation>Moves this level's network one mesh of the level below to the right</translation>
    </message>
    <message>
        <source>Moves this level's network one mesh of the level below up</source>
        <translation>Moves this level's network one mesh of the level below up</translation>
    </message>
    <message>
        <source>Moves this level's network sideways by a road width: left, back, right</source>
        <translation>Moves this level's network sideways by a road width: left, back, right</translation>
    </message>
    <message>
        <source>Moves this level's network up or down by a road width: down, back, up</source>
        <translation>Moves this level's network up or down by a road width: down, back, up</translation>
    </message>
    <message>
        <source>Netwerken</source>
        <translation>Networks</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Networks</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Press</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save eerst als je dit ontwerp wilt bewaren</source>
        <translation>Save first if you want to keep this design</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Scale 1 : </source>
        <translation>Scale 1 : </translation>
    </message>
    <message>
        <source>Scale of the drawing. Click for the next scale: 1 : 10000, 25000, 50000, 100000.</source>
        <translation>Scale of the drawing. Click for the next scale: 1 : 10000, 25000, 50000, 100000.</translation>
    </message>
    <message>
        <source>fill in, double click</source>
        <translation>fill in, double-click</translation>
    </message>
    <message>
        <source>is calculated</source>
        <translation>is calculated</translation>
    </message>
    <message>
        <source>Check %1</source>
        <translation>Check %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Reset to the block's mesh</source>
        <translation>Reset to the block's mesh</translation>
    </message>
    <message>
        <source>Reset to the block's mesh — Edit &gt; Undo restores the earlier settings</source>
        <translation>Reset to the block's mesh — Edit &gt; Undo restores the earlier settings</translation>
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
        <translation>Export GIS Layers</translation>
    </message>
</context>
<context>
    <name>ui::MassingWindow</name>
    <message>
        <source>3D View</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Picture...</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>From the &amp;South</source>
        <translation>From the &amp;South</translation>
    </message>
    <message>
        <source>From the &amp;North</source>
        <translation>From the &amp;North</translation>
    </message>
    <message>
        <source>From the &amp;East</source>
        <translation>From the &amp;East</translation>
    </message>
    <message>
        <source>From the &amp;West</source>
        <translation>From the &amp;West</translation>
    </message>
    <message>
        <source>&amp;Bird&apos;s Eye</source>
        <translation>&amp;Bird&apos;s Eye</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>ui::NormsDialog</name>
    <message>
        <source>&lt;b&gt;This design&lt;/b&gt;</source>
        <translation>&lt;b&gt;This design&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;At least&lt;/b&gt;</source>
        <translation>&lt;b&gt;At least&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;At most&lt;/b&gt;</source>
        <translation>&lt;b&gt;At most&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Figure&lt;/b&gt;</source>
        <translation>&lt;b&gt;Figure&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Norms</source>
        <translation>Norms</translation>
    </message>
    <message>
        <source>Targets the design is held against; leave a field empty for none.</source>
        <translation>Targets the design is held against; leave a field empty for none.</translation>
    </message>
</context>
<context>
    <name>ui::PlanView</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
</context>
<context>
    <name>ui::WindowMenus</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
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
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;System language</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>The windows change language when Gridvale starts again.</source>
        <translation>The windows change language when Gridvale starts again.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>ui::PricesDialog</name>
    <message>
        <source>Prices</source>
        <translation>Prices</translation>
    </message>
    <message>
        <source>&lt;b&gt;Price&lt;/b&gt;</source>
        <translation>&lt;b&gt;Price&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Value&lt;/b&gt;</source>
        <translation>&lt;b&gt;Value&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Unit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>Balance of this block at these prices</source>
        <translation>Balance of this block at these prices</translation>
    </message>
    <message>
        <source>Unit prices of the land balance; leave a field empty for a price not known. A figure that needs a price not known has no value (-).</source>
        <translation>Unit prices of the land balance; leave a field empty for a price not known. A figure that needs a price not known has no value (-).</translation>
    </message>
</context>
<context>
    <name>ui::FindBestDialog</name>
    <message>
        <source>Trade off three figures</source>
        <translation>Trade off three figures</translation>
    </message>
    <message>
        <source>And:</source>
        <translation>And:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>takes no typing</source>
        <translation>takes no typing</translation>
    </message>
    <message>
        <source>Choose three different figures to trade off.</source>
        <translation>Choose three different figures to trade off.</translation>
    </message>
    <message>
        <source>Cancelled before a design met the norms, of %1 evaluated.</source>
        <translation>Cancelled before a design met the norms, of %1 evaluated.</translation>
    </message>
    <message>
        <source>Find Best Designs</source>
        <translation>Find Best Designs</translation>
    </message>
    <message>
        <source>Searches the inputs below for the designs that do best on the goal while they meet the design&apos;s norms. Each design is typed in as the block screen takes it.</source>
        <translation>Searches the inputs below for the designs that do best on the goal while they meet the design&apos;s norms. Each design is typed in as the block screen takes it.</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Maximise a figure</source>
        <translation>Maximise a figure</translation>
    </message>
    <message>
        <source>Minimise a figure</source>
        <translation>Minimise a figure</translation>
    </message>
    <message>
        <source>Trade off two figures</source>
        <translation>Trade off two figures</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Seek:</source>
        <translation>Seek:</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Figure:</translation>
    </message>
    <message>
        <source>Against:</source>
        <translation>Against:</translation>
    </message>
    <message>
        <source>Inputs to vary</source>
        <translation>Inputs to vary</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>A cell such as W5 or N3; leave the step empty to vary it over every number from From to To.</source>
        <translation>A cell such as W5 or N3; leave the step empty to vary it over every number from From to To.</translation>
    </message>
    <message>
        <source>The design has no norms: every design counts.</source>
        <translation>The design has no norms: every design counts.</translation>
    </message>
    <message>
        <source>Norms of the design, which every design found meets:</source>
        <translation>Norms of the design, which every design found meets:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Cancel search</source>
        <translation>&amp;Cancel search</translation>
    </message>
    <message>
        <source>Designs to evaluate at most:</source>
        <translation>Designs to evaluate at most:</translation>
    </message>
    <message>
        <source>&amp;Apply design</source>
        <translation>&amp;Apply design</translation>
    </message>
    <message>
        <source>%1 is no cell that takes typing; give one such as W5 or N3.</source>
        <translation>%1 is no cell that takes typing; give one such as W5 or N3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>Choose two different figures to trade off.</source>
        <translation>Choose two different figures to trade off.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>No design met the norms, of %1 evaluated.</source>
        <translation>No design met the norms, of %1 evaluated.</translation>
    </message>
    <message>
        <source>Cancelled: the best designs of %1 evaluated, %2 of which met the norms.</source>
        <translation>Cancelled: the best designs of %1 evaluated, %2 of which met the norms.</translation>
    </message>
    <message>
        <source>The best designs of %1 evaluated, %2 of which met the norms.</source>
        <translation>The best designs of %1 evaluated, %2 of which met the norms.</translation>
    </message>
    <message>
        <source>%1: no design has the figure</source>
        <translation>%1: no design has the figure</translation>
    </message>
    <message>
        <source>%1: at best %2</source>
        <translation>%1: at best %2</translation>
    </message>
    <message>
        <source>Not met by any design, even searched for alone:</source>
        <translation>Not met by any design, even searched for alone:</translation>
    </message>
    <message>
        <source>Each norm is met by some design, but none met them all at once.</source>
        <translation>Each norm is met by some design, but none met them all at once.</translation>
    </message>
</context>
<context>
    <name>ui::PlaceOnSiteDialog</name>
    <message>
        <source>Place on site</source>
        <translation>Place on site</translation>
    </message>
    <message>
        <source>The crossing of the left and bottom streets&apos; centre lines, in the system&apos;s units.</source>
        <translation>The crossing of the left and bottom streets&apos; centre lines, in the system&apos;s units.</translation>
    </message>
    <message>
        <source>&amp;EPSG code:</source>
        <translation>&amp;EPSG code:</translation>
    </message>
    <message>
        <source>&amp;X (east):</source>
        <translation>&amp;X (east):</translation>
    </message>
    <message>
        <source>&amp;Y (north):</source>
        <translation>&amp;Y (north):</translation>
    </message>
    <message>
        <source>&amp;Rotation (degrees, counter-clockwise):</source>
        <translation>&amp;Rotation (degrees, counter-clockwise):</translation>
    </message>
</context>
</TS>
