// TPagePrinter's print job: a range of the composed pages sent to a printer
// device with copies, collation, progress and cancelling.
#include "pageprinter.h"

#include "printprogressdlg.h"

#include <QPainter>

#include <algorithm>
#include <memory>

namespace prognova {

// ---------------------------------------------------------------- printing

void TPagePrinter::SetFirstPage(int page)
{
    // Negative numbers are clamped to 0, and Print reads 0 as an open bound: a first page of 0
    // prints from page 1, and a last page of 0 prints to the last composed page.
    page = std::max(0, page);
    if (page == firstPage_)
        return;
    firstPage_ = page;
    // Keeps the range ordered by moving the other bound along, e.g. first 5 with last 3 gives the
    // range 5..5.
    if (firstPage_ > lastPage_)
        lastPage_ = firstPage_;
}

void TPagePrinter::SetLastPage(int page)
{
    page = std::max(0, page);
    if (page == lastPage_)
        return;
    lastPage_ = page;
    // Lowering the last page below the first drags the first page down with it, so setting the
    // last page to 0 also sets the first page to 0.
    if (lastPage_ < firstPage_)
        firstPage_ = lastPage_;
}

// Prints one sheet of the job: it checks for a cancel, updates the progress window, starts a new
// device page for every sheet after the first and replays the stored page onto the device at its
// resolution.
void TPagePrinter::PrintPage(tPrinterDevice& target, QPainter& painter, int page, int first, int last, int sheet,
                             int sheets, tPrintProgress* progress)
{
    // A true ProcessEvents result means the user cancelled, which is checked only when a cancel
    // button is shown; Print catches the exception.
    if (progress && showCancel_ && progress->ProcessEvents())
        throw ECancelPrinting("Printing Cancelled");
    if (progress) {
        tPrintProgressState state;
        state.title = title_;
        state.status = progressMessage_.isEmpty() ? QStringLiteral("Sending Pages To Printer") : progressMessage_;
        state.pageText = QStringLiteral("Page %1").arg(page);
        if (first == 1) {
            state.pageText += QStringLiteral(" of %1").arg(last - first + 1);
            if (copies_ > 1)
                state.pageText += QStringLiteral(" of %1 Copies").arg(copies_);
        }
        // Progress counts sheets, not pages: pages 2..4 with 3 copies give a maximum of 9.
        state.maximum = sheets;
        state.position = sheet;
        progress->Show(state);
    }
    // A sheet is started only for a page that is drawn on it, so a cancelled
    // job never ends with a blank sheet.
    if (sheet > 1 && !target.NewPage())
        throw EPagePrinter("The printer refused a new page");
    ReplayPageOnDevice(painter, pages_.Page(static_cast<std::size_t>(page)), target.ResolutionX(), target.ResolutionY(),
                       QPoint(0, 0));
}

bool TPagePrinter::Print(tPrinterDevice& target)
{
    if (jobRunning_)
        throw EPagePrinter("Printing is already running");
    // A page still being composed is closed first, so it is counted and printed.
    if (composing_)
        EndDoc();
    if (PageCount() == 0)
        return true;
    // Example: bounds 0 and 10 with 6 composed pages give pages 1..6.
    const int first = firstPage_ == 0 ? 1 : std::min(firstPage_, PageCount());
    const int last = lastPage_ == 0 ? PageCount() : std::min(lastPage_, PageCount());
    if (last < first)
        return true;
    const int copies = copies_;
    const int sheets = (last - first + 1) * copies;

    // Copies are made here by sending each page again, so the device is set to one copy and its
    // own count is restored in finish.
    const int savedCopies = target.CopyCount();
    target.SetCopyCount(1);
    target.SetTitle(title_);
    jobRunning_ = true;
    std::unique_ptr<tPrintProgress> progress;
    bool jobOpen = false;
    bool result = true;
    // Runs on both the normal and the failing exit, so a later Print is not refused as already
    // running.
    auto finish = [&] {
        progress.reset();
        target.SetCopyCount(savedCopies);
        jobRunning_ = false;
    };
    try {
        if (showProgress_) {
            if (progressFactory_)
                progress = progressFactory_(*this);
            else
                progress = std::make_unique<tQtPrintProgress>(showCancel_, progressWindow_);
        }
        QPainter* painter = target.BeginJob();
        if (!painter)
            throw EPagePrinter("The print job could not be started");
        jobOpen = true;
        int sheet = 0;
        // Collated copies print the whole range once per copy (1,2,3,1,2,3); otherwise each page
        // is repeated in turn (1,1,2,2,3,3).
        if (collate_) {
            for (int copy = 1; copy <= copies; ++copy)
                for (int page = first; page <= last; ++page) {
                    ++sheet;
                    PrintPage(target, *painter, page, first, last, sheet, sheets, progress.get());
                }
        } else {
            for (int page = first; page <= last; ++page)
                for (int copy = 1; copy <= copies; ++copy) {
                    ++sheet;
                    PrintPage(target, *painter, page, first, last, sheet, sheets, progress.get());
                }
        }
        // Cleared before EndJob, so an EndJob failure is not followed by an AbortJob.
        jobOpen = false;
        if (!target.EndJob())
            throw EPagePrinter("The printer reported a failure");
    } catch (const ECancelPrinting&) {
        // A cancel returns false instead of throwing; abortOnCancel_ chooses whether the pages
        // already sent are discarded or finished as a job.
        result = false;
        if (jobOpen) {
            if (abortOnCancel_)
                target.AbortJob();
            else
                target.EndJob();
        }
    } catch (...) {
        // Nothing partial is printed: the open job is discarded.
        if (jobOpen)
            target.AbortJob();
        // The rethrow skips the finish call after the try block, so cleanup must happen here.
        finish();
        throw;
    }
    finish();
    return result;
}

}  // namespace prognova
