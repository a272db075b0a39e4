#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "canvas/Colour.h"
#include "networks/LevelTable.h"
#include "networks/NetworkGrid.h"

namespace networks {

// How far the drawing moves a level's whole network, in drawing units
// (canvas millimetres) of the scale at which it was computed.
struct Offset {
    double vertical = 0;    // positive downwards
    double horizontal = 0;  // positive to the right
};

// A level's meshes and width divided by ScaleDivisor: drawing units.
struct ScaledSize {
    double verticalMesh = 0;
    double horizontalMesh = 0;
    double width = 0;
};

// The four value cells of a row: "vert.", "hor.", "dens." and "width".
enum class CellColumn { W, O, N, Z };

// Text colours of N(n): denser than the level's reference, sparser, within.
inline constexpr canvas::Colour kDenserColour = canvas::RGB(255, 200, 200);
inline constexpr canvas::Colour kSparserColour = canvas::RGB(0, 0, 255);
inline constexpr canvas::Colour kWithinColour = canvas::kBlack;
inline constexpr double kDensityTolerance = 1.2;

// ScaleDivisor (metres per drawing unit) and the caption of `schaal` of the
// scale 1 : 10000 that every reset sets.
inline constexpr double kResetScaleDivisor = 8.61;
inline constexpr const char* kResetScaleCaption = "10000";

// The state of the networks screen and the model's part of each user
// action: the change, then the recalculation, the mark of the level table,
// a new caption or new offsets as the action has them. Showing the values
// and drawing are the screen's, after the action returns; the model calls
// nobody. An action on a row that does not have the control acted on does
// nothing and returns false. Numbers come in as numbers: reading a cell's
// text in the user's locale is the screen's job.
class NetworkModel {
public:
    NetworkModel();

    // --- User actions -------------------------------------------------

    // Activation of the screen and the "Reset" button: LoadNetworkDefaults
    // seated on the block's values at this moment.
    void Reset(double VA, double VB, double oostbreedte, double noordbreedte);

    // Check1(n), rows 1-8 and 11-16: toggles the tick, then mark, show,
    // the screen shows and draws. The second form sets the tick the widget
    // already shows.
    bool ClickCheck(int n);
    bool ClickCheck(int n, bool ticked);

    // Command1 "<", Command4 ">", Command2 "v", Command3 "^", rows 1-8 and
    // 11-16: StepsLeft +1 / -1, StepsDown +1 / -1, then recalculate, mark.
    // The screen shows and draws.
    bool PressLeft(int n);
    bool PressRight(int n);
    bool PressDown(int n);
    bool PressUp(int n);

    // Command5(n) and Command6(n), rows 2-8 and 11-16: the next side state,
    // then recalculate, mark, new caption.
    // The screen draws.
    bool PressSideHorizontal(int n);
    bool PressSideVertical(int n);

    // The cells W(n) and O(n) of rows 2-8 and 11-16 and Z(n) of rows 1-8 and
    // 11-16, taken over: store the value (nothing for an empty cell), then
    // recalculate. No mark. The screen shows and draws.
    bool SetVerticalFactor(int n, std::optional<double> value);
    bool SetHorizontalFactor(int n, std::optional<double> value);
    bool SetWidth(int n, std::optional<double> value);
    // W(1) or O(1) taken over: they show the block's mesh and store nothing;
    // recalculate. The screen shows and draws.
    void LeaveBlockMeshCell();

    // Label1(n), rows 1-8 and 11-16: mark n, set the check boxes and the
    // scale that belong to the level, recompute the offsets. The screen shows
    // and draws.
    bool ClickLevelLabel(int n);
    // `schaal`: fill, next scale of the cycle 1 : 10000, 25000, 50000,
    // 100000, recompute the offsets. The screen draws.
    void ClickScale();
    // Picture1: fill (clears the mark). The screen draws.
    void ClickCanvas();

    // --- Routines -------------------------------------------------------

    // The reset: scale 1 : 10000, link to the block, defaults, level table,
    // labels, steps, side states, check boxes 2-30 and "o" captions; then
    // recalculate. Check1(1) keeps its state. The screen shows and draws.
    void LoadNetworkDefaults(double VA, double VB, double oostbreedte, double noordbreedte);
    // Meshes, densities and the colours of N for levels 2-8 and 11-16, then
    // ScaledSizes and LevelOffset at the current scale.
    void RecalculateNetworks();
    // ScaledSizes of levels 1 to 30 from the grid and ScaleDivisor.
    void RebuildScaledSizes();

    // --- State ----------------------------------------------------------

    const NetworkGrid& Grid() const { return grid_; }
    // Direct access to the cells; runs no step.
    NetworkGrid& Grid() { return grid_; }
    const LevelTable& Levels() const { return levels_; }

    // The block's noordbreedte at the last reset, metres.
    double NorthWidth() const { return northWidth_; }
    // Metres of the plan per drawing unit.
    double ScaleDivisor() const { return scaleDivisor_; }
    // The caption of `schaal`: the N of the scale 1 : N.
    const std::string& schaal() const { return schaal_; }
    // The caption read as a number; 0 when it holds none.
    double ScaleNumber() const;

    // Both give zeros for a level outside 1 to 30.
    Offset LevelOffset(int n) const;
    ScaledSize ScaledSizes(int n) const;

    // Check1(n) ticked; false outside 1 to 30.
    bool Check1(int n) const;
    // Sets a check box as the program does: no handler runs.
    void SetCheck1(int n, bool ticked);

    // Captions of the two "o" buttons of row n; empty where the row has none.
    const std::string& Command5Caption(int n) const;
    const std::string& Command6Caption(int n) const;

    // Caption and background of Label1(n). The background is unset until
    // the first reset (the screen's default then applies).
    const std::string& Label1Caption(int n) const;
    std::optional<canvas::Colour> Label1Colour(int n) const;

    // The value that cell column `column` of row n shows: the block's mesh,
    // density and width in row 1, the factors, density and width in rows 2
    // to 30. Nothing for an empty cell or a row outside 1 to 30.
    std::optional<double> ShownValue(CellColumn column, int n) const;
    // The text colour of N(n).
    canvas::Colour DensityColour(int n) const;

private:
    void UpdateDensity(int n);
    void UpdateDensityColour(int n);
    void ComputeLevelOffsets();
    void SetScale(double divisor, const char* caption);
    bool Shift(int n, int column, double change);
    void Mark(int n);
    void RecomputeOffsets();

    NetworkGrid grid_;
    LevelTable levels_;
    double northWidth_ = 0;
    double scaleDivisor_ = kResetScaleDivisor;
    std::string schaal_ = "1000";
    std::array<Offset, kLevelCount + 1> levelOffset_{};
    std::array<ScaledSize, kLevelCount + 1> scaledSizes_{};
    std::array<bool, kLevelCount + 1> check1_{};
    std::array<std::string, kLevelCount + 1> command5Caption_{};
    std::array<std::string, kLevelCount + 1> command6Caption_{};
    std::array<std::string, kLevelCount + 1> label1Caption_{};
    std::array<std::optional<canvas::Colour>, kLevelCount + 1> label1Colour_{};
    std::array<canvas::Colour, kLevelCount + 1> densityColour_{};
};

}  // namespace networks
