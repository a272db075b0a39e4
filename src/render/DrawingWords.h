#pragma once

#include <QString>
#include <QStringList>

#include "render/Sheet.h"

namespace render {

// The languages a drawing's texts can be written in: "en", the program's
// own texts, and "nl". Data files keep the program's texts in every one.
// The translation context of the lower layers' texts, the windows' and the
// drawings' alike.
inline constexpr char kTextsContext[] = "Texts";

inline const QStringList kDrawingLanguages = {QStringLiteral("en"), QStringLiteral("nl")};

// The words of a drawing in language, the windows' own: each text drawn
// as the windows' translations of the lower layers' texts have it. A text
// without a translation, and every text in English or an unknown
// language, stays as the program has it.
SheetWords WordsIn(const QString& language);

// A text as words has it; a caption with its unit, "Land price (EUR/m2)",
// without a translation of its own, as its caption and unit each.
QString Worded(const SheetWords& words, const QString& text);

}  // namespace render
