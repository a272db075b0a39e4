#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <optional>

#include "canvas/Canvas.h"
#include "render/Sheet.h"
#include "screens/DrawingInfo.h"

namespace ui {

// A resizable view of a drawing that zooms and pans: wheel or Ctrl+plus and
// Ctrl+minus to zoom, Ctrl+0 to fit, drag to pan; Esc or Ctrl+W closes
// its window. Its zoom shows in a corner. It paints the canvas's
// shapes at the zoom asked, so it stays crisp at any zoom and pixel ratio;
// a drawing of ground as its sheet (see render::MakeSheet), with the
// legend, north arrow and scale bar an export has.
class PlanView : public QWidget {
    Q_OBJECT
public:
    explicit PlanView(const QString& title, QWidget* parent = nullptr);

    // The canvas stays the caller's and must outlive the view.
    void SetCanvas(const canvas::Canvas* canvas);
    // Draws the picture afresh onto the canvas given, at that canvas's
    // finest detail. With it, a zoom whose pixels are finer than the
    // canvas's detail shows a picture drawn for them, so bands merged on
    // the screen come apart where the zoom can show them.
    void SetRedraw(std::function<void(canvas::Canvas&)> redraw);
    // What the drawing is, for its sheet; without it the view shows the
    // canvas alone.
    void SetInfo(std::function<screens::DrawingInfo()> info);
    // The sheet the view paints; laid out again only when the picture or
    // what it shows changed, not for every pan and zoom.
    const render::Sheet& ShownSheet();
    // To be called whenever the canvas's picture has changed.
    void PictureChanged() {
        stale_ = true;
        sheet_.reset();
        update();
    }
    // The picture the view paints at its zoom.
    const canvas::Canvas* Shown();

    // Screen pixels per canvas millimetre; the view fits the drawing until
    // the user zooms.
    double zoom() const { return zoom_; }
    void ZoomBy(double factor);
    void Fit();
    // "Zoom 150 %": 100 % is the size the screen's canvas has.
    QString ZoomText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowZoom();

    const canvas::Canvas* canvas_ = nullptr;
    std::function<void(canvas::Canvas&)> redraw_;
    std::function<screens::DrawingInfo()> info_;
    // The picture drawn for the zoom, and the detail it was drawn at.
    canvas::Canvas detailed_;
    double detailedAt_ = 0;
    bool stale_ = true;
    std::optional<render::Sheet> sheet_;
    double zoom_ = 1;
    bool fitted_ = true;
    QPointF offset_;  // pixels from the view's top-left to the canvas origin
    QPoint dragFrom_;
    QLabel* zoomLabel_ = nullptr;
};

}  // namespace ui
