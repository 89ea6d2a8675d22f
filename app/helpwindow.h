// The help window "GRX Prognova Help": a browser for the pages of the help file
// with Contents, Back and Forward buttons.
#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace prognova {

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a page of the help file ("qrc:/help/...").
    void showPage(const QUrl& url);
    QUrl currentPage() const;
    QTextBrowser* browser() const { return browser_; }

private:
    void showContents();

    QTextBrowser* browser_;
    QPushButton* contentsButton_;
    QPushButton* backButton_;
    QPushButton* forwardButton_;
};

}  // namespace prognova
