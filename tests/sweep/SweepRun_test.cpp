/*
 * Runs whole sweeps over small sets of variants and compares the CSV text, or the zstd frames
 * holding it, with what the same variants give by another route: one thread, shards joined
 * together, a block typed by hand, or a variant evaluated alone. Sweep collects what RunSweep
 * hands to its sink, and Lines, Fields and Decompressed take that output apart while checking its
 * form. The evaluators are built from the default block and a few ranges, whose order sets the
 * order of the rows, the last range changing fastest. The tests towards the end cover runs that
 * are stopped or whose sink fails, and the points collected for a chart.
 */
#include "sweep/SweepRun.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <sstream>

#include "CsvFields.h"
#include "block/BlockValues.h"

namespace {

// Variants of the default block over three cells, one value refused as the
// cell would refuse it.
sweep::VariantEvaluator Evaluator(const block::Norms& norms = {}) {
    block::BlockModel base;
    base.LoadBlockDefaults();
    // Both ends of a range count: 4 values of W3, 13 of W5 and 6 of N2 make 312 variants, a total
    // the tests rely on. Variant i x 78 + j x 6 + k takes value i of W3, j of W5 and k of N2.
    std::vector<sweep::VaryRange> ranges(3);
    // Expectations, since an assertion cannot be used in a function that returns a value.
    EXPECT_TRUE(sweep::ParseVaryRange("W3=1:4:1", ranges[0], block::IsInputCell).ok());
    EXPECT_TRUE(sweep::ParseVaryRange("W5=4:7:0.25", ranges[1], block::IsInputCell).ok());
    EXPECT_TRUE(sweep::ParseVaryRange("N2=30:80:10", ranges[2], block::IsInputCell).ok());
    // Value 1 of N2 is 40, so one row in six is refused, 4 x 13 = 52 in all. The quotes in the
    // reason make its CSV field one that needs quoting.
    ranges[2].values[1].refusal = "N(2): \"40\" is refused, for the test";
    return sweep::VariantEvaluator(base, std::move(ranges), norms, {});
}

struct Output {
    std::string text;
    sweep::SweepResult result;
};

// The sink appends without a lock, so it relies on RunSweep making its calls one at a time. It
// copies the text and returns true, which lets the run go on.
Output Sweep(const sweep::VariantEvaluator& evaluator, sweep::SweepOptions options,
             const std::function<void(std::uint64_t, std::uint64_t)>& progress = {},
             const std::atomic<bool>* stop = nullptr) {
    // Stands in when the caller passes no flag. An atomic cannot be copied, so the choice below is
    // between references to the two flags.
    static const std::atomic<bool> never{false};
    Output output;
    output.result = sweep::RunSweep(
        evaluator, options,
        [&](std::string_view text) {
            output.text += text;
            return true;
        },
        progress, stop ? *stop : never);
    return output;
}

// Cuts at each CRLF without looking at quotes, so a line break inside a quoted field would count
// as the end of a row. An empty text gives no lines and passes, which the empty shards need.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // After the last CRLF nothing may remain; a run that ended halfway through a row is caught
    // here.
    EXPECT_EQ(start, text.size()) << "the text ends in a partial row";
    return lines;
}

// Takes one row without its CRLF and undoes the quoting, so a refusal compares equal to the reason
// as it was set.
std::vector<std::string> Fields(const std::string& line) {
    return CsvFields(line);
}

// total variants of the default block, W2 over 1, 2, ..., total.
sweep::VariantEvaluator EvaluatorOf(std::uint64_t total) {
    block::BlockModel base;
    base.LoadBlockDefaults();
    std::vector<sweep::VaryRange> ranges(1);
    // The range includes total itself, so the evaluator counts exactly that many variants, none of
    // them given a refusal here.
    EXPECT_TRUE(sweep::ParseVaryRange("W2=1:" + std::to_string(total) + ":1", ranges[0], block::IsInputCell).ok());
    return sweep::VariantEvaluator(base, std::move(ranges), {}, {});
}

