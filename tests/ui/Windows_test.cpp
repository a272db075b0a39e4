#include <sys/stat.h>

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QQuaternion>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVector3D>
#include <array>
#include <map>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

#include "FaultyFileSystem.h"
#include "QtApp.h"
#include "TestFiles.h"
#include "block/BlockRows.h"
#include "block/BlockValues.h"
#include "block/DensityFigures.h"
#include "render/DrawingExport.h"
#include "render/ShapesJson.h"
#include "render/Sheet.h"
#include "screens/DrawingInfo.h"
#include "ui/BlockWindow.h"
#include "ui/CanvasWidget.h"
#include "ui/CellEdit.h"
#include "ui/ChartWindow.h"
#include "ui/CompareDialog.h"
#include "ui/DesignProperties.h"
#include "ui/ExportButton.h"
#include "ui/MassingWindow.h"
#include "ui/NetworksWindow.h"
#include "ui/NormsDialog.h"
#include "ui/PlaceOnSite.h"
#include "ui/PlanView.h"
#include "ui/ScreenColours.h"
#include "ui/ScreenSwitcher.h"
#include "ui/Translation.h"

using block::kLeft;
using networks::CellColumn;
using screens::NetworksScreen;
using ui::BlockWindow;

namespace {

// Leaves the text pending: the keys replace the selected old text, but nothing is committed here.
// The caller still has to move the focus, press Return or double-click. Giving this cell the focus
// also takes it from the cell that had it, so an edit pending there is committed first.
void Type(QLineEdit* cell, const QString& text) {
    cell->setFocus();
    cell->selectAll();
    QTest::keyClicks(cell, text);
}

// Gives each test a fresh block window that reads and writes numbers in the C locale, so the
// expected texts use a decimal point whatever the machine's locale is. The sink goes in before the
// window is shown, and the wait for activation matters because Qt delivers focus events only
// within the active window.
class BlockWindowTest : public ::testing::Test {
protected:
    BlockWindowTest() : numbers(QLocale::c()), window(numbers) {
        window.setMessageSink(&messages);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Declared before the window because members are built in this order and destroyed in reverse:
    // the window's constructor takes the number format, and its sink pointer refers to the
    // recorder, so both have to outlive it.
    screens::NumberText numbers;
    screens::RecordingMessageSink messages;
    ui::BlockWindow window;
};

TEST_F(BlockWindowTest, StartsWithTheDefaults) {
    // Qt keeps the [*] placeholder in windowTitle() whether or not the window is modified, so it
    // belongs in the expected text even for an untouched design.
    EXPECT_EQ(window.windowTitle(), "Untitled[*] - Standaardverkaveling");
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(window.cell(kLeft, 1)->text(), "100.00");
    EXPECT_EQ(window.cell(kLeft, 0)->text(), "left");
    EXPECT_EQ(window.summaryLabel("Won")->text(), "34");
    EXPECT_EQ(window.schaal()->text(), "1000");
    // Row 1 is an input and row 8 a calculated row, so only the second refuses typing. Row 0 is
    // the column's heading, which is why loops over values start at row 1.
    EXPECT_FALSE(window.cell(kLeft, 1)->isReadOnly());
    EXPECT_TRUE(window.cell(kLeft, 8)->isReadOnly());
    EXPECT_EQ(window.command1(0)->text(), "Gridvale");
    EXPECT_EQ(window.command1(1)->text(), "Save");
}

TEST_F(BlockWindowTest, TypingAndLeavingRunsTheCycle) {
    // Compared below with "greater than", so the test does not fix how many redraws one commit
    // takes, only that there was at least one.
    const int draws = window.screen().DrawCount();
    Type(window.cell(kLeft, 15), "12");
    window.cell(kLeft, 16)->setFocus();  // Tab-like move to another cell
    // The typed 12 does not survive: the recalculation leaves 10.00 in row 15 and 0.00 in row 14.
    // A commit can therefore replace the user's value, not merely format it.
    EXPECT_EQ(window.cell(kLeft, 15)->text(), "10.00");
    EXPECT_EQ(window.cell(kLeft, 14)->text(), "0.00");
    EXPECT_GT(window.screen().DrawCount(), draws);
}

TEST_F(BlockWindowTest, EnterTakesTheValueOver) {
    Type(window.cell(kLeft, 3), "3");
    // Return commits without moving the focus. The typed "3" comes back formatted as "3.00", and
    // the calculated row 29 shows that the recalculation ran too.
    QTest::keyClick(window.cell(kLeft, 3), Qt::Key_Return);
    EXPECT_EQ(window.cell(kLeft, 3)->text(), "3.00");
    EXPECT_EQ(window.cell(kLeft, 29)->text(), "18.00");
}

TEST_F(BlockWindowTest, DoubleClickShowsTheZeroLotSurfaceMessage) {
    // The 0 is still pending when the double-click arrives, so the double-click has to commit it
    // before the zero surface can be noticed and replaced by 0.15.
    Type(window.cell(kLeft, 1), "0");
    QTest::mouseDClick(window.cell(kLeft, 1), Qt::LeftButton);
    // Stops the test if nothing was recorded, since the next line indexes the first message.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].find("I fill in 0,15m2 now") != std::string::npos);
    EXPECT_EQ(window.cell(kLeft, 1)->text(), "0.15");
}

TEST_F(BlockWindowTest, RefusedTextShowsAStatusAndChangesNothing) {
    Type(window.cell(kLeft, 2), "fifty");
    window.cell(kLeft, 3)->setFocus();
    // The refused word is dropped and the last accepted value is shown again. The reason goes to
    // the status line, naming the cell by caption and column, and not to the message sink.
    EXPECT_EQ(window.cell(kLeft, 2)->text(), "50.00");
    EXPECT_TRUE(window.statusLine()->text().contains("G.floor surface (m2), left"))
        << window.statusLine()->text().toStdString();
    EXPECT_TRUE(messages.messages.empty());
    // The next accepted value has to clear the line, otherwise an old refusal would seem to apply
    // to the new input.
    Type(window.cell(kLeft, 2), "60");
    window.cell(kLeft, 3)->setFocus();
    EXPECT_TRUE(window.statusLine()->text().isEmpty());
}

// A refusal stays on the status line only until an action succeeds: a
// Save As or new design properties clear it.
TEST_F(BlockWindowTest, SaveAsAndPropertiesClearAnEarlierRefusal) {
    QTemporaryDir dir;
    const std::array<std::function<void()>, 2> actions = {
        [&] { EXPECT_TRUE(window.SaveDesignAs(dir.filePath("a.gridvale"))); },
        [&] { window.SetDesignProperties("Named", "notes"); },
    };
    for (const auto& action : actions) {
        Type(window.cell(kLeft, 2), "fifty");
        window.cell(kLeft, 3)->setFocus();
        ASSERT_FALSE(window.statusLine()->text().isEmpty());
        action();
        EXPECT_TRUE(window.statusLine()->text().isEmpty()) << window.statusLine()->text().toStdString();
    }
}

// The GIS export's file dialog is titled for what it does, in both windows.
TEST_F(BlockWindowTest, TheGisDialogSaysWhatItExports) {
    ui::NetworksWindow networks(numbers);
    for (QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&networks)}) {
        auto* button = shown->findChild<ui::ExportButton*>();
        ASSERT_NE(button, nullptr);
        QString caption;
        button->SetDialogs(
            [&](const QString& title, const QString&, const QString&) {
                caption = title;
                return QString();
            },
            [] { return std::optional<render::ExportOptions>(); }, [](const status::Message&) {});
        shown->findChild<QAction*>(QStringLiteral("export-gpkg"))->trigger();
        EXPECT_EQ(caption, "Export GIS Layers");
    }
}

// The Dutch quit prompt names its buttons as a Dutch office reads them.
TEST(UnsavedChangesQuestion, SaysNietOpslaanInDutch) {
    const struct {
        const char* language;
        const char* discard;
    } cases[] = {{"en", "Don't Save"}, {"nl", "Niet opslaan"}};
    for (const auto& c : cases) {
        ui::InstallTranslations(c.language);
        const auto box = ui::UnsavedChangesQuestion(nullptr);
        EXPECT_EQ(box->button(QMessageBox::Discard)->text(), c.discard) << c.language;
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
    }
    ui::InstallTranslations(QString());
}

// Going from two storeys to three doubles a side's houses: the houses
// row says why, in the windows' language.
TEST(BlockWindowHouses, TheHousesRowSaysHowManyALotHas) {
    const struct {
        const char* language;
        const char* rule;
    } cases[] = {{"en", "above two storeys one per whole 200 m3"}, {"nl", "boven twee bouwlagen één per hele 200 m3"}};
    const screens::NumberText numbers(QLocale::c());
    for (const auto& c : cases) {
        ui::InstallTranslations(c.language);
        ui::BlockWindow window(numbers);
        for (int side : {block::kLeft, block::kRight, block::kAbove, block::kBelow})
            EXPECT_TRUE(window.cell(side, 29)->toolTip().contains(QString::fromUtf8(c.rule)))
                << c.language << ": " << window.cell(side, 29)->toolTip().toStdString();
    }
    ui::InstallTranslations(QString());
}

TEST_F(BlockWindowTest, ScaleLabelClickSwitchesTheScale) {
    // The label steps through two scales, so a second click has to lead back to the first: 1000,
    // 2500, 1000.
    QTest::mouseClick(window.schaal(), Qt::LeftButton);
    EXPECT_EQ(window.schaal()->text(), "2500");
    QTest::mouseClick(window.schaal(), Qt::LeftButton);
    EXPECT_EQ(window.schaal()->text(), "1000");
}

TEST_F(BlockWindowTest, DensityLabelsAndNormMarks) {
    ASSERT_NE(window.summaryLabel("layers"), nullptr);
    EXPECT_EQ(window.summaryLabel("layers")->text(), window.screen().Label("layers"));
    window.screen().SetNorm({"fsi", {0.5, 1.5}});
    window.screen().SetNorm({"gsi", {std::nullopt, 0.25}});
    window.Refresh();
    const auto colour = [this](const char* key) {
        return window.summaryLabel(key)->palette().color(QPalette::WindowText);
    };
    EXPECT_EQ(colour("fsi"), ui::kNormMetGreen);
    EXPECT_EQ(colour("gsi"), ui::kNormMissedRed);
    // Pass and fail by a mark and a word too, not by colour alone.
    EXPECT_EQ(window.summaryLabel("gsi")->toolTip(), "\u2717 fail, target at most 0.25");
    EXPECT_EQ(window.summaryLabel("gsi")->text(), "\u2717\u2009" + window.screen().Label("gsi"));
    EXPECT_EQ(window.summaryLabel("fsi")->text(), "\u2713\u2009" + window.screen().Label("fsi"));
    EXPECT_EQ(window.summaryLabel("osr")->text(), window.screen().Label("osr"));
    const QColor plain = window.summaryLabel("osr")->parentWidget()->palette().color(QPalette::WindowText);
    EXPECT_EQ(colour("osr"), plain);
    // Without their targets the figures take the page's colour again.
    window.screen().SetNorms(block::Norms());
    window.Refresh();
    EXPECT_EQ(colour("fsi"), plain);
    EXPECT_EQ(colour("gsi"), plain);
}

// Starts the program's pair of screens with the block window active. The networks window does not
// exist yet; a test has to click command1(0) before it may use networksWindow().
class SwitcherTest : public ::testing::Test {
protected:
    SwitcherTest() {
        switcher.Start();
        EXPECT_TRUE(QTest::qWaitForWindowActive(switcher.blockWindow()));
    }
    ui::ScreenSwitcher switcher;
};

