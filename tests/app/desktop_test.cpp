// What a desktop user meets across the program's windows: access keys that
// reach one control each, hints in the status line, Shift+F10 in the views,
// one button look, the view font kept to the grids, whole tool bars, Ctrl+F4
// closing the active view, the score boxes' open lists and help placed beside
// the dialog that asked for it.
#include "dialogs/fontdlg.h"
#include "dialogs/locationsdlg.h"
#include "dialogs/prefsdlg.h"
#include "dialogs/qtdialogs.h"
#include "dialogs/welcomedlg.h"
#include "help/helpsystem.h"
#include "help/helpwindow.h"
#include "pigskanlibrary.h"
#include "pngicons.h"
#include "printchoicedlg.h"
#include "printdlg.h"
#include "reportoptionsdlg.h"
#include "sayerrordlg.h"
#include "tasks/forecastchoicedlg.h"
#include "tasks/playoffdlg.h"
#include "tasks/scoreentrydlg.h"
#include "tasks/taskwidgets.h"
#include "tasks/weeklyplan.h"
#include "tasks/zeromaindatadlg.h"
#include "views/categoryview.h"
#include "views/displayform.h"
#include "views/scheduleview.h"
#include "views/sixweeksdlg.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"
#include "views/windowcommands.h"

#include "categoryschedule_fixture.h"
#include "messagerecorder.h"
#include "modalanswer.h"
#include "playoffseason.h"
#include "programdialogs.h"
#include "testdialogs.h"
#include "viewsfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace prognova {
namespace {

using testing::tPlayoffSeason;
using testing::tViewDesk;

// The access key of a caption: the character after a single '&'.
QChar AccessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i;  // "&&" is a plain ampersand
    }
    return {};
}

// Captions sharing an access key among the controls a window shows at once.
QStringList ClashesShown(QWidget* window)
{
    std::map<QChar, QStringList> byKey;
    const auto note = [&byKey](const QString& caption) {
        if (const QChar key = AccessKey(caption); !key.isNull())
            byKey[key] << caption;
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note(button->text());
        else if (auto* label = qobject_cast<QLabel*>(widget))
            note(label->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            note(group->title());
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                note(tabs->tabText(i));
    }
    QStringList clashes;
    for (const auto& [key, captions] : byKey)
        if (captions.size() > 1)
            clashes << captions.join(QStringLiteral(" / "));
    return clashes;
}

// The clashes on every page of the window's tab widgets.
QStringList Clashes(QWidget* window)
{
    QStringList clashes = ClashesShown(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            clashes << ClashesShown(window);
        }
    }
    clashes.removeDuplicates();
    return clashes;
}

// The clashes among the shown items of a menu and, each on its own, its submenus.
QStringList MenuClashes(const QString& name, const QList<QAction*>& actions)
{
    std::map<QChar, QStringList> byKey;
    QStringList clashes;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (const QChar key = AccessKey(action->text()); !key.isNull())
            byKey[key] << action->text();
        if (QMenu* sub = action->menu())
            clashes << MenuClashes(action->text(), sub->actions());
    }
    for (const auto& [key, captions] : byKey)
        if (captions.size() > 1)
            clashes << name + QStringLiteral(": ") + captions.join(QStringLiteral(" / "));
    return clashes;
}

// A status-line owner with the views' MDI area in it, as the main window has.
struct tViewWindow {
    QMainWindow window;
    QMdiArea* area = new QMdiArea;
    std::unique_ptr<tViewManager> manager;

    explicit tViewWindow(tProgramState& state, QSize size = {1000, 700})
    {
        window.setCentralWidget(area);
        window.statusBar();
        window.resize(size);
        manager = std::make_unique<tViewManager>(state, area);
    }
    ~tViewWindow() { manager.reset(); }
};

// The fixture league with its schedule and every tool bar shown.
void LoadToolbarSeason(tProgramState& state)
{
    testing::LoadFixtureState(state);
    state.Prefs.TeamToolbar = true;
    state.Prefs.CatToolbar = true;
    state.Prefs.SchedToolbar = true;
}

