/*
 * Turns user actions into a consistent set of meshes, densities, drawing sizes and offsets. The
 * grid is the source: each action changes a cell, a tick or the scale, and the derived values are
 * then rebuilt in a fixed order, meshes first, scaled sizes next, offsets last, because each stage
 * reads the one before. Actions that touch the grid go through RecalculateNetworks, while those
 * that change only the scale need just RecomputeOffsets. The black mark lives in the level table
 * and is set by refilling the table first.
 */
#include "networks/NetworkModel.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace networks {

namespace {

// Reset defaults of one level; an unset field leaves its cell as it is.
struct LevelDefaults {
    int level;
    std::optional<double> width;
    // Required for each entry, since it is the reference for the density colour. A square mesh of
    // 100 m, for example, has 0.2 km over 0.01 km2, which is 20.
    double normDensity;
    std::optional<double> verticalFactor;
    std::optional<double> horizontalFactor;
};

// Level 1's width is the block's oostbreedte, set by the link to the block.
const std::array<LevelDefaults, 14> kDefaults = {{
    {1, std::nullopt, 20, std::nullopt, std::nullopt},
    {2, 30, 6.6666, 3, 5},
    {3, 40, 2, 3, 5},
    {4, 60, 0.6666, 3, 5},
    {5, 70, 0.2, 3, 3},
    {6, 80, 0.0666, 3, 3},
    {7, 100, 0.02, 3, 3},
    {8, 120, 0.0066, 3, 3},
    {11, 1, 20, 1, 1},
    {12, 3, 6.6666, 3, 5},
    {13, 10, 2, 3, 5},
    {14, 30, 0.6666, 3, 5},
    {15, 100, 0.2, 3, 3},
    {16, 300, 0.0666, 3, 3},
}};

// What a click on a level's label selects: the check boxes, set in this
// order (+n ticks box n, -n unticks it), and the scale.
struct LabelSelection {
    int level;
    // A box that is not listed keeps its state: level 4 unticks 2 and ticks 3 and 4, but leaves 1
    // and the water levels alone.
    std::vector<int> boxes;
    double scaleDivisor;
    const char* caption;
};

const std::vector<LabelSelection>& LabelSelections() {
    static const std::vector<LabelSelection> selections = {
        {1, {1}, 8.61, "10000"},
        {2, {2}, 21.525, "25000"},
        {3, {1, 2, 3}, 43.05, "50000"},
        {4, {-2, 3, 4}, 215.25, "250000"},
        {5, {-2, -3, 4, 5}, 430.5, "500000"},
        {6, {-2, -3, -4, 5, 6}, 861, "1000000"},
        {7, {-2, -3, -4, -5, 6, 7}, 2152.5, "2500000"},
        {8, {-2, -3, -4, -5, 6, 7, 8}, 8610, "10000000"},
        {11, {1, 11}, 8.61, "10000"},
        {12, {2, 11, 12}, 21.525, "25000"},
        {13, {1, 2, 3, -11, 12, 13}, 43.05, "50000"},
        {14, {-2, 3, 4, -11, -12, 13, 14}, 215.25, "250000"},
        {15, {-2, -3, 4, 5, -11, -12, -13, 14, 15}, 430.5, "500000"},
        {16, {-2, -3, -4, 5, 6, -11, -12, -13, -14, 15, 16}, 861, "1000000"},
    };
    return selections;
}

// Network length per area, km per km2, from the meshes in metres; nothing
// where the area is 0 or the result is not a finite number.
std::optional<double> DensityOf(double verticalMesh, double horizontalMesh) {
    // Meshes of 300 and 500 m give 0.8 km over 0.15 km2, so 5.33.
    const double lengthKm = (verticalMesh + horizontalMesh) / 1000;
    const double areaKm2 = (horizontalMesh * verticalMesh) / 1000000;
    if (areaKm2 == 0) return std::nullopt;
    const double density = lengthKm / areaKm2;
    // Catches overflow and NaN input, which pass the test for a zero area.
    if (!std::isfinite(density)) return std::nullopt;
    return density;
}

// The caption getters return references, so the text for a bad level must outlive the call.
const std::string kNoText;

}  // namespace

// Only ticks and captions are set here; the grid and the level table stay empty until a reset. Box
// 1 gets its tick here because the reset leaves that box alone.
NetworkModel::NetworkModel() {
    check1_[1] = true;
    for (int n = 1; n <= kLevelCount; ++n) {
        label1Caption_[n] = InitialCaption(n);
        if (n > 1) {
            command5Caption_[n] = "o";
            command6Caption_[n] = "o";
        }
    }
}

// --- Steps ----------------------------------------------------------------

void NetworkModel::Mark(int n) {
    // Refilling first removes the previous mark, so one level at most is black afterwards.
    levels_.FillLevelTable();
    levels_.MarkBlack(n);
}

