#include <gtest/gtest.h>

#include <QLocale>
#include <cstdint>
#include <string>

#include "DesignFileCheck.h"
#include "FuzzSeeds.h"
#include "QtApp.h"
#include "block/BlockRows.h"
#include "screens/BlockScreen.h"
#include "screens/Design.h"

namespace {

std::optional<std::string> Check(const QByteArray& bytes) {
    return checks::CheckDesignFile(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size()));
}

TEST(DesignFileChecks, SeedCorpusHoldsEveryProperty) {
    ExpectEverySeedHolds(QStringLiteral("design"), checks::CheckDesignFile);
}

// Typed cells at the far ends of what a file may hold open, show and take
// the next edit without a fault: the screen must cope with every value a
// file can hold, not only the ones typing and the repairs reach.
TEST(DesignFileChecks, ExtremeTypedCellsHoldEveryProperty) {
    screens::RecordingMessageSink messages;
    const screens::NumberText numbers(QLocale::c());
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
    for (const double value : {1e50, -1e50, 1e-50, -1e-50, 0.0, 1e17, 3.55e-15}) {
        for (int side = 1; side <= 4; ++side)
            for (int row = 1; row <= block::kRows; ++row) {
                if (!block::IsInputCell(side, row)) continue;
                screens::Design design = screen.CurrentDesign();
                design.model.grid(side, row) = value;
                const auto fault = Check(screens::DesignToJson(design));
                EXPECT_FALSE(fault) << value << " in " << screens::BlockScreen::CellName(side, row).toStdString()
                                    << ": " << *fault;
            }
    }
}

}  // namespace
