// What each command takes, and the mistakes refused before anything runs.
#include <QSet>
#include <algorithm>

#include "balance/Prices.h"
#include "block/Norms.h"
#include "cli/CommandLine.h"
#include "cli/CommandLineParts.h"
#include "gis/GisModule.h"
#include "render/DrawingExport.h"
#include "render/DrawingWords.h"
#include "screens/AtomicFile.h"
#include "screens/Status.h"
#include "site/Placement.h"

namespace cli {

// Turns the arguments of a command into a list of actions and refuses bad combinations before any
// work starts. SyntaxOf picks a command's table, ParseActions reads the arguments against it, and
// CheckCommandLine then runs its checks over the finished list, the first failure becoming the
// answer. The small readers at the end fetch single settings out of the same list, and they count
// on those checks having passed, since an absent option and an unreadable one can look alike to
// them.
std::optional<int> DpiValue(const QString& text);

namespace {

using screens::Code;
using screens::Status;
using screens::Verbatim;

// The three lists are the options that take a value, the flags that take none, and those refused
// when given a second time. An option missing from the third list, such as --plan here, may
// repeat.
const Syntax kBlock = {
    {"--open", "--edit", "--dblclick", "--leave", "--plan", "--shapes", "--report", "--norm", "--price", "--chart",
     "--paper", "--save-design", "--cloud", "--format", "--dpi", "--place", "--language"},
    {"--json", "--scale", "--save", "--landscape"},
    {"--json", "--paper", "--landscape", "--format", "--dpi", "--place", "--language"},
};
const Syntax kNetworks = {
    {"--open", "--edit", "--dblclick", "--leave", "--check", "--press", "--set", "--label", "--plan", "--shapes",
     "--paper", "--save-design", "--format", "--dpi", "--language"},
    {"--json", "--reset", "--scale", "--canvas", "--save", "--landscape"},
    {"--json", "--paper", "--landscape", "--format", "--dpi", "--language"},
};
// --norm, --price and --vary may repeat. For the first two, CheckRepeats still refuses a second
// value for the same norm or price.
const Syntax kSweep = {
    {"--open", "--edit", "--dblclick", "--leave", "--norm", "--price", "--vary", "--out", "--columns", "--threads",
     "--shard", "--chart", "--format", "--dpi", "--language"},
    {"--norms-only", "--yes"},
    {"--out", "--columns", "--threads", "--shard", "--chart", "--format", "--dpi", "--language", "--norms-only",
     "--yes"},
};
const Syntax kOptimise = {
    {"--open",        "--edit",     "--dblclick", "--leave",  "--norm",   "--price",   "--vary",
     "--maximise",    "--minimise", "--target",   "--pareto", "--budget", "--seed",    "--threads",
     "--save-design", "--out",      "--chart",    "--format", "--dpi",    "--language"},
    {"--json"},
    {"--maximise", "--minimise", "--target", "--pareto", "--budget", "--seed", "--threads", "--save-design", "--out",
     "--chart", "--format", "--dpi", "--language", "--json"},
};
// --price is the one option here that takes a value, and it may repeat for different prices.
const Syntax kCompare = {{"--price"}, {"--json", "--csv", "--all"}, {"--json", "--csv", "--all"}};

// Options whose value names a file.
const QStringList kFileOptions = {"--open",  "--plan",        "--shapes", "--report",
                                  "--chart", "--save-design", "--cloud",  "--out"};
// Outputs that take '-' for standard output.
const QStringList kStandardOutputOptions = {"--shapes", "--report", "--out"};

bool Is(const Action& action, const char* option) {
    return action.option == QLatin1String(option);
}

// The outputs that --format, --dpi and --paper bear on; --shapes and --report do not count as
// drawings.
bool IsDrawing(const Action& action) {
    return Is(action, "--plan") || Is(action, "--chart");
}

// Options that may be given once, each given once; a target per figure.
Status CheckRepeats(const Syntax& syntax, const QList<Action>& actions) {
    // Each action is compared with all those before it, so the message quotes the two values in
    // the order they were typed: --dpi 150 --dpi 300 is refused naming 150, then 300.
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Action& action = actions[i];
        for (qsizetype j = 0; j < i; ++j) {
            const Action& earlier = actions[j];
            if (earlier.option != action.option) continue;
            if (syntax.once.contains(action.option)) {
                // Two empty values mean a flag, or a value left empty both times, so there is
                // nothing to quote.
                if (action.value.isEmpty() && earlier.value.isEmpty())
                    return Status::Error(Code::kGivenTwice, {Verbatim(action.option)});
                return Status::Error(Code::kGivenTwiceWith,
                                     {Verbatim(action.option), Verbatim(earlier.value), Verbatim(action.value)});
            }
            if (Is(action, "--norm")) {
                // A norm that does not read is refused with its reason later.
                block::Norm first, second;
                // Norms clash by the key they parse to, not by their text, so two spellings of one
                // norm are still caught while different norms may stand side by side.
                if (!block::ParseNorm(earlier.value.toStdString(), first).ok() ||
                    !block::ParseNorm(action.value.toStdString(), second).ok() || first.key != second.key)
                    continue;
                return Status::Error(Code::kNormGivenTwice, {status::Message::Verbatim(first.key),
                                                             Verbatim(earlier.value), Verbatim(action.value)});
            }
            if (Is(action, "--price")) {
                balance::PriceSetting first, second;
                // Both settings must parse before their rows are compared, because the message
                // below reads the key through the row. CheckCommandLine has already turned away
                // prices that do not parse.
                if (!balance::ParsePrice(earlier.value.toStdString(), first).ok() ||
                    !balance::ParsePrice(action.value.toStdString(), second).ok() || first.row != second.row)
                    continue;
                return Status::Error(Code::kPriceGivenTwice, {status::Message::Verbatim(first.row->key),
                                                              Verbatim(earlier.value), Verbatim(action.value)});
            }
        }
    }
    return Status::Ok();
}

// Standard output carries one document: a second output there would run
// into the first. Reports to '-' follow one another as in Allotments.xls.
Status CheckStandardOutput(const QList<Action>& actions) {
    // Holds one entry per output bound for standard output, worded as the user would type it,
    // because the first two entries go straight into the message.
    QStringList writers;
    for (const Action& action : actions) {
        QString writer;
        if (Is(action, "--json")) writer = action.option;
        if (kStandardOutputOptions.contains(action.option) && action.value == QLatin1String("-"))
            writer = action.option + QStringLiteral(" -");
        // Several --report - count as one writer, so they pass alone but still clash with --json.
        // A repeated --shapes - is counted each time and is refused.
        if (writer.isEmpty() || (Is(action, "--report") && writers.contains(writer))) continue;
        writers.append(writer);
    }
    if (writers.size() < 2) return Status::Ok();
    return Status::Error(Code::kBothToStandardOutput, {Verbatim(writers[0]), Verbatim(writers[1])});
}

// A placement is read, and its system looked up, before anything runs.
Status CheckPlacements(const QList<Action>& actions) {
    for (const Action& action : actions) {
        if (!Is(action, "--place")) continue;
        const auto parsed = site::ParsePlacement(action.value.toStdString());
        // The three tests form a chain in which each runs only if the one before found nothing.
        // That order matters: std::get for the placement would throw if the parse had yielded a
        // message instead.
        std::optional<status::Message> problem;
        if (const auto* message = std::get_if<status::Message>(&parsed)) problem = *message;
        if (!problem) problem = gis::plugin::CrsProblem(std::get<site::Placement>(parsed).epsg);
        if (!problem) problem = gis::plugin::AreaOfUseProblem(std::get<site::Placement>(parsed));
        if (problem)
            return Status::Error(Code::kReasonAndUndo,
                                 {Verbatim(QStringLiteral("--place %1").arg(action.value)), *problem});
    }
    return Status::Ok();
}

// Works in three passes, because options may come in any order: the format is needed before the
// drawings can be judged, and all the drawings before --dpi or --paper can be. gisPlans says
// whether the command may write a plan as a GIS file.
Status CheckDrawings(const QList<Action>& actions, bool gisPlans) {
    std::optional<render::DrawingFormat> format;
    for (const Action& action : actions) {
        if (!Is(action, "--format")) continue;
        format = render::FormatNamed(action.value.trimmed());
        if (!format)
            return Status::Error(Code::kUnknownFormat, {Verbatim(action.value), Verbatim(render::FormatNamesText())});
    }
    // What the drawings add up to, for the last pass. GIS plans are skipped before these are set,
    // so --format beside nothing but a GIS plan is refused as having no drawing.
    bool drawing = false, pdfPlan = false, picture = false;
    for (const Action& action : actions) {
        if (!IsDrawing(action)) continue;
        // A GIS file has no format of the drawings' to agree with.
        if (gisPlans && Is(action, "--plan") && IsGisName(action.value)) continue;
        drawing = true;
        if (action.value == QLatin1String("-"))
            return Status::Error(Code::kDrawingToStandardOutput, {Verbatim(action.option)});
        // The format may come from the name, from --format or from both. One is enough, but two
        // must agree: a name that says PNG is refused beside a --format that says PDF.
        const std::optional<render::DrawingFormat> named = render::FormatOfName(action.value);
        if (!format && !named)
            return Status::Error(Code::kDrawingNameMustEnd, {Verbatim(action.option), Verbatim(action.value),
                                                             Verbatim(render::ExportFormatsText())});
        if (format && named && *named != *format)
            return Status::Error(Code::kFormatsDisagree,
                                 {Verbatim(action.option), Verbatim(action.value), Verbatim(render::FormatName(*named)),
                                  Verbatim(render::FormatName(*format))});
        // Reading named is sound here, since having neither format was refused above.
        const render::DrawingFormat written = format ? *format : *named;
        // One PDF plan among several is enough to allow --paper and --landscape.
        pdfPlan = pdfPlan || (Is(action, "--plan") && written == render::DrawingFormat::Pdf);
        picture = picture || written == render::DrawingFormat::Png || written == render::DrawingFormat::Bmp;
    }
    for (const Action& action : actions) {
        if (Is(action, "--format") && !drawing)
            return Status::Error(Code::kFormatWithoutDrawing, {Verbatim(action.value)});
        // The range is tested before the need for a picture, so an impossible number is reported
        // as such even when no PNG or BMP is written.
        if (Is(action, "--dpi") && !DpiValue(action.value))
            return Status::Error(Code::kDpiOutOfRange,
                                 {Verbatim(action.value), Verbatim(QString::number(render::kMinDpi)),
                                  Verbatim(QString::number(render::kMaxDpi))});
        if (Is(action, "--dpi") && !picture) return Status::Error(Code::kDpiWithoutPicture, {Verbatim(action.value)});
        if (Is(action, "--language") && !render::kDrawingLanguages.contains(action.value.trimmed()))
            return Status::Error(Code::kUnknownLanguage, {Verbatim(action.value)});
        // Case does not matter, so a4 is taken as A4, but surrounding spaces are not trimmed as
        // they are for --format and --language.
        if (Is(action, "--paper") && action.value.toUpper() != QLatin1String("A4") &&
            action.value.toUpper() != QLatin1String("A3"))
            return Status::Error(Code::kUnknownPaper, {Verbatim(action.value)});
        // Only a PDF plan is printed on paper of a choice; a chart keeps A4 upright.
        if ((Is(action, "--paper") || Is(action, "--landscape")) && !pdfPlan)
            return Status::Error(Code::kPaperWithoutPdf, {Verbatim(action.option)});
    }
    return Status::Ok();
}

// The rows go out in the kind of file the name says, so a name must say
// one the command writes: a .gz holding plain CSV would mislead.
Status CheckOutName(const Syntax& syntax, const QList<Action>& actions) {
    // The command is recognised by the address of its table, so the caller must pass on the
    // reference from SyntaxOf; a copy would match neither and skip this check.
    const char* endings = &syntax == &kSweep      ? ".csv or .zst (CSV compressed with zstd)"
                          : &syntax == &kOptimise ? ".csv"
                                                  : nullptr;
    if (!endings) return Status::Ok();
    for (const Action& action : actions) {
        if (!Is(action, "--out") || action.value == QLatin1String("-")) continue;
        const bool named = action.value.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ||
                           (&syntax == &kSweep && action.value.endsWith(QLatin1String(".zst"), Qt::CaseInsensitive));
        // A device may have any name, and it is looked up only when the ending does not fit. Thus
        // rows.ZST passes for a sweep at once, while for optimise it passes only if it is a
        // device.
        if (!named && screens::OutputTargetAt(action.value) != screens::OutputTarget::Device)
            return Status::Error(Code::kOutNameMustEnd, {Verbatim(action.value), Verbatim(QLatin1String(endings))});
    }
    return Status::Ok();
}

}  // namespace

