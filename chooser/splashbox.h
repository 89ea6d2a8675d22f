#ifndef SPLASHBOX_H
#define SPLASHBOX_H

#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace pigskan {

// The splash screen shown while the program starts: a frame without caption that ignores input.
// It is built from Qt's own classes only, so no code of this library runs while it lives.
QWidget* createSplashBox(QWidget* owner);

// One centred line of text of the splash screen or the About box.
QLabel* createBoxLine(const QString& text, QWidget* parent);

// The etched line under the title.
QFrame* createEtchedLine(QWidget* parent);

void centreOnScreen(QWidget* window);

}  // namespace pigskan

#endif  // SPLASHBOX_H
