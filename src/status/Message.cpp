/*
 * Builds messages as small trees, a code with further messages as its arguments, and renders them
 * as English text. The static functions make the nodes: some hold plain text, some hold lines or a
 * cell's name, and Of pairs a code from the template table with the arguments for its numbered
 * places. English walks such a tree from the leaves up, looks the template up with TemplateOf and
 * lets Fill put the rendered arguments in. The table is constant and its order is checked while
 * compiling, because the lookup depends on it.
 */
#include "status/Message.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

// Marks the templates for lupdate, which reads the macro by its name, while
// this library stays free of Qt. Qt defines it the same way.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace status {

namespace {

// The code is stored beside its text only so that InCodeOrder can compare it with the entry's
// position; TemplateOf finds an entry by index and does not read the code. english points to a
// string literal, which lasts as long as the program, so the pointer can be handed out without a
// copy.
struct Template {
    Code code;
    const char* english;
};

// Every message the program puts together, in English. The windows look
// each up in the "Messages" context of their translations.
constexpr std::array kTemplates = {
    Template{Code::kCellTitle, QT_TRANSLATE_NOOP("Messages", "%1 (%2, %3)")},
    Template{Code::kCellRefused, QT_TRANSLATE_NOOP("Messages", "%1: \"%2\" %3. Nothing was changed.")},
    Template{Code::kTooSmall, QT_TRANSLATE_NOOP("Messages", "is too small; values down to %1 are accepted, and 0")},
    Template{Code::kCellLocked, QT_TRANSLATE_NOOP("Messages", "%1 is locked and takes no typing.")},
    Template{Code::kPasteBeyondGrid,
             QT_TRANSLATE_NOOP("Messages",
                               "The pasted values reach past the grid's last row or column; nothing was pasted.")},
    Template{Code::kPasteLocked,
             QT_TRANSLATE_NOOP("Messages", "%1 is locked and takes no typing; nothing was pasted.")},

    Template{Code::kBlockSavedHere,
             QT_TRANSLATE_NOOP("Messages", "%1island.BMP and cumulative Allotments.xls saved in current directory.")},
    Template{Code::kBlockSavedIn,
             QT_TRANSLATE_NOOP("Messages", "%1island.BMP and cumulative Allotments.xls saved in %2.")},
    Template{Code::kNetworksSavedHere, QT_TRANSLATE_NOOP("Messages", "%1Gridvale.BMP saved in current directory. ")},
    Template{Code::kNetworksSavedIn, QT_TRANSLATE_NOOP("Messages", "%1Gridvale.BMP saved in %2. ")},
    Template{Code::kBitmapSavedHere, QT_TRANSLATE_NOOP("Messages", "%1 saved in current directory.")},
    Template{Code::kBitmapSavedIn, QT_TRANSLATE_NOOP("Messages", "%1 saved in %2.")},
    Template{Code::kNothingAdded, QT_TRANSLATE_NOOP("Messages", "Nothing was added to %1.")},

    Template{Code::kReportNotAdded, QT_TRANSLATE_NOOP("Messages", "Could not add the report to %1: %2.")},
    Template{Code::kNotSaved, QT_TRANSLATE_NOOP("Messages", "%1 could not be saved: %2.")},
    Template{Code::kNotOpened, QT_TRANSLATE_NOOP("Messages", "%1 could not be opened: %2.")},
    Template{Code::kNotWritten, QT_TRANSLATE_NOOP("Messages", "Could not write %1: %2.")},
    Template{Code::kNotRead, QT_TRANSLATE_NOOP("Messages", "Could not read %1: %2.")},
    Template{Code::kNameMustEnd, QT_TRANSLATE_NOOP("Messages", "the name must end in %1")},
    // A reason, then what the failure left behind.
    Template{Code::kReasonAndUndo, QT_TRANSLATE_NOOP("Messages", "%1; %2")},

    Template{Code::kTooManyBytes,
             QT_TRANSLATE_NOOP("Messages", "it is %1 bytes, more than the 1 MiB (1048576 bytes) a design may hold")},
    Template{Code::kInvalidJson, QT_TRANSLATE_NOOP("Messages", "it is not valid JSON (%1 at byte %2)")},
    Template{Code::kNewerVersion,
             QT_TRANSLATE_NOOP("Messages", "it was written in format version %1, newer than this Gridvale reads (%2)")},
    Template{Code::kControlCharacter,
             QT_TRANSLATE_NOOP("Messages", "a text holds a control character that is not escaped (byte %1)")},
    Template{Code::kNotJsonNumber,
             QT_TRANSLATE_NOOP("Messages",
                               "\"%1\" at byte %2 is not a JSON number (a digit must stand on both sides "
                               "of a decimal point, and no number starts with + or a needless 0)")},
    Template{Code::kEntryTwice, QT_TRANSLATE_NOOP("Messages", "the entry \"%1\" appears twice in one object")},
    Template{Code::kEntryMissing, QT_TRANSLATE_NOOP("Messages", "%1 lacks \"%2\"")},
    Template{Code::kEntryUnknown, QT_TRANSLATE_NOOP("Messages", "%1 has an unknown entry \"%2\"")},
    Template{Code::kNoNormFigure, QT_TRANSLATE_NOOP("Messages", "\"%1\" is no figure a norm can hold")},
    Template{Code::kNormBoundNotNumber,
             QT_TRANSLATE_NOOP("Messages", "the %1 of norm \"%2\" must be a number or null")},
    Template{Code::kNormBoundNotFinite, QT_TRANSLATE_NOOP("Messages", "the %1 of norm \"%2\" is not a finite number")},
    Template{Code::kNormWithoutBounds,
             QT_TRANSLATE_NOOP("Messages", "norm \"%1\" has neither a minimum nor a maximum")},
    Template{Code::kNormMinAboveMax,
             QT_TRANSLATE_NOOP("Messages", "the minimum of norm \"%1\" is larger than its maximum")},
    Template{Code::kNormTwice, QT_TRANSLATE_NOOP("Messages", "norm \"%1\" is given twice")},
    Template{Code::kColumnSize, QT_TRANSLATE_NOOP("Messages", "column %1 must hold %2 cells")},
    Template{Code::kCellNotFinite, QT_TRANSLATE_NOOP("Messages", "%1 must be a finite number")},
    Template{Code::kCellBeyondSize, QT_TRANSLATE_NOOP("Messages", "%1 is %2, beyond any size a block can have")},
    Template{Code::kCellNotNumberOrNull, QT_TRANSLATE_NOOP("Messages", "%1 must be a number or null")},
    Template{Code::kFigureNotNumberOrNull, QT_TRANSLATE_NOOP("Messages", "figure \"%1\" must be a number or null")},
    Template{Code::kSummaryNotNumberOrNull,
             QT_TRANSLATE_NOOP("Messages", "summary figure \"%1\" must be a number or null")},
    Template{Code::kPriceNotNumberOrNull, QT_TRANSLATE_NOOP("Messages", "price \"%1\" must be a number or null")},
    Template{Code::kPriceNamed, QT_TRANSLATE_NOOP("Messages", "price \"%1\"")},
    Template{Code::kFiguresRecalculated,
             QT_TRANSLATE_NOOP("Messages",
                               "The figures kept in %1 do not follow from its cells: the file was changed after it "
                               "was saved. They are recalculated from its typed cells.")},

    Template{Code::kTargetBetween, QT_TRANSLATE_NOOP("Messages", "target %1 to %2")},
    Template{Code::kTargetAtLeast, QT_TRANSLATE_NOOP("Messages", "target at least %1")},
    Template{Code::kTargetAtMost, QT_TRANSLATE_NOOP("Messages", "target at most %1")},
    // A target typed into the norms dialog.
    Template{Code::kNormFieldNotNumber, QT_TRANSLATE_NOOP("Messages", "%1: \"%2\" is not a number.")},
    Template{Code::kNormFieldMinAboveMax, QT_TRANSLATE_NOOP("Messages", "%1: the minimum is above the maximum.")},

    Template{Code::kNormExpected, QT_TRANSLATE_NOOP("Messages", "'%1': expected KEY=MIN:MAX")},
    Template{Code::kNormNoFigure, QT_TRANSLATE_NOOP("Messages", "'%1': %2 is no summary or density figure")},
    Template{Code::kNormNoBounds, QT_TRANSLATE_NOOP("Messages", "'%1': give a minimum, a maximum or both")},
    Template{Code::kNormMinNotNumber, QT_TRANSLATE_NOOP("Messages", "'%1': the minimum '%2' is not a number")},
    Template{Code::kNormMaxNotNumber, QT_TRANSLATE_NOOP("Messages", "'%1': the maximum '%2' is not a number")},
    Template{Code::kNormMinAboveMaxText, QT_TRANSLATE_NOOP("Messages", "'%1': the minimum is larger than the maximum")},

    Template{Code::kPriceNotFinite, QT_TRANSLATE_NOOP("Messages", "%1 must be a finite number")},
    Template{Code::kPriceOutOfRange, QT_TRANSLATE_NOOP("Messages", "%1 is %2; it must be from %3 to %4")},
    Template{Code::kPriceNotWhole, QT_TRANSLATE_NOOP("Messages", "%1 is %2; it must be a whole number from %3 to %4")},

    Template{Code::kPriceExpected, QT_TRANSLATE_NOOP("Messages", "'%1': expected KEY=VALUE")},
    Template{Code::kPriceNoKey, QT_TRANSLATE_NOOP("Messages", "'%1': %2 is no price; the prices are %3")},
    Template{Code::kPriceNotNumber, QT_TRANSLATE_NOOP("Messages", "'%1': the value '%2' is not a number")},
    Template{Code::kPriceRefused, QT_TRANSLATE_NOOP("Messages", "'%1': %2")},
    Template{Code::kPriceOptionRefused, QT_TRANSLATE_NOOP("Messages", "--price %1")},

    Template{Code::kRangeExpected, QT_TRANSLATE_NOOP("Messages", "--vary '%1': expected CELL=FROM:TO:STEP")},
    Template{Code::kRangeBadCell,
             QT_TRANSLATE_NOOP("Messages", "--vary '%1': the cell is W, O, N or Z followed by a row 1 to 30")},
    Template{Code::kRangeNoCell,
             QT_TRANSLATE_NOOP("Messages",
                               "--vary '%1': there is no cell %2; the cells are W, O, N or Z followed by a row 1 "
                               "to 30")},
    Template{Code::kRangeLocked, QT_TRANSLATE_NOOP("Messages", "--vary '%1': %2 is locked and takes no typing")},
    Template{Code::kRangeNotNumber, QT_TRANSLATE_NOOP("Messages", "--vary '%1': %2 '%3' is not a finite number")},
    Template{Code::kRangeZeroStep, QT_TRANSLATE_NOOP("Messages", "--vary '%1': STEP must not be 0")},
    Template{Code::kRangeStepAway, QT_TRANSLATE_NOOP("Messages", "--vary '%1': STEP leads away from TO")},
    Template{Code::kRangeTooMany, QT_TRANSLATE_NOOP("Messages", "--vary '%1': more than %2 values")},
    Template{Code::kRangeOrIntervalExpected,
             QT_TRANSLATE_NOOP("Messages", "--vary '%1': expected CELL=FROM:TO:STEP or CELL=FROM:TO")},
    Template{Code::kIntervalEmpty, QT_TRANSLATE_NOOP("Messages", "--vary '%1': FROM must be below TO")},

    Template{Code::kNeedsValue, QT_TRANSLATE_NOOP("Messages", "%1 needs a value")},
    Template{Code::kTakesNoValue, QT_TRANSLATE_NOOP("Messages", "%1 takes no value")},
    Template{Code::kUnknownOption, QT_TRANSLATE_NOOP("Messages", "unknown option '%1'")},
    Template{Code::kEmptyFileName, QT_TRANSLATE_NOOP("Messages", "%1 '': the file name is empty")},
    Template{Code::kGivenTwice, QT_TRANSLATE_NOOP("Messages", "%1 is given twice; give it once")},
    Template{Code::kGivenTwiceWith, QT_TRANSLATE_NOOP("Messages", "%1 is given twice (%2, then %3); give it once")},
    Template{Code::kNormGivenTwice,
             QT_TRANSLATE_NOOP("Messages", "--norm %1 is given twice (%2, then %3); give one target for each figure")},
    Template{Code::kPriceGivenTwice,
             QT_TRANSLATE_NOOP("Messages", "--price %1 is given twice (%2, then %3); give one value for each price")},
    Template{Code::kBothToStandardOutput,
             QT_TRANSLATE_NOOP("Messages", "%1 and %2 both write to standard output; send one of them to a file")},
    Template{Code::kUnknownFormat, QT_TRANSLATE_NOOP("Messages", "--format %1: the format is %2")},
    Template{Code::kDrawingToStandardOutput,
             QT_TRANSLATE_NOOP("Messages", "%1 -: a drawing is not written to standard output; give a file name")},
    Template{Code::kDrawingNameMustEnd,
             QT_TRANSLATE_NOOP("Messages", "%1 %2: the name must end in %3, or --format must name the format")},
    Template{Code::kFormatsDisagree,
             QT_TRANSLATE_NOOP("Messages",
                               "%1 %2: the name says %3 but --format says %4; give a name of the format or leave "
                               "--format out")},
    Template{Code::kFormatWithoutDrawing,
             QT_TRANSLATE_NOOP("Messages", "--format %1: there is no --plan or --chart to write in it")},
    Template{Code::kUnknownPaper, QT_TRANSLATE_NOOP("Messages", "--paper %1: the paper is A4 or A3")},
    Template{Code::kUnknownLanguage,
             QT_TRANSLATE_NOOP("Messages", "--language %1: a drawing's language is en (English) or nl (Dutch)")},
    Template{Code::kPaperWithoutPdf,
             QT_TRANSLATE_NOOP("Messages",
                               "%1 sets the paper of a PDF plan, and there is none; add --plan FILE.pdf or leave %1 "
                               "out")},
    Template{Code::kCloudWithoutChart,
             QT_TRANSLATE_NOOP("Messages", "--cloud shows variants on --chart; give --chart FILE too")},
    Template{
        Code::kDpiOutOfRange,
        QT_TRANSLATE_NOOP("Messages", "--dpi %1: the resolution is a whole number of dots per inch from %2 to %3")},
    Template{Code::kDpiWithoutPicture,
             QT_TRANSLATE_NOOP("Messages",
                               "--dpi %1 sets the resolution of a PNG or BMP drawing, and there is none; add --plan or "
                               "--chart FILE.png or leave --dpi out")},
    Template{Code::kOutNameMustEnd,
             QT_TRANSLATE_NOOP("Messages", "--out %1: the name must end in %2, or name a device such as /dev/null")},
    Template{Code::kStandardOutputNotWritten,
             QT_TRANSLATE_NOOP("Messages", "standard output could not be written: %1")},
    Template{Code::kGeoJsonWithoutPlacement,
             QT_TRANSLATE_NOOP("Messages",
                               "--plan %1: GeoJSON holds longitudes and latitudes, so the design needs a placement on "
                               "its site; %2")},
    Template{Code::kPictureTooLarge,
             QT_TRANSLATE_NOOP("Messages",
                               "the picture would be %1 x %2 pixels, more than %3 a side; choose a lower resolution")},
    Template{Code::kGisNotAvailable,
             QT_TRANSLATE_NOOP("Messages", "GIS files and coordinate systems are not available: %1")},
    Template{Code::kSearchNotAvailable,
             QT_TRANSLATE_NOOP("Messages", "The search for the best designs is not available: %1")},
    Template{Code::kThreeDViewNotAvailable, QT_TRANSLATE_NOOP("Messages", "The 3D view is not available: %1")},
    Template{
        Code::kSheetDoesNotFit,
        QT_TRANSLATE_NOOP("Messages", "the plan takes %1 x %2 mm of paper at %3, and %4 leaves %5 x %6 mm for it; %7")},
    Template{Code::kSheetFitsOnPaper, QT_TRANSLATE_NOOP("Messages", "it fits on %1")},
    Template{Code::kSheetFitsAtScale, QT_TRANSLATE_NOOP("Messages", "at %1 it fits on %2")},
    Template{Code::kPlacementExpected,
             QT_TRANSLATE_NOOP("Messages", "'%1': expected EPSG:CODE,X,Y or EPSG:CODE,X,Y,ROTATION")},
    Template{Code::kPlacementNotNumber, QT_TRANSLATE_NOOP("Messages", "the %1 \"%2\" is not a number")},
    Template{Code::kPlacementBeyond, QT_TRANSLATE_NOOP("Messages", "the %1 must lie between -%2 and %2")},
    Template{Code::kCrsUnknown, QT_TRANSLATE_NOOP("Messages", "EPSG:%1 is no coordinate reference system PROJ knows")},
    Template{
        Code::kCrsNotProjected,
        QT_TRANSLATE_NOOP("Messages", "EPSG:%1 is not a projected system; a plan is placed in eastings and northings")},
    Template{
        Code::kPlacementNotObject,
        QT_TRANSLATE_NOOP("Messages",
                          "\"placement\" must hold \"crs\" as EPSG:CODE and \"x\", \"y\" and \"rotation\" as numbers")},
    Template{
        Code::kCrsNotCode,
        QT_TRANSLATE_NOOP("Messages", "\"placement\" must hold \"crs\" as EPSG: and a code, nothing more, not \"%1\"")},
    Template{
        Code::kPlacementOutsideArea,
        QT_TRANSLATE_NOOP("Messages", "the reference point %1, %2 lies outside the area EPSG:%3 is meant for: %4")},
    Template{Code::kSystemNamed, QT_TRANSLATE_NOOP("Messages", "%1 (EPSG:%2)")},
    Template{Code::kPlacedOnSite,
             QT_TRANSLATE_NOOP("Messages", "Placed in %1 at %2, %3, turned %4° counter-clockwise.")},
    Template{Code::kRingNamedOuter, QT_TRANSLATE_NOOP("Messages", "polygon %1's outer ring")},
    Template{Code::kRingNamedHole, QT_TRANSLATE_NOOP("Messages", "hole %2 of polygon %1")},
    Template{Code::kRingTooFewPoints,
             QT_TRANSLATE_NOOP("Messages", "%1 has %2 distinct points; a ring needs at least 3")},
    Template{Code::kRingNotFinite,
             QT_TRANSLATE_NOOP("Messages", "%1: point %2 has a coordinate that is not a finite number")},
    Template{Code::kRingCrossesItself,
             QT_TRANSLATE_NOOP("Messages", "%1 crosses itself: its edge from point %2 meets its edge from point %3")},
    Template{Code::kRingNoArea, QT_TRANSLATE_NOOP("Messages", "%1 encloses no area")},
    Template{Code::kSiteEmpty, QT_TRANSLATE_NOOP("Messages", "the site holds no polygon")},
    Template{Code::kMeshNotPositive,
             QT_TRANSLATE_NOOP("Messages", "the block's mesh must be finite and larger than 0 m, not %1 x %2 m")},
    Template{Code::kGridNotFinite,
             QT_TRANSLATE_NOOP("Messages", "the grid's origin and rotation must be finite numbers")},
    Template{Code::kBufferRefused,
             QT_TRANSLATE_NOOP("Messages", "the buffer must be a finite distance of 0 m or more, not %1")},
    Template{
        Code::kTooManyCells,
        QT_TRANSLATE_NOOP("Messages", "the grid lays %1 cells over the site, more than the %2 a district may hold")},
    Template{Code::kSiteTooFar,
             QT_TRANSLATE_NOOP("Messages", "the site lies more than %1 cells from the grid's origin")},
};

// The table in the order of the codes, so a lookup is an index.
constexpr bool InCodeOrder() {
    // Entry i must carry the code that lies i steps after kCellTitle: if kCellTitle were 4, entry
    // 0 would need 4 and entry 2 would need 6. Two swapped entries fail here, and so does one left
    // out in the middle, since every entry after it moves up one place.
    for (std::size_t i = 0; i < kTemplates.size(); ++i)
        if (static_cast<std::size_t>(kTemplates[i].code) != i + static_cast<std::size_t>(Code::kCellTitle))
            return false;
    // The loop sees only entries that exist, so templates missing at the end of the table would
    // pass it. Comparing the size with the distance from kCellTitle to kEnd catches those.
    return kTemplates.size() + static_cast<std::size_t>(Code::kCellTitle) == static_cast<std::size_t>(Code::kEnd);
}
// A new code between kCellTitle and kEnd therefore needs its template at the same place in the
// table, or the build stops. Without this a lookup could return another code's text.
static_assert(InCodeOrder(), "one template for each code, in the order of the codes");

}  // namespace

