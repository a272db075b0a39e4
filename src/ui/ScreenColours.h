#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ui {

// The colours both screens use for what the user fills in, what is
// calculated, and headers.
inline const QColor kInputYellow(255, 255, 0);
inline const QColor kCalculatedOrange(255, 128, 0);
inline const QColor kHeaderGrey(192, 192, 192);

// Fills a label's background with colour, black text on it.
inline void PaintBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace ui
