/*
 * Carries points from the plan's local metres to a coordinate system, and reads from text the
 * placement that says how. Place and GridNorth share TurnOf, so the north direction fits the
 * placed points. ParsePlacement converts the text first and then applies PlacementProblem's limits
 * to the result.
 */
#include "site/Placement.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace site {

using status::Code;
using status::Message;

namespace {

struct Turn {
    double cosine;
    double sine;
};

// The cosine of 90 degrees comes out near 6e-17 because pi is rounded; anything under 1e-15
// becomes 0.
Turn TurnOf(const Placement& placement) {
    const double turn = placement.rotation * std::numbers::pi / 180;
    const double c = std::cos(turn), s = std::sin(turn);
    // Exact quarter turns stay exact, so a rotated grid stays on its lines.
    return {std::fabs(c) < 1e-15 ? 0 : c, std::fabs(s) < 1e-15 ? 0 : s};
}

}  // namespace

// At 90 degrees with metresPerUnit 0.5, local (10, 0) lands at (0, 20) from the placement's x, y.
// metresPerUnit must not be 0.
Point Place(const Placement& placement, Point local, double metresPerUnit) {
    const auto [cosine, sine] = TurnOf(placement);
    const double x = (local.x * cosine - local.y * sine) / metresPerUnit;
    const double y = (local.x * sine + local.y * cosine) / metresPerUnit;
    return {placement.x + x, placement.y + y};
}

// At 90 degrees this is (1, 0), the plan's east, which Place turns to (0, 1).
Point GridNorth(const Placement& placement) {
    // Place's turn undone on the system's (0, 1).
    const auto [cosine, sine] = TurnOf(placement);
    return {sine, cosine};
}

// Reports the first failing number only, in the order x, y, rotation. The limits themselves pass,
// so 360 and -360 are accepted.
std::optional<Message> PlacementProblem(const Placement& p) {
    const auto limit = [](double v, double largest) { return std::isfinite(v) && std::fabs(v) <= largest; };
    const auto beyond = [](const char* what, double largest) {
        return Message::Of(Code::kPlacementBeyond,
                           {Message::Text(what), Message::Verbatim(std::to_string(static_cast<long long>(largest)))});
    };
    if (!limit(p.x, kLargestCoordinate)) return beyond("x", kLargestCoordinate);
    if (!limit(p.y, kLargestCoordinate)) return beyond("y", kLargestCoordinate);
    if (!limit(p.rotation, kLargestRotation)) return beyond("rotation", kLargestRotation);
    return std::nullopt;
}

namespace {

// std::from_chars takes a minus but no plus, so a leading plus is dropped first. The text must be
// used up to its end, which refuses 1.5m; inf and nan do parse, and the finite test refuses them.
std::optional<double> Number(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::variant<Placement, Message> ParsePlacement(std::string_view text) {
    const Message expected = Message::Of(Code::kPlacementExpected, {Message::Verbatim(std::string(text))});
    std::vector<std::string_view> fields;
    // Empty fields are kept, so "EPSG:28992,1,2," has four fields and fails on its empty rotation.
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    constexpr std::string_view kPrefix = "EPSG:";
    if (fields.size() < 3 || fields.size() > 4 || !fields[0].starts_with(kPrefix)) return expected;
    const std::string_view code = fields[0].substr(kPrefix.size());
    int epsg = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), epsg);
    if (code.empty() || error != std::errc() || end != code.data() + code.size() || epsg <= 0) return expected;

    Placement p;
    p.epsg = epsg;
    const char* names[] = {"x", "y", "rotation"};
    double* targets[] = {&p.x, &p.y, &p.rotation};
    // Field 0 was the code, so field i belongs to entry i - 1. With three fields the rotation
    // stays 0.
    for (size_t i = 1; i < fields.size(); ++i) {
        const std::optional<double> value = Number(fields[i]);
        if (!value)
            return Message::Of(Code::kPlacementNotNumber,
                               {Message::Text(names[i - 1]), Message::Verbatim(std::string(fields[i]))});
        *targets[i - 1] = *value;
    }
    if (std::optional<Message> problem = PlacementProblem(p)) return *problem;
    return p;
}

}  // namespace site
