// The application object: no exception thrown by a command crosses the event
// loop; its text is shown in an error box and the program goes on.
#pragma once

#include <QApplication>

namespace prognova {

class TPrognovaApplication : public QApplication {
    Q_OBJECT

public:
    TPrognovaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the text of an exception that reached the event loop.
    static void ShowException(const QString& text);
};

}  // namespace prognova
