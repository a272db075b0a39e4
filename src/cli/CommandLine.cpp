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

#include "block/BlockValues.h"
#include "cli/CommandLineParts.h"
#include "render/DrawingExport.h"
#include "render/PictureExport.h"
#include "render/ShapesJson.h"
#include "screens/AtomicFile.h"
#include "screens/BlockScreen.h"
#include "screens/ChartData.h"
#include "screens/DrawingInfo.h"
#include "screens/Saving.h"

namespace cli {

namespace {

// Options that take a value, by command.
const QStringList kBlockValueOptions = {"--open",   "--edit", "--dblclick", "--leave", "--plan",        "--shapes",
                                        "--report", "--norm", "--chart",    "--paper", "--save-design", "--cloud"};
const QStringList kBlockFlagOptions = {"--json", "--scale", "--save", "--landscape"};

struct CellAddress {
    int side;
    int row;
};

std::optional<CellAddress> ParseCell(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([WONZwonz])([0-9]{1,2})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const int side = QString::fromLatin1(screens::BlockScreen::kColumnNames).indexOf(match.captured(1).toUpper()) + 1;
    const int row = match.captured(2).toInt();
    if (row > block::kRows) return std::nullopt;
    return CellAddress{side, row};
}

QJsonValue Number(double value) {
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue();
}

}  // namespace

QJsonObject BlockJson(const screens::BlockScreen& screen, const QStringList& messages) {
    const block::BlockModel& m = screen.Model();
    QJsonObject cells, grid;
    for (int side = 1; side <= 4; ++side) {
        QJsonArray texts, values;
        values.append(QJsonValue());
        for (int row = 0; row <= block::kRows; ++row) texts.append(screen.CellText(side, row));
        for (int row = 1; row <= block::kRows; ++row) values.append(Number(m.grid(side, row)));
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
    std::vector<double> numbers;
    block::BlockValuesOf(m, numbers);
    for (size_t i = 0; i < numbers.size(); ++i)
        values[QString::fromStdString(block::BlockValueKeys()[i])] = Number(numbers[i]);
    for (const block::DensityFigure& figure : block::kDensityFigures) labels[figure.key] = screen.Label(figure.key);
    return QJsonObject{{"cells", cells},
                       {"grid", grid},
                       {"labels", labels},
                       {"values", values},
                       {"norms", NormsJson(screen)},
                       {"messages", QJsonArray::fromStringList(messages)}};
}

namespace {

QString BlockTable(const screens::BlockScreen& screen) {
    QString text;
    QTextStream t(&text);
    t << QStringLiteral("%1").arg("", -28);
    // Screen order: left, above, right, below.
    const int order[] = {block::kLeft, block::kAbove, block::kRight, block::kBelow};
    for (int side : order) t << QStringLiteral("%1").arg(screen.CellText(side, 0), 12);
    t << '\n';
    for (int row = 1; row <= block::kRows; ++row) {
        t << QStringLiteral("%1").arg(screens::BlockScreen::RowCaption(row), -28);
        for (int side : order) t << QStringLiteral("%1").arg(screen.CellText(side, row), 12);
        t << '\n';
    }
    t << '\n';
    int line = 1;
    for (const block::SummaryFigure& figure : block::kSummaryFigures) {
        if (figure.line != line) {
            t << block::kScaleBefore << screen.Label(block::kScaleKey) << '\n';
            line = figure.line;
        }
        t << figure.before << screen.Label(figure.key) << figure.after;
    }
    t << '\n';
    return text;
}

}  // namespace

QString UsageText() {
    return QStringLiteral(
        "Usage:\n"
        "  gridvale [FILE.gridvale]      start the windows, with that design open\n"
        "  gridvale block [ACTION]... [OUTPUT]...\n"
        "  gridvale networks [BLOCK ACTION]... [NETWORKS ACTION]... [OUTPUT]...\n"
        "  gridvale sweep [BLOCK ACTION]... [--norm ...] --vary CELL=FROM:TO:STEP... --out FILE.csv|-\n"
        "  gridvale compare FILE.gridvale FILE.gridvale... [--json | --csv]\n"
        "                                the inputs that differ and every figure side by side\n"
        "  gridvale --help | --version\n"
        "\n"
        "Block actions, applied in the order given, each as the user would on the block screen:\n"
        "  --open FILE            open a design file (.gridvale), as File > Open does\n"
        "  --edit CELL=TEXT       type TEXT into the cell and leave it\n"
        "  --dblclick CELL=TEXT   type TEXT into the cell and double-click it\n"
        "  --dblclick CELL        double-click the cell without typing\n"
        "  --leave CELL           click into the cell and leave it without typing\n"
        "  --scale                click the scale label (block command only)\n"
        "  --save                 press Save (bitmap and Allotments.xls in the current directory)\n"
        "  --report FILE          append the report lines to FILE ('-' for standard output)\n"
        "  --norm KEY=MIN:MAX     hold a summary or density figure (e.g. fsi, gsi, osr, dichtheid) to a target;\n"
        "                         either bound may be left empty, e.g. --norm gsi=:0.4\n"
        "  CELL is W, O, N or Z followed by the row number 0 to 30 (W0 is the header cell);\n"
        "  only the yellow input cells take typing.\n"
        "\n"
        "Networks actions, applied after the networks screen opens (its reset):\n"
        "  --check N              click the check box of level N\n"
        "  --press N:B            press a button of level N; B is <, >, v, ^, o1 or o2\n"
        "  --set CELL=TEXT        type into W, O or Z of a level and leave it, e.g. W2=4\n"
        "  --reset                press Reset\n"
        "  --label N              click the row label of level N\n"
        "  --scale                click the scale label\n"
        "  --canvas               click the drawing\n"
        "  --save                 press Save (bitmap in the current directory)\n"
        "\n"
        "Outputs, written after all actions:\n"
        "  --json                 print the screen's state as one JSON object\n"
        "  --plan FILE            write the drawing (.bmp, .png, .svg, .pdf or .dxf); a PDF is printed at the\n"
        "                         shown scale with a title block, a DXF is drawn in metres\n"
        "  --paper A4|A3          paper of a PDF (A4 unless given)\n"
        "  --landscape            lay a PDF's paper on its side (upright unless given)\n"
        "  --shapes FILE          write the drawing's shapes as JSON ('-' for standard output)\n"
        "  --save-design FILE     keep the block screen's design in FILE (.gridvale), as File > Save does\n"
        "  --chart FILE           write the density chart (.bmp, .png, .svg, .pdf or .dxf)\n"
        "  --cloud FILE.csv       show the variants of a sweep's table on the chart\n"
        "Without --json a readable table is printed, unless --shapes or --report writes to standard output.\n"
        "\n"
        "Sweep: every combination of the --vary ranges, each typed into the block after the block actions\n"
        "(a point as decimal separator), one CSV row per variant:\n"
        "  --vary CELL=FROM:TO:STEP   vary an input cell; the last --vary varies fastest\n"
        "  --out FILE.csv|-           where the rows go\n"
        "  --norms-only               keep only the variants that meet every norm\n"
        "  --threads N                evaluate on N threads (default: every core)\n"
        "  --shard K/N                evaluate only variants K-1, K-1+N, ...; the header comes with shard 1\n"
        "  --chart FILE               the density chart with the variants as a cloud (any drawing format)\n"
        "  --yes                      allow more than 10000000 variants\n");
}

// Splits "--opt=value" and "--opt value" into actions; returns an error
// text for an unknown option or a missing value.
std::optional<QString> ParseActions(const QStringList& args, const QStringList& valueOptions,
                                    const QStringList& flagOptions, QList<Action>& actions) {
    for (int i = 0; i < args.size(); ++i) {
        QString option = args[i];
        QString value;
        bool inlineValue = false;
        if (option.startsWith(QStringLiteral("--")) && option.contains(QLatin1Char('='))) {
            const int eq = option.indexOf(QLatin1Char('='));
            value = option.mid(eq + 1);
            option = option.left(eq);
            inlineValue = true;
        }
        if (valueOptions.contains(option)) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) return QStringLiteral("%1 needs a value").arg(option);
                value = args[++i];
            }
        } else if (flagOptions.contains(option)) {
            if (inlineValue) return QStringLiteral("%1 takes no value").arg(option);
        } else {
            return QStringLiteral("unknown option '%1'").arg(args[i]);
        }
        actions.append({option, value});
    }
    return std::nullopt;
}

