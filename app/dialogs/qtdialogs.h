// The program's dialog seam: every modal step runs the real dialog. File
// dialogs are Qt's own widget dialogs, whose name patterns are matched without
// regard to case, as the data files' names ("WEEK-03.26", "week-17.26") vary.
#pragma once

#include "dialogs/dialogseam.h"

namespace prognova {

// A file-name pattern that matches without regard to case: every letter
// becomes a bracket of both its cases ("Week*.*" -> "[Ww][Ee][Ee][Kk]*.*");
// wildcards, other characters and bracket expressions already present stay.
QString CaseInsensitivePattern(const QString& pattern);

// Name filters ("Weekly files (week*.*);;All files (*.*)") whose patterns
// match without regard to case. Each filter keeps its text, patterns included,
// as the text shown, and gets the case-blind patterns as a last group in
// parentheses, which is what a file dialog that hides filter details matches
// and hides.
QString CaseInsensitiveNameFilters(const QString& filters);

// Parts of Qt's own dialogs that Qt gives no public access to, found by the
// object names Qt gives them. The dialog tests build each real dialog and fail
// when one is no longer found, so that a Qt update cannot quietly undo what the
// program does with them.
inline constexpr char QtFileListName[] = "treeView";                       // the file list: columns fit what they show
inline constexpr char QtFileNameEditName[] = "fileNameEdit";               // the typed name: no name with wildcards
inline constexpr char QtPaperBoxName[] = "pageSizeCombo";                  // the paper: the paper meant shown
inline constexpr char QtPaperWidthName[] = "pageWidth";                    // a "Custom" paper's size
inline constexpr char QtPaperHeightName[] = "pageHeight";                  // as typed
inline constexpr char QtPaperUnitName[] = "unitCombo";                     // in this unit
inline constexpr char QtPagesPerSheetName[] = "pagesPerSheetButtonGroup";  // hidden
inline constexpr char QtPrinterBoxName[] = "printers";                     // Printer Setup opens on the choice in force
inline constexpr char QtPdfFileEditName[] = "filename";                    // and on its PDF file
// The printer box's item for PDF output, in Qt's words and under Qt's own
// translation context: the PDF choice is found in the box by its text.
inline constexpr char QtPdfItemContext[] = "QPrintDialog";
inline constexpr char QtPdfItemSource[] = "Print to File (PDF)";
// The item's text as the running Qt shows it.
QString QtPdfItemText();

class tQtDialogs : public tDialogSeam {
public:
    int Exec(QDialog& dialog) override;
    // Runs the library's chooser; false when the library is not bound.
    bool ChooseWeek(const tPigskanLibrary& library, QWidget* owner, std::int32_t weeks, std::int32_t& row) override;
    std::optional<QString> OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter) override;
    std::optional<QString> OpenFileNameWithHelp(QWidget* parent, const QString& caption, const QString& folder,
                                                const QString& preset, const QString& filter, int helpContext) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& preset, const QString& filter) override;
    std::optional<QString> SaveFileNameWithHelp(QWidget* parent, const QString& caption, const QString& folder,
                                                const QString& preset, const QString& filter, int helpContext) override;
    std::optional<tFontChoice> ChooseFont(QWidget* parent, const tFontChoice& initial, const QString& caption,
                                          int helpContext) override;
    bool PageSetup(QPrinter& printer, QWidget* parent) override;
    // File|Printer Setup's dialog: printers and PDF output, titled
    // " GRX Prognova: Printer Setup".
    bool PrinterSetup(QPrinter& printer, QWidget* parent) override;
};

}  // namespace prognova
