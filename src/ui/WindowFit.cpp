/*
 * Keeps top-level windows inside their screen's available area. FitToScreen does the sizing and
 * centring, and FrameOf tells how much room the title bar and borders take. FitWhenShown puts an
 * event filter on the window that repeats the fit at show time, when the real frame may be known;
 * FitScreenWindow does both.
 */
#include "ui/WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace ui {

namespace {

class FitOnShow : public QObject {
public:
    // The window is the filter's parent, so it deletes the filter, and eventFilter recognises it
    // by parent().
    explicit FitOnShow(QWidget* window) : QObject(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || watched != parent()) return false;
        auto* window = static_cast<QWidget*>(watched);
        // A view put inside another window is laid out by it.
        if (!window->isWindow()) return false;
        const QScreen* screen = window->screen();
        const QRect outer = window->geometry().marginsAdded(FrameOf(window));
        // The first show as a window is fitted wherever it lies; later ones leave a window that is
        // still wholly inside the area where the user put it.
        if (first_ || (screen != nullptr && !screen->availableGeometry().contains(outer))) {
            first_ = false;
            FitToScreen(window, window->size());
        }
        return false;
    }

private:
    bool first_ = true;
};

}  // namespace

QMargins FrameOf(const QWidget* window) {
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    if (const QWindow* handle = window->windowHandle(); handle != nullptr && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, title + border, border, border};
}

void FitToScreen(QWidget* window, QSize wanted) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        window->resize(wanted);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    window->resize(wanted.boundedTo(available.size().shrunkBy(frame)));
    // A minimum size larger than the screen wins over the screen; then the
    // top-left corner stays on it.
    const QSize outer = window->size().grownBy(frame);
    const QPoint corner(available.x() + std::max(0, (available.width() - outer.width()) / 2),
                        available.y() + std::max(0, (available.height() - outer.height()) / 2));
    // setGeometry places the area inside the frame, so the frame's left and top are added: 1000
    // wide with borders of 4, in an area 1920 wide from 0, gives (1920 - 1008) / 2 = 456, then x =
    // 460.
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
}

void FitScreenWindow(QMainWindow* window, QSize page) {
    const int menu = window->menuBar() != nullptr ? window->menuBar()->sizeHint().height() : 0;
    // The scroll area's frame around the page.
    FitToScreen(window, page + QSize(4, 4 + menu));
    FitWhenShown(window);
}

void FitWhenShown(QWidget* window) {
    window->installEventFilter(new FitOnShow(window));
}

}  // namespace ui
