/*
 * Checks that a message, held as a code with arguments, comes out as the exact English sentence
 * expected of it. One table, Cases, pairs the codes with sample arguments and their sentences, and
 * two tests walk it: the first holds the table against the templates in both directions, the
 * second composes each row both as a Message and as a failed Status. The other tests build their
 * own messages for what the table leaves open: arguments that look like places, messages nested in
 * messages, texts cut into lines, and a success, which has no text. A new code therefore needs its
 * template and its row together, or the first test fails.
 */
#include "status/Message.h"

#include <gtest/gtest.h>

#include <set>

#include "status/Status.h"

namespace {

using status::Code;
using status::Message;

// Wraps an argument that stands in the sentence exactly as given: cell names, paths, option texts,
// the system's error texts. Numbers arrive here already written out, so a decimal comma as in
// "0,000001" comes through untouched and no formatting is tested in this table.
Message V(const char* text) {
    return Message::Verbatim(text);
}
// Wraps an argument made of words, such as "left" or "A4 portrait". In English it reads the same
// as one wrapped by V, so the expected sentences do not show which of the two a row used; the
// codes do, as the test of TextLines checks for kText.
Message T(const char* text) {
    return Message::Text(text);
}
// Builds a message that may itself be an argument of another, which is how the rows with a cell
// title, a ring's name or a sheet's advice are made. The list is taken by value and moved on, so a
// braced list can be written in place. Nothing here compares the number of arguments with the
// template; the first test does that for the table's rows.
Message Of(Code code, std::vector<Message> args = {}) {
    return Message::Of(code, std::move(args));
}

// The completeness check starts counting here and ends before kEnd. A templated code placed ahead
// of this one in the enumeration would escape that check, and a code without a template placed
// after it would be reported as lacking a row, so the order of the enumeration matters.
constexpr Code kFirstTemplated = Code::kCellTitle;

// Each code with sample arguments, and the English the command line said for
// them before messages had codes, as its format strings built it.
struct Case {
    // Unique within the table: a second row with the same code fails the first test.
    Code code;
    // In the order of the template's numbered places, the first argument for %1, the second for
    // %2. An argument that the sentence shows twice is still given once: "--landscape" in the row
    // of kPaperWithoutPdf is one argument, though its sentence begins and ends with it.
    std::vector<Message> args;
    // Compared whole, punctuation and spaces included. The sentences of kNetworksSavedHere and
    // kNetworksSavedIn end in a space, so trimming either the template or this text makes the row
    // fail.
    const char* english;
};

// Builds the table afresh on each call, so the tests that walk it share no state. The order of the
// rows has no meaning; their completeness does, as the first test looks up the codes between
// kCellTitle and kEnd one by one.
std::vector<Case> Cases() {
    // A finished message used as the first argument of the kCellRefused row. Its sentence there
    // opens with "W(2) (02 G.floor surface (m2), left)", which shows that the inner template is
    // filled before it enters the outer one. The code has its own row as well, with other
    // arguments.
    const Message title = Of(Code::kCellTitle, {V("W(2)"), T("02 G.floor surface (m2)"), T("left")});
    // Some rows nest a message in the arguments. The one for kSheetDoesNotFit takes seven, the
    // last being a kSheetFitsAtScale message that supplies the words from "at 1 : 2500" onwards; a
    // nested message counts as a single argument whatever it holds itself.
    return {
        {Code::kCellTitle, {V("W(3)"), T("03 Number of storeys"), T("above")}, "W(3) (03 Number of storeys, above)"},
        {Code::kCellRefused,
         {title, V("fifty"), T("is not a number")},
         "W(2) (02 G.floor surface (m2), left): \"fifty\" is not a number. Nothing was changed."},
        {Code::kTooSmall, {V("0,000001")}, "is too small; values down to 0,000001 are accepted, and 0"},
        {Code::kCellLocked, {V("Z(1)")}, "Z(1) is locked and takes no typing."},
        {Code::kPasteBeyondGrid, {}, "The pasted values reach past the grid's last row or column; nothing was pasted."},
        {Code::kPasteLocked, {V("W(8)")}, "W(8) is locked and takes no typing; nothing was pasted."},
        {Code::kBlockSavedHere, {V("01")}, "01island.BMP and cumulative Allotments.xls saved in current directory."},
        {Code::kBlockSavedIn,
         {V("12"), V("/tmp/a b")},
         "12island.BMP and cumulative Allotments.xls saved in /tmp/a b."},
        {Code::kNetworksSavedHere, {V("02")}, "02Gridvale.BMP saved in current directory. "},
        {Code::kNetworksSavedIn, {V("02"), V("/srv")}, "02Gridvale.BMP saved in /srv. "},
        {Code::kBitmapSavedHere, {V("01island.BMP")}, "01island.BMP saved in current directory."},
        {Code::kBitmapSavedIn, {V("01island.BMP"), V("/srv")}, "01island.BMP saved in /srv."},
        {Code::kNothingAdded, {V("Allotments.xls")}, "Nothing was added to Allotments.xls."},
        {Code::kReportNotAdded,
         {V("/dev/full"), V("No space left on device")},
         "Could not add the report to /dev/full: No space left on device."},
        {Code::kNotSaved,
         {V("d.gridvale"), T("the file could not be written")},
         "d.gridvale could not be saved: the file could not be written."},
        {Code::kNotOpened, {V("d.gridvale"), T("it is a folder")}, "d.gridvale could not be opened: it is a folder."},
        {Code::kNotWritten,
         {V("p.png"), T("it is not a plain file")},
         "Could not write p.png: it is not a plain file."},
        {Code::kNotRead, {V("t.csv"), V("Permission denied")}, "Could not read t.csv: Permission denied."},
        {Code::kNameMustEnd, {V(".bmp, .png or .svg")}, "the name must end in .bmp, .png or .svg"},
        {Code::kReasonAndUndo,
         {V("Disk quota exceeded"), T("arg of the report may have been added")},
         "Disk quota exceeded; arg of the report may have been added"},
        {Code::kTooManyBytes,
         {V("5000000")},
         "it is 5000000 bytes, more than the 1 MiB (1048576 bytes) a design may hold"},
        {Code::kInvalidJson,
         {V("unterminated object"), V("12")},
         "it is not valid JSON (unterminated object at byte 12)"},
        {Code::kNewerVersion,
         {V("3"), V("1")},
         "it was written in format version 3, newer than this Gridvale reads (1)"},
        {Code::kControlCharacter, {V("7")}, "a text holds a control character that is not escaped (byte 7)"},
        {Code::kNotJsonNumber,
         {V("1."), V("312")},
         "\"1.\" at byte 312 is not a JSON number (a digit must stand on both sides of a decimal point, and no number "
         "starts with + or a needless 0)"},
        {Code::kEntryTwice, {V("name")}, "the entry \"name\" appears twice in one object"},
        {Code::kEntryMissing, {T("the design"), V("cells")}, "the design lacks \"cells\""},
        {Code::kEntryUnknown, {V("\"cells\""), V("X")}, "\"cells\" has an unknown entry \"X\""},
        {Code::kNoNormFigure, {V("VA")}, "\"VA\" is no figure a norm can hold"},
        {Code::kNormBoundNotNumber, {V("min"), V("fsi")}, "the min of norm \"fsi\" must be a number or null"},
        {Code::kNormBoundNotFinite, {V("max"), V("fsi")}, "the max of norm \"fsi\" is not a finite number"},
        {Code::kNormWithoutBounds, {V("fsi")}, "norm \"fsi\" has neither a minimum nor a maximum"},
        {Code::kNormMinAboveMax, {V("gsi")}, "the minimum of norm \"gsi\" is larger than its maximum"},
        {Code::kNormTwice, {V("osr")}, "norm \"osr\" is given twice"},
        {Code::kColumnSize, {V("W"), V("30")}, "column W must hold 30 cells"},
        {Code::kCellNotFinite, {V("W(3)")}, "W(3) must be a finite number"},
        {Code::kCellBeyondSize, {V("W(3)"), V("1e+51")}, "W(3) is 1e+51, beyond any size a block can have"},
        {Code::kCellNotNumberOrNull, {V("W(8)")}, "W(8) must be a number or null"},
        {Code::kFigureNotNumberOrNull, {V("VA")}, "figure \"VA\" must be a number or null"},
        {Code::kSummaryNotNumberOrNull, {V("fsi")}, "summary figure \"fsi\" must be a number or null"},
        {Code::kPriceNotNumberOrNull, {V("paving")}, "price \"paving\" must be a number or null"},
        {Code::kPriceNamed, {V("paving")}, "price \"paving\""},
        {Code::kFiguresRecalculated,
         {V("b.gridvale")},
         "The figures kept in b.gridvale do not follow from its cells: the file was changed after it was saved. They "
         "are recalculated from its typed cells."},
        {Code::kTargetBetween, {V("0,5"), V("1,5")}, "target 0,5 to 1,5"},
        {Code::kTargetAtLeast, {V("2")}, "target at least 2"},
        {Code::kTargetAtMost, {V("0.25")}, "target at most 0.25"},
        {Code::kNormFieldNotNumber, {V("gsi"), V("much")}, "gsi: \"much\" is not a number."},
        {Code::kNormFieldMinAboveMax, {V("gsi")}, "gsi: the minimum is above the maximum."},
        {Code::kNormExpected, {V("fsi")}, "'fsi': expected KEY=MIN:MAX"},
        {Code::kNormNoFigure, {V("VA=1:2"), V("VA")}, "'VA=1:2': VA is no summary or density figure"},
        {Code::kNormNoBounds, {V("fsi=:")}, "'fsi=:': give a minimum, a maximum or both"},
        {Code::kNormMinNotNumber, {V("fsi=a:1"), V("a")}, "'fsi=a:1': the minimum 'a' is not a number"},
        {Code::kNormMaxNotNumber, {V("fsi=1:2x"), V("2x")}, "'fsi=1:2x': the maximum '2x' is not a number"},
        {Code::kNormMinAboveMaxText, {V("fsi=2:1")}, "'fsi=2:1': the minimum is larger than the maximum"},
        {Code::kPriceNotFinite, {V("lotPrice")}, "lotPrice must be a finite number"},
        {Code::kPriceOutOfRange,
         {V("lotPrice"), V("-1"), V("0"), V("1000000")},
         "lotPrice is -1; it must be from 0 to 1000000"},
        {Code::kPriceNotWhole,
         {V("worksYears"), V("2.5"), V("1"), V("100")},
         "worksYears is 2.5; it must be a whole number from 1 to 100"},
        {Code::kPriceExpected, {V("lotPrice")}, "'lotPrice': expected KEY=VALUE"},
        {Code::kPriceNoKey,
         {V("gold=1"), V("gold"), V("lotPrice, paving")},
         "'gold=1': gold is no price; the prices are lotPrice, paving"},
        {Code::kPriceNotNumber, {V("paving=x"), V("x")}, "'paving=x': the value 'x' is not a number"},
        {Code::kPriceRefused, {V("paving=-1"), V("paving is -1")}, "'paving=-1': paving is -1"},
        {Code::kPriceOptionRefused, {V("'paving=x': no")}, "--price 'paving=x': no"},
        {Code::kRangeExpected, {V("W5")}, "--vary 'W5': expected CELL=FROM:TO:STEP"},
        {Code::kRangeBadCell, {V("X5=1:2:1")}, "--vary 'X5=1:2:1': the cell is W, O, N or Z followed by a row 1 to 30"},
        {Code::kRangeNoCell,
         {V("W31=1:2:1"), V("W31")},
         "--vary 'W31=1:2:1': there is no cell W31; the cells are W, O, N or Z followed by a row 1 to 30"},
        {Code::kRangeLocked, {V("W8=1:2:1"), V("W8")}, "--vary 'W8=1:2:1': W8 is locked and takes no typing"},
        {Code::kRangeNotNumber,
         {V("W5=a:6:1"), V("FROM"), V("a")},
         "--vary 'W5=a:6:1': FROM 'a' is not a finite number"},
        {Code::kRangeZeroStep, {V("W5=4:6:0")}, "--vary 'W5=4:6:0': STEP must not be 0"},
        {Code::kRangeStepAway, {V("W5=6:4:0.5")}, "--vary 'W5=6:4:0.5': STEP leads away from TO"},
        {Code::kRangeTooMany, {V("W5=0:1e7:1"), V("1000000")}, "--vary 'W5=0:1e7:1': more than 1000000 values"},
        {Code::kRangeOrIntervalExpected, {V("W5=4")}, "--vary 'W5=4': expected CELL=FROM:TO:STEP or CELL=FROM:TO"},
        {Code::kIntervalEmpty, {V("W5=6:4")}, "--vary 'W5=6:4': FROM must be below TO"},
        {Code::kNeedsValue, {V("--open")}, "--open needs a value"},
        {Code::kTakesNoValue, {V("--json")}, "--json takes no value"},
        {Code::kUnknownOption, {V("--colour")}, "unknown option '--colour'"},
        {Code::kEmptyFileName, {V("--plan")}, "--plan '': the file name is empty"},
        {Code::kGivenTwice, {V("--json")}, "--json is given twice; give it once"},
        {Code::kGivenTwiceWith,
         {V("--out"), V("a.csv"), V("b.csv")},
         "--out is given twice (a.csv, then b.csv); give it once"},
        {Code::kNormGivenTwice,
         {V("fsi"), V("fsi=1:2"), V("fsi=:3")},
         "--norm fsi is given twice (fsi=1:2, then fsi=:3); give one target for each figure"},
        {Code::kPriceGivenTwice,
         {V("paving"), V("paving=1"), V("paving=2")},
         "--price paving is given twice (paving=1, then paving=2); give one value for each price"},
        {Code::kBothToStandardOutput,
         {V("--json"), V("--shapes -")},
         "--json and --shapes - both write to standard output; send one of them to a file"},
        {Code::kUnknownFormat,
         {V("gif"), V("bmp, png, svg, pdf or dxf")},
         "--format gif: the format is bmp, png, svg, pdf or dxf"},
        {Code::kDrawingToStandardOutput,
         {V("--plan")},
         "--plan -: a drawing is not written to standard output; give a file name"},
        {Code::kDrawingNameMustEnd,
         {V("--plan"), V("p.dwg"), V(".bmp, .png, .svg, .pdf or .dxf")},
         "--plan p.dwg: the name must end in .bmp, .png, .svg, .pdf or .dxf, or --format must name the format"},
        {Code::kFormatsDisagree,
         {V("--chart"), V("c.png"), V("png"), V("pdf")},
         "--chart c.png: the name says png but --format says pdf; give a name of the format or leave --format out"},
        {Code::kFormatWithoutDrawing, {V("pdf")}, "--format pdf: there is no --plan or --chart to write in it"},
        {Code::kUnknownPaper, {V("A5")}, "--paper A5: the paper is A4 or A3"},
        {Code::kUnknownLanguage, {V("fr")}, "--language fr: a drawing's language is en (English) or nl (Dutch)"},
        {Code::kPaperWithoutPdf,
         {V("--landscape")},
         "--landscape sets the paper of a PDF plan, and there is none; add --plan FILE.pdf or leave --landscape out"},
        {Code::kCloudWithoutChart, {}, "--cloud shows variants on --chart; give --chart FILE too"},
        {Code::kDpiOutOfRange,
         {V("35"), V("36"), V("2400")},
         "--dpi 35: the resolution is a whole number of dots per inch from 36 to 2400"},
        {Code::kDpiWithoutPicture,
         {V("300")},
         "--dpi 300 sets the resolution of a PNG or BMP drawing, and there is none; add --plan or --chart FILE.png "
         "or leave --dpi out"},
        {Code::kOutNameMustEnd,
         {V("s.csv.gz"), V(".csv")},
         "--out s.csv.gz: the name must end in .csv, or name a device such as /dev/null"},
        {Code::kStandardOutputNotWritten,
         {V("No space left on device")},
         "standard output could not be written: No space left on device"},
        {Code::kGeoJsonWithoutPlacement,
         {V("p.geojson"), V("add --place")},
         "--plan p.geojson: GeoJSON holds longitudes and latitudes, so the design needs a placement on its site; add "
         "--place"},
        {Code::kPictureTooLarge,
         {V("94488"), V("94488"), V("20000")},
         "the picture would be 94488 x 94488 pixels, more than 20000 a side; choose a lower resolution"},
        {Code::kGisNotAvailable,
         {V("libgridvale_gis.so: cannot open shared object file: No such file or directory")},
         "GIS files and coordinate systems are not available: libgridvale_gis.so: cannot open shared object file: No "
         "such file or directory"},
        {Code::kSearchNotAvailable,
         {V("libgridvale_optimise.so: file too short")},
         "The search for the best designs is not available: libgridvale_optimise.so: file too short"},
        {Code::kThreeDViewNotAvailable,
         {V("libgridvale_view3d.so: cannot open shared object file")},
         "The 3D view is not available: libgridvale_view3d.so: cannot open shared object file"},
        {Code::kSheetDoesNotFit,
         {V("154"), V("550"), V("1 : 1000"), T("A4 portrait"), V("190"), V("206"),
          Of(Code::kSheetFitsAtScale, {V("1 : 2500"), T("A3 portrait")})},
         "the plan takes 154 x 550 mm of paper at 1 : 1000, and A4 portrait leaves 190 x 206 mm for it; at 1 : 2500 "
         "it fits on A3 portrait"},
        {Code::kSheetFitsOnPaper, {T("A3 landscape")}, "it fits on A3 landscape"},
        {Code::kSheetFitsAtScale, {V("1 : 2500"), T("A4 portrait")}, "at 1 : 2500 it fits on A4 portrait"},
        {Code::kPlacementExpected, {V("28992,1,2")}, "'28992,1,2': expected EPSG:CODE,X,Y or EPSG:CODE,X,Y,ROTATION"},
        {Code::kPlacementNotNumber, {T("x"), V("abc")}, "the x \"abc\" is not a number"},
        {Code::kPlacementBeyond, {T("rotation"), V("360")}, "the rotation must lie between -360 and 360"},
        {Code::kCrsUnknown, {V("99999")}, "EPSG:99999 is no coordinate reference system PROJ knows"},
        {Code::kCrsNotProjected,
         {V("4326")},
         "EPSG:4326 is not a projected system; a plan is placed in eastings and northings"},
        {Code::kPlacementNotObject,
         {},
         "\"placement\" must hold \"crs\" as EPSG:CODE and \"x\", \"y\" and \"rotation\" as numbers"},
        {Code::kCrsNotCode,
         {V("EPSG:28992,7")},
         "\"placement\" must hold \"crs\" as EPSG: and a code, nothing more, not \"EPSG:28992,7\""},
        {Code::kPlacementOutsideArea,
         {V("1e+09"), V("-1e+09"), V("28992"), V("Netherlands")},
         "the reference point 1e+09, -1e+09 lies outside the area EPSG:28992 is meant for: Netherlands"},
        {Code::kSystemNamed, {V("Amersfoort / RD New"), V("28992")}, "Amersfoort / RD New (EPSG:28992)"},
        {Code::kPlacedOnSite,
         {Of(Code::kSystemNamed, {V("Amersfoort / RD New"), V("28992")}), V("155000"), V("463000.5"), V("-30")},
         "Placed in Amersfoort / RD New (EPSG:28992) at 155000, 463000.5, turned -30° counter-clockwise."},
        {Code::kRingNamedOuter, {V("2")}, "polygon 2's outer ring"},
        {Code::kRingNamedHole, {V("2"), V("3")}, "hole 3 of polygon 2"},
        {Code::kRingTooFewPoints,
         {Of(Code::kRingNamedOuter, {V("1")}), V("2")},
         "polygon 1's outer ring has 2 distinct points; a ring needs at least 3"},
        {Code::kRingNotFinite,
         {Of(Code::kRingNamedHole, {V("1"), V("2")}), V("4")},
         "hole 2 of polygon 1: point 4 has a coordinate that is not a finite number"},
        {Code::kRingCrossesItself,
         {Of(Code::kRingNamedOuter, {V("1")}), V("3"), V("7")},
         "polygon 1's outer ring crosses itself: its edge from point 3 meets its edge from point 7"},
        {Code::kRingNoArea, {Of(Code::kRingNamedOuter, {V("1")})}, "polygon 1's outer ring encloses no area"},
        {Code::kSiteEmpty, {}, "the site holds no polygon"},
        {Code::kMeshNotPositive,
         {V("0"), V("58")},
         "the block's mesh must be finite and larger than 0 m, not 0 x 58 m"},
        {Code::kGridNotFinite, {}, "the grid's origin and rotation must be finite numbers"},
        {Code::kBufferRefused, {V("-1")}, "the buffer must be a finite distance of 0 m or more, not -1"},
        {Code::kTooManyCells,
         {V("4e+08"), V("1e+07")},
         "the grid lays 4e+08 cells over the site, more than the 1e+07 a district may hold"},
        {Code::kSiteTooFar, {V("1e+15")}, "the site lies more than 1e+15 cells from the grid's origin"},
    };
}

// Works in two directions: the rows are checked against the templates first, and then the
// enumeration against the codes the rows covered. Either half alone would let a gap through, a
// template without a row or a row that does not suit its template.
TEST(Message, EveryCodeHasATemplateWithAPlaceForEachArgument) {
    // Filled by the loop over the rows and read by the loop over the codes after it, so the two
    // cannot change places.
    std::set<Code> covered;
    for (const Case& c : Cases()) {
        // Null for a code that has no template. The assertion after it ends the whole test in that
        // case, because the lines that follow hand the pointer on to PlacesIn.
        const char* templ = status::TemplateOf(c.code);
        ASSERT_NE(templ, nullptr) << static_cast<int>(c.code);
        // Keeps arguments and places in step. With an argument too few, a place such as %3 would
        // stay visible in the sentence; with one too many, the surplus would vanish without a
        // trace. A row such as kSiteEmpty, with no arguments, needs a template with no places.
        EXPECT_EQ(status::PlacesIn(templ), static_cast<int>(c.args.size())) << templ;
        // The insertion reports false when the code is already in the set, so this line both
        // records the code and catches a repeated row.
        EXPECT_TRUE(covered.insert(c.code).second) << templ << " has two rows";
    }
    // Steps through the integers between the two codes, the first included and kEnd not. This
    // takes the values to be consecutive: a number skipped in the enumeration would be reported as
    // a code without a row.
    for (int code = static_cast<int>(kFirstTemplated); code < static_cast<int>(Code::kEnd); ++code)
        EXPECT_TRUE(covered.count(static_cast<Code>(code)))
            << "no row for code " << code << ": " << status::TemplateOf(static_cast<Code>(code));
    // These have no sentence to fill: a verbatim or text message carries its own words, kLines
    // joins its arguments, and kEnd merely bounds the enumeration. Null is what tells them apart
    // from the codes with a template.
    for (Code leaf : {Code::kVerbatim, Code::kText, Code::kLines, Code::kEnd})
        EXPECT_EQ(status::TemplateOf(leaf), nullptr) << static_cast<int>(leaf);
}

// Expectations rather than assertions, so one wrong sentence does not hide those after it. A
// failure prints the expected English, which is enough to find the row.
TEST(Message, EnglishIsWhatTheCommandLineSaid) {
    for (const Case& c : Cases()) {
        // The row is constant, so its arguments are copied here and are still whole when the
        // status is made from them below.
        const Message message = Message::Of(c.code, c.args);
        EXPECT_EQ(message.English(), c.english);
        // The second route to the same sentence: an error status made from the bare code and
        // arguments. It must give the same English as the message and also return a message equal
        // to it, so that callers can still get at the code and arguments and not just at the
        // composed text.
        const status::Status failed = status::Status::Error(c.code, c.args);
        EXPECT_FALSE(failed.ok());
        EXPECT_EQ(failed.message(), c.english);
        EXPECT_EQ(failed.error(), message);
    }
}

// Guards the way places are filled. Replacing %1 and then searching the result for %2 would look
// sensible and pass the table, but would also replace what looks like a place inside an argument.
TEST(Message, ArgumentsGoInOnceEvenWhenTheyLookLikePlaces) {
    // Filled in successive passes, the name "%2.png" would have its %2 replaced by the second
    // argument, giving "100%1 full.png". The expected sentence keeps both arguments literally,
    // which takes a single pass over the template that does not look again at what it put in.
    const Message written = Of(Code::kNotWritten, {V("%2.png"), V("100%1 full")});
    EXPECT_EQ(written.English(), "Could not write %2.png: 100%1 full.");
    // One argument for a template that asks for a third: the place without an argument stays as
    // written, and is neither dropped nor read from beyond the list.
    EXPECT_EQ(status::Fill("%1 and %3", {"a"}), "a and %3");
    // A percent sign is a place only when a number follows. The first is followed by a space and
    // the last ends the text, where there is no next character to look at; both are kept.
    EXPECT_EQ(status::Fill("50% of %1%", {"x"}), "50% of x%");
}

// Three levels deep: lines, a sentence in the second line, and a reason within that sentence.
TEST(Message, NestedArgumentsAreComposedInTurn) {
    // Joined with a line break between the two sentences and none after the last, as the expected
    // text shows.
    const Message saved = Message::Lines(
        {Of(Code::kBitmapSavedIn, {V("01island.BMP"), V("/d")}),
         Of(Code::kReportNotAdded,
            {V("/d/Allotments.xls"),
             Of(Code::kReasonAndUndo, {V("No space left on device"), T("the new file could not be removed")})})});
    EXPECT_EQ(saved.English(),
              "01island.BMP saved in /d.\n"
              "Could not add the report to /d/Allotments.xls: No space left on device; the new file could not be "
              "removed.");
    // An assertion, since the next line indexes the second argument and would read past the list
    // if it were shorter.
    ASSERT_EQ(saved.args().size(), 2u);
    // The first index picks the report's sentence, the second its reason. That the reason still
    // has its own code shows that nesting keeps the messages as a tree and composes the text when
    // asked, without flattening the arguments into strings beforehand.
    EXPECT_EQ(saved.args()[1].args()[1].code(), Code::kReasonAndUndo);
}

// Splitting and joining must cancel out: the English of the split text is the text again, for a
// missing final break as much as for a present one.
TEST(Message, TextLinesKeepEveryLineAndTheLastBreak) {
    // The edges are the last three. A text that ends in a break must keep it, a lone break must
    // not shrink to nothing, and the empty text must still give a message of code kLines whose
    // English is empty.
    const char* cases[] = {"one line", "first\nsecond", "first\nsecond\n", "\n", ""};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const Message lines = Message::TextLines(text);
        EXPECT_EQ(lines.code(), Code::kLines);
        EXPECT_EQ(lines.English(), text);
        // No piece may hold a break itself, or the text could pass the comparison above without
        // having been split at all. An empty list would pass this loop, so the count of pieces is
        // checked separately below.
        for (const Message& line : lines.args()) {
            EXPECT_EQ(line.code(), Code::kText);
            EXPECT_EQ(line.text().find('\n'), std::string::npos);
        }
    }
    // Three, not two: "a", "b" and the empty piece after the last break. That empty piece is what
    // brings the final break back when the lines are joined.
    EXPECT_EQ(Message::TextLines("a\nb\n").args().size(), 3u);
}

// The counterpart of the failed statuses above: a caller may ask a success for its message or its
// error without testing ok() first, and gets an empty text and a message equal to a default one.
TEST(Message, SuccessSaysNothing) {
    const status::Status ok = status::Status::Ok();
    EXPECT_TRUE(ok.ok());
    EXPECT_EQ(ok.message(), "");
    EXPECT_EQ(ok.error(), Message());
}

}  // namespace
