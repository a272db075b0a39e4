#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "screens/BlockScreen.h"
#include "ui/CellEdit.h"
#include "ui/ScreenWindow.h"

namespace ui {

class CanvasWidget;

// The block screen "Standaardverkaveling": a thin view over BlockScreen.
// The question whether to save a design's changes before they are set
// aside: Save, Don't Save (which sets them aside) or Cancel, Save first.
std::unique_ptr<QMessageBox> UnsavedChangesQuestion(QWidget* parent);

class BlockWindow : public ScreenWindow {
    Q_OBJECT
public:
    explicit BlockWindow(const screens::NumberText& numbers, QWidget* parent = nullptr);

    screens::BlockScreen& screen() { return screen_; }

    CellEdit* cell(int side, int row) const { return cells_[side][row]; }
    QLabel* schaal() const { return schaal_; }
    QPushButton* command1(int index) const { return command1_[index]; }
    CanvasWidget* picture1() const { return picture1_; }
    QLabel* summaryLabel(const QString& name) const;
    // Where the plan lies on its site, on a line of its own under the
    // figures; empty while it is not placed.
    QLabel* placementLine() const { return placementLine_; }
    QUndoStack* undoStack() { return &undo_; }
    // The design file shown; empty while untitled.
    const QString& designPath() const { return screen_.DesignPath(); }

    // File menu. Each returns false when the user cancelled or it failed.
    bool NewDesign();
    bool OpenDesign(const QString& path);
    bool SaveDesign();
    bool SaveDesignAs(const QString& path);
    // File > Design Properties: the design's name and notes. Not a step of
    // the history, but a change to save.
    void SetDesignProperties(const QString& name, const QString& notes);
    // Asks Save / Discard / Cancel when the design has unsaved changes;
    // true when the caller may go on.
    bool MaySetDesignAside();
    // Tests answer the Save / Discard / Cancel question instead of a user.
    std::function<QMessageBox::StandardButton()> askUnsaved;

signals:
    void saveRequested();
    void networksRequested();

public slots:
    // Shows the screen's texts and picture.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Ctrl+C and Ctrl+V in the grid.
    void CopyGrid();
    void Paste(int side, int row, const QString& text);
    // Marks the typed values outside their plausible range.
    void MarkImplausible();
    void OnLeft(int side, int row);
    void OnDoubleClicked(int side, int row);
    void OnReturn(int side, int row);
    void Report(const screens::Status& status);
    // Runs one user action as one undo step, when it changed the screen.
    void Act(const QString& text, const std::function<void()>& action);
    void BuildMenus();
    void UpdateTitle();
    void AddRecent(const QString& path);
    QString AskOpenPath();
    QString AskSavePath();

    screens::BlockScreen screen_;
    std::array<std::array<CellEdit*, 31>, 5> cells_{};
    // Which input cells are marked as holding an implausible value.
    std::array<std::array<bool, 31>, 5> implausible_{};
    std::array<QPushButton*, 2> command1_{};
    CanvasWidget* picture1_ = nullptr;
    QLabel* schaal_ = nullptr;
    QLabel* placementLine_ = nullptr;
    std::vector<std::pair<QString, QLabel*>> summary_;
    QWidget* page_ = nullptr;
    QUndoStack undo_;
    QMenu* recentMenu_ = nullptr;
    QMenu* exportMenu_ = nullptr;
    class PlanView* planView_ = nullptr;
    class MassingWindow* massingWindow_ = nullptr;
    class ChartWindow* chartWindow_ = nullptr;
};

}  // namespace ui
