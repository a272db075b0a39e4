#pragma once

#include <QUndoCommand>
#include <functional>

namespace ui {

// One user action as an undo step: the screen's state before and after it.
// The action has already run when the command is pushed, so the first redo
// does nothing; later ones put the after-state back.
template <typename Snapshot>
class SnapshotCommand : public QUndoCommand {
public:
    using Restore = std::function<void(const Snapshot&)>;

    SnapshotCommand(const QString& text, Snapshot before, Snapshot after, Restore restore)
        : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)), restore_(std::move(restore)) {}

    void undo() override { restore_(before_); }
    void redo() override {
        if (first_) {
            first_ = false;
            return;
        }
        restore_(after_);
    }

private:
    Snapshot before_;
    Snapshot after_;
    Restore restore_;
    bool first_ = true;
};

}  // namespace ui
