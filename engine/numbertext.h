// Numbers written as text, read by one rule wherever the program reads them
// (the data files, the league structure, the settings and layouts, the week
// captions, the page printer's column widths): an optional sign, '+' or '-'
// and only one, directly followed by the number. A blank, a second sign or
// anything after the number makes the text no number. What lies around a
// number (the blanks between a data file's fields, the blanks around a
// settings value) is each format's own framing and is taken off by its reader
// before the number is read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace prognova {

// Whether a whole number may be written in hexadecimal after its sign ("0x1F",
// "-0X10"), as the settings file allows. A hexadecimal number takes the full
// 32 bits ("0xFFFFFFFF" is -1), the way colour values are written.
enum class tHexPrefix { Refused, Allowed };

// A whole number: the sign, then decimal digits (or, where allowed, "0x" and
// hexadecimal digits), within 32 bits. nullopt when text is not one.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text, tHexPrefix hex = tHexPrefix::Refused);

// A real number: the sign, then decimal or scientific notation ("12", "1.5",
// ".5", "2.5E-1"), finite. nullopt when text is not one ("inf", "nan", a value
// beyond the range of a double).
std::optional<double> ReadRealNumber(std::string_view text);

// The year a two-digit year stands for, as archive names carry it: a whole
// number from 0 to 99, where 84 to 99 stand for 1984 to 1999 and 0 to 83 for
// 2000 to 2083. nullopt when text is no whole number from 0 to 99.
std::optional<std::int32_t> YearOfTwoDigits(std::string_view text);

}  // namespace prognova
