// The test implementation of the dialog seam: each modal step is answered from
// a queue of expected steps, in order. A step of a kind the queue does not hold
// next fails the test (naming the kind and caption) and is answered Cancel; a
// step left in the queue fails the test when the object goes.
//
//     tTestDialogs dialogs;
//     dialogs.ExpectOpenFile("/tmp/x/WEEK-03.03").ExpectWeek(2);
//     dialogs.ExpectExec("TPrefsDlg", [](QDialog& d) {
//         /* fill its widgets, click its OK button */
//         return tTestDialogs::DialogResult;
//     });
// The welcome dialog that start-up shows is the one exception: it closes by
// itself unless a step expects it by name.
#pragma once

#include "dialogs/dialogseam.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace prognova::testing {

enum class tDialogKind { Exec, Week, OpenFile, SaveFile, Font, PageSetup, PrinterSetup };

// "program dialog", "week chooser", "open file", ...
const char* DialogKindName(tDialogKind kind);

class tTestDialogs : public tDialogSeam {
public:
    // Drives one of the program's dialogs: fills its widgets, presses its
    // buttons, and returns the result code Exec gives back (or DialogResult).
    using tExecAnswer = std::function<int(QDialog&)>;
    using tPrinterAnswer = std::function<void(QPrinter&)>;

    // The welcome dialog of start-up is answered by closing it, and not
    // recorded, unless the next step expects it by this class name.
    static constexpr const char* WelcomeDialogClass = "TWelcomeDlg";

    // Returned by an exec answer: Exec gives the dialog's own result(), as set
    // by the accept() or reject() its buttons called.
    static constexpr int DialogResult = -0x7fff;
    // Whether Exec shows the dialog (non-modally) while the answer runs, so
    // show events, focus and visibility work as in the program.
    enum class tShow { Shown, Hidden };

    // Everything the seam was asked for, in order, answered or not.
    struct tAsked {
        tDialogKind kind;
        QString caption{};       // window title of a program dialog, caption of a file or font dialog
        QString className{};     // class of a program dialog
        QString folder{};        // file dialogs
        QString preset{};        // save dialog, open dialog with help
        QString filter{};        // file dialogs
        std::int32_t weeks = 0;  // week chooser
        int helpContext = 0;     // a file or font dialog with a Help button
        QFont font{};            // font dialog: the font and colour it starts on
        QColor color{};
    };

    tTestDialogs() = default;
    ~tTestDialogs() override;
    tTestDialogs(const tTestDialogs&) = delete;
    tTestDialogs& operator=(const tTestDialogs&) = delete;

    // One of the program's dialogs; which, when given, is its class name
    // (without namespace) or objectName, and another dialog fails the test.
    tTestDialogs& ExpectExec(tExecAnswer answer, tShow show = tShow::Shown,
                             std::source_location where = std::source_location::current());
    tTestDialogs& ExpectExec(const QString& which, tExecAnswer answer, tShow show = tShow::Shown,
                             std::source_location where = std::source_location::current());
    // Closes the dialog with result, its widgets untouched.
    tTestDialogs& ExpectExec(const QString& which, int result,
                             std::source_location where = std::source_location::current());
    tTestDialogs& ExpectWeek(std::int32_t row, std::source_location where = std::source_location::current());
    tTestDialogs& ExpectWeekCancel(std::source_location where = std::source_location::current());
    tTestDialogs& ExpectOpenFile(const QString& path, std::source_location where = std::source_location::current());
    tTestDialogs& ExpectOpenFileCancel(std::source_location where = std::source_location::current());
    tTestDialogs& ExpectSave(const QString& path, std::source_location where = std::source_location::current());
    tTestDialogs& ExpectSaveCancel(std::source_location where = std::source_location::current());
    // OK with font chosen, and color unless it is invalid (the colour stays).
    tTestDialogs& ExpectFont(const QFont& font, const QColor& color = QColor(),
                             std::source_location where = std::source_location::current());
    // OK with nothing changed: the dialog gives back what it started on.
    tTestDialogs& ExpectFontUntouched(std::source_location where = std::source_location::current());
    tTestDialogs& ExpectFontCancel(std::source_location where = std::source_location::current());
    // OK, after change (if given) set the printer up as the user would.
    tTestDialogs& ExpectPageSetup(tPrinterAnswer change = {},
                                  std::source_location where = std::source_location::current());
    tTestDialogs& ExpectPageSetupCancel(std::source_location where = std::source_location::current());
    tTestDialogs& ExpectPrinterSetup(tPrinterAnswer change = {},
                                     std::source_location where = std::source_location::current());
    tTestDialogs& ExpectPrinterSetupCancel(std::source_location where = std::source_location::current());

    // Steps expected and not asked for yet.
    std::size_t Pending() const { return steps_.size(); }
    const std::vector<tAsked>& Asked() const { return asked_; }

    // tDialogSeam
    int Exec(QDialog& dialog) override;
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
    bool PrinterSetup(QPrinter& printer, QWidget* parent) override;

private:
    struct tStep {
        tDialogKind kind;
        bool ok = true;             // false: the user cancels
        QString which{};            // Exec: class or object name, empty for any
        tExecAnswer execAnswer{};   // Exec
        tShow show = tShow::Shown;  // Exec
        std::int32_t row = 0;       // Week
        QString path{};             // OpenFile, SaveFile
        QFont font{};               // Font
        QColor color{};             // Font; invalid: the colour stays
        bool untouched = false;     // Font: OK with nothing changed
        tPrinterAnswer printerAnswer{};
        std::source_location where{};
    };

    tTestDialogs& push(tStep step);
    // The next step when it is of kind (and, for Exec, fits the dialog);
    // otherwise fails the test and gives nothing.
    std::optional<tStep> take(const tAsked& asked, const QDialog* dialog = nullptr);

    std::deque<tStep> steps_;
    std::vector<tAsked> asked_;
};

}  // namespace prognova::testing
