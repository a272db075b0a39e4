#pragma once

#include <cmath>
#include <limits>
#include <random>

#include "balance/Prices.h"

// Prices as a planner or a slip might give them: some unknown, the rest
// anywhere in what the program accepts, its borders and the smallest
// numbers above them included.
inline balance::Prices RandomPrices(std::mt19937_64& random) {
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    balance::Prices prices;
    for (const balance::PriceRow& row : balance::kPriceRows) {
        if (chance(0.15)) continue;
        double value = 0;
        if (row.whole) {
            value = static_cast<double>(
                std::uniform_int_distribution<int>(static_cast<int>(row.least), static_cast<int>(row.most))(random));
        } else {
            switch (std::uniform_int_distribution<int>(0, 7)(random)) {
                case 0: value = row.least; break;
                case 1: value = row.most; break;
                case 2: value = std::nextafter(row.least, row.most); break;
                case 3: value = std::nextafter(row.most, row.least); break;
                case 4: value = row.least + std::numeric_limits<double>::denorm_min(); break;
                default: {
                    // Spread over the magnitudes, as prices are.
                    const double top = std::log10(row.most);
                    value = std::pow(10.0, std::uniform_real_distribution<double>(-3, top)(random));
                    if (row.least < 0 && chance(0.3)) value = -std::fmod(value, -row.least);
                }
            }
        }
        prices.*row.value = value;
    }
    return prices;
}
