// What a window manager makes of the program's windows, read from the window
// manager itself while real keys go to whatever window it made active: help
// for a dialog shows beside it while the keyboard stays there, the keyboard
// goes back where the user was when a dialog or box closes (never to the help
// window), and the main window restores to its own size on the screen.
#include "dialogs/qtdialogs.h"
#include "help/helpsystem.h"
#include "help/helpwindow.h"
#include "mainform.h"
#include "qtmessages.h"

#include "programrun.h"
#include "testfolders.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace prognova {
namespace {

using testing::tTestFolders;

// How long a whole walk may take, the sanitizer build on a slow machine included.
constexpr int WalkLimitMs = 30000;

QByteArray RunTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
    }
    return process.readAllStandardOutput();
}

// Real key presses, to the window the window manager made active.
void Keys(const QStringList& keys)
{
    RunTool(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
}

void Type(const QString& text)
{
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("type"), text});
}

// A real click in the middle of a widget.
void Click(const QWidget* widget)
{
    const QPointF at = QPointF(widget->mapToGlobal(widget->rect().center())) * widget->devicePixelRatioF();
    RunTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(qRound(at.x())),
             QString::number(qRound(at.y())), QStringLiteral("click"), QStringLiteral("1")});
}

// The window the window manager has made active; 0 when none.
WId ActiveWindow()
{
    bool ok = false;
    const WId id = RunTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed().toULongLong(&ok);
    return ok ? id : 0;
}

// The text of the first score box of the score entry dialog.
QString ScoreBoxText(const QWidget* scores)
{
    const auto* box = scores != nullptr ? scores->findChild<QComboBox*>(QStringLiteral("ScoresCombo1")) : nullptr;
    return box != nullptr ? box->currentText() : QString();
}

bool IsActive(const QWidget* window)
{
    return window != nullptr && window->isVisible() && ActiveWindow() == window->window()->winId();
}

QWidget* ShownModal(const char* name)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->objectName() == QLatin1String(name) ? modal : nullptr;
}

// The help window is on the screen (the window manager has mapped it).
bool HelpShown()
{
    const HelpWindow* help = CurrentHelpWindow();
    return help != nullptr && help->isVisible() && help->windowHandle() != nullptr && help->windowHandle()->isExposed();
}

// Closes every modal dialog at once, whatever its own Cancel rules ask.
void CloseModals()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window);
            dialog != nullptr && dialog->isVisible() && dialog->isModal())
            dialog->QDialog::done(QDialog::Rejected);
}

// A user's walk through the windows: each step waits until what it needs is
// on the screen, then presses its keys. The steps run from a timer, in
// whichever event loop runs at the time (a modal dialog's too); a walk stuck
// at a step past the limit fails there and closes the dialogs it left open.
struct tStep {
    const char* name;
    std::function<bool()> ready;
    std::function<void()> act;
};

class tWalk : public QObject {
public:
    explicit tWalk(std::vector<tStep> steps) : steps_(std::move(steps)), limit_(Clock::now() + Limit)
    {
        connect(&timer_, &QTimer::timeout, this, &tWalk::poll);
        timer_.start(25);
    }

