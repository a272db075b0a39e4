// The floors of the start-up benchmark, which quit once painted under
// GRIDVALE_QUIT_AFTER_FIRST_PAINT as gridvale does:
// - with no argument, a bare main window with one line of text, since a
//   window without any would not even load a font;
// - with --same-widgets, a main window holding as many widgets of each kind
//   as the block window, with texts of the same length, built with nothing
//   but Qt. Against it the ratio shows what gridvale itself adds to what the
//   widgets cost.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <cstring>

#include "app/QuitAfterFirstPaint.h"

namespace {

// The block window's counts: menus and their actions, row captions, cells
// (four sides of a header and 30 rows), summary labels, buttons.
constexpr int kMenus = 6;
constexpr int kActionsPerMenu = 5;
constexpr int kRows = 30;
constexpr int kSides = 4;
constexpr int kSummaryLabels = 39;

void BuildLikeBlockWindow(QMainWindow& window) {
    for (int m = 0; m < kMenus; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Menu %1").arg(m));
        for (int a = 0; a < kActionsPerMenu; ++a) menu->addAction(QStringLiteral("Action %1 of menu").arg(a));
    }
    auto* page = new QWidget;
    page->setFixedSize(692, 600);
    QFont small = page->font();
    small.setPointSizeF(7);
    page->setFont(small);
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    window.setCentralWidget(scroll);

    (new QLabel(QStringLiteral("fill in here"), page))->setGeometry(8, 8, 129, 17);
    (new QLabel(QStringLiteral("calculated"), page))->setGeometry(8, 25, 129, 17);
    for (int b = 0; b < 2; ++b) (new QPushButton(QStringLiteral("Button"), page))->setGeometry(144 + 96 * b, 8, 91, 17);
    auto* tool = new QToolButton(page);
    tool->setText(QStringLiteral("Export"));
    tool->setMenu(new QMenu(tool));
    tool->setGeometry(344, 8, 91, 17);
    for (int r = 0; r < kRows; ++r)
        (new QLabel(QStringLiteral("Caption of row %1").arg(r), page))->setGeometry(8, 48 + 16 * r, 133, 16);
    for (int s = 0; s < kSides; ++s)
        for (int r = 0; r <= kRows; ++r) {
            auto* cell = new QLineEdit(QString::number(1000.25 + 37 * r + s, 'f', 2), page);
            cell->setGeometry(144 + 48 * s, 32 + 16 * r, 41, 19);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    for (int i = 0; i < kSummaryLabels; ++i)
        (new QLabel(QStringLiteral("%1 m").arg(12.5 * i), page))->setGeometry(8 + (i % 13) * 52, 536 + 16 * (i / 13), 50, 16);
    QImage picture(320, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    auto* drawing = new QLabel(page);
    drawing->setPixmap(QPixmap::fromImage(picture));
    drawing->setGeometry(344, 32, 320, 400);
    // Room for the page, as the block window opens, so no scroll bars show.
    window.resize(page->size() + QSize(4, 4 + window.menuBar()->sizeHint().height()));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::QuitAfterFirstPaint quit;
    // As in gridvale, so the floors can be looked at too.
    if (qEnvironmentVariableIsSet("GRIDVALE_QUIT_AFTER_FIRST_PAINT")) application.installEventFilter(&quit);
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--same-widgets") == 0) {
        BuildLikeBlockWindow(window);
    } else {
        window.setCentralWidget(new QLabel(QStringLiteral("Gridvale")));
        window.resize(692, 600);  // the block window's size
    }
    window.show();
    return QApplication::exec();
}
