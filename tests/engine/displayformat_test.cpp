#include "displayformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace prognova;

TEST(DisplayFormat, IntegersAsPrintfWouldShowThem)
{
    struct Case {
        std::int64_t value;
        int width;
        const char* text;
    };
    const Case cases[] = {
        {7, 3, "  7"},                          // "%3d"
        {0, 4, "   0"},                         // "%4.0d": zero is the digit 0, not an empty field
        {-12, 4, " -12"}, {12345, 3, "12345"},  // wider than the field: never cut
        {42, 0, "42"},                          // plain
        {-5, 0, "-5"},    {std::numeric_limits<std::int64_t>::min(), 0, "-9223372036854775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatInteger(c.value, c.width), c.text) << c.value << " in " << c.width;
}

TEST(DisplayFormat, FixedDecimalsRoundTheExactValue)
{
    struct Case {
        double value;
        int width;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {104.3, 5, 1, "104.3"},  // "%5.1f"
        {97.6, 6, 1, "  97.6"},  // "%6.1f"
        {96.2, 3, 0, " 96"},     // "%3.0f"
        {96.7, 4, 0, "  97"},    // "%4.0f"
        {1.0 / 3.0, 5, 3, "0.333"},
        {2.0 / 3.0, 6, 3, " 0.667"},
        {16.0 + 2.0 / 3.0, 4, 1, "16.7"},
        {21.375, 4, 1, "21.4"},
        {0.125, 4, 2, "0.12"},  // a tie in binary goes to the even digit
        {0.375, 4, 2, "0.38"},
        {100.5, 3, 0, "100"},
        {101.5, 3, 0, "102"},
        {2.05, 3, 1, "2.0"},       // 2.05 is a little below 2.05 in binary
        {1234.5, 3, 1, "1234.5"},  // wider than the field
        {-3.25, 6, 1, "  -3.2"},
        {-0.04, 4, 1, " 0.0"},  // rounds to zero: no minus sign
        {-0.0, 3, 0, "  0"},
        {7.0, 0, 0, "7"},
        {std::numeric_limits<double>::infinity(), 5, 1, "  inf"},
        {-std::numeric_limits<double>::infinity(), 5, 1, " -inf"},
        {std::nan(""), 4, 1, " nan"},
        {-std::nan(""), 4, 1, " nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text)
            << c.value << " as %" << c.width << "." << c.decimals << "f";

    // The largest double fits; decimals outside 0..100 are clamped.
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::max(), 0, 0).size(), 309u);
    EXPECT_EQ(FormatFixed(2.5, 0, -3), "2");
    EXPECT_EQ(FormatFixed(0.5, 0, 500).size(), 102u);
}

TEST(DisplayFormat, RoundedWholeNumbersTakeHalvesToEven)
{
    struct Case {
        double value;
        int width;
        const char* text;
    };
    const Case cases[] = {
        {7.0, 5, "    7"},                                                        // "%5d" of a spread
        {2.5, 5, "    2"}, {3.5, 5, "    4"}, {-2.5, 0, "-2"}, {-0.4, 3, "  0"},  // no "-0"
        {12.49, 0, "12"},  {-0.5, 2, " 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatRounded(c.value, c.width), c.text) << c.value;
    // Beyond the 64-bit range the digits of the double itself.
    const std::string huge = FormatRounded(1e300);
    EXPECT_EQ(huge.size(), 301u);
    EXPECT_EQ(huge.substr(0, 20), "10000000000000000525");
}

TEST(DisplayFormat, AlignRightPadsAndNeverCuts)
{
    EXPECT_EQ(AlignRight("ab", 4), "  ab");
    EXPECT_EQ(AlignRight("abcdef", 4), "abcdef");
    EXPECT_EQ(AlignRight("ab", 0), "ab");
    EXPECT_EQ(AlignRight("ab", -3), "ab");
}
