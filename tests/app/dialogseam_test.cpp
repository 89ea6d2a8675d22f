// The test double of the dialog seam: it drives the program's own dialogs
// through their widgets, answers the file dialogs they open from its queue,
// and fails a test on a dialog it was not told about.
#include "dialogs/welcomedlg.h"
#include "pigskanlibrary.h"
#include "tasks/zeromaindatadlg.h"
#include "views/viewmanager.h"

#include "messagerecorder.h"
#include "tempfolder.h"
#include "testdialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace prognova {
namespace {

using testing::tTestDialogs;

// The messages of the failures that run reports, kept from the test's result.
std::vector<std::string> FailuresOf(const std::function<void()>& run)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // The fake reporter lives only for this block, so failures raised by run are collected in
        // results instead of failing the enclosing test, and the real reporter is back in place
        // before the messages are read.
        run();
    }
    std::vector<std::string> messages;
    // The messages are kept in the order they were reported, so callers can check failures[0] and
    // failures[1] by position.
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

// Written as a function so EXPECT_PRED2 can print both the full failure text and the expected part
// when a match fails.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

template <typename T>
T* Child(QDialog& dialog, const char* name)
{
    // findChild searches every descendant by object name, not only direct children.
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    // ASSERT_* cannot be used in a function that returns a value, so a missing child is recorded
    // as a non-fatal failure naming it, and null is returned.
    EXPECT_NE(child, nullptr) << name;
    return child;
}

TEST(DialogSeam, DrivesTheWelcomeDialogThroughItsWidgets)
{
    tTestDialogs dialogs;
    bool shown = false;
    // Each ExpectExec queues one answer for a program dialog of that class; the two
    // ShowWelcomeDialog calls below take them in queue order.
    dialogs.ExpectExec(QStringLiteral("TWelcomeDlg"), [&shown](QDialog& dialog) {
        shown = dialog.isVisible();
        Child<QCheckBox>(dialog, "DoNotShowCB")->setChecked(true);
        QTest::mouseClick(Child<QPushButton>(dialog, "ContinueBtn"), Qt::LeftButton);
        return tTestDialogs::DialogResult;
    });
    // Esc closes it too, and the box is stored however it closes.
    dialogs.ExpectExec(QStringLiteral("TWelcomeDlg"), [](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return tTestDialogs::DialogResult;
    });

    // The two results differ: false after Continue with the box checked, true after Esc.
    EXPECT_FALSE(ShowWelcomeDialog(dialogs, nullptr));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ShowWelcomeDialog(dialogs, nullptr));
    // Asked keeps one entry per request, and Pending at zero means no queued step was left unused.
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[0].className, QStringLiteral("TWelcomeDlg"));
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// Each of the welcome dialog's mnemonics is its own: Alt+C picks "&Catching Up"
// and leaves the dialog open, Alt+T continues.
TEST(DialogSeam, EachWelcomeMnemonicReachesItsOwnControl)
{
    tTestDialogs dialogs;
    QStringList letters;
    QString picked;
    bool openAfterAltC = false;
    // Starts true so that, if the callback never runs, the EXPECT_FALSE below fails instead of
    // passing.
    bool openAfterAltT = true;
    dialogs.ExpectExec(QStringLiteral("TWelcomeDlg"), [&](QDialog& dialog) {
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            // Only the first '&' counts; the character after it is lowercased so letters compare
            // without regard to case.
            const qsizetype amp = button->text().indexOf(QLatin1Char('&'));
            if (amp >= 0)
                letters << button->text().mid(amp + 1, 1).toLower();
        }
        // Alt mnemonics reach a window only when it is active, so this waits for activation before
        // any key is sent.
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // A mnemonic clicks its button a moment later.
        const auto checked = [&dialog] {
            for (const QRadioButton* radio : dialog.findChildren<QRadioButton*>())
                if (radio->isChecked())
                    return radio->text();
            return QString();
        };
        QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
        // Polls for up to 1000 ms until the choice is no longer "&Overview", so picked below reads
        // the button Alt+C reached.
        EXPECT_TRUE(QTest::qWaitFor([&] { return checked() != QStringLiteral("&Overview"); }, 1000));
        picked = checked();
        openAfterAltC = dialog.isVisible();
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
        // Alt+T should close the dialog, so this waits up to 1000 ms for it to hide.
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 1000));
        openAfterAltT = dialog.isVisible();
        return tTestDialogs::DialogResult;
    });
    EXPECT_TRUE(ShowWelcomeDialog(dialogs, nullptr));
    // Seven buttons carry a mnemonic, and the set built from them has seven entries only when no
    // letter is repeated.
    EXPECT_EQ(letters.size(), 7);
    EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size()) << letters.join(' ').toStdString();
    EXPECT_TRUE(openAfterAltC);
    EXPECT_EQ(picked, QStringLiteral("&Catching Up"));
    EXPECT_FALSE(openAfterAltT);
}

