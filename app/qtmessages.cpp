/*
 * Shows the program's messages through Qt: the numbered error dialog, question boxes with Yes and
 * No and an optional Cancel, plain and information boxes, and the system beep. Each dialog gets
 * its parent from Parent() and runs modally through exec(), so every call returns only after its
 * box closes.
 */
#include "qtmessages.h"

#include "sayerrordlg.h"

#include <QApplication>
#include <QMessageBox>

namespace prognova {

QWidget* tQtMessages::Parent() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // owner_ is a QPointer, so an owner that has been destroyed reads as null and the box opens
    // without a parent.
    return owner_;
}

void tQtMessages::ShowError(int number, const std::string& message, bool helpEnabled)
{
    TSayErrorDlg dialog(number, QString::fromStdString(message), helpEnabled, Parent());
    dialog.exec();
}

int tQtMessages::ShowQuestion(const std::string& caption, const std::string& message, bool withCancel)
{
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), QString::fromStdString(message),
                    QMessageBox::Yes | QMessageBox::No | (withCancel ? QMessageBox::Cancel : QMessageBox::NoButton),
                    Parent());
    // Enter answers Yes.
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return IdYes;
        case QMessageBox::No:
            return IdNo;
        default:
            // Esc or the close box: Cancel where it is offered, otherwise No.
            return withCancel ? IdCancel : IdNo;
    }
}

void tQtMessages::ShowPlain(const std::string& caption, const std::string& message)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(message),
                    QMessageBox::Ok, Parent());
    box.exec();
}

void tQtMessages::ShowInformation(const std::string& caption, const std::string& message)
{
    QMessageBox box(QMessageBox::Information, QString::fromStdString(caption), QString::fromStdString(message),
                    QMessageBox::Ok, Parent());
    box.exec();
}

void tQtMessages::Beep()
{
    QApplication::beep();
}

}  // namespace prognova
