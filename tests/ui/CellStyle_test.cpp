// The cells take their colours from their kind, or their own, and draw a
// thin border; no widget of either window needs a style sheet, which cost
// the program a quarter of its start.
#include <gtest/gtest.h>

#include <QImage>

#include "QtApp.h"
#include "ui/BlockWindow.h"
#include "ui/CellEdit.h"
#include "ui/NetworksWindow.h"
#include "ui/ScreenColours.h"

namespace {

QImage Picture(QWidget* widget) {
    return widget->grab().toImage();
}

// The colour just inside the cell's one-pixel border.
QColor Background(ui::CellEdit* cell) {
    return QColor(Picture(cell).pixel(2, 2));
}

// The colours of the border at the four corners and halfway along each edge.
void ExpectBorder(ui::CellEdit* cell) {
    const QImage image = Picture(cell);
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (const QPoint at :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom), QPoint(right / 2, 0),
          QPoint(right / 2, bottom), QPoint(0, bottom / 2), QPoint(right, bottom / 2)})
        EXPECT_EQ(QColor(image.pixel(at)), ui::kCellBorderGrey) << at.x() << ", " << at.y();
}

void ExpectNoStyleSheets(const QWidget& window) {
    EXPECT_TRUE(window.styleSheet().isEmpty());
    for (const QWidget* widget : window.findChildren<QWidget*>())
        EXPECT_TRUE(widget->styleSheet().isEmpty()) << widget->metaObject()->className();
}

TEST(CellStyle, BlockCellsAreColouredByKindAndBordered) {
    const screens::NumberText numbers(QLocale::c());
    ui::BlockWindow window(numbers);
    for (int side = block::kLeft; side <= block::kBelow; ++side)
        for (int row = 0; row <= block::kRows; ++row) {
            ui::CellEdit* cell = window.cell(side, row);
            const QColor expected = row == 0                                       ? ui::kHeaderGrey
                                    : screens::BlockScreen::IsInputCell(side, row) ? ui::kInputYellow
                                                                                   : ui::kCalculatedOrange;
            EXPECT_EQ(Background(cell), expected) << side << ", " << row;
        }
    ExpectBorder(window.cell(block::kLeft, 1));
    ExpectBorder(window.cell(block::kBelow, block::kRows));
    ExpectNoStyleSheets(window);
}

TEST(CellStyle, ACellsOwnColoursWinOverItsKind) {
    QWidget page;
    auto* cell = new ui::CellEdit(1, 1, &page);
    cell->resize(40, 19);
    cell->ShowText(QStringLiteral("88.88"));
    cell->SetKind(ui::CellEdit::Kind::Input);
    EXPECT_EQ(Background(cell), ui::kInputYellow);
    cell->SetColours(QColor(10, 20, 30), QColor(250, 0, 0));
    EXPECT_EQ(Background(cell), QColor(10, 20, 30));
    // The text is drawn in the cell's own colour.
    const QImage image = Picture(cell);
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x) {
            const QColor pixel(image.pixel(x, y));
            red = pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
        }
    EXPECT_TRUE(red);
    ExpectBorder(cell);
    cell->SetKind(ui::CellEdit::Kind::Calculated);
    EXPECT_EQ(Background(cell), ui::kCalculatedOrange);
}

TEST(CellStyle, NetworkCellsAreColouredByKind) {
    const screens::NumberText numbers(QLocale::c());
    ui::NetworksWindow window(numbers);
    EXPECT_EQ(Background(window.cell(networks::CellColumn::W, 0)), ui::kHeaderGrey);
    EXPECT_EQ(Background(window.cell(networks::CellColumn::W, 2)), ui::kInputYellow);
    EXPECT_EQ(Background(window.cell(networks::CellColumn::N, 2)), ui::kCalculatedOrange);
    ExpectBorder(window.cell(networks::CellColumn::W, 2));
    ExpectNoStyleSheets(window);
}

}  // namespace
