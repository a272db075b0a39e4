#pragma once

#include <QString>
#include <array>

#include "block/BlockModel.h"
#include "networks/NetworkModel.h"
#include "shell/NumberText.h"
#include "shell/Status.h"
#include "shell/canvas/Canvas.h"

namespace shell {

// The networks screen without widgets: the model, the texts of its cells,
// its canvas and one method per user action. The window and the command
// line both drive it.
class NetworksScreen {
public:
    explicit NetworksScreen(const NumberText& numbers);

    // The screen became the active window, or "Reset" was pressed: the reset
    // seated on the block as it stands.
    void Activate(const block::BlockModel& block);

    // Cells by column and level 1..30; row 0 holds the headers.
    const QString& CellText(networks::CellColumn column, int n) const { return cells_[Index(column)][n]; }
    void SetCellText(networks::CellColumn column, int n, const QString& text) { cells_[Index(column)][n] = text; }
    // Leaving or double-clicking a cell: both take the text over. A text that
    // is not a number is refused: nothing changes, the cell shows its value
    // again and the status says why.
    Status TakeOver(networks::CellColumn column, int n);

    enum class Button { Left, Right, Down, Up, Side1, Side2 };
    void Press(int n, Button button);

    networks::NetworkModel& Model() { return model_; }
    const networks::NetworkModel& Model() const { return model_; }
    const Canvas& Picture1() const { return canvas_; }
    int DrawCount() const { return drawCount_; }

    static QString CellName(networks::CellColumn column, int n);

private:
    static int Index(networks::CellColumn column) { return static_cast<int>(column); }
    void ShowNetworkValues();
    void Draw();

    const NumberText& numbers_;
    networks::NetworkModel model_;
    Canvas canvas_;
    std::array<std::array<QString, networks::kLevelCount + 1>, 4> cells_;
    int drawCount_ = 0;
};

}  // namespace shell
