/*
 * Checks the road between numbers and text in both directions: formatting with a locale's signs,
 * reading typed text, and the stricter reading for cells. Two tables hold exact texts for a few
 * locales, and a sweep over Qt's locales then formats values, reads them back and compares. The
 * cell test adds limits on magnitude, the wording of refusals and the rule that a refused text
 * leaves the caller's value alone.
 */
#include "screens/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using screens::NumberText;

namespace {

const QLocale kC = QLocale::c();
const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);
const QLocale kHebrew(QLocale::Hebrew, QLocale::Israel);
const QLocale kPersian(QLocale::Persian, QLocale::Iran);

struct FormatCase {
    // Points at the constants above, which outlive the tables.
    const QLocale* locale;
    double value;
    const char* fixed2;
    const char* whole;
    const char* fixed3;
};

TEST(NumberText, Patterns) {
    const double inf = std::numeric_limits<double>::infinity();
    // Rounding comes before the sign is decided, separately for each pattern: -0.001 loses its
    // minus with two decimals, where it rounds to zero, but keeps it with three. Infinities and
    // NaN share one dash, since a cell has no number to show for them.
    const FormatCase cases[] = {
        {&kC, 1234567.891, "1234567.89", "1234568", "1234567.891"},  // no thousands separator
        {&kDutch, 1234567.891, "1234567,89", "1234568", "1234567,891"},
        {&kC, 0.4, "0.40", "0", "0.400"},  // a digit before the separator
        {&kDutch, 0.4, "0,40", "0", "0,400"},
        {&kC, -2.4, "-2.40", "-2", "-2.400"},
        {&kC, -0.001, "0.00", "0", "-0.001"},  // no minus zero
        {&kC, inf, "-", "-", "-"},             // never "inf" or "nan"
        {&kC, std::numeric_limits<double>::quiet_NaN(), "-", "-", "-"},
    };
    for (const auto& c : cases) {
        const screens::NumberText numbers(*c.locale);
        EXPECT_EQ(numbers.Fixed2(c.value).toStdString(), c.fixed2) << c.value;
        EXPECT_EQ(numbers.Whole(c.value).toStdString(), c.whole) << c.value;
        EXPECT_EQ(numbers.Fixed3(c.value).toStdString(), c.fixed3) << c.value;
    }
}

struct ReadCase {
    const QLocale* locale;
    const char* text;
    std::optional<double> value;
};

