#include "helpwindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace prognova {

HelpWindow::HelpWindow(const QString& title, const QUrl& contents, QWidget* parent)
    // A window of the dialog family: the window system keeps it above the
    // window it is owned by (its transient parent), as a help viewer should.
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      browser_(new QTextBrowser(this)),
      contentsButton_(new QPushButton(tr("&Contents"), this)),
      backButton_(new QPushButton(tr("&Back"), this)),
      forwardButton_(new QPushButton(tr("&Forward"), this)),
      contents_(contents)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);

    // Pages link only to each other; nothing is handed to another program.
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(true);

    contentsButton_->setObjectName(QStringLiteral("contentsButton"));
    backButton_->setObjectName(QStringLiteral("backButton"));
    forwardButton_->setObjectName(QStringLiteral("forwardButton"));
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    connect(contentsButton_, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addWidget(forwardButton_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    // Made small beside a crowded dialog, the window keeps its buttons and a
    // few lines of the page; its minimum size says so to the window manager.
    const int pageMargin = static_cast<int>(browser_->document()->documentMargin());
    browser_->setMinimumHeight(LeastLines * browser_->fontMetrics().lineSpacing() + 2 * pageMargin +
                               2 * browser_->frameWidth());

    resize(UsualSize);
}

void HelpWindow::showPage(const QUrl& url)
{
    browser_->setSource(url);
}

QUrl HelpWindow::currentPage() const
{
    return browser_->source();
}

void HelpWindow::showContents()
{
    browser_->setSource(contents_);
}

}  // namespace prognova
