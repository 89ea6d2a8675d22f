// The style prefix of a line ("{$B}", "{$I}", "{$U}", "{$S}"), shared by the
// page printer's plain lines and table rows.
#pragma once

#include "pageprinter.h"

#include <QFont>
#include <QString>

namespace prognova {

// Applies a "{$B}"-style prefix to the page printer's font for one line and
// puts the previous style back when it goes, also on failure.
class tStylePrefix {
public:
    tStylePrefix(TPagePrinter& printer, QString& text) : printer_(printer)
    {
        if (text.size() <= 3 || !text.startsWith(QLatin1String("{$")) || text.at(3) != QLatin1Char('}'))
            return;
        QFont font = printer.Font();
        switch (text.at(2).unicode()) {
            case 'B':
                font.setBold(true);
                break;
            case 'I':
                font.setItalic(true);
                break;
            case 'U':
                font.setUnderline(true);
                break;
            case 'S':
                font.setStrikeOut(true);
                break;
            default:
                return;
        }
        saved_ = printer.Font();
        active_ = true;
        text.remove(0, 4);
        printer.SetFont(font);
    }
    ~tStylePrefix()
    {
        if (active_)
            printer_.SetFont(saved_);
    }
    tStylePrefix(const tStylePrefix&) = delete;
    tStylePrefix& operator=(const tStylePrefix&) = delete;

private:
    TPagePrinter& printer_;
    QFont saved_;
    bool active_ = false;
};

}  // namespace prognova