// Names match exactly, case included, and an unknown command gives null. The pointer leads to the
// one table of that command, whose address later checks compare.
const Syntax* SyntaxOf(const QString& command) {
    if (command == QLatin1String("block")) return &kBlock;
    if (command == QLatin1String("networks")) return &kNetworks;
    if (command == QLatin1String("sweep")) return &kSweep;
    if (command == QLatin1String("compare")) return &kCompare;
    if (command == QLatin1String("optimise")) return &kOptimise;
    return nullptr;
}

QStringList CommandOptions(const QString& command) {
    const Syntax* syntax = SyntaxOf(command);
    if (!syntax) return {};
    // --help is in none of the tables, so it is added here for the listing; ParseActions would
    // refuse it as unknown.
    QStringList options = syntax->values + syntax->flags + QStringList{QStringLiteral("--help")};
    options.sort();
    return options;
}

// Appends to actions as it reads, so after a failure the list still holds the options read before
// the bad one.
Status ParseActions(const QStringList& args, const Syntax& syntax, QList<Action>& actions) {
    for (int i = 0; i < args.size(); ++i) {
        QString option = args[i];
        QString value;
        bool inlineValue = false;
        if (option.startsWith(QStringLiteral("--")) && option.contains(QLatin1Char('='))) {
            // Splits at the first equals sign, so --open=a=b gives the value a=b.
            const int eq = option.indexOf(QLatin1Char('='));
            value = option.mid(eq + 1);
            option = option.left(eq);
            // Kept apart from the value because the value may be empty: --out= must not swallow
            // the next argument, and --json= must still be refused.
            inlineValue = true;
        }
        if (syntax.values.contains(option)) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) return Status::Error(Code::kNeedsValue, {Verbatim(option)});
                // The next argument is taken whatever it looks like, so --out --yes gives a file
                // name of --yes and not a flag.
                value = args[++i];
            }
        } else if (syntax.flags.contains(option)) {
            if (inlineValue) return Status::Error(Code::kTakesNoValue, {Verbatim(option)});
        } else {
            // Plain words that follow no option end up here too. The argument is quoted as typed,
            // with any part after the equals sign.
            return Status::Error(Code::kUnknownOption, {Verbatim(args[i])});
        }
        actions.append({option, value});
    }
    return Status::Ok();
}

