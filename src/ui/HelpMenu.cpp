/*
 * Adds the Help menu to a main window and supplies what its entries open: the guide, the table of
 * keys and the about boxes. The table of keys is gathered from the window's own menus each time it
 * is opened, and fixed rows follow for keys that are not read from there. The guide is one shared
 * dialog that stays open beside the windows, while the table is modal and gone once closed. The
 * guide's text and the program icon are read from Qt resources.
 */
#include "ui/HelpMenu.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QImageReader>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/Translation.h"
#include "ui/WindowFit.h"

namespace ui {

namespace {

// Free functions have no tr() of their own, so the context is fixed here. Translations must be
// filed under this same context, or the text comes back untranslated.
QString Tr(const char* text) {
    return QCoreApplication::translate("ui::HelpMenu", text);
}

// Walks the menu depth first, so rows keep the order the user sees. An entry that opens a submenu
// gives way to that submenu's entries, and separators drop out for want of a shortcut.
void CollectShortcuts(const QMenu* menu, QList<QPair<QString, QString>>& out) {
    for (const QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            CollectShortcuts(action->menu(), out);
        } else if (!action->shortcut().isEmpty()) {
            // The icon text is the action's name without its key letter and
            // dots, and stays when a text such as "Undo Norms" follows the
            // window's history.
            out.append({action->iconText(), action->shortcut().toString(QKeySequence::NativeText)});
        }
    }
}

void ShowGuide(QMainWindow* window) {
    // One guide for both windows, kept open beside them.
    static QPointer<QDialog> guide;
    // Closing the guide deletes it, which sets the QPointer back to null, so the next call builds
    // a new one. A plain pointer would be left dangling here.
    if (guide.isNull()) {
        // With no parent, the guide does not close with the window that opened it.
        guide = new QDialog(nullptr, Qt::Window);
        guide->setAttribute(Qt::WA_DeleteOnClose);
        guide->setWindowTitle(Tr("Gridvale User Guide"));
        auto* browser = new QTextBrowser(guide);
        browser->setOpenExternalLinks(true);
        browser->setSearchPaths({QStringLiteral(":/docs")});
        // The path starts with ":/", which QFile reads; as a URL it needs the scheme in front,
        // giving "qrc:/docs/user-guide.md".
        browser->setSource(QUrl(QLatin1String("qrc") + UserGuidePath(InstalledLanguage())),
                           QTextDocument::MarkdownResource);
        auto* layout = new QVBoxLayout(guide);
        layout->addWidget(browser);
        guide->resize(900, 700);
        FitWhenShown(guide);
    }
    guide->show();
    // A guide that was already open may lie behind other windows, and show() alone would leave it
    // there.
    guide->raise();
    guide->activateWindow();
    Q_UNUSED(window);
}

void ShowShortcuts(QMainWindow* window) {
    QDialog dialog(window);
    dialog.setWindowTitle(Tr("Keyboard Shortcuts"));
    const QList<QPair<QString, QString>> shortcuts = KeyboardShortcuts(window);
    auto* table = new QTableWidget(static_cast<int>(shortcuts.size()), 2, &dialog);
    table->setHorizontalHeaderLabels({Tr("Action"), Tr("Keys")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < shortcuts.size(); ++i) {
        table->setItem(i, 0, new QTableWidgetItem(shortcuts[i].first));
        table->setItem(i, 1, new QTableWidgetItem(shortcuts[i].second));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so the box emits rejected() for it.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog.resize(720, 520);
    FitWhenShown(&dialog);
    dialog.exec();
}

}  // namespace

// For "de" this tries ":/docs/user-guide.de.md" and falls back to the guide without a language
// code if that resource does not exist.
QString UserGuidePath(const QString& language) {
    const QString translated = QStringLiteral(":/docs/user-guide.%1.md").arg(language);
    return QFile::exists(translated) ? translated : QStringLiteral(":/docs/user-guide.md");
}

QList<QPair<QString, QString>> KeyboardShortcuts(const QMainWindow* window) {
    QList<QPair<QString, QString>> out;
    for (const QAction* action : window->menuBar()->actions())
        if (action->menu() != nullptr) CollectShortcuts(action->menu(), out);
    out.append({Tr("Next or previous input cell"), Tr("Tab, Shift+Tab")});
    out.append({Tr("Take the typed value over, as leaving the cell does"), Tr("Enter")});
    out.append({Tr("Zoom the plan view in or out"), Tr("Ctrl++, Ctrl+-, mouse wheel")});
    out.append({Tr("Fit the plan view"), Tr("Ctrl+0")});
    // The 3D view's keys, in the order of its View menu; it is made at
    // first use, so its menus are not there to be read.
    const QString threeD[] = {Tr("3D view: Plan"),           Tr("3D view: From the South"),
                              Tr("3D view: From the North"), Tr("3D view: From the East"),
                              Tr("3D view: From the West"),  Tr("3D view: Bird's Eye")};
    // The keys count up with the names, from Alt+1 for Plan to Alt+6 for Bird's Eye, so reordering
    // the names changes the key shown for each.
    int key = Qt::Key_1;
    for (const QString& name : threeD)
        out.append({name, QKeySequence(Qt::ALT | Qt::Key(key++)).toString(QKeySequence::NativeText)});
    out.append({Tr("3D view: orbit"), Tr("Drag")});
    out.append({Tr("3D view: pan"), Tr("Ctrl+drag")});
    out.append({Tr("3D view: zoom"), Tr("Mouse wheel")});
    out.append({Tr("Close the plan view, the density chart or the 3D view"), Tr("Esc, Ctrl+W")});
    return out;
}

QIcon ProgramIcon() {
    QIcon icon;
    // The sizes a title bar or task bar asks; launchers take the larger
    // ones from the theme. Read as PNG by name: letting Qt guess the format
    // loads every image plugin on the machine to ask each, before the
    // first paint.
    for (const int size : {16, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/gridvale-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        // A size that cannot be read is left out; if none can, the icon returned is null.
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QString AboutText() {
    return Tr("<h3>Gridvale %1</h3>"
              "<p>A design aid for urban planners: sizes a residential block and draws nested road and "
              "water networks.</p>"
              "<p>Licence: GNU General Public License, version 3 or later. This program comes with "
              "ABSOLUTELY NO WARRANTY.</p>"
              "<p>Built with Qt %2.</p>")
        .arg(QStringLiteral(GRIDVALE_VERSION), QString::fromLatin1(qVersion()));
}

// The window is also the context object of each connection, so the captured pointer is not used
// after the window is destroyed. The menu goes after those already in the bar.
void AddHelpMenu(QMainWindow* window) {
    QMenu* help = window->menuBar()->addMenu(Tr("&Help"));
    help->addAction(Tr("&User Guide"), QKeySequence::HelpContents, window, [window] { ShowGuide(window); });
    help->addAction(Tr("&Keyboard Shortcuts"), window, [window] { ShowShortcuts(window); });
    help->addSeparator();
    help->addAction(Tr("&About Gridvale"), window,
                    [window] { QMessageBox::about(window, Tr("About Gridvale"), AboutText()); });
    help->addAction(Tr("About &Qt"), window, [window] { QMessageBox::aboutQt(window); });
}

}  // namespace ui
