// The modal-answer helper's watchdog: a test fails instead of hanging.
#include "modalanswer.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace prognova {
namespace {

using testing::AnswerNextModal;
using testing::FailOnAnyModal;

// Runs a nested event loop for ms milliseconds, so that the helper's timers can fire while nothing
// else is open; the single shot is parented to the loop and quits only that loop.
void RunEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The answer does nothing, so the dialog outlives the 200 ms; the failure names it by its window
// title, and exec returning Rejected shows it was closed instead of left hanging.
TEST(ModalAnswer, AnAnswerThatLeavesTheDialogOpenFailsAndTheDialogIsRejected)
{
    int result = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            AnswerNextModal([](QWidget*) {}, 200);
            QDialog dialog;
            dialog.setWindowTitle(QStringLiteral("Stays"));
            result = dialog.exec();
        },
        "QDialog \"Stays\" was left open by its answer");
    EXPECT_EQ(result, QDialog::Rejected);
}

// The loop runs 300 ms, well past the 100 ms limit, so the failure must be reported and the answer
// never called.
TEST(ModalAnswer, ADialogThatNeverComesUpFails)
{
    bool answered = false;
    EXPECT_NONFATAL_FAILURE(
        {
            AnswerNextModal([&answered](QWidget*) { answered = true; }, 100);
            RunEventLoopFor(300);
        },
        "no modal dialog came up within 100 ms");
    EXPECT_FALSE(answered);
}

// The helper is armed from inside outer's exec, so outer is already the active modal; only the
// object name read in the answer shows that inner, not outer, was answered.
TEST(ModalAnswer, AnswersTheDialogThatComesUpAndNotTheOneAlreadyOpen)
{
    QDialog outer;
    outer.setObjectName(QStringLiteral("outer"));
    QString answeredName;
    QTimer::singleShot(0, &outer, [&] {
        AnswerNextModal([&](QWidget* modal) {
            answeredName = modal->objectName();
            static_cast<QDialog*>(modal)->accept();
        });
        QDialog inner(&outer);
        inner.setObjectName(QStringLiteral("inner"));
        EXPECT_EQ(inner.exec(), QDialog::Accepted);
        outer.accept();
    });
    EXPECT_EQ(outer.exec(), QDialog::Accepted);
    EXPECT_EQ(answeredName, QStringLiteral("inner"));
}

TEST(ModalAnswer, AModalWhereNoneMayComeUpFailsAndIsClosed)
{
    int result = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            FailOnAnyModal();
            QDialog dialog;
            dialog.setWindowTitle(QStringLiteral("Unwanted"));
            result = dialog.exec();
        },
        "QDialog \"Unwanted\" came up where none may");
    EXPECT_EQ(result, QDialog::Rejected);
}

}  // namespace
}  // namespace prognova
