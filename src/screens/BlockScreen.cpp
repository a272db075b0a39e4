/*
 * Keeps a block design as cell texts, summary labels and a drawing, all derived from one model.
 * Typed text waits in cells_ until Enter reads it into the model; ShowSummary, ShowCells and Draw
 * then bring labels, cells and canvas up to date. shown_ holds the value behind each cell text,
 * which lets ShowCells leave unchanged cells alone. Norms and prices lie beside the model: a new
 * price changes the labels but neither the grid nor the drawing. Exports build their layers afresh
 * from the model, while the report takes the texts as they are shown.
 */
#include "screens/BlockScreen.h"


#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "block/BlockValues.h"
#include "blockplan/BlockPlan.h"
#include "gis/GisModule.h"
#include "massing/Massing.h"
#include "screens/AtomicFile.h"
#include "screens/Comparison.h"
#include "screens/SitePlacement.h"
#include "site/Features.h"

namespace screens {

namespace {

// Indexed by row, so row 0, the header, has an empty caption. Cell titles and CopyText trim the
// stray spaces at the ends of some texts; ReportTexts passes each caption as it stands.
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

}  // namespace

BlockScreen::BlockScreen(MessageSink& messages, const NumberText& numbers) : messages_(messages), numbers_(numbers) {
    // Row 0 of each column holds the side's name. Sides count from 1, so index 0 of cells_ stays
    // unused here.
    for (int side = 1; side <= 4; ++side) cells_[side][0] = QString::fromLatin1(block::kSideNames[side]);
    // Design-time captions, shown until the first recalculation.
    for (size_t i = 0; i < block::kSummaryFigures.size(); ++i) {
        const block::SummaryFigure& figure = block::kSummaryFigures[i];
        labels_.figures[i] = figure.decimals == 0 ? "00" : "00,00";
    }
    // Overrides the "00" or "00,00" the loop has just given this figure, so it must come after it.
    // The key has to be in kSummaryFigures, as the index is not checked here.
    labels_.figures[block::SummaryFigureIndex("oppervlak")] = "000,00";
    labels_.density.fill("00,00");
    labels_.balance.fill("-");
    labels_.schaal = "1000";
    // The picture is for the window and its bitmaps.
    canvas_.SetFinestDetail(canvas::kScreenPixelMm);
}

// Tries the scale, then the summary, density and balance figures, so a key found in an earlier
// table hides the same key in a later one. An unknown key gives an empty text; it is static
// because the result is a reference.
const QString& BlockLabels::operator[](std::string_view key) const {
    static const QString kNone;
    if (key == block::kScaleKey) return schaal;
    const int i = block::SummaryFigureIndex(key);
    if (i >= 0) return figures[i];
    for (size_t d = 0; d < block::kDensityFigures.size(); ++d)
        if (key == block::kDensityFigures[d].key) return density[d];
    for (size_t b = 0; b < balance::kBalanceFigures.size(); ++b)
        if (key == balance::kBalanceFigures[b].key) return balance[b];
    return kNone;
}

// Sides run from 1 and kColumnNames from 0, hence the step down. Row 3 gives the column's letter
// followed by "(3)".
QString BlockScreen::CellName(int side, int row) {
    return QStringLiteral("%1(%2)").arg(QChar::fromLatin1(kColumnNames[side - 1])).arg(row);
}

QString BlockScreen::RowCaption(int row) {
    return QString::fromLatin1(kRowCaptions[row]);
}

Message BlockScreen::CellTitleOf(int side, int row) {
    return Message::Of(Code::kCellTitle, {Verbatim(CellName(side, row)), ProgramText(RowCaption(row).trimmed()),
                                          Message::Text(block::kSideNames[side])});
}

Message BlockScreen::CellNamedOf(int side, int row) {
    return Message::CellNamed(CellName(side, row).toStdString(), ProgramText(RowCaption(row).trimmed()),
                              Message::Text(block::kSideNames[side]));
}

void BlockScreen::Load() {
    // Defaults go in before the recalculation that derives the other figures from them. Prices and
    // norms are not reset here, so New does that before it calls Load.
    model_.SetBlockDefaults();
    model_.RecalculateBlock();
    // The load draws before the cell refresh, which can still move a front
    // garden and fills in the parking row.
    Draw();
    model_.RefreshGrid();
    ShowSummary();
    ShowCells();
}

void BlockScreen::Draw() {
    DrawOn(canvas_);
    ++drawCount_;
}

// Leaves canvas_ and drawCount_ untouched, so the plan can be drawn on another canvas without
// counting as a redraw of the screen.
void BlockScreen::DrawOn(canvas::Canvas& canvas) const {
    blockplan::DrawBlockPlan(model_, canvas);
}

Status BlockScreen::SetCellText(int side, int row, const QString& text) {
    if (!IsInputCell(side, row)) return Status::Error(Code::kCellLocked, {CellNamedOf(side, row)});
    cells_[side][row] = text;
    // The text no longer stands for a known value. Forgetting it makes the next ShowCells rewrite
    // the cell even when the model's value has not changed, so "5" typed over 5,00 is shown in
    // full again.
    shown_[side][row].reset();
    return Status::Ok();
}

Status BlockScreen::Enter(int side, int row, block::BlockModel::Entry entry) {
    if (row == 0) return Status::Ok();  // a header holds a word, not a value
    double value = 0;
    Status status = numbers_.ReadCell(CellTitleOf(side, row), cells_[side][row], value);
    if (!status.ok()) {
        // Text that cannot be read is replaced by the model's value, and the model stays as it
        // was.
        ShowCell(side, row);
        return status;
    }
    // EnterCell returns true when the zero lot surface message is due. It has already taken the
    // value by then, so the refresh below runs in either case.
    if (model_.EnterCell(side, row, value, entry))
        messages_.ShowMessage(Message::TextLines(block::kZeroLotSurfaceMessage));
    ShowSummary();
    ShowCells();
    Draw();
    return Status::Ok();
}

Status BlockScreen::LostFocus(int side, int row) {
    return Enter(side, row, block::BlockModel::Entry::Leave);
}

Status BlockScreen::DblClick(int side, int row) {
    return Enter(side, row, block::BlockModel::Entry::DoubleClick);
}

// Works in two passes: the first reads and checks each field, the second enters the values, so a
// refused paste changes nothing. Lines go down the rows and tabs across the shown columns. Pasting
// "5", tab, "6", newline, "7" at row 3 of the first shown column puts 5 and 6 in row 3 of the
// first two columns and 7 in row 4 of the first.
Status BlockScreen::Paste(int side, int row, const QString& text) {
    struct Entry {
        int side;
        int row;
        double value;
    };
    // The position in kShownSides, not the side's number: a paste runs to the right as the columns
    // are shown.
    const int firstColumn = static_cast<int>(
        std::find(std::begin(block::kShownSides), std::end(block::kShownSides), side) - std::begin(block::kShownSides));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A spreadsheet ends the last line too.
    if (lines.size() > 1 && lines.back().trimmed().isEmpty()) lines.removeLast();
    std::vector<Entry> entries;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Lines from a spreadsheet may end in a carriage return and newline; the split took the
        // newline alone.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        for (int j = 0; j < fields.size(); ++j) {
            // A blank field leaves its cell as it is. Skipping it before the bounds check means
            // that blank fields past the last column or row are no error.
            if (fields[j].trimmed().isEmpty()) continue;
            const int r = row + i;
            const int column = firstColumn + j;
            if (r < 1 || r > block::kRows || column < 0 || column >= 4)
                return Status::Error(Code::kPasteBeyondGrid, {});
            const int s = block::kShownSides[column];
            if (!IsInputCell(s, r)) return Status::Error(Code::kPasteLocked, {CellNamedOf(s, r)});
            double value = 0;
            const Status read = numbers_.ReadCell(CellTitleOf(s, r), fields[j], value);
            if (!read.ok()) return read;
            entries.push_back({s, r, value});
        }
    }
    if (entries.empty()) return Status::Ok();
    // Entered in reading order, top row first and left to right, since one entry can change what
    // the model derives for the next.
    for (const Entry& entry : entries)
        model_.EnterCell(entry.side, entry.row, entry.value, block::BlockModel::Entry::Leave);
    ShowSummary();
    ShowCells();
    Draw();
    return Status::Ok();
}

