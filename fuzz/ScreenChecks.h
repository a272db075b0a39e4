#pragma once

#include <QString>
#include <optional>
#include <string>

#include "canvas/Canvas.h"
#include "screens/BlockScreen.h"
#include "screens/NetworksScreen.h"
#include "screens/NumberText.h"

// Properties every state of the screens must have, whatever the user did:
// the fuzz target and the random action test both check them. Each returns
// what is wrong, or nothing.
namespace checks {

// "-" or the text of a finite value with 0 to 3 decimals, exactly as the
// screen's number format writes it.
bool IsShownNumber(const screens::NumberText& numbers, const QString& text);

// More shapes than the drawing code's loop caps allow mean a loop ran away.
std::size_t BlockShapeBound();
std::size_t NetworksShapeBound();

// At most bound shapes, none of them NaN, and no text that reads "inf" or
// "nan".
std::optional<std::string> DrawingFault(const canvas::Canvas& canvas, std::size_t bound);
// The shapes' JSON (`--shapes`) parses. Apart from the drawing checks, as
// writing it costs more than drawing.
std::optional<std::string> ShapesJsonFault(const canvas::Canvas& canvas);

// Every cell and label a rendering of a finite value or "-", the `--json`
// state parses and holds no "inf" or "nan", and the drawing is bounded.
std::optional<std::string> BlockScreenFault(const screens::BlockScreen& screen);
std::optional<std::string> NetworksScreenFault(const screens::NetworksScreen& screen,
                                               const screens::NumberText& numbers);

// Everything a screen shows and keeps, to tell whether an action changed
// anything: cells, labels, the model's values, the shapes and the redraw
// count.
std::string BlockState(const screens::BlockScreen& screen);
std::string NetworksState(const screens::NetworksScreen& screen);

}  // namespace checks
