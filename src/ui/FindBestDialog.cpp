/*
 * Lets the planner set a goal and the input cells to vary, runs a search for designs that meet the
 * norms, and lists what it finds so that one can be applied. StartSearch turns the form into
 * ranges and goals and starts search_state_; a timer then calls Poll, which moves the progress bar
 * while the search runs and shows the outcome once when it has ended. A row of the results has the
 * same number as its design in the search's result, which is how Apply names it. The choices go to
 * the settings when a search is started and when the dialog finishes, and are read back when the
 * dialog is built.
 */
#include "ui/FindBestDialog.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>

#include "block/BlockValues.h"
#include "block/PointNumber.h"
#include "sweep/VaryRange.h"
#include "ui/ScreenColours.h"
#include "ui/Translation.h"
#include "ui/WindowFit.h"

namespace ui {

namespace {

// The values are the positions in the goal_ box and are also what the settings keep, so the order
// here and the order of its items must change together.
enum Goal { kMaximise, kMinimise, kTradeOffTwo, kTradeOffThree };
// From, To and Step must stay next to each other: loops run from kFrom to kStep, and StartSearch
// finds a bound by c - kFrom. The last entry is the number of columns.
enum RangeColumn { kCell, kInput, kFrom, kTo, kStep, kRangeColumns };

// Inputs planners vary most, to start from.
const struct {
    // The numbers are text with a decimal point; the constructor converts them to the locale's way
    // of writing before they are shown.
    const char* cell;
    const char* from;
    const char* to;
    const char* step;
} kSuggested[] = {{"W5", "4", "8", "0.1"}, {"N5", "4", "8", "0.1"}, {"W3", "1", "6", "1"}, {"N3", "1", "4", "1"}};
// Leaves two empty rows after the four suggestions.
constexpr int kRangeRows = 6;

std::optional<std::pair<int, int>> CellOf(const QString& text) {
    return sweep::ReadCellName(text.trimmed().toStdString());
}

// Every cell that takes typing, as the ranges name them (W5, N3, ...).
std::vector<std::pair<int, int>> InputCells() {
    std::vector<std::pair<int, int>> cells;
    for (int side = 1; side <= 4; ++side)
        for (int row = 1; row <= 30; ++row)
            if (screens::BlockScreen::IsInputCell(side, row)) cells.emplace_back(side, row);
    return cells;
}

// A figure as the results show it: a count, such as the houses, without decimals.
QString FigureText(const screens::NumberText& numbers, double value) {
    // A whole value such as 12 asks for no decimals, 12.5 for two.
    return numbers.Format(value, std::floor(value) == value ? 0 : 2);
}

QString CellCode(int side, int row) {
    return QString::fromStdString(sweep::CellName(side, row));
}

// The Cell column offers the cells that take typing, each with its words,
// and still takes any text typed, which the search then reads or refuses.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        for (const auto& [side, row] : InputCells()) {
            const QString code = CellCode(side, row);
            // The code is stored as the entry's data beside the longer text shown, so that
            // setEditorData can find an entry by code alone.
            box->addItem(code + QStringLiteral("  ") + ShownMessage(screens::BlockScreen::CellTitleOf(side, row)), code);
        }
        box->setMaxVisibleItems(15);
        // The Cell column is just wide enough for a code, so the list gets the width of its
        // longest entry and a little more.
        box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 30);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        // Codes are looked up in capitals, so a typed "w5" finds the entry W5.
        const int known = box->findData(index.data().toString().trimmed().toUpper());
        // Choosing an entry puts its whole text in the edit field. The cell's own text therefore
        // has to be set afterwards, or editing would begin with the code and its words.
        if (known >= 0) box->setCurrentIndex(known);
        box->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const auto* box = static_cast<QComboBox*>(editor);
        // The list completes a code typed with the cell's words: a text
        // that starts with a cell is that cell's code, one that does not
        // stays as typed, to be refused.
        const QString text = box->currentText().trimmed();
        // Looks at the text up to the first space: "W5" followed by its words is stored as the
        // code W5.
        const auto cell = CellOf(text.section(QLatin1Char(' '), 0, 0));
        model->setData(index, cell ? CellCode(cell->first, cell->second) : text);
    }
};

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
    goal_->addItems(
        {tr("Maximise a figure"), tr("Minimise a figure"), tr("Trade off two figures"), tr("Trade off three figures")});
    // The loops take references to the pointers because they fill the member arrays. senses_[i -
    // 1] goes with figures_[i]: the first figure has no box of its own, as it is minimised when
    // goal_ says so and maximised otherwise, trade-offs included.
    for (QComboBox*& sense : senses_) {
        sense = new QComboBox;
        sense->addItems({tr("Maximise"), tr("Minimise")});
    }
    for (QComboBox*& figure : figures_) {
        figure = new QComboBox;
        // The figure's key goes along as data. Defaults, settings and the search use the key, so
        // they do not depend on the language shown.
        for (const std::string& key : block::BlockValueKeys())
            figure->addItem(ShownFigure(key), QString::fromStdString(key));
    }
    figures_[0]->setCurrentIndex(figures_[0]->findData(QStringLiteral("totalHouses")));
    figures_[1]->setCurrentIndex(figures_[1]->findData(QStringLiteral("groengemiddeld")));
    figures_[2]->setCurrentIndex(figures_[2]->findData(QStringLiteral("prverharding")));
    senses_[1]->setCurrentIndex(1);
    goalForm->addRow(tr("Seek:"), goal_);
    goalForm->addRow(tr("Figure:"), figures_[0]);
    for (int i = 1; i < 3; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(senses_[i - 1]);
        row->addWidget(figures_[i], 1);
        goalForm->addRow(i == 1 ? tr("Against:") : tr("And:"), row);
    }
    connect(goal_, &QComboBox::currentIndexChanged, this, &FindBestDialog::UpdateGoal);

    auto* rangeBox = new QGroupBox(tr("Inputs to vary"));
    auto* rangeLayout = new QVBoxLayout(rangeBox);
    ranges_ = new QTableWidget(kRangeRows, kRangeColumns);
    ranges_->setHorizontalHeaderLabels({tr("Cell"), tr("Input"), tr("From"), tr("To"), tr("Step")});
    ranges_->verticalHeader()->hide();
    // The numbers get room to be typed; the words of the input take the rest.
    ranges_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ranges_->horizontalHeader()->setSectionResizeMode(kInput, QHeaderView::Stretch);
    const int digits = ranges_->fontMetrics().horizontalAdvance(QStringLiteral("0000.000"));
    ranges_->setColumnWidth(kCell, ranges_->fontMetrics().horizontalAdvance(QStringLiteral("W00")) + digits / 2);
    for (int c = kFrom; c <= kStep; ++c) ranges_->setColumnWidth(c, digits);
    // Every row in view, without a scroll bar of its own.
    ranges_->setMinimumHeight(ranges_->horizontalHeader()->sizeHint().height() +
                              kRangeRows * ranges_->verticalHeader()->defaultSectionSize() + 2 * ranges_->frameWidth());
    ranges_->setItemDelegateForColumn(kCell, new CellDelegate(ranges_));
    const screens::NumberText& numbers = screen_.Numbers();
    // Each row needs its item in the Input column before NameInput runs, which writes to it
    // without looking whether it exists. The flags leave it neither editable nor selectable.
    for (int r = 0; r < kRangeRows; ++r) {
        auto* input = new QTableWidgetItem;
        input->setFlags(Qt::ItemIsEnabled);
        ranges_->setItem(r, kInput, input);
    }
    for (int r = 0; r < static_cast<int>(std::size(kSuggested)); ++r) {
        ranges_->setItem(r, kCell, new QTableWidgetItem(QLatin1String(kSuggested[r].cell)));
        for (int c = kFrom; c <= kStep; ++c) {
            const char* text = c == kFrom ? kSuggested[r].from : c == kTo ? kSuggested[r].to : kSuggested[r].step;
            ranges_->setItem(r, c, new QTableWidgetItem(numbers.locale().toString(QByteArray(text).toDouble())));
        }
    }
    // Rows filled before the connection below exists send no change to NameInput, so they are
    // named here.
    for (int r = 0; r < kRangeRows; ++r) NameInput(r);
    // A change in the bounds does not affect the words, so the handler answers to the Cell column
    // alone.
    connect(ranges_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == kCell) NameInput(item->row());
    });
    auto* rangeNote =
        new QLabel(tr("A cell such as W5 or N3; leave the step empty to vary it over every number "
                      "from From to To."));
    rangeNote->setWordWrap(true);
    rangeLayout->addWidget(ranges_);
    rangeLayout->addWidget(rangeNote);

    // The norms' words, a figure and its target a line, scrolling with the choices.
    auto* norms = new QLabel(screen_.Norms().Empty() ? tr("The design has no norms: every design counts.")
                                                     : tr("Norms of the design, which every design found meets:"));
    norms->setWordWrap(true);
    QStringList normLines;
    for (const block::Norm& norm : screen_.Norms().All())
        normLines << ShownFigure(norm.key) + QStringLiteral(": ") + ShownMessage(screen_.NormTarget(norm.key));
    auto* normList = new QLabel(normLines.join(QLatin1Char('\n')));
    normList->setIndent(12);
    normList->setVisible(!screen_.Norms().Empty());

    budget_ = new QSpinBox;
    // Set before the value: a spin box ends at 99 by default and would cut 10000 down to that.
    budget_->setRange(1, 10000000);
    budget_->setValue(10000);
    budget_->setGroupSeparatorShown(true);
    search_ = new QPushButton(tr("&Search"));
    cancel_ = new QPushButton(tr("&Cancel search"));
    cancel_->setEnabled(false);
    progress_ = new QProgressBar;
    // A fixed scale of thousandths, since the search counts in 64 bits and the bar takes int.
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
    // Shown once a search has designs to list.
    results_->hide();

    apply_ = new QPushButton(tr("&Apply design"));
    apply_->setEnabled(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->addButton(apply_, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &FindBestDialog::reject);
    connect(search_, &QPushButton::clicked, this, &FindBestDialog::StartSearch);
    // Asks the search to stop and leaves the rest to Poll, which sees the end and still lists the
    // designs found so far.
    connect(cancel_, &QPushButton::clicked, this, [this] { search_state_.Cancel(); });
    // Poll's selectRow also arrives here, and that is what enables Apply after a search.
    connect(results_, &QTableWidget::itemSelectionChanged, this,
            [this] { apply_->setEnabled(!search_state_.Running() && !results_->selectedItems().isEmpty()); });
    connect(apply_, &QPushButton::clicked, this, [this] {
        const QList<QTableWidgetItem*> selected = results_->selectedItems();
        // Tested again at the click, because the row is used as an index into the search's result
        // and must belong to a finished search.
        if (!selected.isEmpty() && !search_state_.Running())
            applyDesign_(search_state_, static_cast<size_t>(selected.first()->row()));
    });
    connect(&poll_, &QTimer::timeout, this, &FindBestDialog::Poll);
    // finished is sent however the dialog ends, so changes made without a search are kept too.
    connect(this, &QDialog::finished, this, &FindBestDialog::KeepChoices);

    // The choices scroll on a small screen and share the height with the
    // designs found, a table scrolling of its own; the budget, Search and
    // the buttons stay in view below both.
    auto* page = new QWidget;
    auto* choices = new QVBoxLayout(page);
    choices->addWidget(intro);
    choices->addWidget(goalBox);
    choices->addWidget(rangeBox);
    choices->addWidget(norms);
    choices->addWidget(normList);
    choices->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    split_ = new QSplitter(Qt::Vertical);
    split_->addWidget(scroll);
    split_->addWidget(results_);
    // Neither half can be dragged down to nothing.
    split_->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split_, 1);
    layout->addLayout(run);
    layout->addWidget(status_);
    layout->addWidget(buttons);
    // Has to follow the filling of the boxes and the table, because it looks up saved keys among
    // their items and overwrites the suggestions.
    RestoreChoices();
    // Called directly because goal_ signals just a change of index; with the first goal restored
    // or kept, the unused figures would otherwise stay enabled.
    UpdateGoal();
    resize(780, 900);
    FitWhenShown(this);
}

