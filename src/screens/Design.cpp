#include "screens/Design.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "block/BlockValues.h"
#include "block/SummaryFigures.h"
#include "gis/GisModule.h"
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

Status Refuse(const char* why) {
    return Status::Error(Message::Text(why));
}

Status Refuse(Code code, std::vector<Message> args) {
    return Status::Error(code, std::move(args));
}

// Checks that object, which where names, has exactly the keys given.
Status ExactKeys(const QJsonObject& object, const QStringList& keys, const Message& where) {
    for (const QString& key : keys)
        if (!object.contains(key)) return Refuse(Code::kEntryMissing, {where, Verbatim(key)});
    for (const QString& key : object.keys())
        if (!keys.contains(key)) return Refuse(Code::kEntryUnknown, {where, Verbatim(key)});
    return Status::Ok();
}

// Qt's reader lets the last of two equal keys win and takes raw control
// characters inside strings. Gridvale writes neither, so a file that holds
// them was made or changed elsewhere and may not say what it seems to.
// json must already have parsed, so its strings are well formed.
Status StrictJsonFault(const QByteArray& json) {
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
                        return Refuse(Code::kControlCharacter, {Verbatim(QString::number(i))});
                    if (json[i] == '\\') ++i;
                }
                if (expectKey && !open.empty()) {
                    // Compared as read, so an escaped spelling of a key is the same key.
                    const QString key =
                        QJsonDocument::fromJson("[" + json.mid(start, i - start + 1) + "]").array().at(0).toString();
                    if (open.back().second.contains(key)) return Refuse(Code::kEntryTwice, {Verbatim(key)});
                    open.back().second.insert(key);
                }
                expectKey = false;
                break;
            }
            default: break;
        }
    }
    return Status::Ok();
}

// A figure: a JSON number, or null for one that could not be computed.
std::optional<double> ReadFigure(const QJsonValue& value, bool& ok) {
    ok = value.isDouble() || value.isNull();
    if (value.isDouble()) return value.toDouble();
    return std::nullopt;
}

// The placement as PlaceOnSite would take it: a known projected system and
// numbers within the limits.
Status ReadPlacement(const QJsonValue& value, std::optional<site::Placement>& placement) {
    const Status shape = Refuse(Code::kPlacementNotObject, {});
    if (!value.isObject()) return shape;
    const QJsonObject object = value.toObject();
    if (Status wrong = ExactKeys(object, {"crs", "x", "y", "rotation"}, Message::Verbatim("\"placement\""));
        !wrong.ok())
        return wrong;
    if (!object.value("crs").isString() || !object.value("x").isDouble() || !object.value("y").isDouble() ||
        !object.value("rotation").isDouble())
        return shape;
    // The text's own reading, so a file and the command line take the same placements.
    const QString text = QStringLiteral("%1,0,0").arg(object.value("crs").toString());
    std::variant<site::Placement, Message> parsed = site::ParsePlacement(text.toStdString());
    if (std::holds_alternative<Message>(parsed) || !object.value("crs").toString().startsWith(QLatin1String("EPSG:")))
        return shape;
    site::Placement p = std::get<site::Placement>(parsed);
    p.x = object.value("x").toDouble();
    p.y = object.value("y").toDouble();
    p.rotation = object.value("rotation").toDouble();
    if (std::optional<Message> problem = site::PlacementProblem(p)) return Status::Error(*problem);
    if (std::optional<Message> problem = gis::plugin::CrsProblem(p.epsg)) return Status::Error(*problem);
    placement = p;
    return Status::Ok();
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
        {"format", kFormatName}, {"version", kDesignFormatVersion},           {"name", design.name},
        {"notes", design.notes}, {"scale", block::ShownScale(m.scaleFactor)}, {"cells", cells},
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
    // Every price, null where unknown, so a file lists what can be priced.
    QJsonObject prices;
    for (const balance::PriceRow& row : balance::kPriceRows) {
        const std::optional<double>& price = design.prices.*row.value;
        prices[row.key] = price ? QJsonValue(*price) : QJsonValue();
    }
    withNorms["prices"] = prices;
    if (const std::optional<site::Placement>& p = design.placement) {
        withNorms["placement"] = QJsonObject{
            {"crs", QStringLiteral("EPSG:%1").arg(p->epsg)}, {"x", p->x}, {"y", p->y}, {"rotation", p->rotation}};
    }
    return QJsonDocument(withNorms).toJson(QJsonDocument::Indented);
}

