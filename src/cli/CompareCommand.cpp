/*
 * Turns two or more design files into one side-by-side comparison on standard output. The
 * arguments are checked first, then each file is read and given the prices from the command line,
 * and CompareDesigns works on the finished list. Its result goes to one of three writers: JSON,
 * CSV or the readable table. Paths, column names, designs and the per-design lists of the
 * comparison share one index, so they must stay in the same order. The first design is the base
 * that every difference is taken from. Nothing reaches out before all files have been read, so a
 * refusal or a failure leaves no partial output.
 */
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

#include "cli/CommandLineParts.h"
#include "screens/Comparison.h"

namespace cli {

namespace {

QString InputName(const screens::Comparison::Input& input) {
    return screens::BlockScreen::CellTitle(input.side, input.row);
}

// Builds one compact line of JSON, closed by a newline. QJsonObject keeps its keys sorted, so the
// order in which they are listed here does not set the order printed.
QString Json(const std::vector<QString>& paths, const std::vector<QString>& names,
             const std::vector<screens::Design>& designs, const screens::Comparison& c) {
    QJsonArray files;
    for (size_t d = 0; d < designs.size(); ++d) {
        QJsonObject norms;
        // A design without a target for a figure gets no key for it, rather than a null. A target
        // whose result is unknown is written as not holding.
        for (const screens::Comparison::NormRow& norm : c.norms)
            if (norm.targets[d])
                norms[QString::fromStdString(norm.key)] = NormJson(*norm.targets[d], norm.holds[d].value_or(false));
        files.append(QJsonObject{{"file", paths[d]},
                                 {"label", names[d]},
                                 {"name", designs[d].name},
                                 {"scale", c.scales[d]},
                                 {"norms", norms}});
    }
    // The differences include the first design's own, so values 2 and 5 give differences 0 and 3.
    // front() is read only inside the loop, so an empty list gives two empty arrays. When the
    // first value is not finite, no difference is finite either and JsonNumber makes them all
    // null.
    auto row = [](const std::vector<double>& values) {
        QJsonArray shown, differences;
        for (double v : values) {
            shown.append(JsonNumber(v));
            differences.append(JsonNumber(v - values.front()));
        }
        return std::pair{shown, differences};
    };
    QJsonArray inputs;
    for (const screens::Comparison::Input& input : c.inputs) {
        const auto [values, differences] = row(input.values);
        inputs.append(QJsonObject{{"cell", screens::BlockScreen::CellName(input.side, input.row)},
                                  {"caption", screens::BlockScreen::RowCaption(input.row).trimmed()},
                                  {"values", values},
                                  {"differences", differences}});
    }
    QJsonArray figures;
    for (const screens::Comparison::Figure& figure : c.figures) {
        const auto [values, differences] = row(figure.values);
        figures.append(
            QJsonObject{{"key", QString::fromStdString(figure.key)}, {"values", values}, {"differences", differences}});
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"designs", files}, {"inputs", inputs}, {"figures", figures}})
                                 .toJson(QJsonDocument::Compact)) +
           '\n';
}

// A design's norm in a table cell, e.g. "✓ pass, target 0.5 to 1.5".
QString NormCell(const std::optional<block::Target>& target, const std::optional<bool>& holds, std::string_view key,
                 const screens::NumberText& numbers) {
    // A dash marks a design that sets no target for this figure, which is different from failing
    // one.
    if (!target) return QStringLiteral("-");
    return QString::fromStdString(screens::PassOrFail(holds.value_or(false)).English() + ", " +
                                  screens::TargetWords(*target, numbers, key).English());
}

// A figure as a planner reads it: its caption and unit.
QString FigureCaption(const std::string& key) {
    const block::ValueName name = block::NameOf(key);
    const QString caption = QString::fromLatin1(name.caption);
    // A figure without a unit shows its caption alone, with no empty brackets. Both texts go into
    // one arg call, so a percent sign in the caption is not taken for a place marker.
    return *name.unit == '\0' ? caption : QStringLiteral("%1 (%2)").arg(caption, QString::fromLatin1(name.unit));
}

// The short name of a column in the headings: 0 gives A, 25 gives Z and 26 starts at A again.
QString Letter(size_t d) {
    return QString(QChar(u'A' + static_cast<char16_t>(d % 26)));
}

