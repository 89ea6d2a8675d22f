// Windows as a window manager shows them: every dialog and message box
// belongs to the window that opened it, opens centred over it, inside the
// screen and wide enough for its whole caption; the help window belongs to
// the dialog that asked and lies beside it, over none of its buttons; tiled
// views never overlap, cascaded ones stay inside the area, and both leave the
// minimised views' bars free; each numbered error's help opens on its own
// entry. The tests named WindowScale also run on a 2560x1600 screen at scale
// 2 (tests/app/CMakeLists.txt).
#include "captionfit.h"
#include "dialogs/fontdlg.h"
#include "dialogs/locationsdlg.h"
#include "dialogs/prefsdlg.h"
#include "dialogs/welcomedlg.h"
#include "help/helpsystem.h"
#include "help/helpwindow.h"
#include "printchoicedlg.h"
#include "printdlg.h"
#include "printprogressdlg.h"
#include "qtmessages.h"
#include "reportoptionsdlg.h"
#include "sayerrordlg.h"
#include "tasks/forecastchoicedlg.h"
#include "tasks/playoffdlg.h"
#include "tasks/scoreentrydlg.h"
#include "tasks/weeklyplan.h"
#include "tasks/zeromaindatadlg.h"
#include "views/displayform.h"
#include "views/sixweeksdlg.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"
#include "views/windowcommands.h"

#include "categoryschedule_fixture.h"
#include "messagerecorder.h"
#include "modalanswer.h"
#include "playoffseason.h"
#include "testdialogs.h"
#include "viewsfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace prognova {
namespace {

using testing::tPlayoffSeason;

std::string Describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The main window as the program shows it, maximized, where a window manager
// draws no frame around it; the test program's application object is the
// program's, which widens dialogs for their captions.
class WindowPlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.setWindowTitle(QStringLiteral("GRX Prognova 7.22: No File Loaded"));
        main.setCentralWidget(new QMdiArea);
        main.setWindowFlag(Qt::FramelessWindowHint);
        main.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    // A shown window belongs to the main window, lies centred over it and
    // inside the screen, and is wide enough for its caption.
    void ExpectOwnedCentredWhole(QWidget* shown, const std::string& name)
    {
        SCOPED_TRACE(name);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->windowHandle(), nullptr);
        EXPECT_EQ(shown->windowHandle()->transientParent(), main.windowHandle());
        const QRect frame = shown->frameGeometry();
        const QPoint offCentre = frame.center() - main.frameGeometry().center();
        EXPECT_LE(std::abs(offCentre.x()), 2) << Describe(frame) << " over " << Describe(main.frameGeometry());
        EXPECT_LE(std::abs(offCentre.y()), 2) << Describe(frame) << " over " << Describe(main.frameGeometry());
        EXPECT_TRUE(shown->screen()->availableGeometry().contains(frame)) << Describe(frame);
        if (!shown->windowTitle().isEmpty()) {
            EXPECT_GE(shown->width(), TCaptionFit::CaptionWidth(*shown)) << shown->windowTitle().toStdString();
        }
    }

    QMainWindow main;
};

