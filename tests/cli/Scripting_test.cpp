// What a script running gridvale relies on: one document on standard
// output, messages on standard error, and one rule for the exit status.
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <random>

#include "CsvFields.h"
#include "QtApp.h"
#include "RunGridvale.h"
#include "TestFiles.h"
#include "block/BlockRows.h"
#include "block/BlockValues.h"
#include "screens/NumberText.h"

namespace {

// What standard output must hold.
enum class Out {
    // Asked of every case that ends with status 1 or 2, and of a successful sweep that sends its
    // rows elsewhere.
    Nothing,
    Json,    // one JSON object, and nothing after it
    Csv,     // an RFC 4180 table: a header and rows of as many fields
    Report,  // whole reports, as Allotments.xls holds them
    Table,   // the readable table
    // Recognised by its first word, "Usage".
    Help,
};

// One command line and what must come of it. The last member has a default, so the rows that need
// no limit leave it out.
struct Case {
    // Without the name of the program; the command comes first.
    QStringList args;
    int status;
    Out out;
    // What standard error must hold; empty when it must stay empty.
    std::string err;
    // Room left on the disk for one file, in bytes; 0 for plenty.
    rlim_t room = 0;
};

// A write beyond a process's file size limit fails with EFBIG. Taking the words from strerror
// spares the test from spelling out a text that differs between systems.
std::string FileTooLarge() {
    return std::strerror(EFBIG);
}

// Why the text is not what out asks for; empty when it is.
QString Mismatch(Out out, const QString& text) {
    // Each branch returns the first reason it finds. The checks look at the form of the text, not
    // at its figures, so they hold for any design.
    switch (out) {
        case Out::Nothing: return text.isEmpty() ? QString() : QStringLiteral("standard output is not empty");
        case Out::Json: {
            QJsonParseError error{};
            const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8(), &error);
            // fromJson reports anything but white space after the document as an error, so a
            // second document or a stray message on standard output fails here.
            if (error.error != QJsonParseError::NoError) return QStringLiteral("no JSON: ") + error.errorString();
            return json.isObject() ? QString() : QStringLiteral("no JSON object");
        }
        case Out::Csv: {
            QStringList rows = text.split(QStringLiteral("\r\n"));
            // A text that ends in CRLF leaves an empty last piece after the split, so a header and
            // one row give three pieces. Fewer means there are no rows, and a last piece with text
            // in it means the end was cut off.
            if (rows.size() < 3 || !rows.last().isEmpty()) return QStringLiteral("no CSV rows ended by CRLF");
            rows.removeLast();
            // The header sets the width for all rows. The split above takes each CRLF as the end
            // of a row, so this check suits tables whose fields hold no line breaks.
            const size_t fields = CsvFields(rows.first().toStdString()).size();
            for (const QString& row : rows)
                if (CsvFields(row.toStdString()).size() != fields || row.contains('\n'))
                    return QStringLiteral("a row of another width: ") + row;
            // One column would also be the result of text without any separator, which is no
            // table.
            return fields > 1 ? QString() : QStringLiteral("a table of one column");
        }
        case Out::Report: {
            // A report is 49 lines. One gives 50 pieces with the empty one after the last CRLF,
            // two give 99, and (99 - 1) % 49 is 0; a report cut short or a stray line breaks the
            // count.
            const QStringList lines = text.split(QStringLiteral("\r\n"));
            if (lines.size() < 50 || (lines.size() - 1) % 49 != 0 || !lines.last().isEmpty())
                return QStringLiteral("not whole reports");
            // Steps from one report to the next, at pieces 0, 49, 98 and so on, and stops short of
            // the empty last piece. Each report must open with a number directly followed by
            // "island".
            for (qsizetype i = 0; i + 1 < lines.size(); i += 49)
                if (!QRegularExpression(QStringLiteral("^[0-9]+island$")).match(lines[i]).hasMatch())
                    return QStringLiteral("a report starts with ") + lines[i];
            return {};
        }
        case Out::Table:
            // The test for "{" keeps JSON, which might hold the word Scale as well, from passing
            // as the table.
            if (text.startsWith('{') || !text.contains(QStringLiteral("Scale")))
                return QStringLiteral("no readable table");
            return {};
        case Out::Help: return text.startsWith(QStringLiteral("Usage")) ? QString() : QStringLiteral("no help");
    }
    // No enumerator leads here, but a value outside the enum could; the text is not empty, so it
    // counts as a mismatch.
    return QStringLiteral("?");
}

// Gives each test a new temporary folder as the current one, with a few designs in it, so that the
// command lines can use short relative names and whatever they write goes away with the folder.
class Scripting : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Must be read before the next line changes it, since TearDown goes back to it.
        previous = QDir::currentPath();
        // The current folder belongs to the whole process, so tests that run later in it depend on
        // its being set back.
        QDir::setCurrent(dir.path());
        // taken.png is a folder, so that a plan of that name finds its place occupied.
        ASSERT_TRUE(QDir().mkpath("d1") && QDir().mkpath("d2") && QDir().mkpath("taken.png"));
        // The designs differ on purpose: a.gridvale has a norm for FSI, d1/x.gridvale has none,
        // and d2/x.gridvale has another W3 and a norm for GSI. The two named x.gridvale can be
        // told apart by their folders alone.
        ASSERT_EQ(Gridvale({"block", "--norm", "fsi=0.5:1.5", "--save-design", "a.gridvale"}).status, 0);
        ASSERT_EQ(Gridvale({"block", "--save-design", "d1/x.gridvale"}).status, 0);
        ASSERT_EQ(Gridvale({"block", "--edit", "W3=3", "--norm", "gsi=:0.2", "--save-design", "d2/x.gridvale"}).status,
                  0);
        // Well-formed JSON with the right format name, so it is its content and not its syntax
        // that must make it fail to open.
        WriteAll("bad.gridvale", R"({"format": "gridvale-design", "version": 9})");
        // A name that ends in .pdf but leads to a device, so the format can be taken from the name
        // while the output goes nowhere.
        ASSERT_EQ(symlink("/dev/null", "null.pdf"), 0);
    }
    // Runs before the members are destroyed, so the process has left the folder by the time it is
    // deleted.
    void TearDown() override { QDir::setCurrent(previous); }

    // GoogleTest builds a new fixture for each test, so no test sees the files of another.
    QTemporaryDir dir;
    QString previous;
};

