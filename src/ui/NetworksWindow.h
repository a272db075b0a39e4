#pragma once

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QUndoStack>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "screens/NetworksScreen.h"
#include "site/Placement.h"
#include "ui/CellEdit.h"
#include "ui/ExportButton.h"
#include "ui/ScreenWindow.h"

namespace ui {

class CanvasWidget;

// The networks screen "Netwerken": a thin view over NetworksScreen.
class NetworksWindow : public ScreenWindow {
    Q_OBJECT
public:
    explicit NetworksWindow(const screens::NumberText& numbers, QWidget* parent = nullptr);

    screens::NetworksScreen& screen() { return screen_; }

    QLabel* label1(int n) const { return label1_[n]; }
    QCheckBox* check1(int n) const { return check1_[n]; }
    // Command1..Command6 of row n, by Button.
    QPushButton* button(int n, screens::NetworksScreen::Button which) const;
    CellEdit* cell(networks::CellColumn column, int n) const { return cells_[static_cast<int>(column)][n]; }
    QLabel* schaal() const { return schaal_; }
    QUndoStack* undoStack() { return &undo_; }
    // The reset on activation and by "Reset", as one undo step.
    void Reset(const block::BlockModel& block);
    QPushButton* command7(int index) const { return command7_[index]; }
    QPushButton* command8() const { return command8_; }
    CanvasWidget* picture1() const { return picture1_; }
    // The design the block window holds, whose name and folder an export
    // suggests.
    void SetDesign(std::function<ExportButton::Design()> design) { design_ = std::move(design); }
    // Where the block window's design lies on its site, for Export > GIS.
    void SetPlacement(std::function<std::optional<site::Placement>()> placement) { placement_ = std::move(placement); }

signals:
    void saveRequested();
    void blockRequested();
    void resetRequested();

public slots:
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeOver(int column, int n);
    // Runs one user action as one undo step.
    // Runs an action as one step of the history. An action that drew
    // nothing changed nothing, unless changed says otherwise. Returns
    // whether a step was kept.
    bool Act(const QString& text, const std::function<void()>& action, const std::function<bool()>& changed = {});
    // Everything the screen shows, to tell whether a reset changed it.
    QString ShownState() const;
    // The drawing's title and placement: the block window's design's.
    screens::DrawingInfo SheetInfo() const;
    bool opened_ = false;

    screens::NetworksScreen screen_;
    std::array<QLabel*, networks::kLevelCount + 1> label1_{};
    std::array<QCheckBox*, networks::kLevelCount + 1> check1_{};
    std::array<std::array<QPushButton*, networks::kLevelCount + 1>, 6> buttons_{};
    std::array<std::array<CellEdit*, networks::kLevelCount + 1>, 4> cells_{};
    std::array<QPushButton*, 2> command7_{};
    QPushButton* command8_ = nullptr;
    CanvasWidget* picture1_ = nullptr;
    QLabel* schaal_ = nullptr;
    std::array<QColor, networks::kLevelCount + 1> densityColours_{};
    QWidget* page_ = nullptr;
    QUndoStack undo_;
    class PlanView* planView_ = nullptr;
    std::function<ExportButton::Design()> design_;
    std::function<std::optional<site::Placement>()> placement_;
};

}  // namespace ui
