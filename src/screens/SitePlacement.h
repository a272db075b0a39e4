#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "screens/NumberText.h"
#include "screens/Status.h"
#include "site/Placement.h"

namespace screens {

// The EPSG code as Place on Site takes it typed: a whole number above 0,
// blanks around it ignored; any other text is refused, with why.
std::variant<int, Message> ReadEpsgCode(const QString& text);

// A system's name, or why there is none to place a plan in.
struct SystemName {
    // As PROJ has it, e.g. "Amersfoort / RD New".
    std::optional<QString> name;
    // Why there is no name: PROJ does not know the code, the system is not
    // projected, the GIS module cannot be opened. Empty with a name.
    Message problem;
};

// Asks PROJ, through the GIS module, which it opens.
SystemName SystemNamed(int epsg);
// The code as typed into Place on Site: an empty text names nothing and
// has no problem; a text that is no code is refused as placing refuses it.
SystemName SystemNamed(const QString& epsgText);

// The block screen's line on where its plan lies: the system by name and
// code, the reference point and the rotation, the numbers in the screen's
// locale; an empty message when the plan is not placed.
Message PlacementLine(const std::optional<site::Placement>& placement, const NumberText& numbers);

}  // namespace screens
