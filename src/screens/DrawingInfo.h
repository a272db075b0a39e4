#pragma once

#include <QSizeF>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "canvas/Colour.h"
#include "site/Placement.h"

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
    // The canvas, in canvas millimetres, that holds the whole plan at its
    // scale; a file is drawn afresh on it where it is larger than the
    // screen's. Empty when the screen's canvas does.
    QSizeF wholeMm;
    // The N of every scale 1 : N the screen offers, smallest first: where
    // a sheet does not fit its paper, another may.
    std::vector<double> scaleNumbers;
    // Where the plan lies on its site, for the sheet's north arrow and the
    // lines that say it: the placement and its system's name as PROJ has
    // it, empty where the name could not be had. Nothing when not placed.
    struct Site {
        site::Placement placement;
        QString systemName;
    };
    std::optional<Site> site;
};

// The block plan as its screen shows it: the figures are the summary
// labels' texts, figures sharing a report caption on one line, then the
// density figures and the main balance figures that have a value.
DrawingInfo BlockDrawingInfo(const BlockScreen& screen);
// The networks drawing with a legend of the ticked levels it draws, titled
// with the name of the design whose block it is seated on and placed as
// that design places its block.
DrawingInfo NetworksDrawingInfo(const NetworksScreen& screen, const QString& designName = {},
                                const std::optional<site::Placement>& placement = std::nullopt);

}  // namespace screens
