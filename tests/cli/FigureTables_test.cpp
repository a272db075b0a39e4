// Every figure of the block's tables reaches every place a figure goes: the
// design file keeps what it must and reopens it, and --json, the sweep's
// columns, the comparison and the labels name each one.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "RunGridvale.h"
#include "block/BlockValues.h"
#include "block/DensityFigures.h"
#include "block/SummaryFigures.h"
#include "screens/Design.h"

namespace {

class FigureTablesTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

TEST_F(FigureTablesTest, EveryValueIsNamedInJsonTheSweepAndTheComparison) {
    ASSERT_EQ(Gridvale({"block", "--save-design", Path("a.gridvale")}).status, 0);
    ASSERT_EQ(Gridvale({"block", "--edit", "W3=4", "--save-design", Path("b.gridvale")}).status, 0);
    const QJsonObject json = Gridvale({"block", "--json"}).json();
    const QString header = Gridvale({"sweep", "--vary", "W3=2:3:1", "--out", "-"}).out.section("\r\n", 0, 0);
    const QStringList columns = header.split(',');
    const QJsonObject compared = Gridvale({"compare", Path("a.gridvale"), Path("b.gridvale"), "--json"}).json();
    QStringList comparedFigures;
    for (const QJsonValue figure : compared["figures"].toArray())
        comparedFigures << figure.toObject()["key"].toString();
    ASSERT_FALSE(comparedFigures.isEmpty()) << "the comparison's JSON holds no figures";

    QStringList every;
    for (const block::ModelValue& value : block::kModelValues) every << value.key;
    for (const block::SummaryFigure& figure : block::kSummaryFigures) every << figure.key;
    for (const block::DensityFigure& figure : block::kDensityFigures) every << figure.key;
    for (const balance::BalanceFigure& figure : balance::kBalanceFigures) every << figure.key;
    for (const QString& key : every) {
        EXPECT_TRUE(json["values"].toObject().contains(key)) << "--json lacks " << key.toStdString();
        EXPECT_EQ(columns.count(key), 1) << "the sweep's columns name " << key.toStdString() << " "
                                         << columns.count(key) << " times";
        EXPECT_EQ(comparedFigures.count(key), 1)
            << "the comparison lists " << key.toStdString() << " " << comparedFigures.count(key) << " times";
    }
    EXPECT_EQ(json["values"].toObject().size(), every.size());
    // The windows name each by a caption of its own, never by its key.
    QStringList captions;
    for (const QString& key : every) {
        const block::ValueName name = block::NameOf(key.toStdString());
        const QString caption = QString::fromLatin1(name.caption);
        EXPECT_FALSE(caption.isEmpty()) << key.toStdString() << " has no caption";
        EXPECT_NE(caption, key) << key.toStdString() << " is named by its key";
        EXPECT_FALSE(captions.contains(caption)) << caption.toStdString() << " names two values";
        captions << caption;
    }
    // The screen shows each summary and density figure on a label of its own.
    for (const block::SummaryFigure& figure : block::kSummaryFigures)
        EXPECT_TRUE(json["labels"].toObject().contains(figure.key)) << figure.key;
    for (const block::DensityFigure& figure : block::kDensityFigures)
        EXPECT_TRUE(json["labels"].toObject().contains(figure.key)) << figure.key;
}

// A model whose every kept value and summary figure is a number of its own
// reopens with each in its place: a value missing from the file, or read
// into another's place, shows.
TEST_F(FigureTablesTest, EveryKeptValueReopensInItsOwnPlace) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int round = 0; round < 20; ++round) {
        screens::Design design;
        design.model.LoadBlockDefaults();
        for (const block::ModelValue& value : block::kModelValues)
            if (value.kept) value.at(design.model) = any(random);
        for (const block::SummaryFigure& figure : block::kSummaryFigures)
            design.model.summary.*figure.value = any(random);
        design.model.summary.perHouseValid = round % 2 == 0;
        design.model.scaleFactor = round % 3 == 0 ? block::kScaleFactor2500 : block::kScaleFactor1000;
        const QString path = Path("r.gridvale");
        ASSERT_TRUE(screens::WriteDesignFile(path, design).ok());
        screens::Design reopened;
        const screens::Status status = screens::ReadDesignFile(path, reopened);
        ASSERT_TRUE(status.ok()) << status.message();
        for (const block::ModelValue& value : block::kModelValues)
            EXPECT_EQ(value.of(reopened.model), value.of(design.model)) << value.key;
        for (const block::SummaryFigure& figure : block::kSummaryFigures)
            EXPECT_EQ(reopened.model.summary.*figure.value, design.model.summary.*figure.value) << figure.key;
        EXPECT_EQ(reopened.model.summary.perHouseValid, design.model.summary.perHouseValid);
        std::vector<double> before, after;
        block::BlockValuesOf(design.model, design.prices, before);
        block::BlockValuesOf(reopened.model, reopened.prices, after);
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(before[i] == after[i] || (std::isnan(before[i]) && std::isnan(after[i])))
                << block::BlockValueKeys()[i];
    }
}

}  // namespace
