#include "screens/NumberText.h"

#include <cmath>

namespace screens {

NumberText::NumberText(const QLocale& locale) : locale_(locale), grouped_(locale) {
    locale_.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    // The C locale, as POSIX has it, writes numbers without groups.
    grouped_.setNumberOptions(locale.language() == QLocale::C ? locale_.numberOptions()
                                                               : QLocale::RejectGroupSeparator);
    for (std::size_t d = 0; d < zeros_.size(); ++d) zeros_[d] = locale_.toString(0.0, 'f', static_cast<int>(d));
}

QString NumberText::Format(double value, int decimals) const {
    return Shown(locale_, value, decimals);
}

QString NumberText::Money(double value, int decimals) const {
    return Shown(grouped_, value, decimals);
}

QString NumberText::MoneyAsTyped(double value) const {
    if (!std::isfinite(value)) return QStringLiteral("-");
    return grouped_.toString(value == 0 ? 0.0 : value, 'f', QLocale::FloatingPointShortest);
}

QString NumberText::Shown(const QLocale& locale, double value, int decimals) const {
    if (!std::isfinite(value)) return QStringLiteral("-");
    // A tiny negative value rounds to a minus zero; show it as plain zero.
    // Decided on the unsigned text, as reading the signed one back fails in
    // locales whose minus sign Qt cannot read.
    if (std::signbit(value)) {
        const bool cached = decimals >= 0 && decimals < static_cast<int>(zeros_.size());
        const QString zero = cached ? zeros_[static_cast<std::size_t>(decimals)] : locale_.toString(0.0, 'f', decimals);
        // Grouping leaves a zero as it is.
        if (locale_.toString(-value, 'f', decimals) == zero) return zero;
    }
    return locale.toString(value, 'f', decimals);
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

std::optional<double> NumberText::ReadMoney(const QString& text) const {
    QString typed = text.trimmed();
    const QString group = grouped_.groupSeparator();
    if (group.size() != 1) return Read(typed);
    const QChar mark = group.front();
    // Spaces look alike; a planner types the one on the keyboard.
    if (mark.isSpace())
        for (QChar& c : typed)
            if (c.isSpace()) c = mark;
    qsizetype first = typed.indexOf(mark);
    if (first < 0) return Read(typed);
    const QString decimal = grouped_.decimalPoint();
    qsizetype end = decimal.isEmpty() ? -1 : typed.indexOf(decimal);
    if (end < 0) end = typed.size();
    if (first > end) return std::nullopt;
    qsizetype lead = 0;
    while (lead < first && typed[first - 1 - lead].isDigit()) ++lead;
    if (lead < 1 || lead > 3) return std::nullopt;
    QString plain = typed.left(first);
    qsizetype at = first;
    for (; at < end && typed[at] == mark; at += 4) {
        if (at + 4 > end) return std::nullopt;
        for (qsizetype d = at + 1; d < at + 4; ++d)
            if (!typed[d].isDigit()) return std::nullopt;
        plain += typed.mid(at + 1, 3);
    }
    if (at != end || typed.indexOf(mark, end) >= 0) return std::nullopt;
    return Read(plain + typed.mid(end));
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
