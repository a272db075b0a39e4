/*
 * Checks how a block screen and a sweep table become the data behind a density chart.
 * DesignChartData turns the screen's design and norms into the design's point, its verdict and the
 * norm bounds; ReadSweepCloud then fills the cloud of data the caller already holds from a CSV
 * file. The fixture gives each test its own loaded screen and temporary folder, so norms set in
 * one test do not reach another. The last test leaves the data aside and checks the scale and
 * figures that go with the drawing.
 */
#include "screens/ChartData.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <algorithm>

#include "TestFiles.h"
#include "block/DensityFigures.h"
#include "screens/BlockScreen.h"

namespace {

class ChartDataTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with a folder that
    // could not be made.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        screen_.Load();
    }
    // Each call writes the same sweep.csv, so a second table in one test replaces the first, and
    // paths returned earlier then lead to the new text.
    QString Table(const QByteArray& text) {
        const QString path = dir_.filePath("sweep.csv");
        WriteAll(path, text);
        return path;
    }

    // The folder and what the tests wrote in it are removed when the fixture is destroyed.
    QTemporaryDir dir_;
    screens::RecordingMessageSink messages_;
    screens::NumberText numbers_;
    // Built from the two members above, which must stay declared before it, since members are
    // initialised in the order of declaration.
    screens::BlockScreen screen_{messages_, numbers_};
};

TEST_F(ChartDataTest, DesignSitsAtItsFiguresAndIsJudgedByEveryNorm) {
    const block::DensityFigures figures = block::DensityFiguresOf(screen_.Model());
    chart::DensityChartData data = screens::DesignChartData(screen_);
    ASSERT_TRUE(data.design.has_value());
    EXPECT_DOUBLE_EQ(data.design->gsi, figures.gsi);
    EXPECT_DOUBLE_EQ(data.design->fsi, figures.fsi);
    EXPECT_FALSE(data.hasNorms);

    // One norm it meets and one it misses: the design misses.
    screen_.SetNorm({"gsi", {figures.gsi - 0.1, std::nullopt}});
    // A minimum 0.1 below the design's own gsi is met whatever the default block's figures are.
    // The fsi minimum set next lies 0.1 above its figure, so it is missed, and one miss is enough
    // to turn the verdict.
    EXPECT_TRUE(screens::DesignChartData(screen_).design->meetsNorms);
    screen_.SetNorm({"fsi", {figures.fsi + 0.1, std::nullopt}});
    data = screens::DesignChartData(screen_);
    EXPECT_TRUE(data.hasNorms);
    EXPECT_FALSE(data.design->meetsNorms);
}

// The chart gets the bounds of the norms on its figures, each as set, and
// none of the norms it cannot show.
TEST_F(ChartDataTest, NormsOnTheChartsFiguresGoToTheChart) {
    const auto none = [](const chart::NormBounds& b) { return !b.min && !b.max; };
    chart::DensityChartData data = screens::DesignChartData(screen_);
    EXPECT_TRUE(none(data.norms.gsi) && none(data.norms.fsi) && none(data.norms.layers) && none(data.norms.osr));

    screen_.SetNorm({"dichtheid", {40, 60}});
    data = screens::DesignChartData(screen_);
    // A norm on a figure the chart has no bounds for still counts here, while all four pairs of
    // bounds stay empty.
    EXPECT_TRUE(data.hasNorms);
    EXPECT_TRUE(none(data.norms.gsi) && none(data.norms.fsi) && none(data.norms.layers) && none(data.norms.osr));

    screen_.SetNorm({"gsi", {0.2, 0.5}});
    screen_.SetNorm({"fsi", {std::nullopt, 1.5}});
    screen_.SetNorm({"layers", {2, std::nullopt}});
    screen_.SetNorm({"osr", {0.35, 1}});
    data = screens::DesignChartData(screen_);
    // An empty optional never equals a number, so these comparisons also prove that the bound is
    // present.
    EXPECT_EQ(data.norms.gsi.min, 0.2);
    EXPECT_EQ(data.norms.gsi.max, 0.5);
    EXPECT_EQ(data.norms.fsi.min, std::nullopt);
    EXPECT_EQ(data.norms.fsi.max, 1.5);
    EXPECT_EQ(data.norms.layers.min, 2);
    EXPECT_EQ(data.norms.layers.max, std::nullopt);
    EXPECT_EQ(data.norms.osr.min, 0.35);
    EXPECT_EQ(data.norms.osr.max, 1);
}