// Every access key of a window reaches one control: each program dialog and
// Qt's dialogs as the program shows them (on every tab page), the main
// window's menus and every view's popup menus.
TEST(DesktopKeys, EveryAccessKeyOfAWindowOrMenuReachesOneControl)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    testing::tTestDialogs seam;

    for (const testing::tProgramDialog& dialog : testing::ProgramDialogs(state, seam)) {
        SCOPED_TRACE(dialog.name);
        std::unique_ptr<QWidget> window = dialog.make();
        window->show();
        EXPECT_EQ(Clashes(window.get()), QStringList());
    }

    // Qt's file dialog with the program's Help button.
    QStringList fileClashes;
    QString helpCaption;
    testing::AnswerNextModal([&](QWidget* dialog) {
        ASSERT_NE(dialog, nullptr);
        fileClashes = Clashes(dialog);
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            if (QPushButton* help = buttons->button(QDialogButtonBox::Help))
                helpCaption = help->text();
        static_cast<QDialog*>(dialog)->reject();
    });
    tQtDialogs().OpenFileNameWithHelp(nullptr, QStringLiteral(" GRX Prognova: Load Archive Data File"),
                                      QDir::tempPath(), {}, QStringLiteral("Weekly files (week*.*)"), 270);
    EXPECT_EQ(helpCaption, QStringLiteral("&Help"));
    EXPECT_EQ(fileClashes, QStringList());

    // The views' popup menus, the informal forecasts' menu and the main window's menus.
    tProgramState viewState;
    LoadToolbarSeason(viewState);
    tViewDesk desk(viewState);
    for (TViewKind kind : {ViewSchedule, ViewTeamRank, ViewDivisionRank, ViewCategoryRank}) {
        TDisplayForm* view = desk.manager->CreateView(kind);
        ASSERT_NE(view, nullptr) << kind;
        emit view->PopupMenu()->aboutToShow();
        EXPECT_EQ(MenuClashes(view->objectName(), view->PopupMenu()->actions()), QStringList());
        EXPECT_EQ(Clashes(view), QStringList()) << kind;
    }
    auto* category = desk.manager->ViewAs<TCategoryRankForm>(ViewCategoryRank);
    auto* forecastMenu = category->findChild<QMenu*>(QStringLiteral("InstantForecastPopupMenu"));
    ASSERT_NE(forecastMenu, nullptr);
    EXPECT_EQ(MenuClashes(QStringLiteral("informal forecasts"), forecastMenu->actions()), QStringList());
    for (QAction* forecast : {category->DisplayPopupInformalForecastHTA, category->DisplayPopupInformalForecastNoHTA})
        EXPECT_FALSE(AccessKey(forecast->text()).isNull()) << forecast->text().toStdString();
}

TEST(DesktopKeys, ShiftF10OpensTheViewsContextMenu)
{
    tProgramState state;
    LoadToolbarSeason(state);
    tViewWindow desk(state);
    desk.window.show();
    desk.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&desk.window));
    for (TViewKind kind : {ViewTeamRank, ViewCategoryRank, ViewSchedule}) {
        SCOPED_TRACE(kind);
        TDisplayForm* view = desk.manager->CreateView(kind);
        ASSERT_NE(view, nullptr);
        view->Grid()->setFocus();
        QTest::keyClick(view->Grid(), Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(view->PopupMenu()->isVisible());
        view->PopupMenu()->close();
    }
}

