// The program's dialogs behind tMessages, and the application object that
// keeps exceptions from ending the program.
#include "modalanswer.h"
#include "tempfolder.h"

#include "messages.h"
#include "prognovaapplication.h"
#include "qtmessages.h"
#include "sayerrordlg.h"
#include "winlayout.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace prognova {
namespace {

using testing::AnswerNextModal;

// Each case builds the dialog from the composed message and help state. The detail is kept as
// given, blanks included, then ": " and the error's text; an empty detail leaves the text alone. A
// short message keeps the dialog at 383 by 141.
TEST(SayErrorDialog, ShowsNumberComposedMessageAndHelpState)
{
    const struct {
        int number;
        std::string detail;
        std::string message;
        bool help;
    } cases[] = {
        {-20, " \"/p/GRXSchedule.qzs\" ", " \"/p/GRXSchedule.qzs\" : The schedule file is corrupt.", true},
        {5, "", "Unable to display the current rankings. Memory or resources may be low.", true},
        {-52, "/p/Pigskan.rcc", "/p/Pigskan.rcc: The help file cannot be found", false},
        {-53, "", "HTML Help is not installed on this computer.", false},
    };
    for (const auto& c : cases) {
        // The help button's state comes from ErrorHelpEnabled alone, so the -52 and -53 cases show
        // help switched off whatever the message says.
        TSayErrorDlg dialog(c.number, QString::fromStdString(ComposeErrorMessage(c.number, c.detail)),
                            ErrorHelpEnabled(c.number));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" GRX Prognova: Warning!"));
        EXPECT_EQ(dialog.errNumLabel()->text(), QStringLiteral("Error: %1").arg(c.number));
        EXPECT_EQ(dialog.errMsgLabel()->text().toStdString(), c.message);
        EXPECT_EQ(dialog.helpButton()->isEnabled(), c.help) << c.number;
        EXPECT_TRUE(dialog.okButton()->isDefault());
        EXPECT_EQ(dialog.size(), QSize(383, 141));
    }
}

TEST(SayErrorDialog, ALongDetailMakesItTallerAndKeepsTheWholeMessage)
{
    // Three 30-character folder names make a path too long for one line of the 383-wide label, so
    // the text has to wrap.
    const std::string path = "/home/someone/" + std::string(30, 'x') + "/" + std::string(30, 'y') + "/" +
                             std::string(30, 'z') + "/GRXStructure.txt";
    const QString message = QString::fromStdString(ComposeErrorMessage(-30, " \"" + path +
                                                                                "\"  -- GRX Prognova "
                                                                                "cannot function without "
                                                                                "this file. "));
    TSayErrorDlg dialog(-30, message, true);
    QLabel* label = dialog.errMsgLabel();
    EXPECT_GT(dialog.height(), 141);
    // A label at least as tall as its wrapped text needs shows every line, so nothing of the
    // message is cut off at the bottom.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_EQ(dialog.width(), 383);
}

// A layout value of 100,000 numbers: its error quotes the start of the value
// and its length, and the dialog stays on the screen, once the detail is cut
// and even for a message that was not.
TEST(SayErrorDialog, NeverLargerThanTheScreen)
{
    // "W" plus 100,000 times " 1" is 200,001 characters, and the trailing blank makes 200,002, the
    // length the error is expected to quote.
    std::string value = "W";
    for (int i = 0; i < 100000; ++i)
        value += " 1";
    value += " ";  // the blank after the last number makes it no list
    testing::tTempFolder folder;
    const std::string path = folder.PathOf("Pigskan.cfg");
    // Only the Team ColWidths value is bad; the ZOrder line is there so the layout reads as far as
    // that value.
    std::ofstream(path) << "[General]\r\nZOrder=Z 1 2\r\n[Team]\r\nColWidths=" << value << "\r\n";

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    tQtMessages messages;
    SetMessages(&messages);
    QString shown;
    // The handler runs once the error dialog is modal. It keeps the shown text, checks that the
    // frame fits the screen's free area, and clicks OK so LoadWinLayout can return.
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TSayErrorDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        shown = dialog->errMsgLabel()->text();
        EXPECT_LE(dialog->frameGeometry().height(), screen.height());
        EXPECT_TRUE(screen.contains(dialog->geometry()));
        dialog->okButton()->click();
    });
    tWinLayoutRec layout;
    std::int32_t namesLength = 13;
    EXPECT_FALSE(LoadWinLayout(path, layout, namesLength));
    // The recorder-free messages object is local to this test, so it is unhooked before it goes
    // out of scope.
    SetMessages(nullptr);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Team ColWidths \"W 1 1 1")));
    EXPECT_TRUE(shown.contains(QStringLiteral("...\" (200002 characters) is not a list of numbers")))
        << shown.toStdString();
    // The quoted start plus the length keep the cut message under 200 characters, however long the
    // value is.
    EXPECT_LT(shown.size(), 200);

    // Even the uncut 200,002-character text must not make the dialog taller than the screen once
    // its frame is added, and the width stays fixed.
    TSayErrorDlg uncut(-15, QString::fromStdString(value), true);
    EXPECT_LE(uncut.height() + TSayErrorDlg::FrameAllowance, screen.height());
    EXPECT_EQ(uncut.width(), 383);
}

