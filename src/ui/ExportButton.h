#pragma once

#include <QToolButton>
#include <functional>
#include <optional>
#include <utility>

#include "canvas/Canvas.h"
#include "render/DrawingExport.h"
#include "screens/DrawingInfo.h"

namespace ui {

// Where an export of a design is offered: its name (else its file's, else
// "Untitled") with ending appended, e.g. ".pdf", in the design file's
// folder, else in the folder last exported to.
QString SuggestedExportPath(const QString& designName, const QString& designFile, const QString& ending);
// Remembers the folder of a file exported to, across runs.
void RememberExportFolder(const QString& path);

// The "Export" menu button of both windows: PDF, SVG, PNG and DXF of the
// drawing the window shows. It asks only for a file name (and the paper
// of a PDF, the resolution of a PNG); the writing is
// render::ExportDrawing's. It suggests the design's name in the design
// file's folder, or in the folder last exported to, remembered across runs.
class ExportButton : public QToolButton {
    Q_OBJECT
public:
    using DrawingSource = std::function<screens::DrawingInfo()>;
    // The dialogs, replaceable so tests need no clicks: a file name (empty
    // when cancelled) for a caption, a start path and a filter; the paper
    // (nothing when cancelled); a failure's message.
    using FileChooser = std::function<QString(const QString&, const QString&, const QString&)>;
    using PaperChooser = std::function<std::optional<render::ExportOptions>()>;
    using FailureSink = std::function<void(const status::Message&)>;
    // Dots per inch of a PNG, offered the default; nothing when cancelled.
    using ResolutionChooser = std::function<std::optional<int>(int)>;
    // A question put to the user, true for yes.
    using Question = std::function<bool(const QString&)>;
    // The design the drawing belongs to: its name and its file, each
    // empty when it has none.
    struct Design {
        QString name;
        QString file;
    };
    using DesignSource = std::function<Design()>;

    ExportButton(const canvas::Canvas* canvas, DrawingSource info, QWidget* parent);

    // Replaces the dialogs; without a resolution chooser a PNG takes
    // render::kDefaultDpi unasked.
    void SetDialogs(FileChooser files, PaperChooser paper, FailureSink failures, ResolutionChooser resolution = {});
    // Replaces the question asked when a PDF's paper does not hold the
    // plan and another paper would: whether to take that one instead.
    void SetQuestion(Question question) { question_ = std::move(question); }
    void SetDesign(DesignSource design) { design_ = std::move(design); }
    // The name the file dialog offers for an ending, e.g. "/designs/Oost.pdf".
    QString SuggestedPath(const QString& ending) const;
    // Draws the picture afresh for the vector files; see render::ExportOptions.
    void SetRedraw(std::function<void(canvas::Canvas&)> redraw) { redraw_ = std::move(redraw); }

    // Runs one menu entry; ending is "pdf", "svg", "png" or "dxf".
    void Export(const QString& ending);

    // One more entry for files the drawing alone does not make: the file
    // dialog with filter, offering the ending, then write; a name with none
    // of the filter's endings takes ending. text marks its key letter with
    // "&", which the dialog's caption leaves out.
    using FileWriter = std::function<screens::Status(const QString&)>;
    // title, when given, names the dialog in place of text.
    QAction* AddFileEntry(const QString& text, const QString& ending, const QString& filter, FileWriter write,
                          const QString& title = {});
    // Runs such an entry, as its click does.
    void ExportFile(const QString& caption, const QString& ending, const QString& filter, const FileWriter& write);

private:
    // Whether the PDF's paper holds the plan, or the user takes the paper
    // that does into options; else says why and what would fit.
    bool PaperHoldsPlan(const screens::DrawingInfo& info, const QString& path, render::ExportOptions& options);

    const canvas::Canvas* canvas_;
    DrawingSource info_;
    FileChooser files_;
    PaperChooser paper_;
    FailureSink failures_;
    ResolutionChooser resolution_;
    Question question_;
    DesignSource design_;
    std::function<void(canvas::Canvas&)> redraw_;
};

// The dialogs the button asks with when no test replaced them: the paper
// of a PDF and the resolution of a PNG, nothing when cancelled.
std::optional<render::ExportOptions> AskPaper(QWidget* parent);
std::optional<int> AskResolution(QWidget* parent, int suggested);

}  // namespace ui
