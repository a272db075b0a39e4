#pragma once

#include <QImage>

class QObject;
class QWidget;

// The 3D window's drawing: a Qt Quick widget showing MassingView.qml, in
// the module libgridvale_view3d.so, so that Qt Quick, QML and Quick 3D load
// only when the 3D view opens. The window holds the widget as a QWidget
// and reaches the scene through QObject's properties and methods.
namespace view3d {

// The module's table; its entry is gridvale_view3d_functions.
struct QuickViewFunctions {
    // A widget showing the massing scene, its root sized to the widget.
    QWidget* (*create)(QWidget* parent);
    // The scene's root item (properties source, centre, extent; method
    // showView), or null where the scene did not load.
    QObject* (*root)(QWidget* view);
    // The scene as drawn; null where no GL draws it.
    QImage (*picture)(QWidget* view);
};

}  // namespace view3d