    // Waits for the walk's end; false with the step it stuck at otherwise.
    bool Finish()
    {
        (void)QTest::qWaitFor([this] { return next_ == steps_.size() || !stuck_.empty(); }, WalkLimitMs + 5000);
        timer_.stop();
        CloseModals();
        if (next_ != steps_.size() && stuck_.empty())
            stuck_ = steps_[next_].name;
        return stuck_.empty();
    }
    const std::string& Stuck() const { return stuck_; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds Limit{WalkLimitMs};

    void poll()
    {
        if (busy_)
            return;
        busy_ = true;
        if (!stuck_.empty()) {
            CloseModals();
        } else if (next_ < steps_.size() && steps_[next_].ready()) {
            const tStep& step = steps_[next_++];
            if (step.act)
                step.act();
        } else if (next_ < steps_.size() && Clock::now() > limit_) {
            stuck_ = steps_[next_].name;
            CloseModals();
        }
        busy_ = false;
    }

    std::vector<tStep> steps_;
    std::size_t next_ = 0;
    std::string stuck_;
    bool busy_ = false;
    Clock::time_point limit_;
    QTimer timer_;
};

// The program as a new user starts it: the real dialogs and message boxes,
// the main window maximized.
class WindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        messages.SetOwner(&form);
        SetMessages(&messages);
    }
    void TearDown() override
    {
        CloseModals();
        form.close();
        SetMessages(nullptr);
    }
    void Start()
    {
        form.FormCreate();
        ASSERT_FALSE(form.startupFailed());
        form.showMaximized();
    }
    // The welcome dialog a new user meets closed, the main window active.
    std::vector<tStep> PastTheWelcome()
    {
        return {{"the welcome dialog active", [] { return IsActive(ShownModal("TWelcomeDlg")); },
                 [] { Keys({QStringLiteral("Escape")}); }},
                {"the main window active", [this] { return MainWindowActive(); }, {}}};
    }
    // Past the welcome, Tasks|Weekly and the first week's scores chosen in
    // the week chooser; then inScores once score entry is active.
    std::vector<tStep> ToScoreEntry(std::function<void()> inScores)
    {
        std::vector<tStep> steps = PastTheWelcome();
        steps.push_back({"the weekly task offered",
                         [this] { return form.commandWanted(QStringLiteral("smTasksWeekly")); },
                         [] {
                             Keys({QStringLiteral("alt+t"), QStringLiteral("w")});
                         }});
        steps.push_back({"the week chooser active",
                         [] {
                             const QWidget* modal = QApplication::activeModalWidget();
                             return modal != nullptr && modal->windowTitle().contains(QStringLiteral("Choose Week")) &&
                                    IsActive(modal);
                         },
                         [] {
                             Keys({QStringLiteral("Down"), QStringLiteral("Return")});
                         }});
        steps.push_back(
            {"score entry active", [] { return IsActive(ShownModal("QGetScoresDlg")); }, std::move(inScores)});
        return steps;
    }
    // The main window active, with the keyboard: Alt+W opens its Window menu.
    void ThenTheMainWindowHasTheKeyboard(std::vector<tStep>& steps, const char* name)
    {
        steps.push_back({name, [this] { return MainWindowActive(); }, [] { Keys({QStringLiteral("alt+w")}); }});
        steps.push_back({"the Window menu open",
                         [this] { return form.findChild<QMenu*>(QStringLiteral("mmWindow"))->isVisible(); },
                         [] { Keys({QStringLiteral("Escape")}); }});
    }
    bool MainWindowActive() const { return QApplication::activeModalWidget() == nullptr && IsActive(&form); }

    tTestFolders folders;
    tQtMessages messages;
    testing::tRunOf<tQtDialogs> run{folders};
    TMainForm& form = run.form;
};

// Options|Preferences, F1, Esc: the help shows beside the dialog, which keeps
// the keyboard; once it has closed the main window has it.
TEST_F(WindowManager, AfterPreferencesAndItsHelpTheMainWindowHasTheKeyboard)
{
    Start();
    WId activeWithHelp = 0;
    WId preferences = 0;
    std::vector<tStep> steps = PastTheWelcome();
    steps.push_back({"the main window's menus open",
                     [this] { return form.commandWanted(QStringLiteral("smOptionsPreferences")); },
                     [] {
                         Keys({QStringLiteral("alt+o"), QStringLiteral("p")});
                     }});
    steps.push_back({"Preferences active", [] { return IsActive(ShownModal("TPrefsDlg")); },
                     [&] {
                         preferences = QApplication::activeModalWidget()->winId();
                         Keys({QStringLiteral("F1")});
                     }});
    steps.push_back({"the help shown", &HelpShown, [&] {
                         activeWithHelp = ActiveWindow();
                         Keys({QStringLiteral("Escape")});
                     }});
    ThenTheMainWindowHasTheKeyboard(steps, "Preferences closed, the main window active");
    tWalk walk(std::move(steps));
    EXPECT_TRUE(walk.Finish()) << "stuck at: " << walk.Stuck();
    EXPECT_EQ(activeWithHelp, preferences) << "the help window took the keyboard";
}

