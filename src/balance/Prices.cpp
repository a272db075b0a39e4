/*
 * Turns typed prices into checked numbers and builds the refusals for those that fail. A setting
 * is split at its first equals sign, its key is looked up in kPriceRows, its number is read and
 * then held against that row's limits. CheckPrice can also be called by itself with a number
 * already read.
 */
#include "balance/Prices.h"

#include <charconv>
#include <cmath>

namespace balance {

namespace {

using status::Code;
using status::Message;

std::optional<double> ReadPointNumber(std::string_view text) {
    // from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so 12x and 1,5 are refused; from_chars also reads inf
    // and nan, which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The shortest text that reads back to value, as the files write numbers.
Message Number(double value) {
    char text[64];
    // Whole bounds in full: 1000000 reads better than 1e+06.
    const bool whole = value == std::floor(value) && std::fabs(value) < 1e15;
    const auto [end, error] = whole ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
                                    : std::to_chars(text, text + sizeof text, value);
    return Message::Verbatim(error == std::errc() ? std::string(text, end) : std::string("?"));
}

}  // namespace

bool Prices::Empty() const {
    for (const PriceRow& row : kPriceRows)
        if (this->*row.value) return false;
    return true;
}

const PriceRow* PriceRowOf(std::string_view key) {
    for (const PriceRow& row : kPriceRows)
        if (key == row.key) return &row;
    return nullptr;
}

status::Status CheckPrice(const PriceRow& row, double value, Message whose) {
    // This comes first because both range comparisons below are false for NaN, which would then
    // pass as within range.
    if (!std::isfinite(value)) return status::Status::Error(Code::kPriceNotFinite, {std::move(whose)});
    const bool outside = value < row.least || value > row.most;
    // A whole row gives one refusal for both failings: 2.5 years and 0 years each come back with
    // the limits 1 and 100.
    if (row.whole && (outside || value != std::floor(value)))
        return status::Status::Error(Code::kPriceNotWhole,
                                     {std::move(whose), Number(value), Number(row.least), Number(row.most)});
    if (outside)
        return status::Status::Error(Code::kPriceOutOfRange,
                                     {std::move(whose), Number(value), Number(row.least), Number(row.most)});
    return status::Status::Ok();
}

status::Status ParsePrice(std::string_view text, PriceSetting& setting) {
    const status::Refusals refuse(text);
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos) return refuse(Code::kPriceExpected);
    const std::string key(text.substr(0, eq));
    const PriceRow* row = PriceRowOf(key);
    if (!row) {
        std::string keys;
        for (const PriceRow& r : kPriceRows) keys += (keys.empty() ? "" : ", ") + std::string(r.key);
        return refuse(Code::kPriceNoKey, {Message::Verbatim(key), Message::Verbatim(keys)});
    }
    const std::string_view valueText = text.substr(eq + 1);
    const std::optional<double> value = ReadPointNumber(valueText);
    if (!value) return refuse(Code::kPriceNotNumber, {Message::Verbatim(std::string(valueText))});
    if (const status::Status checked = CheckPrice(*row, *value, Message::Verbatim(key)); !checked.ok())
        return refuse(Code::kPriceRefused, {checked.error()});
    // Written only after the checks have passed, so a refusal leaves the caller's setting as it
    // was.
    setting = {row, *value};
    return status::Status::Ok();
}

}  // namespace balance
