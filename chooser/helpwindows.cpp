/*
 * Shows pages of a Qt resource file kept beside the library in help windows, and closes such
 * windows. openHelpTopic reuses the parent's own browser or makes one, registers the file as a
 * resource, and loads the topic's page through its qrc path, or shows a note when a step fails.
 * One file at a time stays registered, recorded in registeredHelpFile until releaseHelpFile drops
 * it.
 */
#include "helpwindows.h"

#include "pigskan_api.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QResource>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <dlfcn.h>

namespace pigskan {

namespace {

// Object name by which openHelpTopic finds a parent's existing browser.
const char HelpBrowserName[] = "pigskanHelpWindow";

// Rounds of closing; every round closes each help window found once.
constexpr int MaxCloseRounds = 8;

// Any object inside this library, to ask the loader where the library lies.
const char libraryAnchor = 0;

QString registeredHelpFile;

QString libraryFolder()
{
    Dl_info info{};
    // dladdr names the file holding this library's object; the application's folder is used when
    // it cannot.
    if (dladdr(&libraryAnchor, &info) == 0 || !info.dli_fname)
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

bool registerHelpFile(const QString& helpFile)
{
    // A second request for the same file keeps its registration, and a different file replaces it.
    if (registeredHelpFile == helpFile)
        return true;
    releaseHelpFile();
    if (!QResource::registerResource(helpFile))
        return false;
    registeredHelpFile = helpFile;
    return true;
}

QList<QPointer<QWidget>> visibleHelpWindows()
{
    QList<QPointer<QWidget>> found;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && window->windowTitle() == QLatin1String(PigskanHelpWindowTitle))
            found << window;
    }
    return found;
}

}  // namespace

QString helpFilePath()
{
    return QDir(libraryFolder()).absoluteFilePath(QLatin1String(PigskanHelpFileName));
}

QWidget* openHelpTopic(QWidget* parent, int context, const QString& helpFile)
{
    // Only direct children are searched; with no parent, a new top-level browser is made on every
    // call.
    auto* browser =
        parent ? parent->findChild<QTextBrowser*>(QLatin1String(HelpBrowserName), Qt::FindDirectChildrenOnly) : nullptr;
    if (!browser) {
        browser = new QTextBrowser(parent);
        browser->setObjectName(QLatin1String(HelpBrowserName));
        // A window of its own though still the parent's child, so it goes with the parent and is
        // deleted when closed.
        browser->setWindowFlags(Qt::Window);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setWindowTitle(QLatin1String(PigskanHelpWindowTitle));
        browser->resize(560, 420);
    }

    const QString page = QString::fromLatin1(PigskanHelpPagePattern).arg(context);
    const QString shownFile = QDir::toNativeSeparators(helpFile);
    // Checked in order: the file exists, it registers, the page exists; the first failure shows
    // its note instead of the page.
    if (!QFileInfo::exists(helpFile)) {
        browser->setPlainText(QStringLiteral("The help file \"%1\" cannot be found.").arg(shownFile));
    } else if (!registerHelpFile(helpFile)) {
        browser->setPlainText(QStringLiteral("The help file \"%1\" cannot be opened.").arg(shownFile));
    } else if (!QFile::exists(page)) {
        browser->setPlainText(
            QStringLiteral("The help file \"%1\" holds no page for topic %2.").arg(shownFile).arg(context));
    } else {
        browser->setSource(QUrl(QLatin1String("qrc") + page));
    }

    browser->show();
    browser->raise();
    browser->activateWindow();
    return browser;
}

void closeHelpWindows()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    for (int round = 0; round < MaxCloseRounds; ++round) {
        const QList<QPointer<QWidget>> windows = visibleHelpWindows();
        // Ends as soon as a round finds no window; a window that stays open through every round is
        // left after eight tries.
        if (windows.isEmpty())
            return;
        for (const QPointer<QWidget>& window : windows) {
            // Closing one window may delete another (a parent takes its children along).
            if (window)
                window->close();
        }
    }
}

void releaseHelpFile()
{
    if (registeredHelpFile.isEmpty())
        return;
    QResource::unregisterResource(registeredHelpFile);
    registeredHelpFile.clear();
}

}  // namespace pigskan
