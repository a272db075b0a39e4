// Seeded random sequences of user actions over both screens, checking after
// each action what every state must satisfy. A failure names its seed; set
// GRIDVALE_RANDOM_SEED to replay that sequence alone, and
// GRIDVALE_RANDOM_SEQUENCES to run more or fewer.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BalanceDefinitions.h"
#include "QtApp.h"
#include "RandomPrices.h"
#include "RunGridvale.h"
#include "ScreenChecks.h"
#include "TypedTextCheck.h"
#include "cli/CommandLineParts.h"
#include "networks/LevelTable.h"
#include "render/PictureExport.h"
#include "render/ShapesJson.h"
#include "screens/BlockScreen.h"
#include "screens/Design.h"
#include "screens/NetworksScreen.h"
#include "site/SiteChecks.h"

namespace {

using networks::CellColumn;
using Button = screens::NetworksScreen::Button;

// Reads the variable as a decimal whole number. An unset variable, an empty one, one holding other
// text such as "abc", and one too large for 64 bits all fail the conversion and give fallback; a
// plain "0" converts and is returned as 0.
std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// One user at both screens, driven by one seed. Locale, actions, cells and texts are drawn in turn
// from the same generator, so adding, removing or reordering a draw anywhere changes what every
// later draw in the sequence gives, and a seed noted earlier then replays something else. The
// standard leaves the algorithms of the distributions open, so a seed is also tied to the standard
// library it ran with.
class ActionSequence {
public:
    // Takes the first draw of the sequence for the locale, which both screens share from then on
    // through numbers_.
    ActionSequence(std::uint64_t seed, const QString& folder)
        : random_(seed),
          numbers_(QLocale(QString::fromLatin1(checks::kLocaleNames[Pick(std::size(checks::kLocaleNames))]))),
          block_(messages_, numbers_),
          networks_(numbers_),
          folder_(folder) {
        // The locale opens the trail, because the same typed text can read as another number under
        // another one.
        log_.push_back("locale " + numbers_.locale().name().toStdString());
        block_.Load();
        // Comes after Load, so the networks screen starts from the loaded block and not from an
        // empty one.
        networks_.Activate(block_.Model());
    }

    // Runs count actions; the first fault, with the actions that led to it.
    std::optional<std::string> Run(int count, bool checkShapes) {
        // The loop ends on the first fault, so the last line of the trail is the action that
        // caused it.
        std::optional<std::string> fault;
        for (int i = 0; i < count && !fault; ++i) fault = Step();
        // Writing the shapes costs more than many actions: at the end of
        // every eighth sequence.
        if (!fault && checkShapes) fault = checks::ShapesJsonFault(block_.Picture1());
        // Looked at only when the block's picture passed, so one fault is reported and not
        // overwritten by the next.
        if (!fault && checkShapes) fault = checks::ShapesJsonFault(networks_.Picture1());
        if (!fault) return std::nullopt;
        std::string trail;
        for (const std::string& line : log_) trail += "\n  " + line;
        // The whole trail is joined only on a fault; a sequence that passes costs no more than its
        // log lines.
        return *fault + "\nafter:" + trail;
    }