TEST_F(SwitcherTest, NetworksScreenIsCreatedAtFirstUseAndResetOnEveryArrival) {
    // The null pointer is the expected state until the first switch. The click below runs
    // synchronously, so the window can be fetched directly after it.
    EXPECT_EQ(switcher.networksWindow(), nullptr);
    switcher.blockWindow()->command1(0)->click();
    ui::NetworksWindow* networks = switcher.networksWindow();
    ASSERT_NE(networks, nullptr);
    EXPECT_TRUE(networks->isVisible());
    EXPECT_EQ(networks->label1(1)->text(), "02Res.street(100m)");
    EXPECT_EQ(networks->schaal()->text(), "10000");

    // Shift a level, go back, change the block, come back: reset and reseated.
    networks->button(3, screens::NetworksScreen::Button::Left)->click();
    EXPECT_EQ(networks->screen().Model().Grid().Value(networks::kStepsLeft, 3), 1);
    networks->command7(0)->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(switcher.blockWindow()));
    // This edit must be committed before the switch, because arriving at the networks screen takes
    // its values from the block. Moving to row 18 does that; text still pending would not yet be
    // in the block's model.
    Type(switcher.blockWindow()->cell(kLeft, 19), "10");
    switcher.blockWindow()->cell(kLeft, 18)->setFocus();
    switcher.blockWindow()->command1(0)->click();
    // The earlier shift of level 3 is gone although the window object is the same one: arrival
    // resets the screen's settings without making a new window.
    EXPECT_EQ(networks->screen().Model().Grid().Value(networks::kStepsLeft, 3), 0);
    EXPECT_EQ(networks->cell(CellColumn::O, 1)->text(), "62.00");
}

TEST_F(SwitcherTest, ClickingIntoTheNetworksWindowFromTheBlockScreenResetsIt) {
    switcher.blockWindow()->command1(0)->click();
    ui::NetworksWindow* networks = switcher.networksWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(networks));
    // Sets something a reset would wipe, so the value 1 or 0 tells at each stage below whether a
    // reset has taken place.
    networks->button(2, screens::NetworksScreen::Button::Down)->click();
    EXPECT_EQ(networks->screen().Model().Grid().Value(networks::kStepsDown, 2), 1);

    switcher.blockWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(switcher.blockWindow()));
    // Leaving the networks window must not reset it. The value goes to 0 only when the window
    // becomes active again, which happens here without the button that normally switches screens.
    EXPECT_EQ(networks->screen().Model().Grid().Value(networks::kStepsDown, 2), 1);
    networks->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(networks));
    EXPECT_EQ(networks->screen().Model().Grid().Value(networks::kStepsDown, 2), 0);
}

// A typed value is taken over when the user goes on to a shift button or
// the drawing, before they act.
TEST_F(SwitcherTest, ClickingAButtonOrTheDrawingLeavesTheCellFirst) {
    switcher.blockWindow()->command1(0)->click();
    ui::NetworksWindow* networks = switcher.networksWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(networks));
    // The 4 stays pending, so the click on the button has two effects to bring about in order: the
    // commit of this cell and then the shift of level 3.
    Type(networks->cell(CellColumn::W, 2), "4");
    // A simulated mouse press moves the focus according to the widget's focus policy, as a user's
    // press does. Calling click() on the button would run its action without taking the focus from
    // the cell, and the commit would go untested.
    QTest::mouseClick(networks->button(3, screens::NetworksScreen::Button::Left), Qt::LeftButton);
    EXPECT_EQ(networks->screen().Model().Grid().Value(networks::kVerticalFactor, 2), 4);
    EXPECT_EQ(networks->screen().Model().Grid().Value(networks::kStepsLeft, 3), 1);

    Type(networks->cell(CellColumn::Z, 3), "50");
    // The drawing has to take the focus as well. Column Z is stored in the model under kWidth, so
    // the pending 50 is looked for there.
    QTest::mouseClick(networks->picture1(), Qt::LeftButton);
    EXPECT_EQ(networks->screen().Model().Grid().Value(networks::kWidth, 3), 50);
    EXPECT_EQ(networks->screen().Model().Levels().LevelColour(3), canvas::RGB(255, 186, 186));
}

TEST_F(SwitcherTest, BlockScreenKeepsEverythingAcrossASwitch) {
    ui::BlockWindow* block = switcher.blockWindow();
    Type(block->cell(kLeft, 3), "3");
    // Commits the third storey before the reference values are taken; the house count and the
    // number of shapes below then belong to the edited design and not to the defaults.
    block->cell(kLeft, 4)->setFocus();
    const QString houses = block->summaryLabel("Won")->text();
    const size_t shapes = block->screen().Picture1().Shapes().size();
    block->command1(0)->click();
    switcher.networksWindow()->command7(0)->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(block));
    // Unlike the networks screen, the block screen is not reset on return: input, derived figures
    // and picture are as they were left.
    EXPECT_EQ(block->cell(kLeft, 3)->text(), "3.00");
    EXPECT_EQ(block->summaryLabel("Won")->text(), houses);
    EXPECT_EQ(block->screen().Picture1().Shapes().size(), shapes);
}

TEST_F(SwitcherTest, NetworksControlsEndToEnd) {
    switcher.blockWindow()->command1(0)->click();
    ui::NetworksWindow* networks = switcher.networksWindow();
    ASSERT_NE(networks, nullptr);
    // Ticking a level's box changes more than the box: the model records it and the level's colour
    // becomes black.
    networks->check1(5)->click();
    EXPECT_TRUE(networks->screen().Model().Check1(5));
    EXPECT_EQ(networks->screen().Model().Levels().LevelColour(5), canvas::kBlack);

    QPushButton* side = networks->button(2, screens::NetworksScreen::Button::Side1);
    // The side button walks through a ring of captions, one per click. Checking after each click
    // proves the order as well as the texts.
    const char* captions[] = {"<", ">", "o"};
    for (const char* caption : captions) {
        side->click();
        EXPECT_EQ(side->text(), caption);
    }

    Type(networks->cell(CellColumn::W, 2), "4");
    // Double-clicking commits the pending text as on the block screen, shown by the change from
    // "4" to "4.00".
    QTest::mouseDClick(networks->cell(CellColumn::W, 2), Qt::LeftButton);
    EXPECT_EQ(networks->cell(CellColumn::W, 2)->text(), "4.00");

    // One click on a level's label does two things: it sets the scale to 250000 and ticks that
    // level's box. The click on the scale label that follows leads from 250000 to 10000 but leaves
    // the box ticked until Reset.
    QTest::mouseClick(networks->label1(4), Qt::LeftButton);
    EXPECT_EQ(networks->schaal()->text(), "250000");
    EXPECT_TRUE(networks->check1(4)->isChecked());
    QTest::mouseClick(networks->schaal(), Qt::LeftButton);
    EXPECT_EQ(networks->schaal()->text(), "10000");

    networks->command8()->click();  // Reset
    // Reset covers ticks and cell values together: the box set through the label is cleared and
    // the 4 typed in W goes back to 3.00.
    EXPECT_FALSE(networks->check1(4)->isChecked());
    EXPECT_EQ(networks->cell(CellColumn::W, 2)->text(), "3.00");

    // Level 9 is present but not usable: its label is disabled and its box is hidden, while label
    // 17 explains itself in a tooltip.
    EXPECT_FALSE(networks->label1(9)->isEnabled());
    EXPECT_EQ(networks->label1(17)->toolTip(), "Niet geinstalleerd.");
    EXPECT_FALSE(networks->check1(9)->isVisible());
}

// What a window shows: the texts of its cells and labels and its picture.
template <typename Window>
QString ShownTexts(Window* window) {
    QString text;
    // The "template" keyword is required because the type of window depends on the template
    // parameter. The bar after each text keeps neighbours apart, so that "1" and "23" do not read
    // the same as "12" and "3".
    for (QLineEdit* cell : window->template findChildren<QLineEdit*>()) text += cell->text() + "|";
    for (QLabel* label : window->template findChildren<QLabel*>()) text += label->text() + "|";
    // A tick leaves a button's caption unchanged, so the checked state is added as an "x"; without
    // it, ticking a box could look like no change.
    for (QAbstractButton* button : window->template findChildren<QAbstractButton*>())
        text += button->text() + (button->isChecked() ? "x|" : "|");
    // The picture is compared through its JSON form, so an undo that restores the texts but not
    // the drawing is noticed.
    return text + QString::fromStdString(render::ShapesToJson(window->screen().Picture1()));
}

// Every kind of action is one undo step: undo shows exactly what was shown
// before it, redo what was shown after it.
TEST_F(SwitcherTest, UndoAndRedoEveryKindOfAction) {
    BlockWindow* block = switcher.blockWindow();
    // Each action is a name and a function run later by the loop. The name goes into the trace, so
    // a failure says which action caused it. The actions build on each other: each starts from the
    // state its predecessor left.
    const std::vector<std::pair<const char*, std::function<void()>>> blockActions = {
        {"typed cell",
         [&] {
             Type(block->cell(kLeft, 3), "3");
             block->cell(kLeft, 4)->setFocus();
         }},
        {"double-click",
         [&] {
             // A zero surface leads to a message and a replacement value. The whole exchange, from
             // typing to the 0.15 filled in, must still count as a single undo step.
             Type(block->cell(kLeft, 1), "0");
             QTest::mouseDClick(block->cell(kLeft, 1), Qt::LeftButton);
         }},
        {"scale", [&] { QTest::mouseClick(block->schaal(), Qt::LeftButton); }},
    };
    screens::RecordingMessageSink messages;
    // The zero-surface action raises a message, which is recorded here instead of being put to the
    // user.
    block->setMessageSink(&messages);
    for (const auto& [name, act] : blockActions) {
        SCOPED_TRACE(name);
        const QString before = ShownTexts(block);
        const int steps = block->undoStack()->count();
        act();
        const QString after = ShownTexts(block);
        // Guards against an action that does nothing: undo and redo would then appear to work
        // without having been tried.
        ASSERT_NE(after, before);
        // Exactly one step, so that one undo takes the user back over the whole action. Because
        // the loop ends with a redo, the stack is at its top again and the count is a valid start
        // for the next round.
        ASSERT_EQ(block->undoStack()->count(), steps + 1);
        EXPECT_TRUE(block->isWindowModified());
        block->undoStack()->undo();
        EXPECT_EQ(ShownTexts(block), before);
        block->undoStack()->redo();
        EXPECT_EQ(ShownTexts(block), after);
    }

    block->command1(0)->click();
    ui::NetworksWindow* networks = switcher.networksWindow();
    ASSERT_NE(networks, nullptr);
    // Reset stands last because it needs something to undo: the actions before it have ticked
    // boxes, shifted a level and changed a cell. On an untouched screen it might change nothing,
    // and the check that the shown texts differ would stop the test.
    const std::vector<std::pair<const char*, std::function<void()>>> networksActions = {
        {"check box", [&] { networks->check1(5)->click(); }},
        {"shift", [&] { networks->button(5, NetworksScreen::Button::Down)->click(); }},
        {"o button", [&] { networks->button(5, NetworksScreen::Button::Side1)->click(); }},
        {"cell",
         [&] {
             Type(networks->cell(CellColumn::W, 2), "4");
             QTest::mouseDClick(networks->cell(CellColumn::W, 2), Qt::LeftButton);
         }},
        {"level label", [&] { QTest::mouseClick(networks->label1(4), Qt::LeftButton); }},
        {"scale", [&] { QTest::mouseClick(networks->schaal(), Qt::LeftButton); }},
        {"reset", [&] { networks->command8()->click(); }},
    };
    for (const auto& [name, act] : networksActions) {
        SCOPED_TRACE(name);
        const QString before = ShownTexts(networks);
        const int steps = networks->undoStack()->count();
        act();
        const QString after = ShownTexts(networks);
        ASSERT_NE(after, before);
        // The networks window has an undo stack of its own; steps made on the block screen are not
        // counted here.
        ASSERT_EQ(networks->undoStack()->count(), steps + 1);
        networks->undoStack()->undo();
        EXPECT_EQ(ShownTexts(networks), before);
        networks->undoStack()->redo();
        EXPECT_EQ(ShownTexts(networks), after);
    }
}

