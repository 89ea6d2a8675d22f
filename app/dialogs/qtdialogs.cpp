#include "dialogs/qtdialogs.h"

#include "pigskanlibrary.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>

namespace prognova {

int tQtDialogs::Exec(QDialog& dialog)
{
    return dialog.exec();
}

bool tQtDialogs::ChooseWeek(const tPigskanLibrary& library, QWidget* owner, std::int32_t weeks, std::int32_t& row)
{
    if (!library.IsBound() || library.ShowGetWeekDlg == nullptr)
        return false;
    std::int32_t chosen = row;
    if (library.ShowGetWeekDlg(static_cast<void*>(owner), &weeks, &chosen, nullptr) == 0)
        return false;
    row = chosen;
    return true;
}

std::optional<QString> tQtDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                                const QString& filter)
{
    const QString chosen = QFileDialog::getOpenFileName(parent, caption, folder, filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QString> tQtDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                                const QString& preset, const QString& filter)
{
    const QString start = preset.isEmpty() ? folder : QDir(folder).filePath(preset);
    const QString chosen = QFileDialog::getSaveFileName(parent, caption, start, filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> tQtDialogs::ChooseFont(QWidget* parent, const QFont& initial, const QString& caption)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, caption);
    if (!ok)
        return std::nullopt;
    return font;
}

bool tQtDialogs::PageSetup(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool tQtDialogs::PrinterSetup(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace prognova
