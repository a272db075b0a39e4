#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "screens/Design.h"
#include "screens/NumberText.h"

namespace ui {

// The current design against design files, as a planner compares them:
// the figures in the report's order with their units, each design's norms
// with pass or fail, and the typed cells in which they differ, side by side
// with each design's difference to the current one ("B − A"). The rest of
// the figures show behind More. The table goes out as the command line's
// CSV, or to the clipboard as shown.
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
    // Shows the figures behind More too.
    QCheckBox* more() const { return more_; }
    // The rows shown, by their first column's text.
    QStringList ShownRows() const;

    // The save dialog, replaceable so tests need no clicks: a file name for
    // a start path, empty when cancelled.
    using FileChooser = std::function<QString(const QString&)>;
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // Asks for a file and writes the comparison there as CSV. A failure
    // leaves no file behind; the button says it in a message box.
    status::Status ExportCsv();
    // The selected cells, or the whole table when at most one is selected,
    // as tab-separated text with the captions and numbers shown; rows
    // behind More only while they show.
    QString CopyText() const;

    // The CSV's column names: the current design's name, then each file's
    // shortest distinct path.
    std::vector<QString> CsvNames() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    // Each design's column title: a letter and its name, else its file's;
    // where two names are alike, the paths that tell the files apart.
    QStringList Titles() const;

    const screens::NumberText& numbers_;
    QString designFile_;
    std::vector<screens::Design> designs_;
    QStringList paths_;
    QTableWidget* table_;
    QCheckBox* more_;
    // The table's rows behind More.
    std::vector<int> moreRows_;
    FileChooser chooseFile_;
};

}  // namespace ui