Status CheckFileName(const QString& option, const QString& name) {
    if (name.isEmpty()) return Status::Error(Code::kEmptyFileName, {Verbatim(option)});
    return Status::Ok();
}

Status CheckCommandLine(const Syntax& syntax, const QList<Action>& actions) {
    // Empty file names go first, so that the later checks on endings and formats see names with
    // something in them.
    for (const Action& action : actions)
        if (kFileOptions.contains(action.option))
            if (Status named = CheckFileName(action.option, action.value); !named.ok()) return named;
    // A price is refused before anything runs, so a bad one writes nothing.
    for (const Action& action : actions)
        if (Is(action, "--price"))
            if (Status price = ParsePriceOption(action.value); !price.ok()) return price;
    // Building this list runs all five checks before the loop looks at any result. Each must
    // therefore cope with input another one refuses, such as a repeated --format; the order here
    // only decides which failure is reported.
    for (const Status& checked : {CheckRepeats(syntax, actions), CheckStandardOutput(actions),
                                  CheckDrawings(actions, &syntax == &kBlock || &syntax == &kNetworks),
                                  CheckPlacements(actions), CheckOutName(syntax, actions)})
        if (!checked.ok()) return checked;
    if (HasOption(actions, "--cloud") && !HasOption(actions, "--chart"))
        return Status::Error(Code::kCloudWithoutChart, {});
    return Status::Ok();
}

