/*
 * Converts the stored colour and font records to Qt values and back. A colour packs red in the low
 * byte, green in the next byte and blue in the third. A font takes its size by the caller's
 * tFontSizeRule and its style from four bit flags. LayoutColorValue undoes LayoutColor, and
 * LayoutFontStyle gives back the style bits that LayoutFont applied.
 */
#include "layoutfont.h"

#include "prefs.h"

#include <algorithm>

namespace prognova {

QColor LayoutColor(std::int32_t value)
{
    // Made unsigned so the shifts and masks do not depend on the sign, and the top byte is
    // ignored. Example: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

std::int32_t LayoutColorValue(const QColor& color)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(color.red()) |
                                     (static_cast<std::uint32_t>(color.green()) << 8) |
                                     (static_cast<std::uint32_t>(color.blue()) << 16));
}

QFont LayoutFont(const std::string& name, std::int32_t size, std::uint8_t style, tFontSizeRule sizeRule)
{
    QFont font(QString::fromStdString(name));
    switch (sizeRule) {
        case tFontSizeRule::Clamped:
            font.setPointSize(std::clamp<std::int32_t>(size, MinFontSize, MaxFontSize));
            break;
        case tFontSizeRule::DefaultOutside:
            // Unlike Clamped, a size outside the range is not pulled to the nearest bound: 200
            // with the rule DefaultOutside becomes DefaultLayoutFontSize, not MaxFontSize.
            font.setPointSize(size >= MinFontSize && size <= MaxFontSize ? size : DefaultLayoutFontSize);
            break;
        case tFontSizeRule::PositiveAsStored:
            // A size of zero or less leaves the point size the QFont constructor gave the face.
            if (size > 0)
                font.setPointSize(size);
            break;
    }
    font.setBold((style & FontBold) != 0);
    font.setItalic((style & FontItalic) != 0);
    font.setUnderline((style & FontUnderline) != 0);
    font.setStrikeOut((style & FontStrikeOut) != 0);
    return font;
}

std::uint8_t LayoutFontStyle(const QFont& font)
{
    std::uint8_t style = 0;
    if (font.bold())
        style |= FontBold;
    if (font.italic())
        style |= FontItalic;
    if (font.underline())
        style |= FontUnderline;
    if (font.strikeOut())
        style |= FontStrikeOut;
    return style;
}

}  // namespace prognova
