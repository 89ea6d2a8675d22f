// The report choice dialog: its boxes show the choice, OK takes the ticks,
// Cancel does not, and Help asks for its topic.
#include "printchoicedlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace prognova;

namespace {

using B = tChoiceBox;

// Each call builds a fresh copy of the same starting choice, with Archive set and one
// Enabled/Ticked state per box. The tests read the expected box states back from it through
// operator[] instead of repeating the pairs, so changing this one value changes every expectation
// with it.
tReportChoice ArchiveWithScoresOnly()
{
    tReportChoice c;
    c.Archive = true;
    c.Boxes = {{{false, true}, {false, false}, {true, true}, {true, false}, {true, true}, {true, false}}};
    return c;
}

TEST(PrintChoiceDlg, ShowsTheChoiceInTheDesignedLayout)
{
    TPrintChoiceDlg dialog(ArchiveWithScoresOnly());
    EXPECT_EQ(dialog.windowTitle(), " GRX Prognova: Preview/Print");
    // The dialog's own help context is 310, the topic the Help test expects Choose to report.
    EXPECT_EQ(dialog.property("helpContext").toInt(), 310);

    struct Expected {
        B box;
        const char* name;
        const char* caption;
        int help;
    };
    // The two spreads boxes share help context 110, while each ranking box and the scores box has
    // its own.
    const Expected expected[] = {
        {B::SpreadsPlain, "SpreadsPlainCB", "Spreads &Plain", 110},
        {B::SpreadsGrid, "SpreadsGridCB", "Spreads &Grid", 110},
        {B::TeamRank, "TeamRankCB", "&Team Rankings", 120},
        {B::DivRank, "DivRankCB", "&Division Rankings", 140},
        {B::CatRank, "CatRankCB", "&Category Rankings", 130},
        {B::ArchiveScores, "ArchiveScoresCB", "&Scores", 150},
    };
    const tReportChoice shown = ArchiveWithScoresOnly();
    for (const Expected& e : expected) {
        QCheckBox* cb = dialog.box(e.box);
        // ASSERT ends the test here, so the checks below never dereference a null box.
        ASSERT_NE(cb, nullptr);
        EXPECT_EQ(cb->objectName(), e.name);
        EXPECT_EQ(cb->text(), e.caption);
        EXPECT_EQ(cb->property("helpContext").toInt(), e.help) << e.name;
        // The enabled and checked states must mirror the choice passed to the constructor, box for
        // box.
        EXPECT_EQ(cb->isEnabled(), shown[e.box].Enabled) << e.name;
        EXPECT_EQ(cb->isChecked(), shown[e.box].Ticked) << e.name;
    }

    // Positions are only meaningful once the dialog has been shown and laid out, so the geometry
    // checks wait for the window to be exposed.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // One framed column, top to bottom; the buttons in a column at the right.
    const std::vector<B> topToBottom = {B::TeamRank,    B::DivRank,      B::CatRank,
                                        B::SpreadsGrid, B::SpreadsPlain, B::ArchiveScores};
    for (std::size_t i = 1; i < topToBottom.size(); ++i)
        EXPECT_LT(dialog.box(topToBottom[i - 1])->y(), dialog.box(topToBottom[i])->y());
    // The column frame is checked through the parent of one box only.
    EXPECT_TRUE(qobject_cast<QGroupBox*>(dialog.box(B::TeamRank)->parentWidget()));
    EXPECT_LT(dialog.okButton()->y(), dialog.cancelButton()->y());
    EXPECT_LT(dialog.cancelButton()->y(), dialog.helpButton()->y());
    // OK's left edge and DivRank's right edge are both mapped into dialog coordinates, so the
    // buttons must lie wholly to the right of the boxes even though they have different parents.
    EXPECT_GT(dialog.okButton()->mapTo(&dialog, QPoint(0, 0)).x(),
              dialog.box(B::DivRank)->mapTo(&dialog, QPoint(dialog.box(B::DivRank)->width(), 0)).x());
    EXPECT_TRUE(dialog.okButton()->isDefault());

    // Tab order: the boxes in their design order, then OK, Help, Cancel.
    std::vector<QWidget*> order = {
        dialog.box(B::SpreadsPlain), dialog.box(B::SpreadsGrid), dialog.box(B::TeamRank),
        dialog.box(B::DivRank),      dialog.box(B::CatRank),     dialog.box(B::ArchiveScores),
        dialog.okButton(),           dialog.helpButton(),        dialog.cancelButton()};
    // The focus chain also holds widgets that take no Tab focus, such as the group box. The inner
    // walk skips those and stops at null, so a broken chain fails the check rather than looping.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget* next = order[i - 1]->nextInFocusChain();
        while (next != nullptr && next != order[i] && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i]) << i;
    }
}

TEST(PrintChoiceDlg, OkTakesTheTicksCancelDoesNot)
{
    const auto run = [](bool ok) {
        tReportChoice choice = ArchiveWithScoresOnly();
        // The runner lambda stands in for the dialog's modal loop. Its return value is taken as
        // the dialog's result, and the last argument receives help requests.
        const bool chosen = TPrintChoiceDlg::Choose(
            choice, nullptr,
            [ok](QDialog& dialog) {
                // The cast relies on Choose passing its own TPrintChoiceDlg to the runner.
                auto& d = static_cast<TPrintChoiceDlg&>(dialog);
                d.show();
                // On the box itself, at its left end: a short caption leaves the
                // middle of a wide check box empty.
                for (const B box : {B::DivRank, B::ArchiveScores, B::SpreadsPlain}) {  // the last is disabled
                    QCheckBox* cb = d.box(box);
                    QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(6, cb->height() / 2));
                }
                // The result is set by the button's own handler, so the runner returns it
                // unchanged.
                QTest::mouseClick(ok ? d.okButton() : d.cancelButton(), Qt::LeftButton);
                return d.result();
            },
            nullptr);
        // The choice is returned after Choose so the caller sees whether it was written back.
        return std::make_pair(chosen, choice);
    };

    const auto [okChosen, okChoice] = run(true);
    EXPECT_TRUE(okChosen);
    tReportChoice expected = ArchiveWithScoresOnly();
    // Only DivRank and ArchiveScores flip; the click on the disabled SpreadsPlain leaves its tick
    // as it was.
    expected[B::DivRank].Ticked = true;
    expected[B::ArchiveScores].Ticked = true;
    EXPECT_EQ(okChoice, expected);

    const auto [cancelChosen, cancelChoice] = run(false);
    EXPECT_FALSE(cancelChosen);
    // Cancel must leave the choice equal to the starting value, even though three boxes were
    // clicked.
    EXPECT_EQ(cancelChoice, ArchiveWithScoresOnly());
}

TEST(PrintChoiceDlg, HelpAsksForTheDialogsTopicAndStaysOpen)
{
    tReportChoice choice = ArchiveWithScoresOnly();
    std::vector<int> topics;
    bool stillOpen = false;
    TPrintChoiceDlg::Choose(
        choice, nullptr,
        [&](QDialog& dialog) {
            auto& d = static_cast<TPrintChoiceDlg&>(dialog);
            d.show();
            // The Help click must not close the dialog. reject() then ends it, so Choose returns
            // and the topics can be checked.
            QTest::mouseClick(d.helpButton(), Qt::LeftButton);
            stillOpen = d.isVisible();
            d.reject();
            return d.result();
        },
        [&](int topic) { topics.push_back(topic); });
    // Exactly one request is made, for the dialog's topic 310 and not for a box's.
    EXPECT_EQ(topics, std::vector<int>{310});
    EXPECT_TRUE(stillOpen);
}

}  // namespace
