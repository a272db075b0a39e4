/*
 * Owns the block and networks windows and moves the user between them. The block window exists
 * from the start, the networks window from its first request. Both the explicit switches and the
 * focus changes reported by Qt end in ScreenActivated, which passes the block's model to the
 * networks window when that becomes the active screen. lastActive_ keeps one switch from doing so
 * twice.
 */
#include "ui/ScreenSwitcher.h"

#include <QGuiApplication>
#include <QWindow>

#include "render/PictureExport.h"
#include "ui/BlockWindow.h"
#include "ui/NetworksWindow.h"

namespace ui {

ScreenSwitcher::ScreenSwitcher(QString directory) : directory_(std::move(directory)) {
    block_ = std::make_unique<BlockWindow>(numbers_);
    connect(block_.get(), &BlockWindow::networksRequested, this, &ScreenSwitcher::ShowNetworks);
    connect(block_.get(), &BlockWindow::saveRequested, this, &ScreenSwitcher::SaveBlock);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ScreenSwitcher::OnFocusWindowChanged);
}

ScreenSwitcher::~ScreenSwitcher() = default;

void ScreenSwitcher::Start() {
    block_->show();
    block_->activateWindow();
    lastActive_ = block_.get();
}

void ScreenSwitcher::ShowNetworks() {
    // Created and connected once; connecting on every showing would run each slot several times
    // per signal.
    if (!networks_) {
        networks_ = std::make_unique<NetworksWindow>(numbers_);
        connect(networks_.get(), &NetworksWindow::blockRequested, this, &ScreenSwitcher::ShowBlock);
        connect(networks_.get(), &NetworksWindow::saveRequested, this, &ScreenSwitcher::SaveNetworks);
        // Asks the block screen at each call, so a later change of name or path is seen.
        networks_->SetDesign([this] {
            return ExportButton::Design{block_->screen().DesignName(), block_->screen().DesignPath()};
        });
        networks_->SetPlacement([this] { return block_->screen().Placement(); });
        connect(networks_.get(), &NetworksWindow::resetRequested, this,
                [this] { networks_->Reset(block_->screen().Model()); });
    }
    networks_->show();
    networks_->raise();
    networks_->activateWindow();
    // Showing makes it the active screen even where the window system does
    // not report the activation (offscreen, some window managers).
    ScreenActivated(networks_.get());
}

void ScreenSwitcher::ShowBlock() {
    block_->show();
    block_->raise();
    block_->activateWindow();
    ScreenActivated(block_.get());
}

void ScreenSwitcher::ScreenActivated(QWidget* screen) {
    // A switch may arrive twice, from the focus report and from the direct call; the second ends
    // here, so the networks window is reset once.
    if (screen == lastActive_) return;
    lastActive_ = screen;
    if (networks_ && screen == networks_.get()) {
        networks_->Reset(block_->screen().Model());
    }
}

void ScreenSwitcher::OnFocusWindowChanged(QWindow* window) {
    // Null when no window of the program has the focus. lastActive_ then stays, as it does for a
    // dialog's window, so coming back to the networks window does not reset it.
    if (!window) return;
    if (block_->windowHandle() == window)
        ScreenActivated(block_.get());
    else if (networks_ && networks_->windowHandle() == window)
        ScreenActivated(networks_.get());
}

void ScreenSwitcher::SaveBlock() {
    // Both screens save with the same numbering_ and directory_.
    const screens::SaveOutcome outcome = block_->screen().Save(numbering_, directory_, render::EncodeBitmap);
    block_->ShowMessage(outcome.message);
}

void ScreenSwitcher::SaveNetworks() {
    const screens::SaveOutcome outcome = networks_->screen().Save(numbering_, directory_, render::EncodeBitmap);
    networks_->ShowMessage(outcome.message);
}

}  // namespace ui
