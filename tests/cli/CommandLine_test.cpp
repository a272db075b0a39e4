/*
 * Drives the command line from outside: a test passes Gridvale() a list of arguments and checks
 * the Outcome, which holds the exit status, standard output and standard error, together with the
 * files left behind. Status 0 means the work was done, 1 that a file could not be read or written,
 * and 2 that the command line itself was refused. Design state is mostly read through --json,
 * often by comparing two runs that should agree or differ. Tests that write files use a fixture
 * that makes a temporary folder the current directory, so relative names land there. The expected
 * figures rely on a run without --open starting from the same built-in design.
 */
#include "cli/CommandLine.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "QtApp.h"
#include "RunGridvale.h"
#include "TestFiles.h"
#include "block/SummaryFigures.h"
#include "chart/DensityChart.h"
#include "render/DrawingExport.h"
#include "render/Sheet.h"
#include "screens/BlockScreen.h"
#include "screens/ChartData.h"
#include "screens/DrawingInfo.h"
#include "screens/MessageSink.h"
#include "screens/NetworksScreen.h"

namespace {

// Commands that write files run in a fresh directory.
class InTemporaryDirectory : public ::testing::Test {
protected:
    // The current directory belongs to the whole process, so the old one is kept for TearDown. A
    // fatal failure here makes GoogleTest skip the test body, which keeps a test from writing into
    // the directory the tests were started from.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    // TearDown runs before the members are destroyed, so the process has already left the folder
    // when QTemporaryDir deletes it, and the next test starts from the original directory.
    void TearDown() override { QDir::setCurrent(previous); }
    // Its destructor removes the folder with all its contents, so tests need not delete what they
    // write.
    QTemporaryDir dir;
    QString previous;
};

// No action options are given, so these figures pin down the start-up design that other tests
// count from, such as the 34 houses.
TEST(CommandLine, BlockJsonRightAfterStartUp) {
    const Outcome run = Gridvale({"block", "--json"});
    // Fatal, because the JSON checks below would only add noise after a failed run.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Kept in a file, it says what it is in its first bytes.
    EXPECT_TRUE(run.out.startsWith(R"({"format":"gridvale-block",)")) << run.out.left(80).toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(json["labels"].toObject()["Won"].toString(), "34");
    // Labels are formatted in the default locale, which may use a decimal comma, so the expected
    // text is built with QLocale instead of being written as "87.62".
    EXPECT_EQ(json["labels"].toObject()["verhardinggemiddeld"].toString(), QLocale().toString(87.62, 'f', 2));
    // Rows run from 0 to 30, so an index in the array is the row number itself. Row 0 holds the
    // column's heading, "left", and W31 is refused as a cell in the refusals test.
    EXPECT_EQ(json["cells"].toObject()["W"].toArray().size(), 31);
    EXPECT_EQ(json["cells"].toObject()["W"].toArray()[0].toString(), "left");
    // isNull() is false for a missing element, which Qt reports as undefined, so this also checks
    // that row 0 is present in the grid as an explicit null.
    EXPECT_TRUE(json["grid"].toObject()["N"].toArray()[0].isNull());
    // The values object carries plain JSON numbers, which need no locale, unlike the label texts
    // above.
    EXPECT_DOUBLE_EQ(json["values"].toObject()["VB"].toDouble(), 60);
    EXPECT_DOUBLE_EQ(json["values"].toObject()["oostbreedte"].toDouble(), 19);
    EXPECT_DOUBLE_EQ(json["values"].toObject()["parkingLeft"].toDouble(), 16);
    EXPECT_TRUE(json["messages"].toArray().isEmpty());
}

TEST(CommandLine, ActionsRunInTheOrderGiven) {
    // The scale click lasts only until the next edit.
    EXPECT_EQ(Gridvale({"block", "--scale", "--json"}).json()["labels"].toObject()["schaal"].toString(),
              QString("2500"));
    // This run and the next use the same two options in opposite order. An edit after --scale puts
    // the label back to 1000, while --scale after the edit leaves it at 2500.
    EXPECT_EQ(
        Gridvale({"block", "--scale", "--edit", "W3=2", "--json"}).json()["labels"].toObject()["schaal"].toString(),
        QString("1000"));
    EXPECT_EQ(
        Gridvale({"block", "--edit", "W3=2", "--scale", "--json"}).json()["labels"].toObject()["schaal"].toString(),
        QString("2500"));
}

TEST(CommandLine, DoubleClickShowsTheMessage) {
    const Outcome run = Gridvale({"block", "--dblclick", "W1=0", "--json"});
    // The message does not make the run a failure: the value is accepted, the status stays 0 and
    // the text is delivered in the JSON.
    ASSERT_EQ(run.status, 0);
    const QJsonArray messages = run.json()["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].toString().startsWith("The plot surface of the western block can not be 0 .\n"));
    // The zero took effect as well as raising the message: the houses drop from the 34 of the
    // start-up design to 6.
    EXPECT_EQ(run.json()["labels"].toObject()["Won"].toString(), "6");
}

TEST(CommandLine, DoubleClickWithoutTyping) {
    // W5 = 0 and W7 = 0 already: a double-click on the locked W8 applies the
    // empty width rule.
    const Outcome run = Gridvale({"block", "--edit", "W5=0", "--dblclick", "W8", "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The rule fills both rows from the one double-click: row 7 goes from 0 to 0.5, and row 8, the
    // cell clicked, reads 1.0.
    EXPECT_EQ(run.json()["cells"].toObject()["W"].toArray()[7].toString(), QLocale().toString(0.5, 'f', 2));
    EXPECT_EQ(run.json()["cells"].toObject()["W"].toArray()[8].toString(), QLocale().toString(1.0, 'f', 2));
}

TEST(CommandLine, LeaveStoresTheShownText) {
    // No text is typed here. Leaving the cell takes what it shows as its input, so N12 must read
    // 17.56 afterwards, in the locale's notation.
    const Outcome run = Gridvale({"block", "--leave", "N12", "--json"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.json()["cells"].toObject()["N"].toArray()[12].toString(), QLocale().toString(17.56, 'f', 2));
}

// One command line that must be refused, with a fragment that standard error has to contain.
// Matching a fragment leaves the rest of the wording free to change.
struct RefusedCase {
    QStringList args;
    const char* mentions;
};

TEST(CommandLine, RefusalsExitWithStatusTwoAndSayWhy) {
    // The rows cover text that is no number, a number too small to use, rows and columns that do
    // not exist, missing values, locked cells, and unknown options and commands. In the last row
    // both options are valid by themselves; it is refused for their order, since block actions
    // have to come before networks actions.
    const RefusedCase cases[] = {
        {{"block", "--edit", "W5=abc"}, "--edit W5=abc"},
        {{"block", "--edit", "W5=1e-307"}, "too small"},
        {{"block", "--edit", "W31=1"}, "W31"},
        {{"block", "--edit", "Q5=1"}, "Q5"},
        {{"block", "--edit", "W5"}, "CELL=TEXT"},
        {{"block", "--leave"}, "needs a value"},
        {{"block", "--edit", "W0=foo"}, "W(0) is locked"},
        {{"block", "--edit", "O8=5"}, "O(8) is locked"},
        {{"block", "--dblclick", "W29=1"}, "W(29) is locked"},
        {{"block", "--frobnicate"}, "--frobnicate"},
        {{"spreadsheet"}, "spreadsheet"},
        {{"networks", "--check", "9"}, "9"},
        {{"networks", "--press", "2:x"}, "N:B"},
        {{"networks", "--press", "1:o1"}, "level 1"},
        {{"networks", "--set", "W2=abc"}, "abc"},
        {{"networks", "--set", "O1=4"}, "locked"},
        {{"networks", "--check", "2", "--edit", "W3=3"}, "before"},
    };
    for (const auto& c : cases) {
        const Outcome run = Gridvale(c.args);
        // Non-fatal checks that print the arguments, so one wrong case is identified and the
        // remaining rows still run.
        EXPECT_EQ(run.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.mentions)) << run.err.toStdString();
        // Standard output must stay empty on a refusal, so a script that pipes it onward receives
        // nothing it could take for a result.
        EXPECT_TRUE(run.out.isEmpty()) << c.args.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpAndVersion) {
    const Outcome help = Gridvale({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--dblclick CELL=TEXT"));
    const Outcome version = Gridvale({"--version"});
    EXPECT_EQ(version.status, 0);
    // Just the program's name is fixed here, so a new version number does not break the test.
    EXPECT_TRUE(version.out.startsWith("gridvale "));
}

TEST(CommandLine, NetworksJsonSeatedOnTheShapedBlock) {
    // The block is shaped first by --edit, then the networks are seated on it and the "<" button
    // of level 3 is pressed. The checks below look for the effect of both.
    const Outcome run = Gridvale({"networks", "--edit", "W19=10", "--press", "3:<", "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    const QJsonArray levels = json["levels"].toArray();
    ASSERT_EQ(levels.size(), 30);
    // Levels are numbered from 1 but the array starts at 0, so levels[0] is level 1 and levels[2]
    // is level 3, the one pressed.
    const QJsonObject level1 = levels[0].toObject();
    EXPECT_EQ(level1["label"].toString(), "02Res.street(100m)");
    // The key has to be present with a null value; a missing key would be undefined, and isNull()
    // would be false. Level 2 below does have this button, with the caption "o".
    EXPECT_TRUE(level1["Command5"].isNull());
    // A wider left street widens the block's mesh.
    EXPECT_DOUBLE_EQ(level1["HorizontalMesh"].toDouble(), 62);
    const QJsonObject level3 = levels[2].toObject();
    // One press of "<" counts as one step to the left, and it also marks the level in black, the
    // same colour that --check gives.
    EXPECT_EQ(level3["StepsLeft"].toDouble(), 1);
    EXPECT_EQ(level3["LevelColour"].toArray(), (QJsonArray{0, 0, 0}));
    EXPECT_EQ(levels[1].toObject()["Command5"].toString(), "o");
    EXPECT_DOUBLE_EQ(json["ScaleDivisor"].toDouble(), 8.61);
    EXPECT_EQ(json["schaal"].toString(), "10000");
}

TEST_F(InTemporaryDirectory, PlanAndShapesFiles) {
    // --plan may be repeated in one command, and the ending of each name selects the format. The
    // --shapes option between the two must not disturb either.
    const Outcome run = Gridvale({"block", "--plan", "plan.png", "--shapes", "shapes.json", "--plan", "plan.svg"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists("plan.png"));
    EXPECT_TRUE(QFile::exists("plan.svg"));
    QFile shapes("shapes.json");
    ASSERT_TRUE(shapes.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(shapes.readAll()).object();
    // A loose lower bound: it proves the drawing was really exported without tying the test to an
    // exact number of shapes.
    EXPECT_GT(json["shapes"].toArray().size(), 100);
    // A name of no known format is a refused command line.
    EXPECT_EQ(Gridvale({"block", "--plan", "plan.gif"}).status, 2);
}

TEST_F(InTemporaryDirectory, SavesNumberAcrossOneCommand) {
    // Both saves happen in one run, so the second has to take the number after the first, 02 after
    // 01, instead of overwriting it.
    const Outcome run = Gridvale({"block", "--save", "--save"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists("01island.BMP"));
    EXPECT_TRUE(QFile::exists("02island.BMP"));
    EXPECT_TRUE(run.out.contains("02island.BMP and cumulative Allotments.xls saved in current directory."));
    QFile report("Allotments.xls");
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // The report file is cumulative. One report is 49 lines, each ended by a carriage return and
    // line feed, so two saves give 2 x 49 = 98 line ends.
    EXPECT_EQ(report.readAll().count("\r\n"), 98);
}

TEST_F(InTemporaryDirectory, FailedSaveGoesToStandardErrorWithStatusOne) {
    // A directory under the report's name makes opening it for writing fail for any user, while
    // permission bits would not stop a test run as root.
    ASSERT_TRUE(QDir().mkdir("Allotments.xls"));
    const Outcome run = Gridvale({"block", "--save", "--json"});
    // Status 1 and not 2: the command line was valid and the work failed. The success message must
    // not appear either.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Allotments.xls"));
    EXPECT_FALSE(run.out.contains("saved in current directory."));
}

TEST_F(InTemporaryDirectory, NetworksSave) {
    const Outcome run = Gridvale({"networks", "--label", "4", "--save"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists("01Gridvale.BMP"));
    // Saving networks writes the numbered bitmap alone; the allotments report belongs to saving a
    // block.
    EXPECT_FALSE(QFile::exists("Allotments.xls"));
}

TEST(CommandLine, TableModeShowsMessagesOnStandardError) {
    // Without --json the figures go to standard output as a table and messages go to standard
    // error, so redirecting the table to a file does not mix a message into it.
    const Outcome run = Gridvale({"block", "--dblclick", "W1=0"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("The plot surface of the western block can not be 0 ."));
    EXPECT_FALSE(run.out.contains("can not be 0"));
    EXPECT_TRUE(run.out.contains("Number of houses "));
    // Without a message, standard error stays empty.
    EXPECT_TRUE(Gridvale({"block", "--edit", "W3=3"}).err.isEmpty());
}

// Every figure of the summary is in the JSON twice: as shown and as a number.
TEST(CommandLine, JsonHoldsEverySummaryFigure) {
    const QJsonObject json = Gridvale({"block", "--json"}).json();
    const QJsonObject labels = json["labels"].toObject();
    const QJsonObject values = json["values"].toObject();
    // The list of figures supplies both the key and the number of decimals, so a figure added to
    // it is checked here without changing the test.
    for (const block::SummaryFigure& figure : block::kSummaryFigures) {
        ASSERT_TRUE(values[figure.key].isDouble()) << figure.key;
        // The label must be the number rounded to the figure's own decimals in the default locale.
        // A label taken from another figure, or rounded differently, fails here.
        EXPECT_EQ(labels[figure.key].toString(),
                  QLocale().toString(values[figure.key].toDouble(), 'f', figure.decimals))
            << figure.key;
    }
    // Density is houses divided by surface. The small tolerance allows for floating-point rounding
    // in the last digits.
    EXPECT_NEAR(values["dichtheid"].toDouble(), values["totalHouses"].toDouble() / values["totalSurface"].toDouble(),
                1e-9);
    // A block without houses has no per-house figures.
    const QJsonObject empty =
        Gridvale({"block", "--edit", "W2=0", "--edit", "O2=0", "--edit", "N2=0", "--edit", "Z2=0", "--json"})
            .json()["values"]
            .toObject();
    // Zero in row 2 of all four columns must bring the total to 0. This is fatal because the null
    // checks below mean nothing for a block that still has houses.
    ASSERT_EQ(empty["totalHouses"].toDouble(), 0);
    // A figure per house has no value with 0 houses, and the JSON says so with an explicit null,
    // not a missing key.
    EXPECT_TRUE(empty["uitgeefbaar"].isNull());
    // Both null and 0 are accepted for this figure; any other number fails.
    EXPECT_TRUE(empty["fsi"].isNull() || empty["fsi"].toDouble() == 0);
}

TEST_F(InTemporaryDirectory, ReportToAFileAndToStandardOutput) {
    // The same file is named twice with an edit between, so the second report must be added after
    // the first and show the edited design.
    Outcome run = Gridvale({"block", "--report", "r.xls", "--edit", "W3=3", "--report", "r.xls"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile report("r.xls");
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line, which is why the
    // expected texts end in "\r".
    const QList<QByteArray> lines = report.readAll().split('\n');
    // Two reports of 49 lines, plus the empty piece that split() returns after the last line feed:
    // 99 in all. The second report therefore starts at index 49.
    ASSERT_EQ(lines.size(), 2 * 49 + 1);
    // No save yet: both carry the number the next save would take.
    EXPECT_EQ(lines[0], "01island\r");
    EXPECT_EQ(lines[49], "01island\r");
    EXPECT_EQ(lines[19], "03 Number of storeys \t2.00\t2.00\t2.00\t2.00\r");
    // The same row in the second report: the first column has gone from 2.00 to 3.00 through W3=3,
    // while the first report above keeps its 2.00.
    EXPECT_EQ(lines[49 + 19], "03 Number of storeys \t3.00\t2.00\t2.00\t2.00\r");
    // Writing a report shows the next number without using it up: no bitmap is saved.
    EXPECT_FALSE(QFile::exists("01island.BMP"));

    // The name "-" stands for standard output, which then carries the report in place of the usual
    // table.
    run = Gridvale({"block", "--report", "-"});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith("01island\r\nm width\t"));
    EXPECT_FALSE(run.out.contains("Number of houses "));  // no table mixed into the report
}

TEST(CommandLine, NetworksResetUndoesTheNetworksActions) {
    const QJsonObject fresh = Gridvale({"networks", "--json"}).json();
    const QJsonObject reset =
        Gridvale({"networks", "--press", "3:v", "--set", "W2=4", "--label", "5", "--reset", "--json"}).json();
    // The whole JSON objects are compared, so anything that --press, --set or --label changed and
    // --reset failed to restore shows up, whichever field it is in.
    EXPECT_EQ(reset, fresh);
    // The reset seats on the block as the block actions left it.
    const QJsonObject shaped = Gridvale({"networks", "--edit", "W5=7", "--reset", "--json"}).json();
    EXPECT_NE(shaped["levels"].toArray()[0].toObject()["VerticalMesh"],
              fresh["levels"].toArray()[0].toObject()["VerticalMesh"]);
}

TEST(CommandLine, NetworksCanvasClickClearsTheMark) {
    // Takes the level number as the user types it, counted from 1, and turns it into an array
    // index.
    auto colourOf = [](const QJsonObject& json, int level) {
        return json["levels"].toArray()[level - 1].toObject()["LevelColour"].toArray();
    };
    const QJsonObject marked = Gridvale({"networks", "--check", "3", "--json"}).json();
    // The two runs differ only in --canvas, so a difference in colour comes from the canvas click.
    const QJsonObject cleared = Gridvale({"networks", "--check", "3", "--canvas", "--json"}).json();
    EXPECT_EQ(colourOf(marked, 3), (QJsonArray{0, 0, 0}));
    EXPECT_NE(colourOf(cleared, 3), (QJsonArray{0, 0, 0}));
    // The click removes the black mark but not the check itself: Check1 of level 3 is still 1.
    EXPECT_EQ(cleared["levels"].toArray()[2].toObject()["Check1"], 1);
}

TEST(CommandLine, NetworksLockedCellsAreRefused) {
    // Cells in row 1 of two different columns, each tried in its own run, so one refusal cannot
    // hide the other.
    for (const char* cell : {"O1=3", "Z1=3"}) {
        const Outcome run = Gridvale({"networks", "--set", cell});
        EXPECT_EQ(run.status, 2) << cell;
        EXPECT_TRUE(run.err.contains("is locked")) << run.err.toStdString();
    }
    // W(1) takes typing in the window and reads none of it: refused here
    // rather than passed over in silence.
    const Outcome mesh = Gridvale({"networks", "--set", "W1=3"});
    EXPECT_EQ(mesh.status, 2);
    EXPECT_TRUE(mesh.err.contains("W(1) shows the block's mesh")) << mesh.err.toStdString();
}

// A --shapes file that cannot be written whole leaves the earlier one as it
// was and says why.
TEST_F(InTemporaryDirectory, FailedShapesKeepTheEarlierFile) {
    // Its text is compared byte for byte below, so even a partly replaced file would be noticed.
    WriteAll("shapes.json", "{\"earlier\": true}");
    Outcome run;
    {
        // The exported shapes need more than 1000 bytes, so the write breaks off partway. The
        // braces end the limit before the checks, so it covers nothing but this run.
        FileSizeLimit limit(1000);
        run = Gridvale({"block", "--shapes", "shapes.json"});
    }
    EXPECT_EQ(run.status, 1);
    // The reason is built with strerror() for EFBIG, the error for a file that grows past the
    // limit, so the expected text follows the platform's own wording.
    EXPECT_TRUE(run.err.contains(QStringLiteral("shapes.json could not be written: ") + std::strerror(EFBIG)))
        << run.err.toStdString();
    EXPECT_EQ(ReadAll("shapes.json"), "{\"earlier\": true}");
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // caught.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"shapes.json"});
}

// A pipe would hold the command until something reads it: it is refused,
// named, and left a pipe.
TEST_F(InTemporaryDirectory, OutputsRefuseAPipe) {
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    for (const char* option : {"--report", "--shapes"}) {
        // Made anew for each option, so a Qt warning caught in one pass cannot count against the
        // next.
        QtMessages qt;
        Outcome run;
        {
            // With a reader at the other end, a command that did open the pipe could finish and
            // fail the checks below instead of hanging the test. The braces end the reader before
            // those checks.
            PipeDrainer drainer("pipe");
            run = Gridvale({"block", option, "pipe"});
        }
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_TRUE(run.err.contains("pipe")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("not a plain file")) << run.err.toStdString();
        EXPECT_TRUE(qt.messages().isEmpty()) << qt.messages().join('\n').toStdString() << option;
        // The word struct is needed because stat is also the name of the function called on the
        // next line.
        struct stat info {};
        ASSERT_EQ(stat("pipe", &info), 0);
        // Writing to a temporary file and renaming it over the target would leave a plain file
        // here, so the type is checked as well as the refusal.
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << option;
    }
}

// Devices are written straight: /dev/null takes anything without a word,
// /dev/full says the disk is full.
TEST_F(InTemporaryDirectory, OutputsToDevices) {
    // For status 0, err is the whole of standard error, which must be empty; for other statuses it
    // is a fragment to be found in it.
    struct Case {
        QStringList args;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {{"block", "--report", "/dev/null"}, 0, ""},
        {{"block", "--shapes", "/dev/null"}, 0, ""},
        {{"block", "--shapes", "/dev/full"}, 1, "/dev/full could not be written: No space left on device"},
        {{"block", "--report", "/dev/full"}, 1, "/dev/full: No space left on device"},
    };
    for (const Case& c : cases) {
        QtMessages qt;
        const Outcome run = Gridvale(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString();
        // The two cases need different checks, because contains("") is true for any text and would
        // let an unexpected warning pass.
        if (c.status == 0)
            EXPECT_EQ(run.err, "") << c.args.join(' ').toStdString();
        else
            EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
        EXPECT_TRUE(qt.messages().isEmpty())
            << qt.messages().join('\n').toStdString() << c.args.join(' ').toStdString();
    }
    // Writing to a device must not leave a file behind in the current folder, not even a hidden
    // one.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList());
}

// --report carries the number of the command's last save, or the number the
// next save would take, counting the bitmaps already in the folder.
TEST_F(InTemporaryDirectory, ReportNumberFollowsTheFolder) {
    // The files already in the folder, the command to run there, and the one number line the
    // report must carry.
    struct Case {
        QStringList before;
        QStringList args;
        const char* header;
    };
    // Bitmaps of both kinds share one numbering, and the highest counts: with 05island and
    // 11Gridvale present the next number is 12. A save in the same command takes a number and the
    // report repeats it, so after 05 one save gives 06 and two saves give 07, not 08.
    const Case cases[] = {
        {{}, {"block", "--report", "-"}, "01island"},
        {{"05island.BMP"}, {"block", "--report", "-"}, "06island"},
        {{"05island.BMP", "11Gridvale.BMP"}, {"block", "--report", "-"}, "12island"},
        {{"05island.BMP"}, {"block", "--save", "--report", "-"}, "06island"},
        {{"05island.BMP"}, {"block", "--save", "--save", "--report", "-"}, "07island"},
        {{"08island.BMP", "09Gridvale.BMP"}, {"block", "--save", "--report", "-"}, "10island"},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, since files from an earlier case would change the
        // numbering. TearDown still returns to the directory kept by the fixture.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        // The contents are no real bitmap, because numbering goes by the file names. They serve to
        // show afterwards that the files were not overwritten.
        for (const QString& name : c.before) WriteAll(name, "picture");
        const Outcome run = Gridvale(c.args);
        const std::string what = c.args.join(' ').toStdString();
        ASSERT_EQ(run.status, 0) << what << ": " << run.err.toStdString();
        // Keeps the lines that consist of digits and "island" alone. The message of a save, such
        // as "06island.BMP and cumulative ...", is dropped because more text follows.
        const QStringList headers =
            run.out.split(QRegularExpression("[\r\n]+")).filter(QRegularExpression("^[0-9]+island$"));
        // All headers found are joined, so a second one, or none at all, fails the comparison too.
        EXPECT_EQ(headers.join(' ').toStdString(), c.header) << what;
        for (const QString& name : c.before) EXPECT_EQ(ReadAll(name), "picture") << name.toStdString();
    }
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the drawing export tests a suite name of their own, by
// which they can be selected together.
class ExportCommandLine : public InTemporaryDirectory {};

TEST_F(ExportCommandLine, PlanWritesPdfAndDxfWithTheirPaper) {
    struct Case {
        QStringList args;
        const char* file;
        QByteArray magic;
    };
    // The rows also vary how the options are written: paper names and file endings in either case,
    // --paper with a space or an equals sign, and --paper before or after the --plan it applies
    // to.
    const std::array<Case, 4> cases{{
        {{"block", "--plan", "p.pdf"}, "p.pdf", "%PDF"},
        {{"block", "--paper", "a3", "--landscape", "--plan", "q.PDF"}, "q.PDF", "%PDF"},
        {{"block", "--plan", "p.dxf"}, "p.dxf", "SECTION\n  2\nHEADER"},
        {{"networks", "--label", "4", "--plan", "n.pdf", "--paper=A4"}, "n.pdf", "%PDF"},
    }};
    for (const Case& c : cases) {
        const Outcome run = Gridvale(c.args);
        EXPECT_EQ(run.status, 0) << c.file << run.err.toStdString();
        QFile file(c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        // Searched for within the first 64 bytes instead of at the very start, because a DXF file
        // has a group code line before its first SECTION.
        EXPECT_TRUE(file.read(64).contains(c.magic)) << c.file;
    }
}

// Each figure of the title block, read back from the PDF's text, is the
// figure its caption names, as --json gives it: captions that name several
// figures give them in the caption's order.
TEST_F(ExportCommandLine, PdfTitleBlockFiguresStandUnderTheirOwnCaptions) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    struct Caption {
        const char* caption;
        std::vector<const char*> keys;
    };
    const std::vector<Caption> captions = {
        {"number of houses", {"Won"}},
        {"houses/ha density(island)", {"dichtheid"}},
        {"FSI(island)", {"fsi"}},
        {"m lenght", {"maaslengte"}},
        {"m width", {"maasbreedte"}},
        {"ha surface", {"oppervlak"}},
        {"parking lots/house", {"parkeerplaatsengemiddeld"}},
        {"m2/house for sale", {"uitgeefbaar"}},
        {"m2/house green", {"groengemiddeld"}},
        {"m2/house pavement", {"verhardinggemiddeld"}},
        {"% sale/pavement/green", {"pruitgeefbaar", "prverharding", "prgroen"}},
    };
    // The start-up design and an edited one are both checked. Two figures that happen to be equal
    // in one design could be swapped unnoticed if it were the only one.
    for (const QStringList& edits :
         {QStringList{}, QStringList{"--edit", "W3=3", "--edit", "N2=40", "--edit", "O2=30"}}) {
        SCOPED_TRACE(edits.join(' ').toStdString());
        // The drawing and the JSON come from a single run, so both describe the same state of the
        // design.
        const Outcome run = Gridvale(QStringList{"block"} + edits + QStringList{"--plan", "t.pdf", "--json"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject values = run.json()["values"].toObject();
        QProcess pdftotext;
        // -layout keeps a caption and its figures on one text line as on the page, and "-" sends
        // the text to standard output.
        pdftotext.start("pdftotext", {"-layout", "t.pdf", "-"});
        ASSERT_TRUE(pdftotext.waitForFinished());
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const Caption& c : captions) {
            SCOPED_TRACE(c.caption);
            // The figures follow their caption up to two spaces or the line's end.
            const QRegularExpression figures(
                QRegularExpression::escape(c.caption) + R"( +(-?[0-9.]+(?: / -?[0-9.]+)*)(?:  |$))",
                QRegularExpression::MultilineOption);
            const QRegularExpressionMatch match = figures.match(text);
            ASSERT_TRUE(match.hasMatch()) << text.toStdString();
            const QStringList shown = match.captured(1).split(" / ");
            // Fatal, because the loop below uses the index of a key to pick the shown figure; with
            // fewer figures than keys it would read past the end.
            ASSERT_EQ(shown.size(), static_cast<qsizetype>(c.keys.size())) << match.captured(0).toStdString();
            for (std::size_t i = 0; i < c.keys.size(); ++i) {
                // Counts the digits after the point: "87.62" has 5 characters with the point at
                // index 2, so 5 - 2 - 1 = 2. A figure without a point has none.
                const int decimals = shown[i].contains('.') ? shown[i].size() - shown[i].indexOf('.') - 1 : 0;
                const double value = values[c.keys[i]].toDouble();
                // Rounding may move a shown figure by half a unit in its last place: 0.005 with
                // two decimals, 0.5 for a whole number. The extra 1e-9 covers floating-point noise
                // at exactly half.
                EXPECT_LE(std::fabs(shown[i].toDouble() - value), 0.5 * std::pow(10.0, -decimals) + 1e-9)
                    << c.keys[i] << ": the PDF shows " << shown[i].toStdString() << ", --json has " << value;
            }
        }
    }
}

TEST_F(ExportCommandLine, UnknownEndingOrPaperIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        QStringList args;
        const char* why;
    };
    // Two rows place a valid --save ahead of the wrong option. No file may appear even so, which
    // shows that the whole command line is checked before its first action runs.
    const std::array<Case, 3> cases{{
        {{"block", "--save", "--plan", "p.gif"}, ".bmp, .png, .svg, .pdf or .dxf"},
        {{"networks", "--plan", "n"}, ".bmp, .png, .svg, .pdf or .dxf"},
        {{"block", "--save", "--paper", "A5", "--plan", "p.pdf"}, "A4 or A3"},
    }};
    for (const Case& c : cases) {
        const Outcome run = Gridvale(c.args);
        EXPECT_EQ(run.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.why)) << run.err.toStdString();
        EXPECT_TRUE(QDir::current().entryList(QDir::Files).isEmpty()) << c.args.join(' ').toStdString();
    }
}

// A PDF whose paper cannot hold the plan at its scale is a wrong command
// line: refused before any drawing is written, with what would fit.
TEST_F(ExportCommandLine, PaperThatCannotHoldThePlanIsRefusedBeforeAnyDrawingIsWritten) {
    // A block made too long for A4; the rows below hold only the options that follow these edits.
    const QStringList longBlock{"block", "--edit", "W5=2", "--edit", "O5=2", "--edit", "W6=230"};
    struct Case {
        QStringList args;
        int status;
        const char* why;  // in the refusal; nothing for a file written
    };
    // The first row asks for a PNG before the PDF, and that PNG must not be written either. The
    // last row takes the advice given in the refusals, 1 : 2500 on A3 portrait, and succeeds, so
    // the advice itself is tested.
    const Case cases[] = {
        {{"--plan", "a.png", "--plan", "p.pdf"},
         2,
         "A4 portrait leaves 190 x 206 mm for it; at 1 : 2500 it fits on A3 portrait"},
        {{"--scale", "--plan", "p.pdf", "--landscape"}, 2, "A4 landscape leaves"},
        {{"--scale", "--plan", "p.pdf"},
         2,
         "at 1 : 2500, and A4 portrait leaves 190 x 206 mm for it; it fits on A3 portrait"},
        {{"--plan", "p.pdf", "--paper", "A3"}, 2, "at 1 : 2500 it fits on A3 portrait"},
        {{"--scale", "--plan", "p.pdf", "--paper", "A3"}, 0, nullptr},
    };
    for (const Case& c : cases) {
        const QStringList args = longBlock + c.args;
        SCOPED_TRACE(args.join(' ').toStdString());
        // All rows share the fixture's one folder, so files from the row before are removed;
        // otherwise the check for an empty folder would see them.
        for (const QString& file : QDir::current().entryList(QDir::Files)) QFile::remove(file);
        const Outcome run = Gridvale(args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        // A null fragment marks the row that succeeds, where the PDF has to exist instead.
        if (c.why) {
            EXPECT_TRUE(run.err.contains(QStringLiteral("p.pdf"))) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.why))) << run.err.toStdString();
            EXPECT_TRUE(QDir::current().entryList(QDir::Files).isEmpty());
        } else {
            EXPECT_TRUE(QFileInfo::exists(QStringLiteral("p.pdf")));
        }
    }
}

TEST_F(ExportCommandLine, DpiOutOfRangeOrWithoutAPictureIsRefused) {
    struct Case {
        QStringList args;
        const char* why;
    };
    // 35 and 2401 lie just outside the accepted range of 36 to 2400. The other rows give a value
    // that is no whole number, a resolution with no PNG or BMP output to use it, or the option
    // twice. The numbered bitmap of --save does not count as such an output.
    const Case cases[] = {
        {{"block", "--plan", "p.png", "--dpi", "35"}, "--dpi 35: the resolution is a whole number"},
        {{"block", "--plan", "p.png", "--dpi", "2401"}, "from 36 to 2400"},
        {{"block", "--plan", "p.png", "--dpi", "300.5"}, "whole number"},
        {{"block", "--plan", "p.png", "--dpi=abc"}, "--dpi abc"},
        {{"block", "--plan", "p.png", "--dpi", ""}, "whole number"},
        {{"block", "--plan", "p.pdf", "--dpi", "300"}, "PNG or BMP"},
        {{"block", "--save", "--dpi", "300"}, "PNG or BMP"},
        {{"networks", "--plan", "n.svg", "--dpi", "300"}, "PNG or BMP"},
        {{"sweep", "--vary", "W3=1:2:1", "--out", "v.csv", "--dpi", "300"}, "PNG or BMP"},
        {{"block", "--plan", "p.png", "--dpi", "300", "--dpi", "150"}, "--dpi is given twice"},
    };
    for (const Case& c : cases) {
        const Outcome run = Gridvale(c.args);
        EXPECT_EQ(run.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.why)) << run.err.toStdString();
        EXPECT_TRUE(QDir::current().entryList(QDir::Files).isEmpty()) << c.args.join(' ').toStdString();
    }
}

// --dpi counts dots per inch of paper at the drawing's scale: a PNG or BMP
// is its sheet's paper size in those pixels, a chart its canvas's.
TEST_F(ExportCommandLine, DpiSetsThePicturesPixels) {
    // The same screens are built here in the test, so the expected paper sizes come from the
    // drawing code and not from fixed pixel counts. The block is loaded before the networks are
    // activated, because they take its model.
    screens::RecordingMessageSink messages;
    const screens::NumberText numbers(QLocale::c());
    screens::BlockScreen block(messages, numbers);
    block.Load();
    screens::NetworksScreen networks(numbers);
    networks.Activate(block.Model());
    const canvas::Canvas chart = chart::DrawDensityChart(screens::DesignChartData(block));
    struct Case {
        QStringList args;
        const char* file;
        QSizeF paperMm;
        int dpi;
    };
    // The sheet's size is in canvas units; multiplied by the paper length of one unit it gives
    // millimetres of paper.
    const auto paper = [](const canvas::Canvas& canvas, const screens::DrawingInfo& info) {
        return render::MakeSheet(canvas, info).size * render::PaperPerCanvas(info);
    };
    const Case cases[] = {
        {{"block", "--plan", "p.png", "--dpi", "300"},
         "p.png",
         paper(block.Picture1(), screens::BlockDrawingInfo(block)),
         300},
        {{"block", "--dpi=72", "--plan", "p.bmp"},
         "p.bmp",
         paper(block.Picture1(), screens::BlockDrawingInfo(block)),
         72},
        {{"networks", "--plan", "n.png", "--dpi", "150"},
         "n.png",
         paper(networks.Picture1(), screens::NetworksDrawingInfo(networks)),
         150},
        {{"block", "--chart", "c.png", "--dpi", "200"}, "c.png", paper(chart, screens::ChartDrawingInfo(block)), 200},
    };
    for (const Case& c : cases) {
        const Outcome run = Gridvale(c.args);
        ASSERT_EQ(run.status, 0) << c.args.join(' ').toStdString() << run.err.toStdString();
        const QImage image(c.file);
        ASSERT_FALSE(image.isNull()) << c.file;
        // 25.4 mm make an inch, so a sheet 127 mm wide at 200 dpi is 127 x 200 / 25.4 = 1000
        // pixels. Other sizes are rounded to the nearest pixel.
        EXPECT_EQ(image.width(), std::lround(c.paperMm.width() * c.dpi / 25.4)) << c.file;
        EXPECT_EQ(image.height(), std::lround(c.paperMm.height() * c.dpi / 25.4)) << c.file;
    }
}

TEST(CommandLineUsage, NamesTheDrawingFormatsAndPaper) {
    // Checks fragments of the help text, so the sentences around the options can be reworded
    // freely.
    const QString usage = cli::UsageText();
    EXPECT_TRUE(usage.contains(".pdf or .dxf"));
    EXPECT_TRUE(usage.contains("--paper A4|A3"));
    EXPECT_TRUE(usage.contains("--landscape"));
    EXPECT_TRUE(usage.contains("--dpi N"));
}

TEST_F(InTemporaryDirectory, DesignsKeptAndOpenedFromTheCommandLine) {
    const Outcome saved = Gridvale({"block", "--edit", "W3=3", "--scale", "--save-design", "a.gridvale", "--json"});
    ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
    const Outcome opened = Gridvale({"block", "--open", "a.gridvale", "--json"});
    ASSERT_EQ(opened.status, 0) << opened.err.toStdString();
    // Everything in the JSON has to survive the round trip, including the clicked scale, which a
    // later edit would have reset.
    EXPECT_EQ(opened.json(), saved.json());
    // Further actions give what they give on the unsaved design.
    EXPECT_EQ(Gridvale({"block", "--open", "a.gridvale", "--edit", "N5=6", "--json"}).json(),
              Gridvale({"block", "--edit", "W3=3", "--scale", "--edit", "N5=6", "--json"}).json());

    // The format name is right and the version is not accepted, so the refusal comes from the
    // version and not from unreadable JSON.
    WriteAll("bad.gridvale", "{\"format\": \"gridvale-design\", \"version\": 9}");
    const Outcome refused = Gridvale({"block", "--open", "bad.gridvale", "--json"});
    // A file that cannot be opened as a design gives status 1, and although --json was asked for,
    // nothing goes to standard output.
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("bad.gridvale")) << refused.err.toStdString();
    EXPECT_TRUE(refused.out.isEmpty());
}

TEST_F(InTemporaryDirectory, CompareShowsTheInputsThatDifferAndEveryFigure) {
    ASSERT_EQ(Gridvale({"block", "--save-design", "a.gridvale"}).status, 0);
    ASSERT_EQ(Gridvale({"block", "--edit", "W5=5.4", "--edit", "N3=3", "--save-design", "b.gridvale"}).status, 0);
    // The expected figures come from runs that repeat the edits without opening a design, so they
    // do not depend on the files being compared.
    const QJsonObject a = Gridvale({"block", "--json"}).json()["values"].toObject();
    const QJsonObject b =
        Gridvale({"block", "--edit", "W5=5.4", "--edit", "N3=3", "--json"}).json()["values"].toObject();

    const Outcome run = Gridvale({"compare", "a.gridvale", "b.gridvale", "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    QStringList cells;
    for (const QJsonValue& input : json["inputs"].toArray()) cells << input.toObject()["cell"].toString();
    // Just the two edited cells are listed, left column first; inputs that are equal in both
    // designs are left out.
    EXPECT_EQ(cells, (QStringList{"W(5)", "N(3)"}));
    const QJsonArray figures = json["figures"].toArray();
    EXPECT_EQ(figures.size(), a.size());
    for (const QJsonValue& entry : figures) {
        const QJsonObject figure = entry.toObject();
        const QString key = figure["key"].toString();
        const QJsonArray values = figure["values"].toArray();
        // Values stand in the order the files were named. Comparing them as JSON values lets a
        // null match a null.
        EXPECT_EQ(values[0], a[key]) << key.toStdString();
        EXPECT_EQ(values[1], b[key]) << key.toStdString();
        // A difference exists only where both designs have a number. Entry 1 is the second file
        // minus the first.
        if (a[key].isDouble() && b[key].isDouble()) {
            EXPECT_DOUBLE_EQ(figure["differences"].toArray()[1].toDouble(), b[key].toDouble() - a[key].toDouble());
        }
    }

    const Outcome csv = Gridvale({"compare", "a.gridvale", "b.gridvale", "--csv"});
    ASSERT_EQ(csv.status, 0);
    EXPECT_TRUE(csv.out.startsWith("name,a.gridvale,b.gridvale,difference b.gridvale\r\n"));
    // The leading line end ties the match to the start of a row: 5 in the first file, 5.4 in the
    // second, and 0.4 between them.
    EXPECT_TRUE(csv.out.contains("\r\nW(5),5,5.4,0.4"));
    const Outcome table = Gridvale({"compare", "a.gridvale", "b.gridvale"});
    EXPECT_TRUE(table.out.contains("W(5) (05 House width(m), left)"));

    // Naming one file is a wrong command line, status 2; naming a file that is not there is a
    // failure to read it, status 1.
    EXPECT_EQ(Gridvale({"compare", "a.gridvale"}).status, 2);
    EXPECT_EQ(Gridvale({"compare", "a.gridvale", "missing.gridvale"}).status, 1);
}

// The readable table shows what a planner compares, by caption and unit in
// the report's order, counts whole, which way the difference goes; --all
// adds the rest, and no figure shows twice.
TEST_F(InTemporaryDirectory, CompareTableShowsWhatAPlannerCompares) {
    ASSERT_EQ(Gridvale({"block", "--save-design", "a.gridvale"}).status, 0);
    ASSERT_EQ(Gridvale({"block", "--edit", "W3=3", "--edit", "N3=3", "--save-design", "b.gridvale"}).status, 0);
    // The house count of the edited design is read from its JSON, so the test does not repeat a
    // figure worked out elsewhere.
    const double houses =
        Gridvale({"block", "--open", "b.gridvale", "--json"}).json()["values"].toObject()["totalHouses"].toDouble();
    const QStringList lines = Gridvale({"compare", "a.gridvale", "b.gridvale"}).out.split('\n');
    ASSERT_GT(lines.size(), 5);
    EXPECT_EQ(lines[0].split(' ', Qt::SkipEmptyParts), (QStringList{"A:", "a.gridvale", "B:", "b.gridvale", "B", "-", "A"}));
    EXPECT_EQ(lines[1], "Figures:");
    // The caption column is 44 characters wide. Cutting it off leaves the numbers, and skipping
    // empty parts removes the padding between them.
    auto cells = [](const QString& line) { return line.mid(44).split(' ', Qt::SkipEmptyParts); };
    EXPECT_TRUE(lines[2].startsWith("  Surface, width (m) ")) << lines[2].toStdString();
    const QStringList won = lines.filter(QRegularExpression("^  Number of houses "));
    ASSERT_EQ(won.size(), 1);
    // The table writes a plus sign before a rise, as this row expects, so the edits must give more
    // than the 34 houses of the start-up design.
    EXPECT_EQ(cells(won[0]), (QStringList{"34", QString::number(houses), "+" + QString::number(houses - 34)}));
    // The word boundary stops a short name such as "VA" from matching the start of a longer
    // caption.
    for (const char* internal : {"Drawing scale factor", "Houses in all", "Mesh length", "VA", "totalHouses"})
        EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^  %1\\b").arg(internal))).isEmpty()) << internal;
    // The count is exact, so adding or removing a figure that is shown only with --all means
    // changing it here.
    EXPECT_TRUE(lines.contains(QStringLiteral("(31 more figures: compare --all shows them)")))
        << lines.join('\n').toStdString();

    const QStringList all = Gridvale({"compare", "a.gridvale", "b.gridvale", "--all"}).out.split('\n');
    ASSERT_TRUE(all.contains("More figures:"));
    const QStringList perLot = all.filter(QRegularExpression("^  Houses per lot, left "));
    ASSERT_EQ(perLot.size(), 1);
    // Raising W3 from 2 to 3 takes the houses per lot on the left from 1 to 2. This row is
    // expected in the --all table.
    EXPECT_EQ(cells(perLot[0]), (QStringList{"1", "2", "+1"}));
    EXPECT_EQ(all.filter(QRegularExpression("^  Drawing scale factor ")).size(), 1);
    // Rows are recognised by their indent of two spaces. A set drops duplicates, so its size
    // equals the list's only when no caption occurs twice.
    QStringList captions;
    for (const QString& line : all)
        if (line.startsWith("  ")) captions << line.left(44).trimmed();
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), captions.size()) << captions.join('\n').toStdString();
    // The data keep every figure under its key; --all is for the table.
    EXPECT_EQ(Gridvale({"compare", "a.gridvale", "b.gridvale", "--all", "--json"}).status, 2);
    EXPECT_EQ(Gridvale({"compare", "a.gridvale", "b.gridvale", "--all", "--all"}).status, 2);
}

}  // namespace