Status BlockScreen::EnterValues(const std::vector<CellValue>& values) {
    // All cells are checked before the first is entered, so a locked one among them leaves the
    // model untouched.
    for (const CellValue& v : values)
        if (!IsInputCell(v.side, v.row)) return Status::Error(Code::kPasteLocked, {CellNamedOf(v.side, v.row)});
    if (values.empty()) return Status::Ok();
    bool zeroLots = false;
    for (const CellValue& v : values)
        zeroLots = model_.EnterCell(v.side, v.row, v.value, block::BlockModel::Entry::Leave) || zeroLots;
    if (zeroLots) messages_.ShowMessage(Message::TextLines(block::kZeroLotSurfaceMessage));
    ShowSummary();
    ShowCells();
    Draw();
    return Status::Ok();
}

QString BlockScreen::CopyText() const {
    QString text;
    // The leading tab leaves the corner above the captions empty, so the side names line up with
    // their columns.
    for (int side : block::kShownSides) text += QLatin1Char('\t') + cells_[side][0];
    text += QLatin1Char('\n');
    for (int row = 1; row <= block::kRows; ++row) {
        text += RowCaption(row).trimmed();
        // Copies the cell texts as they stand, including one typed but not yet entered.
        for (int side : block::kShownSides) text += QLatin1Char('\t') + cells_[side][row];
        text += QLatin1Char('\n');
    }
    return text;
}

