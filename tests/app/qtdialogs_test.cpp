// The program's dialog seam: case-blind file-name patterns and the real file
// dialog they go into.
#include "dialogs/qtdialogs.h"
#include "help/helpsystem.h"
#include "pigskanlibrary.h"

#include "modalanswer.h"
#include "tempfolder.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace prognova {
namespace {

// Each letter outside a bracket expression becomes a two-case set, while wildcards, digits and
// punctuation stay as they are. A ']' right after '[' belongs to the set, so "[]x]" ends at its
// second ']'. An unmatched '[' stays literal, and the letter after it is still doubled: "a[b"
// gives "[Aa][[Bb]".
TEST(CaseInsensitivePattern, EveryLetterMatchesBothCases)
{
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"Week*.*", "[Ww][Ee][Ee][Kk]*.*"},
        {"main-dta.grx", "[Mm][Aa][Ii][Nn]-[Dd][Tt][Aa].[Gg][Rr][Xx]"},
        {"*.*", "*.*"},
        {"*", "*"},
        {"week-1?.2[0-9]", "[Ww][Ee][Ee][Kk]-1?.2[0-9]"},  // a bracket expression stays
        {"[!a]b", "[!a][Bb]"},
        {"[]x]y", "[]x][Yy]"},
        {"a[b", "[Aa][[Bb]"},  // no closing bracket: a plain '['
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaseInsensitivePattern(QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected)) << c.pattern;

    // Qt's wildcard conversion anchors the whole name, so the "*.*" tail needs a dot. "week"
    // therefore fails, "wEeK.x" passes, and "weak" fails at the 'a'.
    const QRegularExpression week(
        QRegularExpression::wildcardToRegularExpression(CaseInsensitivePattern(QStringLiteral("week*.*"))));
    for (const char* name : {"WEEK-03.26", "week-03.26", "Week-17.", "wEeK.x"})
        EXPECT_TRUE(week.match(QString::fromLatin1(name)).hasMatch()) << name;
    for (const char* name : {"MAIN-DTA.GRX", "weak-03.26", "week"})
        EXPECT_FALSE(week.match(QString::fromLatin1(name)).hasMatch()) << name;
}

