#pragma once

#include <QDialog>
#include <QTableWidget>
#include <vector>

#include "screens/Design.h"
#include "screens/NumberText.h"

namespace ui {

// The current design against design files: the typed cells in which they
// differ and every figure, side by side with the differences to the
// current design.
class CompareDialog : public QDialog {
    Q_OBJECT
public:
    CompareDialog(const screens::Design& current, const screens::NumberText& numbers, QWidget* parent = nullptr);

    // Adds design files; a file that cannot be read is left out, and the
    // reasons come back, in the language shown.
    QStringList AddFiles(const QStringList& paths);
    QTableWidget* table() const { return table_; }

private:
    void Fill();

    const screens::NumberText& numbers_;
    std::vector<screens::Design> designs_;
    QStringList names_;
    QTableWidget* table_;
};

}  // namespace ui