Status BlockScreen::PlaceOnSite(const site::Placement& placement) {
    if (std::optional<Message> problem = site::PlacementProblem(placement)) return Status::Error(*problem);
    if (std::optional<Message> problem = gis::plugin::CrsProblem(placement.epsg)) return Status::Error(*problem);
    // Set only after both checks, so a refused placement leaves the earlier one in force.
    placement_ = placement;
    // A file keeps -0 as 0: adding 0 makes it that now, so reopening shows the same.
    placement_->x += 0.0;
    placement_->y += 0.0;
    placement_->rotation += 0.0;
    return Status::Ok();
}

Status BlockScreen::PlaceOnSite(const QString& epsg, const QString& x, const QString& y, const QString& rotation) {
    std::variant<int, Message> code = ReadEpsgCode(epsg);
    if (auto* refused = std::get_if<Message>(&code)) return Status::Error(std::move(*refused));
    site::Placement placement;
    placement.epsg = std::get<int>(code);
    const std::pair<const char*, const QString*> texts[] = {{"x", &x}, {"y", &y}, {"rotation", &rotation}};
    double* targets[] = {&placement.x, &placement.y, &placement.rotation};
    for (size_t i = 0; i < 3; ++i) {
        const QString& text = *texts[i].second;
        // Rotation is the last of the three and may be left blank: the loop then ends and the
        // placement keeps its default rotation.
        if (i == 2 && text.trimmed().isEmpty()) break;
        // Any size the placement's limits take, not only a cell's.
        const std::optional<double> value = numbers_.Read(text);
        if (!value) return Status::Error(Code::kPlacementNotNumber, {Message::Text(texts[i].first), Verbatim(text)});
        *targets[i] = *value;
    }
    // A typed point far from where its system holds is a slip; a file's,
    // from before this check, is taken and refused at the outputs.
    if (!site::PlacementProblem(placement) && !gis::plugin::CrsProblem(placement.epsg))
        if (std::optional<Message> problem = gis::plugin::AreaOfUseProblem(placement)) return Status::Error(*problem);
    return PlaceOnSite(placement);
}

Status BlockScreen::ExportGis(const QString& path) const {
    const std::optional<gis::GisFormat> format = gis::GisFormatOfName(path.toStdString());
    if (!format)
        return Status::Error(Code::kNotWritten,
                             {Verbatim(path), Message::Text("the name must end in .gpkg, .geojson or .fgb")});
    // An unplaced block is exported too: placement_ is handed on as an optional, empty or not.
    std::vector<site::Layer> layers = site::BlockLayers(model_, prices_);
    site::AddDesignName(layers, name_.toStdString());
    return gis::plugin::WriteGisFile(path.toStdString(), layers, placement_, *format);
}

