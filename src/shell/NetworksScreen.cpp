/*
 * Links the cells of a networks table to a network model. User actions change the model, and the
 * model calls back to refresh the cell texts and the drawing, so most methods here do not update
 * the display themselves. The exception is a refused text, where TakeOver restores the cells
 * directly.
 */
#include "shell/NetworksScreen.h"

#include "networkplan/NetworkPlan.h"

namespace shell {

using networks::CellColumn;

NetworksScreen::NetworksScreen(const NumberText& numbers) : numbers_(numbers) {
    const char* headers[] = {"vert.", "hor.", "dens.", "width"};
    for (int c = 0; c < 4; ++c) cells_[c][0] = QString::fromLatin1(headers[c]);
    // Both callbacks capture this object, which must therefore not move while the model is in use.
    model_.showNetworkValues = [this] { ShowNetworkValues(); };
    model_.drawNetworks = [this] { Draw(); };
}

QString NetworksScreen::CellName(CellColumn column, int n) {
    // Relies on the column values running W, O, N, Z from 0, the order the headers use too.
    return QStringLiteral("%1(%2)").arg(QChar::fromLatin1("WONZ"[Index(column)])).arg(n);
}

void NetworksScreen::Activate(const block::BlockModel& block) {
    model_.Reset(block.VA, block.VB, block.oostbreedte, block.noordbreedte);
}

void NetworksScreen::ShowNetworkValues() {
    for (CellColumn column : {CellColumn::W, CellColumn::O, CellColumn::N, CellColumn::Z})
        for (int n = 1; n <= networks::kLevelCount; ++n) {
            const std::optional<double> value = model_.ShownValue(column, n);
            // A level without a value to show gets an empty cell, not a zero.
            cells_[Index(column)][n] = value ? numbers_.Fixed2(*value) : QString();
        }
}

void NetworksScreen::Draw() {
    networkplan::DrawNetworks(model_, canvas_, [this](double value) { return numbers_.Fixed3(value).toStdString(); });
    ++drawCount_;
}

Status NetworksScreen::TakeOver(CellColumn column, int n) {
    // Column N and inactive levels are display only, so their text is ignored without an error.
    if (!networks::IsActiveLevel(n) || column == CellColumn::N) return Status::Ok();
    // W(1) and O(1) show the block's mesh: whatever is typed there is not read.
    if (n == 1 && column != CellColumn::Z) {
        model_.LeaveBlockMeshCell();
        return Status::Ok();
    }
    double value = 0;
    Status status = numbers_.ReadCell(CellName(column, n), cells_[Index(column)][n], value);
    if (!status.ok()) {
        ShowNetworkValues();
        return status;
    }
    switch (column) {
        case CellColumn::W: model_.SetVerticalFactor(n, value); break;
        case CellColumn::O: model_.SetHorizontalFactor(n, value); break;
        // Only Z can arrive here, since N returned at the top.
        default: model_.SetWidth(n, value); break;
    }
    return Status::Ok();
}

void NetworksScreen::Press(int n, Button button) {
    switch (button) {
        case Button::Left: model_.PressLeft(n); break;
        case Button::Right: model_.PressRight(n); break;
        case Button::Down: model_.PressDown(n); break;
        case Button::Up: model_.PressUp(n); break;
        case Button::Side1: model_.PressSideHorizontal(n); break;
        case Button::Side2: model_.PressSideVertical(n); break;
    }
}

}  // namespace shell
