#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "balance/Prices.h"
#include "block/BlockModel.h"
#include "block/Norms.h"
#include "screens/Status.h"
#include "site/Placement.h"

namespace screens {

// What a design file holds: the block screen as it stands (every value of
// its grid, the figures last computed from it, and its scale), with a name
// and free notes. See docs/design-files.md.
struct Design {
    QString name;
    QString notes;
    block::BlockModel model;
    // Targets the design is held against; optional in the file.
    block::Norms norms;
    // The unit prices of its land balance; from version 2, optional.
    balance::Prices prices;
    // Where the plan lies on its site; optional in the file (from version 2).
    std::optional<site::Placement> placement;
};

inline constexpr int kDesignFormatVersion = 2;
inline constexpr char kDesignExtension[] = ".gridvale";
// Larger files are refused unread: a design is a few kilobytes.
inline constexpr qint64 kLargestDesignBytes = 1 << 20;

// The design as indented JSON, numbers as JSON numbers in the shortest form
// that reads back to the same double; a figure that is not a finite number
// is written as null.
QByteArray DesignToJson(const Design& design);

// Reads a design from JSON. Everything is checked before anything is taken:
// on failure design is left as it was and the message says what is wrong.
Status DesignFromJson(const QByteArray& json, Design& design);

// Reads and checks the file at path; the message names the file.
Status ReadDesignFile(const QString& path, Design& design);
// Writes the design through a temporary file, so a failed write leaves any
// earlier file whole; the message names the file and the reason.
Status WriteDesignFile(const QString& path, const Design& design);

}  // namespace screens