    screens::BlockScreen& Block() { return block_; }
    const screens::NumberText& Numbers() const { return numbers_; }

private:
    // Both ends of the distribution are included, hence n - 1: Pick(3) gives 0, 1 or 2. n must be
    // at least 1, since 0 - 1 wraps round to the largest size_t.
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // Texts as users type them: numbers in the locale of every size and
    // sign, the border sizes, words Qt might read as numbers, and noise.
    QString Text() {
        static const char* const kOdd[] = {
            "",     "-",   "0",       "-0",       "1e-307", "1e-6",         "0.000001", "1e9",   "1e10", "inf",
            "-inf", "nan", "1e400",   "abc",      "  5  ",  "1,5",          "1.5",      "1.5.5", "0x10", "+3",
            "--3",  "3-",  "\u22123", "\u200f-3", "\u0663", "\u06f4\u06f5", "1 000",    "1'5"};
        // Mixes characters that are parts of numbers in some locale, so that random strings of
        // them often come close to a number without being one.
        static const QString kNoise = QStringLiteral("0123456789.,-+eE \u2212\u200f\u200e\u066b\u066c\u0660\u0661x");
        // Two of the six values share the first branch, so a third of the texts are random numbers
        // and each other kind is a sixth.
        switch (Pick(6)) {
            case 0:
            case 1: {
                // The exponent is drawn evenly, not the value, so each power of ten from 1e-9 to
                // 1e11 is as likely as the next. Drawing the value itself would leave hardly any
                // small numbers.
                const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-9, 11)(random_));
                const double value = Chance(0.3) ? -magnitude : magnitude;
                const char format = "fge"[Pick(3)];
                // The precision runs from 0 to 6, so a text may lose its value: 3e-8 in format f
                // with 6 decimals is typed as zero.
                return numbers_.locale().toString(value, format, static_cast<int>(Pick(7)));
            }
            case 2: return numbers_.locale().toString(static_cast<int>(Pick(120)));
            case 3: return QString::fromUtf8(kOdd[Pick(std::size(kOdd))]);
            // Seventeen significant digits are enough to identify a double, so the text stands for
            // the border value itself and not for a rounded neighbour.
            case 4: return numbers_.locale().toString(Chance(0.5) ? 1e-6 : 1e9, 'g', 17);
            default: {
                QString text;
                // Pick(10) gives 0 to 9 characters, so the empty text comes up here too.
                for (std::size_t n = Pick(10); n > 0; --n) text += kNoise[static_cast<qsizetype>(Pick(kNoise.size()))];
                return text;
            }
        }
    }

    // Draws rows from 1 to kRows until one is an input cell, which makes each input row of the
    // side equally likely. It would not end for a side without input cells. The number of draws
    // varies, but the seed fixes it.
    int BlockInputRow(int side) {
        for (;;) {
            const int row = 1 + static_cast<int>(Pick(block::kRows));
            if (screens::BlockScreen::IsInputCell(side, row)) return row;
        }
    }
    // Finds an active level by the same repeated draw, and likewise relies on there being at least
    // one.
    int UsableLevel() {
        for (;;) {
            const int n = 1 + static_cast<int>(Pick(networks::kLevelCount));
            if (networks::IsActiveLevel(n)) return n;
        }
    }
    // The quotes make an empty text and spaces at either end visible in the trail.
    std::string Quote(const QString& text) { return "\"" + text.toStdString() + "\""; }

    // Performs one action and returns the fault it led to, if there is one. Each branch, or the
    // helper it calls, logs the action before performing it, so the trail names the action at
    // fault and the helpers can add their result to the last line. Of sixteen equal shares, typing
    // into block cells has three and typing into networks cells two.
    std::optional<std::string> Step() {
        switch (Pick(16)) {
            case 0:
            case 1:
            case 2: {
                const int side = 1 + static_cast<int>(Pick(4));
                const int row = BlockInputRow(side);
                const QString text = Text();
                log_.push_back("block edit " + Name(side, row) + "=" + Quote(text));
                return TypeIntoBlock(side, row, text, false);
            }
            case 3: {
                const int side = 1 + static_cast<int>(Pick(4));
                if (Chance(0.5)) {
                    const int row = BlockInputRow(side);
                    const QString text = Text();
                    log_.push_back("block double-click " + Name(side, row) + "=" + Quote(text));
                    return TypeIntoBlock(side, row, text, true);
                }
                // Row 0 and locked rows are drawn here as well; LeaveBlock works out for itself
                // whether the screen should accept the cell.
                const int row = static_cast<int>(Pick(block::kRows + 1));
                log_.push_back("block double-click " + Name(side, row));
                return LeaveBlock(side, row, true);
            }
            case 4: {
                const int side = 1 + static_cast<int>(Pick(4));
                const int row = static_cast<int>(Pick(block::kRows + 1));
                log_.push_back("block leave " + Name(side, row));
                return LeaveBlock(side, row, false);
            }
            case 5:
                log_.push_back("block scale click");
                block_.ClickScale();
                return BlockFault();
            case 6: {
                const int n = UsableLevel();
                log_.push_back("networks check " + std::to_string(n));
                networks_.ClickCheck(n);
                return NetworksFault();
            }
            case 7:
            case 8: {
                const int n = UsableLevel();
                // Levels without side buttons offer the first four buttons alone. The cast, the
                // limit of 4 or 6 and the letters in the log line all rely on the enumerators of
                // Button standing in the order of "<>v^12"; a new button in the middle would press
                // one and log another.
                const std::size_t buttons = networks::HasSideButtons(n) ? 6 : 4;
                const Button button = static_cast<Button>(Pick(buttons));
                log_.push_back("networks press " + std::to_string(n) + ":" + "<>v^12"[static_cast<int>(button)]);
                networks_.Press(n, button);
                return NetworksFault();
            }
            case 9: {
                const int n = UsableLevel();
                log_.push_back("networks label " + std::to_string(n));
                networks_.ClickLevelLabel(n);
                return NetworksFault();
            }
            case 10:
            case 11: return SetNetworksCell();
            case 12:
                log_.push_back("networks reset");
                // After the constructor this is the one action that hands the block's model to the
                // networks screen again, so it brings together what earlier block actions changed
                // and a networks screen with a history of its own.
                networks_.Reset(block_.Model());
                return NetworksFault();
            case 13:
                if (Chance(0.5)) {
                    log_.push_back("networks scale click");
                    networks_.ClickScale();
                } else {
                    log_.push_back("networks canvas click");
                    networks_.ClickCanvas();
                }
                return NetworksFault();
            case 14:
                // Bitmaps cost the most of all actions: a few per sequence.
                if (Chance(0.1)) return Save(Chance(0.5));
                // Nine in ten draws of this case end up here, so a save is one action in 160 on
                // average.
                log_.push_back("block scale click");
                block_.ClickScale();
                return BlockFault();
            // Unlike case 4, this leaves input cells only, so texts the screen itself wrote there
            // are read back more often than an even draw over all rows would do.
            default: {
                const int side = 1 + static_cast<int>(Pick(4));
                const int row = BlockInputRow(side);
                log_.push_back("block leave " + Name(side, row));
                return LeaveBlock(side, row, false);
            }
        }
    }

    static std::string Name(int side, int row) { return screens::BlockScreen::CellName(side, row).toStdString(); }

    std::optional<std::string> BlockFault() { return checks::BlockScreenFault(block_); }
    std::optional<std::string> NetworksFault() { return checks::NetworksScreenFault(networks_, numbers_); }

    // Leaving a cell the user typed nothing into reads what the screen wrote
    // there: it is taken unless it is "-" or a size no cell takes, and
    // then nothing changes.
    std::optional<std::string> LeaveBlock(int side, int row, bool doubleClick) {
        // ReadCell needs somewhere to put the number; only its verdict is used here.
        double value = 0;
        // The expected answer is worked out before the action, because the action may rewrite the
        // very text it depends on. Row 0 is expected to be accepted whatever it shows.
        const bool takes = row == 0 || numbers_.ReadCell(QString(), block_.CellText(side, row), value).ok();
        const std::string before = checks::BlockState(block_);
        const screens::Status status = doubleClick ? block_.DblClick(side, row) : block_.LostFocus(side, row);
        // A wrong answer in either direction is a fault: refusing a text that ReadCell takes, or
        // taking one that it refuses.
        if (status.ok() != takes)
            return takes ? "the screen refused its own text: " + status.message()
                         : "the screen took a text no typing may store";
        if (!takes && checks::BlockState(block_) != before) return "a refused text changed the block screen";
        return BlockFault();
    }

    // Types a text and then leaves the cell or double-clicks it. The texts are arbitrary, so a
    // refusal is no fault in itself; what counts is that it leaves no trace. The state is noted
    // before the typing, so a refused text must also be gone from the cell again.
    std::optional<std::string> TypeIntoBlock(int side, int row, const QString& text, bool doubleClick) {
        const std::string before = checks::BlockState(block_);
        // Only the count is kept, and only a refusal is held to it; an accepted text may raise a
        // message box.
        const std::size_t messages = messages_.messages.size();
        // A locked cell refuses the typing; the leave below is what is checked.
        (void)block_.SetCellText(side, row, text);
        const screens::Status status = doubleClick ? block_.DblClick(side, row) : block_.LostFocus(side, row);
        if (status.ok()) {
            // Texts such as "inf", "nan" and "1e400" are among those typed, so a value that got
            // through the reading would show up here.
            if (!std::isfinite(block_.Model().grid(side, row))) return "an accepted text stored a value not finite";
        } else {
            // The last log line is still the edit that Step has just written.
            log_.back() += " (refused)";
            if (checks::BlockState(block_) != before) return "a refused text changed the block screen";
            if (messages_.messages.size() != messages) return "a refused text raised a message box";
        }
        return BlockFault();
    }

    // Goes through the two stages of networks typing: SetCellText puts the text in the cell,
    // TakeOver makes the screen act on it. Either may refuse, and each refusal must leave the
    // state as it was before the typing.
    std::optional<std::string> SetNetworksCell() {
        // Column N is not among the columns drawn. The cell may be a locked one, which the first
        // branch below deals with.
        const CellColumn column = std::array{CellColumn::W, CellColumn::O, CellColumn::Z}[Pick(3)];
        const int n = UsableLevel();
        const QString text = Text();
        const std::string name = screens::NetworksScreen::CellName(column, n).toStdString();
        log_.push_back("networks set " + name + "=" + Quote(text));
        const std::string before = checks::NetworksState(networks_);
        if (!networks_.SetCellText(column, n, text).ok()) {
            log_.back() += " (locked)";
            // The refusal itself is checked against IsInputCell, so a screen that locked too much
            // would be caught and not pass as a harmless refusal.
            if (screens::NetworksScreen::IsInputCell(column, n)) return "an input cell took no typing";
            if (checks::NetworksState(networks_) != before) return "typing into a locked cell changed the screen";
            return NetworksFault();
        }
        if (!networks_.TakeOver(column, n).ok()) {
            log_.back() += " (refused)";
            // Compared with the state from before SetCellText, so the typed text must have been
            // undone as well.
            if (checks::NetworksState(networks_) != before) return "a refused text changed the networks screen";
        }
        return NetworksFault();
    }

    // Every save takes a number past all bitmaps in the folder, so it never
    // replaces one.
    std::optional<std::string> Save(bool blockScreen) {
        log_.push_back(blockScreen ? "block save" : "networks save");
        // Taken before the save, since afterwards an old bitmap and a new one of the same name
        // could not be told apart.
        const QStringList before = QDir(folder_).entryList(QDir::Files);
        // Both screens save into one folder with the one numbering_ of this sequence, so their
        // bitmaps are numbered side by side and either could collide with the other's.
        const screens::SaveOutcome outcome = blockScreen ? block_.Save(numbering_, folder_, render::EncodeBitmap)
                                                         : networks_.Save(numbering_, folder_, render::EncodeBitmap);
        if (!outcome.ok) return "the save failed: " + outcome.Text().toStdString();
        for (const QString& name : outcome.filesWritten) {
            // QFileInfo gives size 0 for a file that does not exist, so one test covers both a
            // missing and an empty file.
            if (!QFileInfo(QDir(folder_).filePath(name)).size()) return name.toStdString() + " is missing or empty";
            // Only bitmaps are held to new names; other files named in the outcome may be there
            // from an earlier save.
            if (name.endsWith(QLatin1String(".BMP")) && before.contains(name))
                return "the save replaced " + name.toStdString();
        }
        return std::nullopt;
    }

    // Must stay the first member: members are built in the order they are declared, and the
    // initialiser of numbers_ already draws from this generator.
    std::mt19937_64 random_;
    screens::RecordingMessageSink messages_;
    screens::NumberText numbers_;
    // Built from messages_ and numbers_, so it has to be declared after both; that also makes it
    // go before them at the end.
    screens::BlockScreen block_;
    screens::NetworksScreen networks_;
    screens::SaveNumbering numbering_;
    QString folder_;
    // The locale first, then one line for each action, which the helpers may extend with
    // "(refused)" or "(locked)".
    std::vector<std::string> log_;
};

