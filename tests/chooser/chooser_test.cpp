/*
 * Drives the library's week chooser through its loaded function and answers each modal dialog from
 * the event loop. It checks the rows shown, the result, the row written back and the help windows.
 * runChooser queues the answer before the blocking call, so the answer runs inside the dialog's
 * own modal loop. There it reads or clicks widgets and ends the dialog, and the values it captures
 * are checked after the call returns. The shown rows are compared with chooserRows, so the dialog
 * and the row builder must agree.
 */
#include "modalanswer.h"
#include "pigskanlibrary.h"
#include "weekrows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Searches all descendants for a push button whose text matches exactly; returns null when none
// does.
QPushButton* button(QWidget* dialog, const char* text)
{
    const auto buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->text() == QLatin1String(text))
            return b;
    }
    return nullptr;
}

// Counts only shown top-level windows with the help title, so a help window that was closed or
// hidden no longer counts.
QList<QWidget*> visibleHelpWindows()
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == QLatin1String("GRX Prognova Help"))
            found << w;
    }
    return found;
}

class ChooserTest : public PigskanLibraryTest {
protected:
    // The answer is queued before showGetWeekDlg because that call does not return until the
    // dialog ends, so the zero-delay timer fires inside the dialog's modal loop. weeks is a local
    // copy handed over by pointer, while row is written through the caller's reference.
    std::int32_t runChooser(std::int32_t weeks, std::int32_t& row, std::function<void(QWidget*)> answer)
    {
        // Only five entries are given; the other six are zero by aggregate initialisation.
        const std::int32_t playoffRow[11] = {4, 6, 4, 2, 1};
        prognova::testing::AnswerNextModal(std::move(answer));
        return showGetWeekDlg(nullptr, &weeks, &row, playoffRow);
    }
};

}  // namespace

TEST_F(ChooserTest, ShowsEveryWeekInAFixedPitchFont)
{
    QStringList shown;
    int selected = -1;
    QString caption;
    bool fixedPitch = false;
    QStringList heads;
    std::int32_t row = -1;
    const std::int32_t chosen = runChooser(17, row, [&](QWidget* dialog) {
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        auto* list = dialog->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        selected = list->currentRow();
        // Every character of the rows has one width, so the columns line up.
        const QFontMetrics metrics(list->font());
        // The space's advance is the reference width, and any character in any row that is wider
        // or narrower turns fixedPitch false.
        const int width = metrics.horizontalAdvance(QLatin1Char(' '));
        fixedPitch = true;
        for (const QString& row : std::as_const(shown))
            for (const QChar c : row)
                fixedPitch = fixedPitch && metrics.horizontalAdvance(c) == width;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            heads << label->text();
        // Cancel ends the modal loop so runChooser can return.
        QTest::mouseClick(button(dialog, "Cancel"), Qt::LeftButton);
    });

    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(caption, " GRX Prognova: Weekly Tasks: Choose Week");
    // 17 weeks give 23 rows: one forecast-only first row, one row for each of weeks 1 to 17, four
    // playoff rows and the closing Other row.
    ASSERT_EQ(shown.size(), 23);
    EXPECT_EQ(shown, pigskan::chooserRows(17));
    EXPECT_EQ(shown[0], "                       Week  1 spreads");
    EXPECT_EQ(shown[1], " Week  1 scores........Week  2 spreads");
    EXPECT_EQ(shown[16], " Week 16 scores........Week 17 spreads");
    EXPECT_EQ(shown[17], " Week 17 scores........Wild Card spreads");
    EXPECT_EQ(shown[22], " Other scores..........Other spreads");
    // The first row is current when the dialog opens.
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(fixedPitch);
    EXPECT_TRUE(heads.contains("Enter"));
    EXPECT_TRUE(heads.contains("Forecast"));
}

TEST_F(ChooserTest, OkGivesTheSelectedRow)
{
    std::int32_t row = -1;
    const std::int32_t chosen = runChooser(17, row, [](QWidget* dialog) {
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QListWidget*>()->setCurrentRow(5);
        QTest::mouseClick(button(dialog, "OK"), Qt::LeftButton);
    });
    // OK returns 1 and writes the current row. After a 17-week chooser, weekMap keeps rows 0 to 22
    // and maps row 23 or a negative row to 0.
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(weekMap(5), 5);
    EXPECT_EQ(weekMap(22), 22);
    EXPECT_EQ(weekMap(23), 0);
    EXPECT_EQ(weekMap(-1), 0);

    // Enter in the list is OK too; a double click chooses nothing.
    row = -1;
    EXPECT_EQ(runChooser(17, row,
                         [](QWidget* dialog) {
                             ASSERT_NE(dialog, nullptr);
                             auto* list = dialog->findChild<QListWidget*>();
                             // The double click makes row 3 current but leaves the dialog open.
                             // Down then moves to row 4 and Return accepts it, which is why row
                             // ends at 4.
                             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                                                list->visualItemRect(list->item(3)).center());
                             EXPECT_TRUE(dialog->isVisible());
                             QTest::keyClick(list, Qt::Key_Down);
                             QTest::keyClick(list, Qt::Key_Return);
                         }),
              1);
    EXPECT_EQ(row, 4);
}

