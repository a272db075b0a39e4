/*
 * Makes a lookup function for a language's texts and applies it to whole texts or to a caption and
 * its unit.
 */
#include "render/DrawingWords.h"

#include <QTranslator>
#include <memory>

namespace render {

SheetWords WordsIn(const QString& language) {
    if (language == QLatin1String("en") || !kDrawingLanguages.contains(language)) return {};
    auto translations = std::make_shared<QTranslator>();
    if (!translations->load(QStringLiteral(":/i18n/gridvale_%1.qm").arg(language))) return {};
    // The captured shared pointer keeps the translator alive as long as a copy of this function
    // exists.
    return [translations](const std::string& text) {
        const QString shown = translations->translate(kTextsContext, text.c_str());
        return shown.isEmpty() ? text : shown.toStdString();
    };
}

QString Worded(const SheetWords& words, const QString& text) {
    if (!words) return text;
    const std::string own = text.toStdString();
    const std::string whole = words(own);
    if (whole != own) return QString::fromStdString(whole);
    const qsizetype open = text.lastIndexOf(QLatin1String(" ("));
    if (open <= 0 || !text.endsWith(QLatin1Char(')'))) return text;
    const QString caption = text.left(open);
    // In "Land price (EUR/m2)" open is 10 and the size 19, so the unit is the 6 characters from 12
    // on, without brackets.
    const QString unit = text.mid(open + 2, text.size() - open - 3);
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(words(caption.toStdString())),
                                         QString::fromStdString(words(unit.toStdString())));
}

}  // namespace render
