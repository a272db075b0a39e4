/*
 * Holds the written documentation to what the program itself reports. The manual page, bash
 * completion, README and guides are read from the source tree, and the options, commands, exit
 * statuses and ranges found in them are compared with the texts and lists of the cli functions,
 * with runs of the program, and with the tables in block and balance. Option words are gathered
 * into sets, so neither order nor repetition matters in those comparisons. One test moves the
 * process into a temporary directory while it runs the examples.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "QtApp.h"
#include "RunGridvale.h"
#include "balance/Balance.h"
#include "block/Plausible.h"
#include "cli/CommandLine.h"

namespace {

// The path is relative to the source tree, whose location is compiled in. A file that does not
// open fails the test but does not stop it: the caller goes on with an empty text.
QString Read(const char* relative) {
    QFile file(QStringLiteral(GRIDVALE_SOURCE_DIR "/") + QLatin1String(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return QString::fromUtf8(file.readAll());
}

// A match starts at two hyphens and a lower-case letter and ends at the first character that is
// neither a lower-case letter nor a hyphen, so "--price=5" yields --price and "--norms-only" stays
// whole.
QSet<QString> OptionsIn(const QString& text) {
    QSet<QString> words;
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    for (const auto& match : option.globalMatch(text)) words.insert(match.captured());
    return words;
}

QSet<QString> Set(const QStringList& list) {
    return QSet<QString>(list.begin(), list.end());
}

// Every option and command that `gridvale --help` names.
QSet<QString> HelpWords() {
    QSet<QString> words = OptionsIn(cli::UsageText());
    for (const QString& command : cli::CommandNames()) words.insert(command);
    // CommandNames() holds only the five commands that do the work, so help is added by hand.
    words.insert(QStringLiteral("help"));
    return words;
}

// The manual page as text: options are written \-\-name in troff.
QString ManualPage() {
    QString man = Read("data/man/gridvale.1.in");
    man.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    return man;
}

TEST(Documentation, ManualPageNamesEveryCommandAndOption) {
    const QString man = ManualPage();
    const QSet<QString> words = HelpWords();
    // Without a least count, a usage text that yielded hardly any words would let the loop below
    // pass with almost nothing checked.
    ASSERT_GT(words.size(), 30);
    for (const QString& word : words) {
        // The word must stand free of lower-case letters and hyphens on both sides, so
        // --norms-only in the page does not count as a mention of --norm.
        const QRegularExpression named(QStringLiteral("(^|[^a-z-])") + QRegularExpression::escape(word) +
                                       QStringLiteral("([^a-z-]|$)"));
        EXPECT_TRUE(named.match(man).hasMatch()) << word.toStdString();
    }
    for (const char* section :
         {".SH EXIT STATUS", ".SH ENVIRONMENT", "LANGUAGE", "LC_ALL", "130", ".SH STANDARD OUTPUT"})
        EXPECT_TRUE(man.contains(QLatin1String(section))) << section;
}

TEST(Documentation, BashCompletionOffersEveryOption) {
    const QString completion = Read("data/completion/gridvale");
    // A plain search of the whole script; which command offers which option is compared exactly in
    // the next test.
    for (const QString& word : HelpWords()) EXPECT_TRUE(completion.contains(word)) << word.toStdString();
}

// Each command's help, its completion and its parser name the same options.
TEST(Documentation, EachCommandsHelpAndCompletionNameWhatItTakes) {
    const QString completion = Read("data/completion/gridvale");
    const QStringList commands = cli::CommandNames();
    // Pins the names and their order, so a new command fails here until this list is extended too.
    ASSERT_EQ(commands, (QStringList{"block", "networks", "sweep", "optimise", "compare"}));
    for (const QString& command : commands) {
        SCOPED_TRACE(command.toStdString());
        const QSet<QString> takes = Set(cli::CommandOptions(command));
        ASSERT_TRUE(takes.contains("--help"));
        const std::optional<QString> help = cli::CommandHelp(command);
        ASSERT_TRUE(help);
        // A command's help need not mention --help itself, so it is added before the sets are
        // compared; where the help does name it, the union changes nothing.
        EXPECT_EQ(OptionsIn(*help) + QSet<QString>{"--help"}, takes) << help->toStdString();
        EXPECT_TRUE(help->startsWith("Usage: gridvale " + command + ' ')) << help->toStdString();

        // Captures what stands between the quotes in the script's line for this command, such as
        // local block_options="...". The words are then split at spaces alone, so the list must be
        // separated by spaces.
        const QRegularExpression list("local " + command + "_options=\"([^\"]*)\"");
        const QRegularExpressionMatch match = list.match(completion);
        ASSERT_TRUE(match.hasMatch());
        EXPECT_EQ(Set(match.captured(1).split(' ', Qt::SkipEmptyParts)), takes);

        // Its part of the help by either way of asking, and nothing else.
        for (const QStringList& args :
             {QStringList{"help", command}, QStringList{command, "--help"}, QStringList{command, "--json", "--help"}}) {
            // The third form shows that --help wins over another option given before it: the help
            // is printed, not JSON.
            const Outcome run = Gridvale(args);
            EXPECT_EQ(run.status, 0) << args.join(' ').toStdString();
            EXPECT_EQ(run.out, *help) << args.join(' ').toStdString();
            EXPECT_EQ(run.err, "");
        }
    }
    EXPECT_EQ(Gridvale({"--help"}).out, cli::UsageText());
    EXPECT_EQ(Gridvale({"help"}).out, cli::UsageText());
    EXPECT_FALSE(cli::CommandHelp("help"));
}

// The example each command's help gives runs as it stands.
TEST(Documentation, EachCommandsExampleRuns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    // Relative file names in the examples resolve against this directory, so what they write lands
    // there and not in the directory the tests were started from.
    QDir::setCurrent(dir.path());
    ASSERT_TRUE(QDir().mkpath("d1") && QDir().mkpath("d2"));
    // Two designs of the same file name in two folders, the second with W3 edited to 3, stand
    // ready before the loop for the examples that open files.
    ASSERT_EQ(Gridvale({"block", "--save-design", "d1/x.gridvale"}).status, 0);
    ASSERT_EQ(Gridvale({"block", "--edit", "W3=3", "--save-design", "d2/x.gridvale"}).status, 0);
    for (const QString& command : cli::CommandNames()) {
        const QString help = *cli::CommandHelp(command);
        // The example must be a single line, indented by two spaces, directly under its heading;
        // only what follows "gridvale " is captured.
        const QRegularExpressionMatch example =
            QRegularExpression(QStringLiteral("\nExample:\n  gridvale ([^\n]*)\n")).match(help);
        ASSERT_TRUE(example.hasMatch()) << help.toStdString();
        // Splitting at spaces is all the parsing there is, with no shell quoting, so an example
        // must not need quotes.
        const QStringList args = example.captured(1).split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(args.first(), command);
        const Outcome run = Gridvale(args);
        EXPECT_EQ(run.status, 0) << args.join(' ').toStdString() << ": " << run.err.toStdString();
        // An example has to leave something to see: text on standard output or a file in the
        // current directory. Only files are listed, so the folders d1 and d2 do not count.
        EXPECT_FALSE(run.out.isEmpty() && QDir().entryList(QDir::Files).isEmpty()) << args.join(' ').toStdString();
    }
    QDir::setCurrent(previous);
}

// The exit status is written once, in the same words, in --help, in each
// command's help and in the manual page.
TEST(Documentation, ExitStatusIsTheSameRuleEverywhere) {
    // Reads the list under "Exit status:" into a map from code to text. A line "  130  text" opens
    // code 130, a following line indented by at least seven spaces is joined to it with one space,
    // and the first line of another shape ends the list.
    const auto statuses = [](const QString& text) {
        QMap<QString, QString> found;
        const qsizetype start = text.indexOf("Exit status:\n");
        EXPECT_GE(start, 0);
        QString code;
        for (const QString& line : text.mid(start).split('\n').mid(1)) {
            const QRegularExpressionMatch match = QRegularExpression("^  ([0-9]+) +(.*)$").match(line);
            if (match.hasMatch()) {
                code = match.captured(1);
                found[code] = match.captured(2);
            } else if (line.startsWith("       ") && !code.isEmpty()) {
                found[code] += ' ' + line.trimmed();
            } else {
                break;
            }
        }
        return found;
    };
    const QMap<QString, QString> help = statuses(cli::UsageText());
    // The codes are strings and QMap sorts them as such, which puts "130" before "2".
    EXPECT_EQ(help.keys(), (QStringList{"0", "1", "130", "2", "3"}));
    for (const QString& command : cli::CommandNames()) EXPECT_EQ(statuses(*cli::CommandHelp(command)), help);

    const QString man = ManualPage();
    const qsizetype start = man.indexOf(".SH EXIT STATUS");
    // Searching from start + 1 steps past the section's own heading, so the cut falls at the next
    // one.
    const QString section = man.mid(start, man.indexOf(".SH", start + 1) - start);
    QMap<QString, QString> manual;
    QString code;
    // A ".B " line opens a status and the plain lines after it are its text; other troff requests
    // are skipped, as is text before the first status. Joining with single spaces gives the same
    // form as statuses() does, so the two maps can be compared whole.
    for (const QString& line : section.split('\n')) {
        if (line.startsWith(".B ")) {
            code = line.mid(3);
        } else if (!line.startsWith('.') && !line.trimmed().isEmpty() && !code.isEmpty()) {
            manual[code] += (manual[code].isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        }
    }
    EXPECT_EQ(manual, help) << QStringList(manual.values()).join('\n').toStdString();
}

// The README and the user guide name no option the program does not take.
TEST(Documentation, GuidesNameOnlyOptionsThatExist) {
    // The build tools' own, which the README's setup names.
    QSet<QString> known{"--help", "--version", "--build", "--install", "--prefix", "--chroot"};
    // An option is known when at least one command takes it, whichever command the guide shows it
    // with.
    for (const QString& command : cli::CommandNames()) known += Set(cli::CommandOptions(command));
    for (const char* guide :
         {"README.md", "docs/user-guide.md", "docs/user-guide.nl.md", "docs/density.md", "docs/optimise.md"}) {
        const QSet<QString> named = OptionsIn(Read(guide));
        // A guide in which no option was found would pass the loop below unchecked.
        EXPECT_FALSE(named.isEmpty()) << guide;
        for (const QString& option : named)
            EXPECT_TRUE(known.contains(option)) << guide << " names " << option.toStdString();
    }
    for (const char* guide : {"README.md", "docs/user-guide.md"})
        for (const char* word : {"--format", "--help", "130"})
            EXPECT_TRUE(Read(guide).contains(QLatin1String(word))) << guide << ": " << word;
}

}  // namespace

namespace {

// The guide's table of plausible values says what the windows mark: one
// line per range, its row number and its bounds as the program holds them.
TEST(Documentation, PlausibleRangesAreTheOnesTheWindowsMark) {
    const QString guide = Read("docs/plausible-ranges.md");
    // The bounds are separated by an en dash, which leaves the hyphen free as a minus sign: "| 03
    // text | -2.5 – 40 |" gives row 3 the bounds -2.5 and 40.
    static const QRegularExpression line(QStringLiteral("^\\| (\\d\\d) [^|]*\\| (-?[\\d.]+) – (-?[\\d.]+) \\|"),
                                         QRegularExpression::MultilineOption);
    QMap<int, QPair<double, double>> documented;
    for (const auto& match : line.globalMatch(guide))
        documented[match.captured(1).toInt()] = {match.captured(2).toDouble(), match.captured(3).toDouble()};
    // Equal sizes, together with the look-up of each range below, mean the guide has no row that
    // the program lacks.
    EXPECT_EQ(documented.size(), static_cast<qsizetype>(block::kPlausibleRanges.size()));
    for (const block::PlausibleRange& range : block::kPlausibleRanges) {
        ASSERT_TRUE(documented.contains(range.row)) << "row " << range.row << " is not in the guide";
        // Compared exactly, so the guide must give the bounds unrounded.
        EXPECT_EQ(documented[range.row].first, range.min) << "row " << range.row;
        EXPECT_EQ(documented[range.row].second, range.max) << "row " << range.row;
    }
}

}  // namespace

namespace {

// The land balance's guide lists every price with the bounds the program
// holds it to, and defines every balance figure.
TEST(Documentation, LandBalanceGuideListsEveryPriceAndFigure) {
    const QString guide = Read("docs/land-balance.md");
    // The bounds must be whole numbers in the last cell of the row: a `worksYears` row ending in
    // "| a whole number, 1 to 100 |" gives 1 and 100. Table rows that do not end in bounds do not
    // match and so are not counted as prices.
    static const QRegularExpression line(
        QStringLiteral("^\\| `([A-Za-z]+)` \\|[^\\n]*\\| (?:a whole number, )?(-?[\\d]+) to (-?[\\d]+) \\|$"),
        QRegularExpression::MultilineOption);
    QMap<QString, QPair<double, double>> documented;
    for (const auto& match : line.globalMatch(guide))
        documented[match.captured(1)] = {match.captured(2).toDouble(), match.captured(3).toDouble()};
    EXPECT_EQ(documented.size(), static_cast<qsizetype>(balance::kPriceRows.size()));
    for (const balance::PriceRow& row : balance::kPriceRows) {
        ASSERT_TRUE(documented.contains(row.key)) << row.key << " is not in the guide";
        EXPECT_EQ(documented[row.key].first, row.least) << row.key;
        EXPECT_EQ(documented[row.key].second, row.most) << row.key;
    }
    for (const balance::BalanceFigure& figure : balance::kBalanceFigures)
        EXPECT_TRUE(guide.contains(QStringLiteral("| `%1` |").arg(figure.key))) << figure.key << " is not defined";
    // The design-file format names every price key.
    const QString format = Read("docs/design-files.md");
    // The backquotes are part of the search, so a longer key that contains this one does not
    // count.
    for (const balance::PriceRow& row : balance::kPriceRows)
        EXPECT_TRUE(format.contains(QStringLiteral("`%1`").arg(row.key))) << row.key;
}

}  // namespace
