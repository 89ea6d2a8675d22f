/*
 * Tests the about box and the splash screen that the library shows, driving them as a user would.
 * AnswerNextModal hands the next modal box to a callback, which inspects it and presses keys or
 * buttons before showAboutDlg returns, as the checks after each call assume. findSplash and
 * labelTexts look up the splash among the visible top-level windows by its loading text.
 */
#include "modalanswer.h"
#include "pigskanlibrary.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

QWidget* findSplash()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden windows are skipped, so a splash that was closed but not yet deleted is not
        // found.
        if (!w->isVisible())
            continue;
        // The splash is a window of its own inside its owner: only its own labels count.
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (label->window() == w && label->text() == QLatin1String("Please wait. Loading..."))
                return w;
        }
    }
    return nullptr;
}

// Collects labels at every depth, including those inside child windows.
QStringList labelTexts(QWidget* w)
{
    QStringList texts;
    for (QLabel* label : w->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

}  // namespace

TEST_F(PigskanLibraryTest, AboutBoxClosesOnOkAndEnter)
{
    // Clicking OK, Return and keypad Enter must each close the box.
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* box) { QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton); },
        [](QWidget* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return); },
        [](QWidget* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Enter); },
    };
    for (const auto& way : ways) {
        QStringList texts;
        prognova::testing::AnswerNextModal([&](QWidget* box) {
            ASSERT_NE(box, nullptr);
            texts = labelTexts(box);
            way(box);
        });
        showAboutDlg(nullptr);
        EXPECT_TRUE(texts.contains("GRX Prognova 7.18"));
        // No modal widget may be left once the call returns.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(PigskanLibraryTest, AboutBoxStaysOnEscAndCloseAndClosesHelpWindows)
{
    // Stands for an open help window, which must be hidden once the about box closes.
    auto programHelp = std::make_unique<QWidget>();
    programHelp->setWindowTitle("GRX Prognova Help");
    programHelp->show();

    bool openAfterEsc = false;
    bool openAfterClose = false;
    prognova::testing::AnswerNextModal([&](QWidget* box) {
        ASSERT_NE(box, nullptr);
        // Esc and a close request both leave the box open; only the OK button closes it.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        openAfterEsc = box->isVisible();
        box->close();
        openAfterClose = box->isVisible();
        QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    });
    // An owner that is no live widget is ignored rather than used.
    int notAWidget = 0;
    showAboutDlg(&notAWidget);

    EXPECT_TRUE(openAfterEsc);
    EXPECT_TRUE(openAfterClose);
    EXPECT_FALSE(programHelp->isVisible());
}

TEST_F(PigskanLibraryTest, SplashShowsUntilClosed)
{
    closeSplashScreen();  // without a splash: nothing happens
    EXPECT_EQ(findSplash(), nullptr);

    QWidget owner;
    showSplashScreen(&owner);
    // The QPointer turns null when the splash is deleted, which closeSplashScreen must do.
    QPointer<QWidget> splash = findSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->parentWidget(), &owner);
    EXPECT_FALSE(owner.isVisible());
    const QStringList texts = labelTexts(splash);
    EXPECT_TRUE(texts.contains("GRX Prognova 7.18"));
    EXPECT_TRUE(texts.contains("Please wait. Loading..."));

    closeSplashScreen();
    EXPECT_TRUE(splash.isNull());
    // A second close with no splash left does nothing.
    closeSplashScreen();
    EXPECT_EQ(findSplash(), nullptr);
}

// A window manager stacks a window shown later (the main window, maximized) over one shown earlier
// unless that one asks to stay on top.
TEST_F(PigskanLibraryTest, SplashStaysAboveTheMainWindowShownAfterIt)
{
    QWidget owner;
    showSplashScreen(&owner);
    owner.showMaximized();
    QPointer<QWidget> splash = findSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(splash->windowType(), Qt::SplashScreen);
    EXPECT_TRUE(splash->isVisible());
    closeSplashScreen();
}

TEST_F(PigskanLibraryTest, UnloadingRemovesTheSplash)
{
    showSplashScreen(nullptr);
    QPointer<QWidget> splash = findSplash();
    ASSERT_NE(splash, nullptr);
    // Unloading the library must delete the splash it left open.
    ASSERT_TRUE(library.unload());
    EXPECT_TRUE(splash.isNull());
}
