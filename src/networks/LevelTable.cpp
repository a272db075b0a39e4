/*
 * Answers which of the numbers 1 to 30 are usable levels, and supplies each level's caption,
 * legend name and colour. FillLevelTable has to run before the name and colour lookups give more
 * than blanks; afterwards MarkBlack overrides single colours until the following fill restores
 * them. The lookups send a number outside 1 to 30 to entry 0, which neither the fill nor the mark
 * writes, so callers get a neutral value instead of an error.
 */
#include "networks/LevelTable.h"

#include <cmath>

namespace networks {

namespace {

// Indexed by level, not by the number in the text: entry 1 begins with "02" and entry 8 with "09",
// and only from entry 9 on do the two agree.
const std::array<std::string, kLevelCount + 1> kLevelNames = {
    "",
    "02Res.street(100m)",
    "03Nbh.road(300m)",
    "04Dist.road(1km)",
    "05Urb.highway(3km)",
    "06Loc.highway(10km)",
    "07Reg.highway(30km)",
    "08Met.higway(100km)",
    "09Nat.highway(300km)",
    "09Inhab. x10",
    "10",
    "11Ditch(100m)",
    "12Ditch(300m)",
    "13Course(1km)",
    "14Race(3km)",
    "15Brook|canal(10km)",
    "16River|canal(30km)",
    "17Nbh.park(100m)",
    "18Dist.park(300m)",
    "19Town park(1km)",
    "20Town landsc.(3km)",
    "21Island(100m)",
    "22Nbh.(300m)",
    "23District(1km)",
    "24Town(3km)",
    "25Conurb.(10km)",
    "26Region(30km)",
    "27Subnational(100km)",
    "28National(300km)",
    "29International(1000km)",
    "30Global(10 000km)",
};

const std::array<std::string, kLevelCount + 1> kInitialCaptions = {
    "",
    "02 Res. street (100m)",
    "03 Nbh.road (300m)",
    "04 Dist. road (1km)",
    "05 Ur. highway(3km)",
    "06 Loc.highway(10km)",
    "07 Reg.highw. (30km)",
    "08 Met. highw.(100km)",
    "09 Nat.highw. (300 km)",
    "09 Inhabitants x10",
    "10 Work places x10",
    "11 Ditch (100m)",
    "12 Ditch (300m)",
    "13 Course (1km)",
    "14 Race (3km)",
    "15 Brook (10km)",
    "16 River|Canal",
    "17 Nbh. green",
    "18 District green",
    "19 Town green",
    "20 Conurb. green",
    "21 Island functions",
    "22 Nbh. functions",
    "23 District functions",
    "24 Town functions",
    "25 Local functions",
    "26 Regional functions",
    "27 Subnat. functions",
    "28 National functions",
    "29 International",
    "30 Global",
};

// Rounds to the nearest whole number, ties to even (the default rounding
// mode), as the table's colour steps are specified.
int RoundComponent(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

bool IsLevel(int n) {
    return n >= 1 && n <= kLevelCount;
}

bool IsActiveLevel(int n) {
    return (n >= 1 && n <= 8) || (n >= 11 && n <= 16);
}

bool IsRowHidden(int n) {
    return IsLevel(n) && !IsActiveLevel(n);
}

bool HasSideButtons(int n) {
    // Level 1 is the fixed origin of the offsets, so it has no side to choose. The model also uses
    // this test to decide which rows accept factors.
    return IsActiveLevel(n) && n != 1;
}

bool HasNotInstalledTooltip(int n) {
    return n == 9 || n == 16 || (n >= 17 && n <= kLevelCount);
}

const std::string& InitialCaption(int n) {
    return kInitialCaptions[IsLevel(n) ? n : 0];
}

void LevelTable::FillLevelTable() {
    const double colourStep = 255.0 / 11.0;
    for (int n = 1; n <= kLevelCount; ++n) names_[n] = kLevelNames[n];

    colours_[1] = canvas::RGB(110, 110, 110);
    // Roads (and rows 9 and 10): each green starts from the rounded green of
    // the level before, so rounding errors do not accumulate differently.
    int green = RoundComponent(255.0 - 2.0 * colourStep);
    colours_[2] = canvas::RGB(255, green, green);
    for (int n = 3; n <= 10; ++n) {
        // With a step of 23.18, level 2 gets 255 - 46.36 = 208.64, so 209; level 3 gets 209 -
        // 23.18 = 185.82, so 186; level 10 ends at 25, still a valid component.
        green = RoundComponent(green - colourStep);
        colours_[n] = canvas::RGB(255, green, green);
    }
    for (int n = 11; n <= 16; ++n) {
        // Falls from 200 at level 11 to 75 at level 16, so larger waters are a deeper blue.
        const int component = 200 - 25 * (n - 11);
        colours_[n] = canvas::RGB(component, component, 255);
    }
    for (int n = 17; n <= 20; ++n) {
        const int component = 200 - 25 * (n - 17);
        colours_[n] = canvas::RGB(component, 255, component);
    }
    for (int n = 21; n <= 30; ++n) {
        // Falls from 255 at level 21 to 210 at level 30.
        const int component = 255 - 5 * (n - 21);
        colours_[n] = canvas::RGB(component, component, 0);
    }
}

const std::string& LevelTable::LevelName(int n) const {
    return names_[IsLevel(n) ? n : 0];
}

canvas::Colour LevelTable::LevelColour(int n) const {
    return colours_[IsLevel(n) ? n : 0];
}

void LevelTable::MarkBlack(int n) {
    // The name stays. Without a fill in between, an earlier mark would remain black too.
    if (IsLevel(n)) colours_[n] = canvas::kBlack;
}

}  // namespace networks
