#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdint>
#include <string>

#include "QtApp.h"
#include "SweepTableCheck.h"

namespace {

std::optional<std::string> Check(const QByteArray& bytes) {
    return checks::CheckSweepTable(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size()));
}

// The fuzzer's seeds are tables the sweep writes and tables at the borders
// of what a chart can show; every build runs them through the same checks.
TEST(SweepTableChecks, SeedCorpusHoldsEveryProperty) {
    const QDir corpus(QStringLiteral(GRIDVALE_CORPUS_DIR "/sweep-table"));
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << corpus.path().toStdString();
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const auto fault = Check(file.readAll());
        EXPECT_FALSE(fault) << name.toStdString() << ": " << *fault;
    }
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
