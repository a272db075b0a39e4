#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

// File > Design Properties: the design's name, which titles the window, the
// PDF and the comparison, and the planner's notes.
class DesignPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    DesignPropertiesDialog(const QString& name, const QString& notes, QWidget* parent = nullptr);

    QString name() const { return name_->text().trimmed(); }
    QString notes() const { return notes_->toPlainText(); }
    QLineEdit* nameField() const { return name_; }
    QPlainTextEdit* notesField() const { return notes_; }

private:
    QLineEdit* name_;
    QPlainTextEdit* notes_;
};

}  // namespace ui
