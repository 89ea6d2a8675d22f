// The print dialog: the page range check as a table, and the dialog keeping
// itself open with -49 and the focus on the bad field.
#include "printdlg.h"

#include "messagerecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace prognova;

namespace {

// CheckPageRange(all, from, to, maximum) names the first field at fault, or None. The table fixes
// which field wins when both are wrong.
TEST(PrintDlg, PageRangeChecksFromThenToInOrder)
{
    struct Case {
        bool all;
        const char* from;
        const char* to;
        tPageField bad;
    };
    // The rows pin down the order. An empty or unreadable From is reported before To is read ("",
    // "99" gives From). A From of 0 loses to a To above 7 ("0", "8" gives To), but not to a valid
    // To ("0", "5" gives From). From above To blames From ("5", "2").
    const Case cases[] = {
        {true, "", "x", tPageField::None},      // All ignores the fields
        {false, "2", "5", tPageField::None},    // inside 1..7
        {false, "1", "7", tPageField::None},    // the whole range
        {false, " 3", "3 ", tPageField::None},  // blanks of the masked field
        {false, "0", "5", tPageField::From},
        {false, "2", "8", tPageField::To},
        {false, "5", "2", tPageField::From},
        {false, "", "5", tPageField::From},   // empty From
        {false, "", "99", tPageField::From},  // unreadable From before To is looked at
        {false, "2", "", tPageField::To},
        {false, "0", "8", tPageField::To},  // From 0 with To above the maximum reports To
        {false, "1", "0", tPageField::To},
        {false, "-1", "3", tPageField::From},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPageRange(c.all, c.from, c.to, 7), c.bad) << c.from << ".." << c.to;
}

// Members are destroyed in reverse order, so the dialog goes before the recorder guard. Messages
// raised while the dialog closes are therefore still captured.
struct PrintDlgFixture : ::testing::Test {
    tMessageRecorder recorder;
    tMessageRecorderGuard guard{recorder};
    TMyPrintDialog dialog;

    void SetUp() override
    {
        // The Pages choice is made and its handler called directly, so From and To are enabled
        // before the dialog shows.
        dialog.MaxPage = 7;
        dialog.PagesRB->setChecked(true);
        dialog.PagesChangeClick();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
};

TEST_F(PrintDlgFixture, ABadFieldKeepsTheDialogOpenWithTheFocusOnIt)
{
    struct Case {
        const char* from;
        const char* to;
        QLineEdit* focus;
    };
    const Case cases[] = {{"0", "5", dialog.FromME}, {"2", "8", dialog.ToME}, {"5", "2", dialog.FromME}};
    for (const Case& c : cases) {
        recorder.Clear();
        // Focus is put on Print before each try. The focus check then proves the dialog moved it
        // to the bad field.
        dialog.PrintBtn->setFocus();
        dialog.FromME->setText(c.from);
        dialog.ToME->setText(c.to);
        QTest::mouseClick(dialog.PrintBtn, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        // A result of 0 means the dialog was not accepted; it stays open after the error.
        EXPECT_EQ(dialog.result(), 0);
        // The recorder is cleared per case, so this checks exactly one invalid-page error per bad
        // click.
        EXPECT_EQ(recorder.ErrorNumbers(), std::vector<int>{ErrInvalidPageNumber});
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.from << ".." << c.to;
    }
    // A valid range 2..5 within 1..7 closes the dialog as accepted with no error.
    dialog.FromME->setText("2");
    dialog.ToME->setText("5");
    recorder.Clear();
    QTest::mouseClick(dialog.PrintBtn, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(PrintDlgFixture, TheControlsFollowTheRangeChoiceCollationAndCopyLimits)
{
    EXPECT_EQ(dialog.windowTitle(), " Print");
    EXPECT_TRUE(dialog.FromME->isEnabled());
    EXPECT_TRUE(dialog.ToME->isEnabled());
    // The click lands at x 6, on the radio button's indicator end.
    QTest::mouseClick(dialog.AllRB, Qt::LeftButton, {}, QPoint(6, dialog.AllRB->height() / 2));
    EXPECT_FALSE(dialog.FromME->isEnabled());
    EXPECT_FALSE(dialog.ToME->isEnabled());
    // Selection stays disabled as well.
    EXPECT_FALSE(dialog.SelectionRB->isEnabled());

    // All closes at once, whatever the fields hold.
    dialog.FromME->setText("9");
    // With All chosen, these bad values must not block the Print click at the end of the test.
    dialog.ToME->setText("");
    // Ticking Collate swaps which of the two images is visible.
    EXPECT_FALSE(dialog.CollateYesImage->isVisible());
    EXPECT_TRUE(dialog.CollateNoImage->isVisible());
    QTest::mouseClick(dialog.CollateCheckBox, Qt::LeftButton);
    EXPECT_TRUE(dialog.CollateYesImage->isVisible());
    EXPECT_FALSE(dialog.CollateNoImage->isVisible());

    // The copies are stepped between 1 and 99 and cannot be typed.
    dialog.NumCopiesUpDown->setFocus();
    // Typed digits are ignored, so the value stays at its minimum of 1.
    QTest::keyClicks(dialog.NumCopiesUpDown, "5");
    EXPECT_EQ(dialog.NumCopiesUpDown->value(), 1);
    // Stepping down from 1 is clamped at the lower bound.
    QTest::keyClick(dialog.NumCopiesUpDown, Qt::Key_Down);
    EXPECT_EQ(dialog.NumCopiesUpDown->value(), 1);
    // 120 steps is more than the 98 needed from 1, so the check proves the value is clamped at 99.
    for (int i = 0; i < 120; ++i)
        QTest::keyClick(dialog.NumCopiesUpDown, Qt::Key_Up);
    EXPECT_EQ(dialog.NumCopiesUpDown->value(), 99);

    QTest::mouseClick(dialog.PrintBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