// Decompresses with zstd's own streaming reader; a fault (damage, a cut
// frame, trailing bytes) fails the test.
std::string Decompressed(const std::string& bytes) {
    std::string text;
    ZSTD_DCtx* context = ZSTD_createDCtx();
    // The decoder moves pos forward as it consumes input, and that drives the loop. When a frame
    // ends, the next call starts on the one behind it, so joined files are read as one text.
    ZSTD_inBuffer in{bytes.data(), bytes.size(), 0};
    std::vector<char> buffer(ZSTD_DStreamOutSize());
    // Zero once a frame is fully decoded and flushed, and more than zero while it expects further
    // input. Starting at zero lets an empty input through as an empty text.
    size_t left = 0;
    while (in.pos < in.size) {
        ZSTD_outBuffer out{buffer.data(), buffer.size(), 0};
        left = ZSTD_decompressStream(context, &out, &in);
        // Leaves the loop without returning, so that the context is still freed below.
        if (ZSTD_isError(left)) {
            ADD_FAILURE() << ZSTD_getErrorName(left);
            break;
        }
        text.append(buffer.data(), out.pos);
    }
    ZSTD_freeDCtx(context);
    EXPECT_EQ(left, 0u) << "the last frame is cut";
    return text;
}

// The single-threaded run is checked for its counts first and then serves as the standard for the
// others.
TEST(SweepRun, SameTextWhateverTheNumberOfThreads) {
    const sweep::VariantEvaluator evaluator = Evaluator();
    ASSERT_EQ(evaluator.VariantCount(), 4u * 13u * 6u);
    const Output one = Sweep(evaluator, {.threads = 1});
    const std::vector<std::string> lines = Lines(one.text);
    ASSERT_EQ(lines.size(), 1 + evaluator.VariantCount());
    // Refused variants keep their row, so written is the full 312 although 52 of them have no
    // figures.
    EXPECT_EQ(one.result.written, evaluator.VariantCount());
    EXPECT_EQ(one.result.refused, 4u * 13u);
    for (unsigned threads : {2u, 3u, 8u}) EXPECT_EQ(Sweep(evaluator, {.threads = threads}).text, one.text) << threads;
}

TEST(SweepRun, RowsFollowTheRangesLastFastest) {
    const Output out = Sweep(Evaluator(), {});
    const std::vector<std::string> lines = Lines(out.text);
    const std::vector<std::string> header = Fields(lines[0]);
    ASSERT_GE(header.size(), 4u);
    EXPECT_EQ(header[0], "W3");
    EXPECT_EQ(header[1], "W5");
    EXPECT_EQ(header[2], "N2");
    EXPECT_EQ(header.back(), "refused");
    // Three varied cells, the block's figures, and the refusal. Without norms there are no verdict
    // columns in between.
    EXPECT_EQ(header.size(), 3 + block::BlockValueKeys().size() + 1);
    // Variant 13 x 6 + 2 x 6 + 3: W3 2, W5 4.5, N2 60.
    const std::vector<std::string> row = Fields(lines[1 + 13 * 6 + 2 * 6 + 3]);
    ASSERT_EQ(row.size(), header.size());
    EXPECT_EQ(row[0], "2");
    EXPECT_EQ(row[1], "4.5");
    EXPECT_EQ(row[2], "60");
    EXPECT_EQ(row.back(), "");
    // The same block by hand: typed in that order, each with its cycle.
    block::BlockModel m;
    m.LoadBlockDefaults();
    // The cell W3 is row 3 of the left side and N2 is row 2 above. The cells are typed in the
    // order of the ranges because entering one recalculates the block, and a later entry meets the
    // result of the earlier ones.
    for (auto [row, value] : {std::pair{3, 2.0}, {5, 4.5}})
        m.EnterCell(block::kLeft, row, value, block::BlockModel::Entry::Leave);
    m.EnterCell(block::kAbove, 2, 60, block::BlockModel::Entry::Leave);
    std::vector<double> values;
    block::BlockValuesOf(m, {}, values);
    // Compared as text, without a tolerance. The figures start at field 3, behind the varied
    // cells.
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(row[3 + i], sweep::NumberText(values[i])) << header[3 + i];
    // A refused value: no figures, and its reason quoted.
    const std::vector<std::string> refused = Fields(lines[1 + 1]);
    EXPECT_EQ(refused[2], "40");
    EXPECT_EQ(refused[3], "");
    EXPECT_EQ(refused.back(), "N(2): \"40\" is refused, for the test");
}

