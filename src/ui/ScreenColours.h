#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ui {

// The colours both screens use for what the user fills in, what is
// calculated, and headers.
inline const QColor kInputYellow(255, 255, 0);
inline const QColor kCalculatedOrange(255, 128, 0);
// A typed value outside its plausible range: still taken, but marked.
inline const QColor kImplausiblePink(255, 170, 200);
inline const QColor kHeaderGrey(192, 192, 192);
// A cell's thin border: flat, so seven characters fit a 615-twip cell.
inline const QColor kCellBorderGrey(0x70, 0x70, 0x70);
// Messages in the status lines.
inline const QColor kMessageRed(0xb0, 0x00, 0x00);
// A figure that meets its target, and one that misses it.
inline const QColor kNormMetGreen(0x1a, 0x7f, 0x37);
inline const QColor kNormMissedRed(0xc0, 0x00, 0x00);

// Text of a label in colour, or in the colour it inherits when invalid.
inline void SetTextColour(QWidget* widget, const QColor& colour) {
    if (!colour.isValid()) {
        if (widget->testAttribute(Qt::WA_SetPalette)) widget->setPalette(QPalette());
        return;
    }
    if (widget->testAttribute(Qt::WA_SetPalette) && widget->palette().color(QPalette::WindowText) == colour) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Fills a label's background with colour, black text on it.
inline void PaintBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace ui