Status DesignFromJson(const QByteArray& json, Design& design) {
    if (json.trimmed().isEmpty()) return Refuse("the file is empty");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return Refuse(Code::kInvalidJson, {Verbatim(error.errorString()), Verbatim(QString::number(error.offset))});
    if (!document.isObject()) return Refuse("it is JSON, but not a Gridvale design");
    if (Status wrong = StrictJsonFault(json); !wrong.ok()) return wrong;
    const QJsonObject root = document.object();
    if (root.value("format").toString() != QLatin1String(kFormatName))
        return Refuse("it is JSON, but not a Gridvale design");
    const QJsonValue version = root.value("version");
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
        return Refuse("its format version is missing or not a whole number");
    if (version.toDouble() > kDesignFormatVersion)
        return Refuse(Code::kNewerVersion, {Verbatim(QStringLiteral("%1").arg(version.toDouble())),
                                            Verbatim(QString::number(kDesignFormatVersion))});
    QStringList rootKeys{"format", "version", "name", "notes", "scale", "cells", "figures"};
    // Norms came later in version 1; a file without them holds none.
    if (root.contains("norms")) rootKeys << "norms";
    // Prices came with version 2; a file without them has none.
    if (version.toDouble() >= 2 && root.contains("prices")) rootKeys << "prices";
    // Placements came with version 2; a file without one is not placed.
    if (root.contains("placement") && version.toDouble() >= 2) rootKeys << "placement";
    if (Status wrong = ExactKeys(root, rootKeys, Message::Text("the design")); !wrong.ok()) return wrong;
    block::Norms norms;
    if (root.contains("norms")) {
        if (!root.value("norms").isArray()) return Refuse("\"norms\" must be a list");
        for (const QJsonValue& entry : root.value("norms").toArray()) {
            const QJsonObject norm = entry.toObject();
            if (!entry.isObject() || !ExactKeys(norm, {"key", "min", "max"}, {}).ok() || !norm.value("key").isString())
                return Refuse("each norm must hold \"key\", \"min\" and \"max\"");
            const std::string key = norm.value("key").toString().toStdString();
            if (!block::IsNormKey(key)) return Refuse(Code::kNoNormFigure, {Verbatim(norm.value("key").toString())});
            block::Target target;
            for (const auto& [name, bound] : {std::pair{"min", &target.min}, std::pair{"max", &target.max}}) {
                const QJsonValue value = norm.value(name);
                if (!value.isNull() && !value.isDouble())
                    return Refuse(Code::kNormBoundNotNumber,
                                  {Message::Verbatim(name), Verbatim(norm.value("key").toString())});
                if (value.isDouble() && !std::isfinite(value.toDouble()))
                    return Refuse(Code::kNormBoundNotFinite,
                                  {Message::Verbatim(name), Verbatim(norm.value("key").toString())});
                if (value.isDouble()) *bound = value.toDouble();
            }
            if (!target.min && !target.max)
                return Refuse(Code::kNormWithoutBounds, {Verbatim(norm.value("key").toString())});
            if (target.min && target.max && *target.min > *target.max)
                return Refuse(Code::kNormMinAboveMax, {Verbatim(norm.value("key").toString())});
            if (norms.Find(key)) return Refuse(Code::kNormTwice, {Verbatim(norm.value("key").toString())});
            norms.Set(key, target);
        }
    }
    balance::Prices prices;
    if (root.contains("prices") && rootKeys.contains("prices")) {
        if (!root.value("prices").isObject()) return Refuse("\"prices\" must be an object");
        const QJsonObject given = root.value("prices").toObject();
        for (const QString& key : given.keys())
            if (!balance::PriceRowOf(key.toStdString()))
                return Refuse(Code::kEntryUnknown, {Message::Verbatim("\"prices\""), Verbatim(key)});
        // A price left out is unknown, as one given as null.
        for (const balance::PriceRow& row : balance::kPriceRows) {
            const QJsonValue value = given.value(row.key);
            if (value.isUndefined() || value.isNull()) continue;
            if (!value.isDouble()) return Refuse(Code::kPriceNotNumberOrNull, {Message::Verbatim(row.key)});
            const Message whose = Message::Of(Code::kPriceNamed, {Message::Verbatim(row.key)});
            if (Status wrong = balance::CheckPrice(row, value.toDouble(), whose); !wrong.ok()) return wrong;
            prices.*row.value = value.toDouble();
        }
    }
    std::optional<site::Placement> placement;
    if (root.contains("placement")) {
        Status read = ReadPlacement(root.value("placement"), placement);
        if (!read.ok()) return read;
    }
    if (!root.value("name").isString() || !root.value("notes").isString())
        return Refuse("\"name\" and \"notes\" must be texts");
    const QJsonValue scale = root.value("scale");
    if (!scale.isDouble() || (scale.toDouble() != 1000 && scale.toDouble() != 2500))
        return Refuse("\"scale\" must be 1000 or 2500");
    if (!root.value("cells").isObject() || !root.value("figures").isObject())
        return Refuse("\"cells\" and \"figures\" must be objects");

    block::BlockModel model;
    const QJsonObject cells = root.value("cells").toObject();
    if (Status wrong = ExactKeys(cells, {"W", "O", "N", "Z"}, Message::Verbatim("\"cells\"")); !wrong.ok())
        return wrong;
    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        const QString name(QChar::fromLatin1(kColumns[side - 1]));
        const QJsonValue column = cells.value(name);
        if (!column.isArray() || column.toArray().size() != block::kRows)
            return Refuse(Code::kColumnSize, {Verbatim(name), Verbatim(QString::number(block::kRows))});
        const QJsonArray values = column.toArray();
        for (int row = 1; row <= block::kRows; ++row) {
            const QJsonValue cell = values.at(row - 1);
            const QString cellName = QStringLiteral("%1(%2)").arg(name).arg(row);
            // Typed cells hold a number, though not always one a user could
            // type: the program's own repairs store values past the typing
            // limits. Calculated ones may be a figure that could not be computed.
            if (block::IsInputCell(side, row)) {
                if (!cell.isDouble() || !std::isfinite(cell.toDouble()))
                    return Refuse(Code::kCellNotFinite, {Verbatim(cellName)});
                const double size = std::fabs(cell.toDouble());
                if (size > kLargestKept || (size != 0 && size < kSmallestKept))
                    return Refuse(Code::kCellBeyondSize,
                                  {Verbatim(cellName), Verbatim(QStringLiteral("%1").arg(cell.toDouble()))});
            } else if (!cell.isDouble() && !cell.isNull()) {
                return Refuse(Code::kCellNotNumberOrNull, {Verbatim(cellName)});
            }
            model.grid(side, row) = cell.isDouble() ? cell.toDouble() : std::nan("");
        }
    }
    const QJsonObject figures = root.value("figures").toObject();
    QStringList figureNames{"summary"};
    ForEachKeptFigure([&](const block::ModelValue& value) { figureNames << value.key; });
    if (Status wrong = ExactKeys(figures, figureNames, Message::Verbatim("\"figures\"")); !wrong.ok()) return wrong;
    Status wrongFigure = Status::Ok();
    ForEachKeptFigure([&](const block::ModelValue& value) {
        bool ok = false;
        const std::optional<double> read = ReadFigure(figures.value(value.key), ok);
        if (!ok && wrongFigure.ok()) wrongFigure = Refuse(Code::kFigureNotNumberOrNull, {Message::Verbatim(value.key)});
        value.at(model) = read.value_or(std::nan(""));
    });
    if (!wrongFigure.ok()) return wrongFigure;
    if (!figures.value("summary").isObject()) return Refuse("\"summary\" must be an object");
    const QJsonObject summary = figures.value("summary").toObject();
    QStringList summaryNames{"perHouseValid"};
    for (const block::SummaryFigure& figure : block::kSummaryFigures) summaryNames << figure.key;
    if (Status wrong = ExactKeys(summary, summaryNames, Message::Verbatim("\"summary\"")); !wrong.ok()) return wrong;
    for (const block::SummaryFigure& figure : block::kSummaryFigures) {
        bool ok = false;
        const std::optional<double> value = ReadFigure(summary.value(figure.key), ok);
        if (!ok) return Refuse(Code::kSummaryNotNumberOrNull, {Message::Verbatim(figure.key)});
        model.summary.*figure.value = value.value_or(std::nan(""));
    }
    if (!summary.value("perHouseValid").isBool()) return Refuse("\"perHouseValid\" must be true or false");
    model.summary.perHouseValid = summary.value("perHouseValid").toBool();
    model.scaleFactor = block::ScaleFactorOf(scale.toInt());
    model.cornerClearance = 5;

    design.name = root.value("name").toString();
    design.notes = root.value("notes").toString();
    design.model = model;
    design.norms = norms;
    design.prices = prices;
    design.placement = placement;
    return Status::Ok();
}

Status ReadDesignFile(const QString& path, Design& design) {
    auto refuse = [&path](Message why) { return Status::Error(Code::kNotOpened, {Verbatim(path), std::move(why)}); };
    const QFileInfo info(path);
    if (info.isDir()) return refuse(Message::Text("it is a folder"));
    if (info.exists() && !info.isFile()) return refuse(Message::Text("it is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refuse(Verbatim(file.errorString()));
    if (file.size() > kLargestDesignBytes)
        return refuse(Message::Of(Code::kTooManyBytes, {Verbatim(QString::number(file.size()))}));
    const QByteArray bytes = file.read(kLargestDesignBytes + 1);
    if (file.error() != QFileDevice::NoError) return refuse(Verbatim(file.errorString()));
    if (bytes.size() > kLargestDesignBytes) return refuse(Message::Text("it is far larger than any design"));
    const Status status = DesignFromJson(bytes, design);
    if (!status.ok()) return refuse(status.error());
    return Status::Ok();
}

Status WriteDesignFile(const QString& path, const Design& design) {
    return WriteFileAtomically(path, DesignToJson(design));
}

}  // namespace screens