int Refuse(QTextStream& err, const QString& why) {
    err << "gridvale: " << why << '\n';
    err.flush();
    return 2;
}

// Writes text to FILE, or to standard output for "-". A file is replaced
// whole or not at all.
bool WriteText(const QString& path, const QByteArray& bytes, QTextStream& out, QTextStream& err) {
    if (path == QLatin1String("-")) {
        out << QString::fromUtf8(bytes);
        out.flush();
        return true;
    }
    QString reason;
    if (!screens::WriteWholeFile(path, bytes, reason)) {
        err << "gridvale: " << path << " could not be written: " << reason << '\n';
        err.flush();
        return false;
    }
    return true;
}

bool IsBlockAction(const QString& option) {
    return option == QLatin1String("--open") || option == QLatin1String("--edit") ||
           option == QLatin1String("--dblclick") || option == QLatin1String("--leave");
}

int ApplyBlockAction(screens::BlockScreen& screen, const Action& action, screens::SaveNumbering& numbering,
                     QTextStream& out, QTextStream& err) {
    const QString& option = action.option;
    if (option == QLatin1String("--open")) {
        const screens::Status status = screen.OpenDesign(action.value);
        if (!status.ok()) return Refuse(err, QString::fromStdString(status.message()));
        return 0;
    }
    if (IsBlockAction(option)) {
        // --edit always types; --dblclick types when given CELL=TEXT and
        // only double-clicks when given CELL; --leave never types.
        const bool hasText = action.value.contains(QLatin1Char('='));
        const bool typed = option == QLatin1String("--edit") || (option == QLatin1String("--dblclick") && hasText);
        const QString cellText = typed ? action.value.section(QLatin1Char('='), 0, 0) : action.value;
        const auto cell = ParseCell(cellText);
        if (!cell || typed != hasText)
            return Refuse(err, QStringLiteral("%1 %2: expected %3, with CELL one of W, O, N, Z and a row 0 to 30")
                                   .arg(option, action.value,
                                        option == QLatin1String("--edit")    ? "CELL=TEXT"
                                        : option == QLatin1String("--leave") ? "CELL"
                                                                             : "CELL or CELL=TEXT"));
        if (typed && !screens::BlockScreen::IsInputCell(cell->side, cell->row))
            return Refuse(err, QStringLiteral("%1 %2: %3 is locked and takes no typing; --leave %4 or --dblclick %4 "
                                              "acts on it as shown")
                                   .arg(option, action.value, screens::BlockScreen::CellName(cell->side, cell->row),
                                        cellText.trimmed().toUpper()));
        if (typed) screen.SetCellText(cell->side, cell->row, action.value.section(QLatin1Char('='), 1));
        const screens::Status status = option == QLatin1String("--dblclick") ? screen.DblClick(cell->side, cell->row)
                                                                             : screen.LostFocus(cell->side, cell->row);
        if (!status.ok())
            return Refuse(
                err, QStringLiteral("%1 %2: %3").arg(option, action.value, QString::fromStdString(status.message())));
        return 0;
    }
    if (option == QLatin1String("--norm")) {
        block::Norm norm;
        if (const auto error = block::ParseNorm(action.value.toStdString(), norm))
            return Refuse(err, QStringLiteral("--norm %1").arg(QString::fromStdString(*error)));
        screen.SetNorm(norm);
        return 0;
    }
    if (option == QLatin1String("--scale")) {
        screen.ClickScale();
        return 0;
    }
    if (option == QLatin1String("--save")) {
        return ReportSave(screen.Save(numbering, QDir::currentPath(), render::SavePicture), out, err);
    }
    if (option == QLatin1String("--report")) {
        // The report carries the number of the last save, or of the next one
        // in the folder when nothing has been saved yet; it uses up no number.
        const QString number = numbering.saveCounter > 0 ? numbering.savePrefix + QString::number(numbering.saveCounter)
                                                         : numbering.In(QDir::currentPath()).Next();
        const QByteArray report = screens::BuildBlockReport(number, screen.ReportTexts());
        if (action.value == QLatin1String("-")) return WriteText(action.value, report, out, err) ? 0 : 1;
        const screens::Status status = screens::AppendReport(action.value, report);
        if (!status.ok()) {
            err << "gridvale: " << QString::fromStdString(status.message()) << '\n';
            err.flush();
            return 1;
        }
        return 0;
    }
    return Refuse(err, QStringLiteral("%1 is not an action of this command").arg(option));
}

