/*
 * Takes an export from a menu click to a written file: it asks what the format needs, offers a
 * path, adds a missing ending, remembers the folder and hands over to render::ExportDrawing or to
 * an entry's own writer. The questions go through replaceable functions, and a cancelled one ends
 * the export before a drawing is written. A PDF has one step more, which checks the paper against
 * the plan and may swap it. The suggested path and the remembered folder are free functions, which
 * the comparison's CSV export uses as well.
 */
#include "ui/ExportButton.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>

#include "ui/Translation.h"
#include "ui/WindowFit.h"

namespace ui {

namespace {

constexpr const char* kFolderKey = "export/folder";

// A design's name as a file name: what a file system refuses becomes a dash.
QString FileNameOf(QString name) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    // Replaces one character by one, control characters included: "A/B: north" becomes "A-B-
    // north".
    for (QChar& c : name)
        if (refused.contains(c) || c.unicode() < 0x20) c = QLatin1Char('-');
    // Leading dots go because they would hide the file on Unix-like systems. A name of dots alone
    // comes out empty, which makes SuggestedExportPath try its next choice.
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    return name;
}

}  // namespace

std::optional<render::ExportOptions> AskPaper(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(ExportButton::tr("PDF paper"));
    auto* paper = new QComboBox(&dialog);
    paper->addItems({QStringLiteral("A4"), QStringLiteral("A3")});
    auto* orientation = new QComboBox(&dialog);
    orientation->addItems({ExportButton::tr("Portrait"), ExportButton::tr("Landscape")});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(ExportButton::tr("Paper"), paper);
    form->addRow(ExportButton::tr("Orientation"), orientation);
    form->addRow(buttons);
    FitWhenShown(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    render::ExportOptions options;
    // The indices follow the order in which the items were added above, so reordering the lists
    // means changing these two lines as well.
    options.paper = paper->currentIndex() == 1 ? render::Paper::A3 : render::Paper::A4;
    options.landscape = orientation->currentIndex() == 1;
    return options;
}

std::optional<int> AskResolution(QWidget* parent, int suggested) {
    QDialog dialog(parent);
    dialog.setWindowTitle(ExportButton::tr("PNG resolution"));
    auto* dpi = new QSpinBox(&dialog);
    // The range comes first because the spin box clamps the value to it; a suggestion outside the
    // limits becomes the nearest limit.
    dpi->setRange(render::kMinDpi, render::kMaxDpi);
    dpi->setValue(suggested);
    dpi->setSuffix(ExportButton::tr(" dpi"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(new QLabel(ExportButton::tr("Dots per inch of paper at the drawing's scale"), &dialog));
    form->addRow(ExportButton::tr("Resolution"), dpi);
    form->addRow(buttons);
    FitWhenShown(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dpi->value();
}

QString SuggestedExportPath(const QString& designName, const QString& designFile, const QString& ending) {
    // Each candidate is cleaned before it is tested, so a name of which nothing is left counts as
    // no name. No name, the file "/designs/Oost.gridvale" and the ending ".pdf" give
    // "/designs/Oost.pdf".
    QString name = FileNameOf(designName);
    if (name.isEmpty() && !designFile.isEmpty()) name = FileNameOf(QFileInfo(designFile).completeBaseName());
    if (name.isEmpty()) name = QStringLiteral("Untitled");
    // The remembered folder counts just for a design without a file, and until a first export it
    // is the home directory.
    const QString folder = !designFile.isEmpty()
                               ? QFileInfo(designFile).absolutePath()
                               : QSettings().value(QLatin1String(kFolderKey), QDir::homePath()).toString();
    return QDir(folder).filePath(name + ending);
}

void RememberExportFolder(const QString& path) {
    QSettings().setValue(QLatin1String(kFolderKey), QFileInfo(path).absolutePath());
}

// Keeps the canvas pointer and calls info anew for each export, so a file shows the drawing as it
// is at that moment. The canvas must outlive the button.
ExportButton::ExportButton(const canvas::Canvas* canvas, DrawingSource info, QWidget* parent)
    : QToolButton(parent), canvas_(canvas), info_(std::move(info)) {
    setText(tr("Export"));
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    // Each with a key letter of its own, beside the entries a window adds.
    const std::pair<const char*, QString> entries[] = {
        {"pdf", tr("&PDF\u2026")}, {"svg", tr("&SVG\u2026")}, {"png", tr("P&NG\u2026")}, {"dxf", tr("&DXF\u2026")}};
    for (const auto& [ending, text] : entries) {
        // The one word serves as the action's object name, as Export's format and as the file's
        // ending. The lambda takes its own copy, since it runs long after the loop.
        const QString name = QString::fromLatin1(ending);
        QAction* action = menu->addAction(text);
        action->setObjectName(QStringLiteral("export-") + name);
        connect(action, &QAction::triggered, this, [this, name] { Export(name); });
    }
    setMenu(menu);
    // window() is evaluated when a dialog opens, so the dialog belongs to the window that holds
    // the button by then.
    SetDialogs([this](const QString& caption, const QString& start,
                      const QString& filter) { return QFileDialog::getSaveFileName(window(), caption, start, filter); },
               [this] { return AskPaper(window()); },
               [this](const status::Message& message) {
                   QMessageBox::warning(window(), QStringLiteral("Gridvale"), ShownMessage(message));
               },
               [this](int suggested) { return AskResolution(window(), suggested); });
    SetQuestion([this](const QString& question) {
        return QMessageBox::question(window(), QStringLiteral("Gridvale"), question) == QMessageBox::Yes;
    });
}

void ExportButton::SetDialogs(FileChooser files, PaperChooser paper, FailureSink failures,
                              ResolutionChooser resolution) {
    files_ = std::move(files);
    paper_ = std::move(paper);
    failures_ = std::move(failures);
    resolution_ = resolution ? std::move(resolution) : [](int suggested) { return std::optional<int>(suggested); };
}

QString ExportButton::SuggestedPath(const QString& ending) const {
    // Without a design source the drawing's title serves as the name, and the missing file leads
    // to the remembered folder.
    const Design design = design_ ? design_() : Design{info_().title, QString()};
    return SuggestedExportPath(design.name, design.file, QLatin1Char('.') + ending);
}

// A PDF's paper is asked for before the file name, a PNG's resolution after it. Each cancel
// returns without a message.
void ExportButton::Export(const QString& ending) {
    render::ExportOptions options;
    if (ending == QLatin1String("pdf")) {
        const auto chosen = paper_();
        if (!chosen) return;
        options = *chosen;
    }
    // Set after the paper's answer, because that answer replaces options as a whole and would wipe
    // out what was set before it.
    options.redraw = redraw_;
    // A drawing is for people: it speaks the windows' language.
    options.words = ShownWords();
    const QString filter = QStringLiteral("%1 (*.%2)").arg(ending.toUpper(), ending);
    QString path = files_(tr("Export %1").arg(ending.toUpper()), SuggestedPath(ending), filter);
    if (path.isEmpty()) return;
    if (ending == QLatin1String("png")) {
        options.dpi = resolution_(render::kDefaultDpi);
        if (!options.dpi) return;
    }
    // Compares the whole ending and not just any suffix: for SVG, "plan.v2" becomes "plan.v2.svg",
    // while "plan.SVG" stays.
    if (!path.endsWith(QLatin1Char('.') + ending, Qt::CaseInsensitive)) path += QLatin1Char('.') + ending;
    // Comes before the writing, so the folder is remembered even when the paper is then refused or
    // the write fails.
    RememberExportFolder(path);

    // Read once, so that the paper check and the export work from the same drawing information.
    const screens::DrawingInfo info = info_();
    // The check may change the paper in options, which the export below then uses. It tells the
    // user about a refusal itself, so nothing more is said here.
    if (ending == QLatin1String("pdf") && !PaperHoldsPlan(info, path, options)) return;
    const screens::Status status = render::ExportDrawing(*canvas_, info, path, options);
    if (!status.ok()) failures_(status.error());
}

bool ExportButton::PaperHoldsPlan(const screens::DrawingInfo& info, const QString& path,
                                  render::ExportOptions& options) {
    // Handed over by reference for the drawing to be made in, and declared here so that it lives
    // as long as the canvas reference below is used.
    canvas::Canvas fresh(0, 0);
    const canvas::Canvas& canvas = render::CanvasToExport(*canvas_, info, render::DrawingFormat::Pdf, options, fresh);
    const render::SheetFit fit = render::PdfSheetFit(canvas, info, options);
    if (fit.fits) return true;
    // Another paper at the same scale is taken when the user says so; a
    // scale is the screen's to change.
    if (fit.paper && !fit.scaleNumber &&
        question_(tr("%1\n\nExport on that paper instead?").arg(ShownMessage(fit.why)))) {
        options.paper = fit.paper->paper;
        options.landscape = fit.paper->landscape;
        return true;
    }
    // Reports a failure where no question was put: no paper was found, or one would need another
    // scale. A user who has just answered no gets no second message.
    if (!fit.paper || fit.scaleNumber)
        failures_(status::Message::Of(status::Code::kNotWritten,
                                      {screens::Verbatim(QDir::toNativeSeparators(path)), fit.why}));
    return false;
}

QAction* ExportButton::AddFileEntry(const QString& text, const QString& ending, const QString& filter, FileWriter write,
                                    const QString& title) {
    QAction* action = menu()->addAction(text);
    action->setObjectName(QStringLiteral("export-") + ending);
    // The caption and the writer are copied into the connection, so the entry keeps working after
    // the caller's own are gone. remove changes its string in place, hence the copy of text, whose
    // "&" the menu still needs.
    connect(action, &QAction::triggered, this,
            [this, caption = title.isEmpty() ? QString(text).remove(QLatin1Char('&')) : title, ending, filter, write] {
                ExportFile(caption, ending, filter, write);
            });
    return action;
}

void ExportButton::ExportFile(const QString& caption, const QString& ending, const QString& filter,
                              const FileWriter& write) {
    QString path = files_(caption, SuggestedPath(ending), filter);
    if (path.isEmpty()) return;
    // Captures what follows each star, with several parts if there are any: "Archives (*.tar.gz
    // *.zip)" yields ".tar.gz" and ".zip".
    static const QRegularExpression endings(QStringLiteral("\\*((?:\\.[A-Za-z0-9]+)+)"));
    bool named = false;
    // Any one of the filter's endings is enough. With "(*.csv *.txt)" and the ending "csv",
    // "a.txt" stays and "a" becomes "a.csv".
    for (const auto& match : endings.globalMatch(filter))
        named = named || path.endsWith(match.captured(1), Qt::CaseInsensitive);
    if (!named) path += QLatin1Char('.') + ending;
    RememberExportFolder(path);
    const screens::Status status = write(path);
    if (!status.ok()) failures_(status.error());
}

}  // namespace ui
