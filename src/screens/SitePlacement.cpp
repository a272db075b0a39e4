/*
 * Turns a typed EPSG code into a coordinate system's name, and a placement into its display line.
 * Typed text passes ReadEpsgCode before the GIS module is asked; PlacementLine looks up its stored
 * code directly. A failed lookup comes back as a Message beside an empty name.
 */
#include "screens/SitePlacement.h"

#include <string>
#include <variant>

#include "gis/GisModule.h"

namespace screens {

std::variant<int, Message> ReadEpsgCode(const QString& text) {
    bool whole = false;
    const int code = text.trimmed().toInt(&whole);
    // toInt also clears whole on overflow, so 99999999999 is refused just like letters.
    if (!whole || code <= 0)
        return Message::Of(Code::kPlacementNotNumber, {Message::Text("EPSG code"), Verbatim(text)});
    return code;
}

SystemName SystemNamed(int epsg) {
    std::variant<std::string, Message> named = gis::plugin::CrsName(epsg);
    if (auto* problem = std::get_if<Message>(&named)) return {std::nullopt, std::move(*problem)};
    return {QString::fromStdString(std::get<std::string>(named)), Message()};
}

SystemName SystemNamed(const QString& epsgText) {
    // Name and problem both stay empty here, so a missing name alone does not mean a refusal.
    if (epsgText.trimmed().isEmpty()) return {};
    std::variant<int, Message> code = ReadEpsgCode(epsgText);
    if (auto* refused = std::get_if<Message>(&code)) return {std::nullopt, std::move(*refused)};
    return SystemNamed(std::get<int>(code));
}

Message PlacementLine(const std::optional<site::Placement>& placement, const NumberText& numbers) {
    if (!placement) return Message();
    // As Place on Site shows them, so the line and the dialog agree.
    QLocale locale = numbers.locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto number = [&locale](double v) {
        return Verbatim(locale.toString(v, 'g', QLocale::FloatingPointShortest));
    };
    const QString code = QString::number(placement->epsg);
    const SystemName system = SystemNamed(placement->epsg);
    // Without a usable name the line still appears, with the bare code, as in EPSG:28992; the
    // lookup's reason is dropped.
    const Message named = system.name && !system.name->isEmpty()
                              ? Message::Of(Code::kSystemNamed, {Verbatim(*system.name), Verbatim(code)})
                              : Verbatim(QStringLiteral("EPSG:") + code);
    return Message::Of(Code::kPlacedOnSite,
                       {named, number(placement->x), number(placement->y), number(placement->rotation)});
}

}  // namespace screens
