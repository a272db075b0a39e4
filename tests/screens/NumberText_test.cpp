#include "screens/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

using screens::NumberText;

namespace {

const QLocale kC = QLocale::c();
const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);

struct FormatCase {
    const QLocale* locale;
    double value;
    const char* fixed2;
    const char* whole;
    const char* fixed3;
};

TEST(NumberText, Patterns) {
    const double inf = std::numeric_limits<double>::infinity();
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
    };
    for (const auto& c : cases) {
        const screens::NumberText numbers(*c.locale);
        EXPECT_EQ(numbers.Read(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

}  // namespace
