#pragma once

#include <QWidget>

#include "canvas/Canvas.h"

namespace ui {

// A resizable view of a drawing that zooms and pans: wheel or Ctrl+plus and
// Ctrl+minus to zoom, Ctrl+0 to fit, drag to pan. It paints the canvas's
// shapes at the zoom asked, so it stays crisp at any zoom and pixel ratio.
class PlanView : public QWidget {
    Q_OBJECT
public:
    explicit PlanView(const QString& title, QWidget* parent = nullptr);

    // The canvas stays the caller's and must outlive the view.
    void SetCanvas(const canvas::Canvas* canvas);
    // To be called whenever the canvas's picture has changed.
    void PictureChanged() { update(); }

    // Screen pixels per canvas millimetre; the view fits the drawing until
    // the user zooms.
    double zoom() const { return zoom_; }
    void ZoomBy(double factor);
    void Fit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const canvas::Canvas* canvas_ = nullptr;
    double zoom_ = 1;
    bool fitted_ = true;
    QPointF offset_;  // pixels from the view's top-left to the canvas origin
    QPoint dragFrom_;
};

}  // namespace ui
