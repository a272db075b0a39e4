/*
 * Turns quantities and prices into the balance, from the cost kinds to the totals, the ratios and
 * last the net present value. An unknown price or a zero divisor becomes NaN, which spreads by
 * itself through each sum that uses it, so the totals need no tests of their own.
 */
#include "balance/Balance.h"

#include <cmath>
#include <limits>

namespace balance {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Tests whether there is a price, not its value: a price of 0 gives an amount of 0.
double Times(double quantity, const std::optional<double>& price) {
    return price ? quantity * *price : kNone;
}

double Over(double amount, double divisor) {
    return divisor != 0 ? amount / divisor : kNone;
}

}  // namespace

Balance BalanceOf(const Quantities& q, const Prices& p) {
    Balance b;
    const double blockM2 = 10000 * q.blockSurface;
    b.revenue = Times(q.lotSurface, p.lotPrice);
    b.acquisition = Times(blockM2, p.acquisition);
    b.preparation = Times(blockM2, p.preparation);
    b.paving = Times(q.paved, p.paving);
    b.green = Times(q.green, p.green);
    b.parking = Times(q.parking, p.parkingPlace);
    b.utilities = p.sewerPerHouse && p.cablesPerHouse ? q.houses * (*p.sewerPerHouse + *p.cablesPerHouse) : kNone;
    const double works = b.preparation + b.paving + b.green + b.parking + b.utilities;
    // A percentage of the works alone, without the acquisition: works of 200000 at 10 give 20000.
    b.overheads = p.overheads ? works * *p.overheads / 100 : kNone;
    b.costs = b.acquisition + works + b.overheads;
    b.balance = b.revenue - b.costs;
    b.perHouse = Over(b.balance, q.houses);
    b.perHectare = Over(b.balance, q.blockSurface);
    b.breakEvenLotPrice = Over(b.costs, q.lotSurface);

    b.npv = kNone;
    if (p.discountRate && p.worksYears && p.salesYears && std::isfinite(b.balance)) {
        // Works costs at the start of each works year (t = 0 .. W-1), sales
        // at the end of each sales year after the works (t = W+1 .. W+S).
        const double growth = 1 + *p.discountRate / 100;
        // The cast drops any fraction, so 2.7 years count as 2.
        const int worksYears = static_cast<int>(*p.worksYears);
        const int salesYears = static_cast<int>(*p.salesYears);
        const double worksCosts = b.costs - b.acquisition;
        double npv = -b.acquisition;
        // For 2 works years and 1 sales year at 5 percent, half the works costs count in full,
        // half are divided by 1.05, and the revenue by 1.05 cubed.
        for (int t = 0; t < worksYears; ++t) npv -= worksCosts / worksYears / std::pow(growth, t);
        for (int k = 1; k <= salesYears; ++k) npv += b.revenue / salesYears / std::pow(growth, worksYears + k);
        b.npv = npv;
    }
    return b;
}

}  // namespace balance
