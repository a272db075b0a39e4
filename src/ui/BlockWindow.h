#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "screens/BlockScreen.h"
#include "screens/MessageSink.h"
#include "ui/CellEdit.h"

namespace ui {

class CanvasWidget;

// The block screen "Standaardverkaveling": a thin view over BlockScreen.
class BlockWindow : public QWidget, public screens::MessageSink {
    Q_OBJECT
public:
    explicit BlockWindow(const screens::NumberText& numbers, QWidget* parent = nullptr);

    screens::BlockScreen& screen() { return screen_; }
    void ShowMessage(const std::string& text) override;

    CellEdit* cell(int side, int row) const { return cells_[side][row]; }
    QLabel* statusLine() const { return status_; }
    QLabel* schaal() const { return schaal_; }
    QPushButton* command1(int index) const { return command1_[index]; }
    CanvasWidget* picture1() const { return picture1_; }
    QLabel* summaryLabel(const QString& name) const;

    // Tests replace the modal box, which would wait for a click.
    void setMessageSink(screens::MessageSink* sink) { messageSink_ = sink; }

signals:
    void saveRequested();
    void networksRequested();

public slots:
    // Shows the screen's texts and picture.
    void Refresh();
    void ShowStatus(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnLeft(int side, int row);
    void OnDoubleClicked(int side, int row);
    void OnReturn(int side, int row);
    void Report(const screens::Status& status);

    screens::BlockScreen screen_;
    screens::MessageSink* messageSink_ = nullptr;
    std::array<std::array<CellEdit*, 31>, 5> cells_{};
    std::array<QPushButton*, 2> command1_{};
    CanvasWidget* picture1_ = nullptr;
    QLabel* schaal_ = nullptr;
    QLabel* status_ = nullptr;
    std::vector<std::pair<QString, QLabel*>> summary_;
};

}  // namespace ui
