#pragma once

#include <QDialog>
#include <QLineEdit>
#include <vector>

#include "block/Norms.h"
#include "screens/NumberText.h"

namespace ui {

// Edits the targets a design is held against: a minimum and a maximum for
// any summary, density or balance figure, either left empty for none. Bounds are
// typed in the user's locale; a text that is no number keeps the dialog
// open and says which.
class NormsDialog : public QDialog {
    Q_OBJECT
public:
    NormsDialog(const block::Norms& norms, const screens::NumberText& numbers, QWidget* parent = nullptr);

    // The targets as typed; valid once the dialog was accepted.
    const block::Norms& norms() const { return norms_; }
    // Reads the fields; a failure names the field that holds no number, or
    // whose minimum is above its maximum.
    status::Status Read();

    QLineEdit* minField(const std::string& key) const;
    QLineEdit* maxField(const std::string& key) const;

    void accept() override;

private:
    struct Row {
        std::string key;
        QLineEdit* min;
        QLineEdit* max;
    };
    const screens::NumberText& numbers_;
    std::vector<Row> rows_;
    block::Norms norms_;
};

}  // namespace ui
