#ifndef BOXTEXTS_H
#define BOXTEXTS_H

#include <QFont>
#include <QFontMetrics>
#include <QString>

// Texts and fonts shared by the splash screen, the About box and the week chooser.
namespace pigskan {

inline constexpr const char* ProductTitle = "GRX Prognova 7.18";
inline constexpr const char* MakerLine = "Quarry Software";
inline constexpr const char* WebSiteLine = "www.quarrysoftware.example";
inline constexpr const char* LegalLine = "Copyright (C) 1996-2026 Quarry Software";
inline constexpr const char* LoadingLine = "Please wait. Loading...";
inline constexpr const char* ChooseWeekCaption = " GRX Prognova: Weekly Tasks: Choose Week";

// Arial when present, else the closest sans-serif face.
inline QFont boxFont(int pointSize)
{
    QFont font(QStringLiteral("Arial"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Horizontal dialog units of a box's font, so a box keeps the width its design gives it.
inline int dialogUnitsX(const QFont& font, int units)
{
    const QFontMetrics metrics(font);
    const int alphabet =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (units * alphabet / 52 + 2) / 4;
}

}  // namespace pigskan

#endif  // BOXTEXTS_H
