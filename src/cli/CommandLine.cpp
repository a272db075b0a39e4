/*
 * Turns a gridvale argument list into an exit status: 0 when done, 1 when reading or writing
 * fails, 2 when the command line itself is refused. RunCommandLine passes the arguments to
 * RunCommand, which answers help and version requests itself and hands the rest to one function
 * per command. The block command parses and checks its options, rehearses the actions on a
 * throwaway session, then replays them in the order given on a second one. Outputs come after the
 * replay, so they show the final design wherever their options stand: pictures first, then design
 * files, charts, and last the JSON or the table. Errors are printed where they are found, and
 * callers just pass the nonzero status up.
 */
#include "cli/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <variant>

#include "block/BlockValues.h"
#include "cli/CommandLineParts.h"
#include "cli/StandardOutput.h"
#include "gis/GisFile.h"
#include "massing/Massing.h"
#include "render/DrawingExport.h"
#include "render/PictureExport.h"
#include "render/ShapesJson.h"
#include "screens/AtomicFile.h"
#include "screens/BlockScreen.h"
#include "screens/ChartData.h"
#include "screens/DrawingInfo.h"
#include "screens/Saving.h"
#include "site/Placement.h"

namespace cli {

namespace {

// A cell as the screen addresses it: side is 1 to 4 in the order of kColumnNames, row is 0 to
// kRows.
struct CellAddress {
    int side;
    int row;
};

// Reads a cell name such as "n7", in either case and with blanks around it; nothing is returned
// when the text is no cell.
std::optional<CellAddress> ParseCell(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([WONZwonz])([0-9]{1,2})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    // The side is the letter's place in kColumnNames plus one. The pattern's letters and
    // kColumnNames must agree: a letter missing there would give -1 + 1 = 0, which is no side.
    const int side = QString::fromLatin1(screens::BlockScreen::kColumnNames).indexOf(match.captured(1).toUpper()) + 1;
    const int row = match.captured(2).toInt();
    // The pattern lets any two digits through, so "N99" matches and is turned away here.
    if (row > block::kRows) return std::nullopt;
    return CellAddress{side, row};
}

}  // namespace

// JSON has no way to write infinity or NaN, so such a figure becomes null.
QJsonValue JsonNumber(double value) {
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue();
}

// Collects the block's whole state for --json. In both "cells" and "grid" the index in a side's
// array is the row number, so a reader can use one index for the two.
QJsonObject BlockJson(const screens::BlockScreen& screen, const QStringList& messages) {
    const block::BlockModel& m = screen.Model();
    QJsonObject cells, grid;
    for (int side = 1; side <= 4; ++side) {
        QJsonArray texts, values;
        // The grid has no figure for row 0; the null holds its place so that values[row] matches
        // texts[row].
        values.append(QJsonValue());
        for (int row = 0; row <= block::kRows; ++row) texts.append(screen.CellText(side, row));
        for (int row = 1; row <= block::kRows; ++row) values.append(JsonNumber(m.grid(side, row)));
        const QString name(QChar::fromLatin1(screens::BlockScreen::kColumnNames[side - 1]));
        cells[name] = texts;
        grid[name] = values;
    }
    QJsonObject labels;
    for (const block::SummaryFigure& figure : block::kSummaryFigures) labels[figure.key] = screen.Label(figure.key);
    labels[block::kScaleKey] = screen.Label(block::kScaleKey);
    // The model's variables and the raw figures behind the labels; a
    // per-house figure of a block without houses has none.
    QJsonObject values;
    // Numbers and keys are paired by index alone, so BlockValuesOf must fill numbers in the order
    // of BlockValueKeys and with no more entries than there are keys.
    std::vector<double> numbers;
    block::BlockValuesOf(m, screen.Prices(), numbers);
    for (size_t i = 0; i < numbers.size(); ++i)
        values[QString::fromStdString(block::BlockValueKeys()[i])] = JsonNumber(numbers[i]);
    // These join the summary labels in one object, so a key used in both tables would keep just
    // the later text.
    for (const block::DensityFigure& figure : block::kDensityFigures) labels[figure.key] = screen.Label(figure.key);
    return QJsonObject{{"cells", cells},
                       {"grid", grid},
                       {"labels", labels},
                       {"values", values},
                       {"norms", NormsJson(screen)},
                       {"messages", QJsonArray::fromStringList(messages)}};
}

namespace {

// --json's object, "format" first and "cells" past the 256 bytes where a
// notebook's file type looks for it: a desktop takes the output kept in a
// file for what its first bytes say. QJsonObject would sort the keys.
QByteArray BlockJsonText(const QJsonObject& object) {
    // The text is put together by hand from here on, because the order of the keys matters; each
    // later piece brings its own leading comma.
    QByteArray text = R"({"format":"gridvale-block")";
    // This list decides what is printed: a key added to BlockJson must be added here too, and
    // before "cells" to keep that one last.
    for (const char* key : {"messages", "norms", "labels", "values", "grid", "cells"}) {
        // A QJsonDocument takes an array or an object but no bare value, so each value is wrapped
        // in an array and the two brackets are cut off again: ["a"] is 5 bytes, and mid(1, 3)
        // leaves "a".
        const QByteArray value = QJsonDocument(QJsonArray{object.value(key)}).toJson(QJsonDocument::Compact);
        text += ",\"" + QByteArray(key) + "\":" + value.mid(1, value.size() - 2);
    }
    return text + '}';
}

// Lays out the design as plain text: the grid with a column per side, the summary lines, and the
// land balance when there are prices.
QString BlockTable(const screens::BlockScreen& screen) {
    QString text;
    QTextStream t(&text);
    // An empty caption 27 characters wide, as wide as the row captions below, so the column heads
    // stand over their columns.
    t << QStringLiteral("%1").arg("", -27);
    // Screen order: left, above, right, below. A space before each cell
    // keeps the columns apart however wide a text grows.
    for (int side : block::kShownSides) t << QStringLiteral(" %1").arg(screen.CellText(side, 0), 11);
    t << '\n';
    for (int row = 1; row <= block::kRows; ++row) {
        t << QStringLiteral("%1").arg(screens::BlockScreen::RowCaption(row), -27);
        for (int side : block::kShownSides) t << QStringLiteral(" %1").arg(screen.CellText(side, row), 11);
        t << '\n';
    }
    t << '\n';
    // The number of the summary line being written; a figure with another number closes that line
    // first.
    int line = 1;
    for (const block::SummaryFigure& figure : block::kSummaryFigures) {
        if (figure.line != line) {
            t << block::kScaleBefore << screen.Label(block::kScaleKey) << '\n';
            line = figure.line;
        }
        t << figure.before << screen.Label(figure.key) << figure.after;
    }
    t << '\n';
    // A design without prices prints as it always has.
    if (!screen.Prices().Empty()) {
        t << "\nLand balance:\n";
        for (const balance::BalanceFigure& figure : balance::kBalanceFigures)
            t << QStringLiteral("  %1 %2 %3\n")
                     .arg(QString::fromLatin1(figure.caption), -27)
                     .arg(screen.Label(figure.key), 14)
                     .arg(QString::fromLatin1(figure.unit));
    }
    return text;
}

}  // namespace

// For a command line that is wrong in itself: prints the reason and gives exit status 2, so a
// caller can return the result directly.
int Refuse(QTextStream& err, const QString& why) {
    err << "gridvale: " << why << '\n';
    err.flush();
    return 2;
}

// For a command line that was understood but could not be carried out, such as a file that cannot
// be read or written: exit status 1.
int Fail(QTextStream& err, const QString& why) {
    err << "gridvale: " << why << '\n';
    err.flush();
    return 1;
}

int Refuse(QTextStream& err, const status::Status& status) {
    return Refuse(err, QString::fromStdString(status.message()));
}

int Fail(QTextStream& err, const status::Status& status) {
    return Fail(err, QString::fromStdString(status.message()));
}

// Writes text to FILE, or to standard output for "-". A file is replaced
// whole or not at all.
bool WriteText(const QString& path, const QByteArray& bytes, QTextStream& out, QTextStream& err) {
    // False means the reason has already been printed, so callers return 1 without a message of
    // their own.
    if (path == QLatin1String("-")) {
        // The stream takes text, so the bytes are decoded as UTF-8 first; binary data would not
        // survive this path.
        out << QString::fromUtf8(bytes);
        out.flush();
        return true;
    }
    if (const screens::Status written = screens::WriteWholeFile(path, bytes); !written.ok()) {
        err << "gridvale: " << path << " could not be written: " << QString::fromStdString(written.message()) << '\n';
        err.flush();
        return false;
    }
    return true;
}

// True for names of map formats and of massing formats alike; the export function given to
// WritePictureOutputs has to tell the two apart.
bool IsGisName(const QString& path) {
    return gis::GisFormatOfName(path.toStdString()).has_value() ||
           massing::MassingFormatOfName(path.toStdString()).has_value();
}

// Besides the three options that name a cell this includes --open, whose value is a file.
// ApplyBlockAction therefore deals with --open before it asks here.
bool IsBlockAction(const QString& option) {
    return option == QLatin1String("--open") || option == QLatin1String("--edit") ||
           option == QLatin1String("--dblclick") || option == QLatin1String("--leave");
}

// Carries out one action on the screen and returns 0, or prints the reason and returns the exit
// status. The screen and the numbering carry over from one action to the next, so the order of
// calls is the order on the command line.
int ApplyBlockAction(screens::BlockScreen& screen, const Action& action, screens::SaveNumbering& numbering,
                     const Streams& streams) {
    QTextStream& err = streams.err;
    const QString& option = action.option;
    // This has to come before the cell actions, or the file name would be read as a cell and
    // refused.
    if (option == QLatin1String("--open")) {
        const screens::Status status = screen.OpenDesign(action.value);
        if (!status.ok()) return Fail(err, status);
        return 0;
    }
    if (IsBlockAction(option)) {
        // --edit always types; --dblclick types when given CELL=TEXT and
        // only double-clicks when given CELL; --leave never types.
        const bool hasText = action.value.contains(QLatin1Char('='));
        // "--dblclick N3=12" has text, so 12 is typed into N3 and the cell is then double-clicked;
        // "--dblclick N3" just double-clicks.
        const bool typed = option == QLatin1String("--edit") || (option == QLatin1String("--dblclick") && hasText);
        // The cell ends at the first "=", and everything after it is the text: "N3=a=b" types
        // "a=b" into N3.
        const QString cellText = typed ? action.value.section(QLatin1Char('='), 0, 0) : action.value;
        const auto cell = ParseCell(cellText);
        // The second test catches --edit without "=", where the cell may be valid but there is
        // nothing to type. A --leave with "=" already fails as a cell name.
        if (!cell || typed != hasText)
            return Refuse(err, QStringLiteral("%1 %2: expected %3, with CELL one of W, O, N, Z and a row 0 to 30")
                                   .arg(option, action.value,
                                        option == QLatin1String("--edit")    ? "CELL=TEXT"
                                        : option == QLatin1String("--leave") ? "CELL"
                                                                             : "CELL or CELL=TEXT"));
        // Typing is refused only where the cell is locked.
        if (typed && !screen.SetCellText(cell->side, cell->row, action.value.section(QLatin1Char('='), 1)).ok())
            return Refuse(err, QStringLiteral("%1 %2: %3 is locked and takes no typing; --leave %4 or --dblclick %4 "
                                              "acts on it as shown")
                                   .arg(option, action.value, screens::BlockScreen::CellName(cell->side, cell->row),
                                        cellText.trimmed().toUpper()));
        // The event follows the typing, as it does on the screen: --edit and --leave both leave
        // the cell, --dblclick double-clicks it.
        const screens::Status status = option == QLatin1String("--dblclick") ? screen.DblClick(cell->side, cell->row)
                                                                             : screen.LostFocus(cell->side, cell->row);
        if (!status.ok())
            return Refuse(
                err, QStringLiteral("%1 %2: %3").arg(option, action.value, QString::fromStdString(status.message())));
        return 0;
    }
    if (option == QLatin1String("--norm")) {
        block::Norm norm;
        // The norm is set on the screen after a successful parse, so a refused value leaves the
        // norms as they were.
        if (const status::Status parsed = block::ParseNorm(action.value.toStdString(), norm); !parsed.ok())
            return Refuse(err, QStringLiteral("--norm %1").arg(QString::fromStdString(parsed.message())));
        screen.SetNorm(norm);
        return 0;
    }
    if (option == QLatin1String("--price")) {
        balance::PriceSetting setting;
        if (const status::Status parsed = ParsePriceOption(action.value, &setting); !parsed.ok())
            return Refuse(err, parsed);
        // The row is an optional that is read without a test, so this line depends on the
        // successful parse above having set it.
        screen.SetPrice(*setting.row, setting.value);
        return 0;
    }
    if (option == QLatin1String("--scale")) {
        screen.ClickScale();
        return 0;
    }
    if (option == QLatin1String("--place")) {
        // The command line's checks read it already.
        const auto parsed = site::ParsePlacement(action.value.toStdString());
        // A value that does not parse becomes an error status, so it and a placement the screen
        // turns down are refused by the same lines below.
        const status::Status placed = std::holds_alternative<site::Placement>(parsed)
                                          ? screen.PlaceOnSite(std::get<site::Placement>(parsed))
                                          : status::Status::Error(std::get<status::Message>(parsed));
        if (!placed.ok())
            return Refuse(err,
                          QStringLiteral("--place %1: %2").arg(action.value, QString::fromStdString(placed.message())));
        return 0;
    }
    if (option == QLatin1String("--save")) {
        // The drawing goes to the current folder. It shows the design as it stands at this point,
        // so an --edit after --save is not in it.
        return ReportSave(screen.Save(numbering, QDir::currentPath(), render::EncodeBitmap), streams);
    }
    if (option == QLatin1String("--report")) {
        // The report carries the number of the last save, or of the next one
        // in the folder when nothing has been saved yet; it uses up no number.
        const QString number = numbering.saveCounter > 0 ? numbering.Last() : numbering.In(QDir::currentPath()).Next();
        const QByteArray report = screens::BuildBlockReport(number, screen.ReportTexts());
        // Standard output goes through WriteText; a named file does not, because WriteText would
        // replace what the file already holds.
        if (action.value == QLatin1String("-")) return WriteText(action.value, report, streams.out, err) ? 0 : 1;
        const screens::Status status = screens::AppendReport(action.value, report);
        if (!status.ok()) return Fail(err, status);
        return 0;
    }
    // Reached by an option that no branch above handles. RunBlockActions skips outputs by asking
    // IsOutput, so a new output option missing from that list ends up refused here.
    return Refuse(err, QStringLiteral("%1 is not an action of this command").arg(option));
}

// Messages are trimmed because each gets a line end here; one that brought its own would leave a
// blank line.
void PrintMessages(const screens::RecordingMessageSink& messages, QTextStream& err) {
    for (const std::string& message : messages.messages) err << QString::fromStdString(message).trimmed() << '\n';
    err.flush();
}

// Turns the outcome of a save into an exit status: success is told on the stream chosen for
// messages, failure on the error stream.
int ReportSave(const screens::SaveOutcome& outcome, const Streams& streams) {
    if (outcome.ok) {
        streams.messages() << outcome.Text() << '\n';
        streams.messages().flush();
        return 0;
    }
    // Each line a statement of its own, each found by a search for the prefix.
    for (const QString& line : outcome.Text().split(QLatin1Char('\n'))) streams.err << "gridvale: " << line << '\n';
    streams.err.flush();
    return 1;
}

// Writes the --plan and --shapes files in the order given. Without exportGis, a name in a map or
// massing format is treated as an ordinary drawing.
int WritePictureOutputs(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const QList<Action>& actions,
                        QTextStream& out, QTextStream& err, const std::function<void(canvas::Canvas&)>& redraw,
                        const std::function<screens::Status(const QString&)>& exportGis) {
    // The settings are gathered in a pass of their own, so --paper or --landscape applies to every
    // --plan, even one that stands before it. The last --paper wins, and a value other than A3
    // gives A4.
    render::ExportOptions options;
    options.redraw = redraw;
    options.format = FormatOption(actions);
    options.dpi = DpiOption(actions);
    options.words = WordsOption(actions);
    for (const Action& action : actions) {
        if (action.option == QLatin1String("--paper"))
            options.paper = action.value.toUpper() == QLatin1String("A3") ? render::Paper::A3 : render::Paper::A4;
        if (action.option == QLatin1String("--landscape")) options.landscape = true;
    }
    // A sheet its paper cannot hold is a wrong command line, refused before
    // any drawing is written.
    for (const Action& action : actions)
        if (action.option == QLatin1String("--plan") && !(exportGis && IsGisName(action.value)))
            if (const screens::Status fits = render::CheckSheetFits(canvas, info, action.value, options); !fits.ok())
                return Refuse(err, fits);
    // Writing starts here and stops at the first failure; files written before it stay.
    for (const Action& action : actions) {
        // The same condition as in the sheet check above. The two must stay in step, or a map file
        // would be measured against a sheet of paper.
        if (action.option == QLatin1String("--plan") && exportGis && IsGisName(action.value)) {
            const screens::Status status = exportGis(action.value);
            if (!status.ok()) return Fail(err, status);
        } else if (action.option == QLatin1String("--plan")) {
            const screens::Status status = render::ExportDrawing(canvas, info, action.value, options);
            if (!status.ok()) return Fail(err, status);
        } else if (action.option == QLatin1String("--shapes")) {
            if (!WriteText(action.value, QByteArray::fromStdString(render::ShapesToJson(canvas)), out, err)) return 1;
        }
    }
    return 0;
}

// The options RunBlockActions passes over because they are dealt with after the actions. Some
// write nothing themselves, such as --paper and --dpi, which set how other outputs are made.
bool IsOutput(const QString& option) {
    return option == QLatin1String("--json") || option == QLatin1String("--plan") ||
           option == QLatin1String("--shapes") || option == QLatin1String("--chart") ||
           option == QLatin1String("--paper") || option == QLatin1String("--landscape") ||
           option == QLatin1String("--save-design") || option == QLatin1String("--cloud") ||
           option == QLatin1String("--format") || option == QLatin1String("--dpi") ||
           option == QLatin1String("--language");
}

// Run after all actions, so several --save-design options in one command write the same final
// design under different names.
int WriteDesignOutputs(screens::BlockScreen& screen, const QList<Action>& actions, QTextStream& err) {
    for (const Action& action : actions) {
        if (action.option != QLatin1String("--save-design")) continue;
        const screens::Status status = screen.SaveDesignAs(action.value);
        if (!status.ok()) return Fail(err, status);
    }
    return 0;
}

// The actions a rehearsal leaves out. --report belongs here even when it goes to standard output,
// since it would otherwise be printed twice.
bool IsWritingAction(const QString& option) {
    return option == QLatin1String("--save") || option == QLatin1String("--report");
}

// Applies the actions to the session in order and stops at the first that fails, returning its
// exit status. With rehearsal set, the writing actions are passed over as well.
int RunBlockActions(BlockSession& session, const QList<Action>& actions, const Streams& streams, bool rehearsal) {
    for (const Action& action : actions) {
        if (IsOutput(action.option) || (rehearsal && IsWritingAction(action.option))) continue;
        if (const int status = ApplyBlockAction(session.screen, action, session.numbering, streams)) return status;
    }
    return 0;
}

// Refuses a GeoJSON --plan for a design that has no placement. Call it after the actions have run,
// since --place or --open may be what brings the placement. The caller words the remedy.
int CheckGisPlacement(const QList<Action>& actions, const screens::BlockScreen& screen, const QString& remedy,
                      QTextStream& err) {
    if (screen.Placement()) return 0;
    for (const Action& action : actions)
        if (action.option == QLatin1String("--plan") &&
            gis::GisFormatOfName(action.value.toStdString()) == gis::GisFormat::GeoJson)
            return Refuse(err, status::Status::Error(status::Code::kGeoJsonWithoutPlacement,
                                                     {screens::Verbatim(action.value), screens::Verbatim(remedy)}));
    return 0;
}

namespace {

// The actions run first on a screen of their own, leaving out those that
// write, and the chart's tables are read into clouds: a mistake anywhere,
// or a file that cannot be read, is found before anything is written.
int RehearseBlockActions(const QList<Action>& actions, const Streams& streams, chart::DensityChartData& clouds) {
    // This session has its own screen, numbering and messages, all dropped on return, so the real
    // run starts fresh and its messages do not appear twice.
    BlockSession rehearsal;
    if (const int status = RunBlockActions(rehearsal, actions, streams, true)) return status;
    if (const int status =
            CheckGisPlacement(actions, rehearsal.screen,
                              QStringLiteral("add --place EPSG:CODE,X,Y or open a design that has one"), streams.err))
        return status;
    // The tables come last, after the cheaper checks on the command line; the clouds they fill are
    // the one result of the rehearsal that is kept.
    return ReadChartClouds(actions, clouds, streams.err);
}

}  // namespace

// Runs the block command from parsing to printing. The steps up to the rehearsal write no files,
// so a mistake found there leaves the folder as it was.
int RunBlockCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const Syntax& syntax = *SyntaxOf(QStringLiteral("block"));
    QList<Action> actions;
    if (const status::Status parsed = ParseActions(args, syntax, actions); !parsed.ok()) return Refuse(err, parsed);
    if (const status::Status checked = CheckCommandLine(syntax, actions); !checked.ok()) return Refuse(err, checked);
    // Whether some option sends data to standard output is settled once for the whole run; the
    // table at the end is left out in that case.
    const Streams streams{out, err, WritesDataToStandardOutput(actions)};
    // The tables, which may be long, are read once, here.
    chart::DensityChartData clouds;
    if (const int status = RehearseBlockActions(actions, streams, clouds)) return status;

