#include "ui/MassingWindow.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QVector3D>
#include <algorithm>
#include <cassert>
#include <cmath>

#include "modules/Module.h"
#include "screens/AtomicFile.h"
#include "ui/WindowFit.h"
#include "ui/WindowMenus.h"
#include "view3d/QuickView.h"

namespace ui {

namespace {

modules::Opened OpenView() {
    return modules::Open({"libgridvale_view3d.so", "gridvale_view3d_functions", sizeof(view3d::QuickViewFunctions)});
}

const view3d::QuickViewFunctions& View() {
    const void* functions = OpenView().functions;
    assert(functions != nullptr && "MassingWindow::Open() first");
    return *static_cast<const view3d::QuickViewFunctions*>(functions);
}

}  // namespace

screens::Status MassingWindow::Open() {
    const modules::Opened opened = OpenView();
    if (opened.functions != nullptr) return screens::Status::Ok();
    return screens::Status::Error(status::Code::kThreeDViewNotAvailable, {status::Message::Verbatim(opened.error)});
}

MassingWindow::MassingWindow(const screens::BlockScreen& screen, std::function<void(const screens::Status&)> report,
                             QWidget* parent)
    : QMainWindow(parent, Qt::Window), screen_(screen), report_(std::move(report)), view_(View()) {
    setWindowTitle(tr("3D View"));
    quick_ = view_.create(this);
    setCentralWidget(quick_);
    resize(900, 650);
    FitWhenShown(this);

    QMenu* file = menuBar()->addMenu(tr("&Export"));
    file->addAction(tr("&Picture..."), this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, tr("Picture"), QString(), tr("PNG (*.png)"));
        if (path.isEmpty()) return;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Picture().save(&buffer, "PNG");
        if (report_) report_(screens::WriteFileAtomically(path, bytes));
    });
    QMenu* view = menuBar()->addMenu(tr("&View"));
    const std::pair<QString, const char*> presets[] = {
        {tr("&Plan"), "plan"},          {tr("From the &South"), "south"}, {tr("From the &North"), "north"},
        {tr("From the &East"), "east"}, {tr("From the &West"), "west"},   {tr("&Bird's Eye"), "bird"},
    };
    int key = Qt::Key_1;
    for (const auto& [text, name] : presets) {
        const QString preset = QString::fromLatin1(name);
        view->addAction(text, QKeySequence(Qt::ALT | Qt::Key(key++)), this, [this, preset] { ShowView(preset); });
    }
    // Closes with the plan view's and the chart's keys.
    view->addAction(tr("&Close"), this, &QWidget::close)->setShortcuts(CloseKeys());
    DesignChanged();
}

void MassingWindow::DesignChanged() {
    shown_ = screen_.Massing3D();
    // A new name for each load: the loader reads a source again only when it changes.
    const QString path = files_.filePath(QStringLiteral("massing-%1.glb").arg(++loads_));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(shown_.glb) != shown_.glb.size()) return;
    file.close();
    QObject* root = view_.root(quick_);
    if (root == nullptr) return;
    const double width = shown_.east - shown_.west, depth = shown_.north - shown_.south;
    root->setProperty("centre", QVector3D(static_cast<float>((shown_.west + shown_.east) / 2), 0,
                                          static_cast<float>(-(shown_.south + shown_.north) / 2)));
    root->setProperty("extent", std::max({width, depth, shown_.top, 1.0}));
    root->setProperty("source", QUrl::fromLocalFile(path));
    QFile::remove(files_.filePath(QStringLiteral("massing-%1.glb").arg(loads_ - 1)));
}

void MassingWindow::ShowView(const QString& name) {
    if (QObject* root = view_.root(quick_))
        QMetaObject::invokeMethod(root, "showView", Q_ARG(QVariant, QVariant(name)));
}

QImage MassingWindow::Picture() {
    return view_.picture(quick_);
}

}  // namespace ui
