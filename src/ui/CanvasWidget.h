#pragma once

#include <QImage>
#include <QWidget>

#include "canvas/Canvas.h"

namespace ui {

// Shows a canvas's picture (Picture1 of a screen) inside a 2-pixel sunken
// border, at a fixed size: the canvas's pixel size at 96 dpi plus the
// border. The picture is painted from the shape list at the widget's
// device pixel ratio, so it stays sharp, whenever PictureChanged says so.
class CanvasWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBorderPixels = 2;

    explicit CanvasWidget(QWidget* parent = nullptr);

    // The canvas stays the caller's and must outlive the widget or be
    // replaced first; null shows a blank canvas. Takes the canvas's size.
    void SetCanvas(const canvas::Canvas* canvas);
    const canvas::Canvas* canvas() const { return canvas_; }

    // To be called whenever the canvas's picture has changed.
    void PictureChanged();

signals:
    // The left mouse button went down on the widget.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const canvas::Canvas* canvas_ = nullptr;
    // The picture as last painted; null when it must be painted again.
    QImage picture_;
};

}  // namespace ui
