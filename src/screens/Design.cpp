#include "screens/Design.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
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
    // The writer, the reader's list of expected keys and the reader itself all go through here, so
    // the three agree on which figures a file holds. Changing what is kept changes what older
    // files must contain, since the reader refuses both missing and unknown keys.
    for (const block::ModelValue& value : block::kModelValues)
        if (value.kept) visit(value);
}

// JSON has no NaN or infinity, so such a value is written as null. Reading gives NaN for null, so
// an infinity comes back as NaN.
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
    // Missing keys are looked for first, so an object with a misspelt key is reported as lacking
    // the right one. Repeated keys cannot be seen here, because QJsonObject has already merged
    // them.
    for (const QString& key : keys)
        if (!object.contains(key)) return Refuse(Code::kEntryMissing, {where, Verbatim(key)});
    for (const QString& key : object.keys())
        if (!keys.contains(key)) return Refuse(Code::kEntryUnknown, {where, Verbatim(key)});
    return Status::Ok();
}

// A number as JSON writes it. Qt's reader also takes "1." and ".5".
bool IsJsonNumber(QByteArrayView text) {
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
    return number.match(QLatin1StringView(text)).hasMatch();
}

bool InNumber(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Qt's reader lets the last of two equal keys win, takes raw control
// characters inside strings and numbers JSON does not have. Gridvale writes
// none of them, so a file that holds them was made or changed elsewhere and
// may not say what it seems to. json must already have parsed, so its
// strings are well formed and everything outside them is JSON's own.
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
            default: {
                if (!InNumber(json[i]) || json[i] == 'e' || json[i] == 'E') break;
                const qsizetype start = i;
                while (i + 1 < json.size() && InNumber(json[i + 1])) ++i;
                const QByteArrayView number(json.constData() + start, i - start + 1);
                if (!IsJsonNumber(number))
                    return Refuse(Code::kNotJsonNumber,
                                  {Verbatim(QString::fromLatin1(number)), Verbatim(QString::number(start))});
                expectKey = false;
                break;
            }
        }
    }
    return Status::Ok();
}

// A figure: a JSON number, or null for one that could not be computed.
std::optional<double> ReadFigure(const QJsonValue& value, bool& ok) {
    // A text, a boolean or an absent entry clears ok; null leaves it set and returns nothing, so
    // callers must look at ok to tell a wrong type from a figure without a value.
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
    // As Gridvale writes it and nothing more: the command line's reading
    // alone would take "EPSG:28992,7" for a system and an x.
    static const QRegularExpression code(QStringLiteral("^EPSG:[1-9][0-9]{0,8}$"));
    const QString crs = object.value("crs").toString();
    if (!code.match(crs).hasMatch()) return Refuse(Code::kCrsNotCode, {Verbatim(crs)});
    // The code's own reading, so a file and the command line take the same systems.
    std::variant<site::Placement, Message> parsed = site::ParsePlacement((crs + ",0,0").toStdString());
    if (std::holds_alternative<Message>(parsed)) return Refuse(Code::kCrsNotCode, {Verbatim(crs)});
    site::Placement p = std::get<site::Placement>(parsed);
    p.x = object.value("x").toDouble();
    p.y = object.value("y").toDouble();
    p.rotation = object.value("rotation").toDouble();
    if (std::optional<Message> problem = site::PlacementProblem(p)) return Status::Error(*problem);
    if (std::optional<Message> problem = gis::plugin::CrsProblem(p.epsg)) return Status::Error(*problem);
    placement = p;
    return Status::Ok();
}

// Everything a file keeps of the calculation, value by value: the cells
// (W, O, N, Z, rows 1 to 30), the kept figures in kModelValues order, the
// summary in kSummaryFigures order and perHouseValid as 1 or 0.
template <typename Visit>
void ForEachKeptValue(const block::BlockModel& m, Visit visit) {
    for (int side = block::kLeft; side <= block::kBelow; ++side)
        for (int row = 1; row <= block::kRows; ++row) visit(m.grid(side, row));
    ForEachKeptFigure([&](const block::ModelValue& value) { visit(value.of(m)); });
    for (const block::SummaryFigure& figure : block::kSummaryFigures) visit(m.summary.*figure.value);
    visit(m.summary.perHouseValid ? 1.0 : 0.0);
}

// SHA-256 in lower-case hexadecimal over each kept value's 8 bytes, little-
// endian, as the file gives the value back: null (not finite) as the quiet
// NaN, -0 as 0. Not a seal against forgery, only a sign of a file changed
// by hand or by a script since Gridvale wrote it.
QString KeptDigest(const block::BlockModel& model) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    ForEachKeptValue(model, [&hash](double value) {
        const std::uint64_t bits =
            std::isfinite(value) ? std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value) : 0x7FF8000000000000;
        char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(bits >> (8 * i));
        hash.addData(QByteArrayView(bytes, sizeof bytes));
    });
    return QString::fromLatin1(hash.result().toHex());
}

