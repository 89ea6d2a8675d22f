#include "displayformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace prognova {

std::string AlignRight(std::string_view text, int width)
{
    std::string out;
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
    out += text;
    return out;
}

std::string FormatInteger(std::int64_t value, int width)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return AlignRight(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), width);
}

std::string FormatFixed(double value, int width, int decimals)
{
    decimals = std::clamp(decimals, 0, 100);
    // The largest double has 309 integer digits.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (std::isnan(value))
        text = "nan";
    // "-0.0" reads as a fault to the user: a value that rounds to zero is zero.
    if (text.size() > 1 && text.front() == '-' && text.find_first_not_of("0.", 1) == std::string_view::npos)
        text.remove_prefix(1);
    return AlignRight(text, width);
}

std::string FormatRounded(double value, int width)
{
    const double whole = std::nearbyint(value);
    // Whole numbers inside the 64-bit range convert exactly; others keep the
    // digits of the double itself.
    if (whole >= -9.2e18 && whole <= 9.2e18)
        return FormatInteger(static_cast<std::int64_t>(whole), width);
    return FormatFixed(whole, width, 0);
}

}  // namespace prognova
