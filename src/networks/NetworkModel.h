#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "networks/LevelTable.h"
#include "networks/NetworkGrid.h"
#include "shell/canvas/Canvas.h"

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

// The steps an action runs after its change, recorded in the order they ran
// (the change itself comes first and is not recorded). Mark is a fill of the
// level table followed by the black mark; Fill is a fill alone; Offsets is
// the recomputation of LevelOffset after a change of scale; Caption is the
// new caption of an "o" button.
enum class Step { Recalculate, Fill, Mark, Show, Caption, Offsets, Draw };

// Text colours of N(n): denser than the level's reference, sparser, within.
inline constexpr shell::Colour kDenserColour = shell::RGB(255, 200, 200);
inline constexpr shell::Colour kSparserColour = shell::RGB(0, 0, 255);
inline constexpr shell::Colour kWithinColour = shell::kBlack;
inline constexpr double kDensityTolerance = 1.2;

// ScaleDivisor (metres per drawing unit) and the caption of `schaal` of the
// scale 1 : 10000 that every reset sets.
inline constexpr double kResetScaleDivisor = 8.61;
inline constexpr const char* kResetScaleCaption = "10000";

// The state and the user actions of the networks screen, without widgets.
// Each action runs its change and then its steps in order; "show" and
// "draw" are the hooks below, which the shell fills in. Actions on a row
// that does not have the control acted on do nothing. Numbers come in as
// numbers: reading a cell's text in the user's locale is the shell's job.
class NetworkModel {
public:
    NetworkModel();

    // ShowNetworkValues: write ShownValue() of every cell into the cells
    // (pattern "###0.00", empty stays empty) with DensityColour() as the
    // text colour of N. Must not change the model.
    std::function<void()> showNetworkValues;
    // DrawNetworks; it may rebuild ScaledSizes and nothing else.
    std::function<void()> drawNetworks;

    // --- User actions -------------------------------------------------

    // Activation of the screen and the "Reset" button: LoadNetworkDefaults
    // seated on the block's values at this moment.
    void Reset(double VA, double VB, double oostbreedte, double noordbreedte);

    // Check1(n), rows 1-8 and 11-16: toggles the tick, then mark, show,
    // draw. The second form sets the tick the widget already shows.
    void ClickCheck(int n);
    void ClickCheck(int n, bool ticked);

    // Command1 "<", Command4 ">", Command2 "v", Command3 "^", rows 1-8 and
    // 11-16: StepsLeft +1 / -1, StepsDown +1 / -1, then recalculate, mark,
    // show, draw.
    void PressLeft(int n);
    void PressRight(int n);
    void PressDown(int n);
    void PressUp(int n);

    // Command5(n) and Command6(n), rows 2-8 and 11-16: the next side state,
    // then recalculate, mark, new caption, draw.
    void PressSideHorizontal(int n);
    void PressSideVertical(int n);

    // The cells W(n) and O(n) of rows 2-8 and 11-16 and Z(n) of rows 1-8 and
    // 11-16, taken over: store the value (nothing for an empty cell), then
    // recalculate, show, draw. No mark.
    void SetVerticalFactor(int n, std::optional<double> value);
    void SetHorizontalFactor(int n, std::optional<double> value);
    void SetWidth(int n, std::optional<double> value);
    // W(1) or O(1) taken over: they show the block's mesh and store nothing;
    // recalculate, show, draw.
    void LeaveBlockMeshCell();

    // Label1(n), rows 1-8 and 11-16: mark n, set the check boxes and the
    // scale that belong to the level, recompute the offsets, show, draw.
    void ClickLevelLabel(int n);
    // `schaal`: fill, next scale of the cycle 1 : 10000, 25000, 50000,
    // 100000, recompute the offsets, draw.
    void ClickScale();
    // Picture1: fill (clears the mark), draw.
    void ClickCanvas();

    // --- Routines -------------------------------------------------------

    // The reset: scale 1 : 10000, link to the block, defaults, level table,
    // labels, steps, side states, check boxes 2-30 and "o" captions; then
    // recalculate, show, draw. Check1(1) keeps its state.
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
    std::optional<shell::Colour> Label1Colour(int n) const;

    // The value that cell column `column` of row n shows: the block's mesh,
    // density and width in row 1, the factors, density and width in rows 2
    // to 30. Nothing for an empty cell or a row outside 1 to 30.
    std::optional<double> ShownValue(CellColumn column, int n) const;
    // The text colour of N(n).
    shell::Colour DensityColour(int n) const;

    // The steps the last action ran, in order.
    const std::vector<Step>& Steps() const { return steps_; }

private:
    void UpdateDensity(int n);
    void UpdateDensityColour(int n);
    void ComputeLevelOffsets();
    void SetScale(double divisor, const char* caption);
    void Shift(int n, int column, double change);

    void RunRecalculate();
    void RunFill();
    void RunMark(int n);
    void RunShow();
    void RunOffsets();
    void RunDraw();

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
    std::array<std::optional<shell::Colour>, kLevelCount + 1> label1Colour_{};
    std::array<shell::Colour, kLevelCount + 1> densityColour_{};
    std::vector<Step> steps_;
};

}  // namespace networks