namespace {

constexpr char kChoices[] = "findBest";

// A typed bound as the settings keep it: the number it reads as, with a
// point, so that it reads back in another language too; else the text.
void KeepBound(QSettings& settings, const char* key, const QString& text, const screens::NumberText& numbers) {
    // A bound is stored under one of two names. In a language with a decimal comma, "4,5" goes
    // under "from" as 4.5, while "abc" goes under "fromTyped" as typed. An empty bound writes
    // neither, which relies on KeepChoices having removed the old entries.
    const QString name = QLatin1String(key);
    if (const auto value = numbers.Read(text))
        settings.setValue(name, QString::fromStdString(sweep::NumberText(*value)));
    else if (!text.isEmpty())
        settings.setValue(name + QLatin1String("Typed"), text);
}

QString RestoredBound(const QSettings& settings, const char* key, const screens::NumberText& numbers) {
    const QString name = QLatin1String(key);
    // Tries the number first and falls back to the text kept as typed. Fifteen digits show 0.1 as
    // 0.1, where seventeen would bring out the rounding of its binary form.
    const QString kept = settings.value(name).toString();
    if (const auto value = block::ReadPointNumber(kept.toStdString()))
        return numbers.locale().toString(*value, 'g', 15);
    return settings.value(name + QLatin1String("Typed")).toString();
}

}  // namespace

