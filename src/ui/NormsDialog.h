#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "block/Norms.h"
#include "screens/NumberText.h"

namespace ui {

// Edits the targets a design is held against: a minimum and a maximum for
// any summary, density or balance figure, either left empty for none. Bounds are
// typed in the user's locale, money with its thousands or without; a text
// that is no number keeps the dialog open and says which. Given the
// design's values, each figure shows its value and, while its target is
// typed, whether it meets it, by a mark and a word as well as colour.
class NormsDialog : public QDialog {
    Q_OBJECT
public:
    // A figure's value in the design, by its key; nothing for no value.
    using ValueOf = std::function<std::optional<double>(const std::string& key)>;
    NormsDialog(const block::Norms& norms, const screens::NumberText& numbers, QWidget* parent = nullptr,
                ValueOf valueOf = {});

    // The targets as typed; valid once the dialog was accepted.
    const block::Norms& norms() const { return norms_; }
    // Reads the fields; a failure names the field that holds no number, or
    // whose minimum is above its maximum.
    status::Status Read();

    QLineEdit* minField(const std::string& key) const;
    QLineEdit* maxField(const std::string& key) const;
    // The figure's value in the design, and its pass or fail against the
    // target as typed; empty without a target or a value.
    QLabel* valueLabel(const std::string& key) const;
    QLabel* verdictLabel(const std::string& key) const;

    void accept() override;

private:
    struct Row {
        std::string key;
        QLineEdit* min;
        QLineEdit* max;
        QLabel* value;
        QLabel* verdict;
    };
    const Row* RowOf(const std::string& key) const;
    // A bound as typed: money with its thousands or without.
    std::optional<double> ReadBound(const std::string& key, const QString& text) const;
    void ShowVerdict(const Row& row);
    const screens::NumberText& numbers_;
    std::vector<Row> rows_;
    block::Norms norms_;
    ValueOf valueOf_;
};

}  // namespace ui
