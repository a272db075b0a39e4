#pragma once

#include <QObject>
#include <memory>

#include "screens/NumberText.h"
#include "screens/Saving.h"

class QWindow;

namespace ui {

class BlockWindow;
class NetworksWindow;

// Owns the two screens for the whole run: opens the block screen, creates
// the networks screen at its first use, switches between them, resets the
// networks screen whenever it becomes the active one of the two, and runs
// both Save buttons on the shared numbering.
class ScreenSwitcher : public QObject {
    Q_OBJECT
public:
    // directory: where saves go; empty means the current directory.
    explicit ScreenSwitcher(QString directory = QString());
    ~ScreenSwitcher() override;

    void Start();

    BlockWindow* blockWindow() const { return block_.get(); }
    // Null until the networks screen was first opened.
    NetworksWindow* networksWindow() const { return networks_.get(); }
    const screens::SaveNumbering& numbering() const { return numbering_; }

    // Command1(0) "Gridvale" and Command7(0) "Blokwerk".
    void ShowNetworks();
    void ShowBlock();
    // One of the two screens became the active window. The networks screen
    // resets when it takes over from the block screen; coming back from a
    // message box or another program is no switch.
    void ScreenActivated(QWidget* screen);

    void SaveBlock();
    void SaveNetworks();

private:
    void OnFocusWindowChanged(QWindow* window);

    QString directory_;
    screens::NumberText numbers_;
    screens::SaveNumbering numbering_;
    std::unique_ptr<BlockWindow> block_;
    std::unique_ptr<NetworksWindow> networks_;
    QWidget* lastActive_ = nullptr;
};

}  // namespace ui
