// Window managers cut a caption that is wider than its window. Installed on
// the application, this filter widens every dialog (the library's and Qt's
// too) as it is shown, so that its whole caption fits beside the buttons of
// its title bar.
#pragma once

#include <QObject>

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
};

}  // namespace prognova