// At 2048 rows to a piece, 5000 variants span three pieces, so several threads really share the
// work. Equal bytes mean that the cuts between frames follow the rows and not the threads.
TEST(SweepRun, SameFramesWhateverTheNumberOfThreads) {
    const sweep::VariantEvaluator evaluator = EvaluatorOf(5000);
    const std::string plain = Sweep(evaluator, {.threads = 1}).text;
    const std::string one = Sweep(evaluator, {.threads = 1, .encoding = sweep::Encoding::Zstd}).text;
    EXPECT_EQ(Decompressed(one), plain);
    // Frames that merely stored the text would decompress correctly too; this shows that it
    // shrinks.
    EXPECT_LT(one.size(), plain.size() / 2);
    for (unsigned threads : {2u, 3u, 8u})
        EXPECT_EQ(Sweep(evaluator, {.threads = threads, .encoding = sweep::Encoding::Zstd}).text, one) << threads;
}

// Shard k takes one contiguous block; the first total % n shards one
// variant more. Their texts, plain or compressed, concatenated in order
// are the whole run's.
TEST(SweepRun, ShardsConcatenatedGiveTheWhole) {
    struct Case {
        std::uint64_t total;
        std::uint64_t shards;
    };
    // Pieces of work are 2048 rows: blocks that start and end inside one,
    // span several, or are empty.
    const Case cases[] = {{312, 1}, {312, 2}, {312, 5}, {312, 400}, {1, 3}, {7, 7}, {5000, 3}, {4097, 2}, {4096, 4}};
    // For 5000 variants in 3 shards the sizes are 1667, 1667 and 1666. With 312 in 400, the first
    // 312 shards take one variant each and the other 88 none.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " variants in " + std::to_string(c.shards) + " shards");
        // The total of 312 takes the evaluator with refused values, so refused rows are sharded as
        // well.
        const sweep::VariantEvaluator evaluator = c.total == 312 ? Evaluator() : EvaluatorOf(c.total);
        ASSERT_EQ(evaluator.VariantCount(), c.total);
        const std::string whole = Sweep(evaluator, {.threads = 2}).text;
        std::string joined, joinedFrames;
        std::uint64_t next = 0;  // the first variant the next shard should take
        for (std::uint64_t k = 0; k < c.shards; ++k) {
            // The header goes with the first shard alone; repeated in the others, it would stand
            // among the rows of the joined text.
            const sweep::SweepOptions options{.shardIndex = k, .shardCount = c.shards, .threads = 3, .header = k == 0};
            const std::uint64_t size = c.total / c.shards + (k < c.total % c.shards ? 1 : 0);
            EXPECT_EQ(sweep::ShardVariantCount(c.total, k, c.shards), size) << k;
            const sweep::VariantRange range = sweep::ShardRange(c.total, k, c.shards);
            EXPECT_EQ(range.first, next) << k;
            EXPECT_EQ(range.end - range.first, size) << k;
            // Together with the comparison after the loop, this shows that the shards leave no
            // gap, do not overlap and reach the last variant.
            next = range.end;

            const Output shard = Sweep(evaluator, options);
            EXPECT_EQ(shard.result.evaluated, size) << k;
            EXPECT_EQ(Lines(shard.text).size(), size + (k == 0 ? 1 : 0)) << k;
            joined += shard.text;
            sweep::SweepOptions compressed = options;
            compressed.encoding = sweep::Encoding::Zstd;
            const std::string frames = Sweep(evaluator, compressed).text;
            // Even an empty shard's file is one a reader takes.
            EXPECT_FALSE(frames.empty()) << k;
            // Decompressed accepts an empty string as well, hence the separate check that the
            // frames are not empty.
            EXPECT_EQ(Decompressed(frames), shard.text) << k;
            joinedFrames += frames;
        }
        EXPECT_EQ(next, c.total);
        EXPECT_EQ(joined, whole);
        // The joined frames are compared by their text and not by their bytes, as shards may begin
        // at other rows than the whole run's pieces do.
        EXPECT_EQ(Decompressed(joinedFrames), whole);
    }
}

