// TPrintReportsDlg's print path: the print dialog, the target (the printer
// queue, or one PDF file for the whole request), and one print job per report
// or for the schedule.
#include "reportwindow.h"

#include "messages.h"
#include "printdlg.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>

#include <exception>
#include <stdexcept>

namespace prognova {

QString PdfFileName(const QString& title)
{
    QString name = title.trimmed();
    for (const QString& prefix : {QStringLiteral("GRX Prognova: "), QStringLiteral("GRX Prognova ")})
        if (name.startsWith(prefix) && name.size() > prefix.size())
            name.remove(0, prefix.size());
    // A name, never a path.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.remove(QChar::Null);
    name = name.trimmed();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("Prognova"));
    return name + QStringLiteral(".pdf");
}

QString TPrintReportsDlg::PdfPreset() const
{
    const tPdfNames& names = *context_.PdfNames;
    if (!names.SetupFile.isEmpty())
        return names.SetupFile;
    QString folder = names.LastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const bool oneReport = !IsSchedule && Reports.Count == 1;
    const QString title = oneReport ? ReportText(ReportTitleEntry(Reports.Kind[1])) : pgPrinter_->Title();
    return QDir(folder).filePath(PdfFileName(title));
}

std::unique_ptr<tQtPrinterDevice> TPrintReportsDlg::RequestTarget(bool& cancelled)
{
    cancelled = false;
    pdfPrinter_.reset();
    if (device_->Installed() && !DestinationOf(*printer_).pdf)
        return std::make_unique<tQtPrinterDevice>(*printer_);
    // No printer, or PDF chosen: one file question for the whole request, on
    // a printer of its own, so that the program's printer (its queue,
    // resolution and paper) stays as the user set it.
    const QString preset = PdfPreset();
    const QString caption = !IsSchedule                  ? QStringLiteral("Save the reports as PDF")
                            : Mode == SchedulePlainLines ? QStringLiteral("Save the forecasts as PDF")
                                                         : QStringLiteral("Save the schedule as PDF");
    const auto chooseOutput = [&](QPrinter& pdf) {
        const std::optional<QString> file =
            context_.Dialogs.SavePdf ? context_.Dialogs.SavePdf(this, caption, preset) : std::nullopt;
        if (!file || file->isEmpty())
            return false;
        pdf.setOutputFileName(*file);
        // The next question opens in this folder under the name of what it
        // saves: a PDF's name is never offered for another document.
        context_.PdfNames->LastFolder = QFileInfo(*file).absolutePath();
        context_.PdfNames->SetupFile.clear();
        return true;
    };
    pdfPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdfPrinter_->setOutputFormat(QPrinter::PdfFormat);
    if (!PrepareQtPrinter(*pdfPrinter_, *device_, pgPrinter_->MeasureUnit(), chooseOutput)) {
        cancelled = true;
        return nullptr;
    }
    return std::make_unique<tPdfRequestDevice>(*pdfPrinter_, pgPrinter_->Title());
}

bool TPrintReportsDlg::PrintPages(tQtPrinterDevice* target, const QString& jobTitle)
{
    TPagePrinter& pg = *pgPrinter_;
    tPrinterDevice& device = *target;
    device.SetOrientation(pg.Orientation());
    const QString title = pg.Title();
    pg.SetTitle(jobTitle);
    struct tRestoreTitle {
        TPagePrinter& pg;
        const QString& title;
        ~tRestoreTitle() { pg.SetTitle(title); }
    } restore{pg, title};
    return pg.Print(device);
}

void TPrintReportsDlg::PrintBtnClick()
{
    // Failures of printing are reported here and go no further.
    try {
        TPagePrinter& pg = *pgPrinter_;
        if (pg.PageCount() == 0)
            return;
        TMyPrintDialog dialog(this);
        const int maxPage = IsSchedule ? pg.PageCount() : Reports.Count;
        dialog.MaxPage = maxPage;
        dialog.AllRB->setChecked(true);
        dialog.FromME->setText(QStringLiteral("1"));
        if (maxPage > 1) {
            dialog.PagesRB->setEnabled(IsSchedule);
            dialog.ToME->setText(QString::number(maxPage));
        } else {
            dialog.ToME->setText(QStringLiteral("1"));
            dialog.PagesRB->setEnabled(false);
        }
        dialog.PagesChangeClick();
        dialog.NumCopiesUpDown->setValue(1);
        dialog.CollateCheckBox->setChecked(false);
        // Where the job really goes: the queue, or a PDF file (also when
        // the printer names a queue but holds a file name).
        const tPrintDestination destination = DestinationOf(*printer_);
        dialog.PrinterNameLabel->setText(device_->Installed() && !destination.pdf ? destination.queue
                                                                                  : QStringLiteral("PDF file"));
        if (context_.Dialogs.Exec(dialog) != QDialog::Accepted)
            return;
        pg.SetCollate(dialog.CollateCheckBox->isChecked());
        pg.SetCopies(dialog.NumCopiesUpDown->value());
        if (dialog.AllRB->isChecked()) {
            pg.SetFirstPage(1);
            pg.SetLastPage(pg.PageCount());
        } else {
            pg.SetFirstPage(dialog.FromME->text().trimmed().toInt());
            pg.SetLastPage(dialog.ToME->text().trimmed().toInt());
        }

        bool cancelled = false;
        const std::unique_ptr<tQtPrinterDevice> target = RequestTarget(cancelled);
        if (cancelled)
            return;  // no file chosen: nothing is printed, nothing said
        auto* pdf = dynamic_cast<tPdfRequestDevice*>(target.get());
        if (IsSchedule) {
            PrintPages(target.get(), pg.Title());
        } else {
            // Every chosen report is a print job of its own, named after it (or
            // its pages in the one PDF file). A job cancelled while it runs goes
            // on with the next report.
            for (std::int32_t s = 1; s <= NumReportKinds; ++s) {
                const TReportKind kind = Reports.Kind[static_cast<std::size_t>(s)];
                if (kind == TReportKind::None)
                    continue;
                CurrentReport = s;
                SetPageButtons(CurrentReport, Reports.Count);
                if (!ClearAndReprint())
                    continue;  // reported; nothing of this report is printed
                PrintPages(target.get(), ReportText(ReportTitleEntry(kind)).trimmed());
            }
            ShowPages();
        }
        if (pdf != nullptr && !pdf->Finish())
            throw std::runtime_error("The PDF file could not be written");
    } catch (const std::exception& e) {
        SayError(IsSchedule ? ErrPrintSchedule : ErrPrintReports, e.what());
    } catch (...) {
        SayError(IsSchedule ? ErrPrintSchedule : ErrPrintReports);
    }
}

}  // namespace prognova
