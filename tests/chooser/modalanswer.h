#ifndef MODALANSWER_H
#define MODALANSWER_H

#include <functional>

class QWidget;

// Answers the next modal dialog from the event loop: answer is called with the active modal widget
// (null when none came up). A dialog still open a few seconds later is ended, so a test that fails
// to answer it fails instead of hanging.
void answerNextModal(std::function<void(QWidget *)> answer);

#endif // MODALANSWER_H