// Gives the template of a code, or null for a code that has none. The codes kText, kLines and
// kCellNamed have no entry in the table: English handles them by itself, and Of does not accept
// them. The caller does not own the text returned.
const char* TemplateOf(Code code) {
    const auto index = static_cast<std::size_t>(code);
    const auto first = static_cast<std::size_t>(Code::kCellTitle);
    // kEnd is one past the last template, so it is refused as well. The lower bound must be tested
    // before the subtraction below, because the values are unsigned and a smaller code would wrap
    // round to a huge index.
    if (index < first || index >= static_cast<std::size_t>(Code::kEnd)) return nullptr;
    return kTemplates[index - first].english;
}

// Returns the highest place number in a template, not how many places it has. "hole %2 of polygon
// %1" gives 2, and a template that names %1 twice gives 1, because both places take the same
// argument. A template without places gives 0, which fits an empty argument list in Of.
int PlacesIn(std::string_view templ) {
    int places = 0;
    // Comparing i + 1 with the size keeps the look at the next character inside the text and also
    // holds for an empty one, where size() - 1 would wrap round. Only one digit is read, so %10
    // counts as place 1 followed by a 0.
    for (std::size_t i = 0; i + 1 < templ.size(); ++i)
        if (templ[i] == '%' && templ[i + 1] >= '1' && templ[i + 1] <= '9')
            places = std::max(places, templ[i + 1] - '0');
    return places;
}