// A number that does not fit its cell is shown smaller or as "###" with the
// full value in the tooltip; never with digits cut off.
TEST_F(BlockWindowTest, WideValuesAreNeverCut) {
    // Covers both signs and several lengths. The last value, 1000, is shorter again, so cells that
    // had to shrink or hide their text must also recover.
    for (const char* value : {"1000000", "100000000", "-100000000", "1000"}) {
        SCOPED_TRACE(value);
        Type(window.cell(kLeft, 4), value);  // roof height: house volume grows with it
        window.cell(kLeft, 5)->setFocus();
        for (int row = 1; row <= block::kRows; ++row) {
            ui::CellEdit* cell = window.cell(kLeft, row);
            const QString full = window.screen().CellText(kLeft, row);
            // The cell that holds the focus, row 5 here, is being edited and is left out; the
            // fitting rule is checked on the cells at rest.
            if (cell->hasFocus()) continue;
            if (cell->text() == "###") {
                // Only the start of the tooltip is compared, because a cell may have more to say
                // after the full value, such as a remark on its plausible range.
                EXPECT_TRUE(cell->toolTip().startsWith(full)) << row;
            } else {
                EXPECT_EQ(cell->text(), full) << row;
                // Measured with the cell's own font, since that is what shrinks. Equal text alone
                // would not show that the digits fit inside the frame.
                EXPECT_LE(QFontMetricsF(cell->font()).horizontalAdvance(full), cell->contentsRect().width()) << row;
            }
        }
    }
}

TEST_F(BlockWindowTest, FirstClickSelectsTheCellsText) {
    // Puts the focus elsewhere first, so the click below is the one that enters the cell.
    // Selecting on entry is what lets a user click and type at once.
    window.cell(kLeft, 20)->setFocus();
    QTest::mouseClick(window.cell(kLeft, 3), Qt::LeftButton);
    EXPECT_EQ(window.cell(kLeft, 3)->selectedText(), "2.00");
    QTest::keyClicks(window.cell(kLeft, 3), "4");
    // The key replaced the selection: the cell holds "4" and not a mix with the old "2.00". It is
    // still unformatted because nothing has been committed.
    EXPECT_EQ(window.cell(kLeft, 3)->text(), "4");
    // The Down key both moves to the next row and commits, as the formatted "4.00" in the row just
    // left shows.
    QTest::keyClick(window.cell(kLeft, 3), Qt::Key_Down);
    EXPECT_TRUE(window.cell(kLeft, 4)->hasFocus());
    EXPECT_EQ(window.cell(kLeft, 3)->text(), "4.00");
}

TEST_F(BlockWindowTest, NewAndOpenAskBeforeDroppingChanges) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gridvale");
    // Saved while the design still has 2 storeys, so the file can later prove that the change to 3
    // was dropped. The title takes the file's name without its ending.
    ASSERT_TRUE(window.SaveDesignAs(path));
    EXPECT_EQ(window.windowTitle(), "a[*] - Standaardverkaveling");
    Type(window.cell(kLeft, 3), "3");
    window.cell(kLeft, 4)->setFocus();
    EXPECT_TRUE(window.isWindowModified());
    // Replaces the question about unsaved changes, which would otherwise wait for a user. Cancel
    // must make NewDesign() return false and leave the edited value in place.
    window.askUnsaved = [] { return QMessageBox::Cancel; };
    EXPECT_FALSE(window.NewDesign());
    EXPECT_EQ(window.cell(kLeft, 3)->text(), "3.00");
    window.askUnsaved = [] { return QMessageBox::Discard; };
    // With Discard the file may be opened over the changed design. The order of the two calls
    // counts: MaySetDesignAside() is asked about the freshly opened design.
    ASSERT_TRUE(window.OpenDesign(path) && window.MaySetDesignAside());
    EXPECT_EQ(window.cell(kLeft, 3)->text(), "2.00");
    EXPECT_FALSE(window.isWindowModified());
    // The history belongs to the design that was dropped; undoing one of its steps in the opened
    // design would mix the two.
    EXPECT_EQ(window.undoStack()->count(), 0);
}

// A file changed since it was saved opens recalculated, which is not what
// the file holds: the window counts it as changed until it is saved.
TEST_F(BlockWindowTest, AChangedFileOpensRecalculatedAndUnsaved) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gridvale");
    ASSERT_TRUE(window.SaveDesignAs(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    ASSERT_TRUE(saved.contains("\"Won\": 34"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(saved).replace("\"Won\": 34", "\"Won\": 3400"));
    file.close();
    ASSERT_TRUE(window.OpenDesign(path));
    EXPECT_EQ(window.screen().Label("Won"), "34");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].find("do not follow from its cells"), std::string::npos);
    EXPECT_TRUE(window.isWindowModified());
    ASSERT_TRUE(window.SaveDesign());
    EXPECT_FALSE(window.isWindowModified());
    messages.messages.clear();
    ASSERT_TRUE(window.OpenDesign(path));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(window.isWindowModified());
}

}  // namespace

namespace {

// Both screens' windows saving into a folder of their own, their message
// boxes recorded.
class SaveButtons : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        switcher.Start();
        switcher.blockWindow()->setMessageSink(&blockMessages);
    }
    QTemporaryDir dir;
    ui::ScreenSwitcher switcher{dir.path()};
    screens::RecordingMessageSink blockMessages, networksMessages;
};

TEST_F(SaveButtons, ShareOneNumberingAndReportWhatWasWritten) {
    switcher.blockWindow()->command1(1)->click();
    switcher.blockWindow()->command1(0)->click();
    switcher.networksWindow()->setMessageSink(&networksMessages);
    switcher.networksWindow()->command7(1)->click();
    switcher.networksWindow()->command7(0)->click();
    switcher.blockWindow()->command1(1)->click();

    ASSERT_EQ(blockMessages.messages.size(), 2u);
    const std::string folder = QDir::toNativeSeparators(dir.path()).toStdString();
    EXPECT_EQ(blockMessages.messages[1], "03island.BMP and cumulative Allotments.xls saved in " + folder +
                                             ".\n"
                                             "For complete form: press Alt + PrtSc, open Word, press Ctrl + v.");
    ASSERT_EQ(networksMessages.messages.size(), 1u);
    EXPECT_EQ(networksMessages.messages[0], "02Gridvale.BMP saved in " + folder +
                                                ". \nFor complete form:Press Alt + PrtSc, open Word, press Ctrl + v.");
    for (const char* name : {"01island.BMP", "02Gridvale.BMP", "03island.BMP", "Allotments.xls"})
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name;
}

// A number another run took just before the window's save is passed over:
// the message names the number the bitmap got, as on the command line.
TEST_F(SaveButtons, NumberTakenMeanwhileIsPassedOver) {
    RivalSaves rival;
    const files::UseFileSystem use(rival);
    rival.rivals = 1;
    switcher.blockWindow()->command1(1)->click();
    switcher.blockWindow()->command1(0)->click();
    switcher.networksWindow()->setMessageSink(&networksMessages);
    rival.rivals = 1;
    switcher.networksWindow()->command7(1)->click();

    ASSERT_EQ(blockMessages.messages.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(blockMessages.messages[0]).startsWith("02island.BMP and cumulative"))
        << blockMessages.messages[0];
    ASSERT_EQ(networksMessages.messages.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(networksMessages.messages[0]).startsWith("04Gridvale.BMP saved"))
        << networksMessages.messages[0];
    EXPECT_TRUE(ReadAll(dir.filePath("Allotments.xls")).startsWith("02island\r\n"));
    for (const char* name : {"01island.BMP", "03Gridvale.BMP"}) EXPECT_EQ(ReadAll(dir.filePath(name)), "rival") << name;
}

}  // namespace

namespace {

TEST(NormsDialogTest, ReadsTheTargetsAndRefusesWhatIsNoNumber) {
    const screens::NumberText numbers(QLocale::c());
    block::Norms norms;
    norms.Set("fsi", {std::nullopt, 0.5});
    ui::NormsDialog dialog(norms, numbers);
    EXPECT_EQ(dialog.maxField("fsi")->text(), "0.5");
    QStringList captions;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) captions << label->text();
    for (const char* caption : {"Number of houses", "Density (houses/ha)", "Share of green (%)", "Share paved (%)"})
        EXPECT_TRUE(captions.contains(caption)) << caption << " in " << captions.join(" | ").toStdString();
    for (const char* key : {"Won", "dichtheid", "parkeerplaatsengemiddeld", "(% sale/pavement/green)"})
        EXPECT_FALSE(captions.join(" ").contains(key)) << key;
    dialog.minField("dichtheid")->setText("50");
    dialog.maxField("gsi")->setText("0.4");
    ASSERT_TRUE(dialog.Read().ok()) << dialog.Read().message();
    ASSERT_NE(dialog.norms().Find("dichtheid"), nullptr);
    EXPECT_EQ(dialog.norms().Find("dichtheid")->min, std::optional<double>(50));
    EXPECT_EQ(dialog.norms().Find("gsi")->max, std::optional<double>(0.4));
    EXPECT_EQ(dialog.norms().Find("osr"), nullptr);
    // A balance figure takes a target too, named by its caption and unit.
    EXPECT_TRUE(captions.contains("Land balance (EUR)")) << captions.join(" | ").toStdString();
    dialog.minField("landBalance")->setText("0");
    ASSERT_TRUE(dialog.Read().ok());
    ASSERT_NE(dialog.norms().Find("landBalance"), nullptr);
    EXPECT_EQ(dialog.norms().Find("landBalance")->min, std::optional<double>(0));
    dialog.minField("landBalance")->clear();

    dialog.maxField("gsi")->setText("much");
    const status::Status refused = dialog.Read();
    const QString why = ui::ShownStatus(refused);
    EXPECT_FALSE(refused.ok());
    // The figure by its caption, not its key.
    EXPECT_TRUE(why.contains("Ground space index (GSI)") && why.contains("much")) << why.toStdString();
    dialog.maxField("gsi")->setText("0.4");
    dialog.minField("gsi")->setText("0.9");
    EXPECT_FALSE(dialog.Read().ok());
    // A refused read keeps the targets the dialog had.
    EXPECT_EQ(dialog.norms().Find("gsi")->max, std::optional<double>(0.4));
}

