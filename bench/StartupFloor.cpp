// The floor of the start-up benchmark: a bare main window with one line of
// text, since a window without any would not even load a font, quitting once
// it has painted, as gridvale does under GRIDVALE_QUIT_AFTER_FIRST_PAINT.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdlib>

namespace {

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QuitAfterFirstPaint quit;
    app.installEventFilter(&quit);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Gridvale")));
    window.resize(692, 600);  // the block window's size
    window.show();
    return QApplication::exec();
}