// Starts from a new seed on each run, so repeated runs keep covering new sequences. It stops at
// the first faulty seed and prints how to replay it.
TEST(RandomActions, EveryStateShowsFiniteValuesParsesAndDrawsBounded) {
    // Asks whether the variable is set, not whether it holds a number: a seed that can't be read
    // replays seed 0.
    const bool replay = qEnvironmentVariableIsSet("GRIDVALE_RANDOM_SEED");
    const std::uint64_t first = replay ? EnvNumber("GRIDVALE_RANDOM_SEED", 0) : std::random_device()();
    // A replay runs one sequence whatever GRIDVALE_RANDOM_SEQUENCES says.
    const std::uint64_t sequences = replay ? 1 : EnvNumber("GRIDVALE_RANDOM_SEQUENCES", 2000);
    // std::endl flushes, so the range of seeds is on record even if a sequence brings the whole
    // process down.
    std::cout << "Sequences from seed " << first << " to " << first + sequences - 1 << std::endl;
    for (std::uint64_t seed = first; seed < first + sequences; ++seed) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ActionSequence sequence(seed, folder.path());
        // The length comes from a second generator with the same seed, so a replay needs nothing
        // but the seed and the length takes no draw from the actions.
        std::mt19937_64 length(seed);
        // The remainder is 0 to 23, so a sequence has 1 to 24 actions. Whether the shapes are
        // checked also hangs on the seed alone, so a replay makes the same checks.
        if (const auto fault = sequence.Run(1 + static_cast<int>(length() % 24), seed % 8 == 0)) {
            ADD_FAILURE() << "seed " << seed << ": " << *fault << "\nreplay with GRIDVALE_RANDOM_SEED=" << seed;
            return;
        }
    }
}

