#include "ui/BlockWindow.h"

#include <QEvent>
#include <QMessageBox>

#include "screens/DrawingInfo.h"
#include "ui/CanvasWidget.h"
#include "ui/ExportButton.h"
#include "ui/ScreenColours.h"
#include "ui/Twips.h"

namespace ui {

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& rect, Qt::Alignment align = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

}  // namespace

BlockWindow::BlockWindow(const screens::NumberText& numbers, QWidget* parent)
    : QWidget(parent), screen_(*this, numbers), messageSink_(this) {
    setWindowTitle(QStringLiteral("Standaardverkaveling"));
    setFixedSize(Px(10380), Px(9000));
    QFont small = font();
    small.setPointSizeF(7);
    setFont(small);

    PaintBackground(
        MakeLabel(this, QStringLiteral("fill in, dubbleclick"), TwipsRect(120, 120, 1935, 255), Qt::AlignHCenter),
        kInputYellow);
    PaintBackground(MakeLabel(this, QStringLiteral("is calculated"), TwipsRect(120, 375, 1935, 255), Qt::AlignHCenter),
                    kCalculatedOrange);

    command1_[1] = new QPushButton(QStringLiteral("Save"), this);
    command1_[1]->setGeometry(TwipsRect(2160, 120, 1365, 255));
    command1_[0] = new QPushButton(QStringLiteral("Gridvale"), this);
    command1_[0]->setGeometry(TwipsRect(3600, 120, 1365, 255));
    connect(command1_[1], &QPushButton::clicked, this, &BlockWindow::saveRequested);
    connect(command1_[0], &QPushButton::clicked, this, &BlockWindow::networksRequested);

    // Screen order of the columns: left, above, right, below.
    const int columnLeft[5] = {0, 2160, 3600, 2880, 4320};
    for (int row = 1; row <= block::kRows; ++row)
        MakeLabel(this, screens::BlockScreen::RowCaption(row), TwipsRect(120, 720 + 240 * (row - 1), 2000, 240));
    for (int side = 1; side <= 4; ++side) {
        for (int row = 0; row <= block::kRows; ++row) {
            auto* cell = new CellEdit(side, row, this);
            cell->setGeometry(TwipsRect(columnLeft[side], row == 0 ? 480 : 720 + 240 * (row - 1), 615, 285));
            if (row == 0) {
                cell->setAlignment(Qt::AlignCenter);
                cell->setReadOnly(true);
                cell->setFocusPolicy(Qt::ClickFocus);
                cell->SetColours(kHeaderGrey);
            } else {
                cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                const bool input = screens::BlockScreen::IsInputCell(side, row);
                cell->setReadOnly(!input);
                // Tab walks the input cells only; calculated cells still take a click.
                cell->setFocusPolicy(input ? Qt::StrongFocus : Qt::ClickFocus);
                cell->SetColours(input ? kInputYellow : kCalculatedOrange);
            }
            connect(cell, &QLineEdit::textEdited, this,
                    [this, side, row](const QString& text) { screen_.SetCellText(side, row, text); });
            connect(cell, &CellEdit::left, this, &BlockWindow::OnLeft);
            connect(cell, &CellEdit::doubleClicked, this, &BlockWindow::OnDoubleClicked);
            connect(cell, &QLineEdit::returnPressed, this, [this, side, row] { OnReturn(side, row); });
            cells_[side][row] = cell;
        }
    }
    // Tab goes down a side's column, then on to the next column on screen.
    QWidget* previous = nullptr;
    for (int side : {block::kLeft, block::kAbove, block::kRight, block::kBelow}) {
        for (int row = 1; row <= block::kRows; ++row) {
            if (previous) setTabOrder(previous, cells_[side][row]);
            previous = cells_[side][row];
        }
    }

    picture1_ = new CanvasWidget(this);
    picture1_->SetCanvas(&screen_.Picture1());
    picture1_->move(Px(5160), Px(480));
    auto* exportButton = new ExportButton(
        &screen_.Picture1(), [this] { return screens::BlockDrawingInfo(screen_); }, this);
    exportButton->setGeometry(TwipsRect(5160, 120, 1365, 255));

    // The summary in two lines under the grid and the drawing, built from
    // the table of figures: a caption, the value, a caption, ...
    int x = 0;
    int line = 0;
    auto caption = [this, &x, &line](const char* text) {
        const QString trimmed = QString::fromLatin1(text).trimmed();
        if (trimmed.isEmpty()) return;
        auto* label = new QLabel(trimmed, this);
        label->adjustSize();
        label->move(x, Px(8040 + 240 * (line - 1)));
        x += label->width() + 2;
    };
    auto value = [this, &x, &line](const char* key, bool whole) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(key));
        // Whole numbers take less room than the two-decimal figures.
        label->setMinimumWidth(Px(whole ? 330 : 630));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->adjustSize();
        label->move(x, Px(8040 + 240 * (line - 1)));
        x += label->width() + 2;
        summary_.emplace_back(QString::fromLatin1(key), label);
    };
    for (const block::SummaryFigure& figure : block::kSummaryFigures) {
        if (figure.line != line) {
            if (line == 1) {
                caption(block::kScaleBefore);
                value(block::kScaleKey, false);
            }
            line = figure.line;
            x = Px(120);
        }
        caption(figure.before);
        value(figure.key, figure.decimals == 0);
        caption(figure.after);
    }
    schaal_ = summaryLabel(QStringLiteral("schaal"));
    schaal_->setCursor(Qt::PointingHandCursor);
    schaal_->setToolTip(QStringLiteral("1 : 1000 / 1 : 2500"));
    schaal_->installEventFilter(this);

    status_ = new QLabel(this);
    status_->setGeometry(Px(120), Px(8540), Px(10140), Px(285));
    status_->setStyleSheet(QStringLiteral("color: #b00000;"));

    screen_.Load();
    Refresh();
}

QLabel* BlockWindow::summaryLabel(const QString& name) const {
    for (const auto& [labelName, label] : summary_)
        if (labelName == name) return label;
    return nullptr;
}

void BlockWindow::ShowMessage(const std::string& text) {
    if (messageSink_ != this) {
        messageSink_->ShowMessage(text);
        return;
    }
    QMessageBox::information(this, QStringLiteral("Gridvale"), QString::fromStdString(text));
}

bool BlockWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == schaal_ && event->type() == QEvent::MouseButtonRelease) {
        screen_.ClickScale();
        Refresh();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void BlockWindow::Refresh() {
    for (int side = 1; side <= 4; ++side)
        for (int row = 0; row <= block::kRows; ++row) {
            CellEdit* cell = cells_[side][row];
            if (cell->text() != screen_.CellText(side, row)) cell->setText(screen_.CellText(side, row));
        }
    for (const auto& [name, label] : summary_) label->setText(screen_.Label(name.toStdString()));
    picture1_->PictureChanged();
}

void BlockWindow::ShowStatus(const QString& text) {
    status_->setText(text);
}

void BlockWindow::Report(const screens::Status& status) {
    ShowStatus(status.ok() ? QString() : QString::fromStdString(status.message()));
    Refresh();
}

void BlockWindow::OnLeft(int side, int row) {
    Report(screen_.LostFocus(side, row));
}

void BlockWindow::OnDoubleClicked(int side, int row) {
    Report(screen_.DblClick(side, row));
}

void BlockWindow::OnReturn(int side, int row) {
    Report(screen_.LostFocus(side, row));
    cells_[side][row]->selectAll();
}

}  // namespace ui