void FindBestDialog::KeepChoices() const {
    QSettings settings;
    // Clears the whole group first. Otherwise a bound once kept as 4 and now typed as "abc" would
    // leave both entries, and RestoredBound would bring back the 4.
    settings.remove(QLatin1String(kChoices));
    settings.beginGroup(QLatin1String(kChoices));
    settings.setValue(QStringLiteral("goal"), goal_->currentIndex());
    // Kept by key and not by position, so a changed list of figures does not turn one choice into
    // another.
    for (int i = 0; i < 3; ++i)
        settings.setValue(QStringLiteral("figure%1").arg(i + 1), figures_[i]->currentData().toString());
    for (int i = 1; i < 3; ++i) settings.setValue(QStringLiteral("sense%1").arg(i + 1), senses_[i - 1]->currentIndex());
    settings.setValue(QStringLiteral("budget"), budget_->value());
    const screens::NumberText& numbers = screen_.Numbers();
    settings.beginWriteArray(QStringLiteral("ranges"), ranges_->rowCount());
    for (int r = 0; r < ranges_->rowCount(); ++r) {
        settings.setArrayIndex(r);
        // A place in the table may have no item, as in an unused row or after RestoreChoices took
        // one out; it is kept as empty text.
        const auto text = [this, r](int c) {
            return ranges_->item(r, c) ? ranges_->item(r, c)->text().trimmed() : QString();
        };
        settings.setValue(QStringLiteral("cell"), text(kCell));
        KeepBound(settings, "from", text(kFrom), numbers);
        KeepBound(settings, "to", text(kTo), numbers);
        KeepBound(settings, "step", text(kStep), numbers);
    }
    settings.endArray();
    settings.endGroup();
}

