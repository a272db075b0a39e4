// The floor of the start-up benchmark: a bare main window with one line of
// text, since a window without any would not even load a font, quitting once
// it has painted, as gridvale does under GRIDVALE_QUIT_AFTER_FIRST_PAINT.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "app/QuitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::QuitAfterFirstPaint quit;
    application.installEventFilter(&quit);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Gridvale")));
    window.resize(692, 600);  // the block window's size
    window.show();
    return QApplication::exec();
}