// Puts the arguments into the template in a single pass from left to right. What has been put in
// is not searched again, so an argument may itself contain a percent sign and a digit: "%1 saved
// in %2." with "a%2.bmp" and "out" gives "a%2.bmp saved in out." Replacing one place after the
// other over the whole text would damage such a file name.
std::string Fill(std::string_view templ, const std::vector<std::string>& args) {
    std::string out;
    // The template's length is only a first size; the string grows when the arguments are longer
    // than their places.
    out.reserve(templ.size());
    for (std::size_t i = 0; i < templ.size(); ++i) {
        if (templ[i] == '%' && i + 1 < templ.size() && templ[i + 1] >= '1' && templ[i + 1] <= '9') {
            // Places count from 1 and arguments from 0, so %1 takes args[0] and %9 takes args[8].
            const std::size_t index = static_cast<std::size_t>(templ[i + 1] - '1');
            // A place without an argument is not an error here: it falls through to the plain copy
            // below and stays in the text as written.
            if (index < args.size()) {
                out += args[index];
                // Steps over the digit; the loop's own step then passes on from there. The
                // continue keeps the percent sign from being copied after the argument.
                ++i;
                continue;
            }
        }
        // Also reached by a percent sign that starts no place, such as one at the end or before a
        // letter. Copying byte by byte keeps UTF-8 characters such as the degree sign whole, since
        // none of their bytes can equal a percent sign.
        out += templ[i];
    }
    return out;
}