void FindBestDialog::RestoreChoices() {
    QSettings settings;
    settings.beginGroup(QLatin1String(kChoices));
    // The goal is written each time choices are kept, so without it nothing was kept, and the
    // suggestions from the constructor stand.
    if (!settings.contains(QStringLiteral("goal"))) return;
    // What no longer reads (a figure renamed, a goal beyond the list) keeps
    // its first choice.
    const int goal = settings.value(QStringLiteral("goal")).toInt();
    if (goal >= 0 && goal < goal_->count()) goal_->setCurrentIndex(goal);
    for (int i = 0; i < 3; ++i) {
        const int known = figures_[i]->findData(settings.value(QStringLiteral("figure%1").arg(i + 1)).toString());
        if (known >= 0) figures_[i]->setCurrentIndex(known);
    }
    for (int i = 1; i < 3; ++i) {
        // The default of -1 fails the test below, so a missing entry leaves the box as it was
        // instead of choosing its first item.
        const int sense = settings.value(QStringLiteral("sense%1").arg(i + 1), -1).toInt();
        if (sense >= 0 && sense < senses_[i - 1]->count()) senses_[i - 1]->setCurrentIndex(sense);
    }
    budget_->setValue(settings.value(QStringLiteral("budget"), budget_->value()).toInt());
    const screens::NumberText& numbers = screen_.Numbers();
    // Takes no more rows than the table has, whatever number the settings hold.
    const int rows = std::min(settings.beginReadArray(QStringLiteral("ranges")), ranges_->rowCount());
    // Without this each Cell text put in below would run NameInput through itemChanged; the loop
    // after endArray names the rows once instead.
    const QSignalBlocker quiet(ranges_);
    for (int r = 0; r < rows; ++r) {
        settings.setArrayIndex(r);
        // Indexed by RangeColumn; the empty second entry holds the place of the Input column,
        // whose words NameInput makes.
        const QString texts[] = {settings.value(QStringLiteral("cell")).toString(),
                                 {},
                                 RestoredBound(settings, "from", numbers),
                                 RestoredBound(settings, "to", numbers),
                                 RestoredBound(settings, "step", numbers)};
        for (int c = 0; c < kRangeColumns; ++c) {
            if (c == kInput) continue;
            // A saved empty cell must also clear the suggestion standing there. takeItem passes
            // the item to the caller, who has to delete it, and deleting null does nothing where
            // there was none.
            if (texts[c].isEmpty())
                delete ranges_->takeItem(r, c);
            else
                ranges_->setItem(r, c, new QTableWidgetItem(texts[c]));
        }
    }
    settings.endArray();
    for (int r = 0; r < ranges_->rowCount(); ++r) NameInput(r);
}

