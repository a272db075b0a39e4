#include "screens/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using screens::NumberText;

namespace {

const QLocale kC = QLocale::c();
const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);
const QLocale kHebrew(QLocale::Hebrew, QLocale::Israel);
const QLocale kPersian(QLocale::Persian, QLocale::Iran);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kFrench(QLocale::French, QLocale::France);
const QLocale kGerman(QLocale::German, QLocale::Germany);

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

// Money goes in thousands: the locale's grouping, never a fixed pattern's.
TEST(NumberText, MoneyIsGroupedInTheLocale) {
    struct MoneyCase {
        const QLocale* locale;
        double value;
        int decimals;
        const char* shown;
    };
    const MoneyCase cases[] = {
        {&kDutch, 1218000, 0, "1.218.000"},
        {&kDutch, -536921.56, 0, "-536.922"},
        {&kDutch, 292.084, 2, "292,08"},
        {&kDutch, 1234567.891, 2, "1.234.567,89"},
        {&kEnglish, 1218000, 0, "1,218,000"},
        {&kC, 1218000, 0, "1218000"},  // POSIX's C locale has no groups
        {&kDutch, -0.001, 0, "0"},  // no minus zero
        {&kDutch, std::numeric_limits<double>::quiet_NaN(), 0, "-"},
    };
    for (const MoneyCase& c : cases) {
        const NumberText numbers(*c.locale);
        EXPECT_EQ(numbers.Money(c.value, c.decimals).toStdString(), c.shown) << c.value;
    }
    // The fixed patterns stay without separators.
    EXPECT_EQ(NumberText(kDutch).Fixed2(1218000).toStdString(), "1218000,00");
}

// A group separator is taken only where it cannot be a decimal sign typed
// by habit: after one to three digits, each followed by exactly three.
TEST(NumberText, MoneyReadsGroupsOnlyWhereTheyCannotBeMisread) {
    const ReadCase cases[] = {
        {&kDutch, "1.500", 1500.0},
        {&kDutch, "1.500,25", 1500.25},
        {&kDutch, "-12.345.678", -12345678.0},
        {&kDutch, " 1500 ", 1500.0},
        {&kDutch, "4,8", 4.8},
        {&kDutch, "1.5", std::nullopt},  // a decimal point by habit, or a slip: refused
        {&kDutch, "1.50", std::nullopt},
        {&kDutch, "1.5000", std::nullopt},
        {&kDutch, "1234.567", std::nullopt},  // four digits before a group
        {&kDutch, ".500", std::nullopt},
        {&kDutch, "1.500.", std::nullopt},
        {&kDutch, "1..500", std::nullopt},
        {&kDutch, "1,500.000", std::nullopt},  // a group in the decimals
        {&kDutch, "1.000e3", std::nullopt},
        {&kEnglish, "1,500", 1500.0},
        {&kEnglish, "1.5", 1.5},
        {&kEnglish, "1,5", std::nullopt},
        {&kFrench, "1 500,5", 1500.5},  // a typed space for the narrow no-break one
        {&kFrench, "1\u202f500", 1500.0},
        {&kGerman, "2.500.000", 2500000.0},
    };
    for (const ReadCase& c : cases) {
        const NumberText numbers(*c.locale);
        EXPECT_EQ(numbers.ReadMoney(QString::fromUtf8(c.text)), c.value)
            << c.locale->name().toStdString() << " \"" << c.text << "\"";
    }
}

// Money shown, then read back, is the value it rounds to: on random values
// of every size and sign, with their extremes, in each locale the tests use.
TEST(NumberText, MoneyReadsBackWhatItShows) {
    std::mt19937_64 random(20270104);
    std::vector<double> values = {0,    -0.0, 1e-9, 999.5, -999.5, 1e15, -1e15, std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
    for (int i = 0; i < 400; ++i) {
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-4, 13)(random));
        values.push_back(std::bernoulli_distribution(0.4)(random) ? -magnitude : magnitude);
    }
    for (const QLocale* locale : {&kC, &kDutch, &kEnglish, &kFrench, &kGerman, &kHebrew, &kPersian}) {
        const NumberText numbers(*locale);
        for (const double value : values)
            for (const int decimals : {0, 2}) {
                const QString shown = numbers.Money(value, decimals);
                const std::optional<double> back = numbers.ReadMoney(shown);
                ASSERT_TRUE(back) << locale->name().toStdString() << " " << shown.toStdString();
                // The same number the plain pattern gives.
                EXPECT_EQ(*back, *numbers.Read(numbers.Format(value, decimals)))
                    << locale->name().toStdString() << " " << shown.toStdString();
                EXPECT_LE(std::fabs(*back - value), std::max(0.5 * std::pow(10.0, -decimals), std::fabs(value) * 1e-15))
                    << locale->name().toStdString() << " " << shown.toStdString();
            }
        // As typed in the Prices dialog: exactly the value.
        for (const double value : values) {
            const QString typed = numbers.MoneyAsTyped(value);
            EXPECT_EQ(numbers.ReadMoney(typed), value == 0 ? 0.0 : value)
                << locale->name().toStdString() << " " << typed.toStdString();
        }
    }
}

}  // namespace