TEST_F(WindowPlacement, EveryDialogIsOwnedCentredAndWhole)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages rec;
    tProgramState& state = season.state;
    PresetWeekRecord(state.Quick, state.Rankings->NumTeams, state.Schedule->GamesPerWeek);
    state.Quick.ScoreTeams[1] = 1;
    state.Quick.ScoreTeams[2] = 2;
    state.Quick.NumScored = 1;
    state.Quick.WeekNumber = 2;
    testing::tTestDialogs seam;
    const tReportLayoutRec layout = state.Prefs.ReportSettings.Layouts[1];

    struct tDialogCase {
        const char* name;
        std::function<std::unique_ptr<QDialog>(QWidget*)> make;
    };
    const std::vector<tDialogCase> dialogs = {
        {"welcome", [](QWidget* p) { return std::make_unique<TWelcomeDlg>(p); }},
        {"preferences", [&](QWidget* p) { return std::make_unique<TPrefsDlg>(ChoiceFromPrefs(state.Prefs), p); }},
        {"file locations", [&](QWidget* p) { return std::make_unique<TLocationsDlg>(state, p); }},
        {"font",
         [](QWidget* p) {
             return std::make_unique<TFontDlg>(tFontChoice{QFont(QStringLiteral("DejaVu Sans"), 10), Qt::black},
                                               QStringLiteral("Select a Font"), 450, p);
         }},
        {"error", [](QWidget* p) { return std::make_unique<TSayErrorDlg>(-37, QStringLiteral("x"), true, p); }},
        {"scores", [&](QWidget* p) { return std::make_unique<TQGetScoresDlg>(state, p); }},
        {"forecasts", [&](QWidget* p) { return std::make_unique<TSlowForecastsForm>(state, p); }},
        {"schedule columns", [](QWidget* p) { return std::make_unique<TSixWeeksDlg>(p); }},
        {"zero main data",
         [&](QWidget* p) {
             return std::make_unique<TZeroMainDataDlg>(seam, tLeagueStructure{}, QStringLiteral("WEEK-17.26"), p);
         }},
        {"report choice", [](QWidget* p) { return std::make_unique<TPrintChoiceDlg>(tReportChoice{}, p); }},
        {"report options", [&](QWidget* p) { return std::make_unique<TPrintPrefsDlg>(layout, TReportKind::Team, p); }},
        {"print range", [](QWidget* p) { return std::make_unique<TMyPrintDialog>(p); }},
    };
    for (const tDialogCase& c : dialogs) {
        std::unique_ptr<QDialog> dialog = c.make(&main);
        testing::AnswerNextModal([&](QWidget* shown) {
            ExpectOwnedCentredWhole(shown, c.name);
            // Past the dialog's own Cancel rules.
            dialog->QDialog::done(QDialog::Rejected);
        });
        dialog->exec();
    }
    // The print progress, shown while the report window stays hidden.
    {
        QDialog hiddenReportWindow(&main);
        tQtPrintProgress progress(true, &hiddenReportWindow);
        progress.Show({QStringLiteral("GRX Prognova Reports"), QStringLiteral("Printing..."),
                       QStringLiteral("Page 1 of 1"), 1, 1});
        QWidget* shown = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("PPPrnPrgDlg") && window->isVisible())
                shown = window;
        ExpectOwnedCentredWhole(shown, "print progress");
    }
}

// The questions of the weekly task, the seasonal tasks and printing, and the
// plain boxes, as the program's messages show them.
TEST_F(WindowPlacement, EveryMessageBoxIsOwnedCentredAndWhole)
{
    tQtMessages messages;
    messages.SetOwner(&main);
    struct tQuestion {
        int code;
        bool withCancel;
    };
    const tQuestion questions[] = {{QuestionPrint, false},
                                   {2, false},
                                   {3, false},
                                   {4, false},
                                   {5, false},
                                   {6, false},
                                   {7, false},
                                   {8, false},
                                   {9, false},
                                   {10, false},
                                   {11, false},
                                   {12, false},
                                   {13, false},
                                   {201, false},
                                   {501, false},
                                   {101, true},
                                   {102, true},
                                   {103, true},
                                   {201, true}};
    for (const tQuestion& q : questions) {
        const std::string name = "question " + std::to_string(q.code);
        testing::AnswerNextModal([&](QWidget* shown) {
            ExpectOwnedCentredWhole(shown, name);
            if (auto* box = qobject_cast<QMessageBox*>(shown))
                box->button(QMessageBox::No)->click();
        });
        EXPECT_EQ(messages.ShowQuestion(QuestionCaption(q.code, q.withCancel), QuestionMessage(q.code, q.withCancel),
                                        q.withCancel),
                  IdNo);
    }
    for (const bool information : {false, true}) {
        testing::AnswerNextModal([&](QWidget* shown) {
            ExpectOwnedCentredWhole(shown, information ? "information" : "plain");
            static_cast<QDialog*>(shown)->accept();
        });
        if (information)
            messages.ShowInformation(" GRX Prognova: File Locations", "Saved.");
        else
            messages.ShowPlain(" GRX Prognova: Revert", "Reverted.");
    }
    testing::AnswerNextModal([&](QWidget* shown) {
        ExpectOwnedCentredWhole(shown, "error");
        static_cast<QDialog*>(shown)->accept();
    });
    messages.ShowError(-37, ComposeErrorMessage(-37, ""), true);
}

class WindowScale : public WindowPlacement {
protected:
    void SetUp() override
    {
        WindowPlacement::SetUp();
        UnloadHelp();
        ASSERT_EQ(StartHelp(QStringLiteral(PROGNOVA_BIN_DIR)), HelpUsable);
        InstallHelpKey(qApp);
    }
    void TearDown() override { UnloadHelp(); }