// Every control of the views with a hint shows it in the status line when the
// mouse comes over it, as the menus and tool buttons do.
TEST(DesktopHints, EveryHintOfTheViewsReachesTheStatusLine)
{
    tProgramState state;
    LoadToolbarSeason(state);
    tViewWindow desk(state);
    desk.window.show();
    int hinted = 0;
    for (TViewKind kind : {ViewSchedule, ViewTeamRank, ViewDivisionRank, ViewCategoryRank}) {
        TDisplayForm* view = desk.manager->CreateView(kind);
        ASSERT_NE(view, nullptr) << kind;
        for (QWidget* widget : view->findChildren<QWidget*>()) {
            if (widget->toolTip().isEmpty() || !widget->isVisibleTo(view))
                continue;
            ++hinted;
            desk.window.statusBar()->clearMessage();
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(widget, &enter);
            EXPECT_FALSE(desk.window.statusBar()->currentMessage().isEmpty()) << widget->objectName().toStdString();
            EXPECT_EQ(desk.window.statusBar()->currentMessage(), widget->statusTip())
                << widget->objectName().toStdString();
        }
    }
    // The schedule filter, its two buttons, the eight sort buttons, Name Length.
    EXPECT_GE(hinted, 12);
}

// Buttons look alike in the program's dialogs and Qt's: a desktop theme that
// gives dialog buttons icons gives them none through the program's style.
TEST(DesktopLook, DialogButtonsShowNoIconsWhateverTheThemeGives)
{
    class tIconTheme : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* data) const override
        {
            return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
        }
    };
    const auto icons = [](QStyle* style) {
        QDialogButtonBox box;
        box.setStyle(style);
        int shown = 0;
        for (auto button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Help,
                            QDialogButtonBox::Yes, QDialogButtonBox::No, QDialogButtonBox::Open})
            shown += box.addButton(button)->icon().isNull() ? 0 : 1;
        return shown;
    };
    tIconTheme theme(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_GT(icons(&theme), 0);  // the theme alone would show them
    TPngIconStyle program(new tIconTheme(QStyleFactory::create(QStringLiteral("Fusion"))));
    EXPECT_EQ(icons(&program), 0);
}

// The view font and colour are the grid's and its header's; the title bar and
// the tool bar keep the desktop's.
TEST(DesktopViews, TheViewFontIsTheGridsAloneAndToolBarsStayWhole)
{
    tProgramState state;
    LoadToolbarSeason(state);
    tViewWindow desk(state, {620, 700});
    desk.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desk.window));
    const QFont desktop = desk.area->font();
    for (TViewKind kind : {ViewSchedule, ViewTeamRank, ViewDivisionRank, ViewCategoryRank})
        ASSERT_NE(desk.manager->CreateView(kind), nullptr) << kind;

    tWindowCommands windows(desk.area, new QMenu(&desk.window));
    windows.SetTileVertical(true);
    for (int size : {8, 14, 28, 72}) {
        SCOPED_TRACE(size);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(size);
        desk.manager->SetViewFont(font);
        desk.manager->SetViewColor(Qt::red);
        desk.manager->RedrawChildren(false, true);
        windows.Tile();
        QApplication::processEvents();
        QApplication::processEvents();
        for (TViewKind kind : {ViewSchedule, ViewTeamRank, ViewDivisionRank, ViewCategoryRank}) {
            SCOPED_TRACE(kind);
            TDisplayForm* view = desk.manager->View(kind);
            EXPECT_EQ(view->Grid()->font().pointSize(), size);
            EXPECT_EQ(view->Grid()->horizontalHeader()->font().pointSize(), size);
            EXPECT_EQ(view->Grid()->palette().color(QPalette::Text), QColor(Qt::red));
            EXPECT_EQ(view->Grid()->horizontalHeader()->palette().color(QPalette::ButtonText), QColor(Qt::red));
            // The title bar's font and colour are the desktop's.
            EXPECT_EQ(view->font(), desktop);
            EXPECT_NE(view->palette().color(QPalette::WindowText), QColor(Qt::red));
            QWidget* toolbar = view->Toolbar();
            if (toolbar == nullptr)
                continue;
            EXPECT_NE(toolbar->font().pointSize(), size == desktop.pointSize() ? -1 : size);
            // Every label and button of the tool bar is laid out whole.
            for (QWidget* control : toolbar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisibleTo(toolbar))
                    continue;
                const std::string name = control->objectName().toStdString();
                if (qobject_cast<QLabel*>(control) != nullptr || qobject_cast<QAbstractButton*>(control) != nullptr) {
                    EXPECT_GE(control->width(), control->minimumSizeHint().width()) << name;
                }
                EXPECT_TRUE(toolbar->rect().contains(control->geometry())) << name;
            }
        }
    }
}

