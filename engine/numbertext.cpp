/*
 * Parses numbers from text under one shared sign rule. SplitSign takes off at most one leading
 * sign and refuses a second. ReadWholeNumber and ReadRealNumber then pass the rest to
 * std::from_chars and accept the number only when every character is consumed. YearOfTwoDigits
 * builds on ReadWholeNumber.
 */
#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace prognova {

namespace {

struct tSigned {
    bool Negative = false;
    std::string_view Number;  // what follows the sign
};

// The sign rule every number shares: one '+' or '-' at most, and the number
// right after it.
std::optional<tSigned> SplitSign(std::string_view text)
{
    // A second sign must be refused here, because from_chars for a double would itself accept a
    // leading '-', letting "+-5" or "--5" through.
    tSigned out{false, text};
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        out.Negative = text.front() == '-';
        out.Number.remove_prefix(1);
    }
    if (out.Number.empty() || out.Number.front() == '+' || out.Number.front() == '-')
        return std::nullopt;
    return out;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::int32_t> ReadWholeNumber(std::string_view text, tHexPrefix hex)
{
    const std::optional<tSigned> sign = SplitSign(text);
    if (!sign)
        return std::nullopt;
    std::string_view digits = sign->Number;
    int base = 10;
    // The prefix needs a digit after it: "0x" alone stays base 10, where from_chars stops after
    // "0" and the text is refused. from_chars never reads the prefix itself, so it is removed
    // first.
    if (hex == tHexPrefix::Allowed && digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    // An unsigned reading takes no sign, so nothing but digits passes.
    std::uint64_t magnitude = 0;
    const char* const end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, magnitude, base);
    if (digits.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    if (base == 16) {
        if (magnitude > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
        std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
        if (sign->Negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    // A minus sign allows one more than a plus: "-2147483648" passes and "2147483648" does not.
    // The int64 step keeps that negation from overflowing.
    const std::uint64_t limit = sign->Negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(sign->Negative ? -value : value);
}

std::optional<double> ReadRealNumber(std::string_view text)
{
    const std::optional<tSigned> sign = SplitSign(text);
    // Requiring a digit or '.' first keeps out blanks and the "inf" and "nan" spellings that
    // from_chars would take. front() is safe because SplitSign never returns an empty number.
    if (!sign || !(IsDigit(sign->Number.front()) || sign->Number.front() == '.'))
        return std::nullopt;
    double value = 0.0;
    const char* const end = sign->Number.data() + sign->Number.size();
    const auto [ptr, ec] = std::from_chars(sign->Number.data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return sign->Negative ? -value : value;
}

std::optional<std::int32_t> YearOfTwoDigits(std::string_view text)
{
    const std::optional<std::int32_t> yy = ReadWholeNumber(text);
    if (!yy || *yy < 0 || *yy > 99)
        return std::nullopt;
    const std::int32_t year = 1900 + *yy;
    // Years before 1984 move up a century: "83" gives 2083 and "84" gives 1984. A sign passes too,
    // so "+7" gives 2007.
    return year < 1984 ? year + 100 : year;
}

}  // namespace prognova
