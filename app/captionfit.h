// Window managers cut a caption that is wider than its window. Installed on
// the application, this filter widens every dialog (the library's and Qt's
// too) as it is shown, so that its whole caption fits beside the buttons of
// its title bar. A dialog its code does not place is centred over its parent
// at the size it shows at.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace prognova {

class TCaptionFit : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The width a window needs for its whole caption in a title bar.
    static int CaptionWidth(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The dialog being shown that its code did not place.
    QPointer<QWidget> unplaced_;
};

}  // namespace prognova