// Ctrl+F4 closes the active view, as Ctrl+F6 and Ctrl+Shift+F6 step
// through them, while the main window has the keyboard.
TEST(DesktopKeys, CtrlF4ClosesTheActiveView)
{
    tProgramState state;
    LoadToolbarSeason(state);
    tViewWindow desk(state, {1400, 900});
    tWindowCommands windows(desk.area, new QMenu(&desk.window));
    desk.window.show();
    desk.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&desk.window));
    for (TViewKind kind : {ViewTeamRank, ViewDivisionRank, ViewCategoryRank})
        ASSERT_NE(desk.manager->CreateView(kind), nullptr) << kind;
    windows.Next();
    QMdiSubWindow* active = desk.area->activeSubWindow();
    ASSERT_NE(active, nullptr);
    const QPointer<QMdiSubWindow> closing = active;
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &desk.window, Qt::Key_F4,
                    Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull() || !closing->isVisible());
    EXPECT_EQ(desk.area->subWindowList().size(), 2);
    EXPECT_NE(desk.area->activeSubWindow(), nullptr);
}

// The score boxes are simple combo boxes: the list of "0" to "98" is open
// below the edit, item 21 selected, with nothing to drop down; the keys work
// in the edit and a click on an item puts it there.
TEST(DesktopScores, TheScoreBoxesShowTheirListOpenBelowTheEdit)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    PresetWeekRecord(state.Quick, state.Rankings->NumTeams, state.Schedule->GamesPerWeek);
    for (std::int32_t g = 1; g <= 2; ++g) {
        state.Quick.ScoreTeams[static_cast<std::size_t>(2 * g - 1)] = 2 * g - 1;
        state.Quick.ScoreTeams[static_cast<std::size_t>(2 * g)] = 2 * g;
    }
    state.Quick.NumScored = 2;
    state.Quick.WeekNumber = 2;
    TQGetScoresDlg dialog(state, nullptr);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    for (const char* name : {"ScoresCombo1", "ScoresCombo2"}) {
        SCOPED_TRACE(name);
        auto* box = dynamic_cast<tSimpleComboBox*>(dialog.findChild<QComboBox*>(QString::fromLatin1(name)));
        ASSERT_NE(box, nullptr);
        QListView* list = box->List();
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->model()->rowCount(), 99);
        EXPECT_EQ(list->currentIndex().row(), 21);
        EXPECT_EQ(box->currentText(), QStringLiteral("21"));
        // The edit on top, the list below it, within the box.
        EXPECT_LE(box->lineEdit()->geometry().bottom(), list->geometry().top());
        EXPECT_GE(list->height(), 3 * list->sizeHintForRow(0));
        box->showPopup();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    auto* box1 = dynamic_cast<tSimpleComboBox*>(dialog.findChild<QComboBox*>(QStringLiteral("ScoresCombo1")));
    auto* box2 = dynamic_cast<tSimpleComboBox*>(dialog.findChild<QComboBox*>(QStringLiteral("ScoresCombo2")));
    auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("ScoresGrid"));
    ASSERT_NE(box1, nullptr);
    ASSERT_NE(box2, nullptr);
    ASSERT_NE(grid, nullptr);
    // A click on an item puts it in the edit.
    const QModelIndex seven = box1->List()->model()->index(7, 0);
    box1->List()->scrollTo(seven);
    QTest::mouseClick(box1->List()->viewport(), Qt::LeftButton, {}, box1->List()->visualRect(seven).center());
    EXPECT_EQ(box1->currentText(), QStringLiteral("7"));
    EXPECT_EQ(box1->List()->currentIndex().row(), 7);
    // Typing, Tab to the second box, Enter enters the game.
    box1->lineEdit()->selectAll();
    QTest::keyClicks(box1->lineEdit(), QStringLiteral("14"));
    EXPECT_EQ(box1->List()->currentIndex().row(), 14);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(box2->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == box2);
    box2->lineEdit()->selectAll();
    QTest::keyClicks(box2->lineEdit(), QStringLiteral("10"));
    QTest::keyClick(box2->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(messages.errors.empty());
    // Focus moving between the boxes leaves each edit on top of its list.
    for (tSimpleComboBox* box : {box1, box2}) {
        EXPECT_EQ(box->lineEdit()->y(), box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box));
        EXPECT_LE(box->lineEdit()->geometry().bottom(), box->List()->geometry().top());
    }
    ASSERT_NE(grid->item(0, 1), nullptr);
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("14"));
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("10"));
    // The boxes are back at 21 for the next game.
    EXPECT_EQ(box1->List()->currentIndex().row(), 21);
}

