#include "screens/Design.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>
#include <optional>
#include <vector>

#include "block/BlockValues.h"
#include "block/SummaryFigures.h"
#include "screens/AtomicFile.h"
#include "screens/NumberText.h"

namespace screens {

namespace {

constexpr char kFormatName[] = "gridvale-design";
// Typed cells a file may hold. Typing stops at 1e9 and 1e-6, and the
// repairs scale those by the block's own ratios, to some 1e17 and 1e-22 at
// most; these borders lie far past that and far inside what the
// recalculation can take without running out of doubles.
constexpr double kLargestKept = 1e50;
constexpr double kSmallestKept = 1e-50;
constexpr char kColumns[] = "WONZ";

// A design keeps the derived figures as last computed: recalculating on
// opening could give other figures where the program's repairs changed an
// input during the last recalculation.
template <typename Visit>
void ForEachKeptFigure(Visit visit) {
    for (const block::ModelValue& value : block::kModelValues)
        if (value.kept) visit(value);
}

QJsonValue Number(double value) {
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue();
}

Status Refuse(const QString& what) {
    return Status::Error(what.toStdString());
}

// Checks that object has exactly the keys given.
std::optional<QString> ExactKeys(const QJsonObject& object, const QStringList& keys, const QString& where) {
    for (const QString& key : keys)
        if (!object.contains(key)) return QStringLiteral("%1 lacks \"%2\"").arg(where, key);
    for (const QString& key : object.keys())
        if (!keys.contains(key)) return QStringLiteral("%1 has an unknown entry \"%2\"").arg(where, key);
    return std::nullopt;
}

// Qt's reader lets the last of two equal keys win and takes raw control
// characters inside strings. Gridvale writes neither, so a file that holds
// them was made or changed elsewhere and may not say what it seems to.
// json must already have parsed, so its strings are well formed.
std::optional<QString> StrictJsonFault(const QByteArray& json) {
    // For each open object or list: whether it is an object, and its keys.
    std::vector<std::pair<bool, QSet<QString>>> open;
    bool expectKey = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        switch (json[i]) {
            case '{':
                open.push_back({true, {}});
                expectKey = true;
                break;
            case '[':
                open.push_back({false, {}});
                expectKey = false;
                break;
            case '}':
            case ']':
                if (!open.empty()) open.pop_back();
                expectKey = false;
                break;
            case ',': expectKey = !open.empty() && open.back().first; break;
            case '"': {
                const qsizetype start = i;
                for (++i; i < json.size() && json[i] != '"'; ++i) {
                    if (static_cast<unsigned char>(json[i]) < 0x20)
                        return QStringLiteral("a text holds a control character that is not escaped (byte %1)").arg(i);
                    if (json[i] == '\\') ++i;
                }
                if (expectKey && !open.empty()) {
                    // Compared as read, so an escaped spelling of a key is the same key.
                    const QString key =
                        QJsonDocument::fromJson("[" + json.mid(start, i - start + 1) + "]").array().at(0).toString();
                    if (open.back().second.contains(key))
                        return QStringLiteral("the entry \"%1\" appears twice in one object").arg(key);
                    open.back().second.insert(key);
                }
                expectKey = false;
                break;
            }
            default: break;
        }
    }
    return std::nullopt;
}

// A figure: a JSON number, or null for one that could not be computed.
std::optional<double> ReadFigure(const QJsonValue& value, bool& ok) {
    ok = value.isDouble() || value.isNull();
    if (value.isDouble()) return value.toDouble();
    return std::nullopt;
}

}  // namespace

QByteArray DesignToJson(const Design& design) {
    const block::BlockModel& m = design.model;
    QJsonObject cells;
    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        QJsonArray column;
        for (int row = 1; row <= block::kRows; ++row) column.append(Number(m.grid(side, row)));
        cells[QString(QChar::fromLatin1(kColumns[side - 1]))] = column;
    }
    QJsonObject figures;
    ForEachKeptFigure([&](const block::ModelValue& value) { figures[value.key] = Number(value.of(m)); });
    QJsonObject summary;
    for (const block::SummaryFigure& figure : block::kSummaryFigures)
        summary[figure.key] = Number(m.summary.*figure.value);
    summary["perHouseValid"] = m.summary.perHouseValid;
    figures["summary"] = summary;
    const QJsonObject root{
        {"format", kFormatName},
        {"version", kDesignFormatVersion},
        {"name", design.name},
        {"notes", design.notes},
        {"scale", block::ShownScale(m.scaleFactor)},
        {"cells", cells},
        {"figures", figures},
    };
    QJsonObject withNorms = root;
    QJsonArray norms;
    for (const block::Norm& norm : design.norms.All()) {
        QJsonObject entry{{"key", QString::fromStdString(norm.key)}};
        entry["min"] = norm.target.min ? QJsonValue(*norm.target.min) : QJsonValue();
        entry["max"] = norm.target.max ? QJsonValue(*norm.target.max) : QJsonValue();
        norms.append(entry);
    }
    withNorms["norms"] = norms;
    return QJsonDocument(withNorms).toJson(QJsonDocument::Indented);
}

