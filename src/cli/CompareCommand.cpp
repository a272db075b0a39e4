#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cli/CommandLineParts.h"
#include "screens/Comparison.h"
#include "sweep/VariantEvaluator.h"
#include "sweep/VaryRange.h"

namespace cli {

namespace {

QJsonValue Number(double value) {
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue();
}

QString InputName(const screens::Comparison::Input& input) {
    return screens::BlockScreen::CellTitle(input.side, input.row);
}

QString Json(const std::vector<QString>& paths, const std::vector<screens::Design>& designs,
             const screens::Comparison& c) {
    QJsonArray files;
    for (size_t d = 0; d < designs.size(); ++d)
        files.append(QJsonObject{{"file", paths[d]}, {"name", designs[d].name}, {"scale", c.scales[d]}});
    auto row = [](const std::vector<double>& values) {
        QJsonArray shown, differences;
        for (double v : values) {
            shown.append(Number(v));
            differences.append(Number(v - values.front()));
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

// RFC 4180 with a point as decimal separator: one row per input that
// differs and per figure; a value and its difference to the first design
// for each design after the first.
QString Csv(const std::vector<QString>& paths, const screens::Comparison& c) {
    std::string out;
    sweep::AppendCsvField(out, "name");
    for (size_t d = 0; d < paths.size(); ++d) {
        out += ',';
        sweep::AppendCsvField(out, QFileInfo(paths[d]).fileName().toStdString());
        if (d > 0) {
            out += ',';
            sweep::AppendCsvField(out, "difference " + QFileInfo(paths[d]).fileName().toStdString());
        }
    }
    out += "\r\n";
    auto row = [&out](const std::string& name, const std::vector<double>& values) {
        sweep::AppendCsvField(out, name);
        for (size_t d = 0; d < values.size(); ++d) {
            out += ',';
            if (std::isfinite(values[d])) sweep::AppendNumber(out, values[d]);
            if (d > 0) {
                out += ',';
                if (std::isfinite(values[d] - values[0])) sweep::AppendNumber(out, values[d] - values[0]);
            }
        }
        out += "\r\n";
    };
    if (c.scalesDiffer) row("scale", std::vector<double>(c.scales.begin(), c.scales.end()));
    for (const auto& input : c.inputs)
        row(screens::BlockScreen::CellName(input.side, input.row).toStdString(), input.values);
    for (const auto& figure : c.figures) row(figure.key, figure.values);
    return QString::fromStdString(out);
}

QString Table(const std::vector<QString>& paths, const screens::Comparison& c, const screens::NumberText& numbers) {
    QString text;
    QTextStream t(&text);
    constexpr int kName = 44, kColumn = 14;
    t << QStringLiteral("%1").arg("", -kName);
    for (size_t d = 0; d < paths.size(); ++d) {
        t << QStringLiteral("%1").arg(QFileInfo(paths[d]).fileName().right(kColumn - 1), kColumn);
        if (d > 0) t << QStringLiteral("%1").arg("difference", kColumn);
    }
    t << '\n';
    auto row = [&](const QString& name, const std::vector<double>& values) {
        t << QStringLiteral("%1").arg(name.left(kName - 1), -kName);
        for (size_t d = 0; d < values.size(); ++d) {
            t << QStringLiteral("%1").arg(numbers.Format(values[d], 2), kColumn);
            if (d > 0) {
                const double difference = values[d] - values[0];
                const QString sign = difference > 0 ? QStringLiteral("+") : QString();
                t << QStringLiteral("%1").arg(sign + numbers.Format(difference, 2), kColumn);
            }
        }
        t << '\n';
    };
    t << "Inputs that differ:\n";
    if (c.inputs.empty() && !c.scalesDiffer) t << "  (none)\n";
    if (c.scalesDiffer) row(QStringLiteral("  scale 1 :"), std::vector<double>(c.scales.begin(), c.scales.end()));
    for (const auto& input : c.inputs) row("  " + InputName(input), input.values);
    t << "Figures:\n";
    for (const auto& figure : c.figures) row("  " + QString::fromStdString(figure.key), figure.values);
    return text;
}

}  // namespace

int RunCompareCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    enum class Format { Table, Json, Csv } format = Format::Table;
    std::vector<QString> paths;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--json"))
            format = Format::Json;
        else if (arg == QLatin1String("--csv"))
            format = Format::Csv;
        else if (arg.startsWith(QLatin1String("--")))
            return Refuse(err, QStringLiteral("unknown option '%1' of compare").arg(arg));
        else
            paths.push_back(arg);
    }
    if (paths.size() < 2) return Refuse(err, QStringLiteral("compare needs two or more design files"));
    std::vector<screens::Design> designs(paths.size());
    for (size_t d = 0; d < paths.size(); ++d) {
        const screens::Status status = screens::ReadDesignFile(paths[d], designs[d]);
        if (!status.ok()) return Refuse(err, QString::fromStdString(status.message()));
    }
    const screens::Comparison comparison = screens::CompareDesigns(designs);
    const screens::NumberText numbers;
    switch (format) {
        case Format::Json: out << Json(paths, designs, comparison); break;
        case Format::Csv: out << Csv(paths, comparison); break;
        case Format::Table: out << Table(paths, comparison, numbers); break;
    }
    out.flush();
    return 0;
}

}  // namespace cli