TEST(SayErrorDialog, OkAndEnterCloseIt)
{
    tQtMessages messages;
    SetMessages(&messages);
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TSayErrorDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    // The first dialog is closed with Return, which works because OK is the default button; the
    // second is closed with a click.
    SayError(-5, "detail");  // returns only once the dialog is closed
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TSayErrorDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->okButton()->click();
    });
    SayError(7);
    SetMessages(nullptr);
    // No modal may be left open after both closes, or later tests would find a stray dialog in
    // front.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A message raised while a modal dialog is open (a bad page range in the
// print dialog) sits on that dialog, not on the main window, which the window
// manager would raise over the dialog; without one it sits on the main window.
TEST(SayErrorDialog, SitsOnTheModalDialogInFront)
{
    QWidget mainWindow;
    tQtMessages messages;
    messages.SetOwner(&mainWindow);
    SetMessages(&messages);
    QDialog printDialog(&mainWindow);
    QWidget* errorParent = nullptr;
    QWidget* questionParent = nullptr;
    // This handler runs inside printDialog.exec(). The error and the question it raises open their
    // own modal loops while the print dialog is in front, so both should take it as their parent.
    AnswerNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal, &printDialog);
        AnswerNextModal([&](QWidget* error) {
            errorParent = error->parentWidget();
            static_cast<QDialog*>(error)->accept();
        });
        SayError(-49);
        AnswerNextModal([&](QWidget* box) {
            questionParent = box->parentWidget();
            static_cast<QDialog*>(box)->reject();
        });
        AskYesNo(501);
        // Rejecting ends printDialog.exec(), and the checks below it run only after that.
        printDialog.reject();
    });
    printDialog.exec();
    EXPECT_EQ(errorParent, &printDialog);
    EXPECT_EQ(questionParent, &printDialog);

    // With no modal dialog open any more, the parent falls back to the owner given by SetOwner.
    AnswerNextModal([&](QWidget* error) {
        errorParent = error->parentWidget();
        static_cast<QDialog*>(error)->accept();
    });
    SayError(-49);
    EXPECT_EQ(errorParent, &mainWindow);
    SetMessages(nullptr);
}

TEST(QtQuestions, ButtonsMapToTheMessageBoxIdentifiers)
{
    tQtMessages messages;
    SetMessages(&messages);
    const struct {
        bool withCancel;
        // NoButton stands for pressing Escape, which must count as Cancel.
        QMessageBox::StandardButton button;  // NoButton: press Esc
        int expected;
    } cases[] = {
        {false, QMessageBox::Yes, IdYes},      {false, QMessageBox::No, IdNo},
        {true, QMessageBox::Yes, IdYes},       {true, QMessageBox::No, IdNo},
        {true, QMessageBox::Cancel, IdCancel}, {true, QMessageBox::NoButton, IdCancel},
    };
    for (const auto& c : cases) {
        QString caption;
        AnswerNextModal([&caption, button = c.button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            if (button == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(button)->click();
        });
        // AskYesNo returns a bool, so it is turned into IdYes or IdNo to compare both kinds of
        // question against one expected column. Messages 201 and 501 bring the File Save As and
        // Revert captions.
        const int answer = c.withCancel ? AskYesNoCancel(201) : (AskYesNo(501) ? IdYes : IdNo);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(caption, c.withCancel ? QStringLiteral(" GRX Prognova: File Save As")
                                        : QStringLiteral(" GRX Prognova: Revert"));
    }
    SetMessages(nullptr);
}

// An object whose event handler throws, as a faulty command would.
class tThrowingObject : public QObject {
public:
    int events = 0;
    // Every User event is counted before the throw, so the count shows how many events actually
    // reached the handler.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            ++events;
            throw std::runtime_error("the command failed");
        }
        return QObject::event(event);
    }
};

TEST(ApplicationObject, AnExceptionIsShownAndTheProgramGoesOn)
{
    // Exceptions are caught only by the program's own application class, so the test needs it to
    // be the running instance.
    ASSERT_NE(qobject_cast<TPrognovaApplication*>(QCoreApplication::instance()), nullptr);
    tThrowingObject object;
    // A second round shows that after the first exception the program still delivers events and
    // shows the next error.
    for (int round = 1; round <= 2; ++round) {
        QString shown;
        AnswerNextModal([&shown](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->accept();
        });
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        // sendPostedEvents delivers the event at once, so the message box has been shown and
        // answered before the checks.
        QCoreApplication::sendPostedEvents(&object, QEvent::User);
        EXPECT_EQ(shown, QStringLiteral("the command failed"));
        EXPECT_EQ(object.events, round);
    }
}

}  // namespace
}  // namespace prognova