TEST(NumberText, ReadsOnlyFiniteNumbersOfTheLocale) {
    // Blanks around a number are ignored, but the rest of the text must be one finite number, so
    // 1e999 is refused because it overflows a double. A sign may occur once, in the locale's form
    // or as plain ASCII. The Persian row is that locale's minus, digit one, decimal mark and digit
    // five, giving -1.5.
    const ReadCase cases[] = {
        {&kC, "12.5", 12.5},
        {&kC, " 7 ", 7.0},
        {&kC, "-3", -3.0},
        {&kC, "1e3", 1000.0},
        {&kDutch, "4,8", 4.8},
        {&kDutch, "2.5", std::nullopt},  // a point is the Dutch group mark
        {&kC, "1,000", std::nullopt},
        {&kC, "", std::nullopt},
        {&kC, "abc", std::nullopt},
        {&kC, "nan", std::nullopt},
        {&kC, "inf", std::nullopt},
        {&kC, "-inf", std::nullopt},
        {&kC, "1e999", std::nullopt},
        {&kC, "left", std::nullopt},
        {&kHebrew, "\u200e-3.5", -3.5},  // the locale's own two-character minus
        {&kHebrew, "-3.5", -3.5},
        {&kHebrew, "\u200e-\u200e-3", std::nullopt},
        {&kHebrew, "\u200e--3", std::nullopt},
        {&kHebrew, "\u200e-", std::nullopt},
        {&kHebrew, "\u200e-abc", std::nullopt},
        {&kPersian, "\u200e\u2212\u06f1\u066b\u06f5", -1.5},
    };
    for (const auto& c : cases) {
        const NumberText numbers(*c.locale);
        // Compares two optionals, so a refusal matches only an expected nullopt, and a number must
        // match exactly.
        EXPECT_EQ(numbers.Read(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

// Every locale Qt knows must read back what it shows: some write the minus
// sign as two characters (a direction mark and a dash or U+2212).
TEST(NumberText, EveryLocaleReadsBackWhatItShows) {
    struct Shown {
        const char* pattern;
        // A member pointer lets one loop run all three formats; decimals has to agree with the
        // format beside it, since the tolerance is worked out from it.
        QString (NumberText::*format)(double) const;
        int decimals;
    };
    const Shown patterns[] = {
        {"Fixed2", &NumberText::Fixed2, 2},
        {"Whole", &NumberText::Whole, 0},
        {"Fixed3", &NumberText::Fixed3, 3},
    };
    const double values[] = {-3.5, -1234.25, 0.5, 987654.125, -0.001};
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // With an empty or short list the loops below would pass while testing next to nothing.
    ASSERT_GT(locales.size(), 300);
    int failures = 0;
    for (const QLocale& locale : locales) {
        const NumberText numbers(locale);
        for (const Shown& shown : patterns) {
            // One unit of the last decimal shown: 0.01 for Fixed2. Rounding may move a value by
            // half of that, and 987654.125 moves by the full 0.005, so the check adds 1e-9 for
            // binary rounding error.
            const double step = std::pow(10.0, -shown.decimals);
            for (const double value : values) {
                const QString text = (numbers.*shown.format)(value);
                const std::optional<double> back = numbers.Read(text);
                // With Fixed2, -0.001 is below 0.005 and must show as plain zero; with Fixed3 the
                // bound is 0.0005 and its minus must stay. Whole puts 0.5 exactly on the bound,
                // where either neighbour, 0 or 1, passes the sign check.
                const bool roundsToZero = std::fabs(value) < step / 2;
                const bool good = back && std::fabs(*back - value) <= step / 2 + 1e-9 &&
                                  // Zero is shown without a sign; anything else keeps its sign.
                                  (roundsToZero ? text == numbers.Format(0.0, shown.decimals)
                                                : std::signbit(*back) == std::signbit(value));
                // Failures are all counted, but just the first 20 are printed, to keep the log
                // readable when a whole group of locales goes wrong.
                if (!good && ++failures <= 20) {
                    ADD_FAILURE() << locale.name().toStdString() << " " << shown.pattern << "(" << value << ") shows \""
                                  << text.toStdString() << "\", read back as "
                                  << (back ? std::to_string(*back) : std::string("nothing"));
                }
            }
        }
        // Typed in the plain ASCII way, a negative number is read in every locale.
        EXPECT_EQ(numbers.Read(QStringLiteral("-2")), -2.0) << locale.name().toStdString();
    }
    EXPECT_EQ(failures, 0);
}

struct CellCase {
    const char* text;
    std::optional<double> value;  // nothing when refused
    const char* why;              // what a refusal says
};

// Values far beyond any plausible size, large or small, are refused so the
// arithmetic stays finite; zero itself stays allowed.
TEST(NumberText, CellTakesOnlyPlausibleMagnitudes) {
    const char* const kTooSmall = "is too small; values down to 0.000001 are accepted, and 0";
    // Both limits are inclusive and apply to the magnitude, so a negative text gets the same
    // answer as its positive twin. "-0" passes as 0.0 because the two zeros compare equal.
    const CellCase cases[] = {
        {"0", 0.0, ""},
        {"-0", 0.0, ""},
        {"0.000001", 1e-6, ""},
        {"-0.000001", -1e-6, ""},
        {"1e9", 1e9, ""},
        {"-1e9", -1e9, ""},
        {"0.0000009", std::nullopt, kTooSmall},
        {"-0.0000009", std::nullopt, kTooSmall},
        {"1e-307", std::nullopt, kTooSmall},
        {"4.9e-324", std::nullopt, kTooSmall},  // the smallest subnormal
        {"1000000001", std::nullopt, "is too large"},
        {"-2e9", std::nullopt, "is too large"},
        {"x", std::nullopt, "is not a number"},
    };
    const NumberText numbers(kC);
    for (const auto& c : cases) {
        // 42 occurs nowhere in the table, so finding it afterwards proves that a refusal wrote
        // nothing.
        double value = 42;
        const screens::Status status = numbers.ReadCell("W(5)", QString::fromLatin1(c.text), value);
        if (c.value) {
            ASSERT_TRUE(status.ok()) << c.text << ": " << status.message();
            EXPECT_EQ(value, *c.value) << c.text;
        } else {
            ASSERT_FALSE(status.ok()) << c.text;
            EXPECT_EQ(value, 42) << c.text << " changed the value";
            // The message quotes the text as typed, not the parsed number: W(5): "1e-307" is too
            // small.
            EXPECT_NE(status.message().find(std::string("W(5): \"") + c.text + "\" " + c.why), std::string::npos)
                << status.message();
            EXPECT_NE(status.message().find("Nothing was changed."), std::string::npos) << status.message();
        }
    }
}

}  // namespace
