/*
 * Shows the block screen as a window: a grid of cells, the plan, lines of figures and the menus,
 * with the design itself held in screen_. Edits that can be undone run through Act, which compares
 * the design before and after and puts a step on undo_; Refresh then copies what the screen holds
 * back into the widgets. New, open and the design's properties go round Act and set the undo
 * stack's clean state themselves. That clean state decides the title's modified mark and whether
 * the user is asked to save.
 */
#include "ui/BlockWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QSettings>
#include <cmath>

#include "block/BlockValues.h"
#include "block/Plausible.h"
#include "screens/Comparison.h"
#include "screens/DrawingInfo.h"
#include "screens/SitePlacement.h"
#include "ui/CanvasWidget.h"
#include "ui/ChartWindow.h"
#include "ui/CompareDialog.h"
#include "ui/DesignProperties.h"
#include "ui/ExportButton.h"
#include "ui/FindBestDialog.h"
#include "ui/MassingWindow.h"
#include "ui/NormsDialog.h"
#include "ui/PlaceOnSite.h"
#include "ui/PlanView.h"
#include "ui/PricesDialog.h"
#include "ui/ScreenColours.h"
#include "ui/SnapshotCommand.h"
#include "ui/Translation.h"
#include "ui/Twips.h"
#include "ui/WindowFit.h"
#include "ui/WindowMenus.h"