// Enough after a change of scale, since the meshes in metres do not depend on it. The sizes must
// come first because the offsets are computed from them.
void NetworkModel::RecomputeOffsets() {
    RebuildScaledSizes();
    ComputeLevelOffsets();
}

// --- Routines ---------------------------------------------------------------

void NetworkModel::LoadNetworkDefaults(double VA, double VB, double oostbreedte, double noordbreedte) {
    // Must precede the recalculation at the end, which divides by this scale.
    SetScale(kResetScaleDivisor, kResetScaleCaption);

    grid_.Set(kVerticalMesh, 1, VA);
    grid_.Set(kHorizontalMesh, 1, VB);
    grid_.Set(kWidth, 1, oostbreedte);
    northWidth_ = noordbreedte;

    grid_.Set(kVerticalMesh, 11, grid_.Cell(kVerticalMesh, 1));
    grid_.Set(kHorizontalMesh, 11, grid_.Cell(kHorizontalMesh, 1));

    for (const LevelDefaults& d : kDefaults) {
        // Level 1 has no width here, so the oostbreedte stored above survives the loop.
        if (d.width) grid_.Set(kWidth, d.level, d.width);
        grid_.Set(kNormDensity, d.level, d.normDensity);
        if (d.verticalFactor) grid_.Set(kVerticalFactor, d.level, d.verticalFactor);
        if (d.horizontalFactor) grid_.Set(kHorizontalFactor, d.level, d.horizontalFactor);
    }

    levels_.FillLevelTable();

    for (int n = 1; n <= kLevelCount; ++n) {
        // Read straight after the fill, so the label gets the level's own colour and never the
        // black mark. Later marks do not reach it, because it is a copy.
        label1Colour_[n] = levels_.LevelColour(n);
        label1Caption_[n] = levels_.LevelName(n);
        grid_.Set(kStepsLeft, n, 0.0);
        grid_.Set(kStepsDown, n, 0.0);
        grid_.Set(kSideHorizontal, n, 0.0);
        grid_.Set(kSideVertical, n, 0.0);
        if (n > 1) {
            check1_[n] = false;
            command5Caption_[n] = "o";
            command6Caption_[n] = "o";
        }
    }

    RecalculateNetworks();
}

void NetworkModel::UpdateDensity(int n) {
    // An empty mesh reads as 0, which makes the area 0 and empties the density cell.
    grid_.Set(kDensity, n, DensityOf(grid_.Value(kVerticalMesh, n), grid_.Value(kHorizontalMesh, n)));
}

void NetworkModel::UpdateDensityColour(int n) {
    const std::optional<double> density = grid_.Cell(kDensity, n);
    const double norm = grid_.Value(kNormDensity, n);
    // A density that could not be computed gets no colour rule.
    if (!density) {
        densityColour_[n] = kWithinColour;
    } else if (*density > norm * kDensityTolerance) {
        densityColour_[n] = kDenserColour;
    } else if (*density < norm / kDensityTolerance) {
        densityColour_[n] = kSparserColour;
    } else {
        densityColour_[n] = kWithinColour;
    }
}

void NetworkModel::RecalculateNetworks() {
    auto derive = [this](int n, int below) {
        // Overwrites whatever mesh the cell held, so for a derived level only the factor is a
        // lasting input.
        grid_.Set(kVerticalMesh, n, grid_.Value(kVerticalMesh, below) * grid_.Value(kVerticalFactor, n));
        grid_.Set(kHorizontalMesh, n, grid_.Value(kHorizontalMesh, below) * grid_.Value(kHorizontalFactor, n));
        UpdateDensity(1);
        UpdateDensity(n);
        UpdateDensityColour(n);
    };
    // Ascending order matters, as each level multiplies the mesh just computed for the one below:
    // 100 m becomes 300 m at level 2 and 900 m at level 3 with factors of 3.
    for (int n = 2; n <= 8; ++n) derive(n, n - 1);
    // Water starts from level 1, because level 10 has no derived mesh.
    for (int n = 11; n <= 16; ++n) derive(n, n == 11 ? 1 : n - 1);

    // The offsets rest on the sizes of this recalculation, not on those of
    // the previous drawing.
    RebuildScaledSizes();
    ComputeLevelOffsets();
}

void NetworkModel::RebuildScaledSizes() {
    // A zero, negative or non-finite divisor yields zero sizes rather than infinite or mirrored
    // ones.
    const bool usable = std::isfinite(scaleDivisor_) && scaleDivisor_ > 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        if (!usable) {
            scaledSizes_[n] = ScaledSize{};
            continue;
        }
        scaledSizes_[n] =
            ScaledSize{grid_.Value(kVerticalMesh, n) / scaleDivisor_, grid_.Value(kHorizontalMesh, n) / scaleDivisor_,
                       grid_.Value(kWidth, n) / scaleDivisor_};
    }
}

