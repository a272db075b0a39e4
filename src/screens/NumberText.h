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
    // Money: as Format, with the locale's thousands separators
    // ("1.218.000" in Dutch; none in the C locale). Cells and the summary's figures keep their
    // fixed patterns without them.
    QString Money(double value, int decimals) const;
    // A price as the Prices dialog shows it for typing: grouped, with as
    // many decimals as the value needs to be read back exactly.
    QString MoneyAsTyped(double value) const;

    // The number a typed text stands for, or nothing when the text is not a
    // finite number in the locale. Group separators are refused, so that a
    // decimal point typed in a decimal-comma locale is never read as a
    // thousands mark. Surrounding blanks are ignored.
    std::optional<double> Read(const QString& text) const;
    // As Read, and also with the locale's group separator where it cannot
    // be misread: only in the whole part, after one to three digits, and
    // each followed by exactly three digits. So in Dutch "1.500" is one
    // thousand five hundred and "1.500,25" has cents, while "1.5" and
    // "1.50" are refused rather than guessed at. Where the separator is a
    // space, a typed space or no-break space counts as one.
    std::optional<double> ReadMoney(const QString& text) const;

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
    QString Shown(const QLocale& locale, double value, int decimals) const;

    QLocale locale_;
    // The same locale with its group separator, for money.
    QLocale grouped_;
    // Zero with 0 to 6 decimals, which Format compares against for every
    // negative value.
    std::array<QString, 7> zeros_;
};

}  // namespace screens
