// Every window and dialog opens within a small screen at a Qt scale factor
// of 2, its buttons in view: a 1600 x 1000 screen, 800 x 500 to the
// windows.
#include "ui/WindowFit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "QtApp.h"
#include "ui/BlockWindow.h"
#include "ui/ChartWindow.h"
#include "ui/ExportButton.h"
#include "ui/FindBestDialog.h"
#include "ui/NetworksWindow.h"
#include "ui/NormsDialog.h"
#include "ui/PlanView.h"
#include "ui/ScreenSwitcher.h"

namespace {

// The offscreen platform's screen, set before the test's QApplication is
// made (in the test environment, after static initialisation).
const std::string kScreenFile = "/tmp/gridvale-screen-" + std::to_string(getpid()) + ".json";
// Runs during static initialisation, after kScreenFile, which is defined above it: within one
// source file such variables are initialised in order of definition. Moving it above the path
// would use a string not yet built.
const bool kSmallScreen = [] {
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before the environment names it.
    std::ofstream(kScreenFile) << R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1600,)"
                               << R"( "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + kScreenFile).c_str(), 1);
    setenv("QT_SCALE_FACTOR", "2", 1);
    // The path was built before this handler was registered, and exit work runs in reverse order,
    // so the string still exists when the handler reads it.
    std::atexit([] { std::remove(kScreenFile.c_str()); });
    return true;
}();

