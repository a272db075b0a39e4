#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cassert>
#include <cstdint>
#include <functional>

#include "block/SummaryFigures.h"
#include "canvas/Canvas.h"
#include "screens/Status.h"

namespace screens {

inline constexpr char kReportFileName[] = "Allotments.xls";

// The save numbering shared by both screens' Save buttons for the whole run.
struct SaveNumbering {
    std::int64_t saveCounter = 0;

    // Raises the counter and gives the save's number: "01" to "09", then
    // "10", "11", ... The prefix test is made before the raise. The counter
    // stops at its largest value rather than wrap.
    QString Next();
    // The number the last save was given, as Next gave it; empty before
    // the first.
    QString Last() const { return saveCounter > 0 ? savePrefix + QString::number(saveCounter) : QString(); }

    // The numbering a save into directory goes on from: the counter raised
    // to the highest number of a bitmap of either screen already there
    // (NN"island.BMP", NN"Gridvale.BMP", as written), so that a new run does
    // not replace the bitmaps an earlier run listed in the report.
    SaveNumbering In(const QString& directory) const;

private:
    QString savePrefix;
};

// The texts on the block screen at the moment of saving, as shown.
// figures follows block::kSummaryFigures; the row arrays are indexed by
// row, 1 to 30, and index 0 is not used.
struct BlockReportTexts {
    std::array<QString, block::kSummaryFigures.size()> figures;
    // The text of the figure with this key, which must be in the table.
    QString& figure(std::string_view key) {
        assert(block::SummaryFigureIndex(key) >= 0);
        return figures[block::SummaryFigureIndex(key)];
    }
    std::array<QString, 31> Label1;
    std::array<QString, 31> W;
    std::array<QString, 31> N;
    std::array<QString, 31> O;
    std::array<QString, 31> Z;
};

// Writes a picture of the canvas as a bitmap file; the render layer's.
using BitmapWriter = std::function<Status(const canvas::Canvas& canvas, const QString& path)>;

// A text as one byte per character. Characters that some locales use in
// numbers become their ASCII counterparts (dashes and minus signs '-',
// unusual spaces ' ', decimal digits of any script '0'..'9', the Arabic
// decimal separator '.'); invisible direction marks are dropped; anything
// else outside ASCII becomes '?'. A decimal separator that is ASCII stays
// the locale's own.
QByteArray ToReportAscii(const QString& text);

// The 49 report lines of one block save, each ended by CR LF. A tab, line
// break or other control character inside a shown text becomes a blank so
// the table keeps its shape.
QByteArray BuildBlockReport(const QString& number, const BlockReportTexts& texts);

// Appends the report to the file at path, creating it when missing, in one
// write. On failure the file is left as it was (a partial write is cut
// back, a file this call created is removed) and the message names the file
// and the reason. A device such as /dev/null is written straight; a pipe or
// other kind of file is refused.
Status AppendReport(const QString& path, const QByteArray& report);

// What a Save button did: the save's number, the files written (names as
// in the message), and the message for its box.
struct SaveOutcome {
    bool ok = false;
    QString number;
    QStringList filesWritten;
    Message message;
    // The message in English, as the command line says it.
    QString Text() const { return QString::fromStdString(message.English()); }
};

// The block screen's Save: takes the next number in the directory, writes
// number + "island" + ".BMP", then appends the report to "Allotments.xls".
// When the bitmap cannot be written the report is not appended, so the file
// never lists a save whose picture is missing, and the number is not used
// up. directory empty means the current directory.
SaveOutcome SaveBlock(const canvas::Canvas& canvas, SaveNumbering& numbering, const BlockReportTexts& texts,
                      const QString& directory, const BitmapWriter& writeBitmap);

// The networks screen's Save: takes the next number in the directory and
// writes number + "Gridvale" + ".BMP"; a failed write uses up no number.
SaveOutcome SaveNetworks(const canvas::Canvas& canvas, SaveNumbering& numbering, const QString& directory,
                         const BitmapWriter& writeBitmap);

}  // namespace screens
