#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace status {

// What a message says, apart from its arguments. Each code but the first four
// has one English template in Message.cpp, with %1, %2, ... for its arguments.
enum class Code {
    // An argument shown as it is: a file or cell name, a number as the program
    // wrote it, a typed text, the system's own words.
    kVerbatim,
    // One of the program's own texts, which the windows show in their
    // language like any other.
    kText,
    // Messages one under another, each its own line.
    kLines,

    // A cell by its name, e.g. "W(3)", with its row's caption and its side
    // or column: the command line says the name, the windows the words.
    kCellNamed,

    // Typing into a cell.
    kCellTitle,
    kCellRefused,
    kTooSmall,
    kCellLocked,
    kPasteBeyondGrid,
    kPasteLocked,

    // The Save buttons.
    kBlockSavedHere,
    kBlockSavedIn,
    kNetworksSavedHere,
    kNetworksSavedIn,
    kBitmapSavedHere,
    kBitmapSavedIn,
    kNothingAdded,

    // Files.
    kReportNotAdded,
    kNotSaved,
    kNotOpened,
    kNotWritten,
    kNotRead,
    kNameMustEnd,
    kReasonAndUndo,

    // Why a design file was refused.
    kTooManyBytes,
    kInvalidJson,
    kNewerVersion,
    kControlCharacter,
    kNotJsonNumber,
    kEntryTwice,
    kEntryMissing,
    kEntryUnknown,
    kNoNormFigure,
    kNormBoundNotNumber,
    kNormBoundNotFinite,
    kNormWithoutBounds,
    kNormMinAboveMax,
    kNormTwice,
    kColumnSize,
    kCellNotFinite,
    kCellBeyondSize,
    kCellNotNumberOrNull,
    kFigureNotNumberOrNull,
    kSummaryNotNumberOrNull,
    kPriceNotNumberOrNull,
    kPriceNamed,
    // A design whose kept figures did not follow from its cells.
    kFiguresRecalculated,

    // A figure's target.
    kTargetBetween,
    kTargetAtLeast,
    kTargetAtMost,
    kNormFieldNotNumber,
    kNormFieldMinAboveMax,

    // A norm given as KEY=MIN:MAX.
    kNormExpected,
    kNormNoFigure,
    kNormNoBounds,
    kNormMinNotNumber,
    kNormMaxNotNumber,
    kNormMinAboveMaxText,

    // A price out of what makes sense, wherever it was given.
    kPriceNotFinite,
    kPriceOutOfRange,
    kPriceNotWhole,

    // A price given as KEY=VALUE.
    kPriceExpected,
    kPriceNoKey,
    kPriceNotNumber,
    kPriceRefused,
    kPriceOptionRefused,

    // A range given as CELL=FROM:TO:STEP.
    kRangeExpected,
    kRangeBadCell,
    kRangeNoCell,
    kRangeLocked,
    kRangeNotNumber,
    kRangeZeroStep,
    kRangeStepAway,
    kRangeTooMany,
    // A range of an optimisation, which may also be CELL=FROM:TO.
    kRangeOrIntervalExpected,
    kIntervalEmpty,

    // The command line, refused before anything runs.
    kNeedsValue,
    kTakesNoValue,
    kUnknownOption,
    kEmptyFileName,
    kGivenTwice,
    kGivenTwiceWith,
    kNormGivenTwice,
    kPriceGivenTwice,
    kBothToStandardOutput,
    kUnknownFormat,
    kDrawingToStandardOutput,
    kDrawingNameMustEnd,
    kFormatsDisagree,
    kFormatWithoutDrawing,
    kUnknownPaper,
    kUnknownLanguage,
    kPaperWithoutPdf,
    kCloudWithoutChart,
    kDpiOutOfRange,
    kDpiWithoutPicture,
    kOutNameMustEnd,
    kStandardOutputNotWritten,
    kGeoJsonWithoutPlacement,

    // A picture at a resolution.
    kPictureTooLarge,

    // A part of the program opened on first use that could not be opened.
    kGisNotAvailable,
    kSearchNotAvailable,
    kThreeDViewNotAvailable,
    // A sheet on its paper.
    kSheetDoesNotFit,
    kSheetFitsOnPaper,
    kSheetFitsAtScale,

    // Placing the plan on its site.
    kPlacementExpected,
    kPlacementNotNumber,
    kPlacementBeyond,
    kCrsUnknown,
    kCrsNotProjected,
    kPlacementNotObject,
    kCrsNotCode,
    kPlacementOutsideArea,
    // Where the plan lies, as the block screen says it.
    kSystemNamed,
    kPlacedOnSite,

    // The site of a district and the grid that lays blocks on it.
    kRingNamedOuter,
    kRingNamedHole,
    kRingTooFewPoints,
    kRingNotFinite,
    kRingCrossesItself,
    kRingNoArea,
    kSiteEmpty,
    kMeshNotPositive,
    kGridNotFinite,
    kBufferRefused,
    kTooManyCells,
    kSiteTooFar,

    kEnd
};

// A message for a person: a code and its arguments, each a message itself.
// Nothing reads a message back; its text is made for showing only, in
// English by English() or in the windows' language by the windows.
class Message {
public:
    // An empty text.
    Message() = default;
    static Message Verbatim(std::string text);
    static Message Text(std::string text);
    // The lines of a program text, each shown as a text of its own; a
    // final line break stays one.
    static Message TextLines(std::string_view text);
    static Message Lines(std::vector<Message> lines);
    static Message CellNamed(std::string name, Message caption, Message side);
    // arguments must be as many as the template has places.
    static Message Of(Code code, std::vector<Message> args = {});

    Code code() const { return code_; }
    const std::vector<Message>& args() const { return args_; }
    // The text of a kVerbatim or kText message.
    const std::string& text() const { return text_; }

    // The message as the command line and the files say it.
    std::string English() const;

    friend bool operator==(const Message&, const Message&) = default;

private:
    Code code_ = Code::kVerbatim;
    std::string text_;
    std::vector<Message> args_;
};

// The English template of code; nullptr for kVerbatim, kText, kLines and
// kCellNamed, which have none.
const char* TemplateOf(Code code);

// How many places (%1, %2, ...) a template has.
int PlacesIn(std::string_view templ);

// templ with %1..%9 replaced by arguments, in one pass, so an argument that holds
// "%1" is not taken for a place. A place without an argument stays as it is.
std::string Fill(std::string_view templ, const std::vector<std::string>& args);

}  // namespace status
