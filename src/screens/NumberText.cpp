#include "screens/NumberText.h"

#include <cmath>

namespace screens {

NumberText::NumberText(const QLocale& locale) : locale_(locale) {
    locale_.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
}

QString NumberText::Format(double value, int decimals) const {
    if (!std::isfinite(value)) return QStringLiteral("-");
    QString text = locale_.toString(value, 'f', decimals);
    // A tiny negative value rounds to a minus zero; show it as plain zero.
    if (std::signbit(value) && locale_.toDouble(text) == 0.0) text = locale_.toString(0.0, 'f', decimals);
    return text;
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
    bool ok = false;
    const double value = locale_.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

Status NumberText::ReadCell(const QString& cellName, const QString& text, double& value) const {
    const std::optional<double> read = Read(text);
    if (read && std::fabs(*read) <= kLargestAccepted) {
        value = *read;
        return Status::Ok();
    }
    const QString why =
        read ? QStringLiteral("is too large; values up to 1000000000 are accepted") : QStringLiteral("is not a number");
    return Status::Error(QStringLiteral("%1: \"%2\" %3. Nothing was changed.").arg(cellName, text, why).toStdString());
}

}  // namespace screens
