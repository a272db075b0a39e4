#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "balance/Balance.h"
#include "block/BlockModel.h"
#include "block/DensityFigures.h"
#include "block/Norms.h"
#include "block/SummaryFigures.h"
#include "canvas/Canvas.h"
#include "screens/Design.h"
#include "screens/MessageSink.h"
#include "screens/NumberText.h"
#include "screens/Saving.h"
#include "screens/Status.h"

namespace screens {

// The summary labels under the block plan: one per block::kSummaryFigures
// row, in its order, and the scale label; the density and balance figures
// stand apart, so the summary lines and the report keep their shape.
struct BlockLabels {
    std::array<QString, block::kSummaryFigures.size()> figures;
    std::array<QString, block::kDensityFigures.size()> density;
    // One per balance::kBalanceFigures row, shown on the window or not.
    std::array<QString, balance::kBalanceFigures.size()> balance;
    QString schaal;

    // The label of that name (a figure's key or "schaal"); an unknown name
    // is a programming error and gives an empty text.
    const QString& operator[](std::string_view key) const;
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
    // What the user types; runs no handling. Only input cells take typing:
    // the others are refused and keep their text.
    Status SetCellText(int side, int row, const QString& text);

    // Leaving a cell: store its text, then the cycle. A text that is not a
    // number is refused: nothing changes, the cell shows its value again and
    // the status says why.
    Status LostFocus(int side, int row);
    // A double-click: store, the left-column rules in W, then the cycle.
    Status DblClick(int side, int row);
    // Ctrl+V into a cell: values separated by tabs and line breaks, as a
    // spreadsheet copies them, go into the cells from this one down and to
    // the right in the screen's column order, each stored and recalculated
    // in turn as if typed and left; empty fields leave their cell alone. All
    // are read first: if any is refused, lands on a locked cell or past the
    // grid, nothing changes and the status says why.
    Status Paste(int side, int row, const QString& text);
    // Edit > Find Best Designs, applying a design found: its values, as the
    // optimiser read their texts, each entered into its cell and left in
    // turn as typing them does, with one redraw. A cell that takes no
    // typing refuses them all, and nothing changes.
    struct CellValue {
        int side;
        int row;
        double value;
    };
    Status EnterValues(const std::vector<CellValue>& values);
    // Ctrl+C on the grid: the four sides as shown, with the rows' captions,
    // as tab-separated lines that a spreadsheet pastes.
    QString CopyText() const;
    // A click on the scale label: switch 1 : 1000 and 1 : 2500 and redraw.
    void ClickScale();
    // The design as it stands, to keep in a file.
    Design CurrentDesign() const { return Design{name_, notes_, model_, norms_, prices_, placement_}; }
    // Shows a design exactly as it was kept: cells, labels and the plan.
    void ShowDesign(const Design& design);
    // File > New: the screen as at start-up, untitled.
    void New();
    // Reads a design file; on failure nothing changes and the status says why.
    // A file whose kept figures do not follow from its cells opens
    // recalculated, with a message that says so; figures (when given) tells
    // which it was.
    Status OpenDesign(const QString& path, FiguresRead* figures = nullptr);
    // File > Save and Save As: keeps the design in path, which becomes the
    // design's file. A design the planner has not named - untitled, or named
    // after the file it came from - takes the new file's name. On failure
    // nothing changes.
    Status SaveDesignAs(const QString& path);
    // The file the design was last opened from or kept in; empty while it
    // has none.
    const QString& DesignPath() const { return path_; }
    const QString& DesignName() const { return name_; }
    void SetDesignName(const QString& name) { name_ = name; }
    const QString& Notes() const { return notes_; }
    void SetNotes(const QString& notes) { notes_ = notes; }

    // What undo keeps of the screen: everything it shows follows from it.
    // Restoring keeps the design's name and notes.
    Design Snapshot() const { return CurrentDesign(); }
    void Restore(const Design& design);

    // The Save button: the bitmap and the report, numbered on the numbering
    // both screens share. directory empty means the current directory.
    SaveOutcome Save(SaveNumbering& numbering, const QString& directory, const BitmapWriter& writeBitmap) const;

    const BlockLabels& Labels() const { return labels_; }
    const QString& Label(std::string_view key) const { return labels_[key]; }
    // The shown texts that a save writes into the report.
    BlockReportTexts ReportTexts() const;
    const block::BlockModel& Model() const { return model_; }
    const canvas::Canvas& Picture1() const { return canvas_; }
    // Draws the plan as it stands onto another canvas, at that canvas's
    // finest detail: for files that show more than the screen.
    void DrawOn(canvas::Canvas& canvas) const;
    const NumberText& Numbers() const { return numbers_; }