Status DesignFromJson(const QByteArray& json, Design& design) {
    if (json.trimmed().isEmpty()) return Refuse(QStringLiteral("the file is empty"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return Refuse(
            QStringLiteral("it is not valid JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (!document.isObject()) return Refuse(QStringLiteral("it is JSON, but not a Gridvale design"));
    if (auto wrong = StrictJsonFault(json)) return Refuse(*wrong);
    const QJsonObject root = document.object();
    if (root.value("format").toString() != QLatin1String(kFormatName))
        return Refuse(QStringLiteral("it is JSON, but not a Gridvale design"));
    const QJsonValue version = root.value("version");
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
        return Refuse(QStringLiteral("its format version is missing or not a whole number"));
    if (version.toDouble() > kDesignFormatVersion)
        return Refuse(QStringLiteral("it was written in format version %1, newer than this Gridvale reads (%2)")
                          .arg(version.toDouble())
                          .arg(kDesignFormatVersion));
    QStringList rootKeys{"format", "version", "name", "notes", "scale", "cells", "figures"};
    // Norms came later in version 1; a file without them holds none.
    if (root.contains("norms")) rootKeys << "norms";
    if (auto wrong = ExactKeys(root, rootKeys, QStringLiteral("the design"))) return Refuse(*wrong);
    block::Norms norms;
    if (root.contains("norms")) {
        if (!root.value("norms").isArray()) return Refuse(QStringLiteral("\"norms\" must be a list"));
        for (const QJsonValue& entry : root.value("norms").toArray()) {
            const QJsonObject norm = entry.toObject();
            if (!entry.isObject() || ExactKeys(norm, {"key", "min", "max"}, QString()) || !norm.value("key").isString())
                return Refuse(QStringLiteral("each norm must hold \"key\", \"min\" and \"max\""));
            const std::string key = norm.value("key").toString().toStdString();
            if (!block::IsNormKey(key))
                return Refuse(QStringLiteral("\"%1\" is no figure a norm can hold").arg(norm.value("key").toString()));
            block::Target target;
            for (const auto& [name, bound] : {std::pair{"min", &target.min}, std::pair{"max", &target.max}}) {
                const QJsonValue value = norm.value(name);
                if (!value.isNull() && !value.isDouble())
                    return Refuse(QStringLiteral("the %1 of norm \"%2\" must be a number or null")
                                      .arg(QLatin1String(name), norm.value("key").toString()));
                if (value.isDouble() && !std::isfinite(value.toDouble()))
                    return Refuse(QStringLiteral("the %1 of norm \"%2\" is not a finite number")
                                      .arg(QLatin1String(name), norm.value("key").toString()));
                if (value.isDouble()) *bound = value.toDouble();
            }
            if (!target.min && !target.max)
                return Refuse(QStringLiteral("norm \"%1\" has neither a minimum nor a maximum")
                                  .arg(norm.value("key").toString()));
            if (target.min && target.max && *target.min > *target.max)
                return Refuse(QStringLiteral("the minimum of norm \"%1\" is larger than its maximum")
                                  .arg(norm.value("key").toString()));
            if (norms.Find(key))
                return Refuse(QStringLiteral("norm \"%1\" is given twice").arg(norm.value("key").toString()));
            norms.Set(key, target);
        }
    }
    if (!root.value("name").isString() || !root.value("notes").isString())
        return Refuse(QStringLiteral("\"name\" and \"notes\" must be texts"));
    const QJsonValue scale = root.value("scale");
    if (!scale.isDouble() || (scale.toDouble() != 1000 && scale.toDouble() != 2500))
        return Refuse(QStringLiteral("\"scale\" must be 1000 or 2500"));
    if (!root.value("cells").isObject() || !root.value("figures").isObject())
        return Refuse(QStringLiteral("\"cells\" and \"figures\" must be objects"));

    block::BlockModel model;
    const QJsonObject cells = root.value("cells").toObject();
    if (auto wrong = ExactKeys(cells, {"W", "O", "N", "Z"}, QStringLiteral("\"cells\""))) return Refuse(*wrong);
    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        const QString name(QChar::fromLatin1(kColumns[side - 1]));
        const QJsonValue column = cells.value(name);
        if (!column.isArray() || column.toArray().size() != block::kRows)
            return Refuse(QStringLiteral("column %1 must hold %2 cells").arg(name).arg(block::kRows));
        const QJsonArray values = column.toArray();
        for (int row = 1; row <= block::kRows; ++row) {
            const QJsonValue cell = values.at(row - 1);
            const QString cellName = QStringLiteral("%1(%2)").arg(name).arg(row);
            // Typed cells hold a number, though not always one a user could
            // type: the program's own repairs store values past the typing
            // limits. Calculated ones may be a figure that could not be computed.
            if (block::IsInputCell(side, row)) {
                if (!cell.isDouble() || !std::isfinite(cell.toDouble()))
                    return Refuse(QStringLiteral("%1 must be a finite number").arg(cellName));
                const double size = std::fabs(cell.toDouble());
                if (size > kLargestKept || (size != 0 && size < kSmallestKept))
                    return Refuse(QStringLiteral("%1 is %2, beyond any size a block can have")
                                      .arg(cellName)
                                      .arg(cell.toDouble()));
            } else if (!cell.isDouble() && !cell.isNull()) {
                return Refuse(QStringLiteral("%1 must be a number or null").arg(cellName));
            }
            model.grid(side, row) = cell.isDouble() ? cell.toDouble() : std::nan("");
        }
    }
    const QJsonObject figures = root.value("figures").toObject();
    QStringList figureNames{"summary"};
    ForEachKeptFigure([&](const block::ModelValue& value) { figureNames << value.key; });
    if (auto wrong = ExactKeys(figures, figureNames, QStringLiteral("\"figures\""))) return Refuse(*wrong);
    std::optional<QString> wrongFigure;
    ForEachKeptFigure([&](const block::ModelValue& value) {
        bool ok = false;
        const std::optional<double> read = ReadFigure(figures.value(value.key), ok);
        if (!ok && !wrongFigure) wrongFigure = QStringLiteral("figure \"%1\" must be a number or null").arg(value.key);
        value.at(model) = read.value_or(std::nan(""));
    });
    if (wrongFigure) return Refuse(*wrongFigure);
    if (!figures.value("summary").isObject()) return Refuse(QStringLiteral("\"summary\" must be an object"));
    const QJsonObject summary = figures.value("summary").toObject();
    QStringList summaryNames{"perHouseValid"};
    for (const block::SummaryFigure& figure : block::kSummaryFigures) summaryNames << figure.key;
    if (auto wrong = ExactKeys(summary, summaryNames, QStringLiteral("\"summary\""))) return Refuse(*wrong);
    for (const block::SummaryFigure& figure : block::kSummaryFigures) {
        bool ok = false;
        const std::optional<double> value = ReadFigure(summary.value(figure.key), ok);
        if (!ok) return Refuse(QStringLiteral("summary figure \"%1\" must be a number or null").arg(figure.key));
        model.summary.*figure.value = value.value_or(std::nan(""));
    }
    if (!summary.value("perHouseValid").isBool())
        return Refuse(QStringLiteral("\"perHouseValid\" must be true or false"));
    model.summary.perHouseValid = summary.value("perHouseValid").toBool();
    model.scaleFactor = block::ScaleFactorOf(scale.toInt());
    model.cornerClearance = 5;

    design.name = root.value("name").toString();
    design.notes = root.value("notes").toString();
    design.model = model;
    design.norms = norms;
    return Status::Ok();
}

Status ReadDesignFile(const QString& path, Design& design) {
    auto refuse = [&path](const QString& why) {
        return Status::Error(QStringLiteral("%1 could not be opened: %2.").arg(path, why).toStdString());
    };
    const QFileInfo info(path);
    if (info.isDir()) return refuse(QStringLiteral("it is a folder"));
    if (info.exists() && !info.isFile()) return refuse(QStringLiteral("it is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
    if (file.size() > kLargestDesignBytes)
        return refuse(QStringLiteral("it is %1 bytes, far larger than any design").arg(file.size()));
    const QByteArray bytes = file.read(kLargestDesignBytes + 1);
    if (file.error() != QFileDevice::NoError) return refuse(file.errorString());
    if (bytes.size() > kLargestDesignBytes) return refuse(QStringLiteral("it is far larger than any design"));
    const Status status = DesignFromJson(bytes, design);
    if (!status.ok()) return refuse(QString::fromStdString(status.message()));
    return Status::Ok();
}

Status WriteDesignFile(const QString& path, const Design& design) {
    return WriteFileAtomically(path, DesignToJson(design));
}

}  // namespace screens
