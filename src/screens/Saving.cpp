#include "screens/Saving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <vector>

#include "files/FileSystem.h"
#include "screens/AtomicFile.h"

namespace screens {
namespace {

// Maps one code point to its report byte; 0 drops it.
char AsciiFor(char32_t code) {
    if (code < 0x80) return static_cast<char>(code);
    switch (code) {
        // The locales that write the Arabic decimal separator with their own
        // digits write a point with ASCII ones (as ar_AE and ur_PK do), and
        // so does a spreadsheet set to them.
        case 0x066B:  // Arabic decimal separator
        case 0xFF0E:  // fullwidth full stop
            return '.';
        case 0x066C:  // Arabic thousands separator
        case 0x060C:  // Arabic comma
        case 0xFF0C:  // fullwidth comma
            return ',';
        case 0x066A:  // Arabic percent sign
            return '%';
        case 0x2212:  // minus sign
        case 0x2010:  // hyphen .. horizontal bar
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0x2014:
        case 0x2015:
        case 0xFE63:  // small hyphen-minus
        case 0xFF0D:  // fullwidth hyphen-minus
            return '-';
        case 0xFF0B:  // fullwidth plus
            return '+';
        default: break;
    }
    const int digit = QChar::digitValue(code);
    if (QChar::category(code) == QChar::Number_DecimalDigit && digit >= 0 && digit <= 9) {
        return static_cast<char>('0' + digit);
    }
    if (QChar::category(code) == QChar::Separator_Space) return ' ';
    // Direction marks that some locales put around a minus sign.
    if (QChar::category(code) == QChar::Other_Format) return 0;
    return '?';
}

// One report field: ASCII, with no character that could break a line or
// a column.
QByteArray Field(const QString& text) {
    // A tab inside a label would push the rest of its row one column on, so "a\tb" is written as
    // "a b".
    QByteArray bytes = ToReportAscii(text);
    for (char& c : bytes) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return bytes;
}

// With no directory the bare name is used, which the system resolves against the current
// directory.
QString PathIn(const QString& directory, const QString& name) {
    if (directory.isEmpty()) return name;
    return QDir::cleanPath(QDir(directory).filePath(name));
}

Status AppendFailure(const QString& path, Message reason) {
    return Status::Error(Code::kReportNotAdded, {Verbatim(QDir::toNativeSeparators(path)), std::move(reason)});
}

}  // namespace

// The prefix is chosen before the counter moves, so the limit is 9 and not 10: counter 8 gives
// "09" and counter 9 gives "10". At the largest 64-bit value the counter stays put rather than
// overflow, and the same number comes again.
QString SaveNumbering::Next() {
    savePrefix = saveCounter < 9 ? QStringLiteral("0") : QString();
    if (saveCounter < std::numeric_limits<std::int64_t>::max()) ++saveCounter;
    return savePrefix + QString::number(saveCounter);
}

SaveNumbering SaveNumbering::In(const QString& directory) const {
    static const QRegularExpression numbered(QStringLiteral("^([0-9]+)(?:island|Gridvale)\\.BMP$"));
    SaveNumbering from = *this;
    const QDir folder(directory.isEmpty() ? QStringLiteral(".") : directory);
    // A folder of such a name is no bitmap: the save into it fails and says so.
    const QStringList names = folder.entryList({QStringLiteral("*island.BMP"), QStringLiteral("*Gridvale.BMP")},
                                               QDir::Files | QDir::System | QDir::Hidden | QDir::CaseSensitive);
    for (const QString& name : names) {
        // The wildcards also let through names such as "my07island.BMP"; only names that are
        // digits up to the suffix count.
        const QRegularExpressionMatch match = numbered.match(name);
        bool ok = false;
        const qlonglong number = match.hasMatch() ? match.capturedView(1).toLongLong(&ok) : 0;
        // Digits too long for 64 bits leave ok false, and the file is passed over.
        if (ok && number > from.saveCounter) from.saveCounter = number;
    }
    return from;
}

QByteArray ToReportAscii(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // Going by code points rather than UTF-16 units makes a character stored as a surrogate pair
    // give one "?" instead of two.
    for (const char32_t code : text.toUcs4()) {
        const char c = AsciiFor(code);
        if (c != 0) bytes.append(c);
    }
    return bytes;
}

QByteArray BuildBlockReport(const QString& number, const BlockReportTexts& t) {
    QByteArray out;
    const auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };

    line(Field(number) + "island");
    // Indices are sorted rather than the figures themselves, because t.figures is indexed by place
    // in kSummaryFigures and each text must stay with its figure.
    std::vector<int> order(block::kSummaryFigures.size());
    for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i] = i;
    // Entries without a caption must go before the loop below, which builds string views from the
    // captions and would fail on a null.
    std::erase_if(order, [](int i) { return block::kSummaryFigures[i].reportCaption == nullptr; });
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return block::kSummaryFigures[a].reportOrder < block::kSummaryFigures[b].reportOrder;
    });
    bool perHouseHeading = false;
    // Only the inner loop moves k, and its first test compares a caption with itself, so every
    // round consumes at least one figure. Captions A, A, B with texts 5, 6, 7 give "A\t5\t6" and
    // "B\t7". Figures sharing a caption must therefore be adjacent in report order.
    for (size_t k = 0; k < order.size();) {
        const block::SummaryFigure& figure = block::kSummaryFigures[order[k]];
        // The heading is written once, before the first per-house figure; whatever sorts after
        // that figure stands under it.
        if (figure.perHouse && !perHouseHeading) {
            line("");
            line("PER HOUSE:");
            perHouseHeading = true;
        }
        QByteArray text = figure.reportCaption;
        for (; k < order.size() &&
               std::string_view(block::kSummaryFigures[order[k]].reportCaption) == figure.reportCaption;
             ++k)
            text += '\t' + Field(t.figures[order[k]]);
        line(text);
    }
    line("");
    line("SPECIFICATIONS");
    line("building block\tleft\tabove\tright\tbelow\t");
    // The screen's column order: left, above, right, below.
    for (int r = 1; r <= 30; ++r) {
        line(Field(t.Label1[r]) + '\t' + Field(t.W[r]) + '\t' + Field(t.N[r]) + '\t' + Field(t.O[r]) + '\t' +
             Field(t.Z[r]));
    }
    // Two blank lines set this report off from the next one appended to the file.
    line("");
    line("");
    return out;
}

Status AppendReport(const QString& path, const QByteArray& report) {
    const OutputTarget target = OutputTargetAt(path);
    switch (target) {
        case OutputTarget::Folder: return AppendFailure(path, Message::Text("a folder of that name is in the way"));
        // Opening a pipe would wait for a reader, maybe for ever.
        case OutputTarget::Other: return AppendFailure(path, Message::Text("it is not a plain file"));
        case OutputTarget::Device: {
            // No end to find and nothing to cut back: /dev/null takes it all.
            const Status written = WriteWholeFile(path, report);
            return written.ok() ? written : AppendFailure(path, written.error());
        }
        case OutputTarget::Missing:
        case OutputTarget::PlainFile: break;
    }
    files::FileSystem& fs = files::Current();
    const std::string native = QFile::encodeName(path).toStdString();

    // Held alone until closed: the size read now is where this report
    // begins, whatever other saves append meanwhile.
    std::unique_ptr<files::WritableFile> file;
    if (const files::Error error = fs.Open(native, files::OpenMode::kAppend, file)) {
        return AppendFailure(path, ReasonOf(error));
    }
    std::uint64_t oldSize = 0;
    files::Error error = fs.Size(native, oldSize);
    const bool measured = error == 0;
    // The whole report goes to the system in one write.
    if (error == 0) error = file->Append(std::string_view(report.constData(), report.size()));
    if (error == 0) error = file->Flush();
    if (error == 0) error = file->Sync();
    if (error == 0) {
        error = file->Close();
        if (error == 0) return Status::Ok();
    }
    // Unmeasured, nothing was written; a file this call made goes again.
    const char* undo = nullptr;
    if (target == OutputTarget::Missing && oldSize == 0) {
        if (fs.Remove(native) != 0) undo = "the new file could not be removed";
    } else if (measured && fs.Truncate(native, oldSize) != 0) {
        undo = "part of the report may have been added";
    }
    file.reset();
    if (undo == nullptr) return AppendFailure(path, ReasonOf(error));
    return AppendFailure(path, Message::Of(Code::kReasonAndUndo, {ReasonOf(error), Message::Text(undo)}));
}