// Runs the rows one after another in the same folder, so files written by the earlier rows are
// there for the later ones. Names that must not exist at the end are therefore used by refused or
// failed rows alone.
TEST_F(Scripting, EachCommandLineHoldsToTheRules) {
    const std::string tooLarge = FileTooLarge();
    // The texts for standard error are pieces to be found in it, not the whole of it, so a message
    // may say more than its row does.
    const Case cases[] = {
        // One document on standard output; the messages beside it.
        {{"block", "--json"}, 0, Out::Json, ""},
        {{"block"}, 0, Out::Table, ""},
        {{"block", "--save", "--json"}, 0, Out::Json, "island.BMP and cumulative Allotments.xls saved in"},
        {{"block", "--dblclick", "W1=0", "--shapes", "-"}, 0, Out::Json, "can not be 0"},
        {{"block", "--save", "--shapes", "-"}, 0, Out::Json, "Allotments.xls saved"},
        {{"block", "--save", "--report", "-"}, 0, Out::Report, "Allotments.xls saved"},
        {{"block", "--report", "-", "--edit", "W3=3", "--report", "-"}, 0, Out::Report, ""},
        {{"networks", "--save", "--json"}, 0, Out::Json, "Gridvale.BMP saved in"},
        {{"networks", "--shapes", "-"}, 0, Out::Json, ""},
        {{"networks"}, 0, Out::Table, ""},
        {{"sweep", "--vary", "W5=4:6:1", "--out", "-"}, 0, Out::Csv, "3 of 3 variants evaluated"},
        {{"compare", "d1/x.gridvale", "d2/x.gridvale", "--csv"}, 0, Out::Csv, ""},
        {{"compare", "a.gridvale", "d2/x.gridvale", "--json"}, 0, Out::Json, ""},
        {{"help", "sweep"}, 0, Out::Help, ""},
        {{"networks", "--help"}, 0, Out::Help, ""},
        // Outputs where scripts send them.
        {{"block", "--plan", "null.pdf", "--json"}, 0, Out::Json, ""},
        {{"block", "--plan", "/dev/null", "--format", "pdf", "--paper", "A3", "--json"}, 0, Out::Json, ""},
        {{"networks", "--plan", "/dev/null", "--format", "DXF", "--json"}, 0, Out::Json, ""},
        {{"block", "--chart", "/dev/null", "--format", "svg", "--json"}, 0, Out::Json, ""},
        {{"block", "--plan", "plan", "--format", "png", "--json"}, 0, Out::Json, ""},
        {{"sweep", "--vary", "W5=4:6:1", "--out", "/dev/null", "--chart", "/dev/null", "--format", "bmp"},
         0,
         Out::Nothing,
         "3 rows written"},

        // 2: a wrong command line, refused before anything runs.
        {{"frobnicate"}, 2, Out::Nothing, "unknown command 'frobnicate'"},
        {{"help", "frobnicate"}, 2, Out::Nothing, "give one of the commands block, networks, sweep, optimise, compare"},
        {{"block", "--frobnicate"}, 2, Out::Nothing, "unknown option '--frobnicate'"},
        {{"compare", "a.gridvale", "d1/x.gridvale", "--frobnicate"}, 2, Out::Nothing, "unknown option '--frobnicate'"},
        {{"sweep", "--vary", "W5=4:6:1"}, 2, Out::Nothing, "sweep needs --out"},
        {{"block", "--edit", "W5=abc", "--json"}, 2, Out::Nothing, "--edit W5=abc"},
        {{"block", "--edit", "W8=1", "--json"}, 2, Out::Nothing, "W(8) is locked"},
        {{"networks", "--set", "O1=5"}, 2, Out::Nothing, "O(1) is locked"},
        {{"networks", "--set", "W1=5", "--json"}, 2, Out::Nothing, "W(1) shows the block's mesh and takes no typing"},
        {{"sweep", "--vary", "W31=1:2:1", "--out", "-"},
         2,
         Out::Nothing,
         "there is no cell W31; the cells are W, O, N or Z followed by a row 1 to 30"},
        {{"sweep", "--vary", "W8=1:2:1", "--out", "-"}, 2, Out::Nothing, "W8 is locked"},
        {{"block", "--json", "--shapes", "-"}, 2, Out::Nothing, "--json and --shapes - both write to standard output"},
        {{"block", "--report", "-", "--json"}, 2, Out::Nothing, "--report - and --json both write to standard output"},
        {{"block", "--shapes", "-", "--shapes", "-"}, 2, Out::Nothing, "--shapes - and --shapes - both write"},
        {{"networks", "--shapes", "-", "--json"}, 2, Out::Nothing, "--shapes - and --json both write"},
        {{"block", "--json", "--json"}, 2, Out::Nothing, "--json is given twice"},
        {{"block", "--plan", "p.pdf", "--paper", "A4", "--paper", "A3"}, 2, Out::Nothing, "(A4, then A3)"},
        {{"sweep", "--vary", "W5=4:6:1", "--out", "a.csv", "--out", "b.csv"},
         2,
         Out::Nothing,
         "--out is given twice (a.csv, then b.csv); give it once"},
        {{"sweep", "--vary", "W5=4:6:1", "--out", "-", "--threads", "1", "--threads", "2"},
         2,
         Out::Nothing,
         "--threads is given twice"},
        {{"sweep", "--vary", "W5=4:6:1", "--vary", "w5=1:2:1", "--out", "-"},
         2,
         Out::Nothing,
         "--vary W5 is given twice (W5=4:6:1, then w5=1:2:1); give one range for each cell"},
        {{"block", "--norm", "fsi=0.5:1", "--norm", "gsi=:1", "--norm", "fsi=1:2", "--json"},
         2,
         Out::Nothing,
         "--norm fsi is given twice (fsi=0.5:1, then fsi=1:2)"},
        {{"compare", "a.gridvale", "d1/x.gridvale", "--json", "--csv"},
         2,
         Out::Nothing,
         "--json and --csv both choose what compare prints"},
        {{"compare", "a.gridvale", "./a.gridvale"}, 2, Out::Nothing, "./a.gridvale is given twice"},
        {{"compare", "a.gridvale"}, 2, Out::Nothing, "compare needs two or more design files"},
        {{"block", "--plan", "p.png", "--paper", "A3"}, 2, Out::Nothing, "--paper sets the paper of a PDF plan"},
        {{"block", "--chart", "c.pdf", "--landscape"}, 2, Out::Nothing, "--landscape sets the paper of a PDF plan"},
        {{"networks", "--plan", "n.svg", "--landscape"}, 2, Out::Nothing, "add --plan FILE.pdf or leave"},
        {{"block", "--plan", "/dev/null"},
         2,
         Out::Nothing,
         "--plan /dev/null: the name must end in .bmp, .png, .svg, .pdf or .dxf, or --format must name"},
        {{"block", "--plan", "p.png", "--format", "pdf"},
         2,
         Out::Nothing,
         "--plan p.png: the name says png but --format says pdf"},
        {{"block", "--format", "pdf", "--json"}, 2, Out::Nothing, "there is no --plan or --chart"},
        {{"block", "--plan", "p.gif", "--format", "gif"}, 2, Out::Nothing, "the format is bmp, png, svg, pdf or dxf"},
        {{"block", "--plan", "-", "--format", "png"}, 2, Out::Nothing, "not written to standard output"},
        {{"block", "--open", ""}, 2, Out::Nothing, "--open '': the file name is empty"},
        {{"block", "--shapes", ""}, 2, Out::Nothing, "--shapes '': the file name is empty"},
        {{"sweep", "--vary", "W5=4:6:1", "--out", ""}, 2, Out::Nothing, "--out '': the file name is empty"},
        {{"sweep", "--vary", "W5=4:6:1", "--out", "s.csv.gz"},
         2,
         Out::Nothing,
         "--out s.csv.gz: the name must end in .csv or .zst (CSV compressed with zstd), or name a device"},
        {{"sweep", "--vary", "W5=4:6:1", "--out", "s"}, 2, Out::Nothing, "--out s: the name must end in .csv or .zst"},
        {{"optimise", "--vary", "W5=4:6:1", "--maximise", "fsi", "--out", "o.csv.zst"},
         2,
         Out::Nothing,
         "--out o.csv.zst: the name must end in .csv, or name a device"},
        {{"compare", "a.gridvale", ""}, 2, Out::Nothing, "the file name is empty"},

        // 1: a file that could not be read or written, named with the reason.
        {{"block", "--open", "missing.gridvale", "--json"},
         1,
         Out::Nothing,
         "gridvale: missing.gridvale could not be opened: No such file or directory"},
        {{"block", "--open", "bad.gridvale"}, 1, Out::Nothing, "bad.gridvale could not be opened"},
        {{"networks", "--open", "missing.gridvale"}, 1, Out::Nothing, "missing.gridvale could not be opened"},
        {{"sweep", "--open", "missing.gridvale", "--vary", "W5=4:6:1", "--out", "-"},
         1,
         Out::Nothing,
         "missing.gridvale could not be opened"},
        {{"compare", "a.gridvale", "missing.gridvale"}, 1, Out::Nothing, "missing.gridvale could not be opened"},
        {{"block", "--chart", "c.png", "--cloud", "missing.csv"}, 1, Out::Nothing, "missing.csv"},
        {{"block", "--plan", "taken.png"}, 1, Out::Nothing, "taken.png: a folder of that name is in the way"},
        {{"block", "--plan", "/dev/full", "--format", "png"}, 1, Out::Nothing, "/dev/full: No space left on device"},
        {{"networks", "--shapes", "/dev/full"}, 1, Out::Nothing, "No space left on device"},
        {{"sweep", "--vary", "W5=4:6:1", "--out", "/dev/full"}, 1, Out::Nothing, "No space left on device"},
        // A disk that fills up part way, for every kind of file.
        {{"block", "--plan", "p.pdf"}, 1, Out::Nothing, "Could not write p.pdf: " + tooLarge, 4096},
        {{"block", "--plan", "p.dxf"}, 1, Out::Nothing, "Could not write p.dxf: " + tooLarge, 4096},
        {{"block", "--plan", "p.svg"}, 1, Out::Nothing, "Could not write p.svg: " + tooLarge, 4096},
        {{"block", "--plan", "p.bmp"}, 1, Out::Nothing, "Could not write p.bmp: " + tooLarge, 4096},
        {{"block", "--chart", "c.pdf"}, 1, Out::Nothing, "Could not write c.pdf: " + tooLarge, 4096},
        {{"block", "--save-design", "s.gridvale"}, 1, Out::Nothing, "s.gridvale could not be saved: " + tooLarge, 100},
        {{"block", "--save", "--json"}, 1, Out::Nothing, "\ngridvale: Nothing was added to Allotments.xls.", 4096},
    };
    // A row that fails doesn't stop the others; its command line is put before each failure.
    for (const Case& c : cases) {
        const std::string what = c.args.join(' ').toStdString();
        SCOPED_TRACE(what);
        QtMessages qt;
        Outcome run;
        {
            // The limit lives in this inner block, so it covers the run and is gone before the
            // checks. It is made only for rows that ask for it, since a limit of 0 bytes would let
            // no file be written at all.
            std::optional<FileSizeLimit> limit;
            if (c.room > 0) limit.emplace(c.room);
            run = Gridvale(c.args);
        }
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        const QString mismatch = Mismatch(c.out, run.out);
        // Prints the start of the output alone, as a report or a table can be long.
        EXPECT_TRUE(mismatch.isEmpty()) << mismatch.toStdString() << "\n" << run.out.left(400).toStdString();
        // An empty expectation is strict: a command that has nothing to say must keep standard
        // error empty, so a new notice would fail these rows.
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_TRUE(run.err.contains(QString::fromStdString(c.err))) << run.err.toStdString();
        }
        // Scripts can tell a failure of this program by the start of its first line. A successful
        // run may print its notices without it.
        EXPECT_TRUE(c.status == 0 || run.err.startsWith("gridvale: ")) << run.err.toStdString();
        // Holds for the rows that fail as well: the program reports a problem in its own words and
        // Qt adds nothing.
        EXPECT_TRUE(qt.messages().isEmpty()) << qt.messages().join('\n').toStdString();
    }
    // Nothing the refused and failed commands meant to write was left.
    for (const char* name : {"p.png", "p.pdf", "p.dxf", "p.svg", "p.bmp", "c.png", "c.pdf", "a.csv", "b.csv",
                             "s.gridvale", "s.csv.gz", "s", "o.csv.zst", "-"})
        EXPECT_FALSE(QFile::exists(name)) << name;
    // Written by the row with --format png: the file keeps the name it was given, without an
    // ending added to it.
    EXPECT_TRUE(QFileInfo("plan").isFile());
}

