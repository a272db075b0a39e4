/*
 * Tests the Help menu, the list of keyboard shortcuts, the About text, the user guide and the
 * program icon against real windows built in the test process. The guide's tests install a
 * language first and build the windows after it, so that the windows come up translated, and put
 * the empty language back at the end. To check the guide's wording, Shown gathers the texts of the
 * windows and dialogs, Plain brings them to the form the guide uses, and the parameterised test
 * looks up in them each menu path and bold name it extracts from the guide.
 */
#include "ui/HelpMenu.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>

#include "QtApp.h"
#include "ui/BlockWindow.h"
#include "ui/ChartWindow.h"
#include "ui/CompareDialog.h"
#include "ui/DesignProperties.h"
#include "ui/FindBestDialog.h"
#include "ui/NetworksWindow.h"
#include "ui/NormsDialog.h"
#include "ui/PlaceOnSite.h"
#include "ui/PricesDialog.h"
#include "ui/Translation.h"

namespace {

// Texts keep their "&", so the lists compared with them fix the key letters as well as the order.
QStringList MenuTitles(const QMainWindow& window) {
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions()) titles << action->text();
    return titles;
}

// The first entry of that name wins; a name not in the list gives an empty string.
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
    // The lines below dereference the menu, so a last title without one must end the test here.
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
    // The names are looked up in plain form, "Open" or "User Guide", without the "&" of the menu
    // texts.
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
    // GRIDVALE_VERSION must be a macro for a quoted string: the compiler joins it to the literal
    // before it.
    EXPECT_TRUE(about.contains(QStringLiteral("Gridvale " GRIDVALE_VERSION))) << about.toStdString();
    EXPECT_TRUE(about.contains("GNU General Public License, version 3 or later"));
}

// A name as the guide writes it: no key letter's "&", three dots for an
// ellipsis, none of a label's closing colon.
QString Plain(QString text) {
    // A doubled "&&" stands for a real ampersand, so it is parked as \x01 while the key letters'
    // marks are removed: "Be&werken" becomes "Bewerken" and "A && B" becomes "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace(QChar(0x1), '&');
    text.replace(QChar(0x2026), QStringLiteral("..."));
    // Trimmed before the colon is looked for, so "Width: " also ends as "Width".
    text = text.simplified();
    if (text.endsWith(':')) text.chop(1);
    return text;
}

// What the windows and their dialogs show in one language: the menus by
// title, and every other name (titles, buttons, labels, items).
struct Shown {
    // Keyed by plain title. Windows with a menu of the same title add to one list, so an item may
    // come from either window; items keep their closing "...".
    QMap<QString, QStringList> menus;
    QSet<QString> names;

    explicit Shown(const QString& language) {
        ui::InstallTranslations(language);
        screens::NumberText numbers(QLocale::c());
        ui::BlockWindow block(numbers);
        ui::NetworksWindow networks(numbers);
        // findChildren returns a list of its own, so actions created by the trigger do not disturb
        // the loop. It runs before the windows are gathered, so that a main window it creates
        // under the block window is found there.
        for (QAction* action : block.findChildren<QAction*>())
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_3)) action->trigger();
        const screens::BlockScreen& screen = block.screen();
        ui::NormsDialog norms(screen.Norms(), screen.Numbers());
        ui::PricesDialog prices(screen);
        ui::CompareDialog compare(screen.CurrentDesign(), screen.Numbers());
        ui::ChartWindow chart(screen, nullptr);
        // The dialogs are only read for their texts, so the callbacks given to them do nothing.
        ui::FindBestDialog findBest(screen, [](const screens::DesignSearch&, size_t) {});
        ui::PlaceOnSiteDialog place(std::nullopt, QLocale::c(), [](auto&&...) { return status::Status::Ok(); });
        ui::DesignPropertiesDialog properties{QString(), QString()};
        // Pointers to the locals above, valid only within this constructor; what is kept of them
        // is copied text.
        QList<QWidget*> windows{&block, &networks, &norms, &prices, &compare, &chart, &findBest, &place, &properties};
        for (QMainWindow* view : block.findChildren<QMainWindow*>()) windows << view;
        for (QWidget* window : windows) {
            names << Plain(window->windowTitle());
            if (auto* main = qobject_cast<QMainWindow*>(window))
                for (const QAction* title : main->menuBar()->actions())
                    if (title->menu() != nullptr)
                        for (const QAction* item : title->menu()->actions())
                            if (!item->isSeparator()) menus[Plain(title->text())] << Plain(item->text());
            // findChildren descends through all levels, so names also takes in nested widgets,
            // where menus holds just the direct items of each title.
            for (const QAction* action : window->findChildren<QAction*>()) names << Plain(action->text());
            for (const QMenu* menu : window->findChildren<QMenu*>()) names << Plain(menu->title());
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
                names << Plain(button->text());
            for (const QLabel* label : window->findChildren<QLabel*>()) names << Plain(label->text());
            for (const QGroupBox* box : window->findChildren<QGroupBox*>()) names << Plain(box->title());
        }
        ui::InstallTranslations(QString());
    }
};