// Whether a side of dialog within screen holds a window of size, gaps included.
bool SidesLeaveRoom(const QRect& dialog, const QSize& size, const QRect& screen)
{
    constexpr int Gap = 8;
    return screen.right() - dialog.right() - Gap >= size.width() ||
           dialog.left() - screen.left() - Gap >= size.width() ||
           screen.bottom() - dialog.bottom() - Gap >= size.height() ||
           dialog.top() - screen.top() - Gap >= size.height();
}

TEST(DesktopHelp, HelpGoesBesideTheDialogWhereverThereIsRoom)
{
    const QSize help(640, 520);
    const QSize least(280, 140);
    // Buttons along the bottom and down the right of a dialog.
    const QList<QRect> bottomRow = {{120, 580, 80, 25}, {210, 580, 80, 25}};
    const QList<QRect> rightColumn = {{880, 80, 80, 25}, {880, 115, 80, 25}, {880, 150, 80, 25}};
    const struct {
        const char* name;
        QRect screen;
        QRect dialog;
        QList<QRect> buttons;
        QRect expected;
    } cases[] = {
        {"room on the right", {0, 0, 1600, 1000}, {100, 200, 400, 300}, {}, {508, 200, 640, 520}},
        {"room on the left only", {0, 0, 1600, 1000}, {1000, 600, 500, 300}, {}, {352, 480, 640, 520}},
        {"wide dialog: below", {0, 0, 1600, 1000}, {50, 50, 1500, 300}, {}, {50, 358, 640, 520}},
        {"wide dialog low on the screen: above", {0, 0, 1600, 1000}, {50, 600, 1500, 300}, {}, {50, 72, 640, 520}},
        {"no whole side free: the largest, the window shrunk",
         {0, 0, 1600, 1000},
         {300, 100, 1000, 800},
         {},
         {1308, 100, 292, 520}},
        // The forecast choice at 1024x768 and on 2560x1600 at scale 2: the
        // strips beside it are too narrow, the one below low but enough.
        {"a low strip below rather than a narrow one beside",
         {0, 0, 1024, 768},
         {109, 154, 806, 460},
         bottomRow,
         {109, 622, 640, 146}},
        {"the same at scale 2", {0, 0, 1280, 800}, {237, 170, 806, 460}, bottomRow, {237, 638, 640, 162}},
        {"no room beside: over the content below the buttons, where it covers least",
         {0, 0, 1024, 768},
         {50, 50, 924, 668},
         rightColumn,
         {50, 628, 640, 140}},
        {"a dialog over the whole screen without buttons",
         {0, 0, 1600, 1000},
         {0, 0, 1600, 1000},
         {},
         {0, 860, 640, 140}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect place = HelpBesideDialog(c.dialog, c.buttons, help, least, c.screen);
        EXPECT_EQ(place, c.expected);
        EXPECT_TRUE(c.screen.contains(place));
        EXPECT_GE(place.width(), least.width());
        EXPECT_GE(place.height(), least.height());
        for (const QRect& button : c.buttons)
            EXPECT_FALSE(place.intersects(button));
        // Only where no side has room for a few lines does it lie over the dialog.
        EXPECT_EQ(place.intersects(c.dialog), !SidesLeaveRoom(c.dialog, least, c.screen));
    }
}

class DesktopHelpWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnloadHelp();
        ASSERT_EQ(StartHelp(QStringLiteral(PROGNOVA_BIN_DIR)), HelpUsable);
        InstallHelpKey(qApp);
    }
    void TearDown() override { UnloadHelp(); }

    static std::string ShownPage()
    {
        HelpWindow* window = CurrentHelpWindow();
        return window ? window->currentPage().toString().toStdString() : std::string();
    }

    static int VisibleHelpWindows()
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += w->isVisible() && w->windowTitle() == QLatin1String(HelpWindowTitle) ? 1 : 0;
        return count;
    }

    tRecordedMessages rec;
};

