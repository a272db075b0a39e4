#pragma once

#include <QLabel>
#include <QLineEdit>

namespace ui {

// A grid cell. Reports a double-click and the user leaving it; a focus
// change caused by another window (a message box, the other screen) is not
// leaving the cell.
class CellEdit : public QLineEdit {
    Q_OBJECT
public:
    CellEdit(int side, int row, QWidget* parent = nullptr);

    enum class Kind { Input, Calculated, Header };
    // The cell's colours by kind.
    void SetKind(Kind kind);
    // Colours of this cell alone, over those of its kind.
    void SetColours(const QColor& background, const QColor& text = Qt::black);

    // Shows a value's full text. Where it does not fit the cell, the font
    // shrinks down to a readable size; below that the cell shows "###" and
    // the full text is in its tooltip, never a text with digits cut off.
    void ShowText(const QString& text);
    // The full text, whatever the cell shows.
    const QString& fullText() const { return full_; }

    // The cell's own description, shown before a value that does not fit.
    void SetDescription(const QString& description);

    int side() const { return side_; }
    int row() const { return row_; }

signals:
    void doubleClicked(int side, int row);
    void left(int side, int row);
    // Ctrl+C with no part of the text selected: the window copies its grid.
    void copyRequested();
    // Ctrl+V of more than one value (text with tabs or line breaks): the
    // window pastes them as a block from this cell. One value is pasted
    // into the text as in any line edit.
    void pasteRequested(int side, int row, const QString& text);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Fit();

    int side_;
    int row_;
    QString full_;
    QString description_;
    QFont normalFont_;
    bool selectOnPress_ = false;
    // What the last fit was for; the font and text shown follow from it.
    bool fitted_ = false;
    QString fittedText_;
    double fittedRoom_ = 0;
};

// Shows text in a label of fixed width as a cell shows a value: a smaller
// font where needed, and "###" with the full text as tooltip below a
// readable size. tip is the label's own tooltip, kept before the value.
void ShowFitted(QLabel* label, const QString& text, const QString& tip = QString());
// Shrinks the captions' font until every text fits its width, down to a
// readable minimum, all to one size so a column of captions stays even; a
// caption keeps its words even when they still do not fit.
void FitCaptions(const QList<QLabel*>& labels);

}  // namespace ui
