// The help window: a browser for the pages of the help file with Contents,
// Back and Forward buttons. The help system gives it its title, its contents
// page and its own help context.
#pragma once

#include <QSize>
#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace prognova {

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(const QString& title, const QUrl& contents, QWidget* parent = nullptr);

    // Shows a page of the help file ("qrc:/help/...").
    void showPage(const QUrl& url);
    QUrl currentPage() const;
    QTextBrowser* browser() const { return browser_; }
    // The size the window opens at, and is placed at beside a dialog where
    // there is room; the fewest lines of a page it shows, however small it is made.
    static constexpr QSize UsualSize{640, 520};
    static constexpr int LeastLines = 3;

private:
    void showContents();

    QTextBrowser* browser_;
    QPushButton* contentsButton_;
    QPushButton* backButton_;
    QPushButton* forwardButton_;
    QUrl contents_;
};

}  // namespace prognova