Status BlockScreen::ExportMassing(const QString& path) const {
    const std::optional<massing::MassingFormat> format = massing::MassingFormatOfName(path.toStdString());
    if (!format)
        return Status::Error(Code::kNotWritten,
                             {Verbatim(path), Message::Text("the name must end in .glb or .city.json")});
    // As a GIS file, a model is not placed far from where its system holds.
    if (placement_)
        if (std::optional<Message> problem = gis::plugin::AreaOfUseProblem(*placement_))
            return Status::Error(Code::kNotWritten, {Verbatim(path), *problem});
    // Asked for only when a placed block goes to CityJSON. Otherwise it stays 1: the glTF branch
    // does not use it, and an unplaced block is in metres.
    double metresPerUnit = 1;
    if (*format == massing::MassingFormat::CityJson && placement_)
        if (const Status known = gis::plugin::MetresPerUnit(placement_->epsg, metresPerUnit); !known.ok()) return known;
    const massing::Massing m = massing::MassingOf(site::BlockLayers(model_, prices_));
    const std::string bytes = *format == massing::MassingFormat::Gltf
                                  ? massing::GlbOf(massing::MeshesOf(m), placement_)
                                  : massing::CityJsonOf(m, placement_, metresPerUnit);
    return WriteFileAtomically(path, QByteArray::fromStdString(bytes));
}

BlockScreen::MassingScene BlockScreen::Massing3D() const {
    const massing::Massing m = massing::MassingOf(site::BlockLayers(model_, prices_));
    MassingScene scene;
    // Local metres: the view turns nothing, as a viewer of the file would not.
    // The party walls over the file's meshes let the houses of a row be counted.
    std::vector<massing::Mesh> meshes = massing::MeshesOf(m);
    // A mesh without indices has nothing to draw, so a block without party walls adds none.
    if (massing::Mesh walls = massing::PartyWallsOf(m); !walls.indices.empty()) meshes.push_back(std::move(walls));
    scene.glb = QByteArray::fromStdString(massing::GlbOf(meshes, std::nullopt));
    scene.west = m.low.x;
    scene.south = m.low.y;
    scene.east = m.high.x;
    scene.north = m.high.y;
    // The top is the highest ridge. A negative roof height counts as 0: eaves at 6 with a roof of
    // 3 reach 9, with a roof of -1 they reach 6.
    for (const massing::House& h : m.houses)
        scene.top = std::max(scene.top, h.eavesHeight + std::max(0.0, h.roofHeight));
    return scene;
}

void BlockScreen::ClickScale() {
    blockplan::SwitchScale(model_);
    // The scale caption is the one label brought up to date here; the other labels and the cells
    // are not recalculated.
    labels_.schaal = QString::fromLatin1(blockplan::ScaleCaption(model_.scaleFactor));
    Draw();
}

// Takes the figures of a design but not its name or notes, which ShowDesign sets. The model is
// shown as kept, without a recalculation.
void BlockScreen::Restore(const Design& design) {
    model_ = design.model;
    norms_ = design.norms;
    prices_ = design.prices;
    placement_ = design.placement;
    ShowSummary();
    ShowCells();
    Draw();
}

void BlockScreen::ShowDesign(const Design& design) {
    name_ = design.name;
    notes_ = design.notes;
    Restore(design);
}

void BlockScreen::New() {
    name_.clear();
    path_.clear();
    notes_.clear();
    // Norms and prices go back to their defaults before Load, because its ShowSummary works out
    // the balance from prices_.
    norms_ = block::Norms();
    prices_ = balance::Prices();
    placement_.reset();
    Load();
}

Status BlockScreen::OpenDesign(const QString& path, FiguresRead* figures) {
    // Read into a local design first, so a file that cannot be read leaves the screen, the path
    // and the caller's figures as they were.
    Design design;
    FiguresRead read = FiguresRead::kAsKept;
    Status status = ReadDesignFile(path, design, &read);
    if (!status.ok()) return status;
    ShowDesign(design);
    path_ = path;
    if (figures) *figures = read;
    if (read == FiguresRead::kRecalculated)
        messages_.ShowMessage(Message::Of(Code::kFiguresRecalculated, {Verbatim(path)}));
    return status;
}

Status BlockScreen::SaveDesignAs(const QString& path) {
    Design design = CurrentDesign();
    // A name that is empty or merely repeats the old file's follows the new file. With "plot"
    // opened from a file of that base name, saving as "north" renames the design to "north"; a
    // name such as "Phase 2" stays. path_ is still the old path here.
    if (design.name.isEmpty() || design.name == QFileInfo(path_).completeBaseName())
        design.name = QFileInfo(path).completeBaseName();
    Status status = WriteDesignFile(path, design);
    if (!status.ok()) return status;
    // Name and path change only once the file is written, so after a failure the design still
    // belongs to its earlier file.
    name_ = design.name;
    path_ = path;
    return status;
}

