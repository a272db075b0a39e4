// The entry of the module libgridvale_view3d.so (see QuickView.h).
#include "view3d/QuickView.h"

#include <QQuickItem>
#include <QQuickWidget>

namespace {

QWidget* Create(QWidget* parent) {
    auto* quick = new QQuickWidget(parent);
    quick->setResizeMode(QQuickWidget::SizeRootObjectToView);
    quick->setSource(QUrl(QStringLiteral("qrc:/massing/MassingView.qml")));
    return quick;
}

QObject* Root(QWidget* view) {
    // The cast is unchecked, so view must be a widget that Create returned.
    return static_cast<QQuickWidget*>(view)->rootObject();
}

QImage Picture(QWidget* view) {
    return static_cast<QQuickWidget*>(view)->grabFramebuffer();
}

constexpr view3d::QuickViewFunctions kFunctions{&Create, &Root, &Picture};

}  // namespace

extern "C" __attribute__((visibility("default"))) const void* gridvale_view3d_functions(unsigned long tableSize) {
    // The caller passes the size of the table it was built with. With 8-byte pointers this one is
    // 24; a caller expecting 16 gets null instead of a table laid out differently.
    return tableSize == sizeof kFunctions ? &kFunctions : nullptr;
}
