#pragma once

#include <QLineEdit>

namespace ui {

// A grid cell. Reports a double-click and the user leaving it; a focus
// change caused by another window (a message box, the other screen) is not
// leaving the cell.
class CellEdit : public QLineEdit {
    Q_OBJECT
public:
    CellEdit(int side, int row, QWidget* parent = nullptr);

    // Flat with a thin border, so seven characters fit a 615-twip cell.
    void SetColours(const QColor& background, const QColor& text = Qt::black);

    int side() const { return side_; }
    int row() const { return row_; }

signals:
    void doubleClicked(int side, int row);
    void left(int side, int row);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int side_;
    int row_;
};

}  // namespace ui
