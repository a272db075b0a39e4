#include "app/Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "app/QuitAfterFirstPaint.h"
#include "cli/CommandLine.h"
#include "cli/StandardOutput.h"
#include "ui/BlockWindow.h"
#include "ui/HelpMenu.h"
#include "ui/ProgramName.h"
#include "ui/ScreenSwitcher.h"
#include "ui/Translation.h"

namespace app {

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform complains about a desktop session the command line
// neither has nor needs; keep its output to what the user asked for.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    defaultHandler(type, context, message);
}

}  // namespace

int RunGridvale(int argc, char* argv[]) {
    // A design file alone opens the windows with it, as a file manager asks.
    const bool designOnly = argc == 2 && QString::fromLocal8Bit(argv[1]).endsWith(QLatin1String(".gridvale"));
    if (argc > 1 && !designOnly) {
        // Pictures are painted without a display, so the command runs on any
        // machine, also without X.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        defaultHandler = qInstallMessageHandler(QuietHandler);
        // Before anything opens a file that could take a closed standard
        // output's number.
        cli::StandardOutput standardOutput;
        QGuiApplication app(argc, argv);
        QStringList args = QCoreApplication::arguments();
        args.removeFirst();
        QTextStream out(&standardOutput);
        QTextStream err(stderr);
        return cli::RunCommandLine(args, out, err);
    }
    QApplication app(argc, argv);
    ui::NameProgram();
    QApplication::setApplicationVersion(QStringLiteral(GRIDVALE_VERSION));
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.gridvale.Gridvale"));
    QApplication::setWindowIcon(ui::ProgramIcon());
    ui::InstallTranslations(ui::SystemLanguage());
    QuitAfterFirstPaint quitAfterFirstPaint;
    if (qEnvironmentVariableIsSet("GRIDVALE_QUIT_AFTER_FIRST_PAINT")) app.installEventFilter(&quitAfterFirstPaint);
    ui::ScreenSwitcher screens;
    screens.Start();
    if (designOnly) screens.blockWindow()->OpenDesign(QString::fromLocal8Bit(argv[1]));
    return QApplication::exec();
}

}  // namespace app