// Sets the text and leaves the code as a new Message has it. Placement.cpp uses it for numbers and
// for what the user typed.
Message Message::Verbatim(std::string text) {
    Message message;
    message.text_ = std::move(text);
    return message;
}

// Differs from Verbatim by the kText code. English returns the text of both unchanged, so mixing
// them up does not show in English output, only to code that looks at the code.
Message Message::Text(std::string text) {
    Message message;
    message.code_ = Code::kText;
    message.text_ = std::move(text);
    return message;
}

// Splits at each newline and makes every piece a Text message of its own. No piece is dropped:
// "a\nb" gives two lines, "a\n" gives "a" and an empty line, and an empty text gives one empty
// line. English joins them with newlines again and so returns the text it was split from.
Message Message::TextLines(std::string_view text) {
    std::vector<Message> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // For the last line end is npos, and the count npos - start is far larger than what is
        // left; substr cuts it to the rest of the text.
        lines.push_back(Text(std::string(text.substr(start, end - start))));
        if (end == std::string_view::npos) break;
        // After a newline at the very end start equals the size, which find and substr both
        // accept; the next round adds the empty line and stops.
        start = end + 1;
    }
    return Lines(std::move(lines));
}

// The lines may be messages of any kind, further Lines included, since English renders each one by
// itself.
Message Message::Lines(std::vector<Message> lines) {
    Message message;
    message.code_ = Code::kLines;
    message.args_ = std::move(lines);
    return message;
}

