// The font and text colour that the preferences, the window layout and the
// page layouts store (face name, point size, style bits, 0x00BBGGRR colour)
// as Qt values and back: one rule for every caller.
#pragma once

#include <QColor>
#include <QFont>

#include <cstdint>
#include <string>

namespace prognova {

// The size a stored font falls back to where its rule has a default.
constexpr std::int32_t DefaultLayoutFontSize = 10;

// How a stored point size becomes the font's size. The records read their
// sizes differently, so each caller names its rule.
enum class tFontSizeRule {
    Clamped,           // into MinFontSize..MaxFontSize (the report and schedule page layouts)
    DefaultOutside,    // DefaultLayoutFontSize when outside MinFontSize..MaxFontSize (the preferences)
    PositiveAsStored,  // a positive size as stored, else the face's default size (the window layout)
};

// A stored colour (0x00BBGGRR) as a colour and back.
QColor LayoutColor(std::int32_t value);
std::int32_t LayoutColorValue(const QColor& color);

// The font of a stored face name, point size (taken as sizeRule says) and
// style bits (FontBold, FontItalic, FontUnderline, FontStrikeOut), and the
// style bits of a font.
QFont LayoutFont(const std::string& name, std::int32_t size, std::uint8_t style, tFontSizeRule sizeRule);
std::uint8_t LayoutFontStyle(const QFont& font);

}  // namespace prognova