// Beside each target the design's value, and whether it meets the target
// as typed, by a mark and a word as well as colour; money in thousands.
TEST(NormsDialogTest, SaysPassOrFailWhileTheTargetIsTyped) {
    const screens::NumberText numbers(QLocale(QLocale::Dutch, QLocale::Netherlands));
    block::Norms norms;
    norms.Set("landBalance", {1e6, std::nullopt});
    const std::map<std::string, double> values = {{"fsi", 0.68}, {"landBalance", 1218000}};
    ui::NormsDialog dialog(norms, numbers, nullptr, [&](const std::string& key) -> std::optional<double> {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    });
    EXPECT_EQ(dialog.minField("landBalance")->text(), "1.000.000");
    EXPECT_EQ(dialog.valueLabel("landBalance")->text(), "1.218.000");
    EXPECT_EQ(dialog.verdictLabel("landBalance")->text(), "\u2713 pass");
    EXPECT_EQ(dialog.valueLabel("fsi")->text(), "0,68");
    EXPECT_EQ(dialog.verdictLabel("fsi")->text(), "");
    struct Case {
        const char* min;
        const char* max;
        const char* verdict;
    };
    const Case cases[] = {
        {"", "0,5", "\u2717 fail"},
        {"", "0,7", "\u2713 pass"},
        {"0,7", "", "\u2717 fail"},
        {"0,5", "0,7", "\u2713 pass"},
        {"much", "0,7", ""},  // no verdict on a bound that is no number
        {"", "", ""},
    };
    for (const Case& c : cases) {
        dialog.minField("fsi")->setText(c.min);
        dialog.maxField("fsi")->setText(c.max);
        EXPECT_EQ(dialog.verdictLabel("fsi")->text(), QString::fromUtf8(c.verdict)) << c.min << ":" << c.max;
    }
    // No value, no verdict; and a grouped money bound is read as typed.
    dialog.minField("dichtheid")->setText("10");
    EXPECT_EQ(dialog.verdictLabel("dichtheid")->text(), "");
    dialog.minField("landBalance")->setText("1.500.000");
    EXPECT_EQ(dialog.verdictLabel("landBalance")->text(), "\u2717 fail");
    ASSERT_TRUE(dialog.Read().ok());
    EXPECT_EQ(dialog.norms().Find("landBalance")->min, std::optional<double>(1.5e6));
}

// What a planner compares: the figures in the report's order with their
// units, counts whole and money in thousands, each norm with a word and a
// mark, the inputs that differ, which way the difference goes; the model's
// own values behind More, and no figure twice.
TEST(CompareDialogTest, ShowsWhatAPlannerCompares) {
    QTemporaryDir dir;
    const screens::NumberText numbers(QLocale(QLocale::Dutch, QLocale::Netherlands));
    screens::RecordingMessageSink messages;
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
    balance::Prices prices;
    prices.lotPrice = 450;
    screen.SetPrices(prices);
    screen.SetNorm({"fsi", {std::nullopt, 0.7}});
    const screens::Design current = screen.CurrentDesign();
    EXPECT_TRUE(screen.SetCellText(kLeft, 3, "3").ok());
    ASSERT_TRUE(screen.LostFocus(kLeft, 3).ok());
    ASSERT_TRUE(screen.SaveDesignAs(dir.filePath("three.gridvale")).ok());
    const double houses = screen.Model().totalHouses;
    ASSERT_GT(houses, 34);

    ui::CompareDialog dialog(current, numbers);
    const QStringList failures = dialog.AddFiles({dir.filePath("three.gridvale"), dir.filePath("missing.gridvale")});
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("missing.gridvale"));
    QTableWidget* table = dialog.table();
    QStringList heads;
    for (int column = 0; column < table->columnCount(); ++column) heads << table->horizontalHeaderItem(column)->text();
    // Both designs by their names, and the difference says which way it goes.
    EXPECT_EQ(heads, (QStringList{"", "A: This design", "B: three", "B \u2212 A"}));

    const QStringList rows = dialog.ShownRows();
    ASSERT_GT(rows.size(), 8);
    EXPECT_EQ(rows.mid(0, 5), (QStringList{"Figures", "Surface, width (m)", "Surface, length (m)", "Surface (ha)",
                                           "Number of houses"}));
    auto line = [&](const QString& caption) {
        QStringList cells;
        for (int row = 0; row < table->rowCount(); ++row)
            if (!table->isRowHidden(row) && table->item(row, 0)->text() == caption)
                for (int column = 1; column < table->columnCount(); ++column)
                    cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        return cells;
    };
    EXPECT_EQ(line("Number of houses"),
              (QStringList{"34", numbers.Whole(houses), "+" + numbers.Whole(houses - 34)}));
    EXPECT_EQ(line("Revenue from lots (EUR)"), (QStringList{"1.530.000", "1.530.000", "0"}));
    EXPECT_EQ(line("Number of storeys, left"), (QStringList{"2,00", "3,00", "+1,00"}));
    // Pass and fail in words and marks, not by colour alone.
    const qsizetype norms = rows.indexOf("Norms");
    ASSERT_GT(norms, 0);
    EXPECT_EQ(rows[norms + 1], "Norm: Floor space index (FSI)");
    EXPECT_EQ(line("Norm: Floor space index (FSI)"),
              (QStringList{"\u2713 pass, target at most 0,7", "\u2717 fail, target at most 0,7", ""}));
    for (const char* internal : {"Drawing scale factor", "Kerb left past the parking, left (m)", "Mesh length (m)",
                                 "Houses in all", "Cost of paving (EUR)"})
        EXPECT_FALSE(rows.contains(internal)) << internal;

    // The rest behind More; still no figure twice.
    dialog.more()->setChecked(true);
    const QStringList all = dialog.ShownRows();
    for (const char* more : {"More figures", "Drawing scale factor", "Houses per lot, left", "Cost of paving (EUR)"})
        EXPECT_TRUE(all.contains(more)) << more;
    EXPECT_EQ(line("Houses per lot, left"), (QStringList{"1", "2", "+1"}));
    for (const char* twice : {"Houses in all", "Mesh length (m)", "Mesh width (m)", "Block surface (ha)"})
        EXPECT_FALSE(all.contains(twice)) << twice;
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    dialog.more()->setChecked(false);
    EXPECT_EQ(dialog.ShownRows(), rows);
}

// The design of a compare test: the screen at start-up, and the same with
// houses a metre wider on the left saved beside it.
struct ComparedDesigns {
    QTemporaryDir dir;
    const screens::NumberText numbers{QLocale::c()};
    screens::RecordingMessageSink messages;
    screens::BlockScreen screen{messages, numbers};
    screens::Design current;
    screens::Design wide;
    ComparedDesigns() {
        screen.Load();
        current = screen.CurrentDesign();
        current.name = QStringLiteral("east3");
        EXPECT_TRUE(screen.SetCellText(kLeft, 5, "6").ok());
        EXPECT_TRUE(screen.LostFocus(kLeft, 5).ok());
        EXPECT_TRUE(screen.SaveDesignAs(dir.filePath("wide.gridvale")).ok());
        wide = screen.CurrentDesign();
    }
};

TEST(CompareDialogTest, ExportsEveryFigureUnderItsKeyBesideTheDesign) {
    ComparedDesigns designs;
    ui::CompareDialog dialog(designs.current, designs.numbers, designs.dir.filePath("east3.gridvale"));
    ASSERT_TRUE(dialog.AddFiles({designs.dir.filePath("wide.gridvale")}).isEmpty());
    QString offered;
    dialog.SetFileChooser([&](const QString& start) {
        offered = start;
        return designs.dir.filePath("out");
    });
    const status::Status written = dialog.ExportCsv();
    ASSERT_TRUE(written.ok()) << written.message();
    // Offered beside the design, under its name.
    EXPECT_EQ(QFileInfo(offered).absolutePath(), QFileInfo(designs.dir.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(offered).fileName().startsWith("east3")) << offered.toStdString();
    EXPECT_TRUE(offered.endsWith(".csv"));

    QFile file(designs.dir.filePath("out.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0], "name,east3,wide.gridvale,difference wide.gridvale");
    EXPECT_EQ(lines[1], "W(5),5,6,1");
    EXPECT_EQ(lines.back(), "");
    // Every figure row holds each design's own value of that key.
    int figures = 0;
    for (const QString& line : lines.mid(2, lines.size() - 3)) {
        const QStringList fields = line.split(',');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        const auto a = block::BlockValueOf(designs.current.model, designs.current.prices, fields[0].toStdString());
        const auto b = block::BlockValueOf(designs.wide.model, designs.wide.prices, fields[0].toStdString());
        if (!a) continue;  // a summary or density figure: its value has no model member
        ++figures;
        for (const auto& [field, value] : {std::pair{fields[1], *a}, std::pair{fields[2], *b}}) {
            if (std::isfinite(value))
                EXPECT_EQ(field.toDouble(), value) << line.toStdString();
            else
                EXPECT_TRUE(field.isEmpty()) << line.toStdString();
        }
    }
    EXPECT_GT(figures, 20);

    // A folder that is not there: the file is named, and nothing is left.
    dialog.SetFileChooser([&](const QString&) { return designs.dir.filePath("gone/out.csv"); });
    const status::Status refused = dialog.ExportCsv();
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(ui::ShownStatus(refused).contains("out.csv")) << ui::ShownStatus(refused).toStdString();
    EXPECT_FALSE(QFileInfo::exists(designs.dir.filePath("gone")));
    // Cancelled: no file, no failure.
    dialog.SetFileChooser([](const QString&) { return QString(); });
    EXPECT_TRUE(dialog.ExportCsv().ok());
}

TEST(CompareDialogTest, CopiesTheTableOrTheSelectionAsShown) {
    ComparedDesigns designs;
    ui::CompareDialog dialog(designs.current, designs.numbers);
    ASSERT_TRUE(dialog.AddFiles({designs.dir.filePath("wide.gridvale")}).isEmpty());
    QTableWidget* table = dialog.table();

    QStringList lines = dialog.CopyText().split('\n');
    ASSERT_EQ(lines.takeLast(), "");
    // The rows shown; those behind More stay out.
    ASSERT_EQ(lines.size(), dialog.ShownRows().size() + 1);
    EXPECT_EQ(lines[0], "\tA: east3\tB: wide\tB \u2212 A");
    EXPECT_TRUE(lines.contains("House width(m), left\t5.00\t6.00\t+1.00")) << lines.join('\n').toStdString();
    for (const QString& line : lines) EXPECT_EQ(line.count('\t'), table->columnCount() - 1) << line.toStdString();

    // Two rows of the last two columns, away from the head: just those cells.
    table->setRangeSelected(QTableWidgetSelectionRange(2, 2, 3, 3), true);
    EXPECT_EQ(dialog.CopyText(), table->item(2, 2)->text() + '\t' + table->item(2, 3)->text() + '\n' +
                                     table->item(3, 2)->text() + '\t' + table->item(3, 3)->text() + '\n');
    // The copy key of the table copies the same.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), dialog.CopyText());
}

}  // namespace

namespace {

// A chart window over a block screen as at start-up.
class ChartWindowTest : public ::testing::Test {
protected:
    // These initialisers run in the order of declaration, and the order is needed: the screen
    // takes the number format and the sink, and the chart takes the loaded screen.
    const screens::NumberText numbers{QLocale::c()};
    screens::RecordingMessageSink messages;
    screens::BlockScreen screen{messages, numbers};
    // Loaded before the window is made, which draws the screen's design.
    const bool loaded = (screen.Load(), true);
    // Made without a parent, so the fixture alone owns it. No block window stands between screen
    // and chart, so tests have to call DesignChanged() after an edit.
    ui::ChartWindow chart{screen, nullptr};
};

TEST_F(ChartWindowTest, FollowsTheDesignAndShowsTheVariantsOfATable) {
    const double gsiBefore = chart.Data().design->gsi;
    EXPECT_DOUBLE_EQ(gsiBefore, block::DensityFiguresOf(screen.Model()).gsi);

    // Three storeys on the left: the same ground, more floor space.
    EXPECT_TRUE(screen.SetCellText(kLeft, 3, QStringLiteral("3")).ok());
    ASSERT_TRUE(screen.LostFocus(kLeft, 3).ok());
    chart.DesignChanged();
    EXPECT_DOUBLE_EQ(chart.Data().design->fsi, block::DensityFiguresOf(screen.Model()).fsi);
    EXPECT_GT(chart.Data().design->fsi, block::DensityFiguresOf(screen.Model()).gsi);

    QTemporaryDir dir;
    const QString table = dir.filePath("variants.csv");
    {
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("W5,gsi,fsi,norm:fsi,refused\r\n4,0.3,1.1,pass,\r\n5,0.35,0.9,fail,\r\n");
    }
    const std::size_t shapesBefore = chart.Chart().Shapes().size();
    chart.SetFileChooser([&] { return table; });
    QTest::mouseClick(chart.findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly), Qt::LeftButton);
    ASSERT_EQ(chart.Data().cloud.size(), 2u);
    EXPECT_GT(chart.Chart().Shapes().size(), shapesBefore);
    EXPECT_TRUE(chart.StatusText().contains("variants.csv"));

    // A bad table is said and changes nothing.
    chart.AddVariants(dir.filePath("missing.csv"));
    EXPECT_TRUE(chart.StatusText().contains("missing.csv"));
    EXPECT_EQ(chart.Data().cloud.size(), 2u);

    chart.ClearVariants();
    EXPECT_TRUE(chart.Data().cloud.empty());
    EXPECT_EQ(chart.Chart().Shapes().size(), shapesBefore);
}

// The window's chart hatches where the design's norms are broken once
// they are set, and drops the zones with the norms.
TEST_F(ChartWindowTest, ShowsTheZonesOfTheDesignsNorms) {
    auto zones = [this] {
        return std::count_if(chart.Chart().Shapes().begin(), chart.Chart().Shapes().end(),
                             [](const canvas::Shape& s) { return s.layer == chart::kNormZoneLayer; });
    };
    const std::size_t plain = chart.Chart().Shapes().size();
    EXPECT_EQ(zones(), 0);
    block::Norms norms;
    norms.Set("gsi", {std::nullopt, 0.25});
    screen.SetNorms(norms);
    chart.DesignChanged();
    EXPECT_GT(zones(), 0);
    const chart::ChartArea area = chart::ChartAreaFor(chart.Data());
    EXPECT_TRUE(std::any_of(chart.Chart().Shapes().begin(), chart.Chart().Shapes().end(), [&](const canvas::Shape& s) {
        return s.colour == chart::kNormEdgeColour && s.kind == canvas::Shape::Kind::Line &&
               std::abs(s.x1 - area.X(0.25)) < 1e-9 && std::abs(s.x2 - area.X(0.25)) < 1e-9;
    }));
    // The window says the legend in its language, and so does the chart
    // its export writes: a drawing is for people.
    auto texts = [](const canvas::Canvas& c) {
        std::vector<std::string> found;
        for (const canvas::Shape& s : c.Shapes())
            if (s.kind == canvas::Shape::Kind::Text) found.push_back(s.text);
        return found;
    };
    ui::InstallTranslations("nl");
    const std::string dutch = ui::Shown(chart::kNormZoneLegend).toStdString();
    chart.DesignChanged();
    const std::vector<std::string> shown = texts(chart.Shown());
    const std::vector<std::string> drawn = texts(chart.Chart());
    ui::InstallTranslations("");
    EXPECT_NE(dutch, chart::kNormZoneLegend);
    EXPECT_NE(std::find(shown.begin(), shown.end(), dutch), shown.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), dutch), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), chart::kNormZoneLegend), drawn.end());

    screen.SetNorms({});
    chart.DesignChanged();
    EXPECT_EQ(zones(), 0);
    EXPECT_EQ(chart.Chart().Shapes().size(), plain);
}