// Disabled boxes keep their values, which KeepChoices still stores, so they are there again when
// the goal goes back to a trade-off.
void FindBestDialog::UpdateGoal() {
    const int figures = goal_->currentIndex() == kTradeOffThree ? 3 : goal_->currentIndex() == kTradeOffTwo ? 2 : 1;
    for (int i = 1; i < 3; ++i) {
        figures_[i]->setEnabled(i < figures);
        senses_[i - 1]->setEnabled(i < figures);
    }
}

void FindBestDialog::NameInput(int r) {
    QTableWidgetItem* input = ranges_->item(r, kInput);
    const QString text = ranges_->item(r, kCell) ? ranges_->item(r, kCell)->text().trimmed() : QString();
    const auto cell = CellOf(text);
    // Writing the words would send itemChanged for the Input column. Blocking the table widget's
    // signals stops that, while its model still tells the view to repaint.
    const QSignalBlocker quiet(ranges_);
    if (text.isEmpty()) {
        input->setText({});
    } else if (cell && screens::BlockScreen::IsInputCell(cell->first, cell->second)) {
        input->setText(ShownMessage(screens::BlockScreen::CellTitleOf(cell->first, cell->second)));
        // Resets the colour as well as the text, since the item stays red after an earlier
        // refusal.
        input->setForeground(palette().color(QPalette::Text));
    } else {
        input->setText(tr("takes no typing"));
        input->setForeground(Qt::red);
    }
}

// Reads the whole form before it starts anything. A refusal puts its reason in status_ and
// returns, leaving the results of the last search in place.
void FindBestDialog::StartSearch() {
    const screens::NumberText& numbers = screen_.Numbers();
    std::vector<screens::DesignSearch::Range> ranges;
    const auto cellText = [this](int r, int c) {
        return ranges_->item(r, c) ? ranges_->item(r, c)->text().trimmed() : QString();
    };
    for (int r = 0; r < ranges_->rowCount(); ++r) {
        // The Cell text decides whether a row counts: bounds left beside an empty cell are ignored
        // and not checked.
        if (cellText(r, kCell).isEmpty()) continue;
        const auto cell = CellOf(cellText(r, kCell));
        if (!cell || !screens::BlockScreen::IsInputCell(cell->first, cell->second)) {
            status_->setText(
                tr("%1 is no cell that takes typing; give one such as W5 or N3.").arg(cellText(r, kCell)));
            return;
        }
        screens::DesignSearch::Range range{cell->first, cell->second};
        // Lets the loop write each column into its field: kFrom lands in bounds[0], kTo in
        // bounds[1] and kStep in bounds[2].
        double* bounds[3] = {&range.from, &range.to, &range.step};
        for (int c = kFrom; c <= kStep; ++c) {
            // An empty step leaves the field as the Range was made, which stands for every number
            // between the bounds. From and To have no such exception.
            if (c == kStep && cellText(r, c).isEmpty()) continue;
            const std::optional<double> value = numbers.Read(cellText(r, c));
            if (!value) {
                status_->setText(tr("%1: \"%2\" is not a number.").arg(cellText(r, kCell), cellText(r, c)));
                return;
            }
            *bounds[c - kFrom] = *value;
        }
        ranges.push_back(range);
    }
    std::vector<optimise::Goal> goals;
    const auto key = [](QComboBox* box) { return box->currentData().toString().toStdString(); };
    // Only kMinimise turns the first goal round. In both trade-offs the first figure is maximised,
    // and the others follow their own boxes.
    goals.push_back({key(figures_[0]),
                     goal_->currentIndex() == kMinimise ? optimise::Sense::kMinimise : optimise::Sense::kMaximise});
    const int figures = goal_->currentIndex() == kTradeOffThree ? 3 : goal_->currentIndex() == kTradeOffTwo ? 2 : 1;
    for (int i = 1; i < figures; ++i) {
        // Compares with each goal taken so far, so with three figures the third is tested against
        // both others.
        for (const optimise::Goal& earlier : goals)
            if (key(figures_[i]) == earlier.key) {
                status_->setText(figures == 2 ? tr("Choose two different figures to trade off.")
                                              : tr("Choose three different figures to trade off."));
                return;
            }
        goals.push_back({key(figures_[i]), senses_[i - 1]->currentIndex() == 1 ? optimise::Sense::kMinimise
                                                                                  : optimise::Sense::kMaximise});
    }
    // Done before the start, so the choices are kept even if the search is refused.
    KeepChoices();
    const screens::Status started =
        search_state_.Start(screen_, ranges, goals, static_cast<std::uint64_t>(budget_->value()));
    if (!started.ok()) {
        status_->setText(ShownStatus(started));
        return;
    }
    // Lets Poll show an outcome again; it does so once for each search and then sets the flag.
    shown_ = false;
    results_->setRowCount(0);
    results_->hide();
    apply_->setEnabled(false);
    search_->setEnabled(false);
    cancel_->setEnabled(true);
    status_->setText(tr("Searching..."));
    progress_->setValue(0);
    // Polls ten times a second.
    poll_.start(100);
}

