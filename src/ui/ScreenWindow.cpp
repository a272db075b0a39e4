/*
 * Gives a window its message box, status line and scrolling page, putting messages into the shown
 * language on the way.
 */
#include "ui/ScreenWindow.h"

#include <QMessageBox>
#include <QScrollArea>

#include "ui/ScreenColours.h"
#include "ui/Translation.h"
#include "ui/Twips.h"

namespace ui {

ScreenWindow::ScreenWindow(QWidget* parent) : QMainWindow(parent) {}

void ScreenWindow::ShowMessage(const status::Message& message) {
    // messageSink_ starts out as this window, so without the comparison the call would forward to
    // itself endlessly.
    if (messageSink_ != this) {
        messageSink_->ShowMessage(message);
        return;
    }
    QMessageBox::information(this, QStringLiteral("Gridvale"), ShownMessage(message));
}

void ScreenWindow::ShowStatus(const status::Status& status) {
    // AddStatusLine must have run first, since status_ is null until then.
    status_->setText(ShownStatus(status));
}

QWidget* ScreenWindow::AddPage() {
    auto* page = new QWidget;
    // At 15 twips a pixel this is 692 by 600 pixels.
    page->setFixedSize(Px(10380), Px(9000));
    QFont small = font();
    small.setPointSizeF(7);
    page->setFont(small);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(page);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(scroll);
    return page;
}

QLabel* ScreenWindow::AddStatusLine(QWidget* page) {
    status_ = new QLabel(page);
    SetTextColour(status_, kMessageRed);
    return status_;
}

}  // namespace ui