    static QWindow* HelpOwner()
    {
        HelpWindow* help = CurrentHelpWindow();
        return help != nullptr && help->windowHandle() != nullptr ? help->windowHandle()->transientParent() : nullptr;
    }

    tRecordedMessages rec;
};

// Help from the frameless welcome dialog: a window of the dialog family the
// window system keeps above its owner, the dialog while it is open and the
// main window after; beside the dialog, never over it, and on the screen.
TEST_F(WindowScale, HelpOfTheWelcomeDialogBelongsToItAndLiesBesideIt)
{
    TWelcomeDlg dialog(&main);
    QRect dialogFrame;
    QRect helpFrame;
    QWindow* ownerWhileOpen = nullptr;
    testing::AnswerNextModal([&](QWidget* shown) {
        ASSERT_EQ(shown, &dialog);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("DisplayHelpBtn")), Qt::LeftButton);
        dialogFrame = dialog.frameGeometry();
        if (HelpWindow* help = CurrentHelpWindow())
            helpFrame = help->frameGeometry();
        ownerWhileOpen = HelpOwner();
        dialog.accept();
    });
    dialog.exec();
    HelpWindow* help = CurrentHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowType(), Qt::Dialog);
    EXPECT_EQ(ownerWhileOpen, dialog.windowHandle());
    EXPECT_FALSE(helpFrame.intersects(dialogFrame)) << Describe(helpFrame) << " and " << Describe(dialogFrame);
    EXPECT_GE(helpFrame.width(), help->minimumSizeHint().width());
    EXPECT_TRUE(main.screen()->availableGeometry().contains(helpFrame)) << Describe(helpFrame);
    // Once the dialog has closed, the main window owns the help window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return HelpOwner() == main.windowHandle(); }, testing::ModalWatchdogMs));
    EXPECT_TRUE(help->isVisible());
}

// Help asked for in the forecast choice dialog, and in an error box over
// score entry: the help window covers no button of the dialogs that asked,
// shows at least its least size on the screen, and lies beside them where a
// side has room for that.
TEST_F(WindowScale, HelpCoversNoButtonOfTheDialogsThatAskedForIt)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tProgramState& state = season.state;
    PresetWeekRecord(state.Quick, state.Rankings->NumTeams, state.Schedule->GamesPerWeek);
    state.Quick.WeekNumber = 2;
    const auto expectClear = [&](const std::vector<const QDialog*>& asking) {
        HelpWindow* help = CurrentHelpWindow();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(help->isVisible());
        const QRect frame = help->frameGeometry();
        const QRect screen = help->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(frame)) << Describe(frame);
        EXPECT_GE(help->width(), help->minimumSizeHint().width());
        EXPECT_GE(help->height(), help->minimumSizeHint().height());
        QRect dialogs;
        for (const QDialog* dialog : asking) {
            dialogs |= dialog->frameGeometry();
            for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                if (button->isVisible()) {
                    EXPECT_FALSE(frame.intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                        << button->objectName().toStdString() << " of " << dialog->objectName().toStdString()
                        << " under the help at " << Describe(frame);
                }
            }
        }
        const QSize least = help->minimumSizeHint();
        const bool room =
            screen.right() - dialogs.right() > least.width() || dialogs.left() - screen.left() > least.width() ||
            screen.bottom() - dialogs.bottom() > least.height() || dialogs.top() - screen.top() > least.height();
        if (room) {
            EXPECT_FALSE(frame.intersects(dialogs)) << Describe(frame) << " over " << Describe(dialogs);
        }
    };
    {
        SCOPED_TRACE("forecast choice");
        TSlowForecastsForm forecasts(state, &main);
        testing::AnswerNextModal([&](QWidget*) {
            forecasts.findChild<QPushButton*>(QStringLiteral("HelpBtn"))->click();
            expectClear({&forecasts});
            forecasts.QDialog::done(QDialog::Rejected);
        });
        forecasts.exec();
    }
    CloseHelp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An error box over window, Help in it.
    const auto helpOfABoxOver = [&](QDialog& window, int number) {
        testing::AnswerNextModal([&](QWidget*) {
            TSayErrorDlg box(number, QString::fromStdString(ComposeErrorMessage(number, "")), true, &window);
            testing::AnswerNextModal([&](QWidget*) {
                box.helpButton()->click();
                expectClear({&box, &window});
                box.accept();
            });
            box.exec();
            window.QDialog::done(QDialog::Rejected);
        });
        window.exec();
    };
    {
        SCOPED_TRACE("error box over score entry");
        TQGetScoresDlg scores(state, &main);
        helpOfABoxOver(scores, ErrScoreRange);
    }
    {
        // A window of its own over the main window, with a tool bar, as the
        // report window is.
        SCOPED_TRACE("error box over a window with tool buttons");
        QDialog window(&main, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        window.setWindowTitle(QStringLiteral("Preview"));
        auto* layout = new QVBoxLayout(&window);
        auto* tool = new QToolButton(&window);
        tool->setText(QStringLiteral("Print"));
        layout->addWidget(tool);
        layout->addWidget(new QPushButton(QStringLiteral("Exit"), &window));
        window.resize(620, 420);
        helpOfABoxOver(window, ErrInvalidZoom);
    }
}