TEST_F(ChartWindowTest, StaysSmallAtHugeFiguresAndSaysWhatItLeavesOff) {
    const std::size_t ordinary = chart.Chart().Shapes().size();
    EXPECT_TRUE(chart.Note()->isHidden());

    // The largest number of storeys a cell takes, redrawn as it is typed.
    EXPECT_TRUE(screen.SetCellText(kLeft, 3, QStringLiteral("1000000000")).ok());
    ASSERT_TRUE(screen.LostFocus(kLeft, 3).ok());
    chart.DesignChanged();
    EXPECT_GT(chart.Data().design->fsi, 1e7);
    EXPECT_LE(chart.Chart().Shapes().size(), ordinary + 10);

    QTemporaryDir dir;
    const QString table = dir.filePath("variants.csv");
    WriteAll(table, "gsi,fsi\n0.5,inf\nnan,0.2\n0.3,1.0\n");
    chart.AddVariants(table);
    EXPECT_FALSE(chart.Note()->isHidden());
    EXPECT_TRUE(chart.Note()->text().endsWith(": 2")) << chart.Note()->text().toStdString();
    EXPECT_TRUE(chart.StatusText().startsWith("1 variants")) << chart.StatusText().toStdString();

    // A pipe is refused without waiting for a writer, and changes nothing.
    const QString pipe = dir.filePath("pipe.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const PipeCloser closer(pipe);
    chart.AddVariants(pipe);
    EXPECT_TRUE(chart.StatusText().contains("pipe.csv: it is not a regular file")) << chart.StatusText().toStdString();
    EXPECT_EQ(chart.Data().cloud.size(), 3u);

    chart.ClearVariants();
    EXPECT_TRUE(chart.Note()->isHidden());
}

}  // namespace

namespace {

TEST_F(BlockWindowTest, ExportMenuWritesEveryFormatAndSaysOnlyFailures) {
    auto* button = window.findChild<ui::ExportButton*>();
    ASSERT_NE(button, nullptr);
    QTemporaryDir dir;
    QString answer;
    QString startPath;
    QStringList failures;
    int paperAsked = 0;
    // The callbacks stand for the file dialog, the paper dialog and the report of a failure. They
    // capture by reference, so changing the answer later changes what the next export is told. No
    // resolution callback is given, and PNG is still written.
    button->SetDialogs(
        [&](const QString&, const QString& start, const QString&) {
            startPath = start;
            return answer;
        },
        [&] {
            ++paperAsked;
            return std::optional<render::ExportOptions>(render::ExportOptions{render::Paper::A3, true});
        },
        [&](const status::Message& message) { failures.append(QString::fromStdString(message.English())); });

    // The menu bar's entries are the button's.
    for (const char* ending : {"pdf", "svg", "png", "dxf"}) {
        auto* action = window.findChild<QAction*>(QStringLiteral("export-%1").arg(ending));
        ASSERT_NE(action, nullptr) << ending;
        // Given without an ending on purpose: the export has to add the one that belongs to the
        // format.
        answer = dir.filePath(QStringLiteral("plan"));
        action->trigger();
        const QString written = dir.filePath(QStringLiteral("plan.%1").arg(ending));
        // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a
        // missing and an almost empty file.
        EXPECT_GT(QFileInfo(written).size(), 100) << ending;
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    // Four exports but one question, since the other formats do not ask for paper. The width
    // checked below follows from the answer: A3 is 420 mm long, and 420 / 25.4 x 72 is 1190.6
    // points, rounded to 1191.
    EXPECT_EQ(paperAsked, 1);
    // On the paper chosen: A3 on its side is 1191 x 842 points.
    EXPECT_TRUE(ReadAll(dir.filePath("plan.pdf")).contains("/MediaBox [0 0 1191"));
    // The dialog opens where the last export went.
    EXPECT_EQ(QFileInfo(startPath).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());

    // A folder in the way: said, naming the file, and nothing written.
    ASSERT_TRUE(QDir(dir.path()).mkdir("busy.svg"));
    answer = dir.filePath("busy.svg");
    button->Export("svg");
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("busy.svg")) << failures[0].toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("busy.svg")).isDir());

    // Cancelled: nothing said, nothing written.
    answer.clear();
    button->Export("png");
    // Still the one failure from before: an empty answer means the user cancelled, which is not an
    // error to report.
    EXPECT_EQ(failures.size(), 1);
}

}  // namespace

namespace {

TEST_F(BlockWindowTest, RowCaptionsAndTheLegendAreShownWhole) {
    int captions = 0;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        // Recognises a row caption by two digits and a space, as in "05 text". The length is
        // tested first so that the three characters may be read.
        const bool rowCaption = text.size() > 3 && text[0].isDigit() && text[1].isDigit() && text[2] == ' ';
        if (!rowCaption && text != "fill in, dubbleclick" && text != "is calculated") continue;
        // Counting guards the loop itself: if the captions changed their form, none would be
        // measured and the test would pass without checking anything. One per row and the two
        // legend texts are expected.
        ++captions;
        EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(text), label->contentsRect().width())
            << text.toStdString();
    }
    EXPECT_EQ(captions, block::kRows + 2);
    // The page's buttons and labels take the page's small font, not the
    // application's: the layout's sizes were made for it.
    const QWidget* page = window.command1(1)->parentWidget();
    EXPECT_EQ(window.command1(1)->font().pointSizeF(), page->font().pointSizeF());
    EXPECT_EQ(window.summaryLabel("Won")->font().pointSizeF(), page->font().pointSizeF());
}

}  // namespace

namespace {

// Whether every level caption of the networks window shows its words whole.
void ExpectLevelCaptionsWhole(const ui::NetworksWindow& window, const char* when) {
    // Levels are numbered from 1. The label's own font and inner width are used, so a change of
    // either one is covered; the failure text adds the moment and the caption.
    for (int n = 1; n <= networks::kLevelCount; ++n) {
        const QLabel* label = window.label1(n);
        EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
            << when << ": " << label->text().toStdString();
    }
}

TEST(NetworksWindowCaptions, LevelCaptionsStayWholeAsTheyChange) {
    const screens::NumberText numbers(QLocale::c());
    // Made directly and not through the switcher, so the captions are tested without a block
    // screen feeding the window.
    ui::NetworksWindow window(numbers);
    window.show();
    ExpectLevelCaptionsWhole(window, "at start");
    EXPECT_EQ(window.schaal()->font().pointSizeF(), window.schaal()->parentWidget()->font().pointSizeF());
    // Clicking the scale label walks through the scales; the captions
    // follow the scale's levels.
    const QString first = window.label1(2)->text();
    // Six clicks have to end where the walk began, which the last check confirms through level 2's
    // caption. If scales are added or removed, this number may have to change with them.
    for (int click = 0; click < 6; ++click) {
        QTest::mouseClick(window.schaal(), Qt::LeftButton);
        ExpectLevelCaptionsWhole(window, "after a scale click");
    }
    EXPECT_EQ(window.label1(2)->text(), first);
}

}  // namespace

namespace {

TEST_F(BlockWindowTest, ChartFollowsTheDesignWhetherOpenOrReopened) {
    QAction* open = nullptr;
    // Found by its Ctrl+D shortcut, so the test follows the key a user presses. The action must
    // exist before it can be triggered below.
    for (QAction* action : window.findChildren<QAction*>())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_D)) open = action;
    ASSERT_NE(open, nullptr);
    open->trigger();
    // The chart is looked up as a child of the block window and exists only after the action has
    // run.
    auto* chart = window.findChild<ui::ChartWindow*>();
    ASSERT_NE(chart, nullptr);
    // Calculated from the model at each call, so it gives the expected figure for whatever has
    // been committed by then.
    const auto fsi = [this] { return block::DensityFiguresOf(window.screen().Model()).fsi; };

    Type(window.cell(kLeft, 3), "3");
    window.cell(kLeft, 4)->setFocus();
    // No call to DesignChanged() here: the block window itself has to pass a committed edit on to
    // the open chart.
    EXPECT_DOUBLE_EQ(chart->Data().design->fsi, fsi());

    // Closed, it is drawn again when it is shown.
    chart->close();
    Type(window.cell(kLeft, 3), "4");
    window.cell(kLeft, 4)->setFocus();
    // The same action shows the closed chart again. The pointer from before is used afterwards, so
    // closing must hide the window and not delete it, and showing it must bring in the edit made
    // meanwhile.
    open->trigger();
    EXPECT_TRUE(chart->isVisible());
    EXPECT_DOUBLE_EQ(chart->Data().design->fsi, fsi());
}

