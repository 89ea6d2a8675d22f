// The tool bar's glyphs, drawn at run time; Qt derives the disabled glyph.
#pragma once

#include <QIcon>

namespace prognova {

enum class tToolGlyph { WeeklyTasks, RestoreLayout, Schedule, Copy, Print, PrintPreview };

QIcon ToolGlyph(tToolGlyph glyph);

}  // namespace prognova
