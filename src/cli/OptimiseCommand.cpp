// gridvale optimise: the best design of a space of block inputs, or the
// front of designs no other beats on every figure sought.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "block/BlockValues.h"
#include "block/PointNumber.h"
#include "cli/CommandLineParts.h"
#include "cli/LongRun.h"
#include "optimise/Search.h"
#include "optimise/SearchModule.h"
#include "screens/AtomicFile.h"
#include "screens/ChartData.h"

namespace cli {

namespace {

// Holds when no --budget is given.
constexpr std::uint64_t kDefaultBudget = 10000;
// The largest --budget accepted, itself included.
constexpr std::uint64_t kMostBudget = 1000000000;
// The exit status when no design met the norms, and so no output was written.
constexpr int kNothingFound = 3;

// Empty text, text that is not a whole number and a number beyond 64 bits all give nothing. The
// range is left to the caller: --budget and --threads set their own limits, while --seed takes any
// value that is read.
std::optional<std::uint64_t> ReadWhole(const QString& text) {
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

QString FigureList() {
    return QStringLiteral("e.g. totalHouses, fsi, gsi, dichtheid, landBalance");
}

// A key is known when its column falls inside the list of block values. Each goal's key passes
// this test while the options are read, which is what lets the report use ColumnOf as an index
// into a design's values without asking again.
bool KnownFigure(const QString& key) {
    return optimise::ColumnOf(key.toStdString()) < block::BlockValueKeys().size();
}

// The wording for people, used in the closing summary; StopKey gives the one for the JSON. The
// switch has no default, so a compiler that checks enum switches can point out a reason that was
// added without a text.
QString StopText(optimise::StopReason reason) {
    switch (reason) {
        case optimise::StopReason::kBudget: return QStringLiteral("the budget was spent");
        case optimise::StopReason::kNoImprovement: return QStringLiteral("no improvement was left to try");
        case optimise::StopReason::kExhausted: return QStringLiteral("every design was evaluated");
        case optimise::StopReason::kInterrupted: return QStringLiteral("interrupted");
    }
    return {};
}

// These words are part of the JSON output, so a script may compare them; rewording one changes
// what it reads.
QString StopKey(optimise::StopReason reason) {
    switch (reason) {
        case optimise::StopReason::kBudget: return QStringLiteral("budget");
        case optimise::StopReason::kNoImprovement: return QStringLiteral("no improvement");
        case optimise::StopReason::kExhausted: return QStringLiteral("exhausted");
        case optimise::StopReason::kInterrupted: return QStringLiteral("interrupted");
    }
    return {};
}

// Gives each goal in the short form of the command line, whichever option it came from: --maximise
// fsi becomes max:fsi, and a target is written as the key, an equals sign and the value.
QString GoalText(const optimise::Goal& goal) {
    const QString key = QString::fromStdString(goal.key);
    switch (goal.sense) {
        case optimise::Sense::kMaximise: return QStringLiteral("max:") + key;
        case optimise::Sense::kMinimise: return QStringLiteral("min:") + key;
        case optimise::Sense::kTarget:
            return key + QStringLiteral("=") + QString::fromStdString(sweep::NumberText(goal.target));
    }
    return key;
}

// A value that is not a number is shown as a dash. This is for the text report; the JSON goes
// through JsonNumber and the CSV through AppendNumber.
QString NumberOf(double value) {
    return std::isnan(value) ? QStringLiteral("-") : QString::fromStdString(sweep::NumberText(value));
}

// Rows of texts as columns, each as wide as its widest text and two
// spaces from the next, so no number runs into its neighbour; two spaces
// indent each line.
QString AlignedColumns(const std::vector<QStringList>& rows) {
    // A first pass finds the widths and a second one pads. For the rows "ab", "c" and "a", "wxyz"
    // the widths are 2 and 4, and the second line comes out as two spaces, "a", three spaces,
    // "wxyz".
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            // One new entry is enough, because c goes up from 0 in steps of one and so is never
            // more than one past the end.
            if (widths.size() <= static_cast<size_t>(c)) widths.push_back(0);
            widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], row[c].size());
        }
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c)
            line += QStringLiteral("  %1").arg(row[c], -static_cast<int>(widths[static_cast<size_t>(c)]));
        // Trimming takes away the padding after the last column but also the two spaces in front,
        // so those are put back.
        text += line.trimmed().prepend(QStringLiteral("  ")) + QLatin1Char('\n');
    }
    return text;
}