// Tile Vertical with the rankings and schedule views open, their tool bars shown: no two views
// overlap and every view, its title bar with it, lies inside the area; on
// large and small screens, and on the same screens at scale 2.
TEST_F(WindowScale, TileVerticalKeepsEveryViewApartAndInside)
{
    tProgramState state;
    testing::LoadFixtureState(state);
    state.Prefs.TeamToolbar = true;
    state.Prefs.CatToolbar = true;
    state.Prefs.SchedToolbar = true;
    auto* area = qobject_cast<QMdiArea*>(main.centralWidget());
    ASSERT_NE(area, nullptr);
    main.showNormal();
    tViewManager manager(state, area);
    for (TViewKind kind : {ViewSchedule, ViewTeamRank, ViewDivisionRank, ViewCategoryRank})
        ASSERT_NE(manager.CreateView(kind), nullptr) << static_cast<int>(kind);
    tWindowCommands windows(area, new QMenu(&main));
    windows.SetTileVertical(true);
    for (const QSize size : {QSize(1600, 1000), QSize(1024, 768), QSize(1280, 800), QSize(800, 500), QSize(512, 384)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        main.resize(size);
        QApplication::processEvents();
        windows.Tile();
        QApplication::processEvents();
        const QRect inside = area->viewport()->rect();
        const QList<QMdiSubWindow*> views = area->subWindowList();
        ASSERT_EQ(views.size(), 4);
        for (qsizetype i = 0; i < views.size(); ++i) {
            const QRect tile = views[i]->geometry();
            const std::string name = views[i]->objectName().toStdString();
            EXPECT_TRUE(inside.contains(tile)) << name << " " << Describe(tile) << " in " << Describe(inside);
            // A tool bar wider than its view scrolls sideways, and is never cut in height.
            const auto* view = qobject_cast<TDisplayForm*>(views[i]);
            ASSERT_NE(view, nullptr);
            if (const QWidget* toolbar = view->Toolbar(); toolbar != nullptr && toolbar->isVisible()) {
                EXPECT_GE(toolbar->width(), toolbar->minimumSizeHint().width()) << name;
                EXPECT_GE(toolbar->parentWidget()->height(), toolbar->height()) << name;
            }
            for (qsizetype j = i + 1; j < views.size(); ++j)
                EXPECT_FALSE(tile.intersects(views[j]->geometry()))
                    << name << " " << Describe(tile) << " and " << views[j]->objectName().toStdString() << " "
                    << Describe(views[j]->geometry());
        }
    }
}

// Cascade after Tile, after Tile Vertical and from where the views opened,
// over every view the data allow, with one view minimised and without: every
// other view lies wholly inside the area, the cascaded views share one size
// and each one's title bar is clear of the views above it; Tile and Cascade
// leave the row of minimised bars free. On large and small areas, and on the
// same screens at scale 2.
TEST_F(WindowScale, CascadeAndTileKeepEveryViewInsideAndTheBarsFree)
{
    tProgramState state;
    testing::LoadFixtureState(state);
    auto* area = qobject_cast<QMdiArea*>(main.centralWidget());
    ASSERT_NE(area, nullptr);
    main.showNormal();
    tViewManager manager(state, area);
    for (TViewKind kind : AllViewKinds)
        manager.CreateView(kind);
    ASSERT_GE(area->subWindowList().size(), 4);
    tWindowCommands windows(area, new QMenu(&main));
    for (const QSize size : {QSize(1600, 1000), QSize(1024, 768), QSize(1280, 800)}) {
        for (const bool minimised : {false, true}) {
            for (const char* before : {"tile", "tile vertical", "nothing"}) {
                SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                             (minimised ? ", one minimised, " : ", ") + "after " + before);
                main.resize(size);
                QApplication::processEvents();
                QMdiSubWindow* bar = area->subWindowList().front();
                if (minimised)
                    bar->showMinimized();
                windows.SetTileVertical(std::string(before) == "tile vertical");
                if (std::string(before) != "nothing")
                    windows.Tile();
                const QRect inside = area->viewport()->rect();
                const auto expectBarFree = [&](const QMdiSubWindow* view) {
                    if (minimised) {
                        EXPECT_EQ(bar->geometry().bottom(), inside.bottom()) << Describe(bar->geometry());
                        EXPECT_FALSE(view->geometry().intersects(bar->geometry()))
                            << view->objectName().toStdString() << " " << Describe(view->geometry());
                    }
                };
                for (const QMdiSubWindow* view : area->subWindowList())
                    if (view != bar || !minimised)
                        expectBarFree(view);
                windows.Cascade();
                QApplication::processEvents();
                QList<QMdiSubWindow*> stack;
                for (QMdiSubWindow* view : area->subWindowList(QMdiArea::StackingOrder))
                    if (!view->isMinimized())
                        stack << view;
                ASSERT_FALSE(stack.isEmpty());
                for (qsizetype i = 0; i < stack.size(); ++i) {
                    const QMdiSubWindow* view = stack[i];
                    const std::string name = view->objectName().toStdString();
                    EXPECT_TRUE(inside.contains(view->geometry())) << name << " " << Describe(view->geometry());
                    EXPECT_EQ(view->size(), stack.front()->size()) << name;
                    expectBarFree(view);
                    const int titleBar = view->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, view);
                    const QRect caption(view->geometry().topLeft(), QSize(view->width(), titleBar));
                    for (qsizetype j = i + 1; j < stack.size(); ++j)
                        EXPECT_FALSE(stack[j]->geometry().intersects(caption))
                            << stack[j]->objectName().toStdString() << " over the title bar of " << name;
                }
                if (minimised)
                    bar->showNormal();
            }
        }
    }
}

