#pragma once

#include <array>

#include "balance/Prices.h"

namespace balance {

// What the balance reads of a block, in the units of the --json values.
struct Quantities {
    double lotSurface = 0;    // m2 of lots for sale (totalLotSurface)
    double blockSurface = 0;  // ha, with the half streets round it (totalSurface)
    double paved = 0;         // m2 (totalPaved)
    double green = 0;         // m2 (totalGreen)
    double parking = 0;       // spaces (totalParking)
    double houses = 0;        // (totalHouses)
};

// The land development balance; docs/land-balance.md defines each figure.
// NaN stands for "no value": a price it needs is unknown, or a divisor is 0.
struct Balance {
    double revenue;
    double acquisition;
    double preparation;
    double paving;
    double green;
    double parking;
    double utilities;
    double overheads;
    double costs;
    double balance;
    double perHouse;
    double perHectare;
    double breakEvenLotPrice;
    double npv;
};

// A cost kind whose price is unknown leaves the total unknown: a missing
// price must not pass for a price of 0.
Balance BalanceOf(const Quantities& quantities, const Prices& prices);

// One balance figure, as the block's table of figures reads it.
struct BalanceFigure {
    // Its name in JSON, in the sweep's columns and in a norm.
    const char* key;
    const char* caption;
    const char* unit;
    // Shown with this many decimals: whole euros, cents for a price.
    int decimals;
    double Balance::*value;
    // Whether the block window shows it on its balance line.
    bool shown;
};

// Appended to the block's figures in this order: a breakdown, revenue and
// costs by kind first.
inline constexpr auto kBalanceFigures = std::to_array<BalanceFigure>({
    {"landRevenue", "Revenue from lots", "EUR", 0, &Balance::revenue, true},
    {"costAcquisition", "Cost of acquisition", "EUR", 0, &Balance::acquisition, false},
    {"costPreparation", "Cost of preparing the land", "EUR", 0, &Balance::preparation, false},
    {"costPaving", "Cost of paving", "EUR", 0, &Balance::paving, false},
    {"costGreen", "Cost of public green", "EUR", 0, &Balance::green, false},
    {"costParking", "Cost of parking places", "EUR", 0, &Balance::parking, false},
    {"costUtilities", "Cost of utilities", "EUR", 0, &Balance::utilities, false},
    {"costOverheads", "Cost of overheads", "EUR", 0, &Balance::overheads, false},
    {"landCosts", "Costs in all", "EUR", 0, &Balance::costs, true},
    {"landBalance", "Land balance", "EUR", 0, &Balance::balance, true},
    {"balancePerHouse", "Balance per house", "EUR", 0, &Balance::perHouse, true},
    {"balancePerHectare", "Balance per hectare", "EUR/ha", 0, &Balance::perHectare, false},
    {"breakEvenLotPrice", "Break-even lot price", "EUR/m2", 2, &Balance::breakEvenLotPrice, true},
    {"landNpv", "Net present value", "EUR", 0, &Balance::npv, true},
});

}  // namespace balance