// The readable table: the figures a planner compares, each design's norms,
// the inputs that differ; every other figure too with all.
QString Table(const std::vector<QString>& names, const screens::Comparison& c, const screens::NumberText& numbers,
              bool all) {
    // Width of the first column. Names are cut to 43 characters, so at least one space stays
    // before the numbers.
    constexpr int kName = 44;
    // The grid's cells with two decimals, as on the screen; the scale whole.
    const screens::Comparison::Figure cellNumbers{}, wholeNumbers{{}, {}, 0};
    const std::vector<double> scales(c.scales.begin(), c.scales.end());
    // As wide as the widest name, norm or number, so that columns stay apart.
    int column = 14;
    // The two extra characters keep a gap, as the cells are aligned to the right. A name of 20
    // characters becomes 23 with its letter and colon, which asks for a column of 25.
    const auto fit = [&column](const QString& text) { column = std::max(column, static_cast<int>(text.size()) + 2); };
    for (size_t d = 0; d < names.size(); ++d) fit(Letter(d) + ": " + names[d]);
    for (const auto& norm : c.norms)
        for (size_t d = 0; d < names.size(); ++d) fit(NormCell(norm.targets[d], norm.holds[d], norm.key, numbers));
    // Measures exactly the texts that row prints below, values and differences alike. If the two
    // use different formats, a wide number can push its line out of step.
    const auto fitRow = [&](const std::vector<double>& values, const screens::Comparison::Figure& shown) {
        for (size_t d = 0; d < values.size(); ++d) {
            fit(screens::ComparisonValue(numbers, shown, values[d]));
            if (d > 0) fit(screens::ComparisonDifference(numbers, shown, values[d] - values[0]));
        }
    };
    if (c.scalesDiffer) fitRow(scales, wholeNumbers);
    for (const auto& input : c.inputs) fitRow(input.values, cellNumbers);
    // Figures that stay hidden without --all do not widen the columns.
    for (size_t k : c.shown)
        if (all || !c.figures[k].more) fitRow(c.figures[k].values, c.figures[k]);
    QString text;
    QTextStream t(&text);
    // A negative width in arg pads on the right, so names align left. The positive widths used for
    // the cells align right.
    t << QStringLiteral("%1").arg("", -kName);
    for (size_t d = 0; d < names.size(); ++d) {
        t << QStringLiteral("%1").arg(Letter(d) + ": " + names[d], column);
        // Which way it subtracts.
        if (d > 0) t << QStringLiteral("%1").arg(Letter(d) + " - A", column);
    }
    t << '\n';
    // The first design fills one column and each later one two, its value and its difference to
    // the first. The heading line above follows the same pattern.
    auto row = [&](const QString& name, const std::vector<double>& values, const screens::Comparison::Figure& shown) {
        t << QStringLiteral("%1").arg(name.left(kName - 1), -kName);
        for (size_t d = 0; d < values.size(); ++d) {
            t << QStringLiteral("%1").arg(screens::ComparisonValue(numbers, shown, values[d]), column);
            if (d > 0)
                t << QStringLiteral("%1").arg(screens::ComparisonDifference(numbers, shown, values[d] - values[0]),
                                              column);
        }
        t << '\n';
    };
    t << "Figures:\n";
    int more = 0;
    // c.shown holds indexes into c.figures and sets the order of the rows. Figures marked as more
    // are only counted here, for the closing line.
    for (size_t k : c.shown) {
        const screens::Comparison::Figure& figure = c.figures[k];
        if (figure.more)
            ++more;
        else
            row("  " + FigureCaption(figure.key), figure.values, figure);
    }
    t << "Norms:\n";
    if (c.norms.empty()) t << "  (none)\n";
    for (const auto& norm : c.norms) {
        // The indent of two and a caption of at most 41 characters make 43, the same limit row
        // keeps.
        t << QStringLiteral("%1").arg("  " + FigureCaption(norm.key).left(kName - 3), -kName);
        for (size_t d = 0; d < names.size(); ++d) {
            t << QStringLiteral("%1").arg(NormCell(norm.targets[d], norm.holds[d], norm.key, numbers), column);
            // Norms have no difference, so an empty cell fills that column and keeps the next
            // design under its heading.
            if (d > 0) t << QStringLiteral("%1").arg("", column);
        }
        t << '\n';
    }
    t << "Inputs that differ:\n";
    // The scale is kept apart from the inputs, so both must agree before the list counts as empty.
    if (c.inputs.empty() && !c.scalesDiffer) t << "  (none)\n";
    if (c.scalesDiffer) row(QStringLiteral("  scale 1 :"), scales, wholeNumbers);
    for (const auto& input : c.inputs) row("  " + InputName(input), input.values, cellNumbers);
    if (!all) {
        t << QStringLiteral("(%1 more figures: compare --all shows them)\n").arg(more);
        return text;
    }
    t << "More figures:\n";
    for (size_t k : c.shown)
        if (c.figures[k].more) row("  " + FigureCaption(c.figures[k].key), c.figures[k].values, c.figures[k]);
    return text;
}

}  // namespace