void PrintMessages(const screens::RecordingMessageSink& messages, QTextStream& err) {
    for (const std::string& message : messages.messages) err << QString::fromStdString(message).trimmed() << '\n';
    err.flush();
}

int ReportSave(const screens::SaveOutcome& outcome, QTextStream& out, QTextStream& err) {
    QTextStream& stream = outcome.ok ? out : err;
    stream << outcome.message << '\n';
    stream.flush();
    return outcome.ok ? 0 : 1;
}

std::optional<QString> CheckOutputs(const QList<Action>& actions) {
    for (const Action& action : actions) {
        if ((action.option == QLatin1String("--plan") || action.option == QLatin1String("--chart")) &&
            !render::IsExportName(action.value))
            return QStringLiteral("%1 %2: the name must end in %3")
                .arg(action.option, action.value, render::ExportFormatsText());
        if (action.option == QLatin1String("--paper") && action.value.toUpper() != QLatin1String("A4") &&
            action.value.toUpper() != QLatin1String("A3"))
            return QStringLiteral("--paper %1: the paper is A4 or A3").arg(action.value);
    }
    return std::nullopt;
}

int WritePictureOutputs(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const QList<Action>& actions,
                        QTextStream& out, QTextStream& err, const std::function<void(canvas::Canvas&)>& redraw) {
    render::ExportOptions options;
    options.redraw = redraw;
    for (const Action& action : actions) {
        if (action.option == QLatin1String("--paper"))
            options.paper = action.value.toUpper() == QLatin1String("A3") ? render::Paper::A3 : render::Paper::A4;
        if (action.option == QLatin1String("--landscape")) options.landscape = true;
    }
    for (const Action& action : actions) {
        if (action.option == QLatin1String("--plan")) {
            const screens::Status status = render::ExportDrawing(canvas, info, action.value, options);
            if (!status.ok()) {
                err << "gridvale: " << QString::fromStdString(status.message()) << '\n';
                err.flush();
                return 1;
            }
        } else if (action.option == QLatin1String("--shapes")) {
            if (!WriteText(action.value, QByteArray::fromStdString(render::ShapesToJson(canvas)), out, err)) return 1;
        }
    }
    return 0;
}