// A dialog that opens another: the zero main data dialog's Browse button asks
// the seam for a file while the dialog itself is being answered.
TEST(DialogSeam, AnswersTheFileDialogThatAProgramDialogOpens)
{
    tRecordedMessages messages;
    testing::tTempFolder folder;
    // The fixture archive is copied into the temporary folder, so the path queued for the file
    // dialog names a real file the dialog can read.
    const QString archive = QString::fromStdString(folder.PathOf("WEEK-03.26"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGNOVA_FIXTURES "/reports/WEEK-03.26"), archive));

    tTestDialogs dialogs;
    QString browsed;
    // The open-file answer is queued after the exec step because Browse asks for it while the exec
    // callback is still driving the dialog.
    dialogs
        .ExpectExec(QStringLiteral("TZeroMainDataDlg"),
                    [&browsed](QDialog& dialog) {
                        QTest::mouseClick(Child<QPushButton>(dialog, "BrowseBtn"), Qt::LeftButton);
                        // Reading the field after Browse shows whether the queued path reached the
                        // dialog.
                        browsed = Child<QLineEdit>(dialog, "InputFileEdit")->text();
                        QTest::mouseClick(Child<QPushButton>(dialog, "KeepBtn"), Qt::LeftButton);
                        return tTestDialogs::DialogResult;
                    })
        .ExpectOpenFile(archive);

    const QString folderPath = QString::fromStdString(folder.Folder());
    tLeagueStructure sixTeams;  // the era of the archive
    sixTeams.Eras = {{2000, 2030, 6}};
    TZeroMainDataDlg dialog(dialogs, sixTeams, folderPath + QStringLiteral("week-17."), nullptr, folder.Folder());
    // Exec goes through the seam, so the queued callback drives this dialog instead of a user.
    EXPECT_EQ(dialogs.Exec(dialog), QDialog::Accepted);

    EXPECT_EQ(browsed, archive);
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1].kind, testing::tDialogKind::OpenFile);
    // The file dialog was asked to open in the data folder passed to the dialog.
    EXPECT_EQ(dialogs.Asked()[1].folder, folderPath);
    EXPECT_TRUE(messages.errors.empty());
    // After Keep, the main data file exists in the temporary folder.
    EXPECT_TRUE(std::filesystem::exists(folder.PathOf("MAIN-DTA.GRX")));
}