    // A second session, on which --save and --report do write, each at its own place among the
    // other actions.
    BlockSession session;
    screens::BlockScreen& screen = session.screen;
    if (const int status = RunBlockActions(session, actions, streams, false)) return status;
    const bool json = HasOption(actions, "--json");
    chart::DensityChartData chartData = screens::DesignChartData(screen);
    chartData.cloud.insert(chartData.cloud.end(), clouds.cloud.begin(), clouds.cloud.end());
    // One flag serves all the points. Once either source has norms, the chart colours each point
    // by its own meetsNorms instead of the neutral grey.
    chartData.hasNorms = chartData.hasNorms || clouds.hasNorms;
    if (const int status = WritePictureOutputs(
            screen.Picture1(), screens::BlockDrawingInfo(screen), actions, out, err,
            [&screen](canvas::Canvas& canvas) { screen.DrawOn(canvas); },
            [&screen](const QString& path) {
                // Massing is tried first, so a name that both kinds of format accept is exported
                // as massing.
                return massing::MassingFormatOfName(path.toStdString()) ? screen.ExportMassing(path)
                                                                        : screen.ExportGis(path);
            }))
        return status;
    if (const int status = WriteDesignOutputs(screen, actions, err)) return status;
    for (const Action& action : actions)
        if (action.option == QLatin1String("--chart"))
            if (const int status = WriteChart(screen, chartData, action.value, FormatOption(actions),
                                              DpiOption(actions), WordsOption(actions), err))
                return status;
    // Gathered after the outputs above, so a message raised while they were written is included.
    QStringList shown;
    for (const std::string& message : session.messages.messages) shown.append(QString::fromStdString(message));
    if (json) {
        out << BlockJsonText(BlockJson(screen, shown)) << '\n';
    } else {
        // With --json the messages are part of the object; otherwise they go to the error stream
        // and stay out of the table.
        PrintMessages(session.messages, err);
        if (!streams.dataOnOut) out << BlockTable(screen);
    }
    out.flush();
    return 0;
}

