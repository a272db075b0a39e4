// The land balance on the command line: --price in block, sweep and
// compare, balance figures in every output, and prices refused whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "BalanceDefinitions.h"
#include "CsvFields.h"
#include "QtApp.h"
#include "RunGridvale.h"
#include "TestFiles.h"
#include "balance/Balance.h"

namespace {

// Read in place from the source tree. The prices and amounts expected below are those of this
// file, so they have to change together with it.
const QString kExample = QStringLiteral(GRIDVALE_SOURCE_DIR "/docs/example-prices.gridvale");

// Each line of the program's CSV ends in CR LF, the last one too, so splitting leaves one empty
// string at the end: "a\r\nb\r\n" gives a, b and "". That last string is checked and dropped.
// Quotes are not looked at, so a field must not hold a line break of its own.
QStringList Rows(const QString& csv) {
    QStringList rows = csv.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(rows.last().isEmpty());
    rows.removeLast();
    return rows;
}

// CsvFields works on std::string; the fields are turned back into QString so that columns can be
// looked up by name with indexOf.
QStringList Fields(const QString& line) {
    QStringList fields;
    for (const std::string& field : CsvFields(line.toStdString())) fields.append(QString::fromStdString(field));
    return fields;
}

// GoogleTest makes a new fixture for each test, so each has a temporary directory of its own,
// which is removed with it. A file found there was written by that same test.
class LandBalanceTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

// The example design is the default block at the prices it names, and its
// figures are their definitions; without prices every balance figure is null.
TEST_F(LandBalanceTest, TheExampleDesignIsTheDefaultBlockAtItsPrices) {
    const Outcome unpriced = Gridvale({"block", "--json"});
    const Outcome example = Gridvale({"block", "--open", kExample, "--json"});
    ASSERT_EQ(example.status, 0) << example.err.toStdString();
    const QJsonObject values = example.json()["values"].toObject();
    const QJsonObject plain = unpriced.json()["values"].toObject();
    // Walks the values of the design without prices. Balance figures must go from null to a number
    // once there are prices, and every other value must be equal in both, which shows that prices
    // change nothing outside the balance.
    for (const QString& key : plain.keys()) {
        const bool balanceFigure = std::any_of(balance::kBalanceFigures.begin(), balance::kBalanceFigures.end(),
                                               [&](const balance::BalanceFigure& f) { return key == f.key; });
        if (balanceFigure) {
            EXPECT_TRUE(plain[key].isNull()) << key.toStdString();
            EXPECT_TRUE(values[key].isDouble()) << key.toStdString();
        } else {
            EXPECT_EQ(values[key], plain[key]) << key.toStdString();
        }
    }
    // The prices are written out again instead of read from the file, so a price changed in the
    // example alone fails here.
    balance::Prices prices;
    prices.lotPrice = 450;
    prices.acquisition = 20;
    prices.preparation = 20;
    prices.paving = 90;
    prices.green = 40;
    prices.parkingPlace = 2500;
    prices.sewerPerHouse = 3500;
    prices.cablesPerHouse = 2500;
    prices.overheads = 20;
    prices.discountRate = 3;
    prices.worksYears = 2;
    prices.salesYears = 3;
    for (const auto& [key, expected] : BalanceByDefinition(values, prices))
        EXPECT_TRUE(MatchesDefinition(values[QString::fromStdString(key)], expected))
            << key << ": " << values[QString::fromStdString(key)].toDouble() << " against " << expected.value;
    // The definitions above take their inputs from the program's own output, so they show only
    // that the figures agree with each other. This fixed amount, held to a cent, also ties them to
    // a known result.
    EXPECT_NEAR(values["landBalance"].toDouble(), 536921.56, 0.01);
    // The readable table adds the balance only for a design with prices.
    const QString table = Gridvale({"block", "--open", kExample}).out;
    EXPECT_TRUE(table.contains("\nLand balance:\n  Revenue from lots")) << table.toStdString();
    // The table rounds to whole euros: 536921.56 is shown as 536922.
    EXPECT_TRUE(table.contains(QRegularExpression("\n  Land balance +536922 EUR\n"))) << table.toStdString();
    // The priced table must begin with the whole unpriced one, so the balance can only be added at
    // the end.
    EXPECT_TRUE(Gridvale({"block", "--open", kExample}).out.startsWith(Gridvale({"block"}).out));
    EXPECT_FALSE(Gridvale({"block"}).out.contains("Land balance"));
    // A price given after --open is the file's no more; one before it is.
    const Outcome lower = Gridvale({"block", "--open", kExample, "--price", "lotPrice=300", "--json"});
    // Options act in the order given. The default block's revenue is 3400 times the lot price:
    // with --price after --open it is 3400 x 300 = 1020000, and with --price first the file
    // replaces it, giving 3400 x 450 = 1530000.
    EXPECT_DOUBLE_EQ(lower.json()["values"].toObject()["landRevenue"].toDouble(), 3400 * 300);
    const Outcome before = Gridvale({"block", "--price", "lotPrice=300", "--open", kExample, "--json"});
    EXPECT_DOUBLE_EQ(before.json()["values"].toObject()["landRevenue"].toDouble(), 3400 * 450);
}

// Every sweep row is block --json at the same prices, balance figures included.
TEST_F(LandBalanceTest, ASweepRowIsTheBlockAtTheSamePrices) {
    // Both commands get the same design and prices, so a row and its block run differ only in how
    // W3 and W1 are set: by --vary in one and by --edit in the other.
    const QStringList base = {"--open", kExample, "--price", "paving=120", "--price", "discountRate=5"};
    const Outcome sweep = Gridvale(QStringList{"sweep"} + base +
                                   QStringList{"--vary", "W3=1:3:1", "--vary", "W1=80:140:30", "--out", "-"});
    ASSERT_EQ(sweep.status, 0) << sweep.err.toStdString();
    const QStringList rows = Rows(sweep.out);
    // The header, then W3 at 1, 2 and 3 combined with W1 at 80, 110 and 140: 1 + 9 = 10 rows.
    ASSERT_EQ(rows.size(), 1 + 3 * 3);
    const QStringList header = Fields(rows[0]);
    // indexOf below finds the first column of a name, so each name must occur exactly once for the
    // look-up to be certain.
    for (const balance::BalanceFigure& figure : balance::kBalanceFigures)
        ASSERT_EQ(header.count(figure.key), 1) << figure.key;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList row = Fields(rows[r]);
        // The varied cells are the first two columns, in the order of the --vary options. Their
        // text is passed on as it stands, so the block is edited to the very value the sweep
        // wrote.
        const Outcome block = Gridvale(QStringList{"block"} + base +
                                       QStringList{"--edit", "W3=" + row[0], "--edit", "W1=" + row[1], "--json"});
        ASSERT_EQ(block.status, 0);
        const QJsonObject values = block.json()["values"].toObject();
        for (const balance::BalanceFigure& figure : balance::kBalanceFigures) {
            const QString field = row[header.indexOf(figure.key)];
            ASSERT_TRUE(values[figure.key].isDouble()) << figure.key;
            // Compared without a tolerance, so the sweep must write enough digits for the number
            // to read back as the same double that --json gives.
            EXPECT_EQ(field.toDouble(), values[figure.key].toDouble()) << figure.key << " in row " << r;
        }
    }
}