// Every numbered error: the error page holds its entry, and F1 and Help in
// its error box open the page on that entry.
TEST_F(WindowScale, EveryErrorsHelpOpensOnItsOwnEntry)
{
    EXPECT_EQ(ErrorText(ErrChosenFileMissing), "The file you have chosen does not exist.");
    int numbers = 0;
    for (int number = -99; number <= 99; ++number) {
        if (ErrorText(number).empty() || number == ErrResourceSuffix)
            continue;
        ++numbers;
        SCOPED_TRACE(number);
        const std::string anchor = ErrorHelpAnchor(number).toStdString();
        TSayErrorDlg dialog(number, QString::fromStdString(ComposeErrorMessage(number, "")), ErrorHelpEnabled(number),
                            &main);
        dialog.show();
        const auto expectOnEntry = [&](const char* how) {
            SCOPED_TRACE(how);
            HelpWindow* help = CurrentHelpWindow();
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->currentPage().toString().toStdString(), "qrc:/help/1970.html#" + anchor);
            QTextBrowser* browser = help->browser();
            QTextCursor entry;
            for (QTextBlock block = browser->document()->begin(); block.isValid() && entry.isNull();
                 block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().anchorNames().contains(QString::fromStdString(anchor))) {
                        entry = QTextCursor(block);
                        break;
                    }
            ASSERT_FALSE(entry.isNull()) << "no entry " << anchor;
            EXPECT_NE(entry.block().text().toStdString().find(std::to_string(number)), std::string::npos);
            // The entry is in view, at the top unless the page ends below it.
            const QRect at = browser->cursorRect(entry);
            EXPECT_TRUE(browser->viewport()->rect().contains(at)) << Describe(at);
            const QScrollBar* bar = browser->verticalScrollBar();
            if (bar->value() < bar->maximum()) {
                EXPECT_LT(at.top(), at.height() * 3) << Describe(at);
            }
            browser->setSource(QUrl(HelpContentsUrl()));
        };
        QTest::keyClick(dialog.okButton(), Qt::Key_F1);
        expectOnEntry("F1");
        if (dialog.helpButton()->isEnabled()) {
            dialog.helpButton()->click();
            expectOnEntry("Help");
        }
        dialog.reject();
    }
    EXPECT_EQ(numbers, 61);
}

}  // namespace
}  // namespace prognova
