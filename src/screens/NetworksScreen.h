#pragma once

#include <QString>
#include <array>
#include <optional>

#include "block/BlockModel.h"
#include "canvas/Canvas.h"
#include "networks/NetworkModel.h"
#include "screens/NumberText.h"
#include "screens/Saving.h"
#include "screens/Status.h"
#include "site/Placement.h"

namespace screens {

// The networks screen without widgets: the model, the texts of its cells,
// its canvas and one method per user action. Each action runs the model's
// part, then shows the values where the action shows them, then draws once.
// The window and the command line both drive it.
class NetworksScreen {
public:
    explicit NetworksScreen(const NumberText& numbers);

    // The screen became the active window, or "Reset" was pressed: the reset
    // seated on the block as it stands.
    void Activate(const block::BlockModel& block);
    void Reset(const block::BlockModel& block) { Activate(block); }

    // Cells by column and level 1..30; row 0 holds the headers.
    const QString& CellText(networks::CellColumn column, int n) const { return cells_[Index(column)][n]; }
    // What the user types. A cell that takes no typing keeps its text and
    // the status says it is locked.
    Status SetCellText(networks::CellColumn column, int n, const QString& text);
    // Leaving or double-clicking a cell: both take the text over. A text that
    // is not a number is refused: nothing changes, the cell shows its value
    // again and the status says why.
    Status TakeOver(networks::CellColumn column, int n);

    // Check1(n) clicked; the second form sets the tick the widget already
    // shows.
    void ClickCheck(int n);
    void ClickCheck(int n, bool ticked);
    enum class Button { Left, Right, Down, Up, Side1, Side2 };
    // Command1 "<", Command4 ">", Command2 "v", Command3 "^" and the two "o"
    // buttons Command5 and Command6 of row n.
    void Press(int n, Button button);
    void ClickLevelLabel(int n);
    void ClickScale();
    void ClickCanvas();
    // The Save button; see SaveNetworks.
    SaveOutcome Save(SaveNumbering& numbering, const QString& directory, const BitmapWriter& writeBitmap) const;

    const networks::NetworkModel& Model() const { return model_; }
    // Puts back a state undo kept: the cells and the picture follow.
    void Restore(const networks::NetworkModel& model);
    const canvas::Canvas& Picture1() const { return canvas_; }
    // --plan NAME.gpkg, .geojson or .fgb: one layer per level drawn, as
    // site::NetworkLayers makes them, placed as the block's design is and
    // named after it.
    Status ExportGis(const QString& path, const std::optional<site::Placement>& placement,
                     const QString& designName) const;
    // Draws the networks as they stand onto another canvas, at that
    // canvas's finest detail: for files that show more than the screen.
    void DrawOn(canvas::Canvas& canvas) const;
    int DrawCount() const { return drawCount_; }

    static QString CellName(networks::CellColumn column, int n);
    // The cell's name, with its level's caption and its column for the
    // windows.
    status::Message CellNamedOf(networks::CellColumn column, int n) const;
    // The cells that take typing: W, O and Z of the usable rows 2-8 and
    // 11-16, and W(1), where typing has no effect. O(1) and Z(1) show the
    // block's mesh and width and are locked; leaving them still runs their
    // handler. N is always calculated.
    static bool IsInputCell(networks::CellColumn column, int n);
    // Whether what is typed into an input cell is read: W(1) shows the
    // block's mesh whatever is typed there.
    static bool TypingCounts(networks::CellColumn column, int n) { return IsInputCell(column, n) && n != 1; }

private:
    static int Index(networks::CellColumn column) { return static_cast<int>(column); }
    void ShowNetworkValues();
    void Draw();

    const NumberText& numbers_;
    networks::NetworkModel model_;
    canvas::Canvas canvas_;
    std::array<std::array<QString, networks::kLevelCount + 1>, 4> cells_;
    // The value each cell's text shows; not valid once the user typed.
    struct Shown {
        bool valid = false;
        std::optional<double> value;
    };
    std::array<std::array<Shown, networks::kLevelCount + 1>, 4> shown_{};
    int drawCount_ = 0;
};

}  // namespace screens
