#pragma once

#include <QLabel>
#include <QMainWindow>

#include "screens/MessageSink.h"
#include "status/Status.h"

namespace ui {

// What both screens' windows are besides their screen: the sink of its
// message boxes and a red status line, both in the window's language.
class ScreenWindow : public QMainWindow, public screens::MessageSink {
    Q_OBJECT
public:
    explicit ScreenWindow(QWidget* parent = nullptr);

    // A modal box, unless a test has put a sink in its place.
    void ShowMessage(const status::Message& message) override;
    // Tests replace the modal box, which would wait for a click.
    void setMessageSink(screens::MessageSink* sink) { messageSink_ = sink; }

    QLabel* statusLine() const { return status_; }
    // A failure on the status line; success clears it.
    void ShowStatus(const status::Status& status);

protected:
    // The page the screen lays its widgets out on, at the screen's own
    // size, in a small font; it scrolls when the window is smaller.
    QWidget* AddPage();
    // Makes the status line, on page; the window places it.
    QLabel* AddStatusLine(QWidget* page);

private:
    screens::MessageSink* messageSink_ = this;
    QLabel* status_ = nullptr;
};

}  // namespace ui
