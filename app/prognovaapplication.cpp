#include "prognovaapplication.h"

#include "pngicons.h"

#include "captionfit.h"
#include "focusreturn.h"
#include "maincaption.h"

#include <QMessageBox>
#include <QStyle>

#include <exception>

namespace prognova {

TPrognovaApplication::TPrognovaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("GRX Prognova"));
    setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // Every window, the library's too, takes the program's icon.
    setWindowIcon(ProgramIcon());
    // No image plugin is loaded for the menu and tool bars' own pictures; the
    // style stays the one chosen for the application (-style, QT_STYLE_OVERRIDE).
    setStyle(new TPngIconStyle(style()->name()));
    installEventFilter(new TCaptionFit(this));
    installEventFilter(new TFocusReturn(this));
}

bool TPrognovaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(tr("An unexpected error occurred."));
    }
    return false;
}

void TPrognovaApplication::ShowException(const QString& text)
{
    // An exception raised while its box is up is not shown again on top of it.
    static bool showing = false;
    if (showing)
        return;
    showing = true;
    try {
        QMessageBox box(QMessageBox::Critical, QStringLiteral(" GRX Prognova: Error"), text, QMessageBox::Ok,
                        activeWindow());
        box.exec();
    } catch (...) {
    }
    showing = false;
}

}  // namespace prognova
