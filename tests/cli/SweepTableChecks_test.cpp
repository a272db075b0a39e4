#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "FuzzSeeds.h"
#include "QtApp.h"
#include "SweepTableCheck.h"

namespace {

std::optional<std::string> Check(const QByteArray& bytes) {
    return checks::CheckSweepTable(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size()));
}

TEST(SweepTableChecks, SeedCorpusHoldsEveryProperty) {
    ExpectEverySeedHolds(QStringLiteral("sweep-table"), checks::CheckSweepTable);
}

// Many points at once, all past the chart, and rows cut short: the chart's
// cost follows the points it draws, never their size.
TEST(SweepTableChecks, LargeAndBrokenTablesHoldEveryProperty) {
    QByteArray many = "gsi,fsi,norm:fsi\n";
    for (int i = 0; i < 2000; ++i)
        many += QByteArray::number(i / 2000.0) + "," + QByteArray::number(1e300 * i) + ",pass\n";
    const QByteArray cases[] = {
        many,
        "gsi,fsi\n0.5\n0.5,2,3\n,\n",
        "fsi,gsi\n1e-320,1e-320\n-0,-0\n",
        QByteArray("gsi,fsi\n0.5,\0"
                   "1\n",
                   16),
    };
    for (const QByteArray& table : cases) {
        const auto fault = Check(table);
        EXPECT_FALSE(fault) << table.left(80).toStdString() << ": " << *fault;
    }
}

}  // namespace