// Opens the window of type W by the block window's shortcut, then closes
// it with Esc, Ctrl+W and the desktop's key for closing in turn: each
// closes it, and only it. Gives the action that opens it, or null.
template <typename W>
QAction* ExpectClosesWithItsKeys(ui::BlockWindow& window, const QKeySequence& shortcut) {
    QAction* open = nullptr;
    for (QAction* action : window.findChildren<QAction*>())
        if (action->shortcut() == shortcut) open = action;
    EXPECT_NE(open, nullptr);
    if (!open) return nullptr;
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    keys += QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& key : keys) {
        open->trigger();
        auto* shown = window.findChild<W*>();
        EXPECT_NE(shown, nullptr);
        if (!shown) return nullptr;
        shown->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([shown] { return QApplication::activeWindow() == shown; }));
        QTest::keySequence(shown, key);
        EXPECT_FALSE(shown->isVisible()) << key.toString().toStdString();
        EXPECT_TRUE(window.isVisible());
    }
    return open;
}

// The 3D view closes with the same keys, and only itself.
TEST_F(BlockWindowTest, ThreeDViewClosesWithItsKeys) {
    ExpectClosesWithItsKeys<ui::MassingWindow>(window, QKeySequence(Qt::CTRL | Qt::Key_3));
}

// Esc, Ctrl+W and the desktop's key for closing close the chart, and only
// the chart; its zoom shows and follows the keys that zoom it.
TEST_F(BlockWindowTest, ChartClosesWithItsKeysAndShowsItsZoom) {
    QAction* open = ExpectClosesWithItsKeys<ui::ChartWindow>(window, QKeySequence(Qt::CTRL | Qt::Key_D));
    ASSERT_NE(open, nullptr);
    open->trigger();
    auto* chart = window.findChild<ui::ChartWindow*>();
    auto* view = chart->findChild<ui::PlanView*>();
    ASSERT_NE(view, nullptr);
    chart->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([chart] { return QApplication::activeWindow() == chart; }));
    const QString fitted = view->ZoomText();
    ASSERT_TRUE(fitted.startsWith("Zoom "));
    QTest::keySequence(chart, QKeySequence::ZoomIn);
    EXPECT_NE(view->ZoomText(), fitted);
    QTest::keySequence(chart, QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(view->ZoomText(), fitted);
}

}  // namespace

namespace {

// An export offers the design's name in the design file's folder; a design
// without a file is offered in the folder last exported to.
TEST_F(BlockWindowTest, ExportSuggestsTheDesignsNameAndFolder) {
    auto* button = window.findChild<ui::ExportButton*>();
    ASSERT_NE(button, nullptr);
    QTemporaryDir exports, designs;
    QString offered;
    // Records the path offered and answers with a file in another folder, so the next suggestion
    // can be seen to follow the last export.
    button->SetDialogs(
        [&](const QString&, const QString& start, const QString&) {
            offered = start;
            return QDir(exports.path()).filePath("first.svg");
        },
        [] { return std::optional<render::ExportOptions>(render::ExportOptions{}); }, [](const status::Message&) {});
    button->Export("svg");
    EXPECT_EQ(QFileInfo(offered).fileName(), "Untitled.svg");
    // The design still has no file, so the folder of the export just made is the best one known.
    EXPECT_EQ(QFileInfo(button->SuggestedPath("png")).absolutePath(), QFileInfo(exports.path()).absoluteFilePath());

    struct Case {
        const char* name;  // set after the design is saved; nullptr keeps the file's
        const char* ending;
        const char* offered;
    };
    // From here on the design's own folder has to win over the last export folder, which still
    // points elsewhere.
    ASSERT_TRUE(window.SaveDesignAs(QDir(designs.path()).filePath("Oost.gridvale")));
    // The name becomes a file name: the slash, which would otherwise point into a folder, turns
    // into a dash, and the leading dots, which would hide the file on Unix, are dropped. The case
    // without a name comes first because a name once set stays for the following cases.
    for (const Case& c : {Case{nullptr, "pdf", "Oost.pdf"}, Case{"Oost / fase 2", "dxf", "Oost - fase 2.dxf"},
                          Case{"..verborgen", "png", "verborgen.png"}}) {
        if (c.name != nullptr) window.screen().SetDesignName(QString::fromUtf8(c.name));
        EXPECT_EQ(button->SuggestedPath(c.ending), QDir(designs.path()).filePath(c.offered)) << c.offered;
    }
}

// PNG asks for its resolution, offering 300 dpi, and is written at the one
// chosen; cancelling it writes nothing.
TEST_F(BlockWindowTest, PngExportAsksForItsResolution) {
    auto* button = window.findChild<ui::ExportButton*>();
    ASSERT_NE(button, nullptr);
    QTemporaryDir dir;
    std::vector<int> offered;
    std::optional<int> answer = 150;
    // The paper callback returns nothing, which counts as cancelled where paper is asked for. That
    // the PNG is written anyway shows it depends only on the file and the resolution.
    button->SetDialogs([&](const QString&, const QString&, const QString&) { return dir.filePath("plan.png"); },
                       [] { return std::optional<render::ExportOptions>(); }, [](const status::Message&) {},
                       [&](int suggested) {
                           offered.push_back(suggested);
                           return answer;
                       });
    button->Export("png");
    // Checks two things at once: the question came exactly once, and it offered the default. The
    // vector holds a single element with that value.
    ASSERT_EQ(offered, std::vector<int>{render::kDefaultDpi});
    const QImage image(dir.filePath("plan.png"));
    ASSERT_FALSE(image.isNull());
    // PNG stores resolution in whole dots per metre. 150 dpi is 150 / 0.0254 = 5905.5, so a
    // difference of up to 1 is rounding.
    EXPECT_NEAR(image.dotsPerMeterX(), 150 / 0.0254, 1);
    // A width of the sheet's paper at 150 dpi.
    const screens::DrawingInfo info = screens::BlockDrawingInfo(window.screen());
    // The sheet's size on the canvas times the paper length per canvas unit gives millimetres. At
    // 25.4 mm to the inch, a sheet 254 mm wide would need 1500 pixels at 150 dpi.
    const QSizeF paper = render::MakeSheet(window.screen().Picture1(), info).size * render::PaperPerCanvas(info);
    EXPECT_EQ(image.width(), std::lround(paper.width() * 150 / 25.4));

    // An empty answer cancels. The question is still asked a second time, but the picture already
    // there must stay.
    answer.reset();
    button->Export("png");
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(QImage(dir.filePath("plan.png")).dotsPerMeterX(), image.dotsPerMeterX());
    // Removing the picture first makes the check strict: an unchanged file could also have been
    // rewritten with the same contents, but a missing one cannot reappear unless something was
    // written.
    ASSERT_TRUE(QFile::remove(dir.filePath("plan.png")));
    button->Export("png");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("plan.png")));
}

// A PDF whose paper cannot hold the plan asks whether to take the paper
// that can; a scale that would fit is only named, since the screen's
// scale is the user's to switch. Nothing is written unless taken.
TEST_F(BlockWindowTest, PdfWhosePaperCannotHoldThePlanAsksForOneThatCan) {
    auto* button = window.findChild<ui::ExportButton*>();
    ASSERT_NE(button, nullptr);
    screens::BlockScreen& screen = window.screen();
    for (const auto& [side, row, text] :
         {std::tuple{block::kLeft, block::kHouseWidth, "2"}, std::tuple{block::kRight, block::kHouseWidth, "2"},
          std::tuple{block::kLeft, block::kLots, "230"}}) {
        ASSERT_TRUE(screen.SetCellText(side, row, QString::fromLatin1(text)).ok());
        ASSERT_TRUE(screen.LostFocus(side, row).ok());
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("long.pdf");
    QStringList failures, questions;
    bool take = false;
    button->SetDialogs(
        [&](const QString&, const QString&, const QString&) { return pdf; },
        [] { return std::optional<render::ExportOptions>(render::ExportOptions{}); },
        [&](const status::Message& message) { failures.append(QString::fromStdString(message.English())); });
    button->SetQuestion([&](const QString& question) {
        questions.append(question);
        return take;
    });

    // At 1 : 1000 no paper holds it: the scale that would is named.
    button->Export("pdf");
    EXPECT_TRUE(questions.isEmpty()) << questions.join('\n').toStdString();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("at 1 : 2500 it fits on A3 portrait")) << failures[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // At 1 : 2500, A3 does: asked, declined, nothing; taken, written on A3.
    screen.ClickScale();
    button->Export("pdf");
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("it fits on A3 portrait")) << questions[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    take = true;
    button->Export("pdf");
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(failures.size(), 1) << failures.join('\n').toStdString();
    // A3 upright is 842 x 1191 points.
    EXPECT_TRUE(ReadAll(pdf).contains("/MediaBox [0 0 842.000000 1191.000000]"));
}

// The networks PDF carries the name of the design its block is.
TEST_F(SwitcherTest, NetworksPdfIsTitledWithTheBlocksDesign) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
    QTemporaryDir designs;
    switcher.blockWindow()->screen().SetDesignName(QStringLiteral("West fase 1"));
    switcher.blockWindow()->command1(0)->click();
    auto* button = switcher.networksWindow()->findChild<ui::ExportButton*>();
    ASSERT_NE(button, nullptr);
    const QString pdf = QDir(designs.path()).filePath("n.pdf");
    button->SetDialogs([&](const QString&, const QString&, const QString&) { return pdf; },
                       [] { return std::optional<render::ExportOptions>(render::ExportOptions{}); },
                       [](const status::Message&) {});
    button->Export("pdf");
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Title:\\s+West fase 1\\n"))) << text.toStdString();
}

TEST_F(SwitcherTest, NetworksExportSuggestsTheBlocksDesign) {
    QTemporaryDir designs;
    // Saved through the block window; the networks window has no design file of its own and takes
    // both name and folder from the block's.
    ASSERT_TRUE(switcher.blockWindow()->SaveDesignAs(QDir(designs.path()).filePath("West.gridvale")));
    switcher.blockWindow()->command1(0)->click();
    auto* button = switcher.networksWindow()->findChild<ui::ExportButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->SuggestedPath("pdf"), QDir(designs.path()).filePath("West.pdf"));
}

}  // namespace

namespace {

TEST_F(ChartWindowTest, ExportSuggestsTheDesignsNameAndFolder) {
    QTemporaryDir designs;
    const QString file = QDir(designs.path()).filePath("Noord.gridvale");
    // Saved through the screen, with no block window involved, so the chart's suggestion must come
    // from the screen's design itself.
    ASSERT_TRUE(screen.SaveDesignAs(file).ok());
    auto* button = chart.findChild<ui::ExportButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->SuggestedPath("svg"), QDir(designs.path()).filePath("Noord.svg"));
}

