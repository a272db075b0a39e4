#include "ui/WindowMenus.h"

#include <QMenuBar>

#include "ui/PlanView.h"

namespace ui {

QMenu* AddEditMenu(QMainWindow* window, QUndoStack& undo) {
    QMenu* edit = window->menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* undoAction = undo.createUndoAction(window, QStringLiteral("&Undo"));
    undoAction->setShortcut(QKeySequence::Undo);
    QAction* redoAction = undo.createRedoAction(window, QStringLiteral("&Redo"));
    redoAction->setShortcut(QKeySequence::Redo);
    edit->addAction(undoAction);
    edit->addAction(redoAction);
    return edit;
}

void AddExportMenu(QMainWindow* window, QMenu* exportMenu) {
    exportMenu->setTitle(QStringLiteral("E&xport"));
    window->menuBar()->addMenu(exportMenu);
}

QMenu* AddViewMenu(QMainWindow* window, const QString& title, const canvas::Canvas* canvas, PlanView*& view,
                   std::function<void(canvas::Canvas&)> redraw) {
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("&View"));
    menu->addAction(QStringLiteral("&Plan"), QKeySequence(Qt::CTRL | Qt::Key_P), window,
                    [window, title, canvas, &view, redraw] {
                        if (view == nullptr) {
                            view = new PlanView(title, window);
                            view->SetCanvas(canvas);
                            view->SetRedraw(redraw);
                        }
                        view->show();
                        view->raise();
                    });
    return menu;
}

}  // namespace ui