namespace ui {

namespace {

// The parent owns the label. Callers give the horizontal alignment only, as the vertical centre is
// added here.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& rect, Qt::Alignment align = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// The cell's tooltip, built here from the screen's parts so each is shown
// in the window's language.
QString CellDescription(int side, int row) {
    // The constructor asks for row 0 as well, so the captions and descriptions need an entry for
    // the header row.
    return BlockWindow::tr("%1: %2.\n%3 side of the block; %4.")
        .arg(Shown(screens::BlockScreen::RowCaption(row).trimmed()), Shown(block::kRowDescriptions[row]))
        .arg(Shown(block::kSideNames[side]))
        .arg(screens::BlockScreen::IsInputCell(side, row) ? BlockWindow::tr("typed: fill in, double-click")
                                                          : BlockWindow::tr("calculated"));
}

}  // namespace

// The order matters here: the summary labels must exist before the scale label is looked up, and
// the export menu before BuildMenus hands it on. The design is loaded once the widgets are there,
// and Refresh then fills them.
BlockWindow::BlockWindow(const screens::NumberText& numbers, QWidget* parent)
    : ScreenWindow(parent), screen_(*this, numbers) {
    page_ = AddPage();

    QLabel* fillIn = MakeLabel(page_, tr("fill in, dubbleclick"), TwipsRect(120, 120, 1935, 255), Qt::AlignHCenter);
    QLabel* calculated = MakeLabel(page_, tr("is calculated"), TwipsRect(120, 375, 1935, 255), Qt::AlignHCenter);
    FitCaptions({fillIn, calculated});
    PaintBackground(fillIn, kInputYellow);
    PaintBackground(calculated, kCalculatedOrange);

    // Index 1 saves and index 0 asks for the networks. Both clicks are passed on by the window,
    // while Save in the File menu calls SaveDesign.
    command1_[1] = new QPushButton(tr("Save"), page_);
    command1_[1]->setGeometry(TwipsRect(2160, 120, 1365, 255));
    command1_[0] = new QPushButton(tr("Gridvale"), page_);
    command1_[0]->setGeometry(TwipsRect(3600, 120, 1365, 255));
    connect(command1_[1], &QPushButton::clicked, this, &BlockWindow::saveRequested);
    connect(command1_[0], &QPushButton::clicked, this, &BlockWindow::networksRequested);

    // Screen order of the columns: left, above, right, below.
    const int columnLeft[5] = {0, 2160, 3600, 2880, 4320};
    QList<QLabel*> captions;
    for (int row = 1; row <= block::kRows; ++row) {
        captions.append(MakeLabel(page_, Shown(screens::BlockScreen::RowCaption(row).trimmed()),
                                  TwipsRect(120, 720 + 240 * (row - 1), 2000, 240)));
        captions.back()->setToolTip(tr("%1.").arg(Shown(block::kRowDescriptions[row])));
    }
    FitCaptions(captions);
    for (int side = 1; side <= 4; ++side) {
        for (int row = 0; row <= block::kRows; ++row) {
            auto* cell = new CellEdit(side, row, page_);
            // In twips: the header is at 480 and row 3 at 720 + 240 * 2 = 1200. A cell is 285 high
            // on a pitch of 240, so its lower edge lies under the next row's cell, which is
            // created later and stacked above it.
            cell->setGeometry(TwipsRect(columnLeft[side], row == 0 ? 480 : 720 + 240 * (row - 1), 615, 285));
            if (row == 0) {
                cell->setAlignment(Qt::AlignCenter);
                cell->setReadOnly(true);
                // Click focus keeps the header out of the Tab order, yet lets its text be
                // selected.
                cell->setFocusPolicy(Qt::ClickFocus);
                cell->SetKind(CellEdit::Kind::Header);
            } else {
                cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The rule depends on side and row alone, so a cell's kind is settled here.
                // MarkImplausible uses the same test to leave calculated cells as they are.
                const bool input = screens::BlockScreen::IsInputCell(side, row);
                cell->setReadOnly(!input);
                // Tab walks the input cells only; calculated cells still take a click.
                cell->setFocusPolicy(input ? Qt::StrongFocus : Qt::ClickFocus);
                cell->SetKind(input ? CellEdit::Kind::Input : CellEdit::Kind::Calculated);
            }
            cell->SetDescription(CellDescription(side, row));
            // A cell that takes no typing shows its own text again.
            connect(cell, &QLineEdit::textEdited, this, [this, cell, side, row](const QString& text) {
                // textEdited comes from the user's typing and not from setText, so putting the old
                // text back does not call this again. Typing makes no undo step here; leaving the
                // cell does that in OnLeft.
                if (!screen_.SetCellText(side, row, text).ok()) cell->setText(screen_.CellText(side, row));
            });
            connect(cell, &CellEdit::left, this, &BlockWindow::OnLeft);
            connect(cell, &CellEdit::doubleClicked, this, &BlockWindow::OnDoubleClicked);
            // returnPressed carries no arguments, so the cell's side and row are captured.
            connect(cell, &QLineEdit::returnPressed, this, [this, side, row] { OnReturn(side, row); });
            connect(cell, &CellEdit::copyRequested, this, &BlockWindow::CopyGrid);
            connect(cell, &CellEdit::pasteRequested, this, &BlockWindow::Paste);
            cells_[side][row] = cell;
        }
    }
    // Tab goes down a side's column, then on to the next column on screen.
    QWidget* previous = nullptr;
    // Each cell is chained to the one before it, and the first is merely remembered. Calculated
    // cells are in the chain as well, but their focus policy makes Tab pass over them.
    for (int side : block::kShownSides) {
        for (int row = 1; row <= block::kRows; ++row) {
            if (previous) setTabOrder(previous, cells_[side][row]);
            previous = cells_[side][row];
        }
    }

    picture1_ = new CanvasWidget(page_);
    // The widget shows the screen's own canvas, so after the screen has drawn on it a call to
    // PictureChanged is enough; Refresh makes that call.
    picture1_->SetCanvas(&screen_.Picture1());
    picture1_->move(Px(5160), Px(480));
    auto* exportButton = new ExportButton(
        &screen_.Picture1(), [this] { return screens::BlockDrawingInfo(screen_); }, page_);
    exportButton->setGeometry(TwipsRect(5160, 120, 1365, 255));
    exportButton->SetRedraw([this](canvas::Canvas& canvas) { screen_.DrawOn(canvas); });
    // Name and path are given as a function because both can change after the button is made, by
    // opening, saving or renaming.
    exportButton->SetDesign([this] { return ExportButton::Design{screen_.DesignName(), screen_.DesignPath()}; });
    exportButton->AddFileEntry(
        tr("&GIS\u2026"), QStringLiteral("gpkg"), tr("GeoPackage (*.gpkg);;GeoJSON (*.geojson);;FlatGeobuf (*.fgb)"),
        [this](const QString& path) { return screen_.ExportGis(path); }, tr("Export GIS Layers"));
    exportButton->AddFileEntry(tr("&3D\u2026"), QStringLiteral("glb"),
                               tr("Binary glTF (*.glb);;CityJSON (*.city.json)"),
                               [this](const QString& path) { return screen_.ExportMassing(path); });
    // Kept for BuildMenus, which offers the same menu in the menu bar.
    exportMenu_ = exportButton->menu();

    // The summary in two lines under the grid and the drawing, built from
    // the table of figures: a caption, the value, a caption, ...
    int x = 0;
    int line = 0;
    auto caption = [this, &x, &line](const char* text) {
        const QString trimmed = QString::fromLatin1(text).trimmed();
        // A blank caption takes no room at all, not even the gap of 2 pixels.
        if (trimmed.isEmpty()) return;
        auto* label = new QLabel(Shown(trimmed), page_);
        label->adjustSize();
        label->move(x, Px(8040 + 240 * (line - 1)));
        x += label->width() + 2;
    };
    auto value = [this, &x, &line](const char* key, bool whole, int twips = 0) {
        auto* label = new QLabel(page_);
        label->setObjectName(QString::fromLatin1(key));
        // Whole numbers take less room than the two-decimal figures.
        label->setMinimumWidth(Px(twips > 0 ? twips : whole ? 330 : 630));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The label is still empty, so the minimum width settles the room it gets. Its neighbours
        // are placed by that width and do not move when Refresh fills in a longer text.
        label->adjustSize();
        label->move(x, Px(8040 + 240 * (line - 1)));
        x += label->width() + 2;
        // Refresh and summaryLabel find the label again by this key.
        summary_.emplace_back(QString::fromLatin1(key), label);
    };
    for (const block::SummaryFigure& figure : block::kSummaryFigures) {
        if (figure.line != line) {
            if (line == 1) {
                caption(block::kScaleBefore);
                value(block::kScaleKey, false);
            }
            line = figure.line;
            x = Px(120);
        }
        caption(figure.before);
        value(figure.key, figure.decimals == 0);
        caption(figure.after);
    }
    // The density figures on a line of their own; the third line is the
    // status line's.
    line = 4;
    x = Px(120);
    for (const block::DensityFigure& figure : block::kDensityFigures) {
        caption(figure.caption);
        value(figure.key, false);
        caption(figure.after);
        x += Px(120);
    }
    // The main balance figures on two lines under the density figures, and
    // where the plan is placed on a line under them, on a page made taller
    // for them; "-" until the design has its prices.
    page_->setFixedHeight(Px(9780));
    line = 5;
    x = Px(120);
    int onLine = 0;
    for (const balance::BalanceFigure& figure : balance::kBalanceFigures) {
        // Figures that are not shown are passed over before the count, so the line below breaks
        // after three shown ones.
        if (!figure.shown) continue;
        if (onLine++ == 3) {
            line = 6;
            x = Px(120);
        }
        caption(figure.caption);
        // Millions of euros, with their separators.
        value(figure.key, false, 1200);
        caption(figure.unit);
        x += Px(120);
    }
    // This name must be the same as block::kScaleKey, under which the loop above stored the label;
    // with no match the result is null and the next line would fail.
    schaal_ = summaryLabel(QStringLiteral("schaal"));
    schaal_->setCursor(Qt::PointingHandCursor);
    // Refresh sets the tooltips anew each time, so the scale's own hint is kept in a property for
    // it to read back.
    schaal_->setProperty("tip", tr("Scale of the plan. Click to switch between 1 : 1000 and 1 : 2500."));
    // A QLabel has no clicked signal; eventFilter catches the mouse release instead.
    schaal_->installEventFilter(this);

    AddStatusLine(page_)->setGeometry(Px(120), Px(8540), Px(10140), Px(285));
    placementLine_ = new QLabel(page_);
    placementLine_->setObjectName(QStringLiteral("placement"));
    placementLine_->setGeometry(Px(120), Px(9480), Px(10140), Px(285));

    screen_.Load();
    BuildMenus();
    // cleanChanged is emitted only when the state flips, so code that changes the name or path
    // calls UpdateTitle itself.
    connect(&undo_, &QUndoStack::cleanChanged, this, &BlockWindow::UpdateTitle);
    UpdateTitle();
    Refresh();
    FitScreenWindow(this, page_->size());
}

// Returns null for a name that no label was made with.
QLabel* BlockWindow::summaryLabel(const QString& name) const {
    for (const auto& [labelName, label] : summary_)
        if (labelName == name) return label;
    return nullptr;
}

// Releasing the mouse on the scale switches it through Act, so it can be undone like an edit.
// Returning true ends the event there; other events take their usual way.
bool BlockWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == schaal_ && event->type() == QEvent::MouseButtonRelease) {
        Act(tr("Scale"), [this] { screen_.ClickScale(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void BlockWindow::CopyGrid() {
    QGuiApplication::clipboard()->setText(screen_.CopyText());
}

void BlockWindow::Paste(int side, int row, const QString& text) {
    screens::Status status = screens::Status::Ok();
    // Act takes an action without a result, so the status comes out through a captured variable.
    // It is reported after Act, so that a refusal is the last status shown; OnLeft and
    // OnDoubleClicked work the same way.
    Act(tr("Paste"), [&] { status = screen_.Paste(side, row, text); });
    Report(status);
}

// Colours the input cells whose number in the model is unlikely. implausible_ remembers what each
// cell shows now, so colours and tooltips are touched only when that changes. The model is asked
// rather than the cell's text.
void BlockWindow::MarkImplausible() {
    for (int side = block::kLeft; side <= block::kBelow; ++side)
        for (int row = 1; row <= block::kRows; ++row) {
            if (!screens::BlockScreen::IsInputCell(side, row)) continue;
            const bool implausible = !block::IsPlausible(row, screen_.Model().grid(side, row));
            if (implausible == implausible_[side][row]) continue;
            implausible_[side][row] = implausible;
            CellEdit* cell = cells_[side][row];
            if (implausible) {
                cell->SetColours(kImplausiblePink);
                // The range is used without a null check, so IsPlausible may be false only for a
                // row that has one.
                cell->SetDescription(tr("%1\nAn unlikely value: %2. It is taken all the same.")
                                         .arg(CellDescription(side, row), Shown(block::PlausibleRangeOf(row)->reason)));
            } else {
                // Setting the kind again brings back the input colours that SetColours replaced.
                cell->SetKind(CellEdit::Kind::Input);
                cell->SetDescription(CellDescription(side, row));
            }
        }
}

// Brings the widgets in line with the screen. It changes nothing in the design, so it may be
// called more than once for one action, as happens when Report follows Act.
void BlockWindow::Refresh() {
    MarkImplausible();
    for (int side = 1; side <= 4; ++side)
        for (int row = 0; row <= block::kRows; ++row) {
            CellEdit* cell = cells_[side][row];
            // The headers name the sides; the rest are numbers.
            const QString text = row == 0 ? Shown(screen_.CellText(side, row)) : screen_.CellText(side, row);
            // A cell that already holds the text is left alone, since setting a line edit's text
            // moves its caret.
            if (cell->fullText() != text) cell->ShowText(text);
        }
    for (const auto& [name, label] : summary_) {
        const std::string key = name.toStdString();
        // A figure with a target shows in green when it meets it, in red
        // when not, and with a mark for those who cannot tell the colours
        // apart; the tooltip says pass or fail and the target.
        const std::optional<bool> holds = screen_.NormHolds(key);
        // holds has three states: without a norm the label gets an invalid QColor, meaning no
        // colour of its own, and otherwise the met or missed colour.
        SetTextColour(label, !holds ? QColor() : *holds ? kNormMetGreen : kNormMissedRed);
        const QString verdict = holds ? ShownMessage(screens::PassOrFail(*holds)) : QString();
        // The scale keeps its click hint whatever the norms say. A figure without a norm gets an
        // empty tip, which also clears one left from a norm since removed.
        const QString tip = key == block::kScaleKey ? schaal_->property("tip").toString()
                            : holds ? tr("%1, %2").arg(verdict, ShownMessage(screen_.NormTarget(key)))
                                    : QString();
        // The mark only, before the value: the word is in the tooltip.
        const QString mark = holds ? verdict.left(1) + QChar(0x2009) : QString();
        ShowFitted(label, mark + screen_.Label(key), tip);
    }
    ShowFitted(placementLine_, ShownMessage(screens::PlacementLine(screen_.Placement(), screen_.Numbers())), QString());
    picture1_->PictureChanged();
    // These windows are null until first opened. A hidden 3D window is skipped here and brought up
    // to date by its menu entry when shown again.
    if (planView_ != nullptr) planView_->PictureChanged();
    if (massingWindow_ != nullptr && massingWindow_->isVisible()) massingWindow_->DesignChanged();
    // A closed chart is drawn when it is shown again.
    if (chartWindow_ != nullptr && chartWindow_->isVisible()) chartWindow_->DesignChanged();
}

void BlockWindow::Report(const screens::Status& status) {
    ShowStatus(status);
    Refresh();
}

void BlockWindow::OnLeft(int side, int row) {
    screens::Status status = screens::Status::Ok();
    // Losing the focus is what enters the typed text, and the screen may refuse it.
    Act(ShownMessage(screens::BlockScreen::CellNamedOf(side, row)), [&] { status = screen_.LostFocus(side, row); });
    Report(status);
}

void BlockWindow::OnDoubleClicked(int side, int row) {
    screens::Status status = screens::Status::Ok();
    Act(ShownMessage(screens::BlockScreen::CellNamedOf(side, row)), [&] { status = screen_.DblClick(side, row); });
    Report(status);
}

// Enters the text while the focus stays, and selects it so that the next typing replaces it.
// Leaving the cell later runs OnLeft again, but Act finds no difference then and adds no second
// step.
void BlockWindow::OnReturn(int side, int row) {
    OnLeft(side, row);
    cells_[side][row]->selectAll();
}

// Runs action as one undo step. The whole design is kept from before and after, so an action needs
// no undo code of its own, and whether it changed anything is judged by comparing the two as JSON.
// The action must be finished when it returns, or the second snapshot would miss part of it.
void BlockWindow::Act(const QString& text, const std::function<void()>& action) {
    const screens::Design before = screen_.Snapshot();
    const QByteArray shownBefore = screens::DesignToJson(before);
    action();
    const screens::Design after = screen_.Snapshot();
    // Leaving a cell without a change is no step of its own.
    if (screens::DesignToJson(after) != shownBefore) {
        // Undo and redo both come through this function with the design to restore. The status is
        // cleared because an earlier refusal is about a state that is no longer shown.
        undo_.push(new SnapshotCommand<screens::Design>(text, before, after, [this](const screens::Design& m) {
            screen_.Restore(m);
            ShowStatus(screens::Status::Ok());
            Refresh();
        }));
    }
    // Needed without a step as well: a refused text leaves the design as it was, but the cell has
    // to show the right text again.
    Refresh();
}

// Menu handlers run long after this returns, so they capture this and copies, not local variables.
// Dialogs are made when their entry is chosen and so start from the design as it is then.
void BlockWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, this, [this] { NewDesign(); });
    file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] {
        // Asked before the file dialog, so that a user who cancels here does not have to pick a
        // file first. OpenDesign does not ask, so its callers must.
        if (!MaySetDesignAside()) return;
        const QString path = AskOpenPath();
        if (!path.isEmpty()) OpenDesign(path);
    });
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    // Filled anew each time it opens, so it shows what AddRecent last stored. AddRecent keeps
    // eight paths at most, so the key numbers have one digit.
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] {
        recentMenu_->clear();
        const QStringList recent = QSettings().value(QStringLiteral("recentDesigns")).toStringList();
        // Numbered for their key letters; an "&" in a path is the path's own.
        int n = 0;
        for (const QString& path : recent) {
            const QString shown = QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QLatin1String("&&"));
            recentMenu_->addAction(QStringLiteral("&%1 %2").arg(QString::number(++n), shown), this, [this, path] {
                if (MaySetDesignAside()) OpenDesign(path);
            });
        }
        recentMenu_->setEnabled(true);
        if (recent.isEmpty()) recentMenu_->addAction(tr("(none)"))->setEnabled(false);
    });
    file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { SaveDesign(); });
    QAction* saveAs = file->addAction(tr("Save &As..."), this, [this] {
        const QString path = AskSavePath();
        if (!path.isEmpty()) SaveDesignAs(path);
    });
    // Some desktops have no standard key for Save As.
    saveAs->setShortcuts(
        WithKey(QKeySequence::keyBindings(QKeySequence::SaveAs), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    file->addAction(tr("Design &Properties..."), this, [this] {
        // Name and notes are no undo steps: SetDesignProperties sets them outside Act and marks
        // the design as changed.
        DesignPropertiesDialog dialog(screen_.DesignName(), screen_.Notes(), this);
        if (dialog.exec() == QDialog::Accepted) SetDesignProperties(dialog.name(), dialog.notes());
    });
    file->addSeparator();
    // Closing the windows, rather than quitting outright, lets closeEvent ask about unsaved
    // changes.
    file->addAction(tr("&Quit"), QKeySequence::Quit, qApp, &QApplication::closeAllWindows);

    const auto addToEdit = [this](QMenu* edit) {
        edit->addSeparator();
        edit->addAction(tr("&Norms..."), this, [this] {
            NormsDialog dialog(screen_.Norms(), screen_.Numbers(), this, [this](const std::string& key) {
                const std::optional<double> value = block::BlockValueOf(screen_.Model(), screen_.Prices(), key);
                // An infinite or NaN figure is passed on as no value.
                return value && std::isfinite(*value) ? value : std::nullopt;
            });
            if (dialog.exec() != QDialog::Accepted) return;
            // Act begins after the dialog has closed, so its two snapshots enclose the new norms
            // and nothing else. Prices are handled likewise.
            Act(tr("Norms"), [this, &dialog] { screen_.SetNorms(dialog.norms()); });
        });
        edit->addAction(tr("&Prices..."), this, [this] {
            PricesDialog dialog(screen_, this);
            if (dialog.exec() != QDialog::Accepted) return;
            Act(tr("Prices"), [this, &dialog] { screen_.SetPrices(dialog.prices()); });
        });
        edit->addAction(tr("Place on &Site..."), this, [this] {
            // Each OK that places is one step; a refused text changes nothing.
            PlaceOnSiteDialog dialog(
                screen_.Placement(), screen_.Numbers().locale(),
                [this](const QString& epsg, const QString& x, const QString& y, const QString& rotation) {
                    // The status goes back to the dialog, which stays in charge of the refusal,
                    // and not to the status line.
                    screens::Status placed = screens::Status::Ok();
                    Act(tr("Place on Site"), [&] { placed = screen_.PlaceOnSite(epsg, x, y, rotation); });
                    return placed;
                },
                this);
            dialog.exec();
        });
        edit->addAction(tr("Find &Best Designs..."), this, [this] {
            FindBestDialog dialog(
                screen_,
                [this](const screens::DesignSearch& search, size_t i) {
                    // search is captured by reference, which holds because Act runs the action
                    // before it returns.
                    Act(tr("Find best designs"),
                        [this, &search, i] { ShowStatus(screen_.EnterValues(search.ValuesOf(i))); });
                    // With a single goal there is no trade-off to draw, so the chart is left
                    // alone.
                    if (search.Problem().Goals().size() < 2) return;
                    // The front the design was chosen from, on the density chart.
                    if (chartWindow_ == nullptr) chartWindow_ = new ChartWindow(screen_, this);
                    chartWindow_->SetFront(search.ChartPoints());
                    chartWindow_->show();
                    chartWindow_->raise();
                },
                this);
            dialog.exec();
        });
        edit->addAction(tr("&Compare with designs..."), this, [this] {
            CompareDialog dialog(screen_.CurrentDesign(), screen_.Numbers(), designPath(), this);
            dialog.exec();
        });
    };
    const auto addToView = [this](QMenu* view) {
        view->addAction(tr("&Density chart"), QKeySequence(Qt::CTRL | Qt::Key_D), this, [this] {
            // Made on first use and kept after that. Refresh passes over a hidden chart, so one
            // that was closed must catch up with the design before it is shown; a visible one is
            // up to date and is only raised.
            if (chartWindow_ == nullptr) {
                chartWindow_ = new ChartWindow(screen_, this);
            } else if (!chartWindow_->isVisible()) {
                chartWindow_->DesignChanged();
            }
            chartWindow_->show();
            chartWindow_->raise();
        });
        view->addAction(tr("&3D"), QKeySequence(Qt::CTRL | Qt::Key_3), this, [this] {
            if (massingWindow_ == nullptr) {
                // Tried only while there is no window yet. On failure the reason is shown and the
                // pointer stays null, so choosing the entry again tries again.
                if (const screens::Status opened = MassingWindow::Open(); !opened.ok()) {
                    ShowStatus(opened);
                    return;
                }
                massingWindow_ = new MassingWindow(
                    screen_, [this](const screens::Status& status) { ShowStatus(status); }, this);
            } else if (!massingWindow_->isVisible()) {
                massingWindow_->DesignChanged();
            }
            massingWindow_->show();
            massingWindow_->raise();
        });
    };
    // planView_ goes in by address, so it can be set after this call; until then it may be null,
    // which Refresh checks.
    AddScreenMenus(this, {.undo = &undo_,
                          .exportMenu = exportMenu_,
                          .planTitle = tr("Plan"),
                          .canvas = &screen_.Picture1(),
                          .planView = &planView_,
                          .redraw = [this](canvas::Canvas& canvas) { screen_.DrawOn(canvas); },
                          .info = [this] { return screens::BlockDrawingInfo(screen_); },
                          .addToEdit = addToEdit,
                          .addToView = addToView});
}

void BlockWindow::UpdateTitle() {
    const QString name = screen_.DesignName().isEmpty() ? tr("Untitled") : screen_.DesignName();
    // Qt replaces "[*]" by a star while the window is marked as modified and by nothing otherwise.
    setWindowTitle(tr("%1[*] - Standaardverkaveling").arg(name));
    setWindowModified(!undo_.isClean());
}

// Starts in the folder of the design last opened or saved, as stored by AddRecent. The result is
// empty when the user cancels, which callers must check.
QString BlockWindow::AskOpenPath() {
    QSettings settings;
    return QFileDialog::getOpenFileName(this, tr("Open design"),
                                        settings.value(QStringLiteral("designFolder")).toString(),
                                        tr("Gridvale designs (*.gridvale);;All files (*)"));
}

// Starts at the design's own file, or in the last used folder when it has none yet. An empty
// result means cancelled and gets no extension.
QString BlockWindow::AskSavePath() {
    QSettings settings;
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save design"),
        designPath().isEmpty() ? settings.value(QStringLiteral("designFolder")).toString() : designPath(),
        tr("Gridvale designs (*.gridvale)"));
    if (!path.isEmpty() && !path.endsWith(QLatin1String(screens::kDesignExtension)))
        path += QLatin1String(screens::kDesignExtension);
    return path;
}