// A mistake in any action is found before any action runs: an action that
// writes (--save, --report) before it has written nothing, and nor has any
// output.
TEST_F(Scripting, ALateMistakeWritesNothing) {
    // status tells a wrong command line, 2, from a file that can't be opened, 1; says is a piece
    // of the message that must come with it.
    struct Late {
        QStringList args;
        int status;
        const char* says;
    };
    // These two name their outputs up front, and the rows below add the mistake at the end, so an
    // output opened as soon as it is read would be found in the folder.
    const QStringList sweep{"sweep", "--vary", "W5=4:6:1", "--out", "s.csv", "--chart", "c.png"};
    const QStringList optimise{"optimise",   "--vary", "W5=4:6:1", "--maximise", "fsi",  "--save-design",
                               "o.gridvale", "--out",  "o.csv",    "--chart",    "o.png"};
    // In the rows for block and networks an action or option that writes stands before the
    // mistake, so carrying out the line from left to right would leave a file behind.
    const Late cases[] = {
        {{"block", "--save", "--edit", "W99=1"}, 2, "--edit W99=1: expected CELL=TEXT"},
        {{"block", "--save", "--edit", "W5=abc"}, 2, "\"abc\" is not a number"},
        {{"block", "--save", "--edit", "W5=1e12"}, 2, "is too large"},
        {{"block", "--save", "--dblclick", "W99"}, 2, "--dblclick W99: expected CELL or CELL=TEXT"},
        {{"block", "--save", "--plan", "p.pdf", "--leave", "X3"}, 2, "--leave X3: expected CELL"},
        {{"block", "--save", "--norm", "bogus=1:2"}, 2, "bogus is no summary or density figure"},
        {{"block", "--save", "--norm", "fsi=2:1"}, 2, "the minimum is larger than the maximum"},
        {{"block", "--report", "r.xls", "--edit", "W8=1"}, 2, "W(8) is locked"},
        {{"block", "--report", "-", "--edit", "W8=1"}, 2, "W(8) is locked"},
        {{"block", "--save", "--save-design", "s.gridvale", "--shapes", "s.json", "--edit", "N30=1"}, 2, "locked"},
        {{"block", "--save", "--open", "missing.gridvale"}, 1, "missing.gridvale could not be opened"},
        {{"block", "--save", "--open", "bad.gridvale"}, 1, "bad.gridvale could not be opened"},
        {{"block", "--save", "--chart", "c.png", "--cloud", "missing.csv"}, 1, "missing.csv"},
        {{"block", "--save", "--chart", "c.png", "--cloud", "d1"}, 1, "d1"},
        {{"block", "--save", "--plan", "p.pdf", "--plan", "p.geojson"}, 2, "--plan p.geojson: GeoJSON holds"},
        {{"networks", "--save", "--plan", "n.geojson"},
         2,
         "needs a placement on its site; open a design that has one with --open"},
        {{"networks", "--save", "--set", "W1=5"}, 2, "W(1) shows the block's mesh"},
        {{"networks", "--save", "--set", "W2=abc"}, 2, "\"abc\" is not a number"},
        {{"networks", "--save", "--set", "Z1=5"}, 2, "Z(1) is locked"},
        {{"networks", "--save", "--check", "9"}, 2, "'9' is no level"},
        {{"networks", "--save", "--press", "1:o1"}, 2, "level 1 has no \"o\" buttons"},
        {{"networks", "--save", "--press", "2:x"}, 2, "expected N:B"},
        {{"networks", "--save", "--plan", "n.png", "--label", "20"}, 2, "'20' is no level"},
        {{"networks", "--save", "--edit", "W3=3"}, 2, "block actions come before the networks actions"},
        {{"networks", "--open", "a.gridvale", "--save", "--set", "W2=x"}, 2, "\"x\" is not a number"},
        {sweep + QStringList{"--edit", "W99=1"}, 2, "--edit W99=1"},
        {sweep + QStringList{"--norm", "bogus=1:2"}, 2, "bogus is no summary"},
        {sweep + QStringList{"--open", "missing.gridvale"}, 1, "missing.gridvale could not be opened"},
        {optimise + QStringList{"--edit", "W8=1"}, 2, "W(8) is locked"},
        {optimise + QStringList{"--open", "bad.gridvale"}, 1, "bad.gridvale could not be opened"},
        {{"compare", "a.gridvale", "missing.gridvale"}, 1, "missing.gridvale could not be opened"},
    };
    // Hidden entries are listed too, so a half-written file under a name that starts with a dot
    // would also be found.
    const QStringList before = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const Late& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QtMessages qt;
        const Outcome run = Gridvale(c.args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        // The two conditions are joined, so the message must both begin with the program's name
        // and hold the expected reason.
        EXPECT_TRUE(run.err.startsWith("gridvale: ") && run.err.contains(QLatin1String(c.says)))
            << run.err.toStdString();
        // Matters most for the row with --report -, whose report would otherwise be on standard
        // output before the mistake was met.
        EXPECT_EQ(run.out, "");
        // What a case wrote is named, and taken away for the next.
        QStringList written;
        for (const QString& name : QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (!before.contains(name)) written << name;
        EXPECT_EQ(written, QStringList{});
        // Without this, a file left by one row would be reported again for each row after it.
        for (const QString& name : written) QFile::remove(name);
    }
}

// Random command lines of actions that write (--save, --report) among others:
// with a mistake put anywhere in them nothing at all is written, and
// without it the same line runs and writes.
TEST(ScriptingRehearsal, AMistakeAnywhereWritesNothing) {
    // Each is wrong in its own way: a cell that does not exist, a locked cell, a text that is no
    // number, an unknown norm, a minimum above its maximum, a missing file.
    const QStringList mistakes[] = {
        {"--edit", "W99=1"}, {"--edit", "W8=1"},       {"--edit", "N5=abc"},      {"--dblclick", "Z31"},
        {"--leave", "Q1"},   {"--norm", "nosuch=1:2"}, {"--norm", "gsi=0.5:0.1"}, {"--open", "missing.gridvale"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // This test has no fixture, so it keeps the folder to return to by itself.
    const QString previous = QDir::currentPath();
    // Fixed seeds, so a line that fails comes back on the next run.
    for (unsigned seed = 1; seed <= 24; ++seed) {
        std::mt19937 random(seed);
        // Gives 0 to n - 1, both included.
        const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        // Starting with --save means that each right line writes files, which the checks at the
        // end of the loop rely on.
        std::vector<QStringList> actions{{"--save"}};
        // Two to seven further actions.
        const int count = 2 + pick(6);
        for (int i = 0; i < count; ++i) {
            int side = 0, row = 0;
            // Repeats until the cell is an input cell, because the line without the mistake has to
            // run through, and a locked cell would be a second mistake.
            do {
                side = 1 + pick(4);
                row = 1 + pick(30);
            } while (!block::IsInputCell(side, row));
            // Sides 1 to 4 stand for W, O, N and Z in that order, so side 2 and row 5 make O5.
            const QString cell = QChar::fromLatin1("WONZ"[side - 1]) + QString::number(row);
            // Values 4 and 5 both fall to the default, so a third of the actions are edits and
            // each other kind is a sixth.
            switch (pick(6)) {
                case 0: actions.push_back({"--save"}); break;
                case 1: actions.push_back({"--report", "r.xls"}); break;
                case 2: actions.push_back({"--dblclick", cell}); break;
                case 3: actions.push_back({"--scale"}); break;
                // pick(400) / 10.0 runs from 0 to 39.9, so the cell gets 1 to 40.9 in steps of a
                // tenth.
                default: actions.push_back({"--edit", cell + "=" + QString::number(1 + pick(400) / 10.0)});
            }
        }
        // Half of the lines also ask for a plan, an output that is not an action.
        if (pick(2) == 0) actions.push_back({"--plan", "p.png"});
        const QStringList mistake = mistakes[pick(std::size(mistakes))];
        // At least 1, so the mistake comes after the first --save; at most the number of actions,
        // which puts it at the very end.
        const std::size_t at = 1 + static_cast<std::size_t>(pick(static_cast<int>(actions.size())));
        QStringList right{"block"}, wrong{"block"};
        // Goes one turn past the last action so that a mistake at the end is added too. Both lines
        // get the same actions in the same order and differ in the mistake alone.
        for (std::size_t i = 0; i <= actions.size(); ++i) {
            if (i == at) wrong << mistake;
            if (i < actions.size()) {
                right << actions[i];
                wrong << actions[i];
            }
        }
        SCOPED_TRACE(wrong.join(' ').toStdString());
        // Each line has a folder of its own, so files of the right line can't be taken for files
        // of the wrong one, nor those of one seed for those of another.
        const QString folder = dir.filePath(QString::number(seed));
        ASSERT_TRUE(QDir().mkpath(folder + "/wrong") && QDir().mkpath(folder + "/right"));
        // Covers both runs of this seed; it is checked once, after the second.
        QtMessages qt;
        QDir::setCurrent(folder + "/wrong");
        const Outcome refused = Gridvale(wrong);
        // A missing file is a failure to read and ends with 1; all the other mistakes are in the
        // command line itself and end with 2.
        EXPECT_EQ(refused.status, mistake.first() == "--open" ? 1 : 2) << refused.err.toStdString();
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
        QDir::setCurrent(folder + "/right");
        const Outcome ran = Gridvale(right);
        EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
        // The folder was empty, so the first save in it takes number 01. This also shows that the
        // wrong line was refused for its mistake and not for its other actions.
        EXPECT_TRUE(QFile::exists("01island.BMP") && QFile::exists("Allotments.xls"));
        EXPECT_TRUE(qt.messages().isEmpty()) << qt.messages().join('\n').toStdString();
    }
    // The process has to be out of the temporary folders before dir removes them.
    QDir::setCurrent(previous);
}

// The table's columns stay apart however wide their texts grow: each row
// reads back as the cells --json gives.
TEST(ScriptingTables, ColumnsStayApartAtAnyWidth) {
    // Very large and very small values make long texts, which are what would push one column into
    // the next. The empty list is the design without edits.
    const QStringList extremes[] = {
        {},
        {"--edit", "W1=1000000000", "--edit", "W5=0.000001", "--edit", "O19=1000000000"},
        {"--edit", "W5=1000000000", "--edit", "N2=0.000001"},
    };
    for (const QStringList& edits : extremes) {
        SCOPED_TRACE(edits.join(' ').toStdString());
        // The JSON gives the texts cell by cell, without any layout, so it can tell what the table
        // ought to hold.
        const QJsonObject cells =
            Gridvale(QStringList{"block"} + edits + QStringList{"--json"}).json()["cells"].toObject();
        const QStringList lines = Gridvale(QStringList{"block"} + edits).out.split('\n');
        for (int row = 1; row <= 30; ++row) {
            QStringList expected;
            // This is the order of the columns in the block table, W N O Z; the networks table
            // below has W O N Z.
            for (const char* side : {"W", "N", "O", "Z"}) expected << cells[side].toArray()[row].toString();
            // The first 27 characters are skipped, and the rest is split at spaces whatever their
            // number. Two cells that touch would read as one, and the list would come out short.
            EXPECT_EQ(lines[row].mid(27).split(' ', Qt::SkipEmptyParts), expected) << lines[row].toStdString();
        }
    }
    // The block edit stands before the networks settings, since the command refuses them the other
    // way round.
    const QStringList networks[] = {
        {},
        {"--edit", "W5=1000000000", "--set", "W2=1000000000", "--set", "Z3=1000000000"},
        {"--set", "O2=0.000001", "--set", "Z2=0.000001"},
    };
    for (const QStringList& actions : networks) {
        SCOPED_TRACE(actions.join(' ').toStdString());
        const QJsonArray levels =
            Gridvale(QStringList{"networks"} + actions + QStringList{"--json"}).json()["levels"].toArray();
        const Outcome table = Gridvale(QStringList{"networks"} + actions);
        ASSERT_EQ(table.status, 0) << table.err.toStdString();
        int checked = 0;
        // The lines are matched to levels by label and not by position, so headings and other
        // lines drop out by themselves.
        for (const QString& line : table.out.split('\n')) {
            for (const QJsonValue& entry : levels) {
                const QJsonObject level = entry.toObject();
                // The space after the label keeps a label from matching a line whose label merely
                // begins with it. An empty label would match any line that starts with a space, so
                // such a level is passed over.
                if (!line.startsWith(level["label"].toString() + ' ') || level["label"].toString().isEmpty()) continue;
                QStringList expected;
                // A checked level has an x before its cells, which the split gives as a field of
                // its own.
                if (level["Check1"].toInt() == 1) expected << "x";
                for (const char* column : {"W", "O", "N", "Z"})
                    expected << level["cells"].toObject()[column].toString();
                // Only the first 23 characters are skipped here, which leaves the x in.
                EXPECT_EQ(line.mid(23).split(' ', Qt::SkipEmptyParts), expected) << line.toStdString();
                ++checked;
            }
        }
        // Guards the loops above: if no label were found, nothing would be compared and the test
        // would pass without having looked at a cell.
        EXPECT_EQ(checked, 14);
    }
}

// Columns are named by as much of each path as tells them apart, and each
// design's norms stand beside its figures in every form.
TEST_F(Scripting, CompareNamesItsColumnsAndShowsTheNorms) {
    // The copy ends in d1/x.gridvale just as the first design does, so two parts of the path are
    // not enough to tell these two apart.
    ASSERT_TRUE(QDir().mkpath("e/d1"));
    ASSERT_TRUE(QFile::copy("d2/x.gridvale", "e/d1/x.gridvale"));
    // Taken from the block command, so the figure that compare prints is held against another
    // source.
    const double gsiOfX2 =
        Gridvale({"block", "--open", "d2/x.gridvale", "--json"}).json()["values"].toObject()["gsi"].toDouble();
    // Hides the Case declared above within this test.
    struct Case {
        QStringList files;
        QStringList names;
    };
    // Different file names need no folder, so d1/x.gridvale beside a.gridvale becomes x.gridvale.
    // Equal file names take one folder more, and the copy under e takes two. A leading "./" or a
    // full path does not show in the name.
    const Case cases[] = {
        {{"d1/x.gridvale", "d2/x.gridvale"}, {"d1/x.gridvale", "d2/x.gridvale"}},
        {{"a.gridvale", "d1/x.gridvale"}, {"a.gridvale", "x.gridvale"}},
        {{"./d1/x.gridvale", "e/d1/x.gridvale", "d2/x.gridvale"},
         {"d1/x.gridvale", "e/d1/x.gridvale", "d2/x.gridvale"}},
        {{dir.filePath("d1/x.gridvale"), "d2/x.gridvale"}, {"d1/x.gridvale", "d2/x.gridvale"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(' ').toStdString());
        const Outcome json = Gridvale(QStringList{"compare"} + c.files + QStringList{"--json"});
        ASSERT_EQ(json.status, 0) << json.err.toStdString();
        QStringList labels;
        for (const QJsonValue& design : json.json()["designs"].toArray()) labels << design["label"].toString();
        EXPECT_EQ(labels, c.names);
        const Outcome csv = Gridvale(QStringList{"compare"} + c.files + QStringList{"--csv"});
        QStringList header;
        for (const std::string& field : CsvFields(csv.out.section("\r\n", 0, 0).toStdString()))
            header << QString::fromStdString(field);
        // The CSV gives the first design one column and each later design two, its value and its
        // difference. The table names the designs by letter instead: for two designs its first
        // line reads A: and B: with their names, then B - A.
        QStringList expected{"name", c.names[0]}, columns{"A:", c.names[0]};
        for (qsizetype d = 1; d < c.names.size(); ++d) {
            // d counts from 1 here, so the second design is B.
            const QString letter(QChar(static_cast<char16_t>(u'A' + d)));
            expected << c.names[d] << "difference " + c.names[d];
            columns << letter + ":" << c.names[d] << letter << "-" << "A";
        }
        EXPECT_EQ(header, expected);
        // None of the names holds a space, so splitting at spaces gives back the parts of the
        // heading.
        const QString table = Gridvale(QStringList{"compare"} + c.files).out.section('\n', 0, 0);
        EXPECT_EQ(table.split(' ', Qt::SkipEmptyParts), columns);
    }

    // a.gridvale holds FSI to 0.5 to 1.5, which it meets; d2/x.gridvale
    // holds GSI to at most 0.2, which it does not.
    const QStringList files{"a.gridvale", "d2/x.gridvale"};
    // The designs come in the order of the command line, so index 0 is a.gridvale and index 1 is
    // d2/x.gridvale.
    const QJsonArray designs =
        Gridvale(QStringList{"compare"} + files + QStringList{"--json"}).json()["designs"].toArray();
    ASSERT_EQ(designs.size(), 2);
    EXPECT_EQ(designs[0]["norms"].toObject(),
              (QJsonObject{{"fsi", QJsonObject{{"min", 0.5}, {"max", 1.5}, {"holds", true}}}}));
    // The norm was given as gsi=:0.2, with nothing before the colon; the missing minimum is
    // written as null and not left out.
    EXPECT_EQ(designs[1]["norms"].toObject(),
              (QJsonObject{{"gsi", QJsonObject{{"min", QJsonValue()}, {"max", 0.2}, {"holds", false}}}}));
    // The two expectations of a failed norm rest on this, so it is checked and not assumed.
    ASSERT_GT(gsiOfX2, 0.2);

    // contains on a list compares whole lines. A norm row has the field of a.gridvale, that of
    // d2/x.gridvale and the difference; a design without that norm leaves its field empty, and the
    // difference is empty in all of them.
    const QStringList csv = Gridvale(QStringList{"compare"} + files + QStringList{"--csv"}).out.split("\r\n");
    EXPECT_TRUE(csv.contains("norm:fsi,pass,,")) << csv.join('\n').toStdString();
    EXPECT_TRUE(csv.contains("norm:fsi:min,0.5,,")) << csv.join('\n').toStdString();
    EXPECT_TRUE(csv.contains("norm:fsi:max,1.5,,")) << csv.join('\n').toStdString();
    EXPECT_TRUE(csv.contains("norm:gsi,,fail,")) << csv.join('\n').toStdString();
    EXPECT_TRUE(csv.contains("norm:gsi:max,,0.2,")) << csv.join('\n').toStdString();
    // The anchor leaves out the norm:gsi rows, and the comma leaves out keys that merely begin
    // with gsi.
    ASSERT_EQ(csv.filter(QRegularExpression("^gsi,")).size(), 1);
    // Field 2 is the second design, counting the key as field 0. The numbers must be equal to the
    // last bit, so the CSV has to print enough digits to give the double back.
    EXPECT_EQ(csv.filter(QRegularExpression("^gsi,")).first().section(',', 2, 2).toDouble(), gsiOfX2);

    const QStringList table = Gridvale(QStringList{"compare"} + files).out.split('\n');
    // The two lines after the heading. Without the heading indexOf gives -1 and this takes the
    // first two lines of the table, which then fail the checks below.
    const QStringList norms = table.mid(table.indexOf("Norms:") + 1, 2);
    ASSERT_EQ(norms.size(), 2);
    // The expected limits are written by the default locale, so the test doesn't depend on a
    // decimal point or a comma.
    const QLocale locale;
    EXPECT_TRUE(norms[0].startsWith("  Floor space index (FSI) ")) << norms[0].toStdString();
    EXPECT_TRUE(norms[0].contains(
        QStringLiteral("\u2713 pass, target %1 to %2").arg(locale.toString(0.5), locale.toString(1.5))))
        << norms[0].toStdString();
    EXPECT_TRUE(norms[1].startsWith("  Ground space index (GSI) ")) << norms[1].toStdString();
    EXPECT_TRUE(norms[1].contains(QStringLiteral("\u2717 fail, target at most %1").arg(locale.toString(0.2))))
        << norms[1].toStdString();
    // Without norms the section says so.
    ASSERT_EQ(Gridvale({"block", "--edit", "W3=4", "--save-design", "e/plain.gridvale"}).status, 0);
    // Two designs are needed for compare, and neither of these was saved with a norm.
    EXPECT_TRUE(Gridvale({"compare", "d1/x.gridvale", "e/plain.gridvale"}).out.contains("Norms:\n  (none)\n"));
}

// The compare table's columns stay apart however large the figures grow:
// each figure's row reads back as the numbers its CSV gives.
TEST_F(Scripting, CompareTableReadsBackAsTheCsv) {
    // Starts from the example with prices, so that the figures that depend on prices have values
    // too, and large edits make these long.
    ASSERT_EQ(Gridvale({"block", "--open", GRIDVALE_SOURCE_DIR "/docs/example-prices.gridvale", "--edit", "W2=1000000",
                        "--edit", "W6=100000", "--save-design", "big.gridvale"})
                  .status,
              0);
    // Neither holds a norm, whose text would widen the columns.
    const QStringList files{"d1/x.gridvale", "big.gridvale"};
    // For each key three texts: first design, second design, difference.
    QMap<QString, QStringList> csv;
    for (const QString& line : Gridvale(QStringList{"compare"} + files + QStringList{"--csv"}).out.split("\r\n")) {
        const std::vector<std::string> fields = CsvFields(line.toStdString());
        // Skips the empty piece after the last CRLF, and any other line that is not a row of four
        // fields.
        if (fields.size() != 4) continue;
        for (size_t f = 1; f < 4; ++f) csv[QString::fromStdString(fields[0])] << QString::fromStdString(fields[f]);
    }
    // Every figure by its caption and unit, each with the decimals it is shown with.
    QMap<QString, std::string> keyOf;
    // The table shows captions and the CSV shows keys, so this map leads from one to the other.
    // The unit is part of the caption as shown, in brackets, and is left out when empty. Two
    // figures with the same caption and unit would leave only the later key in the map.
    for (const std::string& key : block::BlockValueKeys()) {
        const block::ValueName name = block::NameOf(key);
        const QString caption = QString::fromLatin1(name.caption);
        keyOf[*name.unit == '\0' ? caption : QStringLiteral("%1 (%2)").arg(caption, QString::fromLatin1(name.unit))] =
            key;
    }
    const QStringList table = Gridvale(QStringList{"compare"} + files + QStringList{"--all"}).out.split('\n');
    const screens::NumberText numbers;
    QSet<QString> checked;
    int wide = 0;
    for (const QString& line : table) {
        // The caption stands in the first 44 characters and the figures after them. Headings and
        // other lines are not in keyOf and are skipped.
        const QString caption = line.left(44).trimmed();
        if (!line.startsWith("  ") || !keyOf.contains(caption)) continue;
        const std::string key = keyOf[caption];
        const QStringList fields = line.mid(44).split(' ', Qt::SkipEmptyParts);
        // Two designs and a difference; figures that ran together would leave fewer than three.
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        ASSERT_TRUE(csv.contains(QString::fromStdString(key))) << line.toStdString();
        // Half a unit of the last decimal shown, the most that rounding can change: with 2
        // decimals 0.5 * 0.01, so 0.005.
        const double step = 0.5 * std::pow(10.0, -block::NameOf(key).decimals);
        for (qsizetype f = 0; f < 3; ++f) {
            // A figure without a value is empty in the CSV and "-" in the table.
            const QString& written = csv[QString::fromStdString(key)][f];
            if (written.isEmpty()) {
                EXPECT_EQ(fields[f], "-") << line.toStdString();
                continue;
            }
            // A difference can carry a plus sign, which is taken off before the text is read as a
            // number.
            const std::optional<double> shown = numbers.ReadMoney(QString(fields[f]).remove('+'));
            const double value = written.toDouble();
            ASSERT_TRUE(shown) << line.toStdString();
            // The second part of the tolerance grows with the figure, because at large sizes the
            // arithmetic on doubles itself is off by more than a fixed margin would allow: at 1e9
            // it adds 0.001.
            EXPECT_NEAR(*shown, value, step + 1e-12 * std::fabs(value)) << line.toStdString();
            // Counts texts of 14 characters or more, so that the last check can tell whether the
            // design was large enough to test anything.
            wide += fields[f].size() >= 14;
        }
        checked.insert(QString::fromStdString(key));
    }
    // Every figure but those a summary figure shows under its own name.
    QSet<QString> every;
    for (const std::string& key : block::BlockValueKeys()) every.insert(QString::fromStdString(key));
    // The four keys are added to what was found, and the result must be the full set. A figure
    // missing from the table thus fails here, although the loop above simply passes over lines it
    // does not know.
    EXPECT_EQ(checked + QSet<QString>({"VA", "VB", "totalSurface", "totalHouses"}), every);
    // The figures that ran into their neighbours: wider than the narrowest column.
    EXPECT_GT(wide, 0);
}

// Ctrl+C during a long sweep ends it with 130 and whole rows. The program
// itself, as a script starts it: standard output a pipe it fills faster
// than it is read, so the signal comes while most variants are still ahead.
TEST(ScriptingInterrupt, CtrlCEndsASweepWithStatus130) {
    QProcess sweep;
    sweep.setProgram(QStringLiteral(GRIDVALE_PROGRAM));
    // W5 runs from 4 to 8 in steps of 0.001, 4001 values, and W2 from 40 to 199, 160 values:
    // 640160 variants, far more than are done when the signal arrives.
    sweep.setArguments({"sweep", "--vary", "W5=4:8:0.001", "--vary", "W2=40:199:1", "--threads", "2", "--out", "-"});
    sweep.start();
    ASSERT_TRUE(sweep.waitForStarted());
    // Output shows that the sweep is under way; a signal sent right after the start could arrive
    // before the program was ready for it.
    ASSERT_TRUE(sweep.waitForReadyRead(60000)) << sweep.readAllStandardError().toStdString();
    ASSERT_EQ(kill(static_cast<pid_t>(sweep.processId()), SIGINT), 0);
    QByteArray out;
    // The pipe has to be read until the program ends, because a full pipe would block it while it
    // writes its last rows. A wait that ends without data is no error; the loop just looks again.
    while (sweep.state() != QProcess::NotRunning) {
        sweep.waitForReadyRead(1000);
        out += sweep.readAllStandardOutput();
    }
    // Picks up what came in between the last read and the end of the process.
    out += sweep.readAllStandardOutput();
    // A process killed by the signal would count as crashed. A normal exit shows that the program
    // caught the signal and ended by itself.
    EXPECT_EQ(sweep.exitStatus(), QProcess::NormalExit);
    // 128 plus 2, the number of SIGINT, which is how shells report a command ended by Ctrl+C.
    EXPECT_EQ(sweep.exitCode(), 130);
    const QString err = QString::fromUtf8(sweep.readAllStandardError());
    EXPECT_TRUE(err.contains("; interrupted")) << err.toStdString();
    // The last row is complete, so a script can use the rows it got.
    EXPECT_TRUE(out.endsWith("\r\n"));
    // A full sweep would have 640161 line ends with the header, so fewer than 640160 shows that it
    // was cut short.
    EXPECT_LT(out.count("\r\n"), 4001 * 160);
}

}  // namespace