// What a reopened design must show again: every cell and label, the model's
// values, the norms and the plan; not the redraw count, which counts the
// screen's history.
std::string Reopenable(const screens::BlockScreen& screen) {
    // Everything is joined into one text, so a single comparison covers it all and a failure
    // prints both sides. The "|" after each piece keeps neighbours apart: without it "1" and "23"
    // would equal "12" and "3".
    std::string state;
    for (int side = 1; side <= 4; ++side)
        for (int row = 0; row <= block::kRows; ++row) state += screen.CellText(side, row).toStdString() + "|";
    for (const QString& label : screen.Labels().figures) state += label.toStdString() + "|";
    for (const QString& label : screen.Labels().density) state += label.toStdString() + "|";
    for (const QString& label : screen.Labels().balance) state += label.toStdString() + "|";
    state += screen.Labels().schaal.toStdString() + "|";
    // A design without a placement adds nothing, so one that lost its placement on the way differs
    // from one that kept it.
    if (const std::optional<site::Placement>& p = screen.Placement()) {
        char placed[200];
        // %.17g tells any two different doubles apart, so equal texts mean equal numbers. Each
        // takes at most 24 characters, which with the code and the separators stays below 100 of
        // the 200.
        std::snprintf(placed, sizeof placed, "EPSG:%d %.17g %.17g %.17g|", p->epsg, p->x, p->y, p->rotation);
        state += placed;
    }
    return state + QJsonDocument(cli::BlockJson(screen, {})).toJson().toStdString() +
           render::ShapesToJson(screen.Picture1());
}

