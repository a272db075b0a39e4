#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <optional>

#include "screens/Status.h"

namespace screens {

// Number text in the user's locale, shared by the windows, the command line
// and the report: the fixed patterns with no group separator, and reading
// a typed text back.
class NumberText {
public:
    explicit NumberText(const QLocale& locale = QLocale());

    // "###0.00": two decimals, at least one digit before the separator.
    QString Fixed2(double value) const;
    // "###0" and "#0": a whole number.
    QString Whole(double value) const;
    // "#####0.000".
    QString Fixed3(double value) const;
    // A value with the given number of decimals; a value that is not finite
    // gives the text "-" rather than "inf" or "nan".
    QString Format(double value, int decimals) const;

    // The number a typed text stands for, or nothing when the text is not a
    // finite number in the locale. Group separators are refused, so that a
    // decimal point typed in a decimal-comma locale is never read as a
    // thousands mark. Surrounding blanks are ignored.
    std::optional<double> Read(const QString& text) const;

    // A value typed into a grid cell: 0 or a finite number of 1e-6 to 1e9 in
    // magnitude, beyond which no length, count or surface is plausible and
    // the arithmetic would lose its meaning. A refusal names the cell and
    // the text.
    Status ReadCell(const Message& cell, const QString& text, double& value) const;
    Status ReadCell(const QString& cellName, const QString& text, double& value) const;

    // Beyond this magnitude no length, count or surface is plausible.
    static constexpr double kLargestAccepted = 1e9;
    // Smaller sizes are no plausible length, and dividing by them overflows.
    static constexpr double kSmallestAccepted = 1e-6;

    const QLocale& locale() const { return locale_; }

private:
    QLocale locale_;
    // Zero with 0 to 6 decimals, which Format compares against for every
    // negative value.
    std::array<QString, 7> zeros_;
};

}  // namespace screens