// --columns: exactly the named fields, in the order named, on passing and
// refused rows alike.
TEST(SweepRun, KeptColumnsAreTheNamedFieldsInTheirOrder) {
    block::Norms norms;
    norms.Set("fsi", {0.6, 1.0});
    const sweep::VariantEvaluator all = Evaluator(norms);
    const std::vector<std::string> allLines = Lines(Sweep(all, {}).text);
    const std::vector<std::string> header = Fields(allLines[0]);
    EXPECT_EQ(all.ColumnNames(), header);

    // Deliberately out of the header's order, with varied cells, figures and a verdict mixed. The
    // refusal comes first, which is why the loop below counts refused rows by field 0.
    const std::vector<std::string> names = {"refused", "fsi", "W5", "norm:fsi", "gsi", "N2"};
    sweep::VariantEvaluator kept = Evaluator(norms);
    // An empty string is the sign of success; otherwise the name that is not a column comes back.
    ASSERT_EQ(kept.KeepColumns(names), "");
    const std::vector<std::string> keptLines = Lines(Sweep(kept, {.threads = 3}).text);
    ASSERT_EQ(keptLines.size(), allLines.size());
    EXPECT_EQ(Fields(keptLines[0]), names);
    size_t refused = 0;
    for (size_t i = 1; i < allLines.size(); ++i) {
        const std::vector<std::string> full = Fields(allLines[i]), row = Fields(keptLines[i]);
        ASSERT_EQ(row.size(), names.size()) << keptLines[i];
        for (size_t c = 0; c < names.size(); ++c) {
            // Relies on each name being in the header, since the position is used as an index
            // straight away.
            const size_t at = std::find(header.begin(), header.end(), names[c]) - header.begin();
            EXPECT_EQ(row[c], full[at]) << names[c] << " in row " << i;
        }
        refused += !row[0].empty();
    }
    // Makes sure that the comparison above met refused rows too.
    EXPECT_GT(refused, 0u);
    // --norms-only judges the norm whether or not its column is kept.
    sweep::VariantEvaluator noVerdict = Evaluator(norms);
    ASSERT_EQ(noVerdict.KeepColumns({"W3"}), "");
    EXPECT_EQ(Sweep(noVerdict, {.keepOnlyPassing = true}).result.written,
              Sweep(all, {.keepOnlyPassing = true}).result.written);

    // An unknown name is returned and changes nothing.
    sweep::VariantEvaluator wrong = Evaluator(norms);
    // The name "fsi" ahead of it is a column, but no norm was set for gsi, so "norm:gsi" is not.
    // The valid names around it must not take effect either, as the comparison of whole texts
    // below confirms.
    EXPECT_EQ(wrong.KeepColumns({"fsi", "norm:gsi", "W5"}), "norm:gsi");
    // Column names are matched with their case.
    EXPECT_EQ(wrong.KeepColumns({"FSI"}), "FSI");
    EXPECT_EQ(Sweep(wrong, {}).text, Sweep(all, {}).text);
}