TEST_F(ChartDataTest, SweepTableBecomesACloudJudgedByItsNormColumns) {
    const QString path = Table(
        "W5,gsi,fsi,norm:gsi,norm:fsi,refused\r\n"
        "4,0.30,1.20,pass,pass,\r\n"
        "5,0.40,1.50,pass,fail,\r\n"
        // Same spot and verdict as the first: counted once.
        "6,0.3001,1.2001,pass,pass,\r\n"
        // Refused, with a reason holding commas and quotes.
        "7,,,,,\"W5: \"\"x\"\", not a number, refused\"\r\n"
        // No figure where its divisor is 0.
        "8,,1.0,fail,fail,\r\n");
    chart::DensityChartData data = screens::DesignChartData(screen_);
    // Of the five rows two remain: 4 and 6 merge into one point, 5 stands alone, and 7 and 8 lack
    // a figure to be placed by.
    ASSERT_TRUE(screens::ReadSweepCloud(path, data).ok());
    ASSERT_EQ(data.cloud.size(), 2u);
    EXPECT_DOUBLE_EQ(data.cloud[0].gsi, 0.30);
    EXPECT_DOUBLE_EQ(data.cloud[0].fsi, 1.20);
    EXPECT_TRUE(data.cloud[0].meetsNorms);
    EXPECT_DOUBLE_EQ(data.cloud[1].fsi, 1.50);
    // This is variant 5, which passes on gsi but fails on fsi: a single failed column makes the
    // whole point miss.
    EXPECT_FALSE(data.cloud[1].meetsNorms);
    // No norm was set on the screen, so this comes from the norm columns of the table.
    EXPECT_TRUE(data.hasNorms);
}

TEST_F(ChartDataTest, BadTablesAreRefusedAndChangeNothing) {
    const QString pipe = dir_.filePath("pipe.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const PipeCloser closer(pipe);
    struct Case {
        const char* what;
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", dir_.filePath("none.csv"), ""},
        {"folder", dir_.path(), "it is a folder"},
        {"no figures", Table("W5,houses\r\n4,34\r\n"), "not a table of variants"},
        // Neither is opened: the pipe would wait, the device never end.
        {"pipe", pipe, "it is not a regular file"},
        {"device", QStringLiteral("/dev/zero"), "it is not a regular file"},
    };
    for (const Case& c : cases) {
        chart::DensityChartData data = screens::DesignChartData(screen_);
        // A point already in the cloud shows both ways a refusal could leave traces: a size of 0
        // would mean it was cleared, more than 1 that rows were added before the refusal.
        data.cloud.push_back({0.5, 2, true});
        const screens::Status status = screens::ReadSweepCloud(c.path, data);
        EXPECT_FALSE(status.ok()) << c.what;
        EXPECT_NE(status.message().find(c.path.toStdString()), std::string::npos) << c.what << status.message();
        EXPECT_NE(status.message().find(c.reason), std::string::npos) << c.what << status.message();
        EXPECT_EQ(data.cloud.size(), 1u) << c.what;
    }
}

TEST_F(ChartDataTest, FiguresThatAreNotFiniteAreKeptForTheChartToCount) {
    const QString path = Table(
        "gsi,fsi\r\n"
        "0.5,inf\r\n"
        "nan,0.2\r\n"
        "0.4,nan\r\n"
        "0.4,nan\r\n"
        "0.4,-inf\r\n"
        // Below 0: no variant at all.
        "0.4,-1\r\n"
        // Far beyond any whole number of spots, twice on one spot.
        "0.3,1e308\r\n"
        "0.3,1e308\r\n"
        "0.6,1.7e308\r\n"
        "0.2,1.0\r\n");
    chart::DensityChartData data;
    ASSERT_TRUE(screens::ReadSweepCloud(path, data).ok());
    // The five are one inf, three rows with a nan and one -inf. The two equal nan rows both count,
    // as they are not merged like finite points on one spot.
    EXPECT_EQ(chart::NonFinitePoints(data), 5u);
    // Five points that are not finite plus three finite ones: 1e308 once for its two rows, 1.7e308
    // and 1.0. The row with -1 is dropped.
    ASSERT_EQ(data.cloud.size(), 8u);
    // Exact comparison is enough, because the figures are read from the same decimal text as the
    // literals, and a nan in the cloud equals nothing.
    const auto count = [&](double fsi) {
        return std::count_if(data.cloud.begin(), data.cloud.end(),
                             [&](const chart::ChartPoint& p) { return p.fsi == fsi; });
    };
    EXPECT_EQ(count(1e308), 1);
    EXPECT_EQ(count(1.7e308), 1);
    EXPECT_EQ(count(1.0), 1);
}

TEST_F(ChartDataTest, ChartIsPrintedAtItsOwnSize) {
    const screens::DrawingInfo info = screens::ChartDrawingInfo(screen_);
    // Paper millimetres per chart millimetre: metres per mm times 1000 over N.
    EXPECT_DOUBLE_EQ(info.metresPerMm * 1000 / info.scaleNumber, 1.0);
    ASSERT_FALSE(info.figures.empty());
    EXPECT_EQ(info.figures.front().second, screen_.Label(block::kDensityFigures[0].key));
}

}  // namespace
