// When a dialog or message box closes, the keyboard goes back to the window
// the user was working in: the modal dialog still in front, else the window
// that owned the closed one, else the main window. Left to itself, a window
// manager gives it to the window focused before the closed one, or to one
// mapped since, which may well be the help window.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace prognova {

class TFocusReturn : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The window that takes the keyboard once a window owned by owner has
    // closed: the modal dialog in front, else owner when it is still shown,
    // else the main window; null when there is none.
    static QWidget* ReturnTarget(const QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void returnFocus();

    struct tClosed {
        QPointer<QWidget> window;
        QPointer<QWidget> owner;
    };
    // The windows that closed while they had the keyboard, since the last return.
    QList<tClosed> closed_;
};

}  // namespace prognova
