#include "screens/NumberText.h"

#include <cmath>

namespace screens {

NumberText::NumberText(const QLocale& locale) : locale_(locale) {
    locale_.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    for (std::size_t d = 0; d < zeros_.size(); ++d) zeros_[d] = locale_.toString(0.0, 'f', static_cast<int>(d));
}

QString NumberText::Format(double value, int decimals) const {
    if (!std::isfinite(value)) return QStringLiteral("-");
    // A tiny negative value rounds to a minus zero; show it as plain zero.
    // Decided on the unsigned text, as reading the signed one back fails in
    // locales whose minus sign Qt cannot read.
    if (std::signbit(value)) {
        const bool cached = decimals >= 0 && decimals < static_cast<int>(zeros_.size());
        const QString zero = cached ? zeros_[static_cast<std::size_t>(decimals)] : locale_.toString(0.0, 'f', decimals);
        if (locale_.toString(-value, 'f', decimals) == zero) return zero;
    }
    return locale_.toString(value, 'f', decimals);
}

QString NumberText::Fixed2(double value) const {
    return Format(value, 2);
}
QString NumberText::Whole(double value) const {
    return Format(value, 0);
}
QString NumberText::Fixed3(double value) const {
    return Format(value, 3);
}

std::optional<double> NumberText::Read(const QString& text) const {
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = locale_.toDouble(trimmed, &ok);
    if (!ok) {
        // Some locales write the minus sign as a direction mark with a dash
        // or U+2212, which QLocale shows but does not read back: read the
        // digits after it and negate them.
        const QString minus = locale_.negativeSign();
        if (minus.isEmpty() || !trimmed.startsWith(minus)) return std::nullopt;
        const QString digits = trimmed.mid(minus.size());
        if (digits.isEmpty() || !(digits.front().isDigit() || digits.startsWith(locale_.decimalPoint())))
            return std::nullopt;
        value = -locale_.toDouble(digits, &ok);
        if (!ok) return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

Status NumberText::ReadCell(const QString& cellName, const QString& text, double& value) const {
    return ReadCell(Verbatim(cellName), text, value);
}

Status NumberText::ReadCell(const Message& cell, const QString& text, double& value) const {
    const std::optional<double> read = Read(text);
    const double size = read ? std::fabs(*read) : 0;
    if (read && size <= kLargestAccepted && (size >= kSmallestAccepted || size == 0)) {
        value = *read;
        return Status::Ok();
    }
    const Message why = !read ? Message::Text("is not a number")
                        : size > kLargestAccepted
                            ? Message::Text("is too large; values up to 1000000000 are accepted")
                            // In the locale's digits, so it can be typed as shown.
                            : Message::Of(Code::kTooSmall, {Verbatim(Format(kSmallestAccepted, 6))});
    return Status::Error(Code::kCellRefused, {cell, Verbatim(text), why});
}

}  // namespace screens
