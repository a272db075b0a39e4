#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "shell/Status.h"
#include "shell/canvas/Canvas.h"

namespace shell {

inline constexpr char kReportFileName[] = "Allotments.xls";

// The save numbering shared by both screens' Save buttons for the whole run.
struct SaveNumbering {
    std::int64_t saveCounter = 0;
    QString savePrefix;

    // Raises the counter and gives the save's number: "01" to "09", then
    // "10", "11", ... The prefix test is made before the raise. The counter
    // stops at its largest value rather than wrap.
    QString Next();

    // The numbering a save into directory goes on from: the counter raised
    // to the highest number of a bitmap of either screen already there
    // (NN"island.BMP", NN"Gridvale.BMP", as written), so that a new run does
    // not replace the bitmaps an earlier run listed in the report.
    SaveNumbering In(const QString& directory) const;
};

// The texts on the block screen at the moment of saving, as shown.
// The arrays are indexed by row, 1 to 30; index 0 is not used.
struct BlockReportTexts {
    QString maasbreedte;
    QString maaslengte;
    QString oppervlak;
    QString Won;
    QString dichtheid;
    QString fsi;
    QString pruitgeefbaar;
    QString prverharding;
    QString prgroen;
    QString parkeerplaatsengemiddeld;
    QString uitgeefbaar;
    QString verhardinggemiddeld;
    QString groengemiddeld;
    std::array<QString, 31> Label1;
    std::array<QString, 31> W;
    std::array<QString, 31> N;
    std::array<QString, 31> O;
    std::array<QString, 31> Z;
};

// A text as one byte per character. Characters that some locales use in
// numbers become their ASCII counterparts (dashes and minus signs '-',
// unusual spaces ' ', decimal digits of any script '0'..'9', the Arabic
// decimal separator ','); invisible direction marks are dropped; anything
// else outside ASCII becomes '?'.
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
// in the message), and the text for the message box.
struct SaveOutcome {
    bool ok = false;
    QString number;
    QStringList filesWritten;
    QString message;
};

// The block screen's Save: takes the next number in the directory, writes
// number + "island" + ".BMP", then appends the report to "Allotments.xls".
// When the bitmap cannot be written the report is not appended, so the file
// never lists a save whose picture is missing, and the number is not used
// up. directory empty means the current directory.
SaveOutcome SaveBlock(const Canvas& canvas, SaveNumbering& numbering, const BlockReportTexts& texts,
                      const QString& directory = QString());

// The networks screen's Save: takes the next number in the directory and
// writes number + "Gridvale" + ".BMP"; a failed write uses up no number.
SaveOutcome SaveNetworks(const Canvas& canvas, SaveNumbering& numbering, const QString& directory = QString());

}  // namespace shell