SaveOutcome BlockScreen::Save(SaveNumbering& numbering, const QString& directory,
                              const BitmapWriter& writeBitmap) const {
    return SaveBlock(canvas_, numbering, ReportTexts(), directory, writeBitmap);
}

void BlockScreen::ShowSummary() {
    const block::Summary& s = model_.summary;
    for (size_t i = 0; i < block::kSummaryFigures.size(); ++i) {
        const block::SummaryFigure& figure = block::kSummaryFigures[i];
        // A block without houses has no per-house figures: "-", as for any
        // figure without a divisor, never the figures of an earlier state.
        const double value =
            figure.perHouse && !s.perHouseValid ? std::numeric_limits<double>::quiet_NaN() : s.*figure.value;
        labels_.figures[i] = numbers_.Format(value, figure.decimals);
    }
    labels_.schaal = QString::fromLatin1(blockplan::ScaleCaption(model_.scaleFactor));
    // The density figures and the balance are worked out anew from the model on each call, so no
    // stored copy can fall behind it.
    const block::DensityFigures density = block::DensityFiguresOf(model_);
    for (size_t i = 0; i < block::kDensityFigures.size(); ++i)
        labels_.density[i] =
            numbers_.Format(block::kDensityFigures[i].of(model_, density), block::kDensityFigures[i].decimals);
    const balance::Balance land = BalanceAt(prices_);
    for (size_t i = 0; i < balance::kBalanceFigures.size(); ++i)
        labels_.balance[i] =
            numbers_.Money(land.*balance::kBalanceFigures[i].value, balance::kBalanceFigures[i].decimals);
}

void BlockScreen::SetPrices(const balance::Prices& prices) {
    prices_ = prices;
    ShowSummary();
}

void BlockScreen::SetPrice(const balance::PriceRow& row, double value) {
    prices_.*row.value = value;
    ShowSummary();
}

// Takes the prices as an argument and changes no label, so a balance at other prices can be worked
// out without setting them.
balance::Balance BlockScreen::BalanceAt(const balance::Prices& prices) const {
    return balance::BalanceOf(block::BalanceQuantitiesOf(model_), prices);
}

std::optional<bool> BlockScreen::NormHolds(std::string_view key) const {
    const block::Target* target = norms_.Find(key);
    if (!target) return std::nullopt;
    const std::optional<double> value = block::BlockValueOf(model_, prices_, key);
    // Three answers: nothing when no norm is set for the key, false when one is set but the block
    // has no value for it, else whether the value meets the target.
    return value && target->HeldBy(*value);
}

Message BlockScreen::NormTarget(std::string_view key) const {
    const block::Target* target = norms_.Find(key);
    if (!target) return {};
    return TargetWords(*target, numbers_, key);
}

void BlockScreen::ShowCell(int side, int row) {
    const double value = model_.grid(side, row);
    cells_[side][row] = numbers_.Fixed2(value);
    // Keeps the exact value beside the rounded text, so ShowCells can notice a change too small to
    // show in two decimals.
    shown_[side][row] = value;
}

void BlockScreen::ShowCells() {
    for (int row = 1; row <= block::kRows; ++row)
        for (int side = 1; side <= 4; ++side) {
            // Empty until the cell is first shown and again after SetCellText; in both cases the
            // cell is written. A plain == would rewrite a not-a-number each time, as it never
            // equals itself.
            const std::optional<double>& shown = shown_[side][row];
            // Bit for bit, so a not-a-number that stays one is left alone.
            if (shown && std::bit_cast<std::uint64_t>(*shown) == std::bit_cast<std::uint64_t>(model_.grid(side, row)))
                continue;
            ShowCell(side, row);
        }
}

BlockReportTexts BlockScreen::ReportTexts() const {
    BlockReportTexts t;
    t.figures = labels_.figures;
    for (int row = 1; row <= block::kRows; ++row) {
        t.Label1[row] = RowCaption(row);
        // W, O, N and Z take the left, right, above and below sides in that order. The texts come
        // from cells_, so the report shows the same rounding as the grid.
        t.W[row] = cells_[block::kLeft][row];
        t.O[row] = cells_[block::kRight][row];
        t.N[row] = cells_[block::kAbove][row];
        t.Z[row] = cells_[block::kBelow][row];
    }
    return t;
}

}  // namespace screens