// The order of the three arguments matters: English reads the name from the first. The caption and
// the side do not appear in the English text but stay in the message for code that wants to name
// the cell more fully.
Message Message::CellNamed(std::string name, Message caption, Message side) {
    Message message;
    message.code_ = Code::kCellNamed;
    message.args_ = {Verbatim(std::move(name)), std::move(caption), std::move(side)};
    return message;
}

// Makes a message from a code in the template table, with one argument for each place number, in
// the order of the numbers and not of their appearance. For "hole %2 of polygon %1" the polygon
// comes first. A template without places, such as kSiteEmpty's, takes an empty list.
Message Message::Of(Code code, std::vector<Message> args) {
    // The null test must come first, as PlacesIn cannot take a null pointer as its text. Too few
    // arguments would leave a %2 standing in the message, and too many would be lost without a
    // sign. Where NDEBUG is defined the assert is gone, so callers have to keep to this rule
    // themselves.
    assert(TemplateOf(code) != nullptr && PlacesIn(TemplateOf(code)) == static_cast<int>(args.size()));
    Message message;
    message.code_ = code;
    message.args_ = std::move(args);
    return message;
}

// Renders the message and, by calling itself, the messages inside it. For kNotSaved with
// "plan.txt" and a kNameMustEnd message for ".json", the inner one first becomes "the name must
// end in .json", and the result is "plan.txt could not be saved: the name must end in .json." An
// argument therefore carries no full stop when the outer template brings its own.
std::string Message::English() const {
    switch (code_) {
        case Code::kVerbatim:
        case Code::kText: return text_;
        // CellNamed puts the plain name first, so this index depends on the order there.
        case Code::kCellNamed: return args_[0].English();
        case Code::kLines: {
            std::string out;
            for (std::size_t i = 0; i < args_.size(); ++i) {
                // The newline goes between lines and not after the last, so one line stays as it
                // is and no lines give an empty string.
                if (i > 0) out += '\n';
                out += args_[i].English();
            }
            return out;
        }
        // Every other code is taken to have a template and is rendered below. A new kind of
        // message without one needs its own case here.
        default: break;
    }
    // The arguments are rendered before the template is filled, and in their own order, so that
    // position i still answers to place i + 1.
    std::vector<std::string> args;
    args.reserve(args_.size());
    for (const Message& arg : args_) args.push_back(arg.English());
    // TemplateOf's result is used without a test for null, which is why Of accepts only codes that
    // have a template.
    return Fill(TemplateOf(code_), args);
}

}  // namespace status
