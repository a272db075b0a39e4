#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QSize>
#include <QWidget>

namespace ui {

// The frame the window system puts around a window. Before the window is
// mapped the system may not know it yet; then room for a title bar and
// borders as the style draws them.
QMargins FrameOf(const QWidget* window);

// Sizes a top-level window to wanted, but no larger than its screen's
// available area leaves inside the frame, and centres its frame there.
// What does not fit scrolls: every window's long content is in a scroll
// area, a table or a text view.
void FitToScreen(QWidget* window, QSize wanted);

// A screen's window at the size of its page and its menu bar, fitted.
void FitScreenWindow(QMainWindow* window, QSize page);

// Fits the window at its size when it is first shown, and again when it
// is shown later outside its screen's available area (the screen changed,
// or the window grew meanwhile).
void FitWhenShown(QWidget* window);

}  // namespace ui
