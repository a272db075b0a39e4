/*
 * Runs the optimise command end to end and checks its exit status, messages, JSON and written
 * files against other commands of the same program. The sweep lists the designs of a stepped
 * space, and its rows serve as the yardstick for a search that may try only a fraction of them.
 * The block command recomputes a reported design from its saved file or from typed edits, so its
 * figures can be compared exactly. The helpers turn CSV and JSON output into the tables and
 * argument lists that the tests pass between these commands. Later tests cover runs without a
 * result, refused arguments and an interrupted search.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>

#include "CsvFields.h"
#include "QtApp.h"
#include "RunGridvale.h"

namespace {

// Each norm is FIGURE=FROM:TO with one side left empty, so the first sets only an upper bound of
// 58 and the second only a lower bound of 11.
const QStringList kNorms = {"--norm", "dichtheid=:58", "--norm", "groengemiddeld=11:"};
// W5 and N5 take 41 values each (4.0 to 8.0 by 0.1), W3 takes 6 and N3 takes 4, so the space holds
// 41 * 41 * 6 * 4 = 40344 designs.
const QStringList kRanges = {"--vary", "W5=4:8:0.1", "--vary", "N5=4:8:0.1",
                             "--vary", "W3=1:6:1",   "--vary", "N3=1:4:1"};

// CSV output kept as text: a field of a row belongs to the header entry at the same index, and
// callers convert it to a number where they need one.
struct Table {
    QStringList header;
    std::vector<QStringList> rows;
    // Gives -1 when the header lacks the key, which is no valid index into a row.
    int Column(const QString& key) const { return static_cast<int>(header.indexOf(key)); }
};

// The text needs at least a header line, because takeFirst must not be called on an empty list.
Table ReadCsv(const QString& text) {
    Table table;
    // Skipping empty parts drops the piece after the final CR LF, which would otherwise become an
    // extra row. Lines are cut before fields are parsed, so a field may not contain a CR LF
    // itself.
    QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
    const auto fields = [](const QString& line) {
        QStringList list;
        for (const std::string& f : CsvFields(line.toStdString())) list << QString::fromStdString(f);
        return list;
    };
    table.header = fields(lines.takeFirst());
    for (const QString& line : lines) table.rows.push_back(fields(line));
    return table;
}

// Every design of the space that meets the norms, by the sweep.
Table Sweep(const QStringList& norms, const QStringList& ranges) {
    // The list goes to standard output, so no file is needed. The status is checked with EXPECT
    // because gtest's ASSERT macros return without a value and cannot be used in a function that
    // returns one.
    const Outcome run = Gridvale(QStringList{"sweep", "--norms-only", "--out", "-"} + norms + ranges);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return ReadCsv(run.out);
}

// The --edit actions that type a design's inputs in.
QStringList EditsOf(const QJsonObject& inputs) {
    // QJsonObject iterates in key order, so the edits come out sorted by cell name, not in the
    // order of the --vary options. The values must be JSON strings: toString gives an empty string
    // for a number.
    QStringList edits;
    for (auto it = inputs.begin(); it != inputs.end(); ++it) edits << "--edit" << it.key() + "=" + it->toString();
    return edits;
}

// The block command's values and norms for a design reopened or typed in.
QJsonObject Block(const QStringList& args) {
    // Norms are not added here: a caller that types a design in passes them in args, while a
    // reopened design has to bring them from its file.
    const Outcome run = Gridvale(QStringList{"block", "--json"} + args);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return run.json();
}

// The check for an empty object comes first because the loop would pass without testing anything
// if the block reported no norms. A norm without a "holds" entry counts as failed, since toBool
// then gives false.
void ExpectNormsHold(const QJsonObject& block) {
    const QJsonObject norms = block["norms"].toObject();
    EXPECT_FALSE(norms.isEmpty());
    for (auto it = norms.begin(); it != norms.end(); ++it)
        EXPECT_TRUE(it->toObject()["holds"].toBool()) << it.key().toStdString();
}

// The best design has the exact optimum the sweep finds among the designs
// that meet the norms; reopened from the file it saved, and typed in by
// the edits it printed, it gives every figure it reported.
TEST(OptimiseCommand, FindsTheSweepsBestAndReopensAlike) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Table all = Sweep(kNorms, kRanges);
    const int houses = all.Column("totalHouses");
    ASSERT_GE(houses, 0);
    // Starting at minus infinity means an empty sweep leaves a value that no reported total can
    // equal, so the comparison below fails instead of passing by accident.
    double best = -INFINITY;
    for (const QStringList& row : all.rows) best = std::max(best, row[houses].toDouble());
    ASSERT_LT(all.rows.size(), 40344u);  // the norms leave some out

    const QString file = dir.filePath("best.gridvale");
    const QString csv = dir.filePath("best.csv");
    // One thread and three must reach the same optimum within 2000 evaluations, about a twentieth
    // of the space. Both rounds write to the same two paths, so the second also shows that
    // existing files are replaced.
    for (const QString threads : {"1", "3"}) {
        const Outcome run = Gridvale(QStringList{"optimise", "--maximise", "totalHouses", "--budget", "2000", "--json",
                                                 "--threads", threads, "--save-design", file, "--out", csv} +
                                     kNorms + kRanges);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject result = run.json();
        EXPECT_TRUE(result["found"].toBool());
        EXPECT_EQ(result["stop"].toString(), "budget");
        EXPECT_EQ(result["evaluations"].toDouble(), 2000);
        EXPECT_LE(result["feasible"].toDouble(), 2000);
        EXPECT_TRUE(run.err.contains("2000 evaluations of a budget of 2000")) << run.err.toStdString();
        const QJsonObject design = result["designs"].toArray().first().toObject();
        const QJsonObject values = design["values"].toObject();
        EXPECT_EQ(values["totalHouses"].toDouble(), best);

        // No norms are passed with --open, so the later check that norms are present and hold also
        // proves that the design file stores them.
        const QJsonObject reopened = Block({"--open", file});
        // The printed edits carry inputs only, so the norms are given again here.
        const QJsonObject typed = Block(kNorms + EditsOf(design["inputs"].toObject()));
        EXPECT_EQ(reopened["values"].toObject(), values);
        EXPECT_EQ(typed["values"].toObject(), values);
        ExpectNormsHold(reopened);
        ExpectNormsHold(typed);

        QFile rows(csv);
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        const Table written = ReadCsv(QString::fromUtf8(rows.readAll()));
        // The optimiser's columns must be the leading columns of the sweep's header. This is what
        // lets the index in houses, looked up in the sweep, be used on the optimiser's row as
        // well.
        EXPECT_EQ(written.header, all.header.mid(0, written.header.size()));
        // One row is expected in the second round too, which would hold two if the file were
        // appended to.
        ASSERT_EQ(written.rows.size(), 1u);
        EXPECT_EQ(written.rows[0][houses].toDouble(), best);
    }

    // The readable table names the edits and the figures.
    const Outcome table =
        Gridvale(QStringList{"optimise", "--maximise", "totalHouses", "--budget", "500"} + kNorms + kRanges);
    ASSERT_EQ(table.status, 0) << table.err.toStdString();
    // W5 is the first --vary option, so its edit is expected first, unlike in the JSON object,
    // where keys are sorted and N3 would lead.
    EXPECT_TRUE(table.out.startsWith("Best design for max:totalHouses, typed in by: --edit W5="))
        << table.out.toStdString();
    EXPECT_TRUE(table.out.contains(QRegularExpression("\n  totalHouses +Houses in all +[0-9]+\n")));
    EXPECT_TRUE(table.err.contains("stopped: the budget was spent"));
}

// A continuous range types the shortest text of its number; the design
// reopens with the figures reported.
TEST(OptimiseCommand, ContinuousRangesAndTargetsReopenAlike) {
    // Ranges without a STEP are continuous, and no norms are given, so only the distance to the
    // target ranks the designs.
    const Outcome run = Gridvale(
        {"optimise", "--vary", "W5=4:8", "--vary", "N5=4.5:6", "--target", "fsi=0.95", "--budget", "800", "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject design = run.json()["designs"].toArray().first().toObject();
    const QJsonObject inputs = design["inputs"].toObject();
    // A missing or unreadable input converts to 0 and so fails the lower bound below.
    const double w5 = inputs["W5"].toString().toDouble();
    EXPECT_GE(w5, 4);
    EXPECT_LE(w5, 8);
    EXPECT_EQ(Block(EditsOf(inputs))["values"].toObject(), design["values"].toObject());
    // As near as a 0.5 lattice of the same ranges comes, at least.
    const Table lattice = Sweep({}, {"--vary", "W5=4:8:0.5", "--vary", "N5=4.5:6:0.5"});
    double nearest = INFINITY;
    for (const QStringList& row : lattice.rows)
        nearest = std::min(nearest, std::fabs(row[lattice.Column("fsi")].toDouble() - 0.95));
    EXPECT_LE(std::fabs(design["values"].toObject()["fsi"].toDouble() - 0.95), nearest);
}

// The front: no design of it is beaten by one the sweep lists, each meets
// the norms and reopens alike, and the chart draws it.
TEST(OptimiseCommand, ParetoFrontIsUnbeatenAndDrawn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A step of 0.2 gives 21 * 21 * 6 * 4 = 10584 designs, which keeps the comparison of each
    // front row with each sweep row affordable.
    const QStringList ranges = {"--vary", "W5=4:8:0.2", "--vary", "N5=4:8:0.2",
                                "--vary", "W3=1:6:1",   "--vary", "N3=1:4:1"};
    const QString csv = dir.filePath("front.csv"), svg = dir.filePath("front.svg");
    const Outcome run = Gridvale(QStringList{"optimise", "--pareto", "max:totalHouses,min:prverharding", "--budget",
                                             "1500", "--out", csv, "--chart", svg} +
                                 kNorms + ranges);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("Front of ")) << run.out.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Table front = ReadCsv(QString::fromUtf8(file.readAll()));
    // With fewer than two designs there would be no trade-off to check.
    ASSERT_GE(front.rows.size(), 2u);
    const Table all = Sweep(kNorms, ranges);
    const int houses = all.Column("totalHouses"), paved = all.Column("prverharding");
    for (const QStringList& row : front.rows) {
        const double h = row[houses].toDouble(), p = row[paved].toDouble();
        for (const QStringList& other : all.rows) {
            const double oh = other[houses].toDouble(), op = other[paved].toDouble();
            // A design is beaten by one that is no worse in both goals and better in at least one.
            // Against 30 houses and 50 paved, a row of 30 and 49 beats it, but an equal row of 30
            // and 50 does not, so a front design may meet itself in the sweep.
            EXPECT_FALSE(oh >= h && op <= p && (oh > h || op < p)) << row.join(',').toStdString();
        }
    }
    // Only a sample is recomputed, since each takes a run of the program: ten rows give a step of
    // 3 and indexes 0, 3, 6 and 9. The minimum step of 1 keeps the loop moving when the front has
    // two rows and 2 / 3 is 0.
    for (size_t i = 0; i < front.rows.size(); i += std::max<size_t>(1, front.rows.size() / 3)) {
        QStringList edits;
        // Relies on the first four columns being the four varied inputs, with the cell names as
        // headers.
        for (int d = 0; d < 4; ++d) edits << "--edit" << front.header[d] + "=" + front.rows[i][d];
        const QJsonObject typed = Block(kNorms + edits);
        ExpectNormsHold(typed);
        EXPECT_EQ(typed["values"].toObject()["totalHouses"].toDouble(), front.rows[i][houses].toDouble());
        // Seventeen significant digits tell any two different doubles apart, so equal text means
        // the same number, and a failure prints the digits that differ.
        EXPECT_EQ(QString::number(typed["values"].toObject()["prverharding"].toDouble(), 'g', 17),
                  QString::number(front.rows[i][paved].toDouble(), 'g', 17));
    }
    QFile chart(svg);
    ASSERT_TRUE(chart.open(QIODevice::ReadOnly));
    EXPECT_TRUE(chart.readAll().contains("best designs"));
}

// The readable front reads back as the numbers --json gives, however many
// digits they take: its columns never run together.
TEST(OptimiseCommand, ParetoTableReadsBackAsNumbers) {
    const QStringList ranges = {"--vary", "W5=4:8:0.2", "--vary", "N5=4:8:0.2",
                                "--vary", "W3=1:6:1",   "--vary", "N3=1:4:1"};
    // In the order of the --pareto option below, which is also the order of the table's goal
    // columns.
    const QStringList goals = {"groengemiddeld", "prverharding", "fsi"};
    const QStringList args =
        QStringList{"optimise", "--pareto", "max:groengemiddeld,min:prverharding,max:fsi", "--budget", "1500"} +
        kNorms + ranges;
    const Outcome table = Gridvale(args);
    ASSERT_EQ(table.status, 0) << table.err.toStdString();
    // A second search with the same arguments, compared row by row with the first, so the command
    // must give the same designs in the same order each time. If this run failed, the size check
    // below would catch the empty array.
    const QJsonArray designs = Gridvale(args + QStringList{"--json"}).json()["designs"].toArray();
    ASSERT_GE(designs.size(), 2);
    const QStringList lines = table.out.split('\n');
    ASSERT_TRUE(lines[0].startsWith("Front of ")) << table.out.toStdString();
    const QStringList header{"W5", "N5", "W3", "N3"};
    EXPECT_EQ(lines[1].split(' ', Qt::SkipEmptyParts), header + goals);
    bool longNumbers = false;
    for (qsizetype i = 0; i < designs.size(); ++i) {
        const QStringList fields = lines[i + 2].split(' ', Qt::SkipEmptyParts);
        ASSERT_EQ(fields.size(), header.size() + goals.size()) << lines[i + 2].toStdString();
        const QJsonObject design = designs[i].toObject();
        for (qsizetype d = 0; d < header.size(); ++d)
            EXPECT_EQ(fields[d], design["inputs"].toObject()[header[d]].toString());
        for (qsizetype g = 0; g < goals.size(); ++g) {
            const QString& field = fields[header.size() + g];
            bool ok = false;
            EXPECT_EQ(field.toDouble(&ok), design["values"].toObject()[goals[g]].toDouble()) << field.toStdString();
            EXPECT_TRUE(ok) << field.toStdString();
            longNumbers = longNumbers || field.size() >= 17;
        }
    }
    // The case that ran together: numbers wider than a column of 18.
    EXPECT_TRUE(longNumbers);
}

// No design meets the norms: nothing is written, and the status says so
// whatever was asked for.
TEST(OptimiseCommand, SaysWhenNoDesignMeetsTheNorms) {
    QTemporaryDir dir;
    const QString design = dir.filePath("none.gridvale"), csv = dir.filePath("none.csv"),
                  chart = dir.filePath("none.svg");
    // Each way of asking for output is tried alone; the last entry asks for none and so gets the
    // readable form.
    const QStringList outputs[] = {
        {"--save-design", design}, {"--out", csv}, {"--chart", chart}, {"--out", "-"}, {"--json"}, {},
    };
    for (const QStringList& output : outputs) {
        SCOPED_TRACE(output.join(' ').toStdString());
        const Outcome run = Gridvale(
            QStringList{"optimise", "--norm", "gsi=:0.01", "--vary", "W5=4:8:0.1", "--maximise", "fsi"} + output);
        EXPECT_EQ(run.status, 3);
        EXPECT_TRUE(run.err.contains("no design met the norms; nothing was written")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("0 of them met the norms")) << run.err.toStdString();
        // JSON is still printed when nothing is found. Comparing with false directly, not through
        // toBool, makes a missing "found" entry fail.
        if (output.contains("--json"))
            EXPECT_EQ(run.json()["found"], false) << run.out.toStdString();
        else
            EXPECT_EQ(run.out, "");
    }
    // The runs share one folder, so a single look at the end covers them all, and the Hidden
    // filter also catches leftover dot files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// Arguments that follow "optimise", and a fragment that the error output must contain.
struct Refusal {
    QStringList args;
    const char* says;
};

TEST(OptimiseCommand, RefusesBadCommandLines) {
    // A valid range, so that a case built on it is refused for what is added to it.
    const QStringList vary = {"--vary", "W5=4:8:0.5"};
    const Refusal refusals[] = {
        {vary + QStringList{"--maximise", "houses"}, "--maximise houses: no figure of that name"},
        {vary + QStringList{"--target", "fsi"}, "expected FIGURE=VALUE"},
        {vary + QStringList{"--target", "nofigure=1"}, "no figure named nofigure"},
        {{"--vary", "W5=8:4", "--maximise", "fsi"}, "FROM must be below TO"},
        {{"--vary", "W5=4:8:-1", "--maximise", "fsi"}, "STEP leads away from TO"},
        {{"--vary", "W5=4", "--maximise", "fsi"}, "expected CELL=FROM:TO:STEP or CELL=FROM:TO"},
        {{"--vary", "W5=4:8", "--vary", "W5=1:2", "--maximise", "fsi"}, "--vary W5 is given twice"},
        {{"--maximise", "fsi"}, "needs at least one --vary"},
        {vary, "optimise needs a goal"},
        {vary + QStringList{"--maximise", "fsi", "--minimise", "gsi"}, "--maximise and --minimise are two goals"},
        {vary + QStringList{"--maximise", "fsi", "--pareto", "max:fsi,min:gsi"}, "are two goals"},
        {vary + QStringList{"--maximise", "fsi", "--maximise", "gsi"}, "--maximise"},
        {vary + QStringList{"--pareto", "max:fsi"}, "give two or three figures"},
        {vary + QStringList{"--pareto", "max:fsi,min:gsi,max:vvo,min:dichtheid"}, "give two or three figures"},
        {vary + QStringList{"--pareto", "fsi,gsi"}, "must start with max: or min:"},
        {vary + QStringList{"--pareto", "max:fsi,min:fsi"}, "fsi is named twice"},
        {vary + QStringList{"--pareto", "max:fsi,min:nothing"}, "no figure named nothing"},
        {vary + QStringList{"--pareto", "max:fsi,min:gsi", "--save-design", "x.gridvale"}, "--save-design keeps one"},
        {vary + QStringList{"--maximise", "fsi", "--budget", "0"}, "--budget 0: give a whole number"},
        {vary + QStringList{"--maximise", "fsi", "--budget", "1000000001"}, "from 1 to 1000000000"},
        {vary + QStringList{"--maximise", "fsi", "--budget", "many"}, "--budget many"},
        {vary + QStringList{"--maximise", "fsi", "--threads", "0"}, "--threads 0: give 1 to 1024"},
        {vary + QStringList{"--maximise", "fsi", "--seed", "-3"}, "--seed -3"},
        {vary + QStringList{"--maximise", "fsi", "--shard", "1/2"}, "--shard"},
    };
    for (const Refusal& r : refusals) {
        const Outcome run = Gridvale(QStringList{"optimise"} + r.args);
        // Status 2 marks a refused command line, distinct from the 3 given when a valid search
        // finds no design that meets the norms.
        EXPECT_EQ(run.status, 2) << r.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(r.says)))
            << r.args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, "");
    }
}

// Ctrl+C ends the search with status 130, and the best design so far is
// reported and kept.
TEST(OptimiseInterrupt, CtrlCReturnsTheBestSoFar) {
    QTemporaryDir dir;
    const QString file = dir.filePath("so-far.gridvale");
    // Gridvale() returns only once a run has ended, so a run that must be interrupted is started
    // as a process whose id can be signalled.
    QProcess optimise;
    optimise.setProgram(QStringLiteral(GRIDVALE_PROGRAM));
    optimise.setArguments({"optimise", "--vary", "W5=4:8", "--vary", "N5=4:8", "--vary", "W2=40:199", "--maximise",
                           "fsi", "--budget", "1000000000", "--json", "--save-design", file});
    optimise.start();
    ASSERT_TRUE(optimise.waitForStarted());
    // Gives the program time to start and evaluate at least one design; the budget of a thousand
    // million keeps it busy well beyond this.
    QThread::msleep(700);
    // Confirms that the process is still there before its id is used for the signal.
    ASSERT_EQ(optimise.state(), QProcess::Running);
    ASSERT_EQ(kill(static_cast<pid_t>(optimise.processId()), SIGINT), 0);
    ASSERT_TRUE(optimise.waitForFinished(60000));
    // An unhandled SIGINT would end the process as a crash, so a normal exit shows that the
    // program caught it. The code follows the shell convention of 128 plus the signal number, here
    // 128 + 2 = 130.
    EXPECT_EQ(optimise.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(optimise.exitCode(), 130);
    const QString err = QString::fromUtf8(optimise.readAllStandardError());
    EXPECT_TRUE(err.contains("stopped: interrupted")) << err.toStdString();
    // Standard output must be one complete JSON document even after the interrupt; otherwise
    // parsing yields an empty object and the checks below fail.
    const QJsonObject result = QJsonDocument::fromJson(optimise.readAllStandardOutput()).object();
    EXPECT_EQ(result["stop"].toString(), "interrupted");
    EXPECT_GT(result["evaluations"].toDouble(), 0);
    const QJsonObject design = result["designs"].toArray().first().toObject();
    EXPECT_EQ(Block({"--open", file})["values"].toObject(), design["values"].toObject());
}

}  // namespace
