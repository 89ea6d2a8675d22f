// The report window's tool buttons: small pictures drawn in code, the same on
// every platform style, and a button made with its name, caption and hint.
#pragma once

#include <QIcon>

class QToolButton;
class QWidget;

namespace prognova {

enum class tGlyph { PageSetup, Options, Font, Print, Exit, Margins, First, Previous, Next, Last };

QIcon GlyphIcon(tGlyph glyph);

// An icon-only tool button; the caption gives its access key, the hint its
// tool tip and status-line text.
QToolButton* MakeToolButton(QWidget* parent, const char* name, const char* caption, const char* hint, tGlyph glyph);

}  // namespace prognova
