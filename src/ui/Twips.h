#pragma once

#include <QRect>

namespace ui {

// Layout positions are given in twips; at 96 dpi a pixel is 15 twips, and
// Qt scales device-independent pixels on high-density screens.
inline int Px(double twips) {
    return static_cast<int>(twips / 15.0 + 0.5);
}
inline QRect TwipsRect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace ui

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace ui {

// Opens a window at the size of its content, but no larger than the screen
// it is on leaves free; the content scrolls where it does not fit.
inline void FitToScreen(QMainWindow* window, const QSize& content) {
    const int menu = window->menuBar() != nullptr ? window->menuBar()->sizeHint().height() : 0;
    QSize wanted = content + QSize(4, 4 + menu);
    if (const QScreen* screen = window->screen()) {
        // Leave room for the frame and title bar the window system adds.
        const QRect free = screen->availableGeometry().adjusted(0, 0, -16, -40);
        wanted = wanted.boundedTo(free.size());
        window->resize(wanted);
        window->move(free.topLeft() + QPoint(std::max(0, (free.width() - wanted.width()) / 2), 0));
        return;
    }
    window->resize(wanted);
}

}  // namespace ui
