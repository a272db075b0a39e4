/*
 * Carries each user action to the network model and brings the cell texts and the picture after
 * it. Most model calls return whether they did anything; when they did not, the screen is left
 * alone. Otherwise the values are shown where the action can change them, and the picture is drawn
 * once, last. Typing alone touches only the cell's text: the model learns of it in TakeOver.
 */
#include "screens/NetworksScreen.h"

#include <bit>
#include <cstdint>

#include "gis/GisModule.h"
#include "networkplan/NetworkPlan.h"
#include "site/NetworkFeatures.h"

namespace screens {

using networks::CellColumn;

namespace {

// Bit for bit, so a not-a-number that stays one counts as the same.
bool SameValue(const std::optional<double>& a, const std::optional<double>& b) {
    // With equal presence settled here, the next line may read b whenever a has a value. Comparing
    // bits also tells 0.0 from -0.0, which costs no more than formatting again.
    if (a.has_value() != b.has_value()) return false;
    return !a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

}  // namespace

// The number format is kept by reference, so it must outlive the screen.
NetworksScreen::NetworksScreen(const NumberText& numbers) : numbers_(numbers) {
    const char* headers[] = {"vert.", "hor.", "dens.", "width"};
    for (int c = 0; c < 4; ++c) cells_[c][0] = QString::fromLatin1(headers[c]);
    // The picture is for the window and its bitmaps.
    canvas_.SetFinestDetail(canvas::kScreenPixelMm);
}

// Column O at level 5 gives "O(5)". The letters follow the column's number, as do the headers and
// the column words; a change of order must reach all three.
QString NetworksScreen::CellName(CellColumn column, int n) {
    return QStringLiteral("%1(%2)").arg(QChar::fromLatin1("WONZ"[Index(column)])).arg(n);
}

status::Message NetworksScreen::CellNamedOf(CellColumn column, int n) const {
    static const char* const kColumnWords[] = {"vertical factor", "horizontal factor", "density", "width"};
    return status::Message::CellNamed(CellName(column, n).toStdString(), status::Message::Text(model_.Label1Caption(n)),
                                      status::Message::Text(kColumnWords[Index(column)]));
}

bool NetworksScreen::IsInputCell(CellColumn column, int n) {
    if (!networks::IsActiveLevel(n) || column == CellColumn::N) return false;
    return n != 1 || column == CellColumn::W;
}

// The model is seated first, as both the cells and the picture are made from it.
void NetworksScreen::Activate(const block::BlockModel& block) {
    model_.Reset(block.VA, block.VB, block.oostbreedte, block.noordbreedte);
    ShowNetworkValues();
    Draw();
}

// The record of shown values is not cleared: comparing it with the restored model rewrites just
// the cells that differ.
void NetworksScreen::Restore(const networks::NetworkModel& model) {
    model_ = model;
    ShowNetworkValues();
    Draw();
}

void NetworksScreen::ShowNetworkValues() {
    for (CellColumn column : {CellColumn::W, CellColumn::O, CellColumn::N, CellColumn::Z})
        for (int n = 1; n <= networks::kLevelCount; ++n) {
            const std::optional<double> value = model_.ShownValue(column, n);
            // Formatted only where the value changed, or the user typed.
            Shown& shown = shown_[Index(column)][n];
            // A cell typed in is not valid, so it is rewritten even when its value stayed the
            // same; that is how refused text gives way to the value.
            if (shown.valid && SameValue(shown.value, value)) continue;
            cells_[Index(column)][n] = value ? numbers_.Fixed2(*value) : QString();
            shown = Shown{true, value};
        }
}

void NetworksScreen::Draw() {
    DrawOn(canvas_);
    ++drawCount_;
}

// Leaves the screen's own canvas and draw count untouched. Numbers in the drawing get three
// decimals, where cells get two.
void NetworksScreen::DrawOn(canvas::Canvas& canvas) const {
    networkplan::DrawNetworks(model_, canvas, [this](double value) { return numbers_.Fixed3(value).toStdString(); });
}

Status NetworksScreen::SetCellText(CellColumn column, int n, const QString& text) {
    if (!IsInputCell(column, n)) return Status::Error(Code::kCellLocked, {CellNamedOf(column, n)});
    cells_[Index(column)][n] = text;
    // Without this the next refresh could find the value unchanged and leave the typed text
    // standing.
    shown_[Index(column)][n].valid = false;
    return Status::Ok();
}

Status NetworksScreen::TakeOver(CellColumn column, int n) {
    // Not an error: leaving a calculated cell or one of an unused row simply does nothing.
    if (!networks::IsActiveLevel(n) || column == CellColumn::N) return Status::Ok();
    // W(1) and O(1) show the block's mesh: whatever is typed there is not read.
    if (n == 1 && column != CellColumn::Z) {
        model_.LeaveBlockMeshCell();
        ShowNetworkValues();
        Draw();
        return Status::Ok();
    }
    // Z(1) is locked, so what it holds is the width as shown; its handler
    // stores that back.
    double value = 0;
    Status status = numbers_.ReadCell(CellNamedOf(column, n), cells_[Index(column)][n], value);
    if (!status.ok()) {
        // Puts the value back over the refused text; the model has not been touched, so nothing
        // needs drawing.
        ShowNetworkValues();
        return status;
    }
    bool ran = false;
    switch (column) {
        case CellColumn::W: ran = model_.SetVerticalFactor(n, value); break;
        case CellColumn::O: ran = model_.SetHorizontalFactor(n, value); break;
        // Only the width is left here, as N was turned away at the top.
        default: ran = model_.SetWidth(n, value); break;
    }
    // When the model took no action, the cell keeps its typed text and stays marked as typed in,
    // until a later refresh.
    if (ran) {
        ShowNetworkValues();
        Draw();
    }
    return Status::Ok();
}

void NetworksScreen::ClickCheck(int n) {
    if (!model_.ClickCheck(n)) return;
    ShowNetworkValues();
    Draw();
}

// Takes the tick as given instead of working it out, so model and widget cannot drift apart.
void NetworksScreen::ClickCheck(int n, bool ticked) {
    if (!model_.ClickCheck(n, ticked)) return;
    ShowNetworkValues();
    Draw();
}

// Each case either returns, when the model did nothing, or leaves the switch for the single draw
// at the end.
void NetworksScreen::Press(int n, Button button) {
    switch (button) {
        case Button::Left:
        case Button::Right:
        case Button::Down:
        case Button::Up: {
            const bool ran = button == Button::Left    ? model_.PressLeft(n)
                             : button == Button::Right ? model_.PressRight(n)
                             : button == Button::Down  ? model_.PressDown(n)
                                                       : model_.PressUp(n);
            if (!ran) return;
            ShowNetworkValues();
            break;
        }
        // The "o" buttons change a caption, not a value: nothing to show.
        case Button::Side1:
            if (!model_.PressSideHorizontal(n)) return;
            break;
        case Button::Side2:
            if (!model_.PressSideVertical(n)) return;
            break;
    }
    Draw();
}

void NetworksScreen::ClickLevelLabel(int n) {
    if (!model_.ClickLevelLabel(n)) return;
    ShowNetworkValues();
    Draw();
}

// Draws without refreshing the cells and without asking whether anything changed, as ClickCanvas
// does.
void NetworksScreen::ClickScale() {
    model_.ClickScale();
    Draw();
}

void NetworksScreen::ClickCanvas() {
    model_.ClickCanvas();
    Draw();
}

// Saves the picture as last drawn; it is not drawn again here, so each action has to end with its
// own draw.
SaveOutcome NetworksScreen::Save(SaveNumbering& numbering, const QString& directory,
                                 const BitmapWriter& writeBitmap) const {
    return SaveNetworks(canvas_, numbering, directory, writeBitmap);
}

Status NetworksScreen::ExportGis(const QString& path, const std::optional<site::Placement>& placement,
                                 const QString& designName) const {
    // The name's ending picks the format, and is checked before any layer is made, so a refused
    // name writes nothing.
    const std::optional<gis::GisFormat> format = gis::GisFormatOfName(path.toStdString());
    if (!format)
        return Status::Error(Code::kNotWritten,
                             {Verbatim(path), Message::Text("the name must end in .gpkg, .geojson or .fgb")});
    // Made from the model and the canvas together, which agree because actions that change the
    // model also redraw.
    std::vector<site::Layer> layers = site::NetworkLayers(model_, canvas_);
    site::AddDesignName(layers, designName.toStdString());
    return gis::plugin::WriteGisFile(path.toStdString(), layers, placement, *format);
}

}  // namespace screens
