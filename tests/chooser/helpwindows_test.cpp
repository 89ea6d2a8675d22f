/*
 * Exercises the help window helpers directly. openHelpTopic shows a text browser window for a
 * topic of a help resource file and reuses one window per parent. closeHelpWindows closes every
 * window that carries the help title.
 */
#include "helpwindows.h"

#include "pigskan_api.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

using namespace pigskan;

namespace {

// A window that refuses every close request.
class RefuseClose : public QObject {
public:
    // Close events are ignored and consumed, so the window stays shown; all other events pass on.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

// The window is returned owned, so it is destroyed when the test ends.
std::unique_ptr<QWidget> shownWindow(const char* title)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QLatin1String(title));
    window->show();
    return window;
}

}  // namespace

TEST(HelpWindows, ShowsTheTopicOrSaysWhatIsMissing)
{
    struct Case {
        QString file;
        int context;
        const char* shown;
    };
    // A missing topic or a missing file still opens the window, showing a message where the page
    // would be.
    const Case cases[] = {
        {QStringLiteral(CHOOSER_TEST_HELP), 360, "Choose the week whose scores you enter."},
        {QStringLiteral(CHOOSER_TEST_HELP), 999, "holds no page for topic 999"},
        {QStringLiteral("/nonexistent/Pigskan.rcc"), 360, "\"/nonexistent/Pigskan.rcc\" cannot be found"},
    };
    for (const Case& c : cases) {
        QPointer<QWidget> window = openHelpTopic(nullptr, c.context, c.file);
        auto* browser = qobject_cast<QTextBrowser*>(window.data());
        ASSERT_NE(browser, nullptr);
        EXPECT_TRUE(browser->isVisible());
        EXPECT_TRUE(browser->isWindow());
        EXPECT_EQ(browser->windowTitle(), "GRX Prognova Help");
        EXPECT_TRUE(browser->toPlainText().contains(QLatin1String(c.shown))) << qPrintable(browser->toPlainText());
        // The window is deleted here so each case starts without the previous case's window.
        delete window.data();
    }
    releaseHelpFile();
}

TEST(HelpWindows, HelpOfAModalWindowReusesOneWindow)
{
    QWidget parent;
    QWidget* first = openHelpTopic(&parent, 360, QStringLiteral(CHOOSER_TEST_HELP));
    QWidget* second = openHelpTopic(&parent, 360, QStringLiteral(CHOOSER_TEST_HELP));
    // A second request with the same parent gives the same window; it is that parent's child yet
    // still its own top-level window.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->parentWidget(), &parent);
    EXPECT_TRUE(first->isWindow());
    releaseHelpFile();
}

TEST(HelpWindows, CloseHelpWindowsClosesEveryOneAndGivesUpOnARefusal)
{
    auto programHelp = shownWindow(PigskanHelpWindowTitle);
    auto secondHelp = shownWindow(PigskanHelpWindowTitle);
    auto stubborn = shownWindow(PigskanHelpWindowTitle);
    RefuseClose refuse;
    stubborn->installEventFilter(&refuse);
    auto otherWindow = shownWindow("GRX Prognova");

    // The stubborn window refuses its close and stays shown, and the window with another title is
    // left alone.
    closeHelpWindows();

    EXPECT_FALSE(programHelp->isVisible());
    EXPECT_FALSE(secondHelp->isVisible());
    EXPECT_TRUE(stubborn->isVisible());
    EXPECT_TRUE(otherWindow->isVisible());
}
