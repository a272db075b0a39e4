#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "canvas/Colour.h"

namespace screens {

class BlockScreen;
class NetworksScreen;

// What a drawing file needs besides the canvas: how large the plan really
// is, and what its title block shows. Plain values, so the screens can
// fill it without painting.
struct DrawingInfo {
    // The design's name; empty means it has none yet.
    QString title;
    // The N of the shown scale 1 : N, and that scale as the screen writes it.
    double scaleNumber = 0;
    QString scaleText;
    // Metres of the plan per canvas millimetre.
    double metresPerMm = 0;
    // Whether the canvas shows ground at all. A chart does not: its
    // millimetres are paper's, and a DXF keeps them as millimetres.
    bool ground = true;
    // Caption and shown text of the key figures, in screen order.
    std::vector<std::pair<QString, QString>> figures;
    // The levels drawn, by legend name, in their drawn colour.
    std::vector<std::pair<QString, canvas::Colour>> legend;
};

// The block plan as its screen shows it: the figures are the summary
// labels' texts, figures sharing a report caption on one line, then the
// density figures and the main balance figures that have a value.
DrawingInfo BlockDrawingInfo(const BlockScreen& screen);
// The networks drawing with a legend of the ticked levels it draws.
DrawingInfo NetworksDrawingInfo(const NetworksScreen& screen);

}  // namespace screens