// Undo and redo keys act on the window's history while the caret is in a
// cell, as it always is after typing; Edit > Undo names the step in words.
TEST_F(SwitcherTest, HistoryKeysWorkFromInsideACellOnBothScreens) {
    BlockWindow* block = switcher.blockWindow();
    // Leaves one committed step on the history, with the caret still in the cell: the situation in
    // which a line edit would normally take Ctrl+Z for its own text undo.
    Type(block->cell(kLeft, 3), "4");
    QTest::keyClick(block->cell(kLeft, 3), Qt::Key_Return);
    ASSERT_EQ(block->screen().Model().grid(kLeft, 3), 4);
    EXPECT_EQ(block->undoStack()->undoText(), "Number of storeys, left");
    ASSERT_TRUE(block->cell(kLeft, 3)->hasFocus());
    // Each entry holds a key and the storeys expected after it. Undo and redo alternate, so the
    // value goes 2, 4, 2, 4, and both redo keys, Ctrl+Shift+Z and Ctrl+Y, get a turn.
    const struct {
        QKeyCombination key;
        double storeys;
    } keys[] = {{Qt::CTRL | Qt::Key_Z, 2},
                {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, 4},
                {Qt::CTRL | Qt::Key_Z, 2},
                {Qt::CTRL | Qt::Key_Y, 4}};
    for (const auto& k : keys) {
        QTest::keyClick(block->cell(kLeft, 3), k.key.key(), k.key.keyboardModifiers());
        EXPECT_EQ(block->screen().Model().grid(kLeft, 3), k.storeys) << k.key.toCombined();
        // The text is checked beside the model because the cell with the focus must be refreshed
        // too; a stale text could be committed again on leaving.
        EXPECT_EQ(block->cell(kLeft, 3)->text(), k.storeys == 4 ? "4.00" : "2.00");
    }

    QTest::mouseClick(block->command1(0), Qt::LeftButton);
    ui::NetworksWindow* networks = switcher.networksWindow();
    ASSERT_NE(networks, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(networks));
    QLineEdit* cell = networks->cell(CellColumn::W, 2);
    const QString before = cell->text();
    Type(cell, "7");
    QTest::keyClick(cell, Qt::Key_Return);
    // Makes sure that the edit changed the shown text; without that, the comparisons after undo
    // and redo would prove nothing.
    ASSERT_NE(cell->text(), before);
    EXPECT_TRUE(networks->undoStack()->undoText().contains("vertical factor"))
        << networks->undoStack()->undoText().toStdString();
    // The step must be described in the planner's words, with no trace of the cell's internal
    // name.
    EXPECT_FALSE(networks->undoStack()->undoText().contains("W(")) << networks->undoStack()->undoText().toStdString();
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell->text(), before);
    QTest::keyClick(cell, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_NE(cell->text(), before);
}

// On a Dutch keyboard the keypad's decimal key gives a comma, which the
// Dutch cells read; the point key of the main keyboard stays a point.
TEST(KeypadTest, TheKeypadsDecimalKeyTypesTheLocalesSign) {
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    // The fixture is not used here because it fixes the C locale. Both the number format and the
    // window get the Dutch one: the first reads the comma, the second decides what the keypad key
    // types.
    screens::NumberText numbers(dutch);
    screens::RecordingMessageSink messages;
    ui::BlockWindow window(numbers);
    window.setMessageSink(&messages);
    window.setLocale(dutch);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit* cell = window.cell(kLeft, 5);
    cell->setFocus();
    cell->selectAll();
    QTest::keyClick(cell, Qt::Key_6, Qt::KeypadModifier);
    // The key code is that of the point; only the keypad modifier tells it from the main
    // keyboard's key, and so decides that a comma is typed.
    QTest::keyClick(cell, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(cell, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(cell->text(), "6,5");
    QTest::keyClick(cell, Qt::Key_Return);
    // Compared as a number, which proves that the comma was read as the decimal sign and not
    // refused or dropped.
    EXPECT_EQ(window.screen().Model().grid(kLeft, 5), 6.5);
    EXPECT_TRUE(window.statusLine()->text().isEmpty()) << window.statusLine()->text().toStdString();
}

// Ctrl+V of a block of values is one step of the history; a block with one
// refused value changes nothing and says why. Ctrl+C copies the grid.
TEST_F(BlockWindowTest, PasteIsOneStepAndAllOrNothing) {
    QLineEdit* cell = window.cell(kLeft, 3);
    cell->setFocus();
    const int steps = window.undoStack()->count();
    // Tabs part the columns and line ends the rows, starting at the cell with the focus. So 3 and
    // 4 go to row 3, left and above, and 3.5 and 2 to row 4. The final line end does not start a
    // third row.
    QGuiApplication::clipboard()->setText("3\t4\n3.5\t2\n");
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.screen().Model().grid(kLeft, 3), 3);
    EXPECT_EQ(window.screen().Model().grid(block::kAbove, 3), 4);
    EXPECT_EQ(window.screen().Model().grid(kLeft, 4), 3.5);
    EXPECT_EQ(window.cell(block::kAbove, 4)->text(), "2.00");
    // Four cells changed, but the history grows by one, so a single undo takes the whole block
    // back.
    EXPECT_EQ(window.undoStack()->count(), steps + 1);
    EXPECT_EQ(window.undoStack()->undoText(), "Paste");
    window.undoStack()->undo();
    EXPECT_EQ(window.screen().Model().grid(kLeft, 3), 2);
    EXPECT_EQ(window.cell(block::kAbove, 4)->text(), "3.00");

    // Three of the four values are good and come before the bad one. Row 3 must still keep its 2,
    // so the block has to be checked as a whole before any value is stored.
    QGuiApplication::clipboard()->setText("5\t5\n5\tfive\n");
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.screen().Model().grid(kLeft, 3), 2);
    // The undone paste is still on the stack, since count() includes steps that can be redone. A
    // refused paste must neither add a step nor throw that one away.
    EXPECT_EQ(window.undoStack()->count(), steps + 1);
    EXPECT_TRUE(window.statusLine()->text().contains("five")) << window.statusLine()->text().toStdString();

    cell->setFocus();
    // Even with the cell's text selected, Ctrl+C has to give the copy of the grid and not just
    // this text.
    cell->selectAll();
    QTest::keyClick(cell, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), window.screen().CopyText());
}

// A value outside its plausible range is taken, marked, and explained in the
// tooltip; back in range, the mark goes.
TEST_F(BlockWindowTest, ImplausibleValuesAreMarkedNotRefused) {
    ui::CellEdit* cell = window.cell(kLeft, 3);
    // The normal background is remembered from the cell itself, so the final check asks for the
    // same colour again without naming it.
    const QColor yellow = cell->palette().color(QPalette::Base);
    Type(cell, "-1");
    QTest::keyClick(cell, Qt::Key_Return);
    // The value reaches the model and the status line stays empty, which sets a doubtful value
    // apart from a refused one: colour and tooltip are the only signs.
    EXPECT_EQ(window.screen().Model().grid(kLeft, 3), -1);
    EXPECT_TRUE(window.statusLine()->text().isEmpty());
    EXPECT_EQ(cell->palette().color(QPalette::Base), ui::kImplausiblePink);
    EXPECT_TRUE(cell->toolTip().contains("30 storeys")) << cell->toolTip().toStdString();
    Type(cell, "3");
    QTest::keyClick(cell, Qt::Key_Return);
    EXPECT_EQ(cell->palette().color(QPalette::Base), yellow);
    EXPECT_FALSE(cell->toolTip().contains("30 storeys"));
}

}  // namespace

namespace {

// Arriving at the networks screen resets it from the block. Where that
// undoes what the planner set, the status bar says so and Undo brings it
// back; where it changes nothing, it is neither said nor a step.
TEST_F(SwitcherTest, AResetThatChangesSettingsIsSaidAndUndone) {
    switcher.blockWindow()->command1(0)->click();
    ui::NetworksWindow* networks = switcher.networksWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(networks));
    // The first arrival may have left steps of its own, so later counts are compared with this
    // number and not with zero.
    const int steps = networks->undoStack()->count();
    EXPECT_TRUE(networks->statusBar()->currentMessage().isEmpty());

    // Back and forth with nothing set: no step, no word.
    networks->command7(0)->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(switcher.blockWindow()));
    switcher.blockWindow()->command1(0)->click();
    EXPECT_EQ(networks->undoStack()->count(), steps);
    EXPECT_TRUE(networks->statusBar()->currentMessage().isEmpty());

    // Gives the reset something to undo. The shift is a step itself, and the reset on the next
    // arrival comes on top of it.
    networks->button(3, screens::NetworksScreen::Button::Left)->click();
    ASSERT_EQ(networks->screen().Model().Grid().Value(networks::kStepsLeft, 3), 1);
    networks->command7(0)->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(switcher.blockWindow()));
    switcher.blockWindow()->command1(0)->click();
    EXPECT_EQ(networks->screen().Model().Grid().Value(networks::kStepsLeft, 3), 0);
    EXPECT_EQ(networks->statusBar()->currentMessage(),
              "Reset to the block's mesh — Edit > Undo restores the earlier settings");
    EXPECT_EQ(networks->undoStack()->undoText(), "Reset to the block's mesh");
    // One undo takes back only the reset, so the shift made before it shows again as 1.
    networks->undoStack()->undo();
    EXPECT_EQ(networks->screen().Model().Grid().Value(networks::kStepsLeft, 3), 1);
}

}  // namespace

namespace {

// Save As names an unnamed design after its new file, everywhere the name
// shows; a name given in Design Properties stays through later saves.
TEST_F(BlockWindowTest, SaveAsRenamesAndPropertiesNameTheDesign) {
    QTemporaryDir dir;
    ASSERT_TRUE(window.SaveDesignAs(dir.filePath("east3.gridvale")));
    // Opening the saved file also checks that a name taken from the file is not treated as one the
    // user gave, since the next Save As still has to replace it.
    ASSERT_TRUE(window.OpenDesign(dir.filePath("east3.gridvale")));
    EXPECT_TRUE(window.windowTitle().startsWith("east3")) << window.windowTitle().toStdString();
    ASSERT_TRUE(window.SaveDesignAs(dir.filePath("west4.gridvale")));
    EXPECT_TRUE(window.windowTitle().startsWith("west4")) << window.windowTitle().toStdString();
    EXPECT_EQ(screens::BlockDrawingInfo(window.screen()).title, "west4");
    // Read back from disk, so the name is proved to be stored in the file and not only shown in
    // the title.
    screens::Design kept;
    ASSERT_TRUE(screens::ReadDesignFile(dir.filePath("west4.gridvale"), kept).ok());
    EXPECT_EQ(kept.name, "west4");

    // Built from the design's name and notes but not shown: the test fills in the fields and
    // passes the result on itself, as the window would after the dialog is accepted.
    ui::DesignPropertiesDialog dialog(window.screen().DesignName(), window.screen().Notes());
    EXPECT_EQ(dialog.nameField()->text(), "west4");
    // The blanks around the name are on purpose; the title and the stored name below have none,
    // while the inner space stays.
    dialog.nameField()->setText("  Block A ");
    dialog.notesField()->setPlainText("corner plot\nsecond line");
    window.SetDesignProperties(dialog.name(), dialog.notes());
    EXPECT_TRUE(window.windowTitle().startsWith("Block A")) << window.windowTitle().toStdString();
    EXPECT_TRUE(window.isWindowModified());
    // The file is called south5, but the given name has to win. Saving also clears the modified
    // mark that the new properties had set.
    ASSERT_TRUE(window.SaveDesignAs(dir.filePath("south5.gridvale")));
    EXPECT_FALSE(window.isWindowModified());
    ASSERT_TRUE(screens::ReadDesignFile(dir.filePath("south5.gridvale"), kept).ok());
    EXPECT_EQ(kept.name, "Block A");
    EXPECT_EQ(kept.notes, "corner plot\nsecond line");

    // Save As has its key on every desktop.
    bool found = false;
    // Searches each action's complete list of shortcuts, since the expected key may stand beside
    // another one given by the platform.
    for (QAction* action : window.findChildren<QAction*>())
        if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))) found = true;
    EXPECT_TRUE(found);
}

}  // namespace

