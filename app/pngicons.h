// The program's icons read as PNG by name: the program's own icon for the
// title bar of every window and the task bar, and a style whose standard
// icons of the menu and tool bars are read the same way. A reader left to
// guess an image's format asks every image plugin first and so loads them
// all (gif, ico, jpeg) at start-up, though only PNG images are read then.
#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace prognova {

// The icon drawn for this program at the sizes title bars and task bars show
// (16 to 64 pixels), read from the program's resources.
QIcon ProgramIcon();

// The style named (the one the application would use); the extension button
// of the menu bar and the tool bars shows the same picture, read as PNG by name.
// Buttons look alike in every dialog: the program's own dialogs show text
// alone, so the buttons of Qt's dialogs (file, print, message boxes) get no
// icons either, whatever the desktop's theme would give them.
class TPngIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    // Read when first asked for; null when the pictures are not there.
    mutable QIcon extension_;
    mutable bool read_ = false;
};

}  // namespace prognova