    // Edit > Place on Site and --place: where the plan lies on its site.
    // A system PROJ does not know, one that is not projected or numbers past
    // the limits are refused, and nothing changes. A point outside the
    // system's area of use is taken, as a design file holds it; the placed
    // outputs refuse it (the command line checks --place beforehand).
    Status PlaceOnSite(const site::Placement& placement);
    // The same from the dialog's texts: the EPSG code and the numbers in
    // the screen's locale; an empty rotation is 0. A point outside the
    // system's area of use is refused too (gis::AreaOfUseProblem).
    Status PlaceOnSite(const QString& epsg, const QString& x, const QString& y, const QString& rotation);
    const std::optional<site::Placement>& Placement() const { return placement_; }

    // Export > GIS and --plan NAME.gpkg, .geojson or .fgb: the plan's
    // features, placed, through GDAL (see gis::WriteGisFile).
    Status ExportGis(const QString& path) const;
    // Export > 3D and --plan NAME.glb or .city.json: the houses as solids
    // and the ground as surfaces, placed (see docs/massing.md).
    Status ExportMassing(const QString& path) const;
    // What View > 3D shows: the glTF the export writes, and the extent of
    // the block in its local metres (east, north, up) for the camera.
    struct MassingScene {
        QByteArray glb;
        double west = 0, south = 0, east = 0, north = 0, top = 0;
    };
    MassingScene Massing3D() const;

    // Targets for the summary and density figures; they change no figure,
    // only how the labels are marked.
    void SetNorm(const block::Norm& norm) { norms_.Set(norm.key, norm.target); }
    void SetNorms(const block::Norms& norms) { norms_ = norms; }
    const block::Norms& Norms() const { return norms_; }
    // Edit > Prices and --price: the unit prices of the land balance. They
    // change the balance figures only; the values were checked by the caller.
    void SetPrices(const balance::Prices& prices);
    void SetPrice(const balance::PriceRow& row, double value);
    const balance::Prices& Prices() const { return prices_; }
    // The block's balance at other prices, for a dialog that shows them
    // before they are taken.
    balance::Balance BalanceAt(const balance::Prices& prices) const;

    // Whether the figure meets its target, or nothing when it has none.
    std::optional<bool> NormHolds(std::string_view key) const;
    // The target in words, e.g. "target 0,5 to 1,5", for a tooltip; empty
    // when the figure has none.
    Message NormTarget(std::string_view key) const;
    QString NormText(std::string_view key) const { return QString::fromStdString(NormTarget(key).English()); }

    // Counts the plan's redraws, so the window knows when to repaint; every
    // action that changes the picture draws once, at its end.
    int DrawCount() const { return drawCount_; }

    static QString CellName(int side, int row);
    // The yellow cells the user fills in; the others are calculated or
    // headers, locked, and refuse typing. Everything that types asks here.
    static bool IsInputCell(int side, int row) { return block::IsInputCell(side, row); }
    static QString RowCaption(int row);
    // The cell as messages name it: its name, its row's caption and its
    // side, e.g. "W(3) (03 Number of storeys, left)".
    static Message CellTitleOf(int side, int row);
    // The cell's name, with its row's caption and its side for the windows.
    static Message CellNamedOf(int side, int row);
    static QString CellTitle(int side, int row) { return QString::fromStdString(CellTitleOf(side, row).English()); }

private:
    // Reads the cell's text and runs the edit cycle on it.
    Status Enter(int side, int row, block::BlockModel::Entry entry);
    void Draw();
    void ShowSummary();
    void ShowCell(int side, int row);
    void ShowCells();

    MessageSink& messages_;
    const NumberText& numbers_;
    block::BlockModel model_;
    canvas::Canvas canvas_;
    std::array<std::array<QString, 31>, 5> cells_;
    // The value each cell's text shows, so a refresh formats only the
    // values that changed; nothing once the user typed into the cell.
    std::array<std::array<std::optional<double>, 31>, 5> shown_;
    BlockLabels labels_;
    block::Norms norms_;
    balance::Prices prices_;
    std::optional<site::Placement> placement_;
    int drawCount_ = 0;
    QString name_;
    QString notes_;
    QString path_;
};

}  // namespace screens
