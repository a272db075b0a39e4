#include "ui/WindowMenus.h"

#include <QAction>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoCommand>

#include "QtApp.h"
#include "ui/BlockWindow.h"
#include "ui/HelpMenu.h"
#include "ui/NetworksWindow.h"
#include "ui/Translation.h"

namespace {

constexpr char kNoLanguage[] = "";

// The key letter a menu text marks with "&" ("&&" is an ampersand), lower
// case; null when it has none.
QChar KeyLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// The windows of both screens and those they open from their View menus
// (the plan, the density chart, the 3D view), in one language.
class Windows {
public:
    explicit Windows(const QString& language) : numbers(QLocale::c()) {
        ui::InstallTranslations(language);
        block = std::make_unique<ui::BlockWindow>(numbers);
        networks = std::make_unique<ui::NetworksWindow>(numbers);
        threeD = Open(block.get(), QKeySequence(Qt::CTRL | Qt::Key_3));
        Open(block.get(), QKeySequence(Qt::CTRL | Qt::Key_D));
        Open(block.get(), QKeySequence(Qt::CTRL | Qt::Key_P));
        Open(networks.get(), QKeySequence(Qt::CTRL | Qt::Key_P));
    }
    ~Windows() {
        block.reset();
        networks.reset();
        ui::InstallTranslations(kNoLanguage);
    }
    QList<QWidget*> All() const {
        QList<QWidget*> all{block.get(), networks.get()};
        for (QWidget* screen : std::initializer_list<QWidget*>{block.get(), networks.get()})
            for (QWidget* widget : screen->findChildren<QWidget*>())
                if (widget->isWindow() && !all.contains(widget)) all.append(widget);
        return all;
    }

    screens::NumberText numbers;
    std::unique_ptr<ui::BlockWindow> block;
    std::unique_ptr<ui::NetworksWindow> networks;
    // The 3D view, made at its first use; null if it did not open.
    QWidget* threeD = nullptr;

private:
    // The window that the action under key opens, the first time.
    static QWidget* Open(QWidget* screen, const QKeySequence& key) {
        const QList<QWidget*> before = screen->findChildren<QWidget*>();
        for (QAction* action : screen->findChildren<QAction*>())
            if (action->shortcut() == key) action->trigger();
        for (QWidget* widget : screen->findChildren<QWidget*>())
            if (widget->isWindow() && !before.contains(widget)) return widget;
        return nullptr;
    }
};

class WindowMenusTest : public ::testing::TestWithParam<const char*> {};

// Alt and a letter opens a menu, and a letter picks an item in an open menu:
// every item needs a letter, and one only it has in its menu.
TEST_P(WindowMenusTest, EveryItemHasAKeyLetterOfItsOwnInItsMenu) {
    QTemporaryDir designs;
    // Open Recent with designs in it, one whose name holds an "&".
    QSettings().setValue(QStringLiteral("recentDesigns"),
                         QStringList{designs.filePath("Noord & Zuid.gridvale"), designs.filePath("Oost.gridvale")});
    Windows windows(QString::fromLatin1(GetParam()));
    ASSERT_NE(windows.threeD, nullptr);
    int menusSeen = 0;
    for (QWidget* window : windows.All()) {
        QList<QPair<QString, QList<QAction*>>> menus;
        if (auto* main = qobject_cast<QMainWindow*>(window))
            menus.append({window->windowTitle() + " menu bar", main->menuBar()->actions()});
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            emit menu->aboutToShow();
            menus.append({window->windowTitle() + " > " + menu->title(), menu->actions()});
        }
        for (const auto& [where, actions] : menus) {
            ++menusSeen;
            QMap<QChar, QString> taken;
            for (const QAction* action : actions) {
                if (action->isSeparator() || !action->isVisible()) continue;
                const QString text = action->text();
                const QChar letter = KeyLetter(text);
                EXPECT_FALSE(letter.isNull()) << GetParam() << ", " << where.toStdString() << ": \""
                                              << text.toStdString() << "\" has no key letter";
                if (letter.isNull()) continue;
                EXPECT_FALSE(taken.contains(letter))
                    << GetParam() << ", " << where.toStdString() << ": \"" << text.toStdString() << "\" and \""
                    << taken.value(letter).toStdString() << "\" share " << QString(letter).toStdString();
                taken.insert(letter, text);
            }
        }
    }
    // File, Edit, Export, View, Help and their submenus; the 3D view's two.
    EXPECT_GE(menusSeen, 17);
    QSettings().remove(QStringLiteral("recentDesigns"));
}