// Any argument that is not an option is taken as a file name, so args must not hold the command's
// own name.
int RunCompareCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const Syntax& syntax = *SyntaxOf(QStringLiteral("compare"));
    QString format;
    std::vector<QString> paths;
    QList<Action> prices;
    bool all = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--all")) {
            if (all) return Refuse(err, QStringLiteral("--all is given twice; give it once"));
            all = true;
        } else if (arg == QLatin1String("--price") || arg.startsWith(QLatin1String("--price="))) {
            // Checked before the value is fetched, as args[++i] would otherwise read past the end.
            if (arg == QLatin1String("--price") && i + 1 >= args.size())
                return Refuse(err, QStringLiteral("--price needs a value"));
            // Only the first equals sign separates the option from its value: --price=lotPrice=350
            // gives lotPrice=350. In the two-word form, ++i also keeps the loop from taking the
            // value for a file.
            prices.append({QStringLiteral("--price"), arg.contains('=') ? arg.section('=', 1) : args[++i]});
        } else if (syntax.flags.contains(arg)) {
            if (format == arg) return Refuse(err, QStringLiteral("%1 is given twice; give it once").arg(arg));
            if (!format.isEmpty())
                return Refuse(
                    err,
                    QStringLiteral("%1 and %2 both choose what compare prints; give one of them").arg(format, arg));
            format = arg;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return Refuse(err, QStringLiteral("unknown option '%1' of compare").arg(arg));
        } else if (const status::Status named = CheckFileName(QStringLiteral("compare"), arg); !named.ok()) {
            return Refuse(err, named);
        } else {
            paths.push_back(arg);
        }
    }
    // Only the prices go through the shared check; the loop above has already dealt with the
    // formats and file names.
    if (const status::Status checked = CheckCommandLine(syntax, prices); !checked.ok()) return Refuse(err, checked);
    if (paths.size() < 2) return Refuse(err, QStringLiteral("compare needs two or more design files"));
    // The data hold every figure already.
    if (all && !format.isEmpty())
        return Refuse(err, QStringLiteral("--all widens the readable table; %1 writes every figure already").arg(format));
    // cleanPath compares the names as text, so x.gridvale and ./x.gridvale count as the same file.
    // It does not look at the disk.
    for (size_t d = 0; d < paths.size(); ++d)
        for (size_t e = 0; e < d; ++e)
            if (QDir::cleanPath(paths[d]) == QDir::cleanPath(paths[e]))
                return Refuse(err, QStringLiteral("%1 is given twice; name each design once").arg(paths[d]));
    std::vector<screens::Design> designs(paths.size());
    for (size_t d = 0; d < paths.size(); ++d) {
        const screens::Status status = screens::ReadDesignFile(paths[d], designs[d]);
        // An unreadable file ends with status 1, while a bad price below ends with 2.
        if (!status.ok()) return Fail(err, status);
        // A price given here is every design's, over its own.
        for (const Action& price : prices) {
            balance::PriceSetting setting;
            if (const status::Status parsed = ParsePriceOption(price.value, &setting); !parsed.ok())
                return Refuse(err, parsed);
            // row->value is a pointer to a member of the prices, so the parsed key selects the
            // field to set. This must happen before CompareDesigns reads the designs.
            designs[d].prices.*setting.row->value = setting.value;
        }
    }
    const screens::Comparison comparison = screens::CompareDesigns(designs);
    const std::vector<QString> names = screens::ComparisonColumnNames(paths);
    const screens::NumberText numbers;
    if (format == QLatin1String("--json"))
        out << Json(paths, names, designs, comparison);
    else if (format == QLatin1String("--csv"))
        out << QString::fromStdString(screens::ComparisonCsv(names, comparison));
    else
        out << Table(names, comparison, numbers, all);
    out.flush();
    return 0;
}

}  // namespace cli
