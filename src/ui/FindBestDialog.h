#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "screens/DesignSearch.h"

namespace ui {

// Edit > Find Best Designs: the goal (a figure to maximise or minimise, or
// two or three to trade off), the inputs to vary with their ranges, typed in the
// user's locale (no step: every number between), and the budget; the
// norms are the design's. The search runs in the background with its
// progress and Cancel; the designs found are listed with their goal's and
// norms' figures, and Apply hands the chosen one to the window. The
// choices are kept in the program's settings when the dialog closes or
// searches, and are there again the next time it opens.
class FindBestDialog : public QDialog {
    Q_OBJECT
public:
    // apply enters design i of the search into the block screen.
    using Apply = std::function<void(const screens::DesignSearch& search, size_t i)>;
    FindBestDialog(const screens::BlockScreen& screen, Apply apply, QWidget* parent = nullptr);

    QComboBox* goal() const { return goal_; }
    QComboBox* figure(int i) const { return figures_[i]; }
    QComboBox* sense(int i) const { return senses_[i - 1]; }
    QTableWidget* ranges() const { return ranges_; }
    QSpinBox* budget() const { return budget_; }
    QPushButton* searchButton() const { return search_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* applyButton() const { return apply_; }
    QTableWidget* results() const { return results_; }
    QProgressBar* progress() const { return progress_; }
    QLabel* status() const { return status_; }
    const screens::DesignSearch& search() const { return search_state_; }

    // Reads the choices and starts the search; a choice that does not read
    // is said in the status line.
    void StartSearch();
    // Shows the search's progress, and its designs once it ended.
    void Poll();

private:
    void UpdateGoal();
    // The choices as the settings keep them, and back.
    void RestoreChoices();
    void KeepChoices() const;
    // The status line's words when no design met the norms.
    QString NoDesignText(bool cancelled) const;
    // Names the cell of row r in its Input column, or says it takes no typing.
    void NameInput(int r);

    const screens::BlockScreen& screen_;
    Apply applyDesign_;
    screens::DesignSearch search_state_;
    QComboBox* goal_ = nullptr;
    QComboBox* figures_[3] = {nullptr, nullptr, nullptr};
    QComboBox* senses_[2] = {nullptr, nullptr};  // of the second and third figures
    QTableWidget* ranges_ = nullptr;
    QSpinBox* budget_ = nullptr;
    QPushButton* search_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* apply_ = nullptr;
    QSplitter* split_ = nullptr;
    QTableWidget* results_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer poll_;
    bool shown_ = true;  // the last search's designs are listed
};

}  // namespace ui
