// Answers the next modal dialog from the event loop that runs it, with a
// watchdog: a test whose dialog never comes up, or whose answer leaves it
// open, fails within a few seconds instead of hanging until the CTest timeout.
#pragma once

#include <functional>
#include <source_location>

class QWidget;

namespace prognova::testing {

// How long a dialog may take to come up, and how long it may stay open after
// the answer, before the test fails.
inline constexpr int ModalWatchdogMs = 5000;

// Calls answer with the next modal widget that comes up (one that was not
// already the active modal widget when this was called).
// - None comes up within timeoutMs of event-loop time, or none at all before
//   the test ends: the test fails, naming the line of this call.
// - The widget is still open timeoutMs after the answer returned: the test
//   fails and the widget is closed (a dialog is rejected), so the code under
//   test goes on.
void AnswerNextModal(std::function<void(QWidget*)> answer, int timeoutMs = ModalWatchdogMs,
                     std::source_location where = std::source_location::current());

// Until the test ends, any modal widget that comes up fails the test and is
// closed: for code that must not open a dialog.
void FailOnAnyModal(std::source_location where = std::source_location::current());

}  // namespace prognova::testing