TEST_F(ChooserTest, LeavingWithoutOkKeepsTheCallersRow)
{
    // Each way of leaving is tried with an unset row and a preset one, and the row made current in
    // the dialog is never written back.
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* dialog) { QTest::mouseClick(button(dialog, "Cancel"), Qt::LeftButton); },
        [](QWidget* dialog) { QTest::keyClick(dialog->findChild<QListWidget*>(), Qt::Key_Escape); },
        [](QWidget* dialog) { dialog->close(); },
    };
    for (const auto& leave : ways) {
        for (const std::int32_t preset : {-1, 7}) {
            std::int32_t row = preset;
            const std::int32_t chosen = runChooser(17, row, [&](QWidget* dialog) {
                ASSERT_NE(dialog, nullptr);
                dialog->findChild<QListWidget*>()->setCurrentRow(5);
                leave(dialog);
            });
            EXPECT_EQ(chosen, 0);
            EXPECT_EQ(row, preset);
        }
    }
}

TEST_F(ChooserTest, NoChooserWithoutWeeks)
{
    // A chooser that comes up fails the test and is closed.
    prognova::testing::FailOnAnyModal();
    const std::int32_t playoffRow[11] = {4, 6, 4, 2, 1};
    // A week count of zero, negative or 100 opens no dialog, returns 0 and leaves row untouched;
    // 100 is one past the 99 weeks chooserRows accepts.
    for (std::int32_t weeks : {0, -3, 100}) {
        std::int32_t row = -1;
        const std::int32_t chosen = showGetWeekDlg(nullptr, &weeks, &row, playoffRow);
        EXPECT_EQ(chosen, 0) << weeks;
        EXPECT_EQ(row, -1) << weeks;
        // Lets events queued during the call run before the next case.
        QApplication::processEvents();
    }

    std::int32_t weeks = 17;
    std::int32_t row = -1;
    // A null weeks or row pointer also returns 0 without writing row.
    EXPECT_EQ(showGetWeekDlg(nullptr, nullptr, &row, nullptr), 0);
    EXPECT_EQ(showGetWeekDlg(nullptr, &weeks, nullptr, nullptr), 0);
    EXPECT_EQ(row, -1);
}

TEST_F(ChooserTest, HelpOpensBesideTheChooserAndClosesWithIt)
{
    // Help windows the program opened itself.
    auto programHelp = std::make_unique<QWidget>();
    programHelp->setWindowTitle("GRX Prognova Help");
    programHelp->show();
    // This window has a different title, so the chooser must leave it open.
    auto otherWindow = std::make_unique<QWidget>();
    otherWindow->setWindowTitle("GRX Prognova");
    otherWindow->show();

    int helpWindowsWhileOpen = 0;
    bool stillModal = false;
    QString helpText;
    std::int32_t row = -1;
    const std::int32_t chosen = runChooser(17, row, [&](QWidget* dialog) {
        ASSERT_NE(dialog, nullptr);
        // Two clicks on Help make two visible help windows together with programHelp, so the
        // second click reuses the window the first click opened.
        QTest::mouseClick(button(dialog, "Help"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "Help"), Qt::LeftButton);
        helpWindowsWhileOpen = visibleHelpWindows().size();
        // The chooser stays the active modal widget while its help is shown.
        stillModal = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        for (QWidget* w : visibleHelpWindows()) {
            // Skipping programHelp leaves the text of the window the chooser opened.
            if (w != programHelp.get())
                helpText = w->property("plainText").toString();
        }
        QTest::mouseClick(button(dialog, "OK"), Qt::LeftButton);
    });

    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(helpWindowsWhileOpen, 2);
    EXPECT_TRUE(stillModal);
    EXPECT_FALSE(helpText.isEmpty());
    // Ending the chooser hides every help-titled window, programHelp included, while the window
    // with the other title stays shown.
    EXPECT_TRUE(visibleHelpWindows().isEmpty());
    EXPECT_FALSE(programHelp->isVisible());
    EXPECT_TRUE(otherWindow->isVisible());
}