QString Guide(const QString& language) {
    QFile file(ui::UserGuidePath(language));
    // A file that cannot be opened gives an empty text, which the caller must check for.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class UserGuideTest : public ::testing::TestWithParam<const char*> {};

// The guide names menus as Menu > Item and the buttons and dialogs it
// points to in bold: each is one the windows show in its language.
TEST_P(UserGuideTest, NamesOnlyMenusAndDialogsTheWindowsShow) {
    const QString language = QString::fromLatin1(GetParam());
    const QString guide = Guide(language);
    ASSERT_FALSE(guide.isEmpty()) << ui::UserGuidePath(language).toStdString();
    const Shown shown(language);
    // Stops here if the translation did not take effect, rather than reporting every name in the
    // guide as wrong.
    ASSERT_TRUE(shown.menus.contains(Plain(language == "nl" ? "Be&werken" : "&Edit")));

    // Menu > Item: an item of a menu of that title, as the item begins.
    static const QRegularExpression path(QStringLiteral("(\\p{L}+) > ([^|\\n]+)"));
    int paths = 0;
    for (const auto& match : path.globalMatch(guide)) {
        ++paths;
        const QString title = match.captured(1), rest = match.captured(2).simplified();
        ASSERT_TRUE(shown.menus.contains(title)) << GetParam() << ": no menu " << title.toStdString();
        bool found = false;
        // Without its dots an item matches whether or not the guide writes them. The character
        // after it must not be a letter: "Plan" matches "Plan, then" but not "Planning". The size
        // is compared first so that the index stays within the text.
        for (QString item : shown.menus[title]) {
            if (item.endsWith(QStringLiteral("..."))) item.chop(3);
            found = found || (rest.startsWith(item) && (rest.size() == item.size() || !rest[item.size()].isLetter()));
        }
        EXPECT_TRUE(found) << GetParam() << ": " << title.toStdString() << " > " << rest.left(40).toStdString()
                           << " is no item of " << shown.menus[title].join(", ").toStdString();
    }
    // Guards against a pattern that finds nothing, with which the loop would pass without checking
    // anything.
    EXPECT_GT(paths, 10);

    // The rest in bold: a button, a window's or dialog's title, a label.
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"),
                                         QRegularExpression::DotMatchesEverythingOption);
    int names = 0;
    for (const auto& match : bold.globalMatch(guide)) {
        const QString name = match.captured(1).simplified();
        // Menu paths in bold were checked above.
        if (name.contains(QStringLiteral(" > "))) continue;
        ++names;
        EXPECT_TRUE(shown.names.contains(name)) << GetParam() << ": **" << name.toStdString() << "**";
    }
    EXPECT_GT(names, 5);
}

INSTANTIATE_TEST_SUITE_P(Languages, UserGuideTest, ::testing::Values("en", "nl"));

// F1 in the Dutch windows opens the Dutch guide; in any other language
// the English one.
TEST(HelpMenu, UserGuideIsInTheWindowsLanguage) {
    const struct {
        const char* language;
        const char* path;
        const char* heading;
    } cases[] = {
        {"nl", ":/docs/user-guide.nl.md", "Handleiding Gridvale"},
        {"en", ":/docs/user-guide.md", "Gridvale user guide"},
        {"", ":/docs/user-guide.md", "Gridvale user guide"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(ui::UserGuidePath(c.language).toStdString(), c.path);
        ui::InstallTranslations(c.language);
        screens::NumberText numbers(QLocale::c());
        ui::BlockWindow block(numbers);
        // Found by its key, since the action's text changes with the language.
        for (QAction* action : block.findChildren<QAction*>())
            if (action->shortcut() == QKeySequence(QKeySequence::HelpContents)) action->trigger();
        QTextBrowser* browser = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->findChild<QTextBrowser*>() != nullptr)
                browser = window->findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        // The browser's source is the resource path as a URL, such as "qrc:/docs/user-guide.md".
        EXPECT_EQ(browser->source().toString().toStdString(), std::string("qrc") + c.path);
        EXPECT_TRUE(browser->toPlainText().startsWith(c.heading)) << browser->toPlainText().left(80).toStdString();
        // The guide is one for the run; closed, the next is made afresh.
        browser->window()->close();
        QApplication::processEvents();
        // With no event loop running, processEvents leaves deleteLater's deletions pending. They
        // are sent here so that a closed guide waiting for deletion is gone before the next
        // language looks for its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::InstallTranslations(QString());
    }
}

}  // namespace

TEST(HelpMenu, ProgramIconHasEveryDrawnSize) {
    const QIcon icon = ui::ProgramIcon();
    for (const int size : {16, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        // QIcon may return a pixmap smaller than asked for rather than enlarge one, so the exact
        // size is required before pixels are read.
        ASSERT_EQ(image.size(), QSize(size, size));
        // A drawing, not an empty square: some pixels are opaque and differ.
        EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 0);
        EXPECT_NE(image.pixel(0, 0), image.pixel(size / 2, size / 2));
    }
}
