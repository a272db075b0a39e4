#include "ui/PlanView.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "render/ShapePainter.h"
#include "render/Sheet.h"
#include "ui/Translation.h"
#include "ui/WindowFit.h"
#include "ui/WindowMenus.h"

namespace ui {

namespace {
// Beyond these the drawing is a dot or a single line fills the view.
constexpr double kMinZoom = 0.05;
constexpr double kMaxZoom = 2000;
constexpr int kMarginPixels = 8;
}  // namespace

PlanView::PlanView(const QString& title, QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(title);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(500, 700);
    FitWhenShown(this);
    auto shortcut = [this](const QKeySequence& keys, auto slot) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    shortcut(QKeySequence::ZoomIn, [this] { ZoomBy(1.25); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ZoomBy(1.25); });
    shortcut(QKeySequence::ZoomOut, [this] { ZoomBy(1 / 1.25); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { Fit(); });
    // Closes the window the view is in, also when another window holds it.
    auto* close = new QAction(this);
    close->setShortcuts(CloseKeys());
    connect(close, &QAction::triggered, this, [this] { window()->close(); });
    addAction(close);
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setAutoFillBackground(true);
    zoomLabel_->setContentsMargins(4, 2, 4, 2);
    ShowZoom();
}

QString PlanView::ZoomText() const {
    return zoomLabel_->text();
}

void PlanView::ShowZoom() {
    // 100 % is the size the screens' own canvas shows the drawing at.
    zoomLabel_->setText(tr("Zoom %1 %").arg(qRound(zoom_ * canvas::kScreenPixelMm * 100)));
    zoomLabel_->adjustSize();
    zoomLabel_->move(0, height() - zoomLabel_->height());
}

// Keeps only the pointer, so the canvas must outlive its use here. The cached sheet refers to the
// old canvas and is dropped.
void PlanView::SetCanvas(const canvas::Canvas* canvas) {
    canvas_ = canvas;
    stale_ = true;
    sheet_.reset();
    Fit();
}

void PlanView::SetRedraw(std::function<void(canvas::Canvas&)> redraw) {
    redraw_ = std::move(redraw);
    stale_ = true;
    sheet_.reset();
    update();
}

// Chooses between the given canvas and a finer redrawing of it. At zoom 4 on a screen with pixel
// ratio 2, a device pixel is 1 / 8 = 0.125 mm; the given canvas is used unless that is finer than
// its own finest detail.
const canvas::Canvas* PlanView::Shown() {
    if (canvas_ == nullptr || !redraw_) return canvas_;
    // A device pixel of the view, in canvas millimetres.
    const double pixel = 1 / (zoom_ * std::max(1.0, devicePixelRatioF()));
    if (!(pixel < canvas_->FinestDetail())) return canvas_;
    // A picture drawn for finer pixels still serves; drawing anew is for
    // a changed picture or a closer zoom.
    if (stale_ || !(detailedAt_ <= pixel)) {
        detailed_ = canvas::Canvas(canvas_->ScaleWidth(), canvas_->ScaleHeight());
        detailed_.SetFinestDetail(pixel);
        redraw_(detailed_);
        detailedAt_ = pixel;
        stale_ = false;
        // detailed_ keeps its address when redrawn, so ShownSheet() could not notice the change by
        // comparing pointers.
        sheet_.reset();
    }
    return &detailed_;
}

void PlanView::SetInfo(std::function<screens::DrawingInfo()> info) {
    info_ = std::move(info);
    sheet_.reset();
    if (fitted_) Fit();
    update();
}

const render::Sheet& PlanView::ShownSheet() {
    const canvas::Canvas* shown = Shown();
    if (!sheet_ || sheet_->drawing != shown)
        sheet_ = info_ ? render::MakeSheet(*shown, info_(), ShownWords()) : render::PlainSheet(*shown);
    return *sheet_;
}

void PlanView::Fit() {
    fitted_ = true;
    if (canvas_ == nullptr) return;
    const QSizeF size = info_ ? render::MakeSheet(*canvas_, info_(), ShownWords()).size
                              : QSizeF(canvas_->ScaleWidth(), canvas_->ScaleHeight());
    const double w = std::max(1.0, size.width());
    const double h = std::max(1.0, size.height());
    zoom_ = std::clamp(std::min((width() - 2.0 * kMarginPixels) / w, (height() - 2.0 * kMarginPixels) / h), kMinZoom,
                       kMaxZoom);
    offset_ = QPointF((width() - w * zoom_) / 2, (height() - h * zoom_) / 2);
    ShowZoom();
    update();
}

void PlanView::ZoomBy(double factor) {
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double zoom = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom);
    // Keep the point under the view's centre where it is.
    offset_ = centre - (centre - offset_) * (zoom / zoom_);
    zoom_ = zoom;
    fitted_ = false;
    ShowZoom();
    update();
}

void PlanView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(160, 160, 160));
    if (canvas_ == nullptr) return;
    const render::Sheet& sheet = ShownSheet();
    const QRectF page(offset_, sheet.size * zoom_);
    painter.fillRect(page, Qt::white);
    painter.setClipRect(page);
    // Comes before the scaling because offset_ is in view pixels.
    painter.translate(offset_);
    // The painter draws one device-independent pixel per kPixelsPerMm'th of
    // a millimetre; scale so that a millimetre is zoom_ pixels.
    painter.scale(zoom_ / render::kPixelsPerMm, zoom_ / render::kPixelsPerMm);
    render::PaintSheet(painter, sheet, render::kPixelsPerMm);
}

void PlanView::resizeEvent(QResizeEvent*) {
    if (fitted_) Fit();
    ShowZoom();
}

void PlanView::wheelEvent(QWheelEvent* event) {
    ZoomBy(event->angleDelta().y() > 0 ? 1.25 : 1 / 1.25);
    event->accept();
}

void PlanView::mousePressEvent(QMouseEvent* event) {
    dragFrom_ = event->position().toPoint();
}

// Mouse tracking is not switched on, so moves arrive only while a button is held. Moving dragFrom_
// along makes each event add just its own distance.
void PlanView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    offset_ += at - dragFrom_;
    dragFrom_ = at;
    fitted_ = false;
    update();
}

}  // namespace ui
