// `gridvale --help` and each command's part of it, from one table.
#include <array>

#include "cli/CommandLine.h"

namespace cli {

namespace {

// One bit for each help text a line can appear in, so that a line can name several at once. The
// values must stay distinct powers of two; their order means nothing. A further command would take
// the next free bit, 64.
enum Shown : unsigned {
    kBlockHelp = 1,
    kNetworksHelp = 2,
    kSweepHelp = 4,
    kCompareHelp = 8,
    // No entry of kCommands carries this bit. UsageText passes it to Lines, so a line without it
    // is missing from the general help even when a command's own help shows it.
    kWhole = 16,  // the help of every command together
    kOptimiseHelp = 32,
};

// What the help says of one command besides its option lines. The pointers refer to string
// literals, which live as long as the program.
struct Command {
    // The word the user types. CommandHelp compares it exactly and CommandNames lists it as it
    // stands.
    const char* name;
    // The single bit CommandHelp passes to Lines to pick this command's lines.
    unsigned bit;
    // Printed by both UsageText and CommandHelp, which add the indent or the heading and the line
    // end. The text itself therefore has neither.
    const char* usage;
    // Ends with its own newline, unlike usage and example, and appears only in the command's own
    // help. For sweep, optimise and compare the general help says much the same in the kWhole
    // headings of kLines, so a change of wording belongs in both places.
    const char* about;
    // Shown only in the command's own help, under its Example heading.
    const char* example;
};

// The order here is the order of the usage lines and of CommandNames. The count must match the
// entries: a sixth entry does not compile with 5, and an entry removed without lowering the count
// leaves one of null pointers that every loop still visits.
constexpr std::array<Command, 5> kCommands = {{
    {"block", kBlockHelp, "gridvale block [ACTION]... [OUTPUT]...",
     "The block screen right after start-up, changed by the actions in the order given; the outputs are\n"
     "written after all actions.\n",
     "gridvale block --edit W3=3 --plan plan.pdf --paper A3 --json"},
    {"networks", kNetworksHelp, "gridvale networks [BLOCK ACTION]... [NETWORKS ACTION]... [OUTPUT]...",
     "The block actions shape the block, then the networks screen opens on it (its reset) and the networks\n"
     "actions follow; the outputs are written after all actions.\n",
     "gridvale networks --edit W19=10 --label 4 --plan net.png"},
    {"sweep", kSweepHelp,
     "gridvale sweep [BLOCK ACTION]... [--norm ...] --vary CELL=FROM:TO:STEP... --out FILE.csv|FILE.csv.zst|-",
     "Every combination of the --vary ranges, each typed into the block after the block actions, one CSV\n"
     "row per variant.\n",
     "gridvale sweep --norm fsi=0.8:1.6 --vary W3=1:4:1 --vary W5=4:7:0.5 --out variants.csv --chart cloud.svg"},
    {"optimise", kOptimiseHelp,
     "gridvale optimise [BLOCK ACTION]... [--norm ...] --vary CELL=FROM:TO[:STEP]... GOAL [OPTION]...",
     "The best design of the --vary ranges, each candidate typed into the block after the block actions as\n"
     "the sweep types a variant; GOAL is --maximise, --minimise, --target or --pareto. Norms are hard: a\n"
     "design that breaks one is never returned.\n",
     "gridvale optimise --norm fsi=:1.2 --norm gsi=:0.35 --vary W5=4:8:0.5 --vary N3=1:4:1 --maximise totalHouses "
     "--budget 200 --save-design best.gridvale"},
    {"compare", kCompareHelp, "gridvale compare FILE.gridvale FILE.gridvale... [--price ...] [--all | --json | --csv]",
     "The inputs that differ between two or more design files, each design's norms and whether they hold,\n"
     "and every figure side by side; a design's column is named by the shortest end of its path that tells\n"
     "it from the others.\n",
     "gridvale compare d1/x.gridvale d2/x.gridvale --csv"},
}};

// Lines of the help, each shown in the helps its bits name.
struct Line {
    // The bits of Shown joined with |. One bit in common with the help asked for is enough to show
    // the line.
    unsigned shown;
    // Carries its own line ends, as Lines adds none, and one entry may hold several rows. It is
    // converted as Latin-1, so a character outside ASCII saved as UTF-8 would come out as two or
    // more wrong ones.
    const char* text;
};

// The four commands that shape a block before their own work, and the whole help. Compare is left
// out, as it takes design files instead of actions.
constexpr unsigned kBlockActions = kBlockHelp | kNetworksHelp | kSweepHelp | kOptimiseHelp | kWhole;

// Entries are printed in this order, so a heading comes before its options and a blank line closes
// the group. That blank line carries the bits of its group, so a help that skips the group gets no
// stray gap. Where the wording depends on the command, an option has two entries, and only one of
// them may carry kWhole. For example, --dpi speaks of --plan and --chart in the block's and the
// whole help, but only of --plan in the networks help. With kWhole on both, the whole help would
// explain the option twice.
const Line kLines[] = {
    {kBlockActions, "Block actions, applied in the order given, each as the user would on the block screen:\n"},
    {kBlockActions, "  --open FILE            open a design file (.gridvale), as File > Open does\n"},
    {kBlockActions, "  --edit CELL=TEXT       type TEXT into the cell and leave it\n"},
    {kBlockActions, "  --dblclick CELL=TEXT   type TEXT into the cell and double-click it\n"},
    {kBlockActions, "  --dblclick CELL        double-click the cell without typing\n"},
    {kBlockActions, "  --leave CELL           click into the cell and leave it without typing\n"},
    {kBlockHelp | kWhole, "  --scale                click the scale label (block command only)\n"},
    {kBlockHelp | kWhole, "  --save                 press Save (bitmap and Allotments.xls in the current directory)\n"},
    {kBlockHelp | kWhole, "  --report FILE          append the report lines to FILE ('-' for standard output)\n"},
    {kBlockHelp | kSweepHelp | kOptimiseHelp | kWhole,
     "  --norm KEY=MIN:MAX     hold a summary, density or balance figure (e.g. fsi, gsi, dichtheid,\n"
     "                         landBalance) to a target; either bound may be left empty, e.g. --norm gsi=:0.4;\n"
     "                         one target for each figure\n"},
    {kBlockHelp | kSweepHelp | kOptimiseHelp | kWhole,
     "  --price KEY=VALUE      set a unit price of the land balance, e.g. --price lotPrice=350; one value for\n"
     "                         each price; --open replaces the prices set before it with the file's\n"},
    {kBlockHelp | kWhole,
     "  --place EPSG:CODE,X,Y[,ROT]\n"
     "                         place the plan on its site: the crossing of the left and bottom streets'\n"
     "                         centre lines at X,Y of the projected system EPSG:CODE (EPSG:28992 is the\n"
     "                         Dutch grid), the plan turned ROT degrees counter-clockwise (0 unless given)\n"},
    {kBlockActions,
     "  CELL is W, O, N or Z followed by the row number 0 to 30 (W0 is the header cell);\n"
     "  only the yellow input cells take typing.\n"},
    {kBlockActions, "\n"},

    {kNetworksHelp | kWhole, "Networks actions, applied after the networks screen opens (its reset):\n"},
    {kNetworksHelp | kWhole, "  --check N              click the check box of level N\n"},
    {kNetworksHelp | kWhole, "  --press N:B            press a button of level N; B is <, >, v, ^, o1 or o2\n"},
    {kNetworksHelp | kWhole,
     "  --set CELL=TEXT        type into W, O or Z of a level and leave it, e.g. W2=4; level 1 shows the\n"
     "                         block's mesh, which the block actions shape\n"},
    {kNetworksHelp | kWhole, "  --reset                press Reset\n"},
    {kNetworksHelp | kWhole, "  --label N              click the row label of level N\n"},
    {kNetworksHelp | kWhole, "  --scale                click the scale label\n"},
    {kNetworksHelp | kWhole, "  --canvas               click the drawing\n"},
    {kNetworksHelp | kWhole, "  --save                 press Save (bitmap in the current directory)\n"},
    {kNetworksHelp | kWhole, "\n"},

    {kBlockHelp | kNetworksHelp | kWhole, "Outputs, written after all actions:\n"},
    {kBlockHelp | kNetworksHelp | kWhole, "  --json                 print the screen's state as one JSON object\n"},
    {kBlockHelp | kNetworksHelp | kWhole,
     "  --plan FILE            write the drawing (.bmp, .png, .svg, .pdf or .dxf) with a legend, a north\n"
     "                         arrow and a scale bar; a PDF is printed at the shown scale with a title block,\n"
     "                         a DXF is drawn in metres\n"},
    {kBlockHelp | kWhole,
     "                         .gpkg, .geojson or .fgb: the plan's features as GIS layers, placed by\n"
     "                         --place; a GeoPackage with QGIS styles, GeoJSON in WGS 84\n"
     "                         .glb or .city.json: the houses as gabled solids and the ground, as binary\n"
     "                         glTF or CityJSON 2.0, placed by --place\n"},
    {kNetworksHelp,
     "                         .gpkg, .geojson or .fgb: a GIS layer for each level drawn, placed as the\n"
     "                         design opened by --open places its block; GeoJSON in WGS 84\n"},
    {kBlockHelp | kWhole,
     "  --format FORMAT        write --plan and --chart as bmp, png, svg, pdf or dxf; without it a name's\n"
     "                         ending says, with it an ending must agree (e.g. --plan /dev/null --format pdf)\n"},
    {kNetworksHelp,
     "  --format FORMAT        write --plan as bmp, png, svg, pdf or dxf; without it the name's ending\n"
     "                         says, with it an ending must agree (e.g. --plan /dev/null --format pdf)\n"},
    {kBlockHelp | kWhole,
     "  --dpi N                resolution of a PNG or BMP --plan or --chart, in dots per inch of paper at\n"
     "                         the drawing's scale (36 to 2400; the screen's pixels unless given)\n"},
    {kNetworksHelp,
     "  --dpi N                resolution of a PNG or BMP --plan, in dots per inch of paper at the\n"
     "                         drawing's scale (36 to 2400; the screen's pixels unless given)\n"},
    {kBlockHelp | kNetworksHelp | kWhole, "  --paper A4|A3          paper of a PDF plan (A4 unless given)\n"},
    {kBlockHelp | kWhole,
     "  --language en|nl       the language of the texts drawn on --plan and --chart, as the windows word\n"
     "                         them (English unless given); data files keep the program's keys\n"},
    {kNetworksHelp,
     "  --language en|nl       the language of the texts drawn on --plan, as the windows word them\n"
     "                         (English unless given); data files keep the program's keys\n"},
    {kBlockHelp | kNetworksHelp | kWhole,
     "  --landscape            lay a PDF plan's paper on its side (upright unless given)\n"},
    {kBlockHelp | kNetworksHelp | kWhole,
     "  --shapes FILE          write the drawing's shapes as JSON ('-' for standard output)\n"},
    {kBlockHelp | kNetworksHelp | kWhole,
     "  --save-design FILE     keep the block screen's design in FILE (.gridvale), as File > Save does\n"},
    {kBlockHelp | kWhole, "  --chart FILE           write the density chart (.bmp, .png, .svg, .pdf or .dxf)\n"},
    {kBlockHelp | kWhole, "  --cloud FILE.csv       show the variants of a sweep's table on the chart\n"},
    {kBlockHelp | kWhole,
     "Without --json a readable table is printed, unless --shapes or --report writes to standard output.\n"},
    {kNetworksHelp, "Without --json a readable table is printed, unless --shapes writes to standard output.\n"},
    {kBlockHelp | kNetworksHelp | kWhole, "\n"},

    {kSweepHelp, "Sweep options:\n"},
    {kWhole,
     "Sweep: every combination of the --vary ranges, each typed into the block after the block actions\n"
     "(a point as decimal separator), one CSV row per variant:\n"},
    {kSweepHelp | kWhole,
     "  --vary CELL=FROM:TO:STEP   vary an input cell; the last --vary varies fastest; one range a cell\n"},
    {kSweepHelp | kWhole,
     "  --out FILE.csv|-           where the rows go; a name ending in .zst (FILE.csv.zst) is written\n"
     "                             compressed with zstd; a name of another ending is refused\n"},
    {kSweepHelp | kWhole,
     "  --columns KEY,KEY,...      write only these columns, in the order given, named as in the header\n"},
    {kSweepHelp | kWhole, "  --norms-only               keep only the variants that meet every norm\n"},
    {kSweepHelp | kWhole, "  --threads N                evaluate on N threads (default: every core)\n"},
    {kSweepHelp | kWhole,
     "  --shard K/N                evaluate only the K-th of N contiguous blocks of the variants (the first\n"
     "                             total mod N blocks one variant longer); the header comes with shard 1,\n"
     "                             so the shards' files concatenated in order are the whole output\n"
     "                             (compressed ones decompress to it)\n"},
    {kSweepHelp | kWhole,
     "  --chart FILE               the density chart with the variants as a cloud (any drawing format)\n"},
    {kSweepHelp | kWhole, "  --format FORMAT            write --chart as bmp, png, svg, pdf or dxf, as in block\n"},
    {kSweepHelp | kWhole, "  --dpi N                    resolution of a PNG or BMP --chart, as in block\n"},
    {kSweepHelp | kWhole, "  --language en|nl           the language of the texts drawn on --chart, as in block\n"},
    {kSweepHelp | kWhole, "  --yes                      allow more than 10000000 variants\n"},
    {kSweepHelp | kWhole, "\n"},

    {kOptimiseHelp, "Optimise options:\n"},
    {kWhole,
     "Optimise: the best design of the --vary ranges, each candidate typed into the block after the block\n"
     "actions as the sweep types a variant (a point as decimal separator); norms are hard:\n"},
    {kOptimiseHelp | kWhole,
     "  --vary CELL=FROM:TO:STEP   vary an input cell over a lattice, as in sweep; one range a cell\n"
     "  --vary CELL=FROM:TO        vary it over every number from FROM to TO\n"},
    {kOptimiseHelp | kWhole, "  --maximise FIG             seek the highest value of a figure, e.g. totalHouses\n"},
    {kOptimiseHelp | kWhole, "  --minimise FIG             seek the lowest value of a figure\n"},
    {kOptimiseHelp | kWhole, "  --target FIG=VALUE         seek the value nearest VALUE\n"},
    {kOptimiseHelp | kWhole,
     "  --pareto max:FIG,min:FIG   the front of designs no other beats on every figure (two or three)\n"},
    {kOptimiseHelp | kWhole,
     "  --budget N                 evaluate at most N designs (1 to 1000000000, default 10000)\n"},
    {kOptimiseHelp | kWhole,
     "  --seed S                   the search's seed; a seed and a thread count give one result (default 1)\n"},
    {kOptimiseHelp | kWhole, "  --threads N                search on N threads (default 1)\n"},
    {kOptimiseHelp | kWhole,
     "  --save-design FILE         keep the best design in FILE (.gridvale), as File > Save does\n"},
    {kOptimiseHelp | kWhole,
     "  --out FILE.csv|-           the best design, or the front, as rows like the sweep's; a name of\n"
     "                             another ending is refused\n"},
    {kOptimiseHelp | kWhole,
     "  --chart FILE               the density chart with the design and the front (any drawing format)\n"},
    {kOptimiseHelp | kWhole, "  --format FORMAT            write --chart as bmp, png, svg, pdf or dxf, as in block\n"},
    {kOptimiseHelp | kWhole, "  --dpi N                    resolution of a PNG or BMP --chart, as in block\n"},
    {kOptimiseHelp | kWhole, "  --language en|nl           the language of the texts drawn on --chart, as in block\n"},
    {kOptimiseHelp | kWhole, "  --json                     the result as one JSON object\n"},
    {kOptimiseHelp | kWhole,
     "It says how many designs it evaluated, how many met the norms and why it stopped, and when no design\n"
     "met the norms; without --json a readable table is printed.\n"},
    {kOptimiseHelp | kWhole, "\n"},

    {kCompareHelp, "Options:\n"},
    {kWhole,
     "Compare: the inputs that differ, each design's norms and whether they hold, and every figure side by\n"
     "side; a design's column is named by the shortest end of its path that tells it from the others:\n"},
    {kCompareHelp | kWhole, "  --price KEY=VALUE      set a price of the land balance in every design, over its own\n"},
    {kCompareHelp | kWhole, "  --json                 the comparison as one JSON object\n"},
    {kCompareHelp | kWhole,
     "  --csv                  the comparison as CSV (RFC 4180, a point as decimal separator)\n"},
    {kCompareHelp | kWhole,
     "Without --json or --csv a readable table is printed: the figures a planner compares in the report's\n"
     "order with their units, each design's norms with pass or fail, the inputs that differ, and each\n"
     "design's difference to the first (B - A).\n"},
    {kCompareHelp | kWhole, "  --all                  the table shows every other figure too, behind those\n"},
    {kCompareHelp | kWhole, "\n"},
};

// Closes the general help and every command's own. The statuses listed here are those the commands
// return, such as 2 from Refuse and 1 from Fail, so a new status or a changed meaning must be
// entered here too.
constexpr char kTail[] =
    "Standard output carries one thing: the readable table, or the data asked for (JSON, CSV, or an output\n"
    "to '-'). Messages go to standard error whenever data goes to standard output, and two outputs to\n"
    "standard output are refused. An option that takes one value is refused when given twice.\n"
    "Standard output that cannot be written (a full disk, a closed descriptor) fails the command as a file\n"
    "does. A reader that stops early (| head -1) ends the output there: nothing more is written to it, no\n"
    "failure is said, and the exit status is what it would have been; a sweep stops at the rows written\n"
    "and counts only those.\n"
    "\n"
    "Exit status:\n"
    "  0    success\n"
    "  1    a file could not be read or written: it is missing, damaged or of the wrong kind, or the disk is\n"
    "       full; the message names the file and the reason\n"
    "  2    a wrong command line: an unknown command or option, a missing or bad value, a text a cell\n"
    "       refuses, a locked cell, an option given twice or options that conflict\n"
    "  3    optimise found no design that meets the norms, so it wrote no design, table or chart file (its\n"
    "       JSON says \"found\": false)\n"
    "  130  stopped by Ctrl+C: a sweep's rows written so far are complete; an optimisation reports and keeps\n"
    "       the best design found so far\n";

// Collects the lines of one help in table order. For the sweep, shown is 4: a line marked
// kBlockActions has the value 55, and 55 & 4 is 4, so it is taken. A line marked kBlockHelp |
// kWhole has 17, and 17 & 4 is 0, so it is passed over.
QString Lines(unsigned shown) {
    QString text;
    for (const Line& line : kLines)
        if (line.shown & shown) text += QLatin1String(line.text);
    return text;
}

}  // namespace

// Joins three parts: the usage lines, the lines marked kWhole and the common tail. The about and
// example texts of the commands are not used here.
QString UsageText() {
    QString text = QStringLiteral("Usage:\n  gridvale [FILE.gridvale]      start the windows, with that design open\n");
    // A command added to the table gets its usage line here without further work, but its options
    // show only once kLines has entries for them with kWhole.
    for (const Command& command : kCommands) text += QStringLiteral("  ") + QLatin1String(command.usage) + '\n';
    // The last newline leaves a blank line between the usage and the first group of options.
    text += QStringLiteral(
        "  gridvale help [COMMAND]       this help, or one command's part of it, as gridvale COMMAND --help\n"
        "  gridvale --help | --version\n"
        "\n");
    // The last group in kLines ends with a blank line marked kWhole, which sets the tail apart, so
    // none is added here.
    return text + Lines(kWhole) + QLatin1String(kTail);
}

// Finds the command by its exact name, case included, so Block or an empty name finds nothing. The
// text is put together anew on each call from the same tables as the general help.
std::optional<QString> CommandHelp(const QString& name) {
    for (const Command& command : kCommands) {
        if (name != QLatin1String(command.name)) continue;
        // The about text already ends its line, so the extra newline makes a blank one before the
        // options. Before the example no such newline is needed, as each command's last group in
        // kLines closes with a blank line carrying its bit. A command whose lines lack that entry
        // would have its example run straight on from the options.
        return QStringLiteral("Usage: ") + QLatin1String(command.usage) + QStringLiteral("\n") +
               QLatin1String(command.about) + '\n' + Lines(command.bit) + QStringLiteral("Example:\n  ") +
               QLatin1String(command.example) + QStringLiteral("\n\n") + QLatin1String(kTail);
    }
    // No value, rather than an empty text, lets the caller tell an unknown command from a known
    // one.
    return std::nullopt;
}

// Read from the table CommandHelp searches, so each name listed here has a help text. The names
// come in table order, not sorted: block, networks, sweep, optimise, compare.
QStringList CommandNames() {
    QStringList names;
    for (const Command& command : kCommands) names << QLatin1String(command.name);
    return names;
}

}  // namespace cli