// Neighbouring variants share what they can (the block typed so far, the
// texts of figures); each row is still the one its variant gives alone,
// with refused values in a range that is not the last as well.
TEST(SweepRun, EachRowIsItsVariantEvaluatedAlone) {
    block::BlockModel base;
    base.LoadBlockDefaults();
    // N2 leads here, so its refused value 50 covers a run of 52 successive variants, and W5's
    // refused 4.75 returns in every block of 13.
    std::vector<sweep::VaryRange> ranges(3);
    ASSERT_TRUE(sweep::ParseVaryRange("N2=30:80:10", ranges[0], block::IsInputCell).ok());
    ASSERT_TRUE(sweep::ParseVaryRange("W3=1:4:1", ranges[1], block::IsInputCell).ok());
    ASSERT_TRUE(sweep::ParseVaryRange("W5=4:7:0.25", ranges[2], block::IsInputCell).ok());
    ranges[0].values[2].refusal = "N(2): \"50\" is refused, for the test";
    ranges[2].values[3].refusal = "W(5): \"4.75\" is refused, for the test";
    block::Norms norms;
    norms.Set("gsi", {std::nullopt, 0.3});
    const sweep::VariantEvaluator evaluator(base, std::move(ranges), norms, {});
    const std::vector<std::string> lines = Lines(Sweep(evaluator, {.threads = 3}).text);
    ASSERT_EQ(lines.size(), 1 + evaluator.VariantCount());
    size_t refused = 0;
    for (std::uint64_t i = 0; i < evaluator.VariantCount(); ++i) {
        // New for each variant, so nothing can carry over from the one before; the sweep it is
        // compared with is free to reuse its own.
        sweep::Scratch fresh;
        std::string row;
        refused += evaluator.Evaluate(i, false, fresh, row).refused;
        EXPECT_EQ(lines[1 + i] + "\r\n", row) << i;
    }
    // N2 at 50 refuses 4 x 13 = 52 variants. The other 5 values of N2 with 4 of W3 meet W5 at
    // 4.75, another 20. Variants with both refusals are counted once, which gives 72.
    EXPECT_EQ(refused, 4u * 13u + 5u * 4u);
}

TEST(SweepRun, NormsOnlyKeepsExactlyThePassingRows) {
    block::Norms norms;
    norms.Set("fsi", {0.6, 1.0});
    norms.Set("gsi", {std::nullopt, 0.3});
    const sweep::VariantEvaluator evaluator = Evaluator(norms);
    const std::vector<std::string> all = Lines(Sweep(evaluator, {.threads = 2}).text);
    const std::vector<std::string> header = Fields(all[0]);
    ASSERT_EQ(header[header.size() - 3], "norm:fsi");
    ASSERT_EQ(header[header.size() - 2], "norm:gsi");
    const size_t fsi = std::find(header.begin(), header.end(), "fsi") - header.begin();
    const size_t gsi = std::find(header.begin(), header.end(), "gsi") - header.begin();
    // Starts with the header, because the filtered run writes it too. It is taken off again where
    // the written rows are counted.
    std::vector<std::string> passing{all[0]};
    size_t failing = 0;
    for (size_t i = 1; i < all.size(); ++i) {
        const std::vector<std::string> f = Fields(all[i]);
        // A refused row has empty figures, which must not reach the conversion to numbers below.
        // It counts as failing.
        const bool refused = !f.back().empty();
        // The verdicts agree with the figures in the row.
        if (!refused) {
            const double fsiValue = std::stod(f[fsi]), gsiValue = std::stod(f[gsi]);
            EXPECT_EQ(f[header.size() - 3], fsiValue >= 0.6 && fsiValue <= 1.0 ? "pass" : "fail");
            EXPECT_EQ(f[header.size() - 2], gsiValue <= 0.3 ? "pass" : "fail");
        }
        if (!refused && f[header.size() - 3] == "pass" && f[header.size() - 2] == "pass")
            passing.push_back(all[i]);
        else
            ++failing;
    }
    // Both groups must have members, or a filter that keeps all rows or none could pass.
    ASSERT_GT(passing.size(), 1u);
    ASSERT_GT(failing, 0u);
    const Output kept = Sweep(evaluator, {.threads = 2, .keepOnlyPassing = true});
    EXPECT_EQ(Lines(kept.text), passing);
    EXPECT_EQ(kept.result.written, passing.size() - 1);
    // The filter works on what is written; variants that fail are still evaluated and counted.
    EXPECT_EQ(kept.result.evaluated, evaluator.VariantCount());
}