namespace {

// Returns 0 so that RunCommand can print and finish in one statement.
int Print(QTextStream& out, const QString& text) {
    out << text;
    out.flush();
    return 0;
}

}  // namespace

namespace {

// Picks the command by the first argument and passes it the rest.
int RunCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.isEmpty()) return Refuse(err, QStringLiteral("no command given; try 'gridvale --help'"));
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) return Print(out, UsageText());
    if (command == QLatin1String("help")) {
        if (rest.isEmpty()) return Print(out, UsageText());
        // Needs exactly one name: "help block sweep" falls through to the refusal, which lists the
        // commands.
        if (const auto help = CommandHelp(rest.first()); help && rest.size() == 1) return Print(out, *help);
        return Refuse(err, QStringLiteral("help %1: give one of the commands %2")
                               .arg(rest.join(QLatin1Char(' ')), CommandNames().join(QStringLiteral(", "))));
    }
    if (command == QLatin1String("--version")) return Print(out, QStringLiteral("gridvale " GRIDVALE_VERSION "\n"));
    const std::optional<QString> help = CommandHelp(command);
    // A request for help anywhere after a known command wins over running it, even when the other
    // arguments are wrong. An unknown command has no help and goes on to the refusal at the end.
    if (help && (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"))))
        return Print(out, *help);
    if (command == QLatin1String("block")) return RunBlockCommand(rest, out, err);
    if (command == QLatin1String("networks")) return RunNetworksCommand(rest, out, err);
    if (command == QLatin1String("sweep")) return RunSweepCommand(rest, out, err);
    if (command == QLatin1String("compare")) return RunCompareCommand(rest, out, err);
    if (command == QLatin1String("optimise")) return RunOptimiseCommand(rest, out, err);
    return Refuse(err, QStringLiteral("unknown command '%1'; try 'gridvale --help'").arg(command));
}

}  // namespace

// The command runs to its end before FinishStandardOutput is called with its exit status, and what
// that returns is the program's result.
int RunCommandLine(const QStringList& args, QTextStream& out, QTextStream& err) {
    return FinishStandardOutput(out, err, RunCommand(args, out, err));
}

}  // namespace cli
