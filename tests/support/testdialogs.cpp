/*
 * Answers the program's dialog seam from a queue of expected steps. Each Expect call builds a
 * tStep, stamps it with the caller's source location and appends it to steps_. Each seam method
 * describes what it was asked in a tAsked and hands it to take, which logs it in asked_ and pops
 * the front step only when that step fits. A mismatch fails the test and comes back empty, which
 * every seam method turns into its Cancel answer (Rejected, false or nullopt). Exec also shows the
 * dialog non-modally while the answer runs, then restores its modality and result; the destructor
 * reports any steps never used.
 */
#include "testdialogs.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <sstream>

namespace prognova::testing {
namespace {

// metaObject()->className() includes any namespace, e.g. "prognova::TPrefsDlg". lastIndexOf gives
// -1 when there is no "::", so the whole name is kept; otherwise mid(scope + 2) skips both colons
// and gives "TPrefsDlg", the form that a step's which is matched against.
QString ClassName(const QDialog& dialog)
{
    QString name = QString::fromLatin1(dialog.metaObject()->className());
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

// Formats a step's source location as "file:line", so an unexpected-dialog failure can point at
// the Expect call that queued the step it collided with.
std::string Where(const std::source_location& where)
{
    return std::string(where.file_name()) + ":" + std::to_string(where.line());
}

}  // namespace

// The switch returns for all seven enumerators, so the trailing "dialog" is reached only by a
// value cast from outside them.
const char* DialogKindName(tDialogKind kind)
{
    switch (kind) {
        case tDialogKind::Exec:
            return "program dialog";
        case tDialogKind::Week:
            return "week chooser";
        case tDialogKind::OpenFile:
            return "open file dialog";
        case tDialogKind::SaveFile:
            return "save file dialog";
        case tDialogKind::Font:
            return "font dialog";
        case tDialogKind::PageSetup:
            return "page setup dialog";
        case tDialogKind::PrinterSetup:
            return "printer setup dialog";
    }
    return "dialog";
}

// Each leftover step is reported at the file and line of the Expect call that queued it, not at
// this destructor, so the failure points into the test body.
tTestDialogs::~tTestDialogs()
{
    for (const tStep& step : steps_) {
        ADD_FAILURE_AT(step.where.file_name(), static_cast<int>(step.where.line()))
            << "the expected " << DialogKindName(step.kind)
            << (step.which.isEmpty() ? std::string() : " " + step.which.toStdString()) << " was never asked for";
    }
}

// Returns *this so that Expect calls chain, as in dialogs.ExpectOpenFile(path).ExpectWeek(2).
tTestDialogs& tTestDialogs::push(tStep step)
{
    steps_.push_back(std::move(step));
    return *this;
}

tTestDialogs& tTestDialogs::ExpectExec(tExecAnswer answer, tShow show, std::source_location where)
{
    return ExpectExec(QString(), std::move(answer), show, where);
}

tTestDialogs& tTestDialogs::ExpectExec(const QString& which, tExecAnswer answer, tShow show, std::source_location where)
{
    tStep step{.kind = tDialogKind::Exec, .which = which, .execAnswer = std::move(answer), .show = show};
    step.where = where;
    return push(std::move(step));
}

// Runs hidden and leaves the widgets untouched. If result is DialogResult, Exec substitutes the
// dialog's own result(), which it has just preset to Rejected, so the dialog closes as Rejected.
tTestDialogs& tTestDialogs::ExpectExec(const QString& which, int result, std::source_location where)
{
    return ExpectExec(
        which, [result](QDialog&) { return result; }, tShow::Hidden, where);
}

tTestDialogs& tTestDialogs::ExpectWeek(std::int32_t row, std::source_location where)
{
    return push({.kind = tDialogKind::Week, .row = row, .where = where});
}

// ok stays false, so ChooseWeek returns false and leaves the caller's row untouched.
tTestDialogs& tTestDialogs::ExpectWeekCancel(std::source_location where)
{
    return push({.kind = tDialogKind::Week, .ok = false, .where = where});
}

tTestDialogs& tTestDialogs::ExpectOpenFile(const QString& path, std::source_location where)
{
    return push({.kind = tDialogKind::OpenFile, .path = path, .where = where});
}

tTestDialogs& tTestDialogs::ExpectOpenFileCancel(std::source_location where)
{
    return push({.kind = tDialogKind::OpenFile, .ok = false, .where = where});
}

tTestDialogs& tTestDialogs::ExpectSave(const QString& path, std::source_location where)
{
    return push({.kind = tDialogKind::SaveFile, .path = path, .where = where});
}

tTestDialogs& tTestDialogs::ExpectSaveCancel(std::source_location where)
{
    return push({.kind = tDialogKind::SaveFile, .ok = false, .where = where});
}

tTestDialogs& tTestDialogs::ExpectFont(const QFont& font, const QColor& color, std::source_location where)
{
    return push({.kind = tDialogKind::Font, .font = font, .color = color, .where = where});
}

tTestDialogs& tTestDialogs::ExpectFontUntouched(std::source_location where)
{
    return push({.kind = tDialogKind::Font, .untouched = true, .where = where});
}

tTestDialogs& tTestDialogs::ExpectFontCancel(std::source_location where)
{
    return push({.kind = tDialogKind::Font, .ok = false, .where = where});
}

tTestDialogs& tTestDialogs::ExpectPageSetup(tPrinterAnswer change, std::source_location where)
{
    return push({.kind = tDialogKind::PageSetup, .printerAnswer = std::move(change), .where = where});
}

tTestDialogs& tTestDialogs::ExpectPageSetupCancel(std::source_location where)
{
    return push({.kind = tDialogKind::PageSetup, .ok = false, .where = where});
}

tTestDialogs& tTestDialogs::ExpectPrinterSetup(tPrinterAnswer change, std::source_location where)
{
    return push({.kind = tDialogKind::PrinterSetup, .printerAnswer = std::move(change), .where = where});
}

tTestDialogs& tTestDialogs::ExpectPrinterSetupCancel(std::source_location where)
{
    return push({.kind = tDialogKind::PrinterSetup, .ok = false, .where = where});
}

// The query is logged before matching, so Asked() also lists requests that failed or were
// cancelled.
std::optional<tTestDialogs::tStep> tTestDialogs::take(const tAsked& asked, const QDialog* dialog)
{
    asked_.push_back(asked);
    // Only Exec passes a dialog, so which narrows only Exec steps. An empty which accepts any
    // program dialog; otherwise either the namespace-less class name or the objectName must equal
    // it.
    const bool fits = !steps_.empty() && steps_.front().kind == asked.kind &&
                      (dialog == nullptr || steps_.front().which.isEmpty() || steps_.front().which == asked.className ||
                       steps_.front().which == dialog->objectName());
    if (fits) {
        tStep step = std::move(steps_.front());
        steps_.pop_front();
        return step;
    }
    std::ostringstream expected;
    if (steps_.empty()) {
        expected << "no dialog was expected";
    } else {
        const tStep& next = steps_.front();
        expected << "expected next: " << DialogKindName(next.kind)
                 << (next.which.isEmpty() ? std::string() : " " + next.which.toStdString()) << " (" << Where(next.where)
                 << ")";
    }
    // Example message: unexpected program dialog TPrefsDlg "Preferences"; expected next: week
    // chooser (file:line); answered Cancel.
    ADD_FAILURE() << "unexpected " << DialogKindName(asked.kind)
                  << (asked.className.isEmpty() ? std::string() : " " + asked.className.toStdString()) << " \""
                  << asked.caption.toStdString() << "\"; " << expected.str() << "; answered Cancel";
    return std::nullopt;
}

// The welcome check runs before take, so an unexpected welcome dialog is neither logged in asked_
// nor taken from the queue.
int tTestDialogs::Exec(QDialog& dialog)
{
    // The welcome dialog that start-up shows (the preferences of a new data
    // folder ask for it) closes by itself unless a test expects it by name.
    if (ClassName(dialog) == QLatin1String(WelcomeDialogClass) &&
        (steps_.empty() || steps_.front().kind != tDialogKind::Exec ||
         steps_.front().which != QLatin1String(WelcomeDialogClass))) {
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    std::optional<tStep> step =
        take({.kind = tDialogKind::Exec, .caption = dialog.windowTitle(), .className = ClassName(dialog)}, &dialog);
    // Both a mismatch and a step queued with an empty answer close the dialog as Rejected.
    if (!step || !step->execAnswer) {
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // Presetting Rejected means that an answer which returns DialogResult without clicking a
    // button yields Rejected, not a result left over from an earlier exec.
    dialog.setResult(QDialog::Rejected);
    // Shown without modality, so that nothing waits for the dialog to close
    // and a test's own modal answers are not taken by it.
    const Qt::WindowModality modality = dialog.windowModality();
    // Hidden steps are never shown, so their answer works on widgets that have received no show
    // events.
    if (step->show == tShow::Shown) {
        dialog.setWindowModality(Qt::NonModal);
        dialog.show();
        // Processing events once lets the show and activation events arrive before the answer
        // starts typing or clicking.
        QCoreApplication::processEvents();
    }
    int result = step->execAnswer(dialog);
    if (result == DialogResult)
        result = dialog.result();
    // The answer may already have hidden the dialog through accept() or reject(); hiding it here
    // covers answers that return a bare code.
    if (dialog.isVisible())
        dialog.hide();
    dialog.setWindowModality(modality);
    // Setting the result again means a caller that reads dialog.result() after Exec sees the same
    // code that Exec returned.
    dialog.setResult(result);
    return result;
}

bool tTestDialogs::ChooseWeek(const tPigskanLibrary&, QWidget*, std::int32_t weeks, std::int32_t& row)
{
    // The chooser's week count is logged for the test to inspect. The row is written only on OK.
    std::optional<tStep> step = take({.kind = tDialogKind::Week, .weeks = weeks});
    if (!step || !step->ok)
        return false;
    row = step->row;
    return true;
}

std::optional<QString> tTestDialogs::OpenFileName(QWidget*, const QString& caption, const QString& folder,
                                                  const QString& filter)
{
    std::optional<tStep> step =
        take({.kind = tDialogKind::OpenFile, .caption = caption, .folder = folder, .filter = filter});
    if (!step || !step->ok)
        return std::nullopt;
    return step->path;
}

std::optional<QString> tTestDialogs::OpenFileNameWithHelp(QWidget*, const QString& caption, const QString& folder,
                                                          const QString& preset, const QString& filter, int helpContext)
{
    std::optional<tStep> step = take({.kind = tDialogKind::OpenFile,
                                      .caption = caption,
                                      .folder = folder,
                                      .preset = preset,
                                      .filter = filter,
                                      .helpContext = helpContext});
    if (!step || !step->ok)
        return std::nullopt;
    return step->path;
}

std::optional<QString> tTestDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                                  const QString& preset, const QString& filter)
{
    // Delegates with helpContext 0, so a plain save request is logged exactly like one with help
    // context 0.
    return SaveFileNameWithHelp(parent, caption, folder, preset, filter, 0);
}

std::optional<QString> tTestDialogs::SaveFileNameWithHelp(QWidget*, const QString& caption, const QString& folder,
                                                          const QString& preset, const QString& filter, int helpContext)
{
    std::optional<tStep> step = take({.kind = tDialogKind::SaveFile,
                                      .caption = caption,
                                      .folder = folder,
                                      .preset = preset,
                                      .filter = filter,
                                      .helpContext = helpContext});
    if (!step || !step->ok)
        return std::nullopt;
    return step->path;
}

// The starting font and colour are logged from initial, so a test can check what the dialog would
// have opened on.
std::optional<tFontChoice> tTestDialogs::ChooseFont(QWidget*, const tFontChoice& initial, const QString& caption,
                                                    int helpContext)
{
    std::optional<tStep> step = take({.kind = tDialogKind::Font,
                                      .caption = caption,
                                      .helpContext = helpContext,
                                      .font = initial.Font,
                                      .color = initial.Color});
    if (!step || !step->ok)
        return std::nullopt;
    if (step->untouched)
        return initial;
    // An invalid step colour keeps the initial one: ExpectFont(f) on a red start gives {f, red},
    // while ExpectFont(f, Qt::blue) gives {f, blue}.
    return tFontChoice{step->font, step->color.isValid() ? step->color : initial.Color};
}

bool tTestDialogs::PageSetup(QPrinter& printer, QWidget*)
{
    std::optional<tStep> step = take({.kind = tDialogKind::PageSetup});
    if (!step || !step->ok)
        return false;
    // An empty printer answer means OK with the printer unchanged.
    if (step->printerAnswer)
        step->printerAnswer(printer);
    return true;
}

bool tTestDialogs::PrinterSetup(QPrinter& printer, QWidget*)
{
    std::optional<tStep> step = take({.kind = tDialogKind::PrinterSetup});
    if (!step || !step->ok)
        return false;
    // As with page setup, an empty answer returns true and leaves the printer as it was.
    if (step->printerAnswer)
        step->printerAnswer(printer);
    return true;
}

}  // namespace prognova::testing