// Called by the timer. While the search runs it just moves the bar; the first call after the end
// stops the timer and shows the result.
void FindBestDialog::Poll() {
    // The total is taken as at least 1, so a total of 0 does not divide by zero. With 2500 of
    // 10000 done, the share is 0.25 and the bar stands at 250 of 1000.
    const double share = static_cast<double>(search_state_.Done()) /
                         static_cast<double>(std::max<std::uint64_t>(1, search_state_.Total()));
    progress_->setValue(static_cast<int>(std::min(1.0, share) * progress_->maximum()));
    // shown_ catches a call that comes after the outcome has been dealt with, which would
    // otherwise fill the table and move the selection again.
    if (search_state_.Running() || shown_) return;
    poll_.stop();
    // The result is read after Wait has returned and not merely once Running is false.
    search_state_.Wait();
    shown_ = true;
    search_->setEnabled(true);
    cancel_->setEnabled(false);
    const optimise::SearchResult& result = search_state_.Result();
    const optimise::Problem& problem = search_state_.Problem();
    const bool cancelled = result.stop == optimise::StopReason::kInterrupted;
    // A search that ended of itself did all it meant to, whether it spent
    // its budget, evaluated every design or found nothing new to try.
    if (!cancelled) progress_->setValue(progress_->maximum());
    // StartSearch hid the results table, and it stays hidden here, so Apply has nothing to act on.
    if (result.designs.empty()) {
        status_->setText(NoDesignText(cancelled));
        return;
    }
    status_->setText((cancelled ? tr("Cancelled: the best designs of %1 evaluated, %2 of which met the norms.")
                                : tr("The best designs of %1 evaluated, %2 of which met the norms."))
                         .arg(result.evaluations)
                         .arg(result.feasible));
    // The inputs, the goal's figures, then the norms' that are no goal.
    std::vector<std::string> figures;
    for (const optimise::Goal& g : problem.Goals()) figures.push_back(g.key);
    // The first goals entries of figures are the goals; the header loop uses this number to tell
    // them from the norms.
    const size_t goals = figures.size();
    // A norm on a figure that is already a goal gets no second column. With the goal totalHouses
    // and norms on totalHouses and groengemiddeld, there are two figure columns.
    for (const block::Norm& norm : problem.Norms().All())
        if (std::find(figures.begin(), figures.end(), norm.key) == figures.end()) figures.push_back(norm.key);
    const int inputs = static_cast<int>(problem.Dimensions().size());
    // Inputs come first: two varied cells, one goal and two further norms make five columns, with
    // the goal in column 2.
    results_->setColumnCount(inputs + static_cast<int>(figures.size()));
    for (int d = 0; d < inputs; ++d)
        results_->setHorizontalHeaderItem(
            d, new QTableWidgetItem(QString::fromStdString(problem.Dimensions()[static_cast<size_t>(d)].range.cell)));
    for (size_t f = 0; f < figures.size(); ++f) {
        auto* header = new QTableWidgetItem(ShownFigure(figures[f]));
        QStringList tip;
        // A goal that also has a norm shows both in its tip, joined by a semicolon.
        if (f < goals) tip << tr("Goal");
        if (problem.Norms().Find(figures[f]) != nullptr) tip << ShownMessage(screen_.NormTarget(figures[f]));
        header->setToolTip(tip.join(QStringLiteral("; ")));
        results_->setHorizontalHeaderItem(inputs + static_cast<int>(f), header);
    }
    results_->setRowCount(static_cast<int>(result.designs.size()));
    const screens::NumberText& numbers = screen_.Numbers();
    for (size_t i = 0; i < result.designs.size(); ++i) {
        // Runs on through both inner loops, so the figures begin right after the last input, as in
        // the headers.
        int c = 0;
        for (size_t d = 0; d < problem.Dimensions().size(); ++d)
            results_->setItem(
                static_cast<int>(i), c++,
                new QTableWidgetItem(numbers.locale().toString(search_state_.TextOf(i, d).toDouble(), 'g', 15)));
        for (const std::string& key : figures)
            results_->setItem(
                static_cast<int>(i), c++,
                new QTableWidgetItem(FigureText(numbers, result.designs[i].values[optimise::ColumnOf(key)])));
    }
    results_->resizeColumnsToContents();
    // StartSearch hides the table, so each search that finds designs divides the height anew and
    // drops a split the user had dragged.
    if (!results_->isVisible()) {
        results_->show();
        // The designs take the lower part; the choices keep what they need
        // of the rest, and scroll beyond.
        const int height = split_->height();
        const int rows = results_->horizontalHeader()->sizeHint().height() +
                         results_->rowCount() * results_->verticalHeader()->defaultSectionSize() +
                         results_->horizontalScrollBar()->sizeHint().height() + 2 * results_->frameWidth();
        // Gives the table what its rows need, up to two fifths of the height. At a height of 800
        // that limit is 320: rows needing 137 get 137 and leave 663 to the choices, while rows
        // needing 650 get 320.
        const int lower = std::min(height * 2 / 5, std::max(rows, results_->minimumHeight()));
        split_->setSizes({height - lower, lower});
    }
    // Selecting the first design also enables Apply, through itemSelectionChanged; the search has
    // ended by now, so the handler allows it.
    results_->selectRow(0);
}

