#pragma once

namespace ui {

// Names the program, its organisation and its domain for Qt, so settings
// live in the program's own folder (~/.config/Gridvale on Linux). Settings
// of earlier versions, kept under Qt's "Unknown Organization" while the
// organisation had no name, are carried over once: the recent designs, the
// language and the folders chosen. The old file is left as it was.
void NameProgram();

}  // namespace ui
