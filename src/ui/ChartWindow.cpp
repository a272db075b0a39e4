/*
 * Shows one block design as a density chart, with points from sweep tables laid over it. The
 * design's part is read afresh from the screen at each redraw, while the cloud and front stay in
 * the window's data until replaced or cleared. Each change to that data ends in the same redraw,
 * which rebuilds the canvas, copies it for the view and updates the note on points left off.
 */
#include "ui/ChartWindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "screens/BlockScreen.h"
#include "screens/ChartData.h"
#include "ui/ExportButton.h"
#include "ui/PlanView.h"
#include "ui/Translation.h"
#include "ui/WindowFit.h"

namespace ui {

// The screen is held by reference, so it must outlive this window.
ChartWindow::ChartWindow(const screens::BlockScreen& screen, QWidget* parent)
    : QWidget(parent, Qt::Window), screen_(screen) {
    setWindowTitle(tr("Density chart"));
    resize(560, 640);
    FitWhenShown(this);
    auto* variants = new QPushButton(tr("Variants..."), this);
    variants->setToolTip(tr("Show the variants of a table written by gridvale sweep"));
    auto* clear = new QPushButton(tr("Clear variants"), this);
    export_ = new ExportButton(
        &canvas_, [this] { return screens::ChartDrawingInfo(screen_); }, this);
    export_->SetDesign([this] { return ExportButton::Design{screen_.DesignName(), screen_.DesignPath()}; });
    status_ = new QLabel(this);
    note_ = new QLabel(this);
    note_->hide();
    view_ = new PlanView(windowTitle(), this);
    // Qt::Widget drops any window flag, so the view sits in this window's layout instead of
    // opening on its own.
    view_->setWindowFlags(Qt::Widget);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(variants);
    buttons->addWidget(clear);
    buttons->addWidget(export_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(view_, 1);
    layout->addWidget(note_);
    layout->addWidget(status_);

    chooseFile_ = [this] {
        QSettings settings;
        const QString path = QFileDialog::getOpenFileName(
            this, tr("Variants"), settings.value("chart/folder").toString(), tr("Sweep tables (*.csv);;All files (*)"));
        if (!path.isEmpty()) settings.setValue("chart/folder", QFileInfo(path).absolutePath());
        return path;
    };
    connect(variants, &QPushButton::clicked, this, [this] {
        // Looked up at click time, so a chooser set later takes effect.
        const QString path = chooseFile_();
        if (!path.isEmpty()) AddVariants(path);
    });
    connect(clear, &QPushButton::clicked, this, &ChartWindow::ClearVariants);
    // Needs the note and view created above, and draws the chart before the view gets its canvas.
    // Later redraws assign to the same member, so the pointer stays good.
    DesignChanged();
    view_->SetCanvas(&shown_);
}

void ChartWindow::DesignChanged() {
    const chart::DensityChartData design = screens::DesignChartData(screen_);
    data_.design = design.design;
    // The design's flag alone would drop the norms a loaded table brought.
    data_.hasNorms = design.hasNorms || cloudHasNorms_;
    data_.norms = design.norms;
    // In the windows' words, the shown chart and its export alike.
    canvas_ = chart::DrawDensityChart(data_, ShownWords());
    shown_ = canvas_;
    const std::size_t left = chart::NonFinitePoints(data_);
    note_->setText(left > 0 ? tr("Points left off the chart (GSI or FSI not a finite number): %1").arg(left)
                            : QString());
    note_->setVisible(left > 0);
    view_->PictureChanged();
}

void ChartWindow::AddVariants(const QString& path) {
    // Reading into a copy leaves the shown data untouched when the table is refused.
    chart::DensityChartData data = data_;
    // Cleared so that the flag afterwards tells of this table alone, not of the design.
    data.hasNorms = false;
    // New points start here: with 3 present and 5 added, one of them infinite, the status reports
    // 4.
    const std::size_t before = data.cloud.size();
    const screens::Status status = screens::ReadSweepCloud(path, data);
    if (!status.ok()) {
        status_->setText(ShownStatus(status));
        return;
    }
    cloudHasNorms_ = cloudHasNorms_ || data.hasNorms;
    data_ = std::move(data);
    // Those left off are said by the note.
    const auto drawn =
        std::count_if(data_.cloud.begin() + static_cast<std::ptrdiff_t>(before), data_.cloud.end(),
                      [](const chart::ChartPoint& p) { return std::isfinite(p.gsi) && std::isfinite(p.fsi); });
    status_->setText(tr("%1 variants on the chart from %2").arg(drawn).arg(QFileInfo(path).fileName()));
    DesignChanged();
}

void ChartWindow::SetFront(std::vector<chart::ChartPoint> front) {
    data_.front = std::move(front);
    DesignChanged();
}

// The front stays, as do norms the design itself has.
void ChartWindow::ClearVariants() {
    data_.cloud.clear();
    cloudHasNorms_ = false;
    status_->clear();
    DesignChanged();
}

}  // namespace ui
