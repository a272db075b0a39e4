/*
 * Line edit that reports its side and row when double-clicked or left.
 */
#include "shell/CellEdit.h"

#include <QFocusEvent>

namespace shell {

CellEdit::CellEdit(int side, int row, QWidget* parent) : QLineEdit(parent), side_(side), row_(row) {}

void CellEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked(side_, row_);
}

void CellEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching windows or opening a popup does not count as leaving the cell.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    emit left(side_, row_);
}

}  // namespace shell
