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

QString Json(const std::vector<QString>& paths, const std::vector<QString>& names,
             const std::vector<screens::Design>& designs, const screens::Comparison& c) {
    QJsonArray files;
    for (size_t d = 0; d < designs.size(); ++d) {
        QJsonObject norms;
        for (const screens::Comparison::NormRow& norm : c.norms)
            if (norm.targets[d])
                norms[QString::fromStdString(norm.key)] = NormJson(*norm.targets[d], norm.holds[d].value_or(false));
        files.append(QJsonObject{{"file", paths[d]},
                                 {"label", names[d]},
                                 {"name", designs[d].name},
                                 {"scale", c.scales[d]},
                                 {"norms", norms}});
    }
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

// A design's norm in a table cell, e.g. "0,5 to 1,5: holds".
QString NormCell(const std::optional<block::Target>& target, const std::optional<bool>& holds,
                 const screens::NumberText& numbers) {
    if (!target) return QStringLiteral("-");
    auto bound = [&numbers](double value) { return numbers.locale().toString(value, 'g', 6); };
    const QString bounds = target->min && target->max
                               ? QStringLiteral("%1 to %2").arg(bound(*target->min), bound(*target->max))
                           : target->min ? QStringLiteral("at least %1").arg(bound(*target->min))
                                         : QStringLiteral("at most %1").arg(bound(*target->max));
    return bounds + (holds.value_or(false) ? QStringLiteral(": holds") : QStringLiteral(": fails"));
}

QString Table(const std::vector<QString>& names, const screens::Comparison& c, const screens::NumberText& numbers) {
    constexpr int kName = 44;
    const auto valueText = [&numbers](double value) { return numbers.Format(value, 2); };
    const auto differenceText = [&numbers](double difference) {
        return (difference > 0 ? QStringLiteral("+") : QString()) + numbers.Format(difference, 2);
    };
    // As wide as the widest name, norm or number, so that columns stay apart.
    int column = 14;
    const auto fit = [&column](const QString& text) { column = std::max(column, static_cast<int>(text.size()) + 2); };
    for (const QString& name : names) fit(name);
    for (const auto& norm : c.norms)
        for (size_t d = 0; d < names.size(); ++d) fit(NormCell(norm.targets[d], norm.holds[d], numbers));
    const auto fitRow = [&](const std::vector<double>& values) {
        for (size_t d = 0; d < values.size(); ++d) {
            fit(valueText(values[d]));
            if (d > 0) fit(differenceText(values[d] - values[0]));
        }
    };
    if (c.scalesDiffer) fitRow(std::vector<double>(c.scales.begin(), c.scales.end()));
    for (const auto& input : c.inputs) fitRow(input.values);
    for (const auto& figure : c.figures) fitRow(figure.values);
    QString text;
    QTextStream t(&text);
    t << QStringLiteral("%1").arg("", -kName);
    for (size_t d = 0; d < names.size(); ++d) {
        t << QStringLiteral("%1").arg(names[d], column);
        if (d > 0) t << QStringLiteral("%1").arg("difference", column);
    }
    t << '\n';
    auto row = [&](const QString& name, const std::vector<double>& values) {
        t << QStringLiteral("%1").arg(name.left(kName - 1), -kName);
        for (size_t d = 0; d < values.size(); ++d) {
            t << QStringLiteral("%1").arg(valueText(values[d]), column);
            if (d > 0) t << QStringLiteral("%1").arg(differenceText(values[d] - values[0]), column);
        }
        t << '\n';
    };
    t << "Inputs that differ:\n";
    if (c.inputs.empty() && !c.scalesDiffer) t << "  (none)\n";
    if (c.scalesDiffer) row(QStringLiteral("  scale 1 :"), std::vector<double>(c.scales.begin(), c.scales.end()));
    for (const auto& input : c.inputs) row("  " + InputName(input), input.values);
    t << "Norms:\n";
    if (c.norms.empty()) t << "  (none)\n";
    for (const auto& norm : c.norms) {
        t << QStringLiteral("%1").arg("  " + QString::fromStdString(norm.key), -kName);
        for (size_t d = 0; d < names.size(); ++d) {
            t << QStringLiteral("%1").arg(NormCell(norm.targets[d], norm.holds[d], numbers), column);
            if (d > 0) t << QStringLiteral("%1").arg("", column);
        }
        t << '\n';
    }
    t << "Figures:\n";
    for (const auto& figure : c.figures) row("  " + QString::fromStdString(figure.key), figure.values);
    return text;
}

}  // namespace

int RunCompareCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const Syntax& syntax = *SyntaxOf(QStringLiteral("compare"));
    QString format;
    std::vector<QString> paths;
    QList<Action> prices;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--price") || arg.startsWith(QLatin1String("--price="))) {
            if (arg == QLatin1String("--price") && i + 1 >= args.size())
                return Refuse(err, QStringLiteral("--price needs a value"));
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
    if (const status::Status checked = CheckCommandLine(syntax, prices); !checked.ok()) return Refuse(err, checked);
    if (paths.size() < 2) return Refuse(err, QStringLiteral("compare needs two or more design files"));
    for (size_t d = 0; d < paths.size(); ++d)
        for (size_t e = 0; e < d; ++e)
            if (QDir::cleanPath(paths[d]) == QDir::cleanPath(paths[e]))
                return Refuse(err, QStringLiteral("%1 is given twice; name each design once").arg(paths[d]));
    std::vector<screens::Design> designs(paths.size());
    for (size_t d = 0; d < paths.size(); ++d) {
        const screens::Status status = screens::ReadDesignFile(paths[d], designs[d]);
        if (!status.ok()) return Fail(err, status);
        // A price given here is every design's, over its own.
        for (const Action& price : prices) {
            balance::PriceSetting setting;
            ParsePriceOption(price.value, &setting);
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
        out << Table(names, comparison, numbers);
    out.flush();
    return 0;
}

}  // namespace cli
