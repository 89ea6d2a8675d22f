#ifndef HELPWINDOWS_H
#define HELPWINDOWS_H

#include <QString>

class QWidget;

namespace pigskan {

// The help file beside this library: its folder + "Pigskan.rcc".
QString helpFilePath();

// Shows the page of context in a help window titled "GRX Prognova Help", a window of parent so it
// stays usable while parent runs modally. Shows a short note when the help file or page is missing.
QWidget* openHelpTopic(QWidget* parent, int context, const QString& helpFile);

// Closes every visible top-level window titled "GRX Prognova Help", the program's as well as ours.
// A window that refuses to close is tried a bounded number of times.
void closeHelpWindows();

// Drops the help file registration made by openHelpTopic.
void releaseHelpFile();

}  // namespace pigskan

#endif  // HELPWINDOWS_H
