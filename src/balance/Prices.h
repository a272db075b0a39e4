#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "status/Status.h"

namespace balance {

// The unit prices a design may hold; an empty one is unknown, never 0.
// Money is in euros, as the units say.
struct Prices {
    std::optional<double> lotPrice;        // sale, per m2 of lot for sale
    std::optional<double> acquisition;     // per m2 of the block with its half streets
    std::optional<double> preparation;     // preparing the land, per m2 of the block
    std::optional<double> paving;          // per m2 paved
    std::optional<double> green;           // per m2 of common green
    std::optional<double> parkingPlace;    // per parking space
    std::optional<double> sewerPerHouse;   // sewer connection, per house
    std::optional<double> cablesPerHouse;  // cables and pipes, per house
    std::optional<double> overheads;       // % of the works
    std::optional<double> discountRate;    // % a year
    std::optional<double> worksYears;      // whole years, from 1
    std::optional<double> salesYears;      // whole years, from 1

    bool Empty() const;
    friend bool operator==(const Prices&, const Prices&) = default;
};

// One price as everything that reads, writes or shows it needs it.
struct PriceRow {
    // Its name on the command line and in a design file.
    const char* key;
    // How the windows name it, and its unit.
    const char* caption;
    const char* unit;
    std::optional<double> Prices::*value;
    // The values that make sense; past them a price is refused.
    double least;
    double most;
    // Years come whole.
    bool whole;
};

// In the order the dialog, the file and the documentation list them.
inline constexpr std::array kPriceRows = std::to_array<PriceRow>({
    {"lotPrice", "Sale price of lots", "EUR/m2 lot", &Prices::lotPrice, 0, 1e6, false},
    {"acquisition", "Land acquisition", "EUR/m2 block", &Prices::acquisition, 0, 1e6, false},
    {"preparation", "Preparing the land", "EUR/m2 block", &Prices::preparation, 0, 1e6, false},
    {"paving", "Paving", "EUR/m2 paved", &Prices::paving, 0, 1e6, false},
    {"green", "Public green", "EUR/m2 green", &Prices::green, 0, 1e6, false},
    {"parkingPlace", "Parking place", "EUR each", &Prices::parkingPlace, 0, 1e7, false},
    {"sewerPerHouse", "Sewer", "EUR/house", &Prices::sewerPerHouse, 0, 1e7, false},
    {"cablesPerHouse", "Cables and pipes", "EUR/house", &Prices::cablesPerHouse, 0, 1e7, false},
    {"overheads", "Overheads", "% of works", &Prices::overheads, 0, 100, false},
    {"discountRate", "Discount rate", "%/year", &Prices::discountRate, -50, 100, false},
    {"worksYears", "Years of works", "years", &Prices::worksYears, 1, 100, true},
    {"salesYears", "Years of sales", "years", &Prices::salesYears, 1, 100, true},
});

// The row of that key, or nullptr.
const PriceRow* PriceRowOf(std::string_view key);

// Whether value may stand for the row's price; when not, the refusal says
// why, naming the price by whose (its key or caption, as the caller names it).
status::Status CheckPrice(const PriceRow& row, double value, status::Message whose);

// Reads "KEY=VALUE" with a point as decimal separator, as --price takes it.
struct PriceSetting {
    const PriceRow* row = nullptr;
    double value = 0;
};
status::Status ParsePrice(std::string_view text, PriceSetting& setting);

}  // namespace balance
