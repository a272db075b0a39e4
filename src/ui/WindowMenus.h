#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QUndoStack>
#include <functional>

#include "canvas/Canvas.h"
#include "screens/DrawingInfo.h"

namespace ui {

// keys with key added unless it is among them already.
QList<QKeySequence> WithKey(QList<QKeySequence> keys, const QKeySequence& key);
// The keys that close a view of its own (the plan, the chart, the 3D view):
// the desktop's, Ctrl+W and Esc; some desktops have no standard key for it.
QList<QKeySequence> CloseKeys();

class PlanView;

// The menus both screens' windows share.

// Edit with Undo and Redo of the window's history, under their standard
// shortcuts; returns the menu, for the window to add to.
QMenu* AddEditMenu(QMainWindow* window, QUndoStack& undo);
// The export button's menu, also in the menu bar.
void AddExportMenu(QMainWindow* window, QMenu* exportMenu);
// View > Plan (Ctrl+P): a zoomable view of the canvas, made at first use
// and kept in view; redraw draws the picture afresh for a zoom that shows
// more than the canvas holds (see PlanView::SetRedraw). Returns the menu,
// for the window to add to. info makes the view show the drawing's sheet.
QMenu* AddViewMenu(QMainWindow* window, const QString& title, const canvas::Canvas* canvas, PlanView*& view,
                   std::function<void(canvas::Canvas&)> redraw = {}, std::function<screens::DrawingInfo()> info = {});
// View > Language, after the window's own views: the choice is kept and
// takes effect at the next start, when every window is built in it.
void AddLanguageMenu(QMainWindow* window, QMenu* view);

// The menus of a screen's window after its own (File, on the block's):
// Edit, Export, View with Plan and Language, Help, in that order. The
// window's own entries go in through addToEdit and addToView, after the
// shared ones.
struct ScreenMenus {
    QUndoStack* undo = nullptr;
    QMenu* exportMenu = nullptr;
    QString planTitle;
    const canvas::Canvas* canvas = nullptr;
    PlanView** planView = nullptr;
    std::function<void(canvas::Canvas&)> redraw = {};
    // What the drawing is, for the plan view's sheet.
    std::function<screens::DrawingInfo()> info = {};
    std::function<void(QMenu*)> addToEdit = {};
    std::function<void(QMenu*)> addToView = {};
};
void AddScreenMenus(QMainWindow* window, const ScreenMenus& menus);

}  // namespace ui
