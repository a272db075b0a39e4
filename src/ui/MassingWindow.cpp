#include "ui/MassingWindow.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QQuaternion>
#include <QVector3D>
#include <algorithm>
#include <cassert>
#include <cmath>

#include "modules/Module.h"
#include "screens/AtomicFile.h"
#include "ui/ExportButton.h"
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

    files_ = [this](const QString& caption, const QString& start, const QString& filter) {
        return QFileDialog::getSaveFileName(this, caption, start, filter);
    };
    QMenu* file = menuBar()->addMenu(tr("&Export"));
    file->addAction(tr("&Picture..."), this, &MassingWindow::ExportPicture)
        ->setObjectName(QStringLiteral("export-picture"));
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
    const QString path = temporary_.filePath(QStringLiteral("massing-%1.glb").arg(++loads_));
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
    // It opens from the bird's eye, the block filling the view.
    if (loads_ == 1) ShowView(QStringLiteral("bird"));
    QFile::remove(temporary_.filePath(QStringLiteral("massing-%1.glb").arg(loads_ - 1)));
}

namespace {

// The presets' turns of the orbit, in degrees: pitch about x, then yaw
// about y (Qt Quick 3D's Euler angles).
const struct {
    const char* name;
    float pitch;
    float yaw;
} kPresets[] = {{"plan", -90, 0},  {"south", -15, 0},  {"north", -15, 180},
                {"east", -15, 90}, {"west", -15, -90}, {"bird", -35, -45}};

// How far the camera must stand from the orbit's centre, along the
// orbit's z axis, for every corner to lie within the view: a corner at
// (x, y, z) in the orbit's axes is in view from distance d when
// |x| <= (d - z) tan(h / 2) and |y| <= (d - z) tan(v / 2).
double FitDistance(const std::vector<QVector3D>& corners, const QQuaternion& turn, double verticalFov, double aspect) {
    const double tanV = std::tan(verticalFov * M_PI / 360), tanH = tanV * aspect;
    const QQuaternion back = turn.conjugated();
    double distance = 0;
    for (const QVector3D& corner : corners) {
        const QVector3D p = back.rotatedVector(corner);
        distance = std::max({distance, p.z() + std::fabs(p.x()) / tanH, p.z() + std::fabs(p.y()) / tanV});
    }
    return distance;
}

}  // namespace

void MassingWindow::ShowView(const QString& name) {
    QObject* root = view_.root(quick_);
    QObject* orbit = root != nullptr ? root->findChild<QObject*>(QStringLiteral("orbit")) : nullptr;
    if (orbit == nullptr) return;
    for (const auto& preset : kPresets) {
        if (name != QLatin1String(preset.name)) continue;
        // The block's corners about its centre, in the scene's axes (x
        // east, y up, z south), with a margin of a twentieth all round.
        const double margin = std::max(shown_.east - shown_.west, shown_.north - shown_.south) / 20;
        const float w = static_cast<float>((shown_.east - shown_.west) / 2 + margin);
        const float d = static_cast<float>((shown_.north - shown_.south) / 2 + margin);
        const float top = static_cast<float>(std::max(shown_.top, 1.0));
        std::vector<QVector3D> corners;
        for (float x : {-w, w})
            for (float z : {-d, d})
                for (float y : {0.f, top}) corners.emplace_back(x, y, z);
        const QQuaternion turn = QQuaternion::fromEulerAngles(preset.pitch, preset.yaw, 0);
        const double aspect = quick_->height() > 0 ? double(quick_->width()) / quick_->height() : 1;
        const double distance = FitDistance(corners, turn, root->property("fieldOfView").toDouble(), aspect);
        QMetaObject::invokeMethod(root, "showView", Q_ARG(QVariant, QVariant(QVector3D(preset.pitch, preset.yaw, 0))),
                                  Q_ARG(QVariant, QVariant(distance)));
    }
}

void MassingWindow::ExportPicture() {
    const QString filter = tr("PNG (*.png)");
    QString path =
        files_(tr("Picture"),
               SuggestedExportPath(screen_.DesignName(), screen_.DesignPath(), QStringLiteral("-3d.png")), filter);
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) path += QLatin1String(".png");
    RememberExportFolder(path);
    const QImage picture = Picture();
    if (picture.isNull()) {
        if (report_)
            report_(screens::Status::Error(
                status::Code::kNotWritten,
                {status::Message::Verbatim(path.toStdString()), status::Message::Text("the 3D view drew no picture")}));
        return;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    if (report_) report_(screens::WriteFileAtomically(path, bytes));
}

QImage MassingWindow::Picture() {
    return view_.picture(quick_);
}

QObject* MassingWindow::Scene() const {
    return view_.root(quick_);
}

}  // namespace ui
