#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>

#include "balance/Prices.h"
#include "canvas/Canvas.h"
#include "chart/DensityChart.h"
#include "render/DrawingExport.h"
#include "screens/BlockScreen.h"
#include "screens/DrawingInfo.h"
#include "screens/NetworksScreen.h"
#include "screens/Saving.h"

// Pieces of the command line shared by its commands.
namespace cli {

struct Action {
    QString option;
    QString value;
};

// What a command takes on its command line.
struct Syntax {
    QStringList values;  // options followed by a value
    QStringList flags;   // options without one
    QStringList once;    // options that may be given only once
};
// The syntax of block, networks, sweep or compare; nullptr for another name.
const Syntax* SyntaxOf(const QString& command);

// Splits "--opt=value" and "--opt value" into actions; fails on an unknown
// option or a missing value.
status::Status ParseActions(const QStringList& args, const Syntax& syntax, QList<Action>& actions);
// Reads --price KEY=VALUE; the failure says what is wrong with the text.
status::Status ParsePriceOption(const QString& value, balance::PriceSetting* setting = nullptr);
// Refuses an empty file name; a file of no name cannot be opened or written.
status::Status CheckFileName(const QString& option, const QString& name);
// The mistakes refused before anything runs: an empty file name, an option
// given twice that takes one value, two targets for one figure, two outputs
// to standard output, a drawing of no known format, paper without a PDF
// plan, a table for the chart without a chart.
status::Status CheckCommandLine(const Syntax& syntax, const QList<Action>& actions);
// The block screen as a command starts it, as the windows do, with what it
// records and the save numbering both screens share.
struct BlockSession {
    BlockSession() { screen.Load(); }
    screens::RecordingMessageSink messages;
    const screens::NumberText numbers;
    screens::BlockScreen screen{messages, numbers};
    screens::SaveNumbering numbering;
};

// Whether the option is among the actions.
bool HasOption(const QList<Action>& actions, const char* option);
// Whether --json, or an output to '-', writes data to standard output; the
// readable table and the messages then keep out of it.
bool WritesDataToStandardOutput(const QList<Action>& actions);
// The format --format names, once CheckCommandLine has passed.
std::optional<render::DrawingFormat> FormatOption(const QList<Action>& actions);
// The words --language gives the drawings, once CheckCommandLine has
// passed; the program's own (English) without it.
render::SheetWords WordsOption(const QList<Action>& actions);
// The resolution --dpi gives, once CheckCommandLine has passed.
std::optional<int> DpiOption(const QList<Action>& actions);
// A whole number of dots per inch from render::kMinDpi to kMaxDpi.
std::optional<int> DpiValue(const QString& text);

// Prints why the command line was refused; returns the exit status 2.
int Refuse(QTextStream& err, const QString& why);
int Refuse(QTextStream& err, const status::Status& status);
// Prints why a file could not be read or written; returns the exit status 1.
int Fail(QTextStream& err, const QString& why);
int Fail(QTextStream& err, const status::Status& status);

// Where a command's texts go. Messages share standard output with the
// readable table, and go to standard error when data is written there.
struct Streams {
    QTextStream& out;
    QTextStream& err;
    bool dataOnOut = false;
    QTextStream& messages() const { return dataOnOut ? err : out; }
};

// --open, --edit, --dblclick and --leave: the actions that shape the block.
bool IsBlockAction(const QString& option);
// --json, --plan, --shapes, --save-design and the PDF paper options, taken
// after all actions.
bool IsOutput(const QString& option);

// Applies one block-screen action; returns the exit status it ends with
// (0 to go on).
int ApplyBlockAction(screens::BlockScreen& screen, const Action& action, screens::SaveNumbering& numbering,
                     const Streams& streams);
// --save and --report, which write files (or standard output).
bool IsWritingAction(const QString& option);
// Applies the block actions in order; returns the exit status they end with
// (0 when all ran). A rehearsal leaves out the actions that write, so that
// a mistake in any action is found, on a session of its own, before
// anything is written.
int RunBlockActions(BlockSession& session, const QList<Action>& actions, const Streams& streams, bool rehearsal);
// Refuses (2) a GeoJSON --plan when the block, after all actions, has no
// placement on its site: GeoJSON holds longitudes and latitudes. remedy
// says how the command gives it one.
int CheckGisPlacement(const QList<Action>& actions, const screens::BlockScreen& screen, const QString& remedy,
                      QTextStream& err);
// Prints the message boxes the screens raised, one after the other, to
// standard error.
void PrintMessages(const screens::RecordingMessageSink& messages, QTextStream& err);
// Prints what a Save did: the message with the other messages, or to
// standard error when something was not written. Returns the exit status:
// 0 to go on, 1 after a failure.
int ReportSave(const screens::SaveOutcome& outcome, const Streams& streams);

// --save-design: the block screen's design, after all actions. Returns 0,
// or 1 when a file could not be written.
int WriteDesignOutputs(screens::BlockScreen& screen, const QList<Action>& actions, QTextStream& err);

// Writes --plan (with --format, --paper and --landscape) and --shapes; 1
// after a failure. redraw draws the picture for the vector files (see
// render::ExportOptions); exportGis writes a --plan that IsGisName.
int WritePictureOutputs(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const QList<Action>& actions,
                        QTextStream& out, QTextStream& err, const std::function<void(canvas::Canvas&)>& redraw = {},
                        const std::function<screens::Status(const QString&)>& exportGis = {});
// Whether --plan names a GIS file (.gpkg, .geojson, .fgb), which the block
// command writes from the plan's features.
bool IsGisName(const QString& path);

// What `--json` prints of each screen; messages are the message boxes the
// actions raised.
QJsonObject BlockJson(const screens::BlockScreen& screen, const QStringList& messages);
QJsonObject NetworksJson(const screens::NetworksScreen& screen);
// A figure as JSON, null when not finite: JSON has no NaN or infinity.
QJsonValue JsonNumber(double value);

// Reads every --cloud table into the chart's data; 1 with the reason on
// standard error when one cannot be read.
int ReadChartClouds(const QList<Action>& actions, chart::DensityChartData& data, QTextStream& err);
// Writes the density chart to path in format, else in the format of its
// name, a PNG or BMP at dpi when given, under the design's name; returns the exit status, 1 with the
// reason on standard error when it could not. Says there how many points
// it left off.
int WriteChart(const screens::BlockScreen& screen, const chart::DensityChartData& data, const QString& path,
               std::optional<render::DrawingFormat> format, std::optional<int> dpi, const render::SheetWords& words,
               QTextStream& err);
// A figure's target as JSON: its bounds, null when open, and whether it holds.
QJsonObject NormJson(const block::Target& target, bool holds);
// The norms of the screen as JSON: each target's bounds and whether it holds.
QJsonObject NormsJson(const screens::BlockScreen& screen);

int RunBlockCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int RunNetworksCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int RunSweepCommand(const QStringList& args, QTextStream& out, QTextStream& err);
// `gridvale compare A.gridvale B.gridvale ... [--json | --csv]`.
int RunCompareCommand(const QStringList& args, QTextStream& out, QTextStream& err);
// `gridvale optimise [BLOCK ACTION]... --vary ... GOAL [OPTION]...`.
int RunOptimiseCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace cli