// Tells a cancelled search from a finished one, and for the latter separates norms that no design
// reached from norms that could not be met together.
QString FindBestDialog::NoDesignText(bool cancelled) const {
    const optimise::SearchResult& result = search_state_.Result();
    if (cancelled) return tr("Cancelled before a design met the norms, of %1 evaluated.").arg(result.evaluations);
    QStringList lines{tr("No design met the norms, of %1 evaluated.").arg(result.evaluations)};
    QStringList never;
    const screens::NumberText& numbers = screen_.Numbers();
    for (const screens::DesignSearch::NormReach& reach : search_state_.Reach()) {
        if (reach.met) continue;
        const QString figure =
            ShownFigure(reach.norm.key) + QStringLiteral(", ") + ShownMessage(screen_.NormTarget(reach.norm.key));
        // A best value that is not a number means there was no figure to compare, so the text says
        // that instead of formatting it.
        never << QStringLiteral("\u2022 ") + (std::isnan(reach.best)
                                                  ? tr("%1: no design has the figure").arg(figure)
                                                  : tr("%1: at best %2").arg(figure, FigureText(numbers, reach.best)));
    }
    // With no reach recorded neither explanation applies, and the first line stands alone.
    if (!never.isEmpty())
        lines << tr("Not met by any design, even searched for alone:") << never;
    else if (!search_state_.Reach().empty())
        lines << tr("Each norm is met by some design, but none met them all at once.");
    return lines.join(QLatin1Char('\n'));
}

}  // namespace ui