namespace {

// Whether a save went to the current directory, which its message names in
// the screen's own words rather than by its path.
bool IsCurrentDirectory(const QString& directory) {
    // Canonical paths resolve links and relative parts, so different spellings of the current
    // folder are recognised as the same.
    return directory.isEmpty() || QFileInfo(directory).canonicalFilePath() == QDir::current().canonicalPath();
}

// "NAME saved in FOLDER" in the form for the folder: here is one code,
// anywhere else another with the folder's path.
Message SavedIn(Code here, Code elsewhere, const QString& name, const QString& directory) {
    if (IsCurrentDirectory(directory)) return Message::Of(here, {Verbatim(name)});
    return Message::Of(elsewhere, {Verbatim(name), Verbatim(QDir::toNativeSeparators(QDir::cleanPath(directory)))});
}

}  // namespace

namespace {

// Writes the canvas's bitmap as the next number in directory + kind +
// ".BMP", or the number after where that is taken; outcome.number is the
// number it got (or was to get). A failure names the file and the reason.
Status SaveBitmap(const canvas::Canvas& canvas, SaveNumbering& numbering, const QString& directory, const QString& kind,
                  const BitmapWriter& writeBitmap, SaveOutcome& outcome) {
    SaveNumbering next = numbering.In(directory);
    outcome.number = next.Next();
    const auto pathOf = [&](const QString& number) { return PathIn(directory, number + kind + ".BMP"); };
    AtomicFile file(pathOf(outcome.number));
    const auto failure = [&](const Status& status) {
        return Status::Error(Code::kNotWritten, {Verbatim(QDir::toNativeSeparators(file.path())), status.error()});
    };
    QByteArray bytes;
    if (Status encoded = writeBitmap(canvas, bytes); !encoded.ok()) return failure(encoded);
    if (Status opened = file.Open(); !opened.ok()) return failure(opened);
    if (Status appended = file.Append(bytes); !appended.ok()) return failure(appended);
    const Status placed = file.CommitAsNew([&] {
        outcome.number = next.Next();
        return pathOf(outcome.number);
    });
    if (!placed.ok()) return failure(placed);
    numbering = next;
    outcome.filesWritten << outcome.number + kind + ".BMP";
    return placed;
}

}  // namespace

SaveOutcome SaveBlock(const canvas::Canvas& canvas, SaveNumbering& numbering, const BlockReportTexts& texts,
                      const QString& directory, const BitmapWriter& writeBitmap) {
    SaveOutcome outcome;
    const QString reportName = QString::fromLatin1(kReportFileName);
    const Status picture = SaveBitmap(canvas, numbering, directory, QStringLiteral("island"), writeBitmap, outcome);
    if (!picture.ok()) {
        outcome.message = Message::Lines({picture.error(), Message::Of(Code::kNothingAdded, {Verbatim(reportName)})});
        return outcome;
    }
    const QString bitmapName = outcome.filesWritten.constLast();
    const Status report = AppendReport(PathIn(directory, reportName), BuildBlockReport(outcome.number, texts));
    if (!report.ok()) {
        outcome.message = Message::Lines(
            {SavedIn(Code::kBitmapSavedHere, Code::kBitmapSavedIn, bitmapName, directory), report.error()});
        return outcome;
    }
    outcome.filesWritten << reportName;
    outcome.ok = true;
    outcome.message =
        Message::Lines({SavedIn(Code::kBlockSavedHere, Code::kBlockSavedIn, outcome.number, directory),
                        Message::Text("For complete form: press Alt + PrtSc, open Word, press Ctrl + v.")});
    return outcome;
}

SaveOutcome SaveNetworks(const canvas::Canvas& canvas, SaveNumbering& numbering, const QString& directory,
                         const BitmapWriter& writeBitmap) {
    SaveOutcome outcome;
    const Status picture = SaveBitmap(canvas, numbering, directory, QStringLiteral("Gridvale"), writeBitmap, outcome);
    if (!picture.ok()) {
        outcome.message = picture.error();
        return outcome;
    }
    outcome.ok = true;
    outcome.message =
        Message::Lines({SavedIn(Code::kNetworksSavedHere, Code::kNetworksSavedIn, outcome.number, directory),
                        Message::Text("For complete form:Press Alt + PrtSc, open Word, press Ctrl + v.")});
    return outcome;
}

}  // namespace screens
