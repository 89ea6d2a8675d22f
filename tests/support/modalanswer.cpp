#include "modalanswer.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace prognova::testing {
namespace {

constexpr int PollMs = 10;

// A timer of this helper that runs until it is done or the test ends.
struct tPending {
    QPointer<QTimer> timer;
    // True while an answer waits for its dialog: the test fails if it ends first.
    std::shared_ptr<bool> waiting;
    std::source_location where;
};

std::vector<tPending>& Pending()
{
    static std::vector<tPending> pending;
    return pending;
}

// At the end of each test: an answer whose dialog never came up fails the
// test, and every timer of the test is stopped so none acts in a later test.
class tEndOfTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::vector<tPending> pending;
        pending.swap(Pending());
        for (tPending& p : pending) {
            if (p.waiting && *p.waiting)
                ADD_FAILURE_AT(p.where.file_name(), static_cast<int>(p.where.line()))
                    << "no modal dialog came up to be answered before the test ended";
            delete p.timer.data();
        }
    }
};

// A polling timer, stopped at the end of the test.
QTimer* NewTimer(int intervalMs, std::shared_ptr<bool> waiting, std::source_location where)
{
    static bool listening = false;
    if (!listening) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new tEndOfTest);
        listening = true;
    }
    auto* timer = new QTimer;
    timer->setInterval(intervalMs);
    Pending().push_back({timer, std::move(waiting), where});
    return timer;
}

QString Describe(const QWidget* widget)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle());
}

// Ends a modal widget that should not be open.
void ForceClosed(QWidget* widget)
{
    if (auto* dialog = qobject_cast<QDialog*>(widget))
        dialog->QDialog::done(QDialog::Rejected);  // past an override that refuses to close
    else
        widget->close();
    if (widget->isVisible())
        widget->hide();
}

// Fails and closes widget if it is still open timeoutMs from now.
void WatchAnswered(QPointer<QWidget> widget, int timeoutMs, std::source_location where)
{
    QTimer* timer = NewTimer(timeoutMs, nullptr, where);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, widget, where] {
        timer->deleteLater();
        if (!widget || !widget->isVisible())
            return;
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << "the modal " << Describe(widget).toStdString() << " was left open by its answer";
        ForceClosed(widget);
    });
    timer->start();
}

}  // namespace

void AnswerNextModal(std::function<void(QWidget*)> answer, int timeoutMs, std::source_location where)
{
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    auto waiting = std::make_shared<bool>(true);
    QTimer* timer = NewTimer(PollMs, waiting, where);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, waiting, waited, before, timeoutMs, where, answer = std::move(answer)] {
                         QWidget* modal = QApplication::activeModalWidget();
                         const bool isNew = modal && (before.isNull() || modal != before.data());
                         if (!isNew && waited->elapsed() < timeoutMs)
                             return;
                         timer->stop();
                         timer->deleteLater();
                         *waiting = false;
                         if (!isNew) {
                             ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                                 << "no modal dialog came up within " << timeoutMs << " ms";
                             return;
                         }
                         const QPointer<QWidget> answered = modal;
                         answer(modal);
                         if (answered && answered->isVisible())
                             WatchAnswered(answered, timeoutMs, where);
                     });
    timer->start();
}

void FailOnAnyModal(std::source_location where)
{
    QTimer* timer = NewTimer(PollMs, nullptr, where);
    QObject::connect(timer, &QTimer::timeout, timer, [where] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << "the modal " << Describe(modal).toStdString() << " came up where none may";
            ForceClosed(modal);
        }
    });
    timer->start();
}

}  // namespace prognova::testing