void BlockWindow::AddRecent(const QString& path) {
    QSettings settings;
    // Made absolute so that one file reached by different relative paths is one entry. Removing it
    // before putting it in front keeps the list free of doubles: with A, B, C stored, opening B
    // gives B, A, C.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = settings.value(QStringLiteral("recentDesigns")).toStringList();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > 8) recent.removeLast();
    settings.setValue(QStringLiteral("recentDesigns"), recent);
    settings.setValue(QStringLiteral("designFolder"), QFileInfo(path).absolutePath());
}

// Returns false, with nothing changed, when the user keeps the present design.
bool BlockWindow::NewDesign() {
    if (!MaySetDesignAside()) return false;
    screen_.New();
    // The steps hold snapshots of the design just left and must not bring it back. An emptied
    // stack also counts as clean, so the new design starts as unmodified.
    undo_.clear();
    ShowStatus(screens::Status::Ok());
    UpdateTitle();
    Refresh();
    return true;
}

bool BlockWindow::OpenDesign(const QString& path) {
    screens::FiguresRead figures = screens::FiguresRead::kAsKept;
    // When this fails the function returns before the undo steps, the recent list and the title
    // are touched.
    const screens::Status status = screen_.OpenDesign(path, &figures);
    if (!status.ok()) {
        ShowMessage(status.error());
        return false;
    }
    // Comes before resetClean below, because clearing makes the stack clean.
    undo_.clear();
    // Recalculated, the window no longer shows what the file holds: closing
    // asks to save, so the file can get figures that follow from its cells.
    if (figures == screens::FiguresRead::kRecalculated) undo_.resetClean();
    AddRecent(path);
    ShowStatus(screens::Status::Ok());
    UpdateTitle();
    Refresh();
    return true;
}