// Whatever state the actions reach, repairs and extreme typed values
// included, with prices anywhere in what the program accepts, saves to a
// file that opens to that same state and saves again to the same bytes.
// The seeds are fixed, so a fault found stays found.
TEST(RandomActions, EveryReachedDesignReopensAsItWas) {
    constexpr std::uint64_t kFirstSeed = 20000;
    // A quarter of the usual number, as each sequence also writes and opens files: by default 500
    // seeds, 20000 to 20499.
    const std::uint64_t sequences = EnvNumber("GRIDVALE_RANDOM_SEQUENCES", 2000) / 4;
    for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + sequences; ++seed) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ActionSequence sequence(seed, folder.path());
        std::mt19937_64 length(seed);
        if (const auto fault = sequence.Run(1 + static_cast<int>(length() % 24), false)) {
            ADD_FAILURE() << "seed " << seed << ": " << *fault;
            return;
        }
        screens::BlockScreen& saved = sequence.Block();
        // Prices and placement each have a generator of their own, so a change to how one is drawn
        // leaves the other, and the actions, as they were for the same seed.
        std::mt19937_64 pricing(seed);
        saved.SetPrices(RandomPrices(pricing));
        std::mt19937_64 placing(seed);
        // May give no placement, so designs both with and without one go through the file.
        if (const std::optional<site::Placement> placement = checks::RandomPlacement(placing)) {
            ASSERT_TRUE(saved.PlaceOnSite(*placement).ok()) << "seed " << seed;
        }
        const QString path = QDir(folder.path()).filePath("design.gridvale");
        const screens::Status written = saved.SaveDesignAs(path);
        ASSERT_TRUE(written.ok()) << "seed " << seed << ": " << written.message();

        // A fresh screen with its own messages shares nothing with the saved one but the number
        // format, which it needs for its cell texts to be comparable.
        screens::RecordingMessageSink messages;
        screens::BlockScreen opened(messages, sequence.Numbers());
        opened.Load();
        const screens::Status read = opened.OpenDesign(path);
        ASSERT_TRUE(read.ok()) << "seed " << seed << ": " << read.message();
        ASSERT_EQ(Reopenable(opened), Reopenable(saved)) << "seed " << seed;
        ASSERT_TRUE(opened.Prices() == saved.Prices()) << "seed " << seed;
        // Under the same name, so the design keeps its name.
        QTemporaryDir elsewhere;
        const QString again = QDir(elsewhere.path()).filePath("design.gridvale");
        ASSERT_TRUE(opened.SaveDesignAs(again).ok()) << "seed " << seed;
        QFile first(path), second(again);
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        // Comparing bytes also catches what no screen text shows, such as a value that loses
        // digits each time it is written.
        ASSERT_EQ(first.readAll(), second.readAll()) << "seed " << seed;
    }
}

