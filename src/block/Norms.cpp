/*
 * Keeps at most one target per figure and turns text into a key with its bounds. ParseNorm has
 * IsNormKey check the key before it reads the bounds, while Set and Find take any key and compare
 * it exactly. Replacing a target keeps its place in the list.
 */
#include "block/Norms.h"

#include <cmath>

#include "balance/Balance.h"
#include "block/DensityFigures.h"
#include "block/PointNumber.h"
#include "block/SummaryFigures.h"

namespace block {

void Norms::Set(const std::string& key, const Target& target) {
    for (Norm& norm : norms_)
        if (norm.key == key) {
            norm.target = target;
            return;
        }
    norms_.push_back({key, target});
}

// The pointer leads into norms_, so a later Set that appends can leave it dangling.
const Target* Norms::Find(std::string_view key) const {
    for (const Norm& norm : norms_)
        if (norm.key == key) return &norm.target;
    return nullptr;
}

bool IsNormKey(std::string_view key) {
    // Index 0 is a real figure; only -1 means not found.
    if (SummaryFigureIndex(key) >= 0) return true;
    for (const DensityFigure& f : kDensityFigures)
        if (key == f.key) return true;
    for (const balance::BalanceFigure& f : balance::kBalanceFigures)
        if (key == f.key) return true;
    return false;
}

status::Status ParseNorm(std::string_view text, Norm& norm) {
    using status::Code;
    using status::Message;
    const status::Refusals refuse(text);
    const size_t eq = text.find('=');
    // With "fsi=0.5:1.2", eq is 3 and colon 7, which leaves "0.5" and "1.2".
    const size_t colon = eq == std::string_view::npos ? eq : text.find(':', eq);
    if (colon == std::string_view::npos) return refuse(Code::kNormExpected);
    const std::string key(text.substr(0, eq));
    if (!IsNormKey(key)) return refuse(Code::kNormNoFigure, {Message::Verbatim(key)});
    const std::string_view minText = text.substr(eq + 1, colon - eq - 1);
    const std::string_view maxText = text.substr(colon + 1);
    if (minText.empty() && maxText.empty()) return refuse(Code::kNormNoBounds);
    Target target;
    // This tests whether a number was read, not its value, so a bound of 0 counts.
    if (!minText.empty() && !(target.min = ReadPointNumber(minText)))
        return refuse(Code::kNormMinNotNumber, {Message::Verbatim(std::string(minText))});
    if (!maxText.empty() && !(target.max = ReadPointNumber(maxText)))
        return refuse(Code::kNormMaxNotNumber, {Message::Verbatim(std::string(maxText))});
    if (target.min && target.max && *target.min > *target.max) return refuse(Code::kNormMinAboveMaxText);
    // Assigned only after every check, so a refusal leaves the caller's norm untouched.
    norm = {key, target};
    return status::Status::Ok();
}

}  // namespace block