// False when the dialog is cancelled or writing fails; MaySetDesignAside relies on this to keep a
// design that was not saved.
bool BlockWindow::SaveDesign() {
    if (designPath().isEmpty()) {
        const QString path = AskSavePath();
        return !path.isEmpty() && SaveDesignAs(path);
    }
    return SaveDesignAs(designPath());
}

bool BlockWindow::SaveDesignAs(const QString& path) {
    const screens::Status status = screen_.SaveDesignAs(path);
    if (!status.ok()) {
        ShowMessage(status.error());
        return false;
    }
    // Marks the present step as the saved one, and only after the file was written. Undoing from
    // here shows the design as modified, and redoing back to this step shows it as saved again.
    undo_.setClean();
    AddRecent(path);
    UpdateTitle();
    // An earlier refusal no longer stands once the design is saved.
    ShowStatus(screens::Status::Ok());
    return true;
}

void BlockWindow::SetDesignProperties(const QString& name, const QString& notes) {
    // Pressing OK without a change must not make a saved design count as modified.
    if (name == screen_.DesignName() && notes == screen_.Notes()) return;
    screen_.SetDesignName(name);
    screen_.SetNotes(notes);
    // No step was added, so the stack would still count as clean. After this no undo makes it
    // clean again; saving does.
    undo_.resetClean();
    UpdateTitle();
    ShowStatus(screens::Status::Ok());
}

