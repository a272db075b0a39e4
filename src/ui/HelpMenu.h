#pragma once

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QString>

namespace ui {

// Help: the user guide (F1), the keyboard shortcuts, About Gridvale and
// About Qt.
void AddHelpMenu(QMainWindow* window);

// Every shortcut of the window's menus, as (action, keys) in menu order,
// followed by the keys of the screens themselves.
QList<QPair<QString, QString>> KeyboardShortcuts(const QMainWindow* window);

// The About box's text: name, version of this build, licence.
QString AboutText();

}  // namespace ui
