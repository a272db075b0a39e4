/*
 * Turns a range text such as "W5=0:10:2.5" into a cell and the list of values to type into it.
 * ParseVaryRange leaves the cell part to ParseVaryCell, which reads the name and asks the caller's
 * rule whether the cell takes typing, and then splits and checks the three numbers before it lays
 * out the values. The old values are replaced only once the whole text is accepted, while cell,
 * side and row are already set when a later number is refused.
 */
#include "sweep/VaryRange.h"

#include <charconv>
#include <cmath>

#include "block/BlockRows.h"
#include "block/PointNumber.h"

namespace sweep {

namespace {

// Digits after the point, or -1 when the text has an exponent (its
// decimals are then not what is written).
int DecimalsOf(std::string_view text) {
    if (text.find_first_of("eE") != std::string_view::npos) return -1;
    const size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

std::optional<std::pair<int, int>> ReadCellName(std::string_view text) {
    // One letter and at most two characters for the row.
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    // Clearing bit 0x20 makes a lower-case letter upper-case, so "n12" finds N at index 2, which
    // is side 3.
    const size_t column = kCellColumns.find(static_cast<char>(text[0] & ~0x20));
    if (column == std::string_view::npos) return std::nullopt;
    int row = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), row);
    // The number must use up the text: "W5x" is refused. A minus sign is read, so "W-5" gives row
    // -5 and the caller has to check the range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return std::make_pair(static_cast<int>(column) + 1, row);
}

std::string CellName(int side, int row) {
    return kCellColumns[static_cast<size_t>(side - 1)] + std::to_string(row);
}

std::string NumberText(double value) {
    std::string text;
    AppendNumber(text, value);
    return text;
}

void AppendNumber(std::string& out, double value) {
    char buffer[32];
    out.append(buffer, AppendNumber(buffer, value));
}

char* AppendNumber(char* out, double value) {
    // NaN writes nothing and returns out itself, which gives the empty text.
    if (std::isnan(value)) return out;
    return std::to_chars(out, out + 24, value).ptr;
}

status::Status ParseVaryCell(std::string_view text, VaryRange& range, TakesTyping takesTyping) {
    using status::Code;
    using status::Message;
    const status::Refusals refuse(text);
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos) return refuse(Code::kRangeExpected);
    const auto cell = ReadCellName(text.substr(0, eq));
    if (!cell) return refuse(Code::kRangeBadCell);
    const auto [side, row] = *cell;
    // Refusals name the cell in its plain form, so "w05" is reported as W5.
    const std::string name = CellName(side, row);
    // Checked before takesTyping, which is thus asked about rows 0 to kRows only.
    if (row < 0 || row > block::kRows) return refuse(Code::kRangeNoCell, {Message::Verbatim(name)});
    if (!takesTyping(side, row)) return refuse(Code::kRangeLocked, {Message::Verbatim(name)});
    range.cell = name;
    range.side = side;
    range.row = row;
    return status::Status::Ok();
}

status::Status ParseVaryRange(std::string_view text, VaryRange& range, TakesTyping takesTyping) {
    using status::Code;
    using status::Message;
    const status::Refusals refuse(text);
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos) return refuse(Code::kRangeExpected);
    if (const status::Status cell = ParseVaryCell(text, range, takesTyping); !cell.ok()) return cell;

    std::string_view parts[3];
    std::string_view rest = text.substr(eq + 1);
    for (int i = 0; i < 3; ++i) {
        const size_t colon = rest.find(':');
        // The first two parts need a colon after them and the last may have none: "1:2" stops at
        // the second part, "1:2:3:4" at the third.
        if ((i < 2) == (colon == std::string_view::npos)) return refuse(Code::kRangeExpected);
        parts[i] = i < 2 ? rest.substr(0, colon) : rest;
        rest = i < 2 ? rest.substr(colon + 1) : rest;
    }
    const char* names[3] = {"FROM", "TO", "STEP"};
    double numbers[3];
    for (int i = 0; i < 3; ++i) {
        const auto value = block::ReadPointNumber(parts[i]);
        if (!value)
            return refuse(Code::kRangeNotNumber,
                          {Message::Verbatim(names[i]), Message::Verbatim(std::string(parts[i]))});
        numbers[i] = *value;
    }
    const auto [from, to, step] = numbers;
    if (step == 0) return refuse(Code::kRangeZeroStep);
    // A negative quotient means STEP leads away from TO: 10:5:-1 gives 5 and passes, 10:5:1 gives
    // -5. FROM equal to TO gives 0 and one value.
    if ((to - from) / step < 0) return refuse(Code::kRangeStepAway);

    // The tolerance keeps TO itself when the steps do not add up exactly.
    const double steps = std::floor((to - from) / step + 1e-9);
    // Written as a negation so that NaN is refused too, and done before the cast to an integer
    // below.
    if (!(steps < static_cast<double>(kMostValuesPerRange)))
        return refuse(Code::kRangeTooMany, {Message::Verbatim(std::to_string(kMostValuesPerRange))});
    int decimals = 0;
    for (const std::string_view part : parts) {
        const int d = DecimalsOf(part);
        // One part with an exponent makes it -1 for good, which turns the rounding off.
        decimals = d < 0 || decimals < 0 ? -1 : std::max(decimals, d);
    }
    const double scale = decimals >= 0 && decimals <= 15 ? std::pow(10.0, decimals) : 0;

    range.values.clear();
    const auto count = static_cast<std::uint64_t>(steps) + 1;
    range.values.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        // Worked out from i each time, so rounding errors do not add up along the range.
        double value = from + static_cast<double>(i) * step;
        if (scale != 0) value = std::round(value * scale) / scale;
        if (value == 0) value = 0;  // no "-0"
        range.values.push_back({NumberText(value), value, {}});
    }
    return status::Status::Ok();
}

}  // namespace sweep