// --norm landBalance=0: holds the balance to at least 0: --norms-only keeps
// exactly the variants whose balance is 0 or more, and some are left out.
TEST_F(LandBalanceTest, ANormOnTheBalanceKeepsTheVariantsThatPay) {
    // W1 takes 8 values from 60 to 200 and W3 takes 3, which makes 24 variants. The lot price is
    // set to 330, below the example's 450, so that some of them lose money.
    const QStringList args = {"sweep",    "--open",         kExample, "--price",      "lotPrice=330",
                              "--norm",   "landBalance=0:", "--vary", "W1=60:200:20", "--vary",
                              "W3=1:3:1", "--out",          "-"};
    const Outcome all = Gridvale(args);
    const Outcome kept = Gridvale(args + QStringList{"--norms-only"});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    ASSERT_EQ(kept.status, 0) << kept.err.toStdString();
    const QStringList rows = Rows(all.out);
    const QStringList header = Fields(rows[0]);
    const qsizetype balanceColumn = header.indexOf("landBalance");
    const qsizetype normColumn = header.indexOf("norm:landBalance");
    // indexOf gives -1 for a column that is not there, which must stop the test before the number
    // is used as an index.
    ASSERT_GE(balanceColumn, 0);
    ASSERT_GE(normColumn, 0);
    QStringList paying;
    int losing = 0;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList row = Fields(rows[r]);
        const bool pays = row[balanceColumn].toDouble() >= 0;
        // Works out the verdict again from the balance in the same row; a balance of exactly 0
        // passes.
        EXPECT_EQ(row[normColumn], pays ? "pass" : "fail") << rows[r].toStdString();
        if (pays) paying << rows[r];
        losing += !pays;
    }
    // There must be variants of both kinds: if all paid or all lost, the comparison below could
    // not show that --norms-only tells them apart.
    EXPECT_GT(paying.size(), 0);
    EXPECT_GT(losing, 0);
    // Whole lines are compared in order, without the header, so --norms-only may leave rows out
    // but may not change or reorder the ones it keeps.
    EXPECT_EQ(Rows(kept.out).mid(1), paying);
}