// A data folder no file dialog can show (a home whose name is not UTF-8):
// View|Archive and Zero Main Data's Browse say so, naming the folder, before
// their dialog opens elsewhere.
TEST(DialogSeam, ADataFolderNoDialogCanShowIsNamedBeforeTheDialogOpens)
{
    // Each information box records how many dialogs had been asked so far, then passes on to the
    // base so plains still holds it.
    struct tNotingMessages : tRecordedMessages {
        const tTestDialogs* dialogs = nullptr;
        std::vector<std::size_t> askedBefore;  // dialogs asked when each box showed
        void ShowInformation(const std::string& caption, const std::string& message) override
        {
            askedBefore.push_back(dialogs->Asked().size());
            tRecordedMessages::ShowInformation(caption, message);
        }
    } messages;
    tTestDialogs dialogs;
    messages.dialogs = &dialogs;
    const std::string hidden = "/tmp/h\xe9me/.local/share/Quarry/Prognova/";

    tProgramState state;
    state.DataFolder = hidden;
    QMdiArea area;
    tViewManager views(state, &area);
    views.SetDialogs(&dialogs);
    // The view's file dialog is answered with a cancel, so ViewLoadDataClick reports that nothing
    // was loaded.
    dialogs.ExpectOpenFileCancel();
    EXPECT_FALSE(views.ViewLoadDataClick(KindArchive));

    dialogs
        .ExpectExec(QStringLiteral("TZeroMainDataDlg"),
                    [](QDialog& dialog) {
                        QTest::mouseClick(Child<QPushButton>(dialog, "BrowseBtn"), Qt::LeftButton);
                        // A fixed result is returned here, whatever the Browse click left.
                        return QDialog::Rejected;
                    })
        .ExpectOpenFileCancel();
    TZeroMainDataDlg zero(dialogs, tLeagueStructure{}, QString(), nullptr, hidden);
    dialogs.Exec(zero);

    EXPECT_TRUE(messages.errors.empty());
    ASSERT_EQ(messages.plains.size(), 2u);
    // Requests run view file dialog, zero dialog, Browse file dialog: the first box shows when
    // none had been asked and the second after two, so each box comes just before its own file
    // dialog.
    EXPECT_EQ(messages.askedBefore, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(messages.plains[0].caption, " GRX Prognova: Load Archive Data File");
    EXPECT_EQ(messages.plains[1].caption, " GRX Prognova: Zero Main Data");
    for (const auto& plain : messages.plains) {
        EXPECT_TRUE(plain.information);
        EXPECT_NE(plain.message.find("\"" + hidden + "\""), std::string::npos) << plain.message;
    }
    ASSERT_EQ(dialogs.Asked().size(), 3u);
    // Both file dialogs are given an empty folder instead of the data folder.
    EXPECT_EQ(dialogs.Asked()[0].folder, QString());
    EXPECT_EQ(dialogs.Asked()[2].folder, QString());
}

TEST(DialogSeam, AnUnexpectedDialogFailsTheTestAndIsCancelled)
{
    QPrinter printer;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral(" GRX Prognova: Something"));
    std::int32_t row = 4;
    const tPigskanLibrary library;  // not loaded: the double never calls it

    tTestDialogs dialogs;
    // EXPECT_NONFATAL_FAILURE passes only when the statement reports exactly one non-fatal failure
    // containing the given text.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(dialogs.Exec(dialog), QDialog::Rejected),
                            "unexpected program dialog QDialog \" GRX Prognova: Something\"; no dialog was expected");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(dialogs.ChooseWeek(library, nullptr, 17, row)), "unexpected week chooser");
    // The refused week chooser leaves row as it was.
    EXPECT_EQ(row, 4);
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(dialogs.OpenFileName(nullptr, QStringLiteral("Open it"), {}, {})),
                            "unexpected open file dialog \"Open it\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(dialogs.SaveFileName(nullptr, QStringLiteral("Save it"), {}, {}, {})),
                            "unexpected save file dialog \"Save it\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(dialogs.ChooseFont(nullptr, {}, QStringLiteral("Font"), 0)),
                            "unexpected font dialog \"Font\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(dialogs.PageSetup(printer, nullptr)), "unexpected page setup dialog");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(dialogs.PrinterSetup(printer, nullptr)), "unexpected printer setup dialog");

    // Expected, but another kind or another dialog comes first: that one is
    // cancelled, the expected step stays and is reported when the seam goes.
    std::vector<std::string> failures = FailuresOf([] {
        // The seam is made inside the lambda, so its destructor runs while failures are still
        // being intercepted and its report of the unused step is captured as the second failure.
        tTestDialogs other;
        other.ExpectSave(QStringLiteral("/tmp/x"));
        EXPECT_FALSE(other.OpenFileName(nullptr, QStringLiteral("Open it"), {}, {}));
    });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_PRED2(Contains, failures[0],
                 std::string("unexpected open file dialog \"Open it\"; expected next: save file dialog"));
    EXPECT_PRED2(Contains, failures[1], std::string("the expected save file dialog was never asked for"));

    failures = FailuresOf([&dialog] {
        tTestDialogs other;
        other.ExpectExec(QStringLiteral("TPrefsDlg"), QDialog::Accepted);
        EXPECT_EQ(other.Exec(dialog), QDialog::Rejected);
    });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_PRED2(Contains, failures[0],
                 std::string("unexpected program dialog QDialog \" GRX Prognova: Something\"; expected "
                             "next: program dialog TPrefsDlg"));
    EXPECT_PRED2(Contains, failures[1], std::string("the expected program dialog TPrefsDlg was never asked for"));
}

