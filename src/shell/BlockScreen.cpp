/*
 * Keeps a table of cell texts, a set of summary labels and a drawing in step with a block model.
 * An edited text goes through Store, which parses it into the model's grid, and then through
 * Cycle, which recalculates, writes the results back as text and redraws. The model holds the
 * values, while the cells and labels hold only what is shown, so a typed text has no effect until
 * it is stored. Refused input stops before Cycle and leaves the model as it was.
 */
#include "shell/BlockScreen.h"

#include "blockplan/BlockPlan.h"

namespace shell {

namespace {

// Indexed directly by row number, so the empty first entry stands in for the header row and must
// stay.
const char* const kRowCaptions[31] = {
    "",
    "01 Lot surface (m2)",
    "02 G.floor surface (m2)",
    "03 Number of storeys ",
    "04 Roof height (m)",
    "05 House width(m)",
    "06 Number of lots/block",
    "07 Width garden aside(m)",
    "08 Length block + gard.(m)",
    "09 House depth(m)",
    "10 House volume (m3)",
    "11 Floor space (m2)",
    "12 Lot length(m)",
    "13 Tot. length garden (m)",
    "14 Rear garden(m)",
    "15 Front garden(m)",
    "16 Width ped.pavement (m)",
    "17 Width green verge(m2)",
    "18 Width parking space (m)",
    "19 Width street (m)",
    "20 Path round the back (m)",
    "21 Plot depth (m)",
    "22 Total surface (ha)",
    "23 Density(houses/ha)",
    "24 Common green fields(m2)",
    "25 Paved area(m2)",
    "26 C.green per house(m2)",
    "27 Paved per house  (m2)",
    "28 Floor density(m2/m2)",
    "29 Number of houses",
    "30 N. of parking spaces",
};

// Indexed by side 1 to 4; entry 0 only pads the array.
const char* const kHeaders[5] = {"", "left", "right", "above", "below"};

}  // namespace

BlockScreen::BlockScreen(MessageSink& messages, const NumberText& numbers) : messages_(messages), numbers_(numbers) {
    for (int side = 1; side <= 4; ++side) cells_[side][0] = QString::fromLatin1(kHeaders[side]);
    // Design-time captions, shown until the first recalculation.
    labels_ = {"00,00", "00,00", "00,00", "00", "00,00", "00,00", "000,00",
               "00,00", "00,00", "00,00", "00", "00",    "00",    "1000"};
    // The callback captures this object, so the screen must stay at the same address for as long
    // as the model can call it.
    model_.drawPlan = [this] { Draw(); };
}

// Side is 1 to 4 and picks a letter of kColumnNames at side - 1: side 2, row 7 gives "O(7)".
QString BlockScreen::CellName(int side, int row) {
    return QStringLiteral("%1(%2)").arg(QChar::fromLatin1(kColumnNames[side - 1])).arg(row);
}

// Rows 1 to 5 and 15 to 19 are open on all four sides, rows 6 and 7 on the left only, and row 20
// on all but the right. The header row and rows past the grid give false.
bool BlockScreen::IsInputCell(int side, int row) {
    if (row < 1 || row > block::kRows) return false;
    if (row <= 5 || (row >= 15 && row <= 19)) return true;
    if (row == 6 || row == 7) return side == block::kLeft;
    if (row == 20) return side != block::kRight;
    return false;
}

QString BlockScreen::RowCaption(int row) {
    return QString::fromLatin1(kRowCaptions[row]);
}

void BlockScreen::Load() {
    model_.LoadBlockDefaults();
    ShowSummary();
    ShowCells();
}

// Redraws asked for by the model and by this class both pass through here, so the counter misses
// none of them.
void BlockScreen::Draw() {
    blockplan::DrawBlockPlan(model_, canvas_);
    ++drawCount_;
}

// On refusal the cell text is rebuilt from the grid, so the rejected typing does not stay on view.
// Callers must keep row 0 out, as it has no value behind it.
Status BlockScreen::Store(int side, int row) {
    double value = 0;
    Status status = numbers_.ReadCell(CellName(side, row), cells_[side][row], value);
    if (status.ok())
        model_.grid(side, row) = value;
    else
        cells_[side][row] = numbers_.Fixed2(model_.grid(side, row));
    return status;
}

// ShowCells has to follow RefreshGrid to show the new grid, and has to follow ShowSummary because
// it replaces the Won label written there.
void BlockScreen::Cycle() {
    model_.RecalculateBlock();
    ShowSummary();
    model_.RefreshGrid();
    ShowCells();
    Draw();
}

Status BlockScreen::LostFocus(int side, int row) {
    if (row == 0) return Status::Ok();  // a header holds a word, not a value
    Status stored = Store(side, row);
    if (!stored.ok()) return stored;
    Cycle();
    return Status::Ok();
}

Status BlockScreen::DblClick(int side, int row) {
    if (row == 0) return Status::Ok();
    Status stored = Store(side, row);
    if (!stored.ok()) return stored;
    // The rules run between Store and Cycle so that they work on the value just typed and the
    // recalculation takes in their result. A message does not stop the cycle.
    if (side == block::kLeft && model_.ApplyLeftColumnRules()) messages_.ShowMessage(block::kZeroLotSurfaceMessage);
    Cycle();
    return Status::Ok();
}

// Changes only the scale, its label and the drawing; the figures are not recalculated.
void BlockScreen::ClickScale() {
    blockplan::SwitchScale(model_);
    labels_.schaal = QString::fromLatin1(blockplan::ScaleCaption(model_.scaleFactor));
    Draw();
}

void BlockScreen::ShowSummary() {
    const block::Summary& s = model_.summary;
    labels_.maaslengte = numbers_.Fixed2(s.maaslengte);
    labels_.maasbreedte = numbers_.Fixed2(s.maasbreedte);
    labels_.oppervlak = numbers_.Fixed2(s.oppervlak);
    labels_.Won = numbers_.Fixed2(s.Won);
    labels_.dichtheid = numbers_.Fixed2(s.dichtheid);
    labels_.fsi = numbers_.Fixed2(s.fsi);
    // When the per-house figures are not valid, these four labels keep their previous text, which
    // at first is the design-time caption.
    if (s.perHouseValid) {
        labels_.uitgeefbaar = numbers_.Fixed2(s.uitgeefbaar);
        labels_.groengemiddeld = numbers_.Fixed2(s.groengemiddeld);
        labels_.verhardinggemiddeld = numbers_.Fixed2(s.verhardinggemiddeld);
        labels_.parkeerplaatsengemiddeld = numbers_.Fixed2(s.parkeerplaatsengemiddeld);
    }
    labels_.pruitgeefbaar = numbers_.Whole(s.pruitgeefbaar);
    labels_.prgroen = numbers_.Whole(s.prgroen);
    labels_.prverharding = numbers_.Whole(s.prverharding);
    labels_.schaal = QString::fromLatin1(blockplan::ScaleCaption(model_.scaleFactor));
}

void BlockScreen::ShowCells() {
    for (int row = 1; row <= block::kRows; ++row)
        for (int side = 1; side <= 4; ++side) cells_[side][row] = numbers_.Fixed2(model_.grid(side, row));
    // Replaces the two-decimal text that ShowSummary gave this label with a whole number.
    labels_.Won = numbers_.Whole(model_.totalHouses);
}

// Copies the texts on show rather than formatting the model again, so the report matches the
// screen to the character. Element 0 of each row array stays empty.
BlockReportTexts BlockScreen::ReportTexts() const {
    BlockReportTexts t;
    t.maasbreedte = labels_.maasbreedte;
    t.maaslengte = labels_.maaslengte;
    t.oppervlak = labels_.oppervlak;
    t.Won = labels_.Won;
    t.dichtheid = labels_.dichtheid;
    t.fsi = labels_.fsi;
    t.pruitgeefbaar = labels_.pruitgeefbaar;
    t.prverharding = labels_.prverharding;
    t.prgroen = labels_.prgroen;
    t.parkeerplaatsengemiddeld = labels_.parkeerplaatsengemiddeld;
    t.uitgeefbaar = labels_.uitgeefbaar;
    t.verhardinggemiddeld = labels_.verhardinggemiddeld;
    t.groengemiddeld = labels_.groengemiddeld;
    for (int row = 1; row <= block::kRows; ++row) {
        t.Label1[row] = RowCaption(row);
        t.W[row] = cells_[block::kLeft][row];
        t.O[row] = cells_[block::kRight][row];
        t.N[row] = cells_[block::kAbove][row];
        t.Z[row] = cells_[block::kBelow][row];
    }
    return t;
}

}  // namespace shell