bool WritesToStandardOutput(const QList<Action>& actions) {
    for (const Action& action : actions)
        if ((action.option == QLatin1String("--shapes") || action.option == QLatin1String("--report")) &&
            action.value == QLatin1String("-"))
            return true;
    return false;
}

bool IsOutput(const QString& option) {
    return option == QLatin1String("--json") || option == QLatin1String("--plan") ||
           option == QLatin1String("--shapes") || option == QLatin1String("--chart") ||
           option == QLatin1String("--paper") || option == QLatin1String("--landscape") ||
           option == QLatin1String("--save-design") || option == QLatin1String("--cloud");
}

int WriteDesignOutputs(const screens::BlockScreen& screen, const QList<Action>& actions, QTextStream& err) {
    for (const Action& action : actions) {
        if (action.option != QLatin1String("--save-design")) continue;
        const screens::Status status = screen.SaveDesign(action.value);
        if (!status.ok()) {
            err << "gridvale: " << QString::fromStdString(status.message()) << '\n';
            err.flush();
            return 1;
        }
    }
    return 0;
}

int RunBlockCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    QList<Action> actions;
    if (auto error = ParseActions(args, kBlockValueOptions, kBlockFlagOptions, actions)) return Refuse(err, *error);
    if (auto error = CheckOutputs(actions)) return Refuse(err, *error);
    const auto has = [&](const char* option) {
        return std::any_of(actions.begin(), actions.end(),
                           [&](const Action& action) { return action.option == QLatin1String(option); });
    };
    if (has("--cloud") && !has("--chart"))
        return Refuse(err, QStringLiteral("--cloud shows variants on --chart; give --chart FILE too"));

    screens::RecordingMessageSink messages;
    const screens::NumberText numbers;
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
    screens::SaveNumbering numbering;
    bool json = false;
    for (const Action& action : actions) {
        if (action.option == QLatin1String("--json")) json = true;
        if (IsOutput(action.option)) continue;
        if (const int status = ApplyBlockAction(screen, action, numbering, out, err)) return status;
    }
    // Tables for the chart are read before anything is written, so a bad
    // one leaves no outputs behind.
    chart::DensityChartData chartData = screens::DesignChartData(screen);
    if (const int status = ReadChartClouds(actions, chartData, err)) return status;
    if (const int status = WritePictureOutputs(screen.Picture1(), screens::BlockDrawingInfo(screen), actions, out, err,
                                               [&screen](canvas::Canvas& canvas) { screen.DrawOn(canvas); }))
        return status;
    if (const int status = WriteDesignOutputs(screen, actions, err)) return status;
    for (const Action& action : actions)
        if (action.option == QLatin1String("--chart"))
            if (const int status = WriteChart(screen, chartData, action.value, err)) return status;
    QStringList shown;
    for (const std::string& message : messages.messages) shown.append(QString::fromStdString(message));
    if (json) {
        out << QJsonDocument(BlockJson(screen, shown)).toJson(QJsonDocument::Compact) << '\n';
    } else {
        PrintMessages(messages, err);
        if (!WritesToStandardOutput(actions)) out << BlockTable(screen);
    }
    out.flush();
    return 0;
}

int RunCommandLine(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.isEmpty()) return Refuse(err, QStringLiteral("no command given; try 'gridvale --help'"));
    const QString command = args.first();
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        out << UsageText();
        out.flush();
        return 0;
    }
    if (command == QLatin1String("--version")) {
        out << "gridvale " << GRIDVALE_VERSION << '\n';
        out.flush();
        return 0;
    }
    const QStringList rest = args.mid(1);
    if (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"))) {
        out << UsageText();
        out.flush();
        return 0;
    }
    if (command == QLatin1String("block")) return RunBlockCommand(rest, out, err);
    if (command == QLatin1String("networks")) return RunNetworksCommand(rest, out, err);
    if (command == QLatin1String("sweep")) return RunSweepCommand(rest, out, err);
    if (command == QLatin1String("compare")) return RunCompareCommand(rest, out, err);
    return Refuse(err, QStringLiteral("unknown command '%1'; try 'gridvale --help'").arg(command));
}

}  // namespace cli
