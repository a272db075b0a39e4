#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>

#include "canvas/Canvas.h"
#include "chart/DensityChart.h"
#include "screens/BlockScreen.h"
#include "screens/DrawingInfo.h"
#include "screens/NetworksScreen.h"
#include "screens/Saving.h"

// Pieces of the command line shared by its two commands.
namespace cli {

struct Action {
    QString option;
    QString value;
};

// Splits "--opt=value" and "--opt value" into actions; returns an error
// text for an unknown option or a missing value.
std::optional<QString> ParseActions(const QStringList& args, const QStringList& valueOptions,
                                    const QStringList& flagOptions, QList<Action>& actions);
// Prints why the command line was refused; returns the exit status 2.
int Refuse(QTextStream& err, const QString& why);

// --open, --edit, --dblclick and --leave: the actions that shape the block.
bool IsBlockAction(const QString& option);
// --json, --plan, --shapes, --save-design and the PDF paper options, taken
// after all actions.
bool IsOutput(const QString& option);

// Whether --shapes or --report writes to standard output; the readable
// table is then left out so the output stays one document.
bool WritesToStandardOutput(const QList<Action>& actions);

// Applies one block-screen action; returns the exit status it ends with
// (0 to go on).
int ApplyBlockAction(screens::BlockScreen& screen, const Action& action, screens::SaveNumbering& numbering,
                     QTextStream& out, QTextStream& err);
// Prints the message boxes the screens raised, one after the other, to
// standard error.
void PrintMessages(const screens::RecordingMessageSink& messages, QTextStream& err);
// Prints what a Save did: the message to standard output, or to standard
// error when something was not written. Returns the exit status: 0 to go
// on, 1 after a failure.
int ReportSave(const screens::SaveOutcome& outcome, QTextStream& out, QTextStream& err);

// --save-design: the block screen's design, after all actions. Returns 0,
// or 1 when a file could not be written.
int WriteDesignOutputs(const screens::BlockScreen& screen, const QList<Action>& actions, QTextStream& err);

// Refuses a --plan name of no known format and a --paper other than A4 or A3.
std::optional<QString> CheckOutputs(const QList<Action>& actions);
// Writes --plan (with --paper and --landscape) and --shapes; 1 after a failure.
// redraw draws the picture for the vector files (see render::ExportOptions).
int WritePictureOutputs(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const QList<Action>& actions,
                        QTextStream& out, QTextStream& err, const std::function<void(canvas::Canvas&)>& redraw = {});

// What `--json` prints of each screen; messages are the message boxes the
// actions raised.
QJsonObject BlockJson(const screens::BlockScreen& screen, const QStringList& messages);
QJsonObject NetworksJson(const screens::NetworksScreen& screen);

// Reads every --cloud table into the chart's data; 2 with the reason on
// standard error when one is refused.
int ReadChartClouds(const QList<Action>& actions, chart::DensityChartData& data, QTextStream& err);
// Writes the density chart to path in any drawing format, under the
// design's name; returns the exit status, 1 with the reason on standard
// error when it could not. Says there how many points it left off.
int WriteChart(const screens::BlockScreen& screen, const chart::DensityChartData& data, const QString& path,
               QTextStream& err);
// The norms of the screen as JSON: each target's bounds and whether it holds.
QJsonObject NormsJson(const screens::BlockScreen& screen);

int RunSweepCommand(const QStringList& args, QTextStream& out, QTextStream& err);
// `gridvale compare A.gridvale B.gridvale ... [--json | --csv]`.
int RunCompareCommand(const QStringList& args, QTextStream& out, QTextStream& err);

int RunNetworksCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace cli