// Matches the whole text, "&" included, among the menu bar's actions at any depth, and gives the
// first match or null.
QAction* MenuAction(QMainWindow* window, const QString& text) {
    for (QAction* action : window->menuBar()->findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

// Hidden windows are passed over, so one that was made but not shown, or was closed again, is not
// found by its title.
QWidget* WindowTitled(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == title) return widget;
    return nullptr;
}

// The order of the members matters: dir comes before switcher, whose initialiser takes the
// folder's path, and so the folder also outlives the switcher.
struct Session {
    Session() {
        switcher.Start();
        block()->setMessageSink(&messages);
    }
    ui::BlockWindow* block() const { return switcher.blockWindow(); }
    QTemporaryDir dir;
    ui::ScreenSwitcher switcher{dir.path()};
    screens::RecordingMessageSink messages;
};

// The table of cases is built before there is a QApplication, so a case holds functions to call
// later with its Session, not widgets or actions.
struct Case {
    const char* name;
    // Opens the window; a modal one returns when it is closed.
    std::function<void(Session&)> open;
    std::function<QWidget*(Session&)> window;
    // The button that must stay in view: of the window's button box, or
    // one of its own by its text.
    QDialogButtonBox::StandardButton standard = QDialogButtonBox::NoButton;
    // Read only while standard is NoButton. With neither set, just the window's frame is checked.
    const char* buttonText = nullptr;
};

// GoogleTest finds this overload by its argument's type and prints a failing case by its name.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Keeps the pointer, not a copy of the text, so pass string literals. A missing action fails the
// test but leaves only the inner function.
std::function<void(Session&)> Menu(const char* text) {
    return [text](Session& s) {
        QAction* action = MenuAction(s.block(), QString::fromUtf8(text));
        ASSERT_NE(action, nullptr) << text;
        action->trigger();
    };
}

// The title is looked up when the result is called, by which time the window has been opened.
std::function<QWidget*(Session&)> Titled(const char* title) {
    return [title](Session&) { return WindowTitled(QString::fromUtf8(title)); };
}

const Case kCases[] = {
    {"Norms", Menu("&Norms..."), Titled("Norms"), QDialogButtonBox::Ok},
    {"Prices", Menu("&Prices..."), Titled("Prices"), QDialogButtonBox::Ok},
    {"FindBest", Menu("Find &Best Designs..."), Titled("Find Best Designs"), QDialogButtonBox::Close},
    {"Compare", Menu("&Compare with designs..."), Titled("Compare designs"), QDialogButtonBox::NoButton,
     "Add designs..."},
    {"DesignProperties", Menu("Design &Properties..."), Titled("Design properties"), QDialogButtonBox::Ok},
    {"Resolution", [](Session& s) { ui::AskResolution(s.block(), 300); }, Titled("PNG resolution"),
     QDialogButtonBox::Ok},
    {"Paper", [](Session& s) { ui::AskPaper(s.block()); }, Titled("PDF paper"), QDialogButtonBox::Ok},
    {"Plan", Menu("&Plan"), Titled("Plan")},
    {"Chart", Menu("&Density chart"), Titled("Density chart"), QDialogButtonBox::NoButton, "Variants..."},
    {"ThreeD", Menu("&3D"), Titled("3D View")},
    {"Guide", Menu("&User Guide"), Titled("Gridvale User Guide")},
    {"Shortcuts", Menu("&Keyboard Shortcuts"), Titled("Keyboard Shortcuts"), QDialogButtonBox::Close},
    {"Block", [](Session&) {}, [](Session& s) -> QWidget* { return s.block(); }},
    {"Networks", [](Session& s) { s.block()->command1(0)->click(); },
     [](Session& s) -> QWidget* { return s.switcher.networksWindow(); }},
};

void ExpectFits(const Case& c, Session& s) {
    QWidget* window = c.window(s);
    ASSERT_NE(window, nullptr);
    // The frame's size and place can be relied on only once the window is on the screen, so this
    // wait comes before any geometry is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(available.contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // QRect::center() rounds to whole pixels. Being one off both across and down gives a length of
    // 1 + 1 = 2, which still passes.
    EXPECT_LE((frame.center() - available.center()).manhattanLength(), 2) << "centred";
    QAbstractButton* button = nullptr;
    if (c.standard != QDialogButtonBox::NoButton) {
        auto* box = window->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        button = box->button(c.standard);
    } else if (c.buttonText != nullptr) {
        for (auto* b : window->findChildren<QAbstractButton*>())
            if (b->text() == QString::fromUtf8(c.buttonText)) button = b;
    }
    // A case that names no button skips this part, while one whose button was not found fails
    // here.
    if (c.standard != QDialogButtonBox::NoButton || c.buttonText != nullptr) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        // Whole, not cut by the window's edge or a scroll area.
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect());
        // The button's corner is mapped to the window's coordinates first, since its own rectangle
        // starts at 0, 0 wherever it lies.
        EXPECT_TRUE(window->rect().contains(QRect(button->mapTo(window, QPoint(0, 0)), button->size())));
    }
    // For a modal window this ends its event loop, which lets the case's open return to the test.
    window->close();
}

class WindowFitTest : public ::testing::TestWithParam<Case> {};

// The other tests' sizes rest on this one: it shows that the screen file and scale factor were
// taken up.
TEST(WindowFitScreen, IsTheSmallScreenAtScaleTwo) {
    ASSERT_TRUE(kSmallScreen);
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(screen->geometry(), QRect(0, 0, 800, 500));
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), 2);
}

// The check is queued before the window opens. A modal window blocks in open, and its own event
// loop runs the check; for any other, open returns and the wait below runs it.
TEST_P(WindowFitTest, OpensWithinTheScreenWithItsButtonInView) {
    Session s;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        ExpectFits(GetParam(), s);
        // Reached even when an ASSERT in ExpectFits fails, as that returns from ExpectFits alone.
        // It tells that the check ran, not that it passed.
        checked = true;
    });
    GetParam().open(s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return checked; }));
}