// The --edit actions that type a design in.
QStringList EditsOf(const optimise::Problem& problem, const optimise::Found& found) {
    QStringList edits;
    // The point runs parallel to the dimensions: entry d is the choice made for dimension d, and
    // TextAt gives it as the text to type into that cell.
    for (size_t d = 0; d < found.point.size(); ++d)
        edits << QString::fromStdString(problem.Dimensions()[d].range.cell + "=" + problem.TextAt(d, found.point[d]));
    return edits;
}

// One heading line, then one line for each design. The columns are the varied cells, the block
// values and the norms, and both parts have to write them in that order, since nothing else ties a
// value to its heading.
QByteArray CsvOf(const optimise::Problem& problem, const std::vector<optimise::Found>& designs) {
    std::string csv;
    for (const optimise::Dimension& d : problem.Dimensions()) csv += d.range.cell + ',';
    for (const std::string& key : block::BlockValueKeys()) csv += key + ',';
    for (const block::Norm& norm : problem.Norms().All()) csv += "norm:" + norm.key + ',';
    // Each field is written with a comma after it, and the last comma is turned into the carriage
    // return of the line end, so "a,b," becomes "a,b" and CR LF. There is a comma to replace
    // because the command refuses to run without a varied cell.
    csv.back() = '\r';
    csv += '\n';
    for (const optimise::Found& found : designs) {
        for (size_t d = 0; d < found.point.size(); ++d) csv += problem.TextAt(d, found.point[d]) + ',';
        for (const double value : found.values) {
            sweep::AppendNumber(csv, value);
            csv += ',';
        }
        // Every design returned meets its norms.
        for (size_t n = 0; n < problem.Norms().All().size(); ++n) csv += "pass,";
        csv.back() = '\r';
        csv += '\n';
    }
    return QByteArray::fromStdString(csv);
}

}  // namespace

