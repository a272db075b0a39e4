#include "ui/CanvasWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "render/PictureExport.h"
#include "render/ShapePainter.h"

namespace ui {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetCanvas(nullptr);
}

void CanvasWidget::SetCanvas(const canvas::Canvas* canvas) {
    canvas_ = canvas;
    picture_ = QImage();
    const QSize inner =
        canvas_ != nullptr ? render::CanvasPixelSize(*canvas_) : render::CanvasPixelSize(canvas::Canvas());
    setFixedSize(inner + QSize(2 * kBorderPixels, 2 * kBorderPixels));
    update();
}

void CanvasWidget::PictureChanged() {
    picture_ = QImage();
    update();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());

    // A sunken border: dark above and left, light below and right.
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, 1, QColor(128, 128, 128));
    painter.fillRect(0, 0, 1, h, QColor(128, 128, 128));
    painter.fillRect(1, 1, w - 2, 1, QColor(64, 64, 64));
    painter.fillRect(1, 1, 1, h - 2, QColor(64, 64, 64));
    painter.fillRect(0, h - 1, w, 1, QColor(255, 255, 255));
    painter.fillRect(w - 1, 0, 1, h, QColor(255, 255, 255));
    painter.fillRect(1, h - 2, w - 2, 1, QColor(212, 208, 200));
    painter.fillRect(w - 2, 1, 1, h - 2, QColor(212, 208, 200));

    const QRect inner = rect().adjusted(kBorderPixels, kBorderPixels, -kBorderPixels, -kBorderPixels);
    // The picture is painted once a change, into an image of its own where
    // the painter writes pixels straight; showing the widget again, or a
    // tooltip passing over it, only copies it.
    const double ratio = devicePixelRatioF();
    if (canvas_ != nullptr && (picture_.isNull() || picture_.devicePixelRatio() != ratio))
        picture_ = render::RenderImage(*canvas_, ratio);
    if (canvas_ != nullptr && !picture_.isNull()) {
        painter.drawImage(inner.topLeft(), picture_);
        return;
    }
    painter.fillRect(inner, Qt::white);
    if (canvas_ == nullptr) return;
    // No memory for the image: paint straight onto the widget.
    painter.setClipRect(inner, Qt::IntersectClip);
    painter.translate(inner.topLeft());
    render::PaintShapes(painter, canvas_->Shapes(), render::kPixelsPerMm);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::mousePressEvent(event);
}

}  // namespace ui
