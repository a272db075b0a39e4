#pragma once

#include <QDialog>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "screens/Design.h"
#include "screens/NumberText.h"

namespace ui {

// The current design against design files: the typed cells in which they
// differ and every figure, side by side with the differences to the
// current design. The table goes out as the command line's CSV, or to the
// clipboard as shown.
class CompareDialog : public QDialog {
    Q_OBJECT
public:
    // designFile is the current design's file, empty when it has none; an
    // export is offered beside it.
    CompareDialog(const screens::Design& current, const screens::NumberText& numbers,
                  const QString& designFile = QString(), QWidget* parent = nullptr);

    // Adds design files; a file that cannot be read is left out, and the
    // reasons come back, in the language shown.
    QStringList AddFiles(const QStringList& paths);
    QTableWidget* table() const { return table_; }

    // The save dialog, replaceable so tests need no clicks: a file name for
    // a start path, empty when cancelled.
    using FileChooser = std::function<QString(const QString&)>;
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // Asks for a file and writes the comparison there as CSV. A failure
    // leaves no file behind; the button says it in a message box.
    status::Status ExportCsv();
    // The selected cells, or the whole table when at most one is selected,
    // as tab-separated text with the captions and numbers shown.
    QString CopyText() const;

    // The CSV's column names: the current design's name, then each file's
    // shortest distinct path.
    std::vector<QString> CsvNames() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();

    const screens::NumberText& numbers_;
    QString designFile_;
    std::vector<screens::Design> designs_;
    QStringList paths_;
    QTableWidget* table_;
    FileChooser chooseFile_;
};

}  // namespace ui
