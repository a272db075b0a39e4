#pragma once

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QString>

namespace ui {

// Help: the user guide (F1), the keyboard shortcuts, About Gridvale and
// About Qt.
void AddHelpMenu(QMainWindow* window);

// Every shortcut of the window's menus, as (action's name, keys) in menu
// order, followed by the keys of the screens and of the views they open
// (the plan view, the 3D view).
QList<QPair<QString, QString>> KeyboardShortcuts(const QMainWindow* window);

// The user guide Help shows in language ("en", "nl"), as a resource path;
// the English one for a language it is not written in.
QString UserGuidePath(const QString& language);

// The About box's text: name, version of this build, licence.
QString AboutText();

// The windows' icon: the drawing installed in the icon theme, at its drawn
// sizes. Looked up in the theme instead, the theme's whole index would be
// read before the first window paints.
QIcon ProgramIcon();

}  // namespace ui
