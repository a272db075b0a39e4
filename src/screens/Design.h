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

inline constexpr int kDesignFormatVersion = 3;
inline constexpr char kDesignExtension[] = ".gridvale";
// Larger files are refused unread: a design is a few kilobytes. 1 MiB.
inline constexpr qint64 kLargestDesignBytes = 1 << 20;

// Where the figures of a design read from a file came from.
enum class FiguresRead {
    // As the file kept them: its digest vouches for them, or they are what
    // a recalculation of its typed cells gives.
    kAsKept,
    // Recalculated from the typed cells, as the kept ones did not follow
    // from them: the file was changed since it was written.
    kRecalculated,
};

// The design as indented JSON, numbers as JSON numbers in the shortest form
// that reads back to the same double; a figure that is not a finite number
// is written as null. With a digest of the cells and figures, which tells
// the file as written from one changed since.
QByteArray DesignToJson(const Design& design);

// Reads a design from JSON. Everything is checked before anything is taken:
// on failure design is left as it was and the message says what is wrong.
// The kept figures are taken as they are when the digest vouches for them
// or a recalculation of the typed cells gives them; otherwise they are
// recalculated, and figures (when given) says so.
Status DesignFromJson(const QByteArray& json, Design& design, FiguresRead* figures = nullptr);

// Whether the model's calculated cells and figures are, to the last few
// digits, those a recalculation of its typed cells gives.
bool FiguresFollowFromCells(const block::BlockModel& model);

// Reads and checks the file at path; the message names the file.
Status ReadDesignFile(const QString& path, Design& design, FiguresRead* figures = nullptr);
// Writes the design through a temporary file, so a failed write leaves any
// earlier file whole; the message names the file and the reason.
Status WriteDesignFile(const QString& path, const Design& design);

}  // namespace screens
