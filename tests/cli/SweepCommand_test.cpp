/*
 * Runs the sweep command through Gridvale and holds its CSV against a second source of the same
 * facts: the block command, another sweep over the same variants, or a filter applied here. Most
 * tests build their arguments from kBase and kRanges, so a change to either alters the row counts,
 * shard sizes and share of refused variants they rely on. Output goes through Lines to whole rows
 * and through Fields to single values. Tests that need files make their own temporary folder, so
 * they can run in any order.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <random>

#include "CsvFields.h"
#include "QtApp.h"
#include "RunGridvale.h"
#include "TestFiles.h"
#include "cli/CommandLine.h"

namespace {

// Splitting "a\r\nb\r\n" gives "a", "b" and an empty last piece, which proves that the final row
// was ended. That piece is dropped, so the size is the number of rows, header included.
QStringList Lines(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.last().isEmpty()) << "the output ends in a partial row";
    lines.removeLast();
    return lines;
}

// Splits a CSV row; quoted fields may hold commas and doubled quotes.
QStringList Fields(const QString& line) {
    QStringList fields;
    for (const std::string& field : CsvFields(line.toStdString())) fields.append(QString::fromStdString(field));
    return fields;
}

// Option and value pairs without a command name, so that the same list can follow either sweep or
// block.
const QStringList kBase = {"--edit", "W2=60", "--edit", "N15=0.5"};
// Ranges read from:to:step with both ends included: W5=4:7:0.5 is 4, 4.5 and so on to 7, seven
// values. The five ranges give 4, 7, 13, 4 and 3 values.
const QStringList kRanges = {"--vary",     "W3=1:4:1", "--vary",     "W5=4:7:0.5", "--vary",
                             "N2=30:90:5", "--vary",   "Z19=4:10:2", "--vary",     "O1=0:2e9:1e9"};

// Replays 200 sampled rows as single block commands, with the row's first five fields as edits,
// and compares the refusal or the values. Running block for all 4368 variants would take far
// longer.
TEST(SweepCommand, EveryRowIsWhatTheBlockCommandPrints) {
    const Outcome sweep = Gridvale(QStringList{"sweep"} + kBase + kRanges + QStringList{"--out", "-"});
    ASSERT_EQ(sweep.status, 0) << sweep.err.toStdString();
    const QStringList lines = Lines(sweep.out);
    const QStringList header = Fields(lines[0]);
    ASSERT_EQ(lines.size(), 1 + 4 * 7 * 13 * 4 * 3);
    // The varied cells come first, in the order of their --vary options, and the loop below
    // depends on it when it pairs header[i] with row[i].
    ASSERT_EQ(header.mid(0, 5), (QStringList{"W3", "W5", "N2", "Z19", "O1"}));
    ASSERT_EQ(header.last(), "refused");

    std::mt19937 random(12);
    std::uniform_int_distribution<qsizetype> pick(1, lines.size() - 1);
    int refused = 0;
    for (int n = 0; n < 200; ++n) {
        const QStringList row = Fields(lines[pick(random)]);
        ASSERT_EQ(row.size(), header.size());
        QStringList args = QStringList{"block"} + kBase;
        for (int i = 0; i < 5; ++i) args << "--edit" << header[i] + "=" + row[i];
        const Outcome block = Gridvale(args + QStringList{"--json"});
        SCOPED_TRACE(args.join(' ').toStdString());
        if (!row.last().isEmpty()) {
            // The block command stops at the refused value, for that reason.
            ++refused;
            EXPECT_EQ(block.status, 2);
            EXPECT_EQ(block.err.trimmed(), "gridvale: " + row.last());
            continue;
        }
        ASSERT_EQ(block.status, 0) << block.err.toStdString();
        const QJsonObject values = QJsonDocument::fromJson(block.out.toUtf8()).object()["values"].toObject();
        // Six columns are not block values: the five varied cells and refused. Equal sizes, with
        // each name found below, mean that neither side has a value the other lacks.
        ASSERT_EQ(values.size(), header.size() - 6);
        for (qsizetype i = 5; i + 1 < header.size(); ++i) {
            ASSERT_TRUE(values.contains(header[i])) << header[i].toStdString();
            const QJsonValue value = values[header[i]];
            if (value.isNull())
                EXPECT_TRUE(row[i].isEmpty()) << header[i].toStdString();
            else
                EXPECT_EQ(row[i].toDouble(), value.toDouble()) << header[i].toStdString();
        }
    }
    // The sample must have met both kinds of row, or one branch of the loop would have checked
    // nothing.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 200);
}

// Compares whole outputs as text, so row order and number formatting count as well as the values.
TEST(SweepCommand, SameOutputOnOneOrTwoThreadsAndFromShards) {
    const QStringList args = QStringList{"sweep"} + kBase + kRanges + QStringList{"--out", "-"};
    const Outcome one = Gridvale(args + QStringList{"--threads", "1"});
    const Outcome two = Gridvale(args + QStringList{"--threads", "2"});
    ASSERT_EQ(one.status, 0);
    ASSERT_EQ(two.status, 0);
    EXPECT_EQ(one.out, two.out);
    // Shards, each one block of rows in order; the header only in the
    // first: concatenated, they are the whole output.
    const int shards = 3;
    QString joined;
    for (int k = 1; k <= shards; ++k) {
        const Outcome shard = Gridvale(args + QStringList{"--shard", QStringLiteral("%1/%2").arg(k).arg(shards)});
        ASSERT_EQ(shard.status, 0);
        EXPECT_EQ(shard.out.startsWith(one.out.section("\r\n", 0, 0)), k == 1) << k;
        // 4 x 7 x 13 x 4 x 3 = 4368 variants, 1456 a shard.
        EXPECT_EQ(Lines(shard.out).size(), 1456 + (k == 1 ? 1 : 0)) << k;
        joined += shard.out;
    }
    EXPECT_EQ(joined, one.out);
}

// Filters the full sweep by its two verdict columns and expects --norms-only to give the same
// lines in the same order, header included.
TEST(SweepCommand, NormsOnlyKeepsThePassingRows) {
    const QStringList args = QStringList{"sweep"} + kBase + kRanges +
                             QStringList{"--norm", "fsi=0.7:", "--norm", "parkeerplaatsengemiddeld=1:", "--out", "-"};
    const QStringList all = Lines(Gridvale(args).out);
    const QStringList kept = Lines(Gridvale(args + QStringList{"--norms-only"}).out);
    const QStringList header = Fields(all[0]);
    const qsizetype fsi = header.indexOf("norm:fsi"), parking = header.indexOf("norm:parkeerplaatsengemiddeld");
    // indexOf gives -1 for a missing column, and indexing a row with that would be out of range,
    // so the test stops here first.
    ASSERT_GT(fsi, 0);
    ASSERT_GT(parking, 0);
    QStringList passing{all[0]};
    for (qsizetype i = 1; i < all.size(); ++i) {
        const QStringList row = Fields(all[i]);
        if (row[fsi] == "pass" && row[parking] == "pass") passing.append(all[i]);
    }
    EXPECT_GT(passing.size(), 1);
    // More than 100 rows must fall out, so that a filter that does nothing cannot pass.
    EXPECT_LT(passing.size(), all.size() - 100);
    EXPECT_EQ(kept, passing);
}

// Each case gets a valid --out, so the refusal must come from the case itself; status 2 with no
// file at the path shows that nothing was written.
TEST(SweepCommand, MalformedCommandsAreRefusedBeforeAnythingRuns) {
    const QStringList cases[] = {
        {"--vary", "W5=4:6:0"},
        {"--vary", "W5=6:4:1"},
        {"--vary", "W5=4:x:1"},
        {"--vary", "W5=nan:6:1"},
        {"--vary", "W8=1:2:1"},
        {"--vary", "W5=4:6:1", "--threads", "0"},
        {"--vary", "W5=4:6:1", "--shard", "3/2"},
        {"--vary", "W5=4:6:1", "--shard", "0/2"},
        {"--vary", "W5=4:6:1", "--norm", "fsi=2:1"},
        {"--vary", "W5=4:6:1", "--edit", "W5=abc"},
        {"--vary", "W5=4:6:1", "--scale"},  // every variant is drawn at 1 : 1000
        {},                                 // nothing to vary
        // 1000 x 100000 variants, more than 10 million without --yes.
        {"--vary", "W5=0:999:1", "--vary", "W2=0:99999:1"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    for (const QStringList& c : cases) {
        SCOPED_TRACE(c.join(' ').toStdString());
        const Outcome run = Gridvale(QStringList{"sweep"} + c + QStringList{"--out", path});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("gridvale: ")) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(Gridvale({"sweep", "--vary", "W5=4:6:1"}).status, 2);  // no --out
    EXPECT_TRUE(Gridvale({"sweep", "--scale", "--vary", "W5=4:6:1", "--out", path}).err.contains("no effect"));
}

TEST(SweepCommand, WritesTheFileWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QString path = dir.filePath("variants.csv");
    const QStringList args = QStringList{"sweep"} + kBase + kRanges;
    const Outcome run = Gridvale(args + QStringList{"--out", path});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(ReadAll(path)), Gridvale(args + QStringList{"--out", "-"}).out);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"variants.csv"});

    // A file that cannot grow beyond a few rows, or that misses only its
    // last byte: the old content stays.
    const qint64 whole = ReadAll(path).size();
    // The second limit is one byte short of the complete file, so the failure comes only at the
    // very end of writing.
    for (const qint64 room : {qint64{4096}, whole - 1}) {
        SCOPED_TRACE(room);
        WriteAll(path, "old\n");
        {
            // The inner braces destroy limit before the file is checked and before the next round
            // writes "old\n" again.
            FileSizeLimit limit(static_cast<rlim_t>(room));
            const Outcome failed = Gridvale(args + QStringList{"--out", path});
            EXPECT_EQ(failed.status, 1);
            EXPECT_TRUE(failed.err.contains(path)) << failed.err.toStdString();
        }
        EXPECT_EQ(ReadAll(path), "old\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"variants.csv"});
    }

    const Outcome missing = Gridvale(args + QStringList{"--out", dir.filePath("no/such/dir.csv")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains("no/such/dir.csv")) << missing.err.toStdString();

    // A device is written straight, as every other output does; a named
    // pipe is refused at once rather than waited on.
    const Outcome device = Gridvale(args + QStringList{"--out", "/dev/null"});
    EXPECT_EQ(device.status, 0) << device.err.toStdString();
    const QString pipe = dir.filePath("pipe.csv");
    // Nothing opens the pipe for reading, so an ordinary blocking open for writing would hang the
    // test here.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const Outcome piped = Gridvale(args + QStringList{"--out", pipe});
    EXPECT_EQ(piped.status, 1);
    EXPECT_TRUE(piped.err.contains("pipe.csv")) << piped.err.toStdString();
}

TEST(SweepCommand, ChartShowsTheCloud) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cloud.png");
    const Outcome run = Gridvale(QStringList{"sweep"} + kBase + kRanges +
                                 QStringList{"--norm", "gsi=:0.3", "--out", "-", "--chart", path});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    // Both verdicts' colours are somewhere in the picture.
    bool passing = false, failing = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The match is exact, alpha included, so blended edge pixels do not count; one pixel
            // of each colour is enough.
            passing = passing || p == qRgb(40, 150, 60);
            failing = failing || p == qRgb(230, 140, 140);
        }
    EXPECT_TRUE(passing);
    EXPECT_TRUE(failing);
}

// A sweep can start from a design file: its cells and its norms.
TEST(SweepCommand, StartsFromADesignWithItsNorms) {
    QTemporaryDir dir;
    const QString design = dir.filePath("base.gridvale");
    const QStringList norms = {"--norm", "dichtheid=50:", "--norm", "fsi=:0.8"};
    ASSERT_EQ(Gridvale(QStringList{"block"} + kBase + norms + QStringList{"--save-design", design}).status, 0);
    // Neither kBase nor the norms are passed here, so they can only come from the design file.
    const Outcome fromDesign =
        Gridvale(QStringList{"sweep", "--open", design} + kRanges + QStringList{"--threads", "1", "--out", "-"});
    const Outcome fromActions =
        Gridvale(QStringList{"sweep"} + kBase + norms + kRanges + QStringList{"--threads", "1", "--out", "-"});
    ASSERT_EQ(fromDesign.status, 0) << fromDesign.err.toStdString();
    ASSERT_EQ(fromActions.status, 0) << fromActions.err.toStdString();
    // Without this check the outputs could also be equal because both had lost the norm columns.
    EXPECT_TRUE(fromDesign.out.section("\r\n", 0, 0).contains("norm:fsi"));
    EXPECT_EQ(fromDesign.out, fromActions.out);
}

}  // namespace
