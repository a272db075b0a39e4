/*
 * Builds the networks screen on one page at fixed positions given in twips, and keeps its widgets
 * in step with the NetworksScreen it owns. Ticking a box, pressing a level's button or leaving a
 * cell goes through Act(), which runs the action on that screen, keeps an undo step where
 * something changed, and calls Refresh() to copy the model back into the widgets. Levels are
 * numbered from 1; of the widget arrays only cells_ uses index 0, for the headings. The
 * constructor leaves the levels' cells empty: their texts come with the first Refresh(), which
 * Reset() brings about.
 */
#include "ui/NetworksWindow.h"

#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>

#include "render/ShapesJson.h"
#include "screens/DrawingInfo.h"
#include "ui/CanvasWidget.h"
#include "ui/ExportButton.h"
#include "ui/PlanView.h"
#include "ui/ScreenColours.h"
#include "ui/SnapshotCommand.h"
#include "ui/Translation.h"
#include "ui/Twips.h"
#include "ui/WindowFit.h"
#include "ui/WindowMenus.h"

namespace ui {

using networks::CellColumn;

namespace {

QColor ToQColor(canvas::Colour c) {
    return QColor(c.r, c.g, c.b);
}

// Rows are 240 twips high and lie directly under each other: RowTop(1) is 720 and RowTop(2) is
// 960. The headings, at 480, lie where a row 0 would.
int RowTop(int n) {
    return 720 + 240 * (n - 1);
}

}  // namespace

NetworksWindow::NetworksWindow(const screens::NumberText& numbers, QWidget* parent)
    : ScreenWindow(parent), screen_(numbers) {
    setWindowTitle(tr("Netwerken"));
    page_ = AddPage();

    auto* fillIn = new QLabel(tr("fill in, double click"), page_);
    fillIn->setGeometry(TwipsRect(120, 60, 1600, 195));
    fillIn->setAlignment(Qt::AlignCenter);
    PaintBackground(fillIn, kInputYellow);
    auto* calculated = new QLabel(tr("is calculated"), page_);
    calculated->setGeometry(TwipsRect(120, 270, 1600, 195));
    calculated->setAlignment(Qt::AlignCenter);
    PaintBackground(calculated, kCalculatedOrange);
    FitCaptions({fillIn, calculated});

    command8_ = new QPushButton(tr("Reset"), page_);
    command8_->setGeometry(TwipsRect(1800, 120, 600, 255));
    command7_[1] = new QPushButton(tr("Save"), page_);
    command7_[1]->setGeometry(TwipsRect(2520, 120, 1095, 255));
    command7_[0] = new QPushButton(tr("Blokwerk"), page_);
    command7_[0]->setGeometry(TwipsRect(3720, 120, 1215, 255));
    command7_[0]->setToolTip(tr("Save eerst als je dit ontwerp wilt bewaren"));
    // The window keeps no block, so these buttons only emit a request; a reset comes back as a
    // call of Reset() with the block.
    connect(command8_, &QPushButton::clicked, this, &NetworksWindow::resetRequested);
    connect(command7_[1], &QPushButton::clicked, this, &NetworksWindow::saveRequested);
    connect(command7_[0], &QPushButton::clicked, this, &NetworksWindow::blockRequested);

    // The columns are 600 twips apart and the cells 540 wide, which leaves gaps of 60. The small
    // "x" and "m" labels further down fill them: 2520 + 540 = 3060 is where the "x" goes.
    const int cellLeft[4] = {2520, 3120, 3720, 4320};
    const char* headers[4] = {"vert.", "hor.", "dens.", "width"};
    for (int c = 0; c < 4; ++c) {
        auto* header = new CellEdit(c, 0, page_);
        header->ShowText(Shown(headers[c]));
        header->setGeometry(TwipsRect(cellLeft[c], 480, 540, 240));
        header->setReadOnly(true);
        header->setFocusPolicy(Qt::NoFocus);
        header->setAlignment(Qt::AlignCenter);
        header->SetKind(CellEdit::Kind::Header);
        cells_[c][0] = header;
    }

    const char* buttonCaptions[4] = {"<", ">", "v", "^"};
    // Indexed like the captions, not from left to right. At 120 twips each the buttons read "<",
    // "v", "^", ">" from 2040 on, and the last ends at 2520, where the first cell begins.
    const int buttonLeft[4] = {2040, 2400, 2160, 2280};  // Command1 "<", Command4 ">", Command2 "v", Command3 "^"
    // A level that is not active gets its widgets too, hidden or disabled, so Refresh() can go
    // through all levels without testing for null.
    for (int n = 1; n <= networks::kLevelCount; ++n) {
        const bool active = networks::IsActiveLevel(n);
        auto* label = new QLabel(Shown(QString::fromStdString(networks::InitialCaption(n))), page_);
        label->setGeometry(TwipsRect(120, RowTop(n), 1680, 240));
        label->setEnabled(active);
        if (networks::HasNotInstalledTooltip(n)) label->setToolTip(Shown(networks::kNotInstalledTooltip));
        if (active) {
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
        }
        label1_[n] = label;

        auto* check = new QCheckBox(page_);
        check->setGeometry(TwipsRect(1800, RowTop(n), 240, 240));
        check->setChecked(screen_.Model().Check1(n));
        // clicked comes from the user and not from setChecked(), so Refresh() can set the box
        // without starting another action.
        connect(check, &QCheckBox::clicked, this, [this, n](bool ticked) {
            Act(tr("Check %1").arg(label1_[n]->text()), [this, n, ticked] { screen_.ClickCheck(n, ticked); });
        });
        check1_[n] = check;

        for (int b = 0; b < 6; ++b) {
            auto* button = new QPushButton(page_);
            if (b < 4) {
                button->setText(QString::fromLatin1(buttonCaptions[b]));
                button->setGeometry(TwipsRect(buttonLeft[b], RowTop(n), 120, 240));
            } else {
                button->setText(QStringLiteral("o"));
                button->setGeometry(TwipsRect(b == 4 ? 4920 : 5040, RowTop(n), 120, 240));
            }
            // A click takes the focus, so a cell being typed in is left, and
            // its value taken over, before the button acts; Tab passes by.
            button->setFocusPolicy(Qt::ClickFocus);
            // QT_TR_NOOP only marks the texts for translation; tr() below looks them up. Their
            // order must follow b, as that of the captions and positions does.
            static const char* const kButtonTips[6] = {
                QT_TR_NOOP("Moves this level's network one mesh of the level below to the left"),
                QT_TR_NOOP("Moves this level's network one mesh of the level below to the right"),
                QT_TR_NOOP("Moves this level's network one mesh of the level below down"),
                QT_TR_NOOP("Moves this level's network one mesh of the level below up"),
                QT_TR_NOOP("Moves this level's network sideways by a road width: left, back, right"),
                QT_TR_NOOP("Moves this level's network up or down by a road width: down, back, up"),
            };
            button->setToolTip(tr(kButtonTips[b]));
            // The index doubles as the Button value, here and the other way round in button(), so
            // the enumeration must keep the order of these arrays.
            const auto which = static_cast<screens::NetworksScreen::Button>(b);
            connect(button, &QPushButton::clicked, this, [this, n, which, button] {
                // Both texts are read before the action runs. Refresh() may give a side button
                // another caption afterwards, so the step names what was pressed.
                Act(tr("%1: %2").arg(label1_[n]->text(), button->text()),
                    [this, n, which] { screen_.Press(n, which); });
            });
            buttons_[b][n] = button;
            const bool exists = active && (b < 4 || networks::HasSideButtons(n));
            button->setVisible(exists);
            button->setEnabled(exists);
        }

        for (int c = 0; c < 4; ++c) {
            auto* cell = new CellEdit(c, n, page_);
            cell->setGeometry(TwipsRect(cellLeft[c], RowTop(n), 540, 240));
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Row 1 shows the block's mesh and width: orange, and only W(1)
            // takes typing, which has no effect.
            const bool editable = screens::NetworksScreen::IsInputCell(static_cast<CellColumn>(c), n);
            const bool input = editable && n != 1;
            cell->setReadOnly(!editable);
            // Among the cells, Tab stops only at those that take typing; the others still take the
            // focus on a click.
            cell->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
            cell->SetKind(input ? CellEdit::Kind::Input : CellEdit::Kind::Calculated);
            cell->setVisible(active);
            cell->setEnabled(active);
            // A cell that takes no typing shows its own text again.
            connect(cell, &QLineEdit::textEdited, this, [this, cell, c, n](const QString& text) {
                const CellColumn column = static_cast<CellColumn>(c);
                // Typing only hands the text to the screen; the undo step comes with TakeOver().
                // setText() does not emit textEdited, so putting the old text back does not run
                // this again.
                if (!screen_.SetCellText(column, n, text).ok()) cell->setText(screen_.CellText(column, n));
            });
            // These two signals carry the column and row themselves; returnPressed carries
            // nothing, so its lambda supplies them. Return and then leaving the cell calls
            // TakeOver() twice, and Act() keeps a second step only if the screen drew again.
            connect(cell, &CellEdit::left, this, &NetworksWindow::TakeOver);
            connect(cell, &CellEdit::doubleClicked, this, &NetworksWindow::TakeOver);
            connect(cell, &QLineEdit::returnPressed, this, [this, c, n] { TakeOver(c, n); });
            cells_[c][n] = cell;
        }
        check->setVisible(active);
        check->setEnabled(active);
    }
    // Row 1's headings of the "o" columns and the small unit labels.
    auto small_label = [this](const char* text, double left, double top) {
        auto* label = new QLabel(QString::fromLatin1(text), page_);
        label->setGeometry(TwipsRect(left, top, 120, 240));
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    small_label("<", 4920, RowTop(1));                                              // Label4(1)
    small_label("v", 5040, RowTop(1));                                              // Label4(0)
    for (int n : {1, 2}) small_label("x", 3060, RowTop(n))->setFixedWidth(Px(60));  // Label19
    small_label("m", 3660, RowTop(1))->setFixedWidth(Px(60));
    small_label("M", 3660, RowTop(2))->setFixedWidth(Px(60));

    picture1_ = new CanvasWidget(page_);
    // The widget gets the address of the screen's own canvas. Refresh() later only announces that
    // the picture changed and does not hand it over again.
    picture1_->SetCanvas(&screen_.Picture1());
    picture1_->move(Px(5220), Px(480));
    auto* exportButton = new ExportButton(
        &screen_.Picture1(), [this] { return SheetInfo(); }, page_);
    exportButton->setGeometry(TwipsRect(5220, 120, 1215, 255));
    exportButton->SetRedraw([this](canvas::Canvas& canvas) { screen_.DrawOn(canvas); });
    // design_ and placement_ are set after construction, if at all, so the lambdas test them at
    // the moment of use. Without them an export gets an empty design or name, and no placement.
    exportButton->SetDesign([this] { return design_ ? design_() : ExportButton::Design{}; });
    exportButton->AddFileEntry(
        tr("&GIS\u2026"), QStringLiteral("gpkg"), tr("GeoPackage (*.gpkg);;GeoJSON (*.geojson);;FlatGeobuf (*.fgb)"),
        [this](const QString& path) {
            return screen_.ExportGis(path, placement_ ? placement_() : std::nullopt,
                                     design_ ? design_().name : QString());
        },
        tr("Export GIS Layers"));
    // As with the buttons, a click here takes the focus away from a cell being typed in.
    picture1_->setFocusPolicy(Qt::ClickFocus);
    connect(picture1_, &CanvasWidget::clicked, this,
            [this] { Act(tr("Click on the drawing"), [this] { screen_.ClickCanvas(); }); });

    auto* scaleText = new QLabel(tr("Scale 1 : "), page_);
    // The caption is sized to its translated text first, because the number is placed against its
    // right edge. QRect::right() is the last pixel inside, so + 2 leaves one pixel between them.
    scaleText->adjustSize();
    scaleText->move(Px(5220), Px(8040));
    schaal_ = new QLabel(QStringLiteral("1000"), page_);
    schaal_->setGeometry(scaleText->geometry().right() + 2, Px(8040), Px(1200), scaleText->height());
    schaal_->setCursor(Qt::PointingHandCursor);
    schaal_->installEventFilter(this);
    schaal_->setToolTip(tr("Scale of the drawing. Click for the next scale: 1 : 10000, 25000, 50000, 100000."));

    QLabel* status = AddStatusLine(page_);
    status->setGeometry(Px(120), Px(8040), Px(5000), Px(480));
    status->setWordWrap(true);

    // Comes after the export button, whose menu it reuses. It is given the address of planView_,
    // which starts as null; Refresh() tests it for that reason.
    AddScreenMenus(this, {.undo = &undo_,
                          .exportMenu = exportButton->menu(),
                          .planTitle = tr("Networks"),
                          .canvas = &screen_.Picture1(),
                          .planView = &planView_,
                          .redraw = [this](canvas::Canvas& canvas) { screen_.DrawOn(canvas); },
                          .info = [this] { return SheetInfo(); }});
    // Starts at the second element, since label1_[0] is null.
    FitCaptions(QList<QLabel*>(label1_.begin() + 1, label1_.end()));
    FitScreenWindow(this, page_->size());
}

// Asks for the design and placement at each call, so a sheet carries what the block window holds
// at that moment.
screens::DrawingInfo NetworksWindow::SheetInfo() const {
    return screens::NetworksDrawingInfo(screen_, design_ ? design_().name : QString(),
                                        placement_ ? placement_() : std::nullopt);
}

// Returns a button for n from 1 to kLevelCount, a hidden one where the level does not show it.
QPushButton* NetworksWindow::button(int n, screens::NetworksScreen::Button which) const {
    return buttons_[static_cast<int>(which)][n];
}

// Makes the level labels and the scale clickable, as a QLabel has no clicked signal. A release
// that was acted on is swallowed by returning true; other events go on to the base class.
bool NetworksWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == schaal_) {
            Act(tr("Scale"), [this] { screen_.ClickScale(); });
            return true;
        }
        for (int n = 1; n <= networks::kLevelCount; ++n)
            if (watched == label1_[n] && label1_[n]->isEnabled()) {
                Act(label1_[n]->text(), [this, n] { screen_.ClickLevelLabel(n); });
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Act() only tells whether a step was kept, so the screen's answer comes out through the local
// status. Capturing it by reference works because the action has run by the time Act() returns.
void NetworksWindow::TakeOver(int column, int n) {
    screens::Status status = screens::Status::Ok();
    const auto c = static_cast<CellColumn>(column);
    Act(ShownMessage(screen_.CellNamedOf(c, n)), [&] { status = screen_.TakeOver(c, n); });
    ShowStatus(status);
}

void NetworksWindow::Reset(const block::BlockModel& block) {
    // The reset always redraws; it is a step, and is said, only where it
    // changed what the planner had set.
    const QString before = ShownState();
    // Act() would count a redraw as a change, so the texts before and after are compared instead.
    // The message below has to follow Act(), which begins by clearing the status bar.
    const bool changed = Act(
        tr("Reset to the block's mesh"), [this, &block] { screen_.Activate(block); },
        [this, &before] { return ShownState() != before; });
    // The first reset opens the screen; there is nothing of the planner's yet.
    if (changed && opened_)
        statusBar()->showMessage(tr("Reset to the block's mesh — Edit > Undo restores the earlier settings"));
    // Set only after the test above, so that the first reset shows no message.
    opened_ = true;
}

// Seventeen significant digits tell any two different doubles apart: 0.1 + 0.2 gives
// 0.30000000000000004 and 0.3 gives 0.29999999999999999, while six digits would make both 0.3 and
// miss the change.
QString NetworksWindow::ShownState() const {
    QString state;
    for (int n = 1; n <= networks::kLevelCount; ++n) {
        // The separator keeps neighbouring cells apart: without it "1" and "12" would read the
        // same as "11" and "2".
        for (int c = 0; c < 4; ++c) state += screen_.CellText(static_cast<CellColumn>(c), n) + QLatin1Char('|');
        state += QString::fromStdString(screen_.Model().Label1Caption(n)) + (screen_.Model().Check1(n) ? "+" : "-");
        // Shifts and sides of a level not drawn show in nothing yet, but
        // are the planner's settings all the same.
        for (int column = 1; column <= networks::kColumnCount; ++column)
            state += QString::number(screen_.Model().Grid().Value(column, n), 'g', 17) + QLatin1Char('|');
    }
    return state + QString::fromStdString(screen_.Model().schaal() + render::ShapesToJson(screen_.Picture1()));
}

bool NetworksWindow::Act(const QString& text, const std::function<void()>& action,
                         const std::function<bool()>& changed) {
    statusBar()->clearMessage();
    const int draws = screen_.DrawCount();
    // A copy taken before the action, as the model it comes from is about to change.
    const networks::NetworkModel before = screen_.Model();
    action();
    // The draw count stands in for a comparison of models: an action that raised it is kept as a
    // step, unless the caller passes a test of its own. That test runs after the action, so it
    // sees the new state.
    const bool kept = changed ? changed() : screen_.DrawCount() != draws;
    if (kept) {
        // Pushing a step discards those that could still be redone, so an action that changed
        // nothing must not get here. Undo does not pass through Act(), which is why the step's
        // function calls Refresh() itself after restoring a model.
        undo_.push(new SnapshotCommand<networks::NetworkModel>(text, before, screen_.Model(),
                                                               [this](const networks::NetworkModel& m) {
                                                                   screen_.Restore(m);
                                                                   Refresh();
                                                               }));
    }
    // Needed without a step as well: a box has already changed its tick by the time its click
    // arrives, and this sets it back to what the model says.
    Refresh();
    return kept;
}

void NetworksWindow::Refresh() {
    const networks::NetworkModel& model = screen_.Model();
    bool captionsChanged = false;
    for (int n = 1; n <= networks::kLevelCount; ++n) {
        const QString caption = Shown(QString::fromStdString(model.Label1Caption(n)));
        // Captions are compared first, so that the fitting after the loop runs only when one of
        // them changed.
        if (label1_[n]->text() != caption) {
            label1_[n]->setText(caption);
            captionsChanged = true;
        }
        // A level for which the model gives no colour keeps the background it had.
        if (const auto colour = model.Label1Colour(n)) PaintBackground(label1_[n], ToQColor(*colour));
        {
            // Keeps the box from signalling a change that comes from the model and not from the
            // user.
            const QSignalBlocker blocker(check1_[n]);
            check1_[n]->setChecked(model.Check1(n));
        }
        if (networks::HasSideButtons(n)) {
            buttons_[4][n]->setText(QString::fromStdString(model.Command5Caption(n)));
            buttons_[5][n]->setText(QString::fromStdString(model.Command6Caption(n)));
        }
        for (int c = 0; c < 4; ++c) {
            CellEdit* cell = cells_[c][n];
            const QString& text = screen_.CellText(static_cast<CellColumn>(c), n);
            // A cell that already holds this text is not written again.
            if (cell->fullText() != text) cell->ShowText(text);
        }
        const QColor densityColour = ToQColor(model.DensityColour(n));
        // The remembered colours start as invalid QColors, which equal no real colour, so the
        // first Refresh() sets each density cell.
        if (densityColour != densityColours_[n]) {
            densityColours_[n] = densityColour;
            cells_[2][n]->SetColours(kCalculatedOrange, densityColour);
        }
    }
    if (captionsChanged) FitCaptions(QList<QLabel*>(label1_.begin() + 1, label1_.end()));
    schaal_->setText(QString::fromStdString(model.schaal()));
    picture1_->PictureChanged();
    if (planView_ != nullptr) planView_->PictureChanged();
}

}  // namespace ui
