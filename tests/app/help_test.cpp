// Help: the built help file beside the program, the help window showing its
// pages (that every context has one is helpcontexts_test.cpp's), and a missing
// or unusable help file reported at start-up and at every request.
#include "help/helpsystem.h"
#include "help/helpwindow.h"
#include "messagerecorder.h"
#include "qfilebytes.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace prognova {
namespace {

using testing::ReadResource;

// Expands to the build's program folder, where the built help file Pigskan.rcc is expected to lie.
QString BinFolder()
{
    return QStringLiteral(PROGNOVA_BIN_DIR);
}

// Help is held in functions shared across the program rather than in an object, so each case
// unloads it on entry and exit; rec collects the error messages reported while the case runs.
class HelpTest : public ::testing::Test {
protected:
    // Other tests of this program may have started help; each case starts afresh.
    void SetUp() override { UnloadHelp(); }
    // Unloading again afterwards keeps this case's window and loaded help file out of every later
    // test.
    void TearDown() override { UnloadHelp(); }

    // Starts help from the program folder of the build, where the help file lies.
    void StartShippedHelp()
    {
        // HelpUsable means the file was found and could be opened; the recorder must also have
        // seen no error on the way.
        ASSERT_EQ(StartHelp(BinFolder()), HelpUsable);
        ASSERT_TRUE(rec.errors.empty());
    }

    static std::string ShownPage()
    {
        HelpWindow* window = CurrentHelpWindow();
        // With no help window open this yields an empty string, so a comparison with any expected
        // URL fails instead of dereferencing null.
        return window ? window->currentPage().toString().toStdString() : std::string();
    }

    tRecordedMessages rec;
};

TEST_F(HelpTest, TheHelpFileBesideTheProgramHoldsTheContents)
{
    StartShippedHelp();
    // The reported path is the absolute join of the program folder and the file name, not a
    // relative one.
    EXPECT_EQ(HelpPath().toStdString(),
              QDir(BinFolder()).absoluteFilePath(QStringLiteral("Pigskan.rcc")).toStdString());

    // A ':/' path is read from the resources, which hold the help pages only once StartHelp has
    // loaded the file.
    const QString contents = ReadResource(QStringLiteral(":/help/contents.html"));
    ASSERT_FALSE(contents.isEmpty());
    // The Revert warning sends the user to the "Mistakes" topic too.
    EXPECT_TRUE(contents.contains(QLatin1String("href=\"mistakes.html\"")));
    // Neither 0 nor an unknown number has a page of its own; the next case shows both fall back to
    // the contents page.
    EXPECT_FALSE(HelpPageExists(0));
    EXPECT_FALSE(HelpPageExists(12345));
}

TEST_F(HelpTest, AContextOpensItsPageInTheOneHelpWindow)
{
    StartShippedHelp();
    const std::vector<std::pair<int, std::string>> cases = {
        {360, "qrc:/help/360.html"},        {1970, "qrc:/help/1970.html"},
        {810, "qrc:/help/810.html"},        {0, "qrc:/help/contents.html"},  // no context
        {12345, "qrc:/help/contents.html"},                                  // unknown context
    };
    HelpWindow* first = nullptr;
    for (const auto& [context, url] : cases) {
        SCOPED_TRACE(context);
        ShowHelpContext(context);
        HelpWindow* window = CurrentHelpWindow();
        ASSERT_NE(window, nullptr);
        // The window of the first request is remembered; every later request must reuse that same
        // window, not open another.
        if (!first)
            first = window;
        EXPECT_EQ(window, first);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle().toStdString(), "GRX Prognova Help");
        EXPECT_EQ(ShownPage(), url);
        EXPECT_FALSE(window->browser()->toPlainText().isEmpty());
        // Opened centred within the free area of its screen.
        const QRect area = window->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(window->geometry()));
        // The offset from the area's centre may be at most 8 pixels summed over both axes, e.g. dx
        // 3 and dy 4 give 7 and pass.
        EXPECT_LE((window->frameGeometry().center() - area.center()).manhattanLength(), 8);  // frame and rounding
    }
    // None of the five requests reports an error, not even the unknown context.
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(HelpTest, HelpMenuItemsOpenTheirTopics)
{
    StartShippedHelp();
    // Only Contents maps to the unnumbered contents page; On Prognova opens topic 740.
    const std::vector<std::pair<HelpItem, std::string>> cases = {
        {HelpItem::OnPrognova, "qrc:/help/740.html"},   {HelpItem::Contents, "qrc:/help/contents.html"},
        {HelpItem::Introduction, "qrc:/help/800.html"}, {HelpItem::Overview, "qrc:/help/810.html"},
        {HelpItem::NewUsers, "qrc:/help/910.html"},     {HelpItem::CatchingUp, "qrc:/help/890.html"},
    };
    for (const auto& [item, url] : cases) {
        SCOPED_TRACE(url);
        HelpItemsClick(item);
        EXPECT_EQ(ShownPage(), url);
    }
}