TEST(DialogSeam, AnswersEachKindFromTheQueueInOrder)
{
    QPrinter printer;
    QFont font(QStringLiteral("Courier"), 13);
    std::int32_t row = -1;
    const tPigskanLibrary library;  // not loaded: the double never calls it

    tTestDialogs dialogs;
    // Twelve steps, an answer then a cancel for each of six kinds; the calls below must come in
    // the same order.
    dialogs.ExpectWeek(5)
        .ExpectWeekCancel()
        .ExpectOpenFile(QStringLiteral("/a/WEEK-01.26"))
        .ExpectOpenFileCancel()
        .ExpectSave(QStringLiteral("/a/MAIN-DTA.GRX"))
        .ExpectSaveCancel()
        .ExpectFont(font)
        .ExpectFontCancel()
        .ExpectPageSetup([](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); })
        .ExpectPageSetupCancel()
        .ExpectPrinterSetup()
        .ExpectPrinterSetupCancel();

    EXPECT_TRUE(dialogs.ChooseWeek(library, nullptr, 17, row));
    EXPECT_EQ(row, 5);
    EXPECT_FALSE(dialogs.ChooseWeek(library, nullptr, 17, row));
    // The cancelled chooser leaves row at 5, the value the first answer wrote.
    EXPECT_EQ(row, 5);
    EXPECT_EQ(dialogs.OpenFileName(nullptr, {}, QStringLiteral("/a/"), QStringLiteral("Archive Files (week*.*)")),
              QStringLiteral("/a/WEEK-01.26"));
    EXPECT_EQ(dialogs.OpenFileName(nullptr, {}, {}, {}), std::nullopt);
    EXPECT_EQ(dialogs.SaveFileName(nullptr, {}, {}, QStringLiteral("MAIN-DTA.GRX"), {}),
              QStringLiteral("/a/MAIN-DTA.GRX"));
    EXPECT_EQ(dialogs.SaveFileName(nullptr, {}, {}, {}, {}), std::nullopt);
    // The font comes from the queue while the colour is the blue passed in.
    EXPECT_EQ(dialogs.ChooseFont(nullptr, {QFont(), Qt::blue}, {}, 0), (tFontChoice{font, Qt::blue}));
    EXPECT_EQ(dialogs.ChooseFont(nullptr, {}, {}, 0), std::nullopt);
    EXPECT_TRUE(dialogs.PageSetup(printer, nullptr));
    // The page-setup step's callback changes the printer itself, and that change persists after
    // the call.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_FALSE(dialogs.PageSetup(printer, nullptr));
    EXPECT_TRUE(dialogs.PrinterSetup(printer, nullptr));
    EXPECT_FALSE(dialogs.PrinterSetup(printer, nullptr));

    EXPECT_EQ(dialogs.Pending(), 0u);
    // Cancelled requests are recorded too, so all twelve steps appear.
    ASSERT_EQ(dialogs.Asked().size(), 12u);
    // Entries keep what each request was given: the week count of the chooser, the filter of the
    // first open-file dialog, the preset name of the first save dialog.
    EXPECT_EQ(dialogs.Asked()[0].weeks, 17);
    EXPECT_EQ(dialogs.Asked()[2].filter, QStringLiteral("Archive Files (week*.*)"));
    EXPECT_EQ(dialogs.Asked()[4].preset, QStringLiteral("MAIN-DTA.GRX"));
}

}  // namespace
}  // namespace prognova