// An "&" in a recent design's path is the path's, not a key letter.
TEST(WindowMenus, RecentDesignsAreNumberedAndShowTheirPathsWhole) {
    QTemporaryDir designs;
    const QString path = designs.filePath("Noord & Zuid.gridvale");
    QSettings().setValue(QStringLiteral("recentDesigns"), QStringList{path});
    Windows windows(QStringLiteral("en"));
    QMenu* recent = nullptr;
    for (QMenu* menu : windows.block->findChildren<QMenu*>())
        if (menu->title() == QLatin1String("Open &Recent")) recent = menu;
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions().first()->text().toStdString(),
              ("&1 " + QString(path).replace("&", "&&")).toStdString());
    EXPECT_EQ(recent->actions().first()->iconText().toStdString(), ("1 " + path).toStdString());
    QSettings().remove(QStringLiteral("recentDesigns"));
}

// Help > Keyboard Shortcuts names each action by its name, not by the text
// its menu shows at the moment ("Undo Norms"), and holds the 3D view's keys
// as the 3D view's own menus have them.
TEST_P(WindowMenusTest, ShortcutsListNamesActionsAndHoldsTheThreeDViewsKeys) {
    const bool dutch = QByteArray(GetParam()) == "nl";
    Windows windows(QString::fromLatin1(GetParam()));
    QUndoStack* undo = windows.block->undoStack();
    undo->push(new QUndoCommand(QStringLiteral("Norms")));
    undo->push(new QUndoCommand(QStringLiteral("Prices")));
    undo->undo();
    const QList<QPair<QString, QString>> shortcuts = ui::KeyboardShortcuts(windows.block.get());
    auto keysOf = [&shortcuts](const QString& name) {
        for (const auto& [action, keys] : shortcuts)
            if (action == name) return keys;
        return QString();
    };
    const QString undoName = dutch ? "Ongedaan maken" : "Undo";
    const QString redoName = dutch ? "Opnieuw doen" : "Redo";
    EXPECT_EQ(keysOf(undoName).toStdString(),
              QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText).toStdString());
    EXPECT_EQ(keysOf(redoName).toStdString(),
              QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText).toStdString());
    for (const auto& [action, keys] : shortcuts) {
        EXPECT_FALSE(action.contains("Norms") || action.contains("Prices")) << action.toStdString();
        EXPECT_FALSE(action.contains('&')) << action.toStdString();
    }

    // Every key of the 3D view's menus, under a name that holds the item's.
    ASSERT_NE(windows.threeD, nullptr);
    int keysSeen = 0;
    for (const QAction* item : windows.threeD->findChildren<QAction*>()) {
        if (item->shortcuts().isEmpty() || item->menu() != nullptr) continue;
        ++keysSeen;
        bool listed = false;
        for (const auto& [action, keys] : shortcuts) {
            const QStringList each = keys.split(QStringLiteral(", "));
            for (const QKeySequence& key : item->shortcuts())
                listed = listed || (each.contains(key.toString(QKeySequence::NativeText)) &&
                                    action.contains(item->iconText(), Qt::CaseInsensitive));
        }
        EXPECT_TRUE(listed) << GetParam() << ": " << item->iconText().toStdString() << " ("
                            << item->shortcut().toString().toStdString() << ")";
    }
    EXPECT_EQ(keysSeen, 7);
    // And the mouse's, which no menu has.
    for (const QString& keys :
         dutch ? QStringList{"Slepen", "Ctrl+slepen", "Muiswiel"} : QStringList{"Drag", "Ctrl+drag", "Mouse wheel"}) {
        bool listed = false;
        for (const auto& shortcut : shortcuts) listed = listed || shortcut.second == keys;
        EXPECT_TRUE(listed) << GetParam() << ": " << keys.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowMenusTest, ::testing::Values("en", "nl"));

}  // namespace