// Display Help Topic in the welcome dialog: the help window does not cover it.
TEST_F(DesktopHelpWindows, HelpOfTheWelcomeDialogOpensBesideIt)
{
    TWelcomeDlg dialog;
    dialog.move(10, 10);
    QRect dialogFrame;
    QRect helpFrame;
    testing::AnswerNextModal([&](QWidget* shown) {
        ASSERT_EQ(shown, &dialog);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("DisplayHelpBtn")), Qt::LeftButton);
        dialogFrame = dialog.frameGeometry();
        if (HelpWindow* help = CurrentHelpWindow())
            helpFrame = help->frameGeometry();
        dialog.accept();
    });
    dialog.exec();
    ASSERT_FALSE(helpFrame.isEmpty());
    EXPECT_EQ(ShownPage(), "qrc:/help/810.html");
    EXPECT_FALSE(helpFrame.intersects(dialogFrame));
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(helpFrame));
}

// The week chooser's F1 and Help button show the chooser's page in the
// program's one help window, beside the chooser on its screen.
TEST_F(DesktopHelpWindows, TheChoosersF1AndHelpButtonShowOnePageInOneWindow)
{
    tPigskanLibrary library;
    ASSERT_TRUE(library.Load(std::string(PROGNOVA_BIN_DIR) + "/"));
    std::string afterF1;
    std::string afterButton;
    int windowsAfterButton = 0;
    bool sameWindow = false;
    bool beside = false;
    testing::AnswerNextModal([&](QWidget* chooser) {
        ASSERT_NE(chooser, nullptr);
        QTest::keyClick(chooser->focusWidget() ? chooser->focusWidget() : chooser, Qt::Key_F1);
        afterF1 = ShownPage();
        HelpWindow* first = CurrentHelpWindow();
        if (first != nullptr)
            first->browser()->setSource(QUrl(HelpContentsUrl()));
        for (QPushButton* button : chooser->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Help"))
                QTest::mouseClick(button, Qt::LeftButton);
        afterButton = ShownPage();
        windowsAfterButton = VisibleHelpWindows();
        sameWindow = first != nullptr && first == CurrentHelpWindow();
        if (first != nullptr)
            beside =
                first->screen() == chooser->screen() && !first->frameGeometry().intersects(chooser->frameGeometry());
        for (QPushButton* button : chooser->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Cancel"))
                button->click();
    });
    std::int32_t weeks = 17;
    std::int32_t row = -1;
    library.ShowGetWeekDlg(nullptr, &weeks, &row, nullptr);
    EXPECT_EQ(afterF1, "qrc:/help/360.html");
    EXPECT_EQ(afterButton, "qrc:/help/360.html");
    EXPECT_EQ(windowsAfterButton, 1);
    EXPECT_TRUE(sameWindow);
    EXPECT_TRUE(beside);
}

}  // namespace
}  // namespace prognova
