// The one reading of numbers written as text: its sign rule, the 32-bit and
// double limits, hexadecimal where it is allowed, and two-digit years.
#include "numbertext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using namespace prognova;

namespace {

// Each text is read twice, once with hexadecimal refused (the default) and once with
// tHexPrefix::Allowed; one sign at most, no blanks and no trailing characters are accepted in
// either.
TEST(NumberText, WholeNumbers)
{
    const struct {
        const char* text;
        std::optional<std::int32_t> decimal;  // tHexPrefix::Refused
        // With hex allowed, "0xFFFFFFFF" fills 32 bits and reads as -1, while "0x100000000" needs
        // 33 bits and is refused; a sign may stand before "0x" but not after it.
        std::optional<std::int32_t> hex;      // tHexPrefix::Allowed
    } cases[] = {
        {"5", 5, 5},
        {"+5", 5, 5},
        {"-5", -5, -5},
        {"007", 7, 7},
        {"-0", 0, 0},
        {"2147483647", INT32_MAX, INT32_MAX},
        {"-2147483648", INT32_MIN, INT32_MIN},
        {"2147483648", {}, {}},
        {"-2147483649", {}, {}},
        {"99999999999999999999999", {}, {}},
        {"+-5", {}, {}},
        {"-+5", {}, {}},
        {"--5", {}, {}},
        {"++5", {}, {}},
        {"+", {}, {}},
        {"-", {}, {}},
        {"", {}, {}},
        {" 5", {}, {}},
        {"5 ", {}, {}},
        {"5a", {}, {}},
        {"1.5", {}, {}},
        {"1e3", {}, {}},
        {"0x1F", {}, 31},
        {"0XfF", {}, 255},
        {"+0x10", {}, 16},
        {"-0x10", {}, -16},
        {"0xFFFFFFFF", {}, -1},
        {"0x100000000", {}, {}},
        {"0x", {}, {}},
        {"0x-1", {}, {}},
        {"0xg", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadWholeNumber(c.text), c.decimal) << '"' << c.text << '"';
        EXPECT_EQ(ReadWholeNumber(c.text, tHexPrefix::Allowed), c.hex) << '"' << c.text << '"';
    }
}

// Real numbers keep the same sign and blank rules; a dot with digits on one side is enough, while
// values beyond double range, "inf", "nan", a decimal comma and hex are refused.
TEST(NumberText, RealNumbers)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"5", 5.0},       {"+5", 5.0},      {"-5", -5.0},     {".5", 0.5},  {"-.5", -0.5}, {"5.", 5.0},
        {"2.5E-1", 0.25}, {"1e+3", 1000.0}, {"1e308", 1e308}, {"+-5", {}},  {"--5", {}},   {"-+5", {}},
        {" 5", {}},       {"5 ", {}},       {"", {}},         {"+", {}},    {"1e400", {}}, {"inf", {}},
        {"-inf", {}},     {"nan", {}},      {"1,5", {}},      {"0x10", {}}, {"5e", {}},    {"e5", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadRealNumber(c.text), c.value) << '"' << c.text << '"';
}

// 84 to 99 fall in the 1900s and 00 to 83 in the 2000s, so "83" gives 2083; one digit and a sign
// are read as whole numbers allow, and anything below 0 or above 99 is refused.
TEST(NumberText, TwoDigitYears)
{
    const struct {
        const char* text;
        std::optional<std::int32_t> year;
    } cases[] = {
        {"84", 1984}, {"99", 1999}, {"00", 2000}, {"03", 2003}, {"83", 2083}, {"5", 2005},
        {"+5", 2005}, {"-0", 2000}, {"100", {}},  {"-1", {}},   {"x9", {}},   {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YearOfTwoDigits(c.text), c.year) << '"' << c.text << '"';
}

}  // namespace