// GoogleTest needs unique names of letters, digits and underscores here, which binds the names in
// kCases.
INSTANTIATE_TEST_SUITE_P(Windows, WindowFitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A window larger than the screen shrinks to it; one smaller keeps its size.
// Either way its frame is centred.
TEST(FitToScreen, ShrinksOnlyWhatDoesNotFit) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    struct Size {
        QSize wanted;
        bool shrinks;
    };
    // 700 x 499 is smaller than the 800 x 500 screen, yet must shrink: it leaves one pixel of
    // height for the window's frame.
    for (const Size& size : {Size{{300, 200}, false}, Size{{1000, 1400}, true}, Size{{700, 499}, true}}) {
        QWidget window;
        window.setMinimumSize(50, 50);
        window.resize(size.wanted);
        ui::FitWhenShown(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(available.contains(window.frameGeometry())) << size.wanted.width();
        // Compares two truths, so it fails both when a fitting window is resized and when one too
        // large keeps its size.
        EXPECT_EQ(window.size() == size.wanted, !size.shrinks) << size.wanted.width();
        EXPECT_LE((window.frameGeometry().center() - available.center()).manhattanLength(), 2);
    }
}

// The norms do not all fit the small screen: they scroll, and each of
// them can be scrolled into view while the buttons stay where they are.
TEST(NormsDialogOnASmallScreen, ScrollsToEveryFigure) {
    const screens::NumberText numbers(QLocale::c());
    ui::NormsDialog dialog(block::Norms{}, numbers);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Without a scroll bar every field would be in view already, and the loop below would prove
    // nothing.
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    QAbstractButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // Taken before any scrolling, in the dialog's coordinates, to compare with after each scroll.
    const QPoint okAt = ok->mapTo(&dialog, QPoint(0, 0));
    for (const char* key : {"Won", "networkDensity"}) {
        QLineEdit* field = dialog.maxField(key);
        ASSERT_NE(field, nullptr) << key;
        scroll->ensureWidgetVisible(field);
        QApplication::processEvents();
        EXPECT_EQ(field->visibleRegion().boundingRect(), field->rect()) << key;
        EXPECT_EQ(ok->mapTo(&dialog, QPoint(0, 0)), okAt);
    }
}

// With norms, Find Best Designs keeps the budget and Search in view below
// the choices, and shows several inputs to vary rather than an empty list
// of designs found.
TEST(FindBestOnASmallScreen, KeepsSearchAndTheInputsInView) {
    Session s;
    // The pair is a minimum and a maximum: this asks for at most 58, and the last of the three for
    // at least 20.
    s.block()->screen().SetNorm({"dichtheid", {std::nullopt, 58}});
    s.block()->screen().SetNorm({"gsi", {std::nullopt, 0.45}});
    s.block()->screen().SetNorm({"groengemiddeld", {20, std::nullopt}});
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::FindBestDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        for (QWidget* widget : std::initializer_list<QWidget*>{dialog->searchButton(), dialog->budget()}) {
            EXPECT_TRUE(widget->isVisible());
            EXPECT_EQ(widget->visibleRegion().boundingRect(), widget->rect());
        }
        EXPECT_FALSE(dialog->results()->isVisible());
        QTableWidget* ranges = dialog->ranges();
        // The height of the header and four rows, taking each row to be as high as the first: a
        // header of 25 and rows of 30 would ask for 145.
        const int rows = ranges->horizontalHeader()->height() + 4 * ranges->rowHeight(0);
        EXPECT_GE(ranges->visibleRegion().boundingRect().height(), rows);
        // Ends the dialog's modal loop; until then the trigger below does not return.
        dialog->reject();
        checked = true;
    });
    MenuAction(s.block(), QStringLiteral("Find &Best Designs..."))->trigger();
    // Needs no wait: the dialog is modal, so the timer has run by the time trigger returns.
    EXPECT_TRUE(checked);
}

// Shown again after it was moved off the screen, a window comes back.
TEST(FitWhenShown, BringsBackAWindowShownOffTheScreen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(300, 200);
    ui::FitWhenShown(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.hide();
    // With all 800 x 500 available, right() is 799 and bottom() 499, so the window goes to 699,
    // 449 and most of its 300 x 200 lies off the screen.
    window.move(available.right() - 100, available.bottom() - 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    // The window fits, so it is to be moved back without being resized.
    EXPECT_EQ(window.size(), QSize(300, 200));
}

}  // namespace
