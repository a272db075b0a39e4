#pragma once

#include <QMainWindow>
#include <QTemporaryDir>
#include <functional>

#include "screens/BlockScreen.h"

namespace view3d {
struct QuickViewFunctions;
}

namespace ui {

// View > 3D: the block's massing, drawn by Qt Quick 3D from the very glTF
// Export > 3D writes (loaded from a temporary file), so there is one
// geometry path, with the party walls drawn over it. Drag to orbit,
// Ctrl+drag to pan, wheel to zoom; presets in its View menu. Its Qt Quick
// widget comes from a module opened with the first window
// (view3d/QuickView.h).
class MassingWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opens the module of the drawing unless it is open; or why it cannot
    // be opened, naming it. A window needs it opened.
    static screens::Status Open();

    MassingWindow(const screens::BlockScreen& screen, std::function<void(const screens::Status&)> report,
                  QWidget* parent = nullptr);

    // To be called after every change of the block: loads its massing anew.
    void DesignChanged();
    // The scene it shows: the glTF it loaded and the block's extent.
    const screens::BlockScreen::MassingScene& Shown() const { return shown_; }
    // "plan", "south", "north", "east", "west" or "bird": turns the view
    // about the block's centre, undoing any pan, and sets the camera back
    // so that the block and its houses fill the view.
    void ShowView(const QString& name);
    // The view as drawn; null where no GL draws it.
    QImage Picture();
    // The scene's root (see view3d/QuickView.h), null where it did not load.
    QObject* Scene() const;

    // The file dialog of Export > Picture, replaceable so tests need no
    // clicks: a file name (empty when cancelled) for a caption, a start
    // path and a filter.
    using FileChooser = std::function<QString(const QString&, const QString&, const QString&)>;
    void SetFileChooser(FileChooser files) { files_ = std::move(files); }
    // Export > Picture: offers a PNG named after the design beside it, and
    // writes the view there, ".png" added to a name without it.
    void ExportPicture();

private:
    const screens::BlockScreen& screen_;
    std::function<void(const screens::Status&)> report_;
    const view3d::QuickViewFunctions& view_;
    QWidget* quick_ = nullptr;
    QTemporaryDir temporary_;
    FileChooser files_;
    screens::BlockScreen::MassingScene shown_;
    int loads_ = 0;
};

}  // namespace ui
