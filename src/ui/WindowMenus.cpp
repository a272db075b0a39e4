/*
 * Builds the menu bar entries a screen's window shares with the other screen. AddScreenMenus calls
 * the single builders in menu bar order and runs the window's callbacks in between, so its own
 * entries land after the shared ones. The plan view is made by its menu action rather than with
 * the menu, and the language choice goes through QSettings, where SystemLanguage reads it back.
 */
#include "ui/WindowMenus.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>

#include "ui/HelpMenu.h"
#include "ui/PlanView.h"
#include "ui/Translation.h"

namespace ui {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ui::WindowMenus", text);
}

}  // namespace

QList<QKeySequence> WithKey(QList<QKeySequence> keys, const QKeySequence& key) {
    // Appending keeps the desktop's own first binding in front, and Qt shows the first shortcut of
    // an action in its menu.
    if (!keys.contains(key)) keys.append(key);
    return keys;
}

QList<QKeySequence> CloseKeys() {
    return WithKey(WithKey(QKeySequence::keyBindings(QKeySequence::Close), QKeySequence(Qt::CTRL | Qt::Key_W)),
                   QKeySequence(Qt::Key_Escape));
}

QMenu* AddEditMenu(QMainWindow* window, QUndoStack& undo) {
    QMenu* edit = window->menuBar()->addMenu(Tr("&Edit"));
    // Actions made by the stack enable and disable themselves as steps come and go, so nothing
    // here has to update them.
    QAction* undoAction = undo.createUndoAction(window, Tr("&Undo"));
    undoAction->setShortcut(QKeySequence::Undo);
    QAction* redoAction = undo.createRedoAction(window, Tr("&Redo"));
    // Their texts name the step ("Undo Norms"); their names stay.
    undoAction->setIconText(Tr("Undo"));
    redoAction->setIconText(Tr("Redo"));
    // Both of the usual keys for redo, on every desktop.
    redoAction->setShortcuts(
        WithKey(WithKey(QKeySequence::keyBindings(QKeySequence::Redo), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)),
                QKeySequence(Qt::CTRL | Qt::Key_Y)));
    edit->addAction(undoAction);
    edit->addAction(redoAction);
    return edit;
}

void AddExportMenu(QMainWindow* window, QMenu* exportMenu) {
    exportMenu->setTitle(Tr("E&xport"));
    // The menu bar does not take ownership of a menu added this way; the caller's menu must stay
    // alive elsewhere.
    window->menuBar()->addMenu(exportMenu);
}

void AddLanguageMenu(QMainWindow* window, QMenu* view) {
    view->addSeparator();
    QMenu* menu = view->addMenu(Tr("&Language"));
    auto* group = new QActionGroup(menu);
    const QString chosen = QSettings().value(QLatin1String(kLanguageSetting)).toString();
    const std::pair<QString, QString> choices[] = {{QString(), Tr("&System language")},
                                                   {QStringLiteral("en"), Tr("&English")},
                                                   {QStringLiteral("nl"), Tr("&Nederlands")}};
    for (const auto& choice : choices) {
        // A copy, not a structured binding: clang cannot capture those.
        const QString code = choice.first;
        QAction* action = menu->addAction(choice.second);
        action->setCheckable(true);
        // An empty or unknown stored code, say "de", ticks the system entry, since ChooseLanguage
        // passes over it too.
        action->setChecked(code == chosen || (code.isEmpty() && !kLanguages.contains(chosen)));
        action->setData(code);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, window, [window, code] {
            QSettings().setValue(QLatin1String(kLanguageSetting), code);
            // Must follow setValue, as SystemLanguage reads the stored choice. With windows in
            // "nl", picking the system entry where the environment also gives "nl" changes
            // nothing, so no message appears.
            if (SystemLanguage() == InstalledLanguage()) return;
            QMessageBox::information(window, QStringLiteral("Gridvale"),
                                     Tr("The windows change language when Gridvale starts again."));
        });
    }
}

QMenu* AddViewMenu(QMainWindow* window, const QString& title, const canvas::Canvas* canvas, PlanView*& view,
                   std::function<void(canvas::Canvas&)> redraw, std::function<screens::DrawingInfo()> info) {
    QMenu* menu = window->menuBar()->addMenu(Tr("&View"));
    // view is captured by reference: the caller's pointer must outlive this action, and it carries
    // the view from one click to the next. The canvas is held by pointer too, while title, redraw
    // and info are copies.
    menu->addAction(Tr("&Plan"), QKeySequence(Qt::CTRL | Qt::Key_P), window,
                    [window, title, canvas, &view, redraw, info] {
                        if (view == nullptr) {
                            view = new PlanView(title, window);
                            view->SetCanvas(canvas);
                            view->SetRedraw(redraw);
                            view->SetInfo(info);
                        }
                        view->show();
                        view->raise();
                    });
    return menu;
}

void AddScreenMenus(QMainWindow* window, const ScreenMenus& menus) {
    // undo and planView are dereferenced unchecked and must be set; addToEdit and addToView may be
    // empty.
    QMenu* edit = AddEditMenu(window, *menus.undo);
    if (menus.addToEdit) menus.addToEdit(edit);
    AddExportMenu(window, menus.exportMenu);
    QMenu* view = AddViewMenu(window, menus.planTitle, menus.canvas, *menus.planView, menus.redraw, menus.info);
    if (menus.addToView) menus.addToView(view);
    AddLanguageMenu(window, view);
    AddHelpMenu(window);
}

}  // namespace ui