TEST_F(HelpTest, LinksAndButtonsOfTheHelpWindowMoveBetweenPages)
{
    StartShippedHelp();
    ShowHelpContext(360);
    HelpWindow* window = CurrentHelpWindow();
    ASSERT_NE(window, nullptr);

    auto* contentsButton = window->findChild<QPushButton*>(QStringLiteral("contentsButton"));
    ASSERT_NE(contentsButton, nullptr);
    QTest::mouseClick(contentsButton, Qt::LeftButton);
    EXPECT_EQ(ShownPage(), "qrc:/help/contents.html");

    // Going back through the browser's history returns to 360, so the contents button navigated
    // within that history.
    window->browser()->backward();
    EXPECT_EQ(ShownPage(), "qrc:/help/360.html");
}

TEST_F(HelpTest, CloseHelpClosesTheWindow)
{
    StartShippedHelp();
    ShowHelpContents();
    ASSERT_NE(CurrentHelpWindow(), nullptr);
    CloseHelp();
    // The window is only gone after deferred deletions are flushed; without this CurrentHelpWindow
    // would still return it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CurrentHelpWindow(), nullptr);
    // A second close with no window open must do nothing and report nothing.
    CloseHelp();  // nothing left to close

    // A new request opens a new window.
    ShowHelpContext(740);
    ASSERT_NE(CurrentHelpWindow(), nullptr);
    EXPECT_EQ(ShownPage(), "qrc:/help/740.html");
}

TEST_F(HelpTest, AMissingHelpFileIsReportedAtStartAndAtEveryRequest)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).absoluteFilePath(QStringLiteral("Pigskan.rcc"));

    EXPECT_EQ(StartHelp(folder.path()), HelpFileMissing);
    EXPECT_EQ(HelpState(), HelpFileMissing);
    // The path is still reported when the file does not exist, so the message can name it.
    EXPECT_EQ(HelpPath().toStdString(), path.toStdString());

    ShowHelpContext(360);
    HelpItemsClick(HelpItem::Contents);
    HelpItemsClick(HelpItem::Overview);
    ShowHelpContents();

    // Five errors: one from StartHelp and one for each of the four requests that follow, none of
    // which opens a window.
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>(5, -52));
    for (const auto& error : rec.errors)
        EXPECT_EQ(error.message, ComposeErrorMessage(-52, path.toStdString()));
    EXPECT_EQ(CurrentHelpWindow(), nullptr);
}

TEST_F(HelpTest, AHelpFileThatCannotBeOpenedGivesMinus53)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(QDir(folder.path()).absoluteFilePath(QStringLiteral("Pigskan.rcc")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a resource file");
    file.close();

    // A file that is present but not a resource file gives HelpNotInstalled, not HelpFileMissing;
    // its message, unlike -52's, carries no path.
    EXPECT_EQ(StartHelp(folder.path()), HelpNotInstalled);
    ShowHelpContext(360);
    HelpItemsClick(HelpItem::NewUsers);

    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>(3, -53));
    for (const auto& error : rec.errors)
        EXPECT_EQ(error.message, ErrorText(-53));
    EXPECT_EQ(CurrentHelpWindow(), nullptr);
}

