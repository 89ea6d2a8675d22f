// The program's dialog seam: every modal step runs the real dialog.
#pragma once

#include "dialogs/dialogseam.h"

namespace prognova {

class tQtDialogs : public tDialogSeam {
public:
    int Exec(QDialog& dialog) override;
    bool ChooseWeek(const tPigskanLibrary& library, QWidget* owner, std::int32_t weeks, std::int32_t& row) override;
    std::optional<QString> OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& preset, const QString& filter) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, const QString& caption) override;
    bool PageSetup(QPrinter& printer, QWidget* parent) override;
    bool PrinterSetup(QPrinter& printer, QWidget* parent) override;
};

}  // namespace prognova