// The model as a recalculation of its typed cells leaves it, at its own scale.
block::BlockModel Recalculated(block::BlockModel model) {
    const double scale = model.scaleFactor;
    model.RecalculateBlock();
    model.RefreshGrid();
    model.scaleFactor = scale;
    return model;
}

// The typed cells as they stood before the repairs that leave cells no
// recalculation of the repaired ones gives: a negative front garden moved
// to 0 after the rear garden was computed from it, and a lot surface raised
// to the ground floor's after the lot's length was computed from it. Each
// is found again from what was computed from it.
block::BlockModel BeforeRepairs(block::BlockModel model) {
    block::AllotmentGrid& g = model.grid;
    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        const double front = g(side, block::kGardenLength) - g(side, block::kRearGarden);
        if (g(side, block::kFrontGarden) == 0 && front < 0) g(side, block::kFrontGarden) = front;
        if (g(side, block::kLots) > 0 && g(side, block::kLotSurface) == g(side, block::kGroundFloorSurface)) {
            const double lot = g(side, block::kLotLength) * g(side, block::kRowLength) / g(side, block::kLots);
            if (lot < g(side, block::kLotSurface)) g(side, block::kLotSurface) = lot;
        }
    }
    return model;
}

std::vector<double> KeptValues(const block::BlockModel& model) {
    std::vector<double> values;
    ForEachKeptValue(model, [&values](double value) { values.push_back(value); });
    return values;
}

// Whether kept values are those of a recalculation, to a billionth of each
// or a millionth of a millionth of the block's size: the repair of a lot too
// short for its house leaves a lot surface whose recalculation differs in
// the last digits, and a garden of 0 that comes out a few 1e-14 m.
bool Agree(const std::vector<double>& kept, const block::BlockModel& recalculated) {
    const std::vector<double> again = KeptValues(recalculated);
    double size = 1;
    for (const double mesh : {recalculated.VA, recalculated.VB})
        if (std::isfinite(mesh)) size = std::max(size, std::fabs(mesh));
    constexpr double kDigits = 1e-9;
    constexpr double kOfSize = 1e-12;
    for (size_t i = 0; i < kept.size(); ++i) {
        // The file keeps any value that is not finite as null.
        if (!std::isfinite(kept[i]) || !std::isfinite(again[i])) {
            if (std::isfinite(kept[i]) || std::isfinite(again[i])) return false;
            continue;
        }
        const double apart = std::fabs(kept[i] - again[i]);
        if (!(kept[i] == again[i] || apart <= kDigits * std::max(std::fabs(kept[i]), std::fabs(again[i])) ||
              apart <= kOfSize * size))
            return false;
    }
    return true;
}

// A JSON object that keeps its keys in the order they were added, which
// QJsonObject does not: a design file is compared line by line, and its
// first key is what tells its type. Written indented as QJsonDocument
// writes, its leaves in QJsonDocument's own spelling.
class OrderedJson {
public:
    void Add(const QString& key, const QJsonValue& value) { members_.push_back({key, Node{value, {}, {}}}); }
    void Add(const QString& key, OrderedJson object) {
        members_.push_back({key, Node{{}, std::make_shared<OrderedJson>(std::move(object)), {}}});
    }
    void Add(const QString& key, std::vector<OrderedJson> objects) {
        members_.push_back({key, Node{{}, nullptr, std::move(objects), true}});
    }

    void Write(QByteArray& out, int depth) const {
        WriteItems(out, "{}", members_.size(), depth, [&](size_t i) {
            // A plain reference: clang 14 cannot capture a structured binding.
            const auto& member = members_[i];
            const Node& node = member.second;
            out += Leaf(member.first) + ": ";
            if (node.object) {
                node.object->Write(out, depth + 1);
            } else if (node.isList) {
                WriteItems(out, "[]", node.list.size(), depth + 1,
                           [&](size_t k) { node.list[k].Write(out, depth + 2); });
            } else if (node.leaf.isArray()) {
                const QJsonArray values = node.leaf.toArray();
                WriteItems(out, "[]", values.size(), depth + 1, [&](size_t k) { out += Leaf(values[k]); });
            } else {
                out += Leaf(node.leaf);
            }
        });
    }

private:
    struct Node {
        QJsonValue leaf;
        std::shared_ptr<OrderedJson> object;
        std::vector<OrderedJson> list;
        bool isList = false;
    };

    static void Indent(QByteArray& out, int depth) { out += QByteArray(4 * depth, ' '); }

    static QByteArray Leaf(const QJsonValue& value) {
        const QByteArray listed = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return listed.mid(1, listed.size() - 2);
    }