// The setting is written only on success and may be null when just the verdict is wanted, as in
// CheckCommandLine.
Status ParsePriceOption(const QString& value, balance::PriceSetting* setting) {
    balance::PriceSetting read;
    const Status parsed = balance::ParsePrice(value.toStdString(), read);
    if (!parsed.ok()) return Status::Error(Code::kPriceOptionRefused, {parsed.error()});
    if (setting) *setting = read;
    return Status::Ok();
}

bool HasOption(const QList<Action>& actions, const char* option) {
    return std::any_of(actions.begin(), actions.end(), [&](const Action& action) { return Is(action, option); });
}

// Counts the same outputs as CheckStandardOutput, but one is enough for a yes.
bool WritesDataToStandardOutput(const QList<Action>& actions) {
    return std::any_of(actions.begin(), actions.end(), [](const Action& action) {
        return Is(action, "--json") ||
               (kStandardOutputOptions.contains(action.option) && action.value == QLatin1String("-"));
    });
}

std::optional<int> DpiValue(const QString& text) {
    bool ok = false;
    const int dpi = text.trimmed().toInt(&ok);
    // Both limits are allowed values. Text such as 300dpi fails the conversion and gives nothing,
    // as does a number out of range.
    if (!ok || dpi < render::kMinDpi || dpi > render::kMaxDpi) return std::nullopt;
    return dpi;
}

// Nothing comes back both for a missing --dpi and for a bad one; once CheckCommandLine has passed,
// it can only mean missing.
std::optional<int> DpiOption(const QList<Action>& actions) {
    for (const Action& action : actions)
        if (Is(action, "--dpi")) return DpiValue(action.value);
    return std::nullopt;
}

// Without --language the result is a default-made SheetWords. The value is trimmed just as
// CheckDrawings trims it, so both look up the same name.
render::SheetWords WordsOption(const QList<Action>& actions) {
    for (const Action& action : actions)
        if (Is(action, "--language")) return render::WordsIn(action.value.trimmed());
    return {};
}

// Takes the first --format, whereas CheckDrawings keeps the last; the two agree because a second
// one is refused as a repeat.
std::optional<render::DrawingFormat> FormatOption(const QList<Action>& actions) {
    for (const Action& action : actions)
        if (Is(action, "--format")) return render::FormatNamed(action.value.trimmed());
    return std::nullopt;
}

}  // namespace cli
