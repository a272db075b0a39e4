#include "ui/FindBestDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "block/BlockValues.h"
#include "ui/ScreenColours.h"
#include "ui/Translation.h"
#include "ui/WindowFit.h"

namespace ui {

namespace {

enum Goal { kMaximise, kMinimise, kTradeOff };

// Inputs planners vary most, to start from.
const struct {
    const char* cell;
    const char* from;
    const char* to;
    const char* step;
} kSuggested[] = {{"W5", "4", "8", "0.1"}, {"N5", "4", "8", "0.1"}, {"W3", "1", "6", "1"}, {"N3", "1", "4", "1"}};
constexpr int kRangeRows = 6;

std::optional<std::pair<int, int>> CellOf(const QString& text) {
    const QString t = text.trimmed().toUpper();
    if (t.size() < 2) return std::nullopt;
    const int side = static_cast<int>(QByteArray("WONZ").indexOf(t[0].toLatin1())) + 1;
    bool ok = false;
    const int row = t.mid(1).toInt(&ok);
    if (side < 1 || !ok) return std::nullopt;
    return std::make_pair(side, row);
}

}  // namespace

FindBestDialog::FindBestDialog(const screens::BlockScreen& screen, Apply apply, QWidget* parent)
    : QDialog(parent), screen_(screen), applyDesign_(std::move(apply)) {
    setWindowTitle(tr("Find Best Designs"));
    auto* intro =
        new QLabel(tr("Searches the inputs below for the designs that do best on the goal while they meet "
                      "the design's norms. Each design is typed in as the block screen takes it."));
    intro->setWordWrap(true);

    auto* goalBox = new QGroupBox(tr("Goal"));
    auto* goalForm = new QFormLayout(goalBox);
    goal_ = new QComboBox;
    goal_->addItems({tr("Maximise a figure"), tr("Minimise a figure"), tr("Trade off two figures")});
    secondSense_ = new QComboBox;
    secondSense_->addItems({tr("Maximise"), tr("Minimise")});
    for (QComboBox*& figure : figures_) {
        figure = new QComboBox;
        for (const std::string& key : block::BlockValueKeys())
            figure->addItem(ShownFigure(key), QString::fromStdString(key));
    }
    figures_[0]->setCurrentIndex(figures_[0]->findData(QStringLiteral("totalHouses")));
    figures_[1]->setCurrentIndex(figures_[1]->findData(QStringLiteral("groengemiddeld")));
    goalForm->addRow(tr("Seek:"), goal_);
    goalForm->addRow(tr("Figure:"), figures_[0]);
    auto* second = new QHBoxLayout;
    second->addWidget(secondSense_);
    second->addWidget(figures_[1], 1);
    goalForm->addRow(tr("Against:"), second);
    connect(goal_, &QComboBox::currentIndexChanged, this, &FindBestDialog::UpdateGoal);

    auto* rangeBox = new QGroupBox(tr("Inputs to vary"));
    auto* rangeLayout = new QVBoxLayout(rangeBox);
    ranges_ = new QTableWidget(kRangeRows, 4);
    ranges_->setHorizontalHeaderLabels({tr("Cell"), tr("From"), tr("To"), tr("Step")});
    ranges_->verticalHeader()->hide();
    ranges_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const screens::NumberText& numbers = screen_.Numbers();
    for (int r = 0; r < static_cast<int>(std::size(kSuggested)); ++r) {
        ranges_->setItem(r, 0, new QTableWidgetItem(QLatin1String(kSuggested[r].cell)));
        for (int c = 1; c < 4; ++c) {
            const char* text = c == 1 ? kSuggested[r].from : c == 2 ? kSuggested[r].to : kSuggested[r].step;
            ranges_->setItem(r, c, new QTableWidgetItem(numbers.locale().toString(QByteArray(text).toDouble())));
        }
    }
    auto* rangeNote =
        new QLabel(tr("A cell such as W5 or N3; leave the step empty to vary it over every number "
                      "from From to To."));
    rangeNote->setWordWrap(true);
    rangeLayout->addWidget(ranges_);
    rangeLayout->addWidget(rangeNote);

    // The norms' words in a list of their own, each a figure and its target.
    auto* norms = new QLabel(screen_.Norms().Empty() ? tr("The design has no norms: every design counts.")
                                                     : tr("Norms of the design, which every design found meets:"));
    norms->setWordWrap(true);
    auto* normList = new QListWidget;
    for (const block::Norm& norm : screen_.Norms().All())
        normList->addItem(ShownFigure(norm.key) + QStringLiteral(": ") + ShownMessage(screen_.NormTarget(norm.key)));
    normList->setVisible(!screen_.Norms().Empty());
    normList->setMaximumHeight(90);

    budget_ = new QSpinBox;
    budget_->setRange(1, 10000000);
    budget_->setValue(10000);
    budget_->setGroupSeparatorShown(true);
    search_ = new QPushButton(tr("&Search"));
    cancel_ = new QPushButton(tr("&Cancel search"));
    cancel_->setEnabled(false);
    progress_ = new QProgressBar;
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    auto* run = new QHBoxLayout;
    run->addWidget(new QLabel(tr("Designs to evaluate at most:")));
    run->addWidget(budget_);
    run->addWidget(search_);
    run->addWidget(cancel_);
    run->addWidget(progress_, 1);
    status_ = new QLabel;
    status_->setWordWrap(true);

    results_ = new QTableWidget(0, 0);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->verticalHeader()->hide();
    results_->setMinimumHeight(60);

    apply_ = new QPushButton(tr("&Apply design"));
    apply_->setEnabled(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->addButton(apply_, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &FindBestDialog::reject);
    connect(search_, &QPushButton::clicked, this, &FindBestDialog::StartSearch);
    connect(cancel_, &QPushButton::clicked, this, [this] { search_state_.Cancel(); });
    connect(results_, &QTableWidget::itemSelectionChanged, this,
            [this] { apply_->setEnabled(!search_state_.Running() && !results_->selectedItems().isEmpty()); });
    connect(apply_, &QPushButton::clicked, this, [this] {
        const QList<QTableWidgetItem*> selected = results_->selectedItems();
        if (!selected.isEmpty() && !search_state_.Running())
            applyDesign_(search_state_, static_cast<size_t>(selected.first()->row()));
    });
    connect(&poll_, &QTimer::timeout, this, &FindBestDialog::Poll);

    // The choices scroll on a small screen; the results, a table, scroll
    // of their own, and the buttons stay in view.
    auto* page = new QWidget;
    auto* choices = new QVBoxLayout(page);
    choices->addWidget(intro);
    choices->addWidget(goalBox);
    choices->addWidget(rangeBox);
    choices->addWidget(norms);
    choices->addWidget(normList);
    choices->addLayout(run);
    choices->addWidget(status_);
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 2);
    layout->addWidget(results_, 1);
    layout->addWidget(buttons);
    UpdateGoal();
    resize(760, 820);
    FitWhenShown(this);
}

void FindBestDialog::UpdateGoal() {
    const bool tradeOff = goal_->currentIndex() == kTradeOff;
    figures_[1]->setEnabled(tradeOff);
    secondSense_->setEnabled(tradeOff);
}

void FindBestDialog::StartSearch() {
    const screens::NumberText& numbers = screen_.Numbers();
    std::vector<screens::DesignSearch::Range> ranges;
    const auto cellText = [this](int r, int c) {
        return ranges_->item(r, c) ? ranges_->item(r, c)->text().trimmed() : QString();
    };
    for (int r = 0; r < ranges_->rowCount(); ++r) {
        if (cellText(r, 0).isEmpty()) continue;
        const auto cell = CellOf(cellText(r, 0));
        if (!cell || !screens::BlockScreen::IsInputCell(cell->first, cell->second)) {
            status_->setText(tr("%1 is no cell that takes typing; give one such as W5 or N3.").arg(cellText(r, 0)));
            return;
        }
        screens::DesignSearch::Range range{cell->first, cell->second};
        double* bounds[3] = {&range.from, &range.to, &range.step};
        for (int c = 1; c < 4; ++c) {
            if (c == 3 && cellText(r, c).isEmpty()) continue;
            const std::optional<double> value = numbers.Read(cellText(r, c));
            if (!value) {
                status_->setText(tr("%1: \"%2\" is not a number.").arg(cellText(r, 0), cellText(r, c)));
                return;
            }
            *bounds[c - 1] = *value;
        }
        ranges.push_back(range);
    }
    std::vector<optimise::Goal> goals;
    const auto key = [](QComboBox* box) { return box->currentData().toString().toStdString(); };
    goals.push_back({key(figures_[0]),
                     goal_->currentIndex() == kMinimise ? optimise::Sense::kMinimise : optimise::Sense::kMaximise});
    if (goal_->currentIndex() == kTradeOff) {
        if (key(figures_[1]) == goals[0].key) {
            status_->setText(tr("Choose two different figures to trade off."));
            return;
        }
        goals.push_back({key(figures_[1]),
                         secondSense_->currentIndex() == 1 ? optimise::Sense::kMinimise : optimise::Sense::kMaximise});
    }
    const screens::Status started =
        search_state_.Start(screen_, ranges, goals, static_cast<std::uint64_t>(budget_->value()));
    if (!started.ok()) {
        status_->setText(ShownStatus(started));
        return;
    }
    shown_ = false;
    results_->setRowCount(0);
    apply_->setEnabled(false);
    search_->setEnabled(false);
    cancel_->setEnabled(true);
    status_->setText(tr("Searching..."));
    progress_->setValue(0);
    poll_.start(100);
}

void FindBestDialog::Poll() {
    const double share = static_cast<double>(search_state_.Done()) /
                         static_cast<double>(std::max<std::uint64_t>(1, search_state_.Budget()));
    progress_->setValue(static_cast<int>(std::min(1.0, share) * 1000));
    if (search_state_.Running() || shown_) return;
    poll_.stop();
    search_state_.Wait();
    shown_ = true;
    search_->setEnabled(true);
    cancel_->setEnabled(false);
    const optimise::SearchResult& result = search_state_.Result();
    const optimise::Problem& problem = search_state_.Problem();
    const bool cancelled = result.stop == optimise::StopReason::kInterrupted;
    if (result.designs.empty()) {
        status_->setText((cancelled ? tr("Cancelled before a design met the norms, of %1 evaluated.")
                                    : tr("No design met the norms, of %1 evaluated."))
                             .arg(result.evaluations));
        return;
    }
    status_->setText((cancelled ? tr("Cancelled: the best designs of %1 evaluated, %2 of which met the norms.")
                                : tr("The best designs of %1 evaluated, %2 of which met the norms."))
                         .arg(result.evaluations)
                         .arg(result.feasible));
    QStringList headers;
    for (const optimise::Dimension& d : problem.Dimensions()) headers << QString::fromStdString(d.range.cell);
    for (const optimise::Goal& g : problem.Goals()) headers << ShownFigure(g.key);
    results_->setColumnCount(static_cast<int>(headers.size()));
    results_->setHorizontalHeaderLabels(headers);
    results_->setRowCount(static_cast<int>(result.designs.size()));
    const screens::NumberText& numbers = screen_.Numbers();
    for (size_t i = 0; i < result.designs.size(); ++i) {
        int c = 0;
        for (size_t d = 0; d < problem.Dimensions().size(); ++d)
            results_->setItem(
                static_cast<int>(i), c++,
                new QTableWidgetItem(numbers.locale().toString(search_state_.TextOf(i, d).toDouble(), 'g', 15)));
        for (const optimise::Goal& g : problem.Goals()) {
            // A count, such as the houses, without decimals.
            const double value = result.designs[i].values[optimise::ColumnOf(g.key)];
            results_->setItem(static_cast<int>(i), c++,
                              new QTableWidgetItem(numbers.Format(value, std::floor(value) == value ? 0 : 2)));
        }
    }
    results_->resizeColumnsToContents();
    results_->selectRow(0);
}

}  // namespace ui