    // count items between the brackets, each on a line of its own, written
    // by item(i); "{}" or "[]" when there are none.
    template <typename Item>
    static void WriteItems(QByteArray& out, const char* brackets, size_t count, int depth, Item item) {
        out += brackets[0];
        if (count > 0) {
            out += '\n';
            for (size_t i = 0; i < count; ++i) {
                Indent(out, depth + 1);
                item(i);
                out += i + 1 < count ? ",\n" : "\n";
            }
            Indent(out, depth);
        }
        out += brackets[1];
    }

    std::vector<std::pair<QString, Node>> members_;
};

}  // namespace

bool FiguresFollowFromCells(const block::BlockModel& model) {
    const std::vector<double> kept = KeptValues(model);
    return Agree(kept, Recalculated(model)) || Agree(kept, Recalculated(BeforeRepairs(model)));
}

QByteArray DesignToJson(const Design& design) {
    const block::BlockModel& m = design.model;
    OrderedJson cells;
    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        QJsonArray column;
        for (int row = 1; row <= block::kRows; ++row) column.append(Number(m.grid(side, row)));
        cells.Add(QString(QChar::fromLatin1(kColumns[side - 1])), column);
    }
    OrderedJson figures;
    ForEachKeptFigure([&](const block::ModelValue& value) { figures.Add(value.key, Number(value.of(m))); });
    OrderedJson summary;
    for (const block::SummaryFigure& figure : block::kSummaryFigures)
        summary.Add(figure.key, Number(m.summary.*figure.value));
    summary.Add("perHouseValid", m.summary.perHouseValid);
    figures.Add("summary", std::move(summary));
    std::vector<OrderedJson> norms;
    for (const block::Norm& norm : design.norms.All()) {
        OrderedJson entry;
        entry.Add("key", QString::fromStdString(norm.key));
        entry.Add("min", norm.target.min ? QJsonValue(*norm.target.min) : QJsonValue());
        entry.Add("max", norm.target.max ? QJsonValue(*norm.target.max) : QJsonValue());
        norms.push_back(std::move(entry));
    }
    // Every price, null where unknown, so a file lists what can be priced.
    OrderedJson prices;
    for (const balance::PriceRow& row : balance::kPriceRows) {
        const std::optional<double>& price = design.prices.*row.value;
        prices.Add(row.key, price ? QJsonValue(*price) : QJsonValue());
    }
    // What a desktop sniffs is the first bytes: "format" first, and "cells"
    // past the first 256, where a notebook's type looks for it.
    OrderedJson root;
    root.Add("format", kFormatName);
    root.Add("version", kDesignFormatVersion);
    root.Add("name", design.name);
    root.Add("notes", design.notes);
    root.Add("scale", block::ShownScale(m.scaleFactor));
    root.Add("norms", std::move(norms));
    root.Add("prices", std::move(prices));
    if (const std::optional<site::Placement>& p = design.placement) {
        OrderedJson placement;
        placement.Add("crs", QStringLiteral("EPSG:%1").arg(p->epsg));
        placement.Add("x", p->x);
        placement.Add("y", p->y);
        placement.Add("rotation", p->rotation);
        root.Add("placement", std::move(placement));
    }
    root.Add("cells", std::move(cells));
    root.Add("figures", std::move(figures));
    root.Add("digest", KeptDigest(m));
    QByteArray out;
    root.Write(out, 0);
    return out + '\n';
}

Status DesignFromJson(const QByteArray& json, Design& design, FiguresRead* figuresRead) {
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
    // The digest came with version 3; a file without one is checked against its cells.
    if (root.contains("digest") && version.toDouble() >= 3) rootKeys << "digest";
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
    if (root.contains("digest") && !root.value("digest").isString()) return Refuse("\"digest\" must be a text");
    // Figures a file keeps but its cells do not give were changed with or
    // after the cells: shown, they would say what the cells do not hold.
    FiguresRead how = FiguresRead::kAsKept;
    if (root.value("digest").toString() != KeptDigest(model) && !FiguresFollowFromCells(model)) {
        model = Recalculated(model);
        how = FiguresRead::kRecalculated;
    }

    design.name = root.value("name").toString();
    design.notes = root.value("notes").toString();
    design.model = model;
    design.norms = norms;
    design.prices = prices;
    design.placement = placement;
    if (figuresRead) *figuresRead = how;
    return Status::Ok();
}

Status ReadDesignFile(const QString& path, Design& design, FiguresRead* figures) {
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
    const Status status = DesignFromJson(bytes, design, figures);
    if (!status.ok()) return refuse(status.error());
    return Status::Ok();
}

Status WriteDesignFile(const QString& path, const Design& design) {
    // The JSON is complete in memory before the writing starts, and the outcome of the write is
    // handed on unchanged.
    return WriteFileAtomically(path, DesignToJson(design));
}

}  // namespace screens
