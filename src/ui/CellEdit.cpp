#include "ui/CellEdit.h"

#include <QFocusEvent>

namespace ui {

CellEdit::CellEdit(int side, int row, QWidget* parent) : QLineEdit(parent), side_(side), row_(row) {
    setFrame(false);
    QFont small = font();
    small.setPointSizeF(6.5);
    setFont(small);
}

void CellEdit::SetColours(const QColor& background, const QColor& text) {
    setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid #707070; padding: 0px; }")
                      .arg(background.name(), text.name()));
}

void CellEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked(side_, row_);
}

void CellEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    emit left(side_, row_);
}

}  // namespace ui