// A bad price is a wrong command line: refused with its reason, before
// anything is written, on every command that takes prices.
TEST_F(LandBalanceTest, BadPricesOnTheCommandLineAreRefusedBeforeAnythingIsWritten) {
    // price is the text given to --price, and says is a part of the message that must appear on
    // standard error.
    struct Case {
        const char* price;
        const char* says;
    };
    // The cases cover text that is no finite number, values outside the range, years that are not
    // whole, an unknown key and a missing "=". The range depends on the key: lotPrice runs from 0
    // to 1000000, overheads from 0 to 100, discountRate from -50 to 100, and the years are whole
    // numbers from 1 to 100.
    const Case cases[] = {
        {"lotPrice=abc", "--price 'lotPrice=abc': the value 'abc' is not a number"},
        {"lotPrice=nan", "the value 'nan' is not a number"},
        {"paving=inf", "the value 'inf' is not a number"},
        {"lotPrice=-350", "--price 'lotPrice=-350': lotPrice is -350; it must be from 0 to 1000000"},
        {"acquisition=-0.01", "must be from 0 to 1000000"},
        {"green=1e12", "must be from 0 to 1000000"},
        {"overheads=250", "must be from 0 to 100"},
        {"discountRate=-100", "discountRate is -100; it must be from -50 to 100"},
        {"worksYears=0", "worksYears is 0; it must be a whole number from 1 to 100"},
        {"salesYears=2.5", "must be a whole number from 1 to 100"},
        {"gold=1", "gold is no price"},
        {"lotPrice", "expected KEY=VALUE"},
    };
    const QString design = Path("out.gridvale");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Each price is tried on three commands, and on block in both spellings, "--price X" and
        // "--price=X", before and after --save-design. The message must be the same for all four,
        // so it cannot depend on the spelling or the place.
        const QStringList runs[] = {
            {"block", "--price", c.price, "--save-design", design},
            {"block", "--save-design", design, "--price=" + QString::fromLatin1(c.price)},
            {"sweep", "--price", c.price, "--vary", "W3=1:2:1", "--out", Path("s.csv")},
            {"compare", kExample, kExample + "/../example-prices.gridvale", "--price", c.price},
        };
        for (const QStringList& args : runs) {
            const Outcome run = Gridvale(args);
            EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
            EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
            // The directory starts out empty and both names are used by these runs alone, so a
            // file here would mean that a run wrote before it had checked its prices.
            EXPECT_FALSE(QFile::exists(design));
            EXPECT_FALSE(QFile::exists(Path("s.csv")));
        }
    }
    // Each of the two values is valid by itself; it is the repeated key that is refused, so
    // neither the first nor the last quietly wins.
    const Outcome twice = Gridvale({"block", "--price", "paving=1", "--price", "paving=2", "--json"});
    EXPECT_EQ(twice.status, 2);
    EXPECT_EQ(twice.err.trimmed(),
              "gridvale: --price paving is given twice (paving=1, then paving=2); give one value for each price");
}