// Offsets accumulate: each level adds its own shift to that of the level below, so moving level 2
// also moves 3 to 8. One step down at level 2 with a 100 m mesh below and divisor 8.61 adds 100 /
// 8.61 = 11.61 units. Steps left are negated because horizontal offsets are positive to the right.
void NetworkModel::ComputeLevelOffsets() {
    auto steps = [this](int column, int n) { return grid_.Value(column, n); };
    const std::array<ScaledSize, kLevelCount + 1>& s = scaledSizes_;

    levelOffset_[1] = Offset{0, 0};
    for (int n = 2; n <= 8; ++n) {
        levelOffset_[n].vertical = s[n - 1].verticalMesh * steps(kStepsDown, n) +
                                   s[n - 1].width * steps(kSideVertical, n) + levelOffset_[n - 1].vertical;
        levelOffset_[n].horizontal = s[n - 1].horizontalMesh * (-steps(kStepsLeft, n)) +
                                     s[n - 1].width * steps(kSideHorizontal, n) + levelOffset_[n - 1].horizontal;
    }
    // Level 11 moves in sixths and quarters of its own mesh, beside road 1.
    levelOffset_[11].vertical = s[11].verticalMesh * steps(kStepsDown, 11) / 6 + s[1].width * steps(kSideVertical, 11) +
                                levelOffset_[1].vertical;
    levelOffset_[11].horizontal = s[11].horizontalMesh * (-steps(kStepsLeft, 11)) / 4 +
                                  s[1].width * steps(kSideHorizontal, 11) + levelOffset_[1].horizontal;
    // Water levels sit beside the road level of the same nominal mesh.
    for (int n = 12; n <= 16; ++n) {
        // The step length comes from the water level below, but the sideways move from the road
        // ten numbers lower: level 12 shifts by the width of road 2, level 16 by that of road 6.
        // The road's own offset is not added.
        levelOffset_[n].vertical = s[n - 1].verticalMesh * steps(kStepsDown, n) +
                                   s[n - 10].width * steps(kSideVertical, n) + levelOffset_[n - 1].vertical;
        levelOffset_[n].horizontal = s[n - 1].horizontalMesh * (-steps(kStepsLeft, n)) +
                                     s[n - 10].width * steps(kSideHorizontal, n) + levelOffset_[n - 1].horizontal;
    }
}

// Keeps divisor and caption in step but rebuilds nothing; each caller has to recompute the offsets
// afterwards.
void NetworkModel::SetScale(double divisor, const char* caption) {
    scaleDivisor_ = divisor;
    schaal_ = caption;
}

// --- Actions ----------------------------------------------------------------

void NetworkModel::Reset(double VA, double VB, double oostbreedte, double noordbreedte) {
    LoadNetworkDefaults(VA, VB, oostbreedte, noordbreedte);
}

bool NetworkModel::ClickCheck(int n) {
    if (!IsActiveLevel(n)) return false;
    return ClickCheck(n, !check1_[n]);
}

bool NetworkModel::ClickCheck(int n, bool ticked) {
    if (!IsActiveLevel(n)) return false;
    check1_[n] = ticked;
    // No recalculation is needed, since ticks enter neither meshes nor offsets.
    Mark(n);
    return true;
}

bool NetworkModel::Shift(int n, int column, double change) {
    if (!IsActiveLevel(n)) return false;
    // Steps have no limit and may become negative; an empty cell counts as 0.
    grid_.Set(column, n, grid_.Value(column, n) + change);
    RecalculateNetworks();
    Mark(n);
    return true;
}

bool NetworkModel::PressLeft(int n) {
    return Shift(n, kStepsLeft, +1);
}
bool NetworkModel::PressRight(int n) {
    return Shift(n, kStepsLeft, -1);
}
bool NetworkModel::PressDown(int n) {
    return Shift(n, kStepsDown, +1);
}
bool NetworkModel::PressUp(int n) {
    return Shift(n, kStepsDown, -1);
}

bool NetworkModel::PressSideHorizontal(int n) {
    if (!HasSideButtons(n)) return false;
    // Successive presses go from 0 to -1, then -2 wraps to 1, then back to 0, giving the captions
    // "<", ">" and "o".
    double state = grid_.Value(kSideHorizontal, n) - 1;
    if (state <= -2) state = 1;
    grid_.Set(kSideHorizontal, n, state);
    RecalculateNetworks();
    Mark(n);
    command5Caption_[n] = state == -1 ? "<" : state == 1 ? ">" : "o";
    return true;
}

