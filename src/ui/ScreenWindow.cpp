#include "ui/ScreenWindow.h"

#include <QMessageBox>

#include "ui/ScreenColours.h"
#include "ui/Translation.h"

namespace ui {

ScreenWindow::ScreenWindow(QWidget* parent) : QMainWindow(parent) {}

void ScreenWindow::ShowMessage(const status::Message& message) {
    if (messageSink_ != this) {
        messageSink_->ShowMessage(message);
        return;
    }
    QMessageBox::information(this, QStringLiteral("Gridvale"), ShownMessage(message));
}

void ScreenWindow::ShowStatus(const status::Status& status) {
    status_->setText(ShownStatus(status));
}

QLabel* ScreenWindow::AddStatusLine(QWidget* page) {
    status_ = new QLabel(page);
    SetTextColour(status_, kMessageRed);
    return status_;
}

}  // namespace ui