// Filters are split on ";;". Each keeps its shown text, and a second bracketed group of converted
// patterns is appended. Space-separated patterns are converted one by one, and a bare pattern with
// no label still gets the group.
TEST(CaseInsensitiveNameFilters, KeepTheShownTextAndAddTheCaseBlindPatterns)
{
    const struct {
        const char* filters;
        const char* expected;
    } cases[] = {
        {"Weekly files (week*.*);;All files (*.*)",
         "Weekly files (week*.*) ([Ww][Ee][Ee][Kk]*.*);;All files (*.*) (*.*)"},
        {"Main data (main-dta.grx)", "Main data (main-dta.grx) ([Mm][Aa][Ii][Nn]-[Dd][Tt][Aa].[Gg][Rr][Xx])"},
        {"Text (*.txt *.TXT)", "Text (*.txt *.TXT) (*.[Tt][Xx][Tt] *.[Tt][Xx][Tt])"},
        {"week*.*", "week*.* ([Ww][Ee][Ee][Kk]*.*)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaseInsensitiveNameFilters(QString::fromLatin1(c.filters)), QString::fromLatin1(c.expected))
            << c.filters;
}

// The open dialog lists week files whatever their case, shows the filter's
// own text, and gives back the file chosen.
TEST(QtDialogs, TheOpenDialogListsWeekFilesOfEitherCase)
{
    testing::tTempFolder folder;
    // Empty files are enough, since only the names are listed. Two of the names fit the week
    // filter, one in each case, and the third fits neither.
    for (const char* name : {"WEEK-03.26", "week-04.26", "MAIN-DTA.GRX"}) {
        QFile file(QString::fromStdString(folder.PathOf(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString chosen = QString::fromStdString(folder.PathOf("WEEK-03.26"));

    // Kept in sorted order for the comparison below: QString sorts by code unit, so 'W' comes
    // before 'w'.
    const QStringList weekFiles = {QStringLiteral("WEEK-03.26"), QStringLiteral("week-04.26")};
    QString title;
    QStringList shownFilters;
    QStringList listed;
    // The handler is set up before the call that opens the modal, and it receives that modal
    // widget.
    testing::AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        // Reads the rows under the view's root index, which is the folder shown, then sorts them
        // so the comparison does not depend on the model's row order.
        const auto listedNow = [view] {
            QStringList names;
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                names << view->model()->index(row, 0, view->rootIndex()).data().toString();
            names.sort();
            return names;
        };
        // The folder is read in the background.
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedNow() == weekFiles; }, 3000));
        listed = listedNow();
        // If the combo is not found, shownFilters stays empty and the last expectation fails
        // instead of crashing. The combo must show each filter's own text, without the appended
        // case-blind group.
        if (auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < combo->count(); ++i)
                shownFilters << combo->itemText(i);
        auto* name = dialog->findChild<QLineEdit*>(QLatin1String(QtFileNameEditName));
        ASSERT_NE(name, nullptr);
        // The name is typed in upper case, and Return accepts it. The answer is then the full path
        // inside the folder given.
        name->setText(QStringLiteral("WEEK-03.26"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    tQtDialogs dialogs;
    // The title is passed with a leading space, and the check below expects it kept exactly as
    // given.
    const std::optional<QString> answer = dialogs.OpenFileName(
        nullptr, QStringLiteral(" GRX Prognova: Load Archive Data File"), QString::fromStdString(folder.Folder()),
        QStringLiteral("Weekly files (week*.*);;All files (*.*)"));

    EXPECT_EQ(answer, chosen);
    EXPECT_EQ(title, QStringLiteral(" GRX Prognova: Load Archive Data File"));
    EXPECT_EQ(listed, weekFiles);
    // The filter texts must be shown exactly as passed, in the order passed.
    EXPECT_EQ(shownFilters, (QStringList{QStringLiteral("Weekly files (week*.*)"), QStringLiteral("All files (*.*)")}));
}

// Choosing another file type keeps the typed name (Qt's dialog would put the
// filter's "*" in as its extension), and a name with wildcards is never given
// back: the dialog stays open until a plain name is confirmed.
TEST(QtDialogs, TheSaveDialogNeverGivesANameWithWildcards)
{
    testing::tTempFolder folder;
    QString nameAfterFilter;
    bool openAfterWildcard = false;
    testing::AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QLatin1String(QtFileNameEditName));
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(types, nullptr);
        // Key_End on the focused combo picks its last item, the weekly filter, which is the case
        // the comment above the test describes.
        types->setFocus();
        QTest::keyClick(types, Qt::Key_End);  // "Weekly (week*.*)"
        // Read right after the filter change: it must still be the start name given to
        // SaveFileNameWithHelp.
        nameAfterFilter = name->text();
        name->setText(QStringLiteral("Wild Card.*"));
        QTest::keyClick(name, Qt::Key_Return);
        // A name containing '*' must not close the dialog, so the dialog is still visible after
        // Return.
        openAfterWildcard = dialog->isVisible();
        name->setText(QStringLiteral("Wild Card.26"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    // The arguments are the parent, title, folder, start name, filters and help context 280.
    const std::optional<QString> answer = tQtDialogs().SaveFileNameWithHelp(
        nullptr, QStringLiteral(" GRX Prognova: Enter Name for Archive File"), QString::fromStdString(folder.Folder()),
        QStringLiteral("Wild Card.26"), QStringLiteral("All files (*.*);;Main data (main-dta.grx);;Weekly (week*.*)"),
        280);

    EXPECT_EQ(nameAfterFilter, QStringLiteral("Wild Card.26"));
    EXPECT_TRUE(openAfterWildcard);
    // A save needs no existing file; the answer joins the folder and the confirmed name.
    EXPECT_EQ(answer, QString::fromStdString(folder.PathOf("Wild Card.26")));
}

// The archive's open dialog: a Help button and help topic, and the last file
// chosen already selected.
TEST(QtDialogs, TheOpenDialogWithHelpStartsOnTheFileGiven)
{
    testing::tTempFolder folder;
    for (const char* name : {"WEEK-03.26", "week-04.26"}) {
        QFile file(QString::fromStdString(folder.PathOf(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The file given as the start is an existing full path, but the name field is expected to show
    // only its base name.
    const QString last = QString::fromStdString(folder.PathOf("week-04.26"));
    QString startName;
    bool help = false;
    int context = 0;
    testing::AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QLatin1String(QtFileNameEditName));
        ASSERT_NE(name, nullptr);
        startName = name->text();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        // Only the first QDialogButtonBox child is searched, and it must hold a Help button.
        help = buttons != nullptr && buttons->button(QDialogButtonBox::Help) != nullptr;
        // The help number attached to the dialog must be the 270 passed to OpenFileNameWithHelp.
        context = HelpContextOf(dialog);
        // Return with the pre-filled name accepts it unchanged, so the answer is the start file.
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::optional<QString> answer = tQtDialogs().OpenFileNameWithHelp(
        nullptr, QStringLiteral(" GRX Prognova: Load Archive Data File"), QString::fromStdString(folder.Folder()), last,
        QStringLiteral("Weekly files (week*.*);;All files (*.*)"), 270);
    EXPECT_EQ(startName, QStringLiteral("week-04.26"));
    EXPECT_TRUE(help);
    EXPECT_EQ(context, 270);
    EXPECT_EQ(answer, last);
}

// Without a printer the pages are the locale's Letter or A4 sheet: Page Setup
// shows that paper and offers no other, while orientation and margins stay free.
TEST(QtDialogs, PageSetupForAPdfFileShowsThePaperWithoutOfferingAnother)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Letter is set explicitly, so the expected paper does not depend on the test machine's
    // locale.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    bool paperOffered = true;
    QString paperShown;
    int enabledRadios = 0;
    testing::AnswerNextModal([&](QWidget* modal) {
        // Exactly one paper box must exist. It must be disabled, and its current item's data must
        // be a QPageSize naming Letter.
        const QList<QComboBox*> boxes = modal->findChildren<QComboBox*>(QLatin1String(QtPaperBoxName));
        ASSERT_EQ(boxes.size(), 1);
        paperOffered = boxes[0]->isEnabled();
        paperShown = boxes[0]->currentData().value<QPageSize>().name();
        // Every radio button in the dialog is counted, and at least two must stay enabled.
        for (QRadioButton* radio : modal->findChildren<QRadioButton*>())
            enabledRadios += radio->isEnabled() ? 1 : 0;
        // Rejecting ends the dialog, and PageSetup then returns false.
        static_cast<QDialog*>(modal)->reject();
    });
    EXPECT_FALSE(tQtDialogs().PageSetup(printer, nullptr));
    EXPECT_FALSE(paperOffered);
    EXPECT_EQ(paperShown, QPageSize(QPageSize::Letter).name());
    EXPECT_GE(enabledRadios, 2);  // portrait and landscape
}

// Each part of Qt's dialogs that the program reaches by Qt's own object name
// is still there under that name and of that type, and the printer box still
// offers PDF output under the text the program finds it by.
TEST(QtDialogs, QtsPartsThatTheProgramChangesAreFoundByTheirNames)
{
    QFileDialog files;
    // A native dialog would have none of Qt's child widgets to look up, so Qt's own dialog is
    // forced.
    files.setOption(QFileDialog::DontUseNativeDialog, true);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Both dialogs are built but not shown; their children exist from construction onwards.
    QPageSetupDialog pageSetup(&printer);
    QPrintDialog printerSetup(&printer);
    const struct {
        const QObject* found;
        const char* name;
    } parts[] = {
        {files.findChild<QTreeView*>(QLatin1String(QtFileListName)), QtFileListName},
        {files.findChild<QLineEdit*>(QLatin1String(QtFileNameEditName)), QtFileNameEditName},
        {pageSetup.findChild<QComboBox*>(QLatin1String(QtPaperBoxName)), QtPaperBoxName},
        {pageSetup.findChild<QDoubleSpinBox*>(QLatin1String(QtPaperWidthName)), QtPaperWidthName},
        {pageSetup.findChild<QDoubleSpinBox*>(QLatin1String(QtPaperHeightName)), QtPaperHeightName},
        {pageSetup.findChild<QComboBox*>(QLatin1String(QtPaperUnitName)), QtPaperUnitName},
        {pageSetup.findChild<QWidget*>(QLatin1String(QtPagesPerSheetName)), QtPagesPerSheetName},
        {printerSetup.findChild<QComboBox*>(QLatin1String(QtPrinterBoxName)), QtPrinterBoxName},
        {printerSetup.findChild<QLineEdit*>(QLatin1String(QtPdfFileEditName)), QtPdfFileEditName},
    };
    // Every part is checked, not just up to the first failure, and each missing one is reported by
    // its name.
    for (const auto& part : parts)
        EXPECT_NE(part.found, nullptr) << "Qt's dialog has no \"" << part.name << "\" any more";
    // Qt fills the printer box as its dialog shows.
    printerSetup.show();
    // Looked up again after show(). findText returns -1 when the PDF item is absent.
    const auto* printers = printerSetup.findChild<QComboBox*>(QLatin1String(QtPrinterBoxName));
    ASSERT_NE(printers, nullptr);
    EXPECT_GE(printers->findText(QtPdfItemText()), 0)
        << "Qt's printer box offers no \"" << QtPdfItemText().toStdString() << "\" any more";
    printerSetup.hide();
}

TEST(QtDialogs, NoWeekChooserWithoutTheLibrary)
{
    // Any modal that opens counts as a failure, so ChooseWeek must give up before showing
    // anything.
    testing::FailOnAnyModal();
    const tPigskanLibrary library;  // not loaded
    std::int32_t row = 3;
    // With no library loaded the call returns false, and the row output keeps its value of 3.
    EXPECT_FALSE(tQtDialogs().ChooseWeek(library, nullptr, 17, row));
    EXPECT_EQ(row, 3);
}

}  // namespace
}  // namespace prognova