// Error -23 in the score entry of the weekly task, Help in its box, then OK:
// the score dialog has the keyboard again and a digit typed lands in its
// score box, not in the help window.
TEST_F(WindowManager, AfterAnErrorsHelpTheScoreBoxTakesTheDigits)
{
    Start();
    WId activeWithHelp = 0;
    WId errorBox = 0;
    QPointer<QWidget> scores;
    std::vector<tStep> steps = ToScoreEntry([&] {
        scores = QApplication::activeModalWidget();
        Type(QStringLiteral("99"));
        Keys({QStringLiteral("Return")});
    });
    steps.push_back({"error -23 active", [] { return IsActive(ShownModal("SayErrorDlg")); },
                     [&] {
                         errorBox = QApplication::activeModalWidget()->winId();
                         Keys({QStringLiteral("alt+h")});
                     }});
    steps.push_back({"the help shown", &HelpShown, [&] {
                         activeWithHelp = ActiveWindow();
                         Keys({QStringLiteral("Return")});
                     }});
    steps.push_back({"the box closed, score entry active",
                     [&] { return scores && QApplication::activeModalWidget() == scores && IsActive(scores); },
                     [] { Type(QStringLiteral("7")); }});
    steps.push_back({"the digit in the score box", [&] { return ScoreBoxText(scores) == QStringLiteral("7"); },
                     [] { CloseModals(); }});
    tWalk walk(std::move(steps));
    EXPECT_TRUE(walk.Finish()) << "stuck at: " << walk.Stuck() << " (score box: " << ScoreBoxText(scores).toStdString()
                               << ")";
    EXPECT_EQ(activeWithHelp, errorBox) << "the help window took the keyboard";
}

// A game entered, Cancel and Yes to its question: the question and the score
// dialog close one after the other, and the main window has the keyboard.
TEST_F(WindowManager, AfterYesToTheCancelQuestionTheMainWindowHasTheKeyboard)
{
    Start();
    QPointer<QWidget> scores;
    std::vector<tStep> steps = ToScoreEntry([&] {
        scores = QApplication::activeModalWidget();
        Keys({QStringLiteral("Return")});
    });
    steps.push_back({"a game entered",
                     [&] {
                         const auto* grid =
                             scores ? scores->findChild<QTableWidget*>(QStringLiteral("ScoresGrid")) : nullptr;
                         return grid != nullptr && grid->item(0, 1) != nullptr && !grid->item(0, 1)->text().isEmpty();
                     },
                     [&] { Click(scores->findChild<QPushButton*>(QStringLiteral("CancelBtn"))); }});
    steps.push_back({"the question active",
                     [] { return IsActive(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); },
                     [] { Keys({QStringLiteral("Return")}); }});
    ThenTheMainWindowHasTheKeyboard(steps, "both closed, the main window active");
    tWalk walk(std::move(steps));
    EXPECT_TRUE(walk.Finish()) << "stuck at: " << walk.Stuck();
    EXPECT_FALSE(scores && scores->isVisible());
}

// In the report preview, a window of its own: error -47 for a zoom it
// cannot take, Help and OK give the keyboard back to the preview, and F1
// there shows the help while the preview keeps the keyboard: Esc closes it.
TEST_F(WindowManager, ThePreviewKeepsTheKeyboardThroughItsErrorsAndItsHelp)
{
    Start();
    WId preview = 0;
    WId activeWithHelp = 0;
    std::vector<tStep> steps = PastTheWelcome();
    steps.push_back({"the main window's menus open",
                     [this] { return form.commandWanted(QStringLiteral("smViewCurrent")); },
                     [] {
                         Keys({QStringLiteral("alt+v"), QStringLiteral("c")});
                     }});
    steps.push_back({"the views open", [this] { return form.commandWanted(QStringLiteral("smFilePrintPreview")); },
                     [] {
                         Keys({QStringLiteral("alt+f"), QStringLiteral("v")});
                     }});
    steps.push_back({"the report choice active", [] { return IsActive(ShownModal("PrintChoiceDlg")); },
                     [] { Keys({QStringLiteral("Return")}); }});
    steps.push_back({"the preview active", [] { return IsActive(ShownModal("PrintReportsDlg")); },
                     [&] {
                         preview = QApplication::activeModalWidget()->winId();
                         Keys({QStringLiteral("ctrl+a")});
                         Type(QStringLiteral("zz"));
                         Keys({QStringLiteral("Return")});
                     }});
    steps.push_back({"error -47 active", [] { return IsActive(ShownModal("SayErrorDlg")); },
                     [] { Keys({QStringLiteral("alt+h")}); }});
    steps.push_back({"the help shown", &HelpShown, [] { Keys({QStringLiteral("Return")}); }});
    steps.push_back({"the box closed, the preview active", [] { return IsActive(ShownModal("PrintReportsDlg")); },
                     [] { Keys({QStringLiteral("F1")}); }});
    steps.push_back(
        {"the preview's help shown",
         [] { return HelpShown() && CurrentHelpWindow()->currentPage().toString().contains(QStringLiteral("315")); },
         [&] {
             activeWithHelp = ActiveWindow();
             Keys({QStringLiteral("Escape")});
         }});
    ThenTheMainWindowHasTheKeyboard(steps, "the preview closed, the main window active");
    tWalk walk(std::move(steps));
    EXPECT_TRUE(walk.Finish()) << "stuck at: " << walk.Stuck();
    EXPECT_EQ(activeWithHelp, preview) << "the help window took the keyboard";
}

