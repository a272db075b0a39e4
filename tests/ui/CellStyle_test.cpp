// The cells take their colours from one style sheet on the window's page,
// by kind, rather than a style sheet each.
#include <gtest/gtest.h>

#include <QImage>

#include "QtApp.h"
#include "ui/BlockWindow.h"
#include "ui/CellEdit.h"
#include "ui/NetworksWindow.h"
#include "ui/ScreenColours.h"

namespace {

// The colour just inside the cell's one-pixel border.
QColor Background(ui::CellEdit* cell) {
    return QColor(cell->grab().toImage().pixel(2, 2));
}

TEST(CellStyle, BlockCellsAreColouredByKindWithoutSheetsOfTheirOwn) {
    const screens::NumberText numbers(QLocale::c());
    ui::BlockWindow window(numbers);
    for (int side = block::kLeft; side <= block::kBelow; ++side)
        for (int row = 0; row <= block::kRows; ++row) {
            ui::CellEdit* cell = window.cell(side, row);
            const QColor expected = row == 0                                       ? ui::kHeaderGrey
                                    : screens::BlockScreen::IsInputCell(side, row) ? ui::kInputYellow
                                                                                   : ui::kCalculatedOrange;
            EXPECT_TRUE(cell->styleSheet().isEmpty()) << side << ", " << row;
            EXPECT_EQ(Background(cell), expected) << side << ", " << row;
        }
}

TEST(CellStyle, ACellsOwnColoursWinOverItsKind) {
    QWidget page;
    page.setStyleSheet(ui::CellStyleSheet());
    auto* cell = new ui::CellEdit(1, 1, &page);
    cell->resize(40, 19);
    cell->SetKind(ui::CellEdit::Kind::Input);
    EXPECT_EQ(Background(cell), ui::kInputYellow);
    cell->SetColours(QColor(10, 20, 30));
    EXPECT_EQ(Background(cell), QColor(10, 20, 30));
}

TEST(CellStyle, NetworkCellsAreColouredByKind) {
    const screens::NumberText numbers(QLocale::c());
    ui::NetworksWindow window(numbers);
    EXPECT_EQ(Background(window.cell(networks::CellColumn::W, 0)), ui::kHeaderGrey);
    EXPECT_EQ(Background(window.cell(networks::CellColumn::W, 2)), ui::kInputYellow);
    EXPECT_EQ(Background(window.cell(networks::CellColumn::N, 2)), ui::kCalculatedOrange);
}

}  // namespace
