#pragma once

#include <array>
#include <string_view>

#include "block/BlockModel.h"

namespace block {

// One key figure of the block, as everything that shows or writes it needs
// it: the labels, the windows, the command line's table and JSON, and the
// report. A new figure is one more row in kSummaryFigures.
struct SummaryFigure {
    // The label's name; also the figure's name in JSON.
    const char* key;
    // How dialogs and comparisons name it, and its unit ("" for a count or
    // a ratio).
    const char* caption;
    const char* unit;
    // Texts around the value on its summary line, spaced as in a plain text
    // line; a window shows them trimmed, as captions of their own.
    const char* before;
    const char* after;
    // The summary line it stands on, 1 or 2.
    int line;
    int decimals;
    // Meaningful only while the block has houses.
    bool perHouse;
    // The report line's caption, or nullptr when the report leaves it out.
    // Figures with the same caption share a line, tab-separated.
    const char* reportCaption;
    // Position in the report, counting from 1.
    int reportOrder;
    double Summary::*value;
};

// In screen order: line 1, then line 2.
inline constexpr std::array<SummaryFigure, 13> kSummaryFigures = {{
    {"Won", "Number of houses", "", "Number of houses ", "", 1, 0, false, "number of houses", 4, &Summary::Won},
    {"dichtheid", "Density", "houses/ha", "  Density ", "", 1, 2, false, "houses/ha density(island)", 5,
     &Summary::dichtheid},
    {"fsi", "Floor space index (FSI)", "", " houses/ha.  FSI ", "", 1, 2, false, "FSI(island)", 6, &Summary::fsi},
    {"maaslengte", "Surface, length", "m", "  Surface: ", "", 1, 2, false, "m lenght", 2, &Summary::maaslengte},
    {"maasbreedte", "Surface, width", "m", "m  x", "", 1, 2, false, "m width", 1, &Summary::maasbreedte},
    {"oppervlak", "Surface", "ha", "m =", "ha.", 1, 2, false, "ha surface", 3, &Summary::oppervlak},
    {"parkeerplaatsengemiddeld", "Parking spaces per house", "", "PER HOUSE ", "", 2, 2, true, "parking lots/house", 10,
     &Summary::parkeerplaatsengemiddeld},
    {"uitgeefbaar", "For sale per house", "m2", " parking spaces; ", "", 2, 2, true, "m2/house for sale", 11,
     &Summary::uitgeefbaar},
    {"groengemiddeld", "Green per house", "m2", " m2 for sale; ", "", 2, 2, true, "m2/house green", 13,
     &Summary::groengemiddeld},
    {"verhardinggemiddeld", "Paved area per house", "m2", " m2 green; ", "", 2, 2, true, "m2/house pavement", 12,
     &Summary::verhardinggemiddeld},
    {"pruitgeefbaar", "Share for sale", "%", " m2 paved area;       i.e. resp. ", "", 2, 0, false,
     "% sale/pavement/green", 7, &Summary::pruitgeefbaar},
    {"prgroen", "Share of green", "%", " ; ", "", 2, 0, false, "% sale/pavement/green", 9, &Summary::prgroen},
    {"prverharding", "Share paved", "%", " and ", " %.", 2, 0, false, "% sale/pavement/green", 8,
     &Summary::prverharding},
}};

// The scale label closes line 1; it is no figure of the block.
inline constexpr const char* kScaleKey = "schaal";
inline constexpr const char* kScaleBefore = "  Scale1 : ";

// The index of the figure with this key in kSummaryFigures, or -1.
constexpr int SummaryFigureIndex(std::string_view key) {
    for (int i = 0; i < static_cast<int>(kSummaryFigures.size()); ++i)
        if (key == kSummaryFigures[i].key) return i;
    return -1;
}

}  // namespace block