bool NetworkModel::PressSideVertical(int n) {
    if (!HasSideButtons(n)) return false;
    // Runs the other way round: 0, 1, then 2 wraps to -1, then 0, giving "v", "^" and "o".
    double state = grid_.Value(kSideVertical, n) + 1;
    if (state >= 2) state = -1;
    grid_.Set(kSideVertical, n, state);
    RecalculateNetworks();
    Mark(n);
    command6Caption_[n] = state == 1 ? "v" : state == -1 ? "^" : "o";
    return true;
}

bool NetworkModel::SetVerticalFactor(int n, std::optional<double> value) {
    // Row 1 is refused because its cells show the block's mesh, not a factor. Storing nothing at
    // level n makes its mesh 0, and with it the meshes of the higher levels in the same chain.
    if (!HasSideButtons(n)) return false;
    grid_.Set(kVerticalFactor, n, value);
    RecalculateNetworks();
    return true;
}

bool NetworkModel::SetHorizontalFactor(int n, std::optional<double> value) {
    if (!HasSideButtons(n)) return false;
    grid_.Set(kHorizontalFactor, n, value);
    RecalculateNetworks();
    return true;
}

bool NetworkModel::SetWidth(int n, std::optional<double> value) {
    // Row 1 is accepted here. A width affects the scaled sizes and the sideways offsets, but not
    // the densities.
    if (!IsActiveLevel(n)) return false;
    grid_.Set(kWidth, n, value);
    RecalculateNetworks();
    return true;
}

void NetworkModel::LeaveBlockMeshCell() {
    RecalculateNetworks();
}

bool NetworkModel::ClickLevelLabel(int n) {
    if (!IsActiveLevel(n)) return false;
    Mark(n);
    for (const LabelSelection& selection : LabelSelections()) {
        if (selection.level != n) continue;
        // The sign carries the new state and the absolute value the box number, so -2 clears box
        // 2.
        for (int box : selection.boxes) check1_[std::abs(box)] = box > 0;
        SetScale(selection.scaleDivisor, selection.caption);
    }
    RecomputeOffsets();
    return true;
}

void NetworkModel::ClickScale() {
    levels_.FillLevelTable();
    // Exact comparison works because the divisor is stored from these same literals and never
    // calculated. A scale outside the cycle, such as 215.25 set by a label, goes to the last
    // branch and restarts at 8.61.
    if (scaleDivisor_ == 8.61) {
        SetScale(21.525, "25000");
    } else if (scaleDivisor_ == 21.525) {
        SetScale(43.05, "50000");
    } else if (scaleDivisor_ == 43.05) {
        SetScale(86.1, "100000");
    } else {
        SetScale(8.61, "10000");
    }
    RecomputeOffsets();
}

void NetworkModel::ClickCanvas() {
    levels_.FillLevelTable();
}

// --- State ------------------------------------------------------------------

double NetworkModel::ScaleNumber() const {
    double value = 0;
    const char* first = schaal_.data();
    const char* last = first + schaal_.size();
    // Parsing ignores the user's locale and stops at the first character that cannot belong to the
    // number. A caption without a leading number, or one out of range, gives 0.
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

Offset NetworkModel::LevelOffset(int n) const {
    return IsLevel(n) ? levelOffset_[n] : Offset{};
}

ScaledSize NetworkModel::ScaledSizes(int n) const {
    return IsLevel(n) ? scaledSizes_[n] : ScaledSize{};
}

bool NetworkModel::Check1(int n) const {
    // The range test comes first so that a bad number never indexes the array.
    return IsLevel(n) && check1_[n];
}

void NetworkModel::SetCheck1(int n, bool ticked) {
    if (IsLevel(n)) check1_[n] = ticked;
}

const std::string& NetworkModel::Command5Caption(int n) const {
    return IsLevel(n) ? command5Caption_[n] : kNoText;
}

const std::string& NetworkModel::Command6Caption(int n) const {
    return IsLevel(n) ? command6Caption_[n] : kNoText;
}

const std::string& NetworkModel::Label1Caption(int n) const {
    return IsLevel(n) ? label1Caption_[n] : kNoText;
}

std::optional<canvas::Colour> NetworkModel::Label1Colour(int n) const {
    return IsLevel(n) ? label1Colour_[n] : std::nullopt;
}

std::optional<double> NetworkModel::ShownValue(CellColumn column, int n) const {
    if (!IsLevel(n)) return std::nullopt;
    switch (column) {
        case CellColumn::W: return grid_.Cell(n == 1 ? kVerticalMesh : kVerticalFactor, n);
        case CellColumn::O: return grid_.Cell(n == 1 ? kHorizontalMesh : kHorizontalFactor, n);
        case CellColumn::N: return grid_.Cell(kDensity, n);
        case CellColumn::Z: return grid_.Cell(kWidth, n);
    }
    // Reached only by a value that is none of the four enumerators.
    return std::nullopt;
}

canvas::Colour NetworkModel::DensityColour(int n) const {
    return IsLevel(n) ? densityColour_[n] : kWithinColour;
}

}  // namespace networks
