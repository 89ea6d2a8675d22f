/*
 * Implements answerNextModal with two single-shot timers: the first runs the answer once the modal
 * loop turns, the second ends a QDialog still visible five seconds later and records a failure.
 */
#include "modalanswer.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

void answerNextModal(std::function<void(QWidget *)> answer)
{
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        answer(modal);
        QTimer::singleShot(5000, [modal] {
            auto *dialog = qobject_cast<QDialog *>(modal.data());
            if (dialog && dialog->isVisible()) {
                ADD_FAILURE() << "a modal dialog was left open";
                dialog->done(QDialog::Rejected);
            }
        });
    });
}