TEST(SweepRun, StoppedRunLeavesACompletePrefix) {
    // Enough variants for several rounds of 4096 rows a thread.
    block::BlockModel base;
    base.LoadBlockDefaults();
    // 401 values of W5 times 160 of W2 make 64160 variants, about eight rounds of 2 x 4096 rows.
    std::vector<sweep::VaryRange> ranges(2);
    ASSERT_TRUE(sweep::ParseVaryRange("W5=4:8:0.01", ranges[0], block::IsInputCell).ok());
    ASSERT_TRUE(sweep::ParseVaryRange("W2=40:199:1", ranges[1], block::IsInputCell).ok());
    const sweep::VariantEvaluator evaluator(base, std::move(ranges), {}, {});
    const std::string whole = Sweep(evaluator, {.threads = 2}).text;

    std::atomic<bool> stop{false};
    int pieces = 0;
    std::uint64_t doneWhenStopped = 0;
    const Output stopped = Sweep(
        evaluator, {.threads = 2},
        [&](std::uint64_t done, std::uint64_t) {
            // Stops at the second report, when some rows are done and most are still to come.
            if (++pieces == 2) {
                doneWhenStopped = done;
                stop = true;
            }
        },
        &stop);
    EXPECT_TRUE(stopped.result.interrupted);
    EXPECT_LT(stopped.result.evaluated, evaluator.VariantCount());
    // What was written before the stop stays written.
    EXPECT_GT(doneWhenStopped, 0u);
    // Not an equality: work already under way when the flag was set may still be finished and
    // written.
    EXPECT_GE(stopped.result.evaluated, doneWhenStopped);
    EXPECT_EQ(Lines(stopped.text).size(), stopped.result.written + 1);
    // The stopped text must equal the beginning of the whole one, so a stop leaves neither a gap
    // nor rows out of order.
    EXPECT_EQ(whole.compare(0, stopped.text.size(), stopped.text), 0);
}

// The sink accepts the first piece and refuses the second. A count of exactly 2 shows that it is
// not called again after it returned false.
TEST(SweepRun, FailingSinkEndsTheRun) {
    const sweep::VariantEvaluator evaluator = Evaluator();
    int calls = 0;
    const std::atomic<bool> never{false};
    const sweep::SweepResult result = sweep::RunSweep(
        evaluator, {.threads = 2}, [&](std::string_view) { return ++calls < 2; }, {}, never);
    EXPECT_TRUE(result.sinkFailed);
    EXPECT_EQ(calls, 2);
}

TEST(SweepRun, CloudHoldsEachSpotOnceWithItsVerdict) {
    block::Norms norms;
    norms.Set("fsi", {0.7, std::nullopt});
    const sweep::VariantEvaluator evaluator = Evaluator(norms);
    const Output out = Sweep(evaluator, {.threads = 2, .collectCloud = true});
    ASSERT_FALSE(out.result.cloud.empty());
    // Refused variants have no figures to place, and variants that fall on the same spot share a
    // point, so there can be fewer points than rows but not more.
    EXPECT_LE(out.result.cloud.size(), out.result.written - out.result.refused);
    for (const sweep::CloudPoint& p : out.result.cloud) {
        // The spot's centre lies within half a spot of the verdict's edge.
        if (p.meetsNorms)
            EXPECT_GE(p.fsi, 0.7 - 0.005);
        else
            EXPECT_LT(p.fsi, 0.7 + 0.005);
        EXPECT_GT(p.gsi, 0);
        EXPECT_LT(p.gsi, 1);
    }
    // Which variant reaches a spot first may differ between threads; the cloud must not depend on
    // it.
    EXPECT_EQ(Sweep(evaluator, {.threads = 1, .collectCloud = true}).result.cloud, out.result.cloud);
}

}  // namespace