// Reads the options into dimensions, goals and search options, builds the base block from the
// block actions, and searches from there. The best design is then typed into that same screen, and
// the files and the report come from the screen and the search result. The status is 0 for a
// finished search, 130 for an interrupted one and kNothingFound when a search that was not
// interrupted has no design to give. Wrong options are refused before the search module is opened
// and before any action runs.
int RunOptimiseCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const Syntax& syntax = *SyntaxOf(QStringLiteral("optimise"));
    QList<Action> actions;
    if (const status::Status parsed = ParseActions(args, syntax, actions); !parsed.ok()) return Refuse(err, parsed);
    if (const status::Status checked = CheckCommandLine(syntax, actions); !checked.ok()) return Refuse(err, checked);

    // The C locale makes a number read the same whatever the language of the system. The reader
    // handed to the problem keeps a reference to this object, so it has to be declared before the
    // problem and outlive it.
    const screens::NumberText pointNumbers(QLocale::c());
    std::vector<optimise::Dimension> dimensions;
    QStringList varyTexts, goalOptions;
    std::vector<optimise::Goal> goals;
    optimise::SearchOptions options;
    options.budget = kDefaultBudget;
    QString outPath, chartPath;
    bool json = false, saveDesign = false;
    for (const Action& action : actions) {
        const QString& v = action.value;
        const bool goal = action.option == QLatin1String("--maximise") ||
                          action.option == QLatin1String("--minimise") || action.option == QLatin1String("--target") ||
                          action.option == QLatin1String("--pareto");
        // Keeps goalOptions at one entry, so its first entry is the goal from here on. The same
        // option given twice is refused too. Only --pareto can put more than one figure in goals,
        // and it does so within a single option.
        if (goal && !goalOptions.isEmpty())
            return Refuse(err, QStringLiteral("%1 and %2 are two goals; give one").arg(goalOptions[0], action.option));
        if (action.option == QLatin1String("--vary")) {
            optimise::Dimension dimension;
            if (const status::Status parsed =
                    optimise::ParseDimension(v.toStdString(), dimension, screens::BlockScreen::IsInputCell);
                !parsed.ok())
                return Refuse(err, parsed);
            // Compared by side and row and not by the text, so two spellings of one cell still
            // count as the same. varyTexts grows in step with dimensions, which is why index i
            // finds the words of the earlier option for the message.
            for (size_t i = 0; i < dimensions.size(); ++i)
                if (dimensions[i].range.side == dimension.range.side && dimensions[i].range.row == dimension.range.row)
                    return Refuse(
                        err, QStringLiteral("--vary %1 is given twice (%2, then %3); give one range for "
                                            "each cell")
                                 .arg(QString::fromStdString(dimension.range.cell), varyTexts[static_cast<int>(i)], v));
            varyTexts << v;
            // Each value read as the cell reads it, as the sweep does.
            const status::Message cellName =
                screens::BlockScreen::CellTitleOf(dimension.range.side, dimension.range.row);
            // A value the cell refuses does not end the command. The message is kept with the
            // value, and the loop goes on to the next one.
            for (sweep::VaryValue& value : dimension.range.values) {
                const screens::Status read =
                    pointNumbers.ReadCell(cellName, QString::fromStdString(value.text), value.value);
                if (!read.ok()) value.refusal = read.message();
            }
            dimensions.push_back(std::move(dimension));
        } else if (action.option == QLatin1String("--maximise") || action.option == QLatin1String("--minimise")) {
            goalOptions << action.option;
            if (!KnownFigure(v))
                return Refuse(err, QStringLiteral("%1 %2: no figure of that name; give a key of the block's values, %3")
                                       .arg(action.option, v, FigureList()));
            goals.push_back({v.toStdString(), action.option == QLatin1String("--maximise")
                                                  ? optimise::Sense::kMaximise
                                                  : optimise::Sense::kMinimise});
        } else if (action.option == QLatin1String("--target")) {
            goalOptions << action.option;
            // Split at the first equals sign: fsi=1.5 gives the key fsi and the text 1.5. Without
            // a sign the first part is the whole text and the second is empty, so the sign is also
            // looked for by itself below.
            const QString key = v.section(QLatin1Char('='), 0, 0);
            const auto target = block::ReadPointNumber(v.section(QLatin1Char('='), 1).toStdString());
            if (!v.contains(QLatin1Char('=')) || !target)
                return Refuse(err, QStringLiteral("--target %1: expected FIGURE=VALUE with a finite number").arg(v));
            if (!KnownFigure(key))
                return Refuse(err,
                              QStringLiteral("--target %1: no figure named %2; give a key of the block's values, %3")
                                  .arg(v, key, FigureList()));
            goals.push_back({key.toStdString(), optimise::Sense::kTarget, *target});
        } else if (action.option == QLatin1String("--pareto")) {
            goalOptions << action.option;
            // Empty parts are kept, so "max:fsi," counts as two entries and gets past the count,
            // and then its empty second entry is refused for lacking max: or min:.
            const QStringList entries = v.split(QLatin1Char(','));
            if (entries.size() < 2 || entries.size() > 3)
                return Refuse(err, QStringLiteral("--pareto %1: give two or three figures, each max:KEY or min:KEY, "
                                                  "e.g. --pareto max:totalHouses,max:groengemiddeld")
                                       .arg(v));
            for (const QString& entry : entries) {
                const bool max = entry.startsWith(QLatin1String("max:"));
                if (!max && !entry.startsWith(QLatin1String("min:")))
                    return Refuse(err, QStringLiteral("--pareto %1: '%2' must start with max: or min:").arg(v, entry));
                // Both prefixes are four characters long, so one cut serves for either.
                const QString key = entry.mid(4);
                if (!KnownFigure(key))
                    return Refuse(err, QStringLiteral("--pareto %1: no figure named %2; give keys of the block's "
                                                      "values, %3")
                                           .arg(v, key, FigureList()));
                // Only the key is compared, so max:fsi,min:fsi is refused as well. The goals held
                // here all come from this same option, because a second goal option has been
                // turned away above.
                for (const optimise::Goal& goal : goals)
                    if (goal.key == key.toStdString())
                        return Refuse(err, QStringLiteral("--pareto %1: %2 is named twice").arg(v, key));
                goals.push_back({key.toStdString(), max ? optimise::Sense::kMaximise : optimise::Sense::kMinimise});
            }
        } else if (action.option == QLatin1String("--budget")) {
            const auto n = ReadWhole(v);
            if (!n || *n < 1 || *n > kMostBudget)
                return Refuse(err, QStringLiteral("--budget %1: give a whole number of evaluations from 1 to %2")
                                       .arg(v)
                                       .arg(kMostBudget));
            options.budget = *n;
        } else if (action.option == QLatin1String("--seed")) {
            const auto n = ReadWhole(v);
            if (!n) return Refuse(err, QStringLiteral("--seed %1: give a whole number from 0").arg(v));
            options.seed = *n;
        } else if (action.option == QLatin1String("--threads")) {
            const auto n = ReadWhole(v);
            if (!n || *n < 1 || *n > 1024) return Refuse(err, QStringLiteral("--threads %1: give 1 to 1024").arg(v));
            // The limit of 1024 checked above makes this narrowing keep the value.
            options.threads = static_cast<unsigned>(*n);
        } else if (action.option == QLatin1String("--out")) {
            outPath = v;
        } else if (action.option == QLatin1String("--chart")) {
            chartPath = v;
        } else if (action.option == QLatin1String("--json")) {
            json = true;
        } else if (action.option == QLatin1String("--save-design")) {
            saveDesign = true;
        }
    }
    // Asked only after the loop, because the options may come in any order.
    if (dimensions.empty())
        return Refuse(err, QStringLiteral("optimise needs at least one --vary CELL=FROM:TO:STEP or CELL=FROM:TO"));
    if (goalOptions.isEmpty())
        return Refuse(err, QStringLiteral("optimise needs a goal: --maximise FIG, --minimise FIG, --target FIG=VALUE "
                                          "or --pareto max:FIG1,min:FIG2"));
    const bool pareto = goalOptions.first() == QLatin1String("--pareto");
    if (pareto && saveDesign)
        return Refuse(err, QStringLiteral("--save-design keeps one design; --pareto finds a front of them, written by "
                                          "--out"));

    // Before any action writes a file: a search that cannot run leaves none.
    if (const screens::Status opened = optimise::plugin::Open(); !opened.ok()) {
        // The command line is in order at this point, so the message goes out without Refuse and
        // the status is 1.
        err << "gridvale: " << QString::fromStdString(opened.message()) << '\n';
        err.flush();
        return 1;
    }

    // The base block: the block actions in order, as on the screen.
    BlockSession session;
    screens::BlockScreen& screen = session.screen;
    const Streams streams{out, err, WritesDataToStandardOutput(actions)};
    for (const Action& action : actions) {
        // Norms and prices are applied in the same pass as the block actions, in the order given,
        // so the screen holds them when the problem is built from it. The other options were dealt
        // with in the loop above or are read again by the output steps.
        if (!IsBlockAction(action.option) && action.option != QLatin1String("--norm") &&
            action.option != QLatin1String("--price"))
            continue;
        if (const int status = ApplyBlockAction(screen, action, session.numbering, streams)) return status;
    }
    PrintMessages(session.messages, err);
    // Emptied once printed, so the second printing at the end shows only what came up while the
    // design found was typed in.
    session.messages.messages.clear();

    // A continuous value's text is read as the cell reads it, so the design
    // found reopens alike.
    optimise::CellReader reader = [&pointNumbers](const optimise::Dimension& d, const std::string& text,
                                                  double& value) {
        const screens::Status read = pointNumbers.ReadCell(screens::BlockScreen::CellTitleOf(d.range.side, d.range.row),
                                                           QString::fromStdString(text), value);
        return read.ok() ? std::string() : read.message();
    };
    // Takes the block as the actions have left it. The dimensions are moved in and the local list
    // must not be used after this; later code asks problem.Dimensions() instead.
    const optimise::Problem problem(screen.Model(), std::move(dimensions), screen.Norms(), screen.Prices(), goals,
                                    reader);
    optimise::SearchResult result;
    {
        // The bar ends its line before anything else is said.
        ProgressBar bar(ProgressBar::Tail::kEvaluations);
        // Lives for the search alone. When the block ends the earlier handler is back, so a Ctrl+C
        // while the files are being written no longer just sets the flag. Being declared after the
        // bar, the guard goes first and the bar ends its line after it.
        InterruptGuard guard;
        const optimise::Progress progress = [&bar](std::uint64_t done, std::uint64_t all) { bar.Update(done, all); };
        // The flag is handed over by reference, so the search can see it change while it is
        // running. Both searches give the same kind of result, and a single best design is simply
        // a list that the code below reads from the front.
        result = pareto ? optimise::plugin::FindFront(problem, options, progress, guard.Raised())
                        : optimise::plugin::FindBest(problem, options, progress, guard.Raised());
    }
    // 130 is 128 plus 2, the number of SIGINT, which is what a shell reports for a program ended
    // by Ctrl+C. An interrupted search that has designs still writes all its outputs, and only the
    // status tells the difference.
    const int finalStatus = result.stop == optimise::StopReason::kInterrupted ? 130 : 0;

    const QString summary = QStringLiteral(
                                "gridvale: %1 evaluations of a budget of %2, %3 of them met the norms; "
                                "stopped: %4")
                                .arg(result.evaluations)
                                .arg(options.budget)
                                .arg(result.feasible)
                                .arg(StopText(result.stop));
    if (result.designs.empty()) {
        err << "gridvale: no design met the norms; nothing was written\n" << summary << '\n';
        err.flush();
        // The JSON is printed in this case too, with found set to false and without designs or
        // figures, so a script should look at found before it reads those.
        if (json) {
            out << QJsonDocument(QJsonObject{{"goal", goalOptions.first()},
                                             {"found", false},
                                             {"evaluations", static_cast<double>(result.evaluations)},
                                             {"feasible", static_cast<double>(result.feasible)},
                                             {"stop", StopKey(result.stop)}})
                       .toJson(QJsonDocument::Compact)
                << '\n';
            out.flush();
        }
        // A script learns from the status alone that nothing was written.
        return result.stop == optimise::StopReason::kInterrupted ? finalStatus : kNothingFound;
    }

    // The best design typed into the screen as the user would, so what is
    // shown and saved is what `gridvale block` gives for the same edits.
    const optimise::Found& best = result.designs.front();
    const QStringList edits = EditsOf(problem, best);
    for (const QString& edit : edits)
        if (const int status = ApplyBlockAction(screen, {QStringLiteral("--edit"), edit}, session.numbering, streams))
            return status;
    std::vector<double> shown;
    block::BlockValuesOf(screen.Model(), screen.Prices(), shown);
    // The sizes are compared first so that memcmp stays within both lists. Comparing bytes asks
    // for exactly the same figures, and it also lets a value that is not a number match its own
    // copy, which == would not. The test stands before the output steps, so a difference ends the
    // command without the CSV, the chart or the report.
    if (shown.size() != best.values.size() ||
        std::memcmp(shown.data(), best.values.data(), shown.size() * sizeof(double)) != 0)
        return Fail(err, QStringLiteral("the design found gives other figures when typed in; nothing was written"));

    if (!outPath.isEmpty()) {
        const QByteArray csv = CsvOf(problem, result.designs);
        // A path of "-" sends the CSV to standard output in place of a file.
        if (outPath == QLatin1String("-")) {
            out << QString::fromUtf8(csv);
        } else if (const screens::Status written = screens::WriteFileAtomically(outPath, csv); !written.ok()) {
            return Fail(err, written);
        }
    }
    // Has to follow the edits above, because it writes the design the screen holds at this moment.
    if (const int status = WriteDesignOutputs(screen, actions, err)) return status;
    if (!chartPath.isEmpty()) {
        chart::DensityChartData data = screens::DesignChartData(screen);
        // Both keys have to stay among the block's values, since their columns are used directly
        // as indexes into each design's values.
        const size_t gsi = optimise::ColumnOf("gsi"), fsi = optimise::ColumnOf("fsi");
        // A front adds a point for each of its designs, with gsi before fsi; a single design needs
        // none beyond the data the screen gives.
        if (pareto)
            for (const optimise::Found& f : result.designs) data.front.push_back({f.values[gsi], f.values[fsi], true});
        if (const int status = WriteChart(screen, data, chartPath, FormatOption(actions), DpiOption(actions),
                                          WordsOption(actions), err))
            return status;
    }

    const std::vector<std::string>& keys = block::BlockValueKeys();
    if (json) {
        QJsonArray designs;
        for (const optimise::Found& f : result.designs) {
            // Inputs go in as the texts to be typed and values as numbers, so an input can be
            // passed back to --edit unchanged. The keys and the values of a design run parallel,
            // so index i serves both.
            QJsonObject inputs, values;
            for (size_t d = 0; d < f.point.size(); ++d)
                inputs[QString::fromStdString(problem.Dimensions()[d].range.cell)] =
                    QString::fromStdString(problem.TextAt(d, f.point[d]));
            for (size_t i = 0; i < keys.size(); ++i) values[QString::fromStdString(keys[i])] = JsonNumber(f.values[i]);
            designs.append(QJsonObject{{"inputs", inputs}, {"values", values}});
        }
        QJsonArray goalTexts;
        for (const optimise::Goal& goal : goals) goalTexts.append(GoalText(goal));
        // The counts are stored as doubles, which hold whole numbers exactly up to 2 to the power
        // 53, far above the largest budget of 1,000,000,000.
        out << QJsonDocument(QJsonObject{{"goal", goalOptions.first()},
                                         {"figures", goalTexts},
                                         {"found", true},
                                         {"designs", designs},
                                         {"evaluations", static_cast<double>(result.evaluations)},
                                         {"feasible", static_cast<double>(result.feasible)},
                                         {"stop", StopKey(result.stop)}})
                   .toJson(QJsonDocument::Compact)
            << '\n';
    } else if (!streams.dataOnOut) {
        QStringList goalTexts;
        for (const optimise::Goal& goal : goals) goalTexts << GoalText(goal);
        if (pareto) {
            out << QStringLiteral("Front of %1 designs no other beats on %2:\n")
                       .arg(result.designs.size())
                       .arg(goalTexts.join(QLatin1Char(',')));
            // Starts with one empty row for the heading. Heading and designs both list the varied
            // cells first and then the figures sought, in the order of goals.
            std::vector<QStringList> rows(1);
            for (const optimise::Dimension& d : problem.Dimensions()) rows[0] << QString::fromStdString(d.range.cell);
            for (const optimise::Goal& goal : goals) rows[0] << QString::fromStdString(goal.key);
            for (const optimise::Found& f : result.designs) {
                // The reference is good only until the next emplace_back, which may move the rows,
                // so it must not be kept beyond this turn of the loop.
                QStringList& row = rows.emplace_back();
                for (size_t d = 0; d < f.point.size(); ++d)
                    row << QString::fromStdString(problem.TextAt(d, f.point[d]));
                for (const optimise::Goal& goal : goals) row << NumberOf(f.values[optimise::ColumnOf(goal.key)]);
            }
            out << AlignedColumns(rows);
            // The edits belong to the first design of the front. Joining a=1 and b=2 gives "a=1
            // --edit b=2", and the text in front supplies the first --edit.
            out << QStringLiteral("The first, shown below, is typed in by: --edit %1\n\n")
                       .arg(edits.join(QStringLiteral(" --edit ")));
        } else {
            out << QStringLiteral("Best design for %1, typed in by: --edit %2\n\n")
                       .arg(goalTexts.first(), edits.join(QStringLiteral(" --edit ")));
        }
        out << "Inputs:\n";
        for (size_t d = 0; d < best.point.size(); ++d) {
            const optimise::Dimension& dim = problem.Dimensions()[d];
            out << QStringLiteral("  %1 %2 %3\n")
                       .arg(QString::fromStdString(dim.range.cell), -4)
                       .arg(screens::BlockScreen::CellTitle(dim.range.side, dim.range.row), -50)
                       .arg(QString::fromStdString(problem.TextAt(d, best.point[d])));
        }
        out << "Norms:\n";
        if (problem.Norms().Empty()) out << "  none\n";
        for (const block::Norm& norm : problem.Norms().All()) {
            // A bound that is not set leaves its side of the colon empty, so a minimum of 20
            // without a maximum is shown as "20:".
            const QString min = norm.target.min ? NumberOf(*norm.target.min) : QString();
            const QString max = norm.target.max ? NumberOf(*norm.target.max) : QString();
            // The word holds is fixed, because a design that fails a norm is not returned by the
            // search.
            out << QStringLiteral("  %1 %2 %3 holds\n")
                       .arg(QString::fromStdString(norm.key), -24)
                       .arg(min + QStringLiteral(":") + max, -16)
                       .arg(NumberOf(shown[optimise::ColumnOf(norm.key)]));
        }
        out << "Figures:\n";
        // Shown comes from the screen after the edits and is equal to the best design's values, as
        // checked above, so these lines agree with the CSV and the JSON.
        for (size_t i = 0; i < keys.size(); ++i) {
            const block::ValueName name = block::NameOf(keys[i]);
            // The value is set to the right in 22 places. A figure without a unit leaves a space
            // at the end of the line, which the trimming takes off.
            const QString line = QStringLiteral("%1 %2 %3 %4")
                                     .arg(QString::fromStdString(keys[i]), -24)
                                     .arg(QLatin1String(name.caption), -44)
                                     .arg(NumberOf(shown[i]), 22)
                                     .arg(QLatin1String(name.unit));
            out << "  " << line.trimmed() << '\n';
        }
    }
    // Flushed before anything goes to standard error, so that on a terminal the report comes
    // before the messages and the summary.
    out.flush();
    PrintMessages(session.messages, err);
    // The summary goes to standard error, which leaves standard output to the report, the JSON or
    // the CSV.
    err << summary << '\n';
    err.flush();
    return finalStatus;
}

}  // namespace cli
