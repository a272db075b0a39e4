#include "ui/CellEdit.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <optional>
#include <utility>

#include "ui/ScreenColours.h"

namespace ui {

namespace {
// The smallest font a figure is still read at; below it the cell shows a
// marker instead.
constexpr double kSmallestReadablePoints = 5;
constexpr char kDoesNotFit[] = "###";

// The font, from `font` down in half points to the smallest readable, at
// which the text fits the room; none when even that is too wide. Each size
// is measured once: shaping the text is most of a cell's start.
std::optional<QFont> FittingFont(QFont font, const QString& text, double room) {
    double width = QFontMetricsF(font).horizontalAdvance(text);
    while (width > room && font.pointSizeF() > kSmallestReadablePoints) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        width = QFontMetricsF(font).horizontalAdvance(text);
    }
    if (width > room) return std::nullopt;
    return font;
}
}  // namespace

CellEdit::CellEdit(int side, int row, QWidget* parent) : QLineEdit(parent), side_(side), row_(row) {
    // The cell draws its own one-pixel border; the text keeps clear of it.
    setFrame(false);
    setTextMargins(1, 1, 1, 1);
    // Styles fill a frameless line edit short of its edges; the widget's
    // own background (the Base colour) reaches them.
    setAutoFillBackground(true);
    QFont small = font();
    small.setPointSizeF(6.5);
    setFont(small);
    normalFont_ = small;
    // Typing goes into the full text.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { full_ = text; });
}

void CellEdit::SetKind(Kind kind) {
    switch (kind) {
        case Kind::Input: SetColours(kInputYellow); break;
        case Kind::Calculated: SetColours(kCalculatedOrange); break;
        case Kind::Header: SetColours(kHeaderGrey); break;
    }
}

void CellEdit::SetColours(const QColor& background, const QColor& text) {
    // A palette rather than a style sheet: a sheet on 124 cells, or one on
    // their page, made up a quarter of the program's start.
    QPalette colours = palette();
    if (colours.color(QPalette::Base) == background && colours.color(QPalette::Text) == text) return;
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
}

void CellEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // Edges as fills, a pixel wide however many device pixels that takes.
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, 1, kCellBorderGrey);
    painter.fillRect(0, h - 1, w, 1, kCellBorderGrey);
    painter.fillRect(0, 0, 1, h, kCellBorderGrey);
    painter.fillRect(w - 1, 0, 1, h, kCellBorderGrey);
}

void CellEdit::SetDescription(const QString& description) {
    description_ = description;
    setToolTip(description);
    fitted_ = false;
}

void CellEdit::ShowText(const QString& text) {
    full_ = text;
    Fit();
}

void CellEdit::Fit() {
    // While the user edits, the cell holds the full text at its normal size.
    if (hasFocus()) {
        setFont(normalFont_);
        if (QLineEdit::text() != full_) setText(full_);
        fitted_ = false;
        return;
    }
    const double room = contentsRect().width() - 4;
    // Showing a window resizes every cell once more: measure only when the
    // text or the room changed.
    if (fitted_ && fittedText_ == full_ && fittedRoom_ == room) return;
    fitted_ = true;
    fittedText_ = full_;
    fittedRoom_ = room;
    const std::optional<QFont> font = FittingFont(normalFont_, full_, room);
    const bool fits = font.has_value();
    setFont(font.value_or(normalFont_));
    const QString shown = fits ? full_ : QString::fromLatin1(kDoesNotFit);
    if (QLineEdit::text() != shown) setText(shown);
    const QString tip =
        fits ? description_ : (description_.isEmpty() ? full_ : full_ + QStringLiteral("\n") + description_);
    if (toolTip() != tip) setToolTip(tip);
}

void CellEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked(side_, row_);
}

void CellEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Qt gives the focus before it delivers the click that gave it.
    selectOnPress_ = event->reason() == Qt::MouseFocusReason;
    Fit();
}

void CellEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    Fit();
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    emit left(side_, row_);
}

void CellEdit::mousePressEvent(QMouseEvent* event) {
    // The first click into a cell selects its text, so typing replaces it,
    // as in a spreadsheet; a second click places the caret.
    if (selectOnPress_ && event->button() == Qt::LeftButton) {
        selectOnPress_ = false;
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

namespace {

bool IsHistoryKey(const QKeyEvent* key) {
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
           key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}

// Whether the user selected part of the text, to copy just that.
bool HasPartSelected(const QLineEdit* cell) {
    return cell->hasSelectedText() && cell->selectedText() != cell->text();
}

}  // namespace

bool CellEdit::event(QEvent* event) {
    // A line edit keeps undo and redo for itself; in the grid they belong
    // to the window's history, so its shortcuts must see them.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsHistoryKey(key)) {
            event->ignore();
            return false;
        }
    }
    return QLineEdit::event(event);
}

void CellEdit::keyPressEvent(QKeyEvent* event) {
    // Up and down walk the input cells as Shift+Tab and Tab do.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        focusNextPrevChild(event->key() == Qt::Key_Down);
        event->accept();
        return;
    }
    // The keypad's decimal key types the decimal sign of the cell's
    // language, whatever the keyboard layout puts on it, as spreadsheets do.
    if ((event->modifiers() & Qt::KeypadModifier) &&
        (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma)) {
        if (!isReadOnly()) insert(locale().decimalPoint());
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy) && !HasPartSelected(this)) {
        emit copyRequested();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        const QString text = QGuiApplication::clipboard()->text();
        if (text.trimmed().contains(QLatin1Char('\t')) || text.trimmed().contains(QLatin1Char('\n'))) {
            emit pasteRequested(side_, row_, text);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CellEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    Fit();
}

void ShowFitted(QLabel* label, const QString& text, const QString& tip) {
    QFont font = label->font();
    const double normal = label->parentWidget() ? label->parentWidget()->font().pointSizeF() : font.pointSizeF();
    font.setPointSizeF(normal);
    const double room = label->contentsRect().width();
    const std::optional<QFont> fitting = FittingFont(font, text, room);
    const bool fits = fitting.has_value();
    if (fits) font = *fitting;
    if (label->font() != font) label->setFont(font);
    label->setText(fits ? text : QString::fromLatin1(kDoesNotFit));
    const QString shownTip = fits ? tip : (tip.isEmpty() ? text : text + QStringLiteral("\n") + tip);
    if (label->toolTip() != shownTip) label->setToolTip(shownTip);
}

void FitCaptions(const QList<QLabel*>& labels) {
    if (labels.isEmpty()) return;
    // From the page's size, so captions whose texts got shorter grow back.
    const QWidget* page = labels.front()->parentWidget();
    QFont font = page != nullptr ? page->font() : labels.front()->font();
    const auto fit = [&font](const QLabel* label) {
        return QFontMetricsF(font).horizontalAdvance(label->text()) <= label->contentsRect().width() - 2;
    };
    while (!std::all_of(labels.begin(), labels.end(), fit) && font.pointSizeF() > kSmallestReadablePoints + 1)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (QLabel* label : labels)
        if (label->font() != font) label->setFont(font);
}

}  // namespace ui
