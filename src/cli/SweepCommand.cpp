// gridvale sweep: the block's variants, one CSV row each.

#include <QFile>
#include <QFileInfo>
#include <thread>

#include "cli/CommandLineParts.h"
#include "cli/LongRun.h"
#include "cli/StandardOutput.h"
#include "render/DrawingExport.h"
#include "screens/AtomicFile.h"
#include "screens/ChartData.h"
#include "sweep/SweepRun.h"

namespace cli {

namespace {

// Compared with the variants of this shard, not of the whole sweep; exactly this many still run
// without --yes.
constexpr std::uint64_t kVariantsWithoutConsent = 10000000;

// Reads a whole number no smaller than least. With least 1, "0", "abc", an empty text and a number
// too large for 64 bits all give nullopt, so callers need only one test.
std::optional<std::uint64_t> ReadCount(const QString& text, std::uint64_t least) {
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value < least) return std::nullopt;
    return value;
}

}  // namespace

// Goes through stages whose order matters: the options are read and checked before the output file
// is opened, the base block is built, the rows stream through sink, the file is committed, and the
// chart comes last. Returns 0 for a finished sweep and 130 for an interrupted one.
int RunSweepCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const Syntax& syntax = *SyntaxOf(QStringLiteral("sweep"));
    // --scale is read only to say why it is refused.
    Syntax reading = syntax;
    reading.flags << QStringLiteral("--scale");
    QList<Action> actions;
    if (const status::Status parsed = ParseActions(args, reading, actions); !parsed.ok()) return Refuse(err, parsed);
    if (const status::Status checked = CheckCommandLine(syntax, actions); !checked.ok()) return Refuse(err, checked);

    // Typed values are read as the cell reads them, with a point whatever
    // the locale, so a sweep gives the same rows on every machine.
    const screens::NumberText pointNumbers(QLocale::c());
    std::vector<sweep::VaryRange> ranges;
    QString outPath, chartPath;
    // Runs parallel to ranges: entry i is the typed text of ranges[i]. Both grow once per accepted
    // --vary, after the duplicate check, so that the refusal can quote the earlier range.
    QStringList varyTexts;
    std::optional<QStringList> columns;
    // hardware_concurrency may return 0 when the number is not known, and the sweep needs at least
    // one thread.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    sweep::SweepOptions options;
    bool consent = false;
    for (const Action& action : actions) {
        if (action.option == QLatin1String("--vary")) {
            sweep::VaryRange range;
            if (const status::Status parsed =
                    sweep::ParseVaryRange(action.value.toStdString(), range, screens::BlockScreen::IsInputCell);
                !parsed.ok())
                return Refuse(err, parsed);
            // Compared by side and row rather than by the typed name, so the match does not depend
            // on how the cell was written.
            for (std::size_t i = 0; i < ranges.size(); ++i)
                if (ranges[i].side == range.side && ranges[i].row == range.row)
                    return Refuse(err, QStringLiteral("--vary %1 is given twice (%2, then %3); give one range for "
                                                      "each cell")
                                           .arg(QString::fromStdString(range.cell), varyTexts[static_cast<int>(i)],
                                                action.value));
            varyTexts << action.value;
            const status::Message cellName = screens::BlockScreen::CellTitleOf(range.side, range.row);
            for (sweep::VaryValue& value : range.values) {
                const screens::Status read =
                    pointNumbers.ReadCell(cellName, QString::fromStdString(value.text), value.value);
                // A value the cell does not take does not end the command. The reason is stored
                // with the value, which stays in the range, so the number of variants does not
                // change.
                if (!read.ok()) value.refusal = "--edit " + range.cell + "=" + value.text + ": " + read.message();
            }
            ranges.push_back(std::move(range));
        } else if (action.option == QLatin1String("--scale")) {
            // Accepting it would promise a plan scale that no variant keeps.
            return Refuse(err, QStringLiteral("sweep takes no --scale: each variant is recalculated, and a "
                                              "recalculation draws at 1 : 1000, so it would have no effect"));
        } else if (action.option == QLatin1String("--out")) {
            outPath = action.value;
        } else if (action.option == QLatin1String("--columns")) {
            // split keeps empty parts, so "a,,b" gives three names and an empty text gives one
            // empty name; the loop refuses both.
            columns = action.value.split(QLatin1Char(','));
            for (qsizetype i = 0; i < columns->size(); ++i) {
                if ((*columns)[i].isEmpty())
                    return Refuse(err, QStringLiteral("--columns %1: a column name is empty; give names with one "
                                                      "comma between them")
                                           .arg(action.value));
                // indexOf finds the first place of a name: in "a,b,a" the last name, at 2, is
                // found at 0, so it is a repeat.
                if (columns->indexOf((*columns)[i]) < i)
                    return Refuse(err,
                                  QStringLiteral("--columns %1: %2 is named twice").arg(action.value, (*columns)[i]));
            }
        } else if (action.option == QLatin1String("--chart")) {
            chartPath = action.value;
        } else if (action.option == QLatin1String("--threads")) {
            const auto n = ReadCount(action.value, 1);
            // ReadCount has already turned 0 away; n is tested first because an empty optional
            // must not be dereferenced.
            if (!n || *n > 1024) return Refuse(err, QStringLiteral("--threads %1: give 1 to 1024").arg(action.value));
            threads = static_cast<unsigned>(*n);
        } else if (action.option == QLatin1String("--shard")) {
            const auto k = ReadCount(action.value.section(QLatin1Char('/'), 0, 0), 1);
            const auto n = ReadCount(action.value.section(QLatin1Char('/'), 1), 1);
            // Without a slash the second section is empty, so n holds nothing. The comparison of K
            // with N comes last, when both are known to hold values.
            if (action.value.count(QLatin1Char('/')) != 1 || !k || !n || *k > *n)
                return Refuse(err, QStringLiteral("--shard %1: expected K/N with 1 <= K <= N").arg(action.value));
            // K counts from 1 and shardIndex from 0: "2/4" gives index 1 of 4.
            options.shardIndex = *k - 1;
            options.shardCount = *n;
        } else if (action.option == QLatin1String("--norms-only")) {
            options.keepOnlyPassing = true;
        } else if (action.option == QLatin1String("--yes")) {
            consent = true;
        }
    }
    if (ranges.empty()) return Refuse(err, QStringLiteral("sweep needs at least one --vary CELL=FROM:TO:STEP"));
    if (outPath.isEmpty()) return Refuse(err, QStringLiteral("sweep needs --out FILE.csv or --out -"));

    // Multiplied as doubles first, because the 64-bit product could wrap round unnoticed. Four
    // ranges of 100000 values make 1e20 and are refused here; anything up to 1e18 fits the
    // whole-number product below.
    double product = 1;
    for (const sweep::VaryRange& range : ranges) product *= static_cast<double>(range.values.size());
    if (product > 1e18) return Refuse(err, QStringLiteral("the ranges give more variants than can be counted"));
    std::uint64_t total = 1;
    for (const sweep::VaryRange& range : ranges) total *= range.values.size();
    const std::uint64_t count = sweep::ShardVariantCount(total, options.shardIndex, options.shardCount);
    if (count > kVariantsWithoutConsent && !consent)
        return Refuse(err, QStringLiteral("%1 variants to evaluate; add --yes to run more than %2")
                               .arg(count)
                               .arg(kVariantsWithoutConsent));

    // The base block: the block actions in order, as on the screen.
    screens::RecordingMessageSink messages;
    const screens::NumberText numbers;
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
    screens::SaveNumbering numbering;
    const Streams streams{out, err, WritesDataToStandardOutput(actions)};
    // A second pass over the same actions: it picks those that shape the base block, with its
    // norms and prices, and leaves out the sweep's own options, which the first pass has read.
    for (const Action& action : actions) {
        if (!IsBlockAction(action.option) && action.option != QLatin1String("--norm") &&
            action.option != QLatin1String("--price"))
            continue;
        // A nonzero status ends the command here, before the output file is opened.
        if (const int status = ApplyBlockAction(screen, action, numbering, streams)) return status;
    }
    // These go to err because out may be carrying the CSV rows.
    PrintMessages(messages, err);

    // Built after the actions are applied, so that it starts from the edited block. The ranges are
    // moved away here, so anything that needs their sizes, as total and count do, has to be worked
    // out earlier.
    sweep::VariantEvaluator evaluator(screen.Model(), std::move(ranges), screen.Norms(), screen.Prices());
    if (columns) {
        std::vector<std::string> names;
        for (const QString& name : *columns) names.push_back(name.toStdString());
        // KeepColumns answers with a name it does not know, or with an empty string when it knows
        // them all.
        if (const std::string unknown = evaluator.KeepColumns(names); !unknown.empty()) {
            QStringList all;
            for (const std::string& name : evaluator.ColumnNames()) all << QString::fromStdString(name);
            return Refuse(err, QStringLiteral("--columns: there is no column %1; the columns are %2")
                                   .arg(QString::fromStdString(unknown), all.join(QLatin1Char(','))));
        }
    }
    options.threads = threads;
    // Only the first shard writes the header, so the shards' files joined in order have a single
    // header line.
    options.header = options.shardIndex == 0;
    options.collectCloud = !chartPath.isEmpty();

    const bool toStandardOutput = outPath == QLatin1String("-");
    // zstd frames, complete at every piece, so shards' files concatenate.
    if (!toStandardOutput && outPath.endsWith(QLatin1String(".zst"), Qt::CaseInsensitive))
        options.encoding = sweep::Encoding::Zstd;
    // A plain file is replaced whole when the sweep ends; a device such as
    // /dev/null is written straight.
    screens::AtomicFile file(outPath);
    // Set by sink when an append fails and read after RunSweep has returned, since sink itself can
    // only answer true or false.
    QString failure;
    const auto notWritten = [&](const QString& reason) {
        err << "gridvale: " << (toStandardOutput ? QStringLiteral("-") : outPath) << " could not be written: " << reason
            << '\n';
        err.flush();
        return 1;
    };
    if (!toStandardOutput) {
        if (const screens::Status opened = file.Open(); !opened.ok())
            return notWritten(QString::fromStdString(opened.message()));
    }
    // Takes the sweep's text piece by piece; false means that the piece was not written, and the
    // result then has sinkFailed set. An empty piece counts as written without touching the
    // output.
    auto sink = [&](std::string_view text) {
        if (text.empty()) return true;
        if (toStandardOutput) {
            // Flushed piece by piece, so a row counts as written only once
            // standard output has taken it.
            out << QLatin1StringView(text.data(), static_cast<qsizetype>(text.size()));
            out.flush();
            return out.status() == QTextStream::Ok;
        }
        // fromRawData wraps the bytes without copying them, so the array is valid only while text
        // is.
        const screens::Status appended =
            file.Append(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
        if (!appended.ok()) failure = QString::fromStdString(appended.message());
        return appended.ok();
    };

    sweep::SweepResult result;
    {
        // The bar ends its line before anything else is said.
        ProgressBar bar(ProgressBar::Tail::kTimeLeft);
        InterruptGuard guard;
        result = sweep::RunSweep(
            evaluator, options, sink, [&](std::uint64_t done, std::uint64_t all) { bar.Update(done, all); },
            guard.Raised());
    }
    out.flush();
    // A reader that went away (`| head`) ended the rows, as Ctrl+C would,
    // but asked for no more of them: that is no failure.
    const bool readerGone = toStandardOutput && result.sinkFailed && ReaderWentAway(out);
    // A failed sink ends in one of three ways. A broken pipe goes on to the summary and a normal
    // end, another error on standard output is reported and returned at once, and a file error
    // drops the unfinished file before its reason is printed.
    if (result.sinkFailed && toStandardOutput && !readerGone) return FailStandardOutput(out, err);
    if (result.sinkFailed && !toStandardOutput) {
        file.Cancel();
        return notWritten(failure);
    }
    // An interrupted sweep keeps its whole rows: they are the start of the
    // full output.
    if (!toStandardOutput) {
        // Committed before the summary, so that rows are not announced as written when the file
        // could not be put in place.
        if (const screens::Status committed = file.Commit(); !committed.ok())
            return notWritten(QString::fromStdString(committed.message()));
    }
    // Here count is this shard's share, so an uninterrupted shard is measured against its own part
    // of the sweep.
    err << "gridvale: " << result.evaluated << " of " << count << " variants evaluated, " << result.written
        << " rows written, " << result.refused << " refused" << (result.interrupted ? "; interrupted" : "")
        << (readerGone ? "; standard output was closed by its reader" : "") << '\n';
    err.flush();
    // 130 is the shell's usual status for Ctrl+C, 128 plus signal 2. Returning here also means
    // that no chart is drawn from part of the variants.
    if (result.interrupted) return 130;

    if (!chartPath.isEmpty()) {
        // The chart starts from the base block's own data, and the sweep's points are added to it
        // as a cloud.
        chart::DensityChartData data = screens::DesignChartData(screen);
        for (const sweep::CloudPoint& p : result.cloud) data.cloud.push_back({p.gsi, p.fsi, p.meetsNorms});
        // The CSV is already complete at this point: a chart that fails changes the exit status
        // but leaves the rows in place.
        if (const int status = WriteChart(screen, data, chartPath, FormatOption(actions), DpiOption(actions),
                                          WordsOption(actions), err))
            return status;
    }
    return 0;
}

}  // namespace cli