// View|Current opens the views; Ctrl+F4 closes the active one, as the MDI
// windows of the platform do.
TEST_F(WindowManager, CtrlF4ClosesTheActiveView)
{
    Start();
    qsizetype views = 0;
    std::vector<tStep> steps = PastTheWelcome();
    steps.push_back({"the main window's menus open",
                     [this] { return form.commandWanted(QStringLiteral("smViewCurrent")); },
                     [] {
                         Keys({QStringLiteral("alt+v"), QStringLiteral("c")});
                     }});
    steps.push_back({"the views open, the main window active",
                     [&] {
                         views = form.mdiArea()->subWindowList().size();
                         return views >= 3 && form.mdiArea()->activeSubWindow() != nullptr && MainWindowActive();
                     },
                     [] { Keys({QStringLiteral("ctrl+F4")}); }});
    steps.push_back({"one view fewer", [&] { return form.mdiArea()->subWindowList().size() == views - 1; }, {}});
    tWalk walk(std::move(steps));
    EXPECT_TRUE(walk.Finish()) << "stuck at: " << walk.Stuck();
}

// Where an X window lies on the screen, in the screen's pixels.
QRect WindowGeometry(const QString& window)
{
    QRect r;
    for (const QByteArray& line : RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).split('\n')) {
        const int colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed();
        const int value = line.mid(colon + 1).trimmed().toInt();
        if (name == "Absolute upper-left X")
            r.moveLeft(value);
        else if (name == "Absolute upper-left Y")
            r.moveTop(value);
        else if (name == "Width")
            r.setWidth(value);
        else if (name == "Height")
            r.setHeight(value);
    }
    return r;
}

// The space the window manager's frame takes on each side of a window.
QMargins FrameExtents(const QString& window)
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 4": left, right, top, bottom.
    const QByteArray text =
        RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QList<QByteArray> values = text.mid(text.indexOf('=') + 1).split(',');
    if (values.size() != 4)
        return {};
    return {values[0].trimmed().toInt(), values[2].trimmed().toInt(), values[1].trimmed().toInt(),
            values[3].trimmed().toInt()};
}

// The program started as a user starts it, in a new home: maximized; the
// window manager's restore gives its main window its own size, 450 x 338,
// wholly on the screen with its title bar.
TEST(WindowManagerProgram, TheMainWindowRestoresToItsOwnSize)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(testing::BinDir() + QStringLiteral("/prognova"), QStringList());
    ASSERT_TRUE(program.waitForStarted());
    const QRect screen(QPoint(0, 0), QGuiApplication::primaryScreen()->geometry().size() *
                                         QGuiApplication::primaryScreen()->devicePixelRatio());
    QString window;
    const bool maximized = QTest::qWaitFor(
        [&] {
            window = QString::fromLatin1(
                RunTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                    QStringLiteral("--name"), QStringLiteral("^GRX Prognova 7.22")})
                    .split('\n')
                    .value(0));
            return !window.isEmpty() &&
                   WindowGeometry(window).width() + FrameExtents(window).left() + FrameExtents(window).right() ==
                       screen.width();
        },
        WalkLimitMs);
    EXPECT_TRUE(maximized) << "the main window did not show maximized";
    if (maximized) {
        RunTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), window, QStringLiteral("-b"),
                                           QStringLiteral("remove,maximized_vert,maximized_horz")});
        const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QSize own = (QSizeF(450, 338) * scale).toSize();
        EXPECT_TRUE(QTest::qWaitFor([&] { return WindowGeometry(window).size() == own; }, WalkLimitMs))
            << "restored to " << WindowGeometry(window).width() << "x" << WindowGeometry(window).height();
        const QMargins frame = FrameExtents(window);
        const QRect outer = WindowGeometry(window).marginsAdded(frame);
        EXPECT_GT(frame.top(), 0) << "no title bar";
        EXPECT_TRUE(screen.contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    }
    program.kill();
    program.waitForFinished();
}

}  // namespace
}  // namespace prognova