namespace {

// Edit > Place on Site: a refused text stays in the dialog with its message
// and changes nothing; OK places the plan as one step that undo takes back.
TEST_F(BlockWindowTest, PlaceOnSiteIsOneUndoableStepAndRefusesBadTexts) {
    QAction* place = nullptr;
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == QLatin1String("Place on &Site...")) place = action;
    ASSERT_NE(place, nullptr);
    const int steps = window.undoStack()->count();
    bool refusedStayed = false, closed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::PlaceOnSiteDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->epsgField()->text(), "28992");
        dialog->xField()->setText("155000");
        dialog->yField()->setText("noord");
        dialog->TryAccept();
        refusedStayed = dialog->isVisible() && dialog->errorLine()->text().contains("noord") &&
                        !window.screen().Placement() && window.undoStack()->count() == steps;
        // A point far from where the system holds, as a slip would give.
        dialog->xField()->setText("1e9");
        dialog->yField()->setText("-1e9");
        dialog->TryAccept();
        refusedStayed = refusedStayed && dialog->isVisible() &&
                        dialog->errorLine()->text().contains("lies outside the area EPSG:28992 is meant for") &&
                        !window.screen().Placement() && window.undoStack()->count() == steps;
        // The reason, three lines long, is seen whole.
        QApplication::processEvents();
        const QLabel* error = dialog->errorLine();
        refusedStayed = refusedStayed && error->height() >= error->heightForWidth(error->width());
        dialog->xField()->setText("155000");
        dialog->yField()->setText("463000.25");
        dialog->rotationField()->setText("90");
        dialog->TryAccept();
        closed = !dialog->isVisible();
    });
    place->trigger();
    EXPECT_TRUE(refusedStayed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(window.screen().Placement(), (site::Placement{28992, 155000, 463000.25, 90}));
    ASSERT_EQ(window.undoStack()->count(), steps + 1);
    window.undoStack()->undo();
    EXPECT_FALSE(window.screen().Placement());
    window.undoStack()->redo();
    EXPECT_EQ(window.screen().Placement(), (site::Placement{28992, 155000, 463000.25, 90}));
}

TEST_F(BlockWindowTest, ExportGisWritesAGeoPackageAndSaysFailures) {
    auto* button = window.findChild<ui::ExportButton*>();
    ASSERT_NE(button, nullptr);
    QTemporaryDir dir;
    QString answer;
    QStringList failures;
    button->SetDialogs(
        [&](const QString&, const QString&, const QString&) { return answer; },
        [] { return std::optional<render::ExportOptions>(); },
        [&](const status::Message& message) { failures.append(QString::fromStdString(message.English())); });
    auto* action = window.findChild<QAction*>(QStringLiteral("export-gpkg"));
    ASSERT_NE(action, nullptr);
    answer = dir.filePath("site");
    action->trigger();
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_TRUE(ReadAll(dir.filePath("site.gpkg")).startsWith("SQLite format 3"));
    // GeoJSON of a design not placed: said, naming the file, nothing written.
    answer = dir.filePath("site.geojson");
    action->trigger();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("site.geojson")) << failures[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("site.geojson")));
}

}  // namespace

namespace {

// The networks window's Export > GIS places the levels as the block
// window's design is placed.
TEST(NetworksWindowExport, GisTakesTheBlockDesignsPlacement) {
    const screens::NumberText numbers(QLocale::c());
    ui::NetworksWindow window(numbers);
    block::BlockModel block;
    block.LoadBlockDefaults();
    window.Reset(block);
    std::optional<site::Placement> placement;
    window.SetPlacement([&placement] { return placement; });
    auto* button = window.findChild<ui::ExportButton*>();
    ASSERT_NE(button, nullptr);
    QTemporaryDir dir;
    QString answer;
    QStringList failures;
    button->SetDialogs(
        [&](const QString&, const QString&, const QString&) { return answer; },
        [] { return std::optional<render::ExportOptions>(); },
        [&](const status::Message& message) { failures.append(QString::fromStdString(message.English())); });
    auto* action = window.findChild<QAction*>(QStringLiteral("export-gpkg"));
    ASSERT_NE(action, nullptr);
    // Not placed: GeoJSON is refused, naming the file.
    answer = dir.filePath("net.geojson");
    action->trigger();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("net.geojson")) << failures[0].toStdString();
    placement = site::Placement{28992, 155000, 463000, 0};
    action->trigger();
    EXPECT_EQ(failures.size(), 1) << failures.join('\n').toStdString();
    EXPECT_TRUE(ReadAll(dir.filePath("net.geojson")).contains("\"level_1\""));
}

}  // namespace

namespace {

// The houses' height in the glTF the 3D view loaded: the houses mesh's top.
double HousesTop(const QByteArray& glb) {
    if (glb.size() < 20) return -1;
    std::uint32_t length = 0;
    std::memcpy(&length, glb.constData() + 12, 4);
    const QJsonObject json = QJsonDocument::fromJson(glb.mid(20, length)).object();
    for (const QJsonValue mesh : json["meshes"].toArray())
        if (mesh["name"].toString() == "houses") {
            const int accessor = mesh["primitives"][0]["attributes"]["POSITION"].toInt();
            return json["accessors"][accessor]["max"][1].toDouble();
        }
    return -1;
}

// View > 3D follows the block window: storeys 2 -> 4 raise the houses in the
// model it shows and, where GL draws it, change its picture.
TEST_F(BlockWindowTest, ThreeDViewFollowsAnEdit) {
    QAction* open = nullptr;
    for (QAction* action : window.findChildren<QAction*>())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_3)) open = action;
    ASSERT_NE(open, nullptr);
    open->trigger();
    auto* view = window.findChild<ui::MassingWindow*>();
    ASSERT_NE(view, nullptr);
    const block::BlockModel& m = window.screen().Model();
    ASSERT_EQ(m.grid(kLeft, block::kStoreys), 2);
    const double roof = m.grid(kLeft, block::kRoofHeight);
    EXPECT_NEAR(HousesTop(view->Shown().glb), block::EavesHeight(2) + roof, 1e-4);
    // Its first frame draws before typing: the quick widget takes focus then.
    QTest::qWait(500);
    const QImage before = view->Picture();
    // Typing goes to the block window, as a user clicks back into it.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        window.activateWindow();
        return QApplication::activeWindow() == &window;
    }));

    Type(window.cell(kLeft, block::kStoreys), "4");
    window.cell(kLeft, block::kStoreys + 1)->setFocus();
    EXPECT_NEAR(HousesTop(view->Shown().glb), block::EavesHeight(4) + m.grid(kLeft, block::kRoofHeight), 1e-4);
    EXPECT_DOUBLE_EQ(view->Shown().top, block::EavesHeight(4) + m.grid(kLeft, block::kRoofHeight));

    // Closed, it loads the design again when shown.
    view->close();
    Type(window.cell(kLeft, block::kStoreys), "3");
    window.cell(kLeft, block::kStoreys + 1)->setFocus();
    open->trigger();
    QTest::qWait(500);
    ASSERT_TRUE(QTest::qWaitFor([this] {
        window.activateWindow();
        return QApplication::activeWindow() == &window;
    }));
    EXPECT_NEAR(HousesTop(view->Shown().glb), block::EavesHeight(3) + m.grid(kLeft, block::kRoofHeight), 1e-4);

    // The offscreen platform gives a picture of the background alone; the
    // test ThreeDViewDraws runs this under Xvfb, where llvmpipe draws it.
    const auto drawn = [](const QImage& image) {
        if (image.isNull()) return false;
        int other = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4) other += image.pixel(x, y) != image.pixel(0, 0);
        return other * 16 > image.width() * image.height() / 10;
    };
    if (!drawn(before)) GTEST_SKIP() << "no GL draws the 3D view on this platform; its model was checked";
    Type(window.cell(kLeft, block::kStoreys), "4");
    window.cell(kLeft, block::kStoreys + 1)->setFocus();
    QTest::qWait(500);
    const QImage after = view->Picture();
    ASSERT_FALSE(after.isNull());

    EXPECT_NE(before, after);
}

ui::MassingWindow* OpenThreeDView(ui::BlockWindow& window) {
    for (QAction* action : window.findChildren<QAction*>())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_3)) action->trigger();
    return window.findChild<ui::MassingWindow*>();
}

// Each preset turns the 3D view about the block's centre whatever a
// Ctrl+drag panned before, and stands the camera back so that the block
// and its houses are in view, filling it one way.
TEST_F(BlockWindowTest, ThreeDPresetUndoesAPanAndFitsTheBlock) {
    ui::MassingWindow* view = OpenThreeDView(window);
    ASSERT_NE(view, nullptr);
    QObject* scene = view->Scene();
    ASSERT_NE(scene, nullptr);
    QObject* orbit = scene->findChild<QObject*>("orbit");
    QObject* camera = scene->findChild<QObject*>("camera");
    ASSERT_NE(orbit, nullptr);
    ASSERT_NE(camera, nullptr);
    const QVector3D centre = scene->property("centre").value<QVector3D>();
    const auto& shown = view->Shown();
    ASSERT_GT(shown.top, 0);
    const QWidget* quick = view->centralWidget();
    const double tanV = std::tan(scene->property("fieldOfView").toDouble() * M_PI / 360);
    const double tanH = tanV * quick->width() / quick->height();
    for (const char* name : {"plan", "south", "north", "east", "west", "bird"}) {
        // As a Ctrl+drag does.
        orbit->setProperty("position", centre + QVector3D(40, 0, -25));
        view->ShowView(name);
        EXPECT_EQ(orbit->property("position").value<QVector3D>(), centre) << name;
        const QQuaternion turn = orbit->property("rotation").value<QQuaternion>();
        const QVector3D eye = camera->property("position").value<QVector3D>();
        double fill = 0;
        for (double x : {shown.west, shown.east})
            for (double north : {shown.south, shown.north})
                for (double y : {0.0, shown.top}) {
                    const QVector3D p =
                        turn.conjugated().rotatedVector(QVector3D(float(x), float(y), float(-north)) - centre) - eye;
                    const double depth = -p.z();
                    ASSERT_GT(depth, 0) << name;
                    const double share = std::max(std::fabs(p.x()) / (depth * tanH), std::fabs(p.y()) / (depth * tanV));
                    EXPECT_LE(share, 1.0) << name << " corner " << x << "," << north << "," << y;
                    fill = std::max(fill, share);
                }
        EXPECT_GT(fill, 0.7) << name;
    }
}

// Export > Picture offers a PNG named after the design beside it, and a
// name given without an ending gets ".png".
TEST_F(BlockWindowTest, ThreeDPictureIsAPngNamedAfterTheDesign) {
    QTemporaryDir dir;
    ASSERT_TRUE(window.SaveDesignAs(dir.filePath("Oost.gridvale")));
    ui::MassingWindow* view = OpenThreeDView(window);
    ASSERT_NE(view, nullptr);
    QString offered;
    view->SetFileChooser([&](const QString&, const QString& start, const QString& filter) {
        offered = start;
        EXPECT_TRUE(filter.contains("*.png")) << filter.toStdString();
        return dir.filePath("massing-3d");
    });
    view->findChild<QAction*>("export-picture")->trigger();
    EXPECT_EQ(offered, dir.filePath("Oost-3d.png"));
    const QString written = dir.filePath("massing-3d.png");
    if (view->Picture().isNull()) {
        // No GL draws here (the offscreen platform): the failure names the
        // file it would have written; ThreeDViewDraws writes it under Xvfb.
        const QString said = window.statusLine()->text();
        EXPECT_TRUE(said.contains(written)) << said.toStdString();
    } else {
        QImage image(written);
        EXPECT_FALSE(image.isNull());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("massing-3d")));
}

}  // namespace
