#include "ui/HelpMenu.h"

#include <QImage>
#include <QMenuBar>

#include "QtApp.h"
#include "ui/BlockWindow.h"
#include "ui/NetworksWindow.h"

namespace {

QStringList MenuTitles(const QMainWindow& window) {
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions()) titles << action->text();
    return titles;
}

QString Keys(const QList<QPair<QString, QString>>& shortcuts, const QString& action) {
    for (const auto& [name, keys] : shortcuts)
        if (name == action) return keys;
    return QString();
}

TEST(HelpMenu, BothWindowsEndWithHelp) {
    screens::NumberText numbers(QLocale::c());
    ui::BlockWindow block(numbers);
    ui::NetworksWindow networks(numbers);
    EXPECT_EQ(MenuTitles(block), QStringList({"&File", "&Edit", "E&xport", "&View", "&Help"}));
    EXPECT_EQ(MenuTitles(networks), QStringList({"&Edit", "E&xport", "&View", "&Help"}));
    QMenu* help = block.menuBar()->actions().last()->menu();
    ASSERT_NE(help, nullptr);
    QStringList items;
    for (const QAction* action : help->actions())
        if (!action->isSeparator()) items << action->text();
    EXPECT_EQ(items, QStringList({"&User Guide", "&Keyboard Shortcuts", "&About Gridvale", "About &Qt"}));
    EXPECT_EQ(help->actions().first()->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

TEST(HelpMenu, ShortcutsListEveryMenuShortcut) {
    screens::NumberText numbers(QLocale::c());
    ui::BlockWindow block(numbers);
    const QList<QPair<QString, QString>> shortcuts = ui::KeyboardShortcuts(&block);
    const struct {
        const char* action;
        QKeySequence keys;
    } expected[] = {
        {"New", QKeySequence::New},
        {"Open", QKeySequence::Open},
        {"Save", QKeySequence::Save},
        {"Quit", QKeySequence::Quit},
        {"Undo", QKeySequence::Undo},
        {"Redo", QKeySequence::Redo},
        {"Plan", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"User Guide", QKeySequence::HelpContents},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Keys(shortcuts, e.action), e.keys.toString(QKeySequence::NativeText)) << e.action;
    // The screens' own keys follow the menus'.
    EXPECT_FALSE(Keys(shortcuts, "Next or previous input cell").isEmpty());
}

TEST(HelpMenu, AboutNamesTheBuildsVersionAndTheLicence) {
    const QString about = ui::AboutText();
    EXPECT_TRUE(about.contains(QStringLiteral("Gridvale " GRIDVALE_VERSION))) << about.toStdString();
    EXPECT_TRUE(about.contains("GNU General Public License, version 3 or later"));
}

}  // namespace

TEST(HelpMenu, ProgramIconHasEveryDrawnSize) {
    const QIcon icon = ui::ProgramIcon();
    for (const int size : {16, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // A drawing, not an empty square: some pixels are opaque and differ.
        EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 0);
        EXPECT_NE(image.pixel(0, 0), image.pixel(size / 2, size / 2));
    }
}