// A design file's prices are read as strictly as the rest of it: a bad one
// refuses the file, named, with exit status 1; a version 1 file has none.
TEST_F(LandBalanceTest, DesignFilesWithBadPricesAreRefusedAndVersion1HasNone) {
    const QByteArray good = ReadAll(kExample);
    // The cases below are made by replacing this exact text, so the example must keep its spelling
    // and spacing.
    ASSERT_TRUE(good.contains("\"lotPrice\": 450"));
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    };
    // The file with its prices object replaced by text.
    auto pricesAs = [&good](const char* text) {
        QByteArray bytes = good;
        // The searched text is 11 characters long and its last is the brace, so adding 10 lands on
        // the brace itself. The cut runs through the first closing brace after it, which is the
        // right one as long as the prices hold no nested object.
        const qsizetype start = bytes.indexOf("\"prices\": {") + 10;
        return bytes.replace(start, bytes.indexOf('}', start) + 1 - start, text);
    };
    QByteArray version1 = good;
    // Only the version number changes and the prices stay in, which is what the last case needs:
    // in version 1 they are an unknown entry.
    version1.replace("\"version\": 2", "\"version\": 1");
    // NaN is no JSON word, and 1e400 is written as a proper number but is too large for a double;
    // both are refused as invalid JSON, before any range is looked at. The other cases parse and
    // are refused by name.
    const Case cases[] = {
        {"negative", QByteArray(good).replace("\"lotPrice\": 450", "\"lotPrice\": -450"),
         "price \"lotPrice\" is -450; it must be from 0 to 1000000"},
        {"text", QByteArray(good).replace("\"lotPrice\": 450", "\"lotPrice\": \"450\""),
         "price \"lotPrice\" must be a number or null"},
        {"not finite", QByteArray(good).replace("\"lotPrice\": 450", "\"lotPrice\": 1e400"), "not valid JSON"},
        {"NaN", QByteArray(good).replace("\"lotPrice\": 450", "\"lotPrice\": NaN"), "not valid JSON"},
        {"unknown", QByteArray(good).replace("\"lotPrice\": 450", "\"lotPrice\": 450, \"gold\": 1"),
         "\"prices\" has an unknown entry \"gold\""},
        {"twice", QByteArray(good).replace("\"lotPrice\": 450", "\"lotPrice\": 450, \"lotPrice\": 300"),
         "\"lotPrice\" appears twice"},
        {"years not whole", QByteArray(good).replace("\"worksYears\": 2", "\"worksYears\": 1.5"),
         "price \"worksYears\" is 1.5; it must be a whole number"},
        {"rate", QByteArray(good).replace("\"discountRate\": 3", "\"discountRate\": -100"), "from -50 to 100"},
        {"not an object", pricesAs("[450]"), "\"prices\" must be an object"},
        {"prices in version 1", version1, "has an unknown entry \"prices\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A replacement that finds nothing leaves the bytes as they were, and the case would then
        // test the good file.
        ASSERT_NE(c.bytes, good);
        const QString path = Path("bad.gridvale");
        WriteAll(path, c.bytes);
        const Outcome run = Gridvale({"block", "--open", path, "--json"});
        // A bad price inside a file gives status 1, where the same price on the command line gives
        // 2.
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(path + " could not be opened")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Version 1, as written before prices: opens, with none.
    QByteArray old = version1;
    // The cut starts at the comma before the prices and ends with their closing brace, so what is
    // left is still valid JSON. It relies on the line break and four spaces with which the example
    // is laid out.
    const qsizetype start = old.indexOf(",\n    \"prices\"");
    old.remove(start, old.indexOf('}', start) + 1 - start);
    WriteAll(Path("old.gridvale"), old);
    const Outcome opened = Gridvale({"block", "--open", Path("old.gridvale"), "--json"});
    ASSERT_EQ(opened.status, 0) << opened.err.toStdString() << old.toStdString();
    EXPECT_TRUE(opened.json()["values"].toObject()["landRevenue"].isNull());
    // A price left out or null is not known.
    WriteAll(Path("some.gridvale"),
             QByteArray(good).replace("\"lotPrice\": 450,", "").replace("\"paving\": 90", "\"paving\": null"));
    // One price is taken out together with its comma and another is set to null, with the same
    // effect: only the figures that need them become null, while the cost of green, whose price is
    // still there, stays a number.
    const QJsonObject some = Gridvale({"block", "--open", Path("some.gridvale"), "--json"}).json()["values"].toObject();
    EXPECT_TRUE(some["landRevenue"].isNull());
    EXPECT_TRUE(some["costPaving"].isNull());
    EXPECT_TRUE(some["costGreen"].isDouble());
}

// compare lists the balance figures of each design, at its own prices or at
// those given on its command line.
TEST_F(LandBalanceTest, CompareShowsTheBalanceAtEachDesignsPricesOrTheOnesGiven) {
    ASSERT_EQ(Gridvale({"block", "--save-design", Path("plain.gridvale")}).status, 0);
    // Finds a figure by its key in the comparison and returns its values, one per design in the
    // order of the command line, or an empty array if no figure has that key.
    auto figure = [](const Outcome& run, const char* key) {
        for (const QJsonValue f : run.json()["figures"].toArray())
            if (f.toObject()["key"] == QLatin1String(key)) return f.toObject()["values"].toArray();
        return QJsonArray();
    };
    const Outcome own = Gridvale({"compare", kExample, Path("plain.gridvale"), "--json"});
    ASSERT_EQ(own.status, 0) << own.err.toStdString();
    // Index 0 is the example at its own prices; index 1 is the plain design, which has none, so
    // its balance is null in the same comparison.
    EXPECT_NEAR(figure(own, "landBalance")[0].toDouble(), 536921.56, 0.01);
    EXPECT_TRUE(figure(own, "landBalance")[1].isNull());
    // The given price holds for both designs, so both show 3400 x 100 = 340000. It is the only
    // price the plain design gets, which is why its revenue is known while its costs stay null.
    const Outcome given = Gridvale({"compare", kExample, Path("plain.gridvale"), "--price", "lotPrice=100", "--json"});
    ASSERT_EQ(given.status, 0) << given.err.toStdString();
    EXPECT_DOUBLE_EQ(figure(given, "landRevenue")[0].toDouble(), 340000);
    EXPECT_DOUBLE_EQ(figure(given, "landRevenue")[1].toDouble(), 340000);
    EXPECT_TRUE(figure(given, "landCosts")[1].isNull());
    const Outcome table = Gridvale({"compare", kExample, Path("plain.gridvale")});
    EXPECT_TRUE(table.out.contains("  Land balance (EUR)")) << table.out.toStdString();
}

}  // namespace
