/*
 * Runs the gridvale command line through Gridvale() and judges the density results by what comes
 * back: the exit status, the JSON on standard output, the messages on standard error and the files
 * left in a temporary directory. The first tests compare values, labels and norms in the --json
 * output. The later ones draw charts with --chart, some with points from a --cloud table, which a
 * sweep or the test itself has to write before the block run that reads it.
 */
#include <sys/stat.h>

#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "QtApp.h"
#include "RunGridvale.h"
#include "TestFiles.h"
#include "cli/CommandLine.h"

namespace {

TEST(DensityOutputs, DensityFiguresInValuesAndLabels) {
    const QJsonObject json = Gridvale({"block", "--json"}).json();
    const QJsonObject values = json["values"].toObject();
    const QJsonObject labels = json["labels"].toObject();
    // L is FSI over GSI: 4080 m2 of floor space on 1700 m2 of ground.
    EXPECT_NEAR(values["layers"].toDouble(), 2.4, 1e-12);
    // With GSI 1700/6000 = 0.283 and FSI 4080/6000 = 0.68 this is 0.717/0.68, about 1.05.
    EXPECT_NEAR(values["osr"].toDouble(), (1 - values["gsi"].toDouble()) / values["fsi"].toDouble(), 1e-12);
    const double va = values["VA"].toDouble(), vb = values["VB"].toDouble();
    // This equals 1000/VA + 1000/VB, so 100 and 50 would give 10 + 20 = 30.
    EXPECT_NEAR(values["networkDensity"].toDouble(), 1000 * (va + vb) / (va * vb), 1e-9);
    // Labels are expected in the default locale, so the decimal sign is not fixed here.
    EXPECT_EQ(labels["layers"].toString(), QLocale().toString(2.4, 'f', 2));
    EXPECT_EQ(labels["gsi"].toString(), QLocale().toString(values["gsi"].toDouble(), 'f', 2));
    EXPECT_TRUE(json["norms"].toObject().isEmpty());
}

TEST(DensityOutputs, NoValueWithoutADivisor) {
    // No houses anywhere: nothing built, no floor space.
    QStringList args{"block"};
    for (const char* side : {"W", "O", "N", "Z"}) args << "--edit" << QString::fromLatin1(side) + "2=0";
    const Outcome run = Gridvale(args + QStringList{"--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    const QJsonObject values = json["values"].toObject();
    // The default of -1 tells a real 0 from an absent or null value. OSR and L would divide by
    // zero here, and isNull() is false for an absent key, so both must be present as null.
    EXPECT_EQ(values["gsi"].toDouble(-1), 0);
    EXPECT_TRUE(values["osr"].isNull());
    EXPECT_TRUE(values["layers"].isNull());
    EXPECT_EQ(json["labels"].toObject()["layers"].toString(), "-");
}

TEST(DensityOutputs, NormsSayWhetherTheyHold) {
    // A norm reads name=min:max. Either bound may be left empty, which leaves that side open.
    const Outcome run = Gridvale({"block", "--norm", "fsi=0.5:1.5", "--norm", "gsi=:0.2", "--norm",
                                  "dichtheid=50:", "--norm", "osr=1:", "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject norms = run.json()["norms"].toObject();
    ASSERT_EQ(norms.size(), 4);
    const QJsonObject values = run.json()["values"].toObject();
    // FSI 0.68, GSI 0.28, 34 houses on 0.6 ha, OSR 1.05.
    EXPECT_TRUE(norms["fsi"].toObject()["holds"].toBool());
    EXPECT_EQ(norms["fsi"].toObject()["min"].toDouble(), 0.5);
    EXPECT_EQ(norms["fsi"].toObject()["max"].toDouble(), 1.5);
    EXPECT_FALSE(norms["gsi"].toObject()["holds"].toBool());
    EXPECT_TRUE(norms["gsi"].toObject()["min"].isNull());
    // 34 houses on 0.6 ha is about 56.7, above the minimum of 50. Comparing with the reported
    // value ties the flag to the figure.
    EXPECT_EQ(norms["dichtheid"].toObject()["holds"].toBool(), values["dichtheid"].toDouble() >= 50);
    EXPECT_TRUE(norms["osr"].toObject()["holds"].toBool());

    // VA is among the values but takes no norm, and a norm needs a range. Both count as usage
    // errors, status 2.
    EXPECT_EQ(Gridvale({"block", "--norm", "VA=1:2", "--json"}).status, 2);
    EXPECT_EQ(Gridvale({"block", "--norm", "fsi=", "--json"}).status, 2);
}

TEST(DensityOutputs, ChartFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.png");
    const Outcome run = Gridvale({"block", "--chart", path});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 500);
    // An unknown ending is refused like --plan's, before anything runs.
    const Outcome bad = Gridvale({"block", "--chart", dir.filePath("chart.txt")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains("chart.txt"));
    EXPECT_TRUE(bad.err.contains(".pdf"));
}

TEST(DensityOutputs, ChartWithASweepsVariantsInEveryFormat) {
    QTemporaryDir dir;
    const QString table = dir.filePath("sweep.csv");
    // The range is start:end:step, so W5 goes from 4 to 6 by 0.5.
    const Outcome sweep = Gridvale({"sweep", "--norm", "gsi=0.25:", "--vary", "W5=4:6:0.5", "--out", table});
    ASSERT_EQ(sweep.status, 0) << sweep.err.toStdString();
    for (const char* ending : {"svg", "pdf", "dxf"}) {
        const QString path = dir.filePath(QStringLiteral("chart.%1").arg(ending));
        const Outcome run = Gridvale({"block", "--chart", path, "--cloud", table});
        ASSERT_EQ(run.status, 0) << ending << run.err.toStdString();
        EXPECT_GT(QFileInfo(path).size(), 1000) << ending;
    }
    // The cloud's squares are in the drawing: more shapes than without it.
    const QByteArray with = ReadAll(dir.filePath("chart.svg"));
    ASSERT_EQ(Gridvale({"block", "--chart", dir.filePath("bare.svg")}).status, 0);
    // Paths and rectangles are counted together, so the test does not depend on which of the two
    // draws a square.
    EXPECT_GT(with.count("<path") + with.count("<rect"),
              ReadAll(dir.filePath("bare.svg")).count("<path") + ReadAll(dir.filePath("bare.svg")).count("<rect"));
}

TEST(DensityOutputs, ChartOfHugeFiguresIsWrittenAsSmallAsAnOrdinaryOne) {
    QTemporaryDir dir;
    WriteAll(dir.filePath("tall.csv"), "gsi,fsi\n0.5,1e9\n");
    // The largest double is about 1.8e308, so adding a tenth to 1.7e308 would already overflow to
    // infinity.
    WriteAll(dir.filePath("largest.csv"), "gsi,fsi\n0.5,1e308\n0.6,1.7e308\n");
    ASSERT_EQ(Gridvale({"block", "--chart", dir.filePath("ordinary.svg")}).status, 0);
    const qint64 ordinary = QFileInfo(dir.filePath("ordinary.svg")).size();
    const QStringList runs[] = {
        {"block", "--edit", "W3=1000000000", "--chart", "chart.png"},
        {"block", "--edit", "W3=10000000", "--chart", "chart.svg"},
        {"block", "--cloud", "tall.csv", "--chart", "chart.svg"},
        {"block", "--cloud", "largest.csv", "--chart", "chart.svg"},
        {"sweep", "--vary", "W3=1:1000000000:999999999", "--out", "sweep.csv", "--chart", "chart.svg"},
    };
    for (const QStringList& run : runs) {
        QStringList args;
        // Arguments with a dot and no equals sign are file names and move into the temporary
        // directory; options and edits pass unchanged. The chart must stay the last argument of a
        // run, because args.last() picks it up below.
        for (const QString& arg : run) args << (arg.contains('.') && !arg.contains('=') ? dir.filePath(arg) : arg);
        const QString chart = args.last();
        // Several runs write chart.svg, so the previous one is removed lest its size be measured
        // for this run.
        QFile::remove(chart);
        const Outcome outcome = Gridvale(args);
        ASSERT_EQ(outcome.status, 0) << run.join(' ').toStdString() << outcome.err.toStdString();
        // Huge but finite figures still belong on the chart; only the next test's infinities and
        // NaNs may be dropped.
        EXPECT_FALSE(outcome.err.contains("left off")) << run.join(' ').toStdString() << outcome.err.toStdString();
        if (chart.endsWith(".png")) {
            EXPECT_FALSE(QImage(chart).isNull()) << run.join(' ').toStdString();
        } else {
            // A few more ticks or a point at most.
            EXPECT_LT(QFileInfo(chart).size(), ordinary + ordinary / 4) << run.join(' ').toStdString();
        }
    }
}

TEST(DensityOutputs, ChartSaysHowManyPointsItLeftOff) {
    QTemporaryDir dir;
    const QString table = dir.filePath("sweep.csv");
    // Three of the four rows hold an infinity or a NaN in one column. Only 0.2,1.0 can be drawn,
    // and the run still succeeds with a note on standard error.
    WriteAll(table, "gsi,fsi\n0.5,inf\n0.2,1.0\nnan,0.3\n0.4,-inf\n");
    const QString chart = dir.filePath("chart.png");
    const Outcome run = Gridvale({"block", "--cloud", table, "--chart", chart});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_FALSE(QImage(chart).isNull());
    EXPECT_TRUE(run.err.contains(chart + ": 3 points left off the chart")) << run.err.toStdString();

    WriteAll(table, "gsi,fsi\n0.5,nan\n");
    EXPECT_TRUE(Gridvale({"block", "--cloud", table, "--chart", chart}).err.contains(": 1 point left off"));
}

TEST(DensityOutputs, BadCloudIsRefusedBeforeAnythingIsWritten) {
    QTemporaryDir dir;
    const QString plan = dir.filePath("plan.png");
    const QString chart = dir.filePath("chart.png");
    const Outcome run = Gridvale({"block", "--plan", plan, "--chart", chart, "--cloud", dir.filePath("missing.csv")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("missing.csv")) << run.err.toStdString();
    // Only the chart uses the cloud, yet the plan must not appear either, so the table has to be
    // read before the first output is written.
    EXPECT_FALSE(QFileInfo::exists(plan));
    EXPECT_FALSE(QFileInfo::exists(chart));
    // A table with nowhere to show it is a mistake, not a silent no-op.
    EXPECT_EQ(Gridvale({"block", "--cloud", dir.filePath("missing.csv")}).status, 2);

    // A pipe or a device is refused without being opened.
    const QString pipe = dir.filePath("pipe.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const PipeCloser closer(pipe);
    // Opening a pipe for reading waits for a writer, and /dev/zero never ends, so reading either
    // could hang the run.
    for (const QString& table : {pipe, QStringLiteral("/dev/zero")}) {
        const Outcome refused = Gridvale({"block", "--chart", chart, "--cloud", table});
        EXPECT_EQ(refused.status, 1) << table.toStdString();
        EXPECT_TRUE(refused.err.contains(table + ": it is not a regular file")) << refused.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(chart));
    }
}

}  // namespace
