/*
 * Checks a screen against rules that hold in any state, and packs a screen into bytes so that two
 * states can be compared. The two screen checks go from cells and labels to the JSON and then the
 * drawing, and stop at the first fault, so a later one shows only once the earlier are gone. The
 * state functions serve equality alone: a caller takes one string before an action and one after.
 * ShapesJsonFault is not part of either screen check, so a caller that wants it must ask for it.
 */
#include "ScreenChecks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <cmath>

#include "block/BlockValues.h"
#include "blockplan/VisibleRange.h"
#include "cli/CommandLineParts.h"
#include "networkplan/Bands.h"
#include "networks/LevelTable.h"
#include "render/ShapesJson.h"

namespace checks {

namespace {

using networks::CellColumn;

// The word boundaries let "information" pass, while "-inf" and "Infinity" are caught in any case.
// The infinity sign needs no boundary round it.
bool ReadsAsNonNumber(const QString& text) {
    // Most texts hold none of the letters: decided without the expression.
    if (!text.contains(QLatin1String("inf"), Qt::CaseInsensitive) &&
        !text.contains(QLatin1String("nan"), Qt::CaseInsensitive) && !text.contains(QChar(0x221E)))
        return false;
    static const QRegularExpression word(QStringLiteral("\\b(inf|infinity|nan)\\b|\u221E"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// The first string anywhere in the JSON that reads as "inf" or "nan".
std::optional<QString> NonNumberText(const QJsonValue& value, const QString& where) {
    // Only string values are judged; numbers, booleans and null fall through to no fault. The path
    // grows with each level, so a fault reads like block.a[2] = "inf".
    if (value.isString()) {
        if (ReadsAsNonNumber(value.toString())) return where + " = \"" + value.toString() + "\"";
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            if (auto found = NonNumberText(array[i], QStringLiteral("%1[%2]").arg(where).arg(i))) return found;
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (auto found = NonNumberText(it.value(), where + "." + it.key())) return found;
    }
    return std::nullopt;
}

// The JSON as the command line writes it must read back, with no text of a
// value that is not finite.
std::optional<std::string> JsonFault(const QJsonObject& object, const char* what) {
    // The text is parsed back and the walk runs over the parsed copy, so a reported path is one
    // that a reader of the output would find.
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QJsonParseError error;
    const QJsonDocument back = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return std::string(what) + " JSON does not parse: " + error.errorString().toStdString();
    // One look at the whole text; the walk only finds where.
    if (!ReadsAsNonNumber(QString::fromUtf8(text))) return std::nullopt;
    // The look at the whole text also matches keys, which the walk does not judge. A key that
    // reads as "nan" therefore ends in no fault.
    if (auto found = NonNumberText(back.object(), QString::fromLatin1(what)))
        return "shows a value that is not finite: " + found->toStdString();
    return std::nullopt;
}

std::string Quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

}  // namespace

// Reads the text, counts the characters after its last decimal point and formats the value again
// with that many decimals. With a decimal point, "1.50" gives 1.5 and 2 decimals, and must come
// back as "1.50". The exact compare also refuses a text that reads well but that the format would
// write otherwise.
bool IsShownNumber(const screens::NumberText& numbers, const QString& text) {
    if (text == QLatin1String("-")) return true;
    const std::optional<double> value = numbers.Read(text);
    if (!value || !std::isfinite(*value)) return false;
    const qsizetype point = text.lastIndexOf(numbers.locale().decimalPoint());
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
    // The limit is tested first, so a long tail of digits never reaches the cast or the format.
    return decimals <= 3 && numbers.Format(*value, static_cast<int>(decimals)) == text;
}

std::size_t BlockShapeBound() {
    // Two bars, eight kerbs and four rows of ten lines a lot, each loop
    // capped, plus the single shapes.
    const std::size_t cap = static_cast<std::size_t>(blockplan::kMaxItemsPerLoop);
    // Adds up to 74 * cap + 180. A new loop or a new line in the block drawing must be counted
    // here too, or a sound drawing may be reported as too large.
    return 2 * cap + 8 * (4 * cap + 6) + 4 * (10 * cap + 8) + 100;
}

std::size_t NetworksShapeBound() {
    // Two band runs for each usable level, plus the frame, the distance
    // circles and the captions.
    std::size_t usable = 0;
    // Levels that are not active add nothing, so the bound follows the level table.
    for (int n = 1; n <= networks::kLevelCount; ++n) usable += networks::IsActiveLevel(n) ? 1 : 0;
    return usable * 2 * static_cast<std::size_t>(networkplan::kMaxBandsPerRun) + 200;
}

// The count is tested before the walk, so a runaway drawing is reported by its size. Exactly bound
// shapes still pass. Of the coordinates only NaN is a fault, and the text is judged for text
// shapes alone.
std::optional<std::string> DrawingFault(const canvas::Canvas& canvas, std::size_t bound) {
    const std::vector<canvas::Shape>& shapes = canvas.Shapes();
    if (shapes.size() > bound)
        return "the drawing has " + std::to_string(shapes.size()) + " shapes, more than " + std::to_string(bound);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const canvas::Shape& s = shapes[i];
        if (std::isnan(s.x1) || std::isnan(s.y1) || std::isnan(s.x2) || std::isnan(s.y2) || std::isnan(s.r))
            return "shape " + std::to_string(i) + " has a coordinate that is not a number";
        if (s.kind == canvas::Shape::Kind::Text && ReadsAsNonNumber(QString::fromStdString(s.text)))
            return "the drawing writes \"" + s.text + "\"";
    }
    return std::nullopt;
}

// Cells are checked from row 1, though BlockState also takes row 0.
std::optional<std::string> BlockScreenFault(const screens::BlockScreen& screen) {
    const screens::NumberText& numbers = screen.Numbers();
    for (int side = 1; side <= 4; ++side)
        for (int row = 1; row <= block::kRows; ++row)
            if (!IsShownNumber(numbers, screen.CellText(side, row)))
                return "block cell " + screens::BlockScreen::CellName(side, row).toStdString() + " shows " +
                       Quoted(screen.CellText(side, row));
    const screens::BlockLabels& labels = screen.Labels();
    // The key in the message is found by position, so the labels must keep the order of the figure
    // tables and may not outnumber them.
    for (std::size_t i = 0; i < labels.figures.size(); ++i)
        if (!IsShownNumber(numbers, labels.figures[i]))
            return std::string("label ") + block::kSummaryFigures[i].key + " shows " + Quoted(labels.figures[i]);
    for (std::size_t i = 0; i < labels.density.size(); ++i)
        if (!IsShownNumber(numbers, labels.density[i]))
            return std::string("label ") + block::kDensityFigures[i].key + " shows " + Quoted(labels.density[i]);
    // The scale label is a fixed caption, not a number in the locale.
    if (labels.schaal != QLatin1String("1000") && labels.schaal != QLatin1String("2500"))
        return "the scale label shows " + Quoted(labels.schaal);
    if (auto fault = JsonFault(cli::BlockJson(screen, {}), "block")) return fault;
    return DrawingFault(screen.Picture1(), BlockShapeBound());
}

// The numbers must be in the format the screen writes with: IsShownNumber compares exact text, so
// another locale's format could fail a right cell.
std::optional<std::string> NetworksScreenFault(const screens::NetworksScreen& screen,
                                               const screens::NumberText& numbers) {
    for (CellColumn column : {CellColumn::W, CellColumn::O, CellColumn::N, CellColumn::Z})
        for (int n = 1; n <= networks::kLevelCount; ++n) {
            const QString& text = screen.CellText(column, n);
            // A cell with no value is empty.
            if (!text.isEmpty() && !IsShownNumber(numbers, text))
                return "networks cell " + screens::NetworksScreen::CellName(column, n).toStdString() + " shows " +
                       Quoted(text);
        }
    if (auto fault = JsonFault(cli::NetworksJson(screen), "networks")) return fault;
    return DrawingFault(screen.Picture1(), NetworksShapeBound());
}

namespace {

// Copies the object's own memory, so T must be a plain value without pointers or padding. Doubles
// compare by their bits: a NaN equals the same NaN, but 0.0 and -0.0 differ.
template <typename T>
void AppendBytes(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length goes first, so neighbouring texts cannot run together: "1" then "23" differs from
// "12" then "3". The size counts UTF-16 units of two bytes each.
void AppendText(std::string& out, const QString& text) {
    AppendBytes(out, text.size());
    out.append(reinterpret_cast<const char*>(text.utf16()), static_cast<std::size_t>(text.size()) * 2);
}

// Every field of every shape, byte for byte: cheaper than their JSON, which
// matters when a state is taken after each action.
void AppendShapes(std::string& out, const canvas::Canvas& canvas) {
    AppendBytes(out, canvas.Shapes().size());
    for (const canvas::Shape& s : canvas.Shapes()) {
        for (double v : {s.x1, s.y1, s.x2, s.y2, s.r, s.penWidth}) AppendBytes(out, v);
        AppendBytes(out, s.kind);
        AppendBytes(out, s.style);
        AppendBytes(out, s.colour);
        out += s.text;
        // The zero byte keeps text and layer apart, as the length does in AppendText.
        out += '\0';
        out += s.layer;
        out += '\0';
    }
}

}  // namespace

std::string BlockState(const screens::BlockScreen& screen) {
    std::string state;
    for (int side = 1; side <= 4; ++side)
        for (int row = 0; row <= block::kRows; ++row) {
            AppendText(state, screen.CellText(side, row));
            // The model's value goes in beside the shown text, so a change too small to alter the
            // rounded text still counts.
            AppendBytes(state, screen.Model().grid(side, row));
        }
    const screens::BlockLabels& labels = screen.Labels();
    for (const QString& label : labels.figures) AppendText(state, label);
    for (const QString& label : labels.density) AppendText(state, label);
    AppendText(state, labels.schaal);
    std::vector<double> values;
    block::BlockValuesOf(screen.Model(), screen.Prices(), values);
    for (double v : values) AppendBytes(state, v);
    AppendText(state, QJsonDocument(cli::NormsJson(screen)).toJson(QJsonDocument::Compact));
    // With the redraw count in the state, a redraw that gives the very same picture is a change
    // too.
    AppendBytes(state, screen.DrawCount());
    AppendShapes(state, screen.Picture1());
    return state;
}

// The cells come in through the JSON here, so a change that the JSON leaves out is seen only if it
// redraws or alters a shape.
std::string NetworksState(const screens::NetworksScreen& screen) {
    std::string state = QJsonDocument(cli::NetworksJson(screen)).toJson(QJsonDocument::Compact).toStdString();
    AppendBytes(state, screen.DrawCount());
    AppendShapes(state, screen.Picture1());
    return state;
}

std::optional<std::string> ShapesJsonFault(const canvas::Canvas& canvas) {
    QJsonParseError error;
    QJsonDocument::fromJson(QByteArray::fromStdString(render::ShapesToJson(canvas)), &error);
    if (error.error != QJsonParseError::NoError)
        return "the shapes JSON does not parse: " + error.errorString().toStdString();
    return std::nullopt;
}

}  // namespace checks
