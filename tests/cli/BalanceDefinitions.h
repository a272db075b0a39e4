/*
 * Works out the land balance from printed quantities and a set of prices, and compares the
 * program's figures with the result. BalanceByDefinition gives each figure under its JSON key,
 * with NaN for one that has no value, and MatchesDefinition checks one printed value against one
 * such entry. The scale kept with each value sets how much rounding the comparison allows.
 */
#pragma once

#include <QJsonObject>
#include <QString>
#include <cmath>
#include <map>
#include <string>

#include "balance/Prices.h"

// The balance figures as docs/land-balance.md defines them, worked out again
// from the quantities `--json` prints, apart from the program's own code.
// Each comes with the size of the amounts it is made of, so a comparison can
// allow for rounding relative to them.
struct Expected {
    double value;
    double scale;
};

inline std::map<std::string, Expected> BalanceByDefinition(const QJsonObject& values, const balance::Prices& p) {
    // NaN passes through all the sums and products below, so a missing quantity or price empties
    // just the figures that depend on it.
    const double none = std::nan("");
    auto q = [&](const char* key) { return values[key].isDouble() ? values[key].toDouble() : none; };
    auto price = [&](const std::optional<double>& x) { return x ? *x : none; };
    const double lots = q("totalLotSurface"), surface = q("totalSurface"), paved = q("totalPaved"),
                 green = q("totalGreen"), parking = q("totalParking"), houses = q("totalHouses");
    std::map<std::string, Expected> e;
    const double revenue = lots * price(p.lotPrice);
    // The surface is in hectares and the price per square metre, hence the 10000.
    const double acquisition = 10000 * surface * price(p.acquisition);
    const double preparation = 10000 * surface * price(p.preparation);
    const double paving = paved * price(p.paving);
    const double greenCost = green * price(p.green);
    const double parkingCost = parking * price(p.parkingPlace);
    const double utilities = houses * (price(p.sewerPerHouse) + price(p.cablesPerHouse));
    const double works = preparation + paving + greenCost + parkingCost + utilities;
    const double worksScale = std::fabs(preparation) + std::fabs(paving) + std::fabs(greenCost) +
                              std::fabs(parkingCost) + std::fabs(utilities);
    const double overheads = works * price(p.overheads) / 100;
    const double costs = acquisition + works + overheads;
    // Adds up sizes without their signs, so amounts that cancel still count in full: works of 100
    // with overheads of 10 percent count for 110.
    const double costScale = std::fabs(acquisition) + worksScale * (1 + std::fabs(price(p.overheads)) / 100);
    const double balanceValue = revenue - costs;
    const double scale = std::fabs(revenue) + costScale;
    e["landRevenue"] = {revenue, std::fabs(revenue)};
    e["costAcquisition"] = {acquisition, std::fabs(acquisition)};
    e["costPreparation"] = {preparation, std::fabs(preparation)};
    e["costPaving"] = {paving, std::fabs(paving)};
    e["costGreen"] = {greenCost, std::fabs(greenCost)};
    e["costParking"] = {parkingCost, std::fabs(parkingCost)};
    e["costUtilities"] = {utilities, std::fabs(utilities)};
    e["costOverheads"] = {overheads, std::fabs(overheads)};
    e["landCosts"] = {costs, costScale};
    e["landBalance"] = {balanceValue, scale};
    // With no houses the scale is no finite number either, but a NaN value is settled before the
    // scale is used.
    e["balancePerHouse"] = {houses != 0 ? balanceValue / houses : none, std::fabs(scale / houses)};
    e["balancePerHectare"] = {surface != 0 ? balanceValue / surface : none, std::fabs(scale / surface)};
    e["breakEvenLotPrice"] = {lots != 0 ? costs / lots : none, std::fabs(costScale / lots)};
    double npv = none;
    if (p.discountRate && p.worksYears && p.salesYears) {
        const double v = 1 / (1 + *p.discountRate / 100);
        const int w = static_cast<int>(*p.worksYears), s = static_cast<int>(*p.salesYears);
        npv = -acquisition;
        // Works and overheads fall in equal parts in years 0 to w - 1, and revenue in years w + 1
        // to w + s. With w = 2 and s = 3 that is costs in years 0 and 1 and sales in 3, 4 and 5.
        for (int t = 0; t < w; ++t) npv -= (costs - acquisition) / w * std::pow(v, t);
        for (int t = w + 1; t <= w + s; ++t) npv += revenue / s * std::pow(v, t);
        // Discounting at a negative rate makes later amounts larger.
        const double largest = std::max(1.0, std::pow(v, w + s));
        e["landNpv"] = {npv, scale * largest};
    } else {
        e["landNpv"] = {none, 0};
    }
    return e;
}

// Whether the program's figure (null for no value) is the definition's.
inline bool MatchesDefinition(const QJsonValue& shown, const Expected& expected) {
    // An infinite result counts as no value too, so the program has to print null for it.
    if (!std::isfinite(expected.value)) return shown.isNull();
    if (!shown.isDouble()) return false;
    // The fixed 1e-9 leaves some room when the scale is 0; a scale of a million allows about
    // 0.001.
    return std::fabs(shown.toDouble() - expected.value) <= 1e-9 * expected.scale + 1e-9;
}