TEST_F(HelpTest, F1OpensTheContextOfTheFocusWidgetOrItsParents)
{
    StartShippedHelp();
    // Installed on the application object, so F1 sent to any widget below reaches the help key
    // handling.
    InstallHelpKey(qApp);

    QWidget form;
    SetHelpContext(&form, 460);
    auto* plain = new QLineEdit(&form);  // no context: the form's
    auto* own = new QLineEdit(&form);    // a context of its own
    SetHelpContext(own, 470);
    QWidget bare;  // no context anywhere
    auto* bareEdit = new QLineEdit(&bare);

    const std::vector<std::pair<QWidget*, std::string>> cases = {
        {plain, "qrc:/help/460.html"},
        {own, "qrc:/help/470.html"},
        {bareEdit, "qrc:/help/contents.html"},
    };
    // plain has no context and takes its form's 460; bareEdit has none up its whole chain and gets
    // the contents page.
    for (const auto& [widget, url] : cases) {
        SCOPED_TRACE(url);
        QTest::keyClick(widget, Qt::Key_F1);
        EXPECT_EQ(ShownPage(), url);
    }
    // Other keys and F1 with a modifier are left alone.
    QTest::keyClick(plain, Qt::Key_A);
    // The letter still reaches the edit, so keys other than F1 pass through untouched.
    EXPECT_EQ(plain->text().toStdString(), "a");
    QTest::keyClick(own, Qt::Key_F1, Qt::ShiftModifier);
    // Shift+F1 opens nothing, so the page remains the contents shown by the bareEdit case above.
    EXPECT_EQ(ShownPage(), "qrc:/help/contents.html");
}

TEST_F(HelpTest, F1OnAHighlightedMenuItemOpensItsContext)
{
    StartShippedHelp();
    InstallHelpKey(qApp);

    QWidget form;
    SetHelpContext(&form, 810);
    auto* menu = new QMenu(&form);
    QAction* sort = menu->addAction(QStringLiteral("&Sort"));
    SetHelpContext(sort, 430);
    QAction* about = menu->addAction(QStringLiteral("&About..."));  // context 0
    // The menu is popped up so that setting the active action highlights an item, as a user's
    // hover would.
    menu->popup(QPoint(0, 0));

    menu->setActiveAction(sort);
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_EQ(ShownPage(), "qrc:/help/430.html");

    menu->setActiveAction(about);
    QTest::keyClick(menu, Qt::Key_F1);
    // about carries context 0, so the context comes from the menu's parent form: 810.
    EXPECT_EQ(ShownPage(), "qrc:/help/810.html");
    menu->close();
}

TEST_F(HelpTest, HelpAskedForInAModalDialogCanBeUsed)
{
    StartShippedHelp();
    QDialog dialog;
    std::string shownAfterClick;
    // A zero-delay timer fires once exec has entered the dialog's modal loop, so help is requested
    // while the dialog blocks other windows.
    QTimer::singleShot(0, &dialog, [&] {
        ShowHelpContext(360);
        HelpWindow* window = CurrentHelpWindow();
        if (window) {
            // A click through the window system, which drops input to blocked windows.
            auto* contentsButton = window->findChild<QPushButton*>(QStringLiteral("contentsButton"));
            // Sent through the window handle, the click passes the window system's modal blocking;
            // reaching the button shows the help window is not blocked by the dialog.
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              contentsButton->mapTo(window, contentsButton->rect().center()));
            shownAfterClick = ShownPage();
        }
        // Accepting ends exec; without it the test would wait in the modal loop forever.
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(shownAfterClick, "qrc:/help/contents.html");
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(HelpTest, ARequestBeforeStartUpStartsHelpFromTheProgramFolder)
{
    // The test program lies in the program folder of the build.
    ShowHelpContext(900);
    // StartHelp was never called here; SetUp unloaded help, so this request starts it from the
    // program folder on its own.
    EXPECT_EQ(HelpState(), HelpUsable);
    EXPECT_EQ(ShownPage(), "qrc:/help/900.html");
    EXPECT_TRUE(rec.errors.empty());
}

}  // namespace
}  // namespace prognova
