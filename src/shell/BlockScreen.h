#pragma once

#include <QString>
#include <array>
#include <optional>

#include "block/BlockModel.h"
#include "shell/DesignExport.h"
#include "shell/MessageSink.h"
#include "shell/NumberText.h"
#include "shell/Status.h"
#include "shell/canvas/Canvas.h"

namespace shell {

// The summary labels under the block plan, by their names.
struct BlockLabels {
    QString maaslengte, maasbreedte, oppervlak, Won, dichtheid, fsi, uitgeefbaar, groengemiddeld, verhardinggemiddeld,
        parkeerplaatsengemiddeld, pruitgeefbaar, prgroen, prverharding, schaal;
};

// The block screen without widgets: its state, the texts of its cells and
// labels, its canvas and one method per user action. The window and the
// command line both drive it, so they cannot disagree.
class BlockScreen {
public:
    // Cell columns in the order W, O, N, Z, i.e. by side 1..4.
    static constexpr const char* kColumnNames = "WONZ";

    BlockScreen(MessageSink& messages, const NumberText& numbers);

    // The screen's load: defaults, one recalculation, the cell refresh.
    void Load();

    // Cells are addressed by side (1..4) and row (0..30); row 0 is the header.
    const QString& CellText(int side, int row) const { return cells_[side][row]; }
    // What the user types; runs no handling.
    void SetCellText(int side, int row, const QString& text) { cells_[side][row] = text; }

    // Leaving a cell: store its text, then the cycle. A text that is not a
    // number is refused: nothing changes, the cell shows its value again and
    // the status says why.
    Status LostFocus(int side, int row);
    // A double-click: store, the left-column rules in W, then the cycle.
    Status DblClick(int side, int row);
    // A click on the scale label: switch 1 : 1000 and 1 : 2500 and redraw.
    void ClickScale();

    const BlockLabels& Labels() const { return labels_; }
    // The shown texts that a save writes into the report.
    BlockReportTexts ReportTexts() const;
    const block::BlockModel& Model() const { return model_; }
    const Canvas& Picture1() const { return canvas_; }
    const NumberText& Numbers() const { return numbers_; }

    // Counts the plan's redraws, so the window knows when to repaint.
    int DrawCount() const { return drawCount_; }

    static QString CellName(int side, int row);
    // The yellow cells the user fills in; the others are calculated or
    // headers, and locked.
    static bool IsInputCell(int side, int row);
    static QString RowCaption(int row);

private:
    Status Store(int side, int row);
    void Cycle();
    void Draw();
    void ShowSummary();
    void ShowCells();

    MessageSink& messages_;
    const NumberText& numbers_;
    block::BlockModel model_;
    Canvas canvas_;
    std::array<std::array<QString, 31>, 5> cells_;
    BlockLabels labels_;
    int drawCount_ = 0;
};

}  // namespace shell