// Only builds the box; the caller runs it and owns it. Save is the default button, so Enter keeps
// the changes.
std::unique_ptr<QMessageBox> UnsavedChangesQuestion(QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Gridvale"),
                                             BlockWindow::tr("The design has changes that are not saved. Save them?"),
                                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Save);
    // Qt's own Dutch says "Verwerpen"; an office reads "Niet opslaan".
    box->button(QMessageBox::Discard)->setText(BlockWindow::tr("Don't Save"));
    return box;
}

// Whether the present design may be replaced or closed. Save gives true only when the saving
// succeeds, Discard gives true and Cancel false. If askUnsaved is set, its answer is used and no
// box is shown.
bool BlockWindow::MaySetDesignAside() {
    if (undo_.isClean()) return true;
    const QMessageBox::StandardButton answer =
        askUnsaved ? askUnsaved() : static_cast<QMessageBox::StandardButton>(UnsavedChangesQuestion(this)->exec());
    if (answer == QMessageBox::Save) return SaveDesign();
    return answer == QMessageBox::Discard;
}

// Ignoring the event keeps the window open, and that also stops a Quit that came through
// closeAllWindows.
void BlockWindow::closeEvent(QCloseEvent* event) {
    if (MaySetDesignAside())
        event->accept();
    else
        event->ignore();
}

}  // namespace ui
