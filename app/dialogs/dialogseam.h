// Every modal step of the program goes through this interface: the program's
// own dialogs, the library's week chooser, and the file, font, page setup and
// printer dialogs. The program uses tQtDialogs; tests use an implementation
// that answers from a queue and fails on a dialog it was not told about.
#pragma once

#include "fontchoice.h"

#include <QString>

#include <cstdint>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace prognova {

class tPigskanLibrary;

class tDialogSeam {
public:
    virtual ~tDialogSeam() = default;

    // Runs one of the program's own dialogs modally; its result code.
    virtual int Exec(QDialog& dialog) = 0;
    // The library's week chooser for `weeks` regular weeks: true with row set
    // on OK, false (row unchanged) on Cancel.
    virtual bool ChooseWeek(const tPigskanLibrary& library, QWidget* owner, std::int32_t weeks, std::int32_t& row) = 0;
    // An existing file chosen in an open dialog; nothing on Cancel.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                                const QString& filter) = 0;
    // The same open dialog with a Help button that opens help topic
    // helpContext and the file `preset` (a full path, or empty) chosen at the
    // start; an implementation without help shows the plain one.
    virtual std::optional<QString> OpenFileNameWithHelp(QWidget* parent, const QString& caption, const QString& folder,
                                                        const QString& preset, const QString& filter, int helpContext)
    {
        (void)preset;
        (void)helpContext;
        return OpenFileName(parent, caption, folder, filter);
    }
    // A file name chosen in a save dialog, preset with `preset`; nothing on Cancel.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                                const QString& preset, const QString& filter) = 0;
    // The same save dialog with a Help button that opens help topic
    // helpContext; an implementation without help shows the plain one.
    virtual std::optional<QString> SaveFileNameWithHelp(QWidget* parent, const QString& caption, const QString& folder,
                                                        const QString& preset, const QString& filter, int helpContext)
    {
        (void)helpContext;
        return SaveFileName(parent, caption, folder, preset, filter);
    }
    // The font dialog, starting on `initial`, with a Help button for help
    // topic helpContext unless it is 0: the font and colour chosen on OK
    // (`initial` itself when nothing was changed), nothing on Cancel.
    virtual std::optional<tFontChoice> ChooseFont(QWidget* parent, const tFontChoice& initial, const QString& caption,
                                                  int helpContext) = 0;
    // Page setup (margins, orientation) for printer; true on OK.
    virtual bool PageSetup(QPrinter& printer, QWidget* parent) = 0;
    // The printer (or PDF file) to print on; true on OK.
    virtual bool PrinterSetup(QPrinter& printer, QWidget* parent) = 0;
};

}  // namespace prognova