// On random designs at random prices, every balance figure the block
// command prints of a saved design is its definition in docs/land-balance.md
// worked out from the quantities the same output prints.
TEST(RandomActions, EveryBalanceFigureIsItsDefinition) {
    // By default a tenth of 2000, so 200 designs with seeds 40000 to 40199, apart from those of
    // the test above.
    constexpr std::uint64_t kFirstSeed = 40000;
    const std::uint64_t sequences = EnvNumber("GRIDVALE_RANDOM_SEQUENCES", 2000) / 10;
    int priced = 0;
    for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + sequences; ++seed) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ActionSequence sequence(seed, folder.path());
        std::mt19937_64 length(seed);
        if (const auto fault = sequence.Run(1 + static_cast<int>(length() % 24), false)) {
            ADD_FAILURE() << "seed " << seed << ": " << *fault;
            return;
        }
        std::mt19937_64 pricing(seed);
        const balance::Prices prices = RandomPrices(pricing);
        sequence.Block().SetPrices(prices);
        const QString path = QDir(folder.path()).filePath("priced.gridvale");
        ASSERT_TRUE(sequence.Block().SaveDesignAs(path).ok()) << "seed " << seed;
        // Runs the command on the saved file, so the figures have been through saving, opening and
        // printing, and are not taken from the screen in memory.
        const Outcome run = Gridvale({"block", "--open", path, "--json"});
        ASSERT_EQ(run.status, 0) << "seed " << seed << ": " << run.err.toStdString();
        const QJsonObject values = run.json()["values"].toObject();
        const std::map<std::string, Expected> expected = BalanceByDefinition(values, prices);
        // With equal counts and each key looked up below, a figure without a definition can't slip
        // through, nor can a definition without a figure.
        ASSERT_EQ(expected.size(), balance::kBalanceFigures.size());
        for (const balance::BalanceFigure& figure : balance::kBalanceFigures) {
            const QJsonValue shown = values[figure.key];
            // EXPECT and not ASSERT, so all wrong figures of a design are listed together.
            EXPECT_TRUE(MatchesDefinition(shown, expected.at(figure.key)))
                << "seed " << seed << ": " << figure.key << " is " << shown.toDouble() << ", by definition "
                << expected.at(figure.key).value;
        }
        // Adds 1 when the figure is a number and 0 otherwise. With 200 designs the check below
        // asks for more than 10 such, so the test can't pass on figures that are all without a
        // value.
        priced += values["landNpv"].isDouble();
    }
    // Enough designs with every price, so the comparison is of numbers.
    EXPECT_GT(priced, static_cast<int>(sequences / 20));
}

}  // namespace
