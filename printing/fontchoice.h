// A font as the font dialog gives it: the face, size and style, and the colour
// of the text.
#pragma once

#include <QColor>
#include <QFont>

namespace prognova {

struct tFontChoice {
    QFont Font;
    QColor Color;

    bool operator==(const tFontChoice& other) const { return Font == other.Font && Color == other.Color; }
};

}  // namespace prognova
