#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

#include "canvas/Canvas.h"
#include "chart/DensityChart.h"

namespace screens {
class BlockScreen;
}

namespace ui {

class PlanView;
class ExportButton;

// The density chart of the block window's design, redrawn after every
// action, with the variants of sweep tables as a cloud. Zooms and pans
// like the plan view; exports like the windows.
class ChartWindow : public QWidget {
    Q_OBJECT
public:
    ChartWindow(const screens::BlockScreen& screen, QWidget* parent);

    // To be called after every action on the screen.
    void DesignChanged();
    // Adds a sweep table's variants; a refused file is said in the window's
    // status line and changes nothing.
    void AddVariants(const QString& path);
    void ClearVariants();

    // The file dialog, replaceable so tests need no clicks; empty when
    // cancelled.
    using FileChooser = std::function<QString()>;
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // The chart as drawn, which exports write.
    const canvas::Canvas& Chart() const { return canvas_; }
    // The chart as the window shows it: the norm zones' legend in the
    // window's language.
    const canvas::Canvas& Shown() const { return shown_; }
    const chart::DensityChartData& Data() const { return data_; }
    QString StatusText() const { return status_->text(); }
    // How many points the chart left off, when it left any; hidden else.
    const QLabel* Note() const { return note_; }

private:
    const screens::BlockScreen& screen_;
    chart::DensityChartData data_;
    canvas::Canvas canvas_;
    canvas::Canvas shown_;
    PlanView* view_ = nullptr;
    ExportButton* export_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* note_ = nullptr;
    FileChooser chooseFile_;
    bool cloudHasNorms_ = false;
};

}  // namespace ui
