/*
 * Feeds typed texts to checks::CheckTypedText, first from the seed corpus and then from a table of
 * border cases packed by Input() into the same byte form. A check returns an empty optional when
 * all properties hold and a description of the fault otherwise. The last two tests turn this round
 * and give IsShownNumber and DrawingFault both good and bad material, to show that they can fail.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "ScreenChecks.h"
#include "TypedTextCheck.h"

namespace {

// Packs a case as the check reads it: byte 0 is an index into checks::kLocaleNames, byte 1 the way
// of typing, and the rest the text in UTF-8. Empty text leaves just the two leading bytes.
std::vector<std::uint8_t> Input(std::uint8_t locale, std::uint8_t how, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::vector<std::uint8_t> bytes{locale, how};
    bytes.insert(bytes.end(), utf8.begin(), utf8.end());
    return bytes;
}

TEST(TypedTextChecks, SeedCorpusHoldsEveryProperty) {
    ExpectEverySeedHolds(QStringLiteral("typed-text"), checks::CheckTypedText);
}

struct TypedCase {
    const char* locale;
    std::uint8_t how;  // byte 1 of the input: screen, double-click, cell
    QString text;
};

// Negative numbers in locales whose minus sign is two characters, sizes on
// and past the borders, and words that some readers take for numbers, on
// both screens.
TEST(TypedTextChecks, BorderTextsHoldEveryProperty) {
    // Taken from QLocale rather than written out, so the text holds the very sign that Qt uses for
    // that locale.
    const QString minusHe = QLocale(QStringLiteral("he_IL")).negativeSign();
    const QString minusFa = QLocale(QStringLiteral("fa_IR")).negativeSign();
    const TypedCase cases[] = {
        {"he_IL", 0x08, minusHe + "3.5"},
        {"he_IL", 0x09, minusHe + "3.5"},
        {"fa_IR", 0x0a, minusFa + "2"},
        {"ar_EG", 0x10, QString::fromUtf8("\u0663\u066b\u0665")},
        {"C", 0x10, "1e-307"},
        {"C", 0x10, "-1e-307"},
        {"C", 0x11, "1e-307"},
        {"C", 0x10, "0.000001"},
        {"C", 0x10, "0.0000009"},
        {"C", 0x10, "1e9"},
        {"C", 0x10, "1000000001"},
        {"C", 0x10, "inf"},
        {"C", 0x11, "nan"},
        {"C", 0x10, "1e400"},
        {"nl_NL", 0x10, "1.5"},
        {"nl_NL", 0x10, "-0,001"},
        {"C", 0x02, "-0.001"},
        {"C", 0x00, ""},
        {"C", 0x01, "   "},
    };
    for (const TypedCase& c : cases) {
        // Looks up the index that byte 0 needs. The search has no end test, so each locale named
        // in the table above must be in kLocaleNames.
        std::uint8_t locale = 0;
        while (std::string(checks::kLocaleNames[locale]) != c.locale) ++locale;
        const std::vector<std::uint8_t> input = Input(locale, c.how, c.text);
        const auto fault = checks::CheckTypedText(input.data(), input.size());
        // The message is only evaluated when the expectation fails, so *fault is never read from
        // an empty optional.
        EXPECT_FALSE(fault) << c.locale << " \"" << c.text.toStdString() << "\": " << *fault;
    }
}

// The checks themselves catch what they are there for.
TEST(TypedTextChecks, ShownNumbersAreFiniteRenderingsOrADash) {
    const screens::NumberText c(QLocale::c());
    const screens::NumberText dutch(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // Up to three decimals are accepted, so "1.250" passes and "0.5000" does not. A lone dash
    // counts as shown, but a negative zero such as "-0.00" is a fault.
    for (const char* shown : {"-", "0.00", "12", "-3.50", "1.250"}) EXPECT_TRUE(checks::IsShownNumber(c, shown));
    for (const char* shown : {"inf", "nan", "-inf", "", "1e5", "1.5.", "0.5000", "12,50", "-0.00"})
        EXPECT_FALSE(checks::IsShownNumber(c, shown)) << shown;
    // The decimal sign must be the locale's own: the comma refused for C above is right in Dutch,
    // and the point is wrong there.
    EXPECT_TRUE(checks::IsShownNumber(dutch, "12,50"));
    EXPECT_FALSE(checks::IsShownNumber(dutch, "12.50"));
}

TEST(TypedTextChecks, DrawingFaultsAreCaught) {
    canvas::Canvas fine;
    fine.Line(0, 0, 10, 10);
    fine.Print("12.5");
    // The line and the text are one shape each. A bound of 2 is therefore just met, and a bound of
    // 1 is exceeded by one.
    EXPECT_FALSE(checks::DrawingFault(fine, 2));
    EXPECT_TRUE(checks::DrawingFault(fine, 1)) << "more shapes than the bound";

    canvas::Canvas notANumber;
    // One shape is far below the bound of 10, so the fault can only come from the NaN coordinate.
    notANumber.Line(0, std::numeric_limits<double>::quiet_NaN(), 1, 1);
    EXPECT_TRUE(checks::DrawingFault(notANumber, 10));

    canvas::Canvas infText;
    infText.Print("inf");
    EXPECT_TRUE(checks::DrawingFault(infText, 10));
}

}  // namespace
