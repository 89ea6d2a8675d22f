// What the main window tests share: the menus' and actions' states, the
// splash, the start-up lock and the program's icon, and a recorder that notes
// whether the lock was in force at each error.
#pragma once

#include "messagerecorder.h"
#include "testfolders.h"

#include "mainform.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prognova::testing {

inline const QStringList TopMenus = {"mmFile", "mmTasks", "mmView", "mmEdit", "mmOptions", "mmWindow", "mmHelp"};

inline bool MenuEnabled(const TMainForm& form, const QString& name)
{
    const QMenu* menu = form.findChild<QMenu*>(name);
    return menu && menu->menuAction()->isEnabled();
}

inline bool ActionEnabled(const TMainForm& form, const QString& name)
{
    const QAction* action = form.findChild<QAction*>(name);
    return action && action->isEnabled();
}

inline QStringList EnabledMenus(const TMainForm& form)
{
    QStringList enabled;
    for (const QString& name : TopMenus)
        if (MenuEnabled(form, name))
            enabled << name;
    return enabled;
}

inline bool SplashShown()
{
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::SplashScreen)
            return true;
    return false;
}

// Locked: only File (without Printer Setup) and Help, no tool button.
inline void ExpectLocked(const TMainForm& form)
{
    EXPECT_TRUE(form.startupFailed());
    EXPECT_EQ(EnabledMenus(form), (QStringList{"mmFile", "mmHelp"}));
    EXPECT_FALSE(ActionEnabled(form, "smFilePrinterSetup"));
    EXPECT_TRUE(ActionEnabled(form, "smFileExit"));
    for (const char* button :
         {"QuickSBtn", "RestoreLayoutSBtn", "XversusYSBtn", "Copy2ClipSBtn", "PrintSBtn", "PrintPreviewSBtn"}) {
        EXPECT_FALSE(form.commandWanted(button)) << button;
        EXPECT_FALSE(ActionEnabled(form, button)) << button;
    }
}

// The window shows the program's own icon at every size a title bar or task bar takes.
inline void ExpectProgramIcon(const QWidget& window)
{
    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull()) << window.windowTitle().toStdString();
    const QList<QSize> sizes = {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    EXPECT_EQ(icon.availableSizes(), sizes) << window.windowTitle().toStdString();
    // The title bar's picture is drawn, not an empty square.
    const QImage small = icon.pixmap(QSize(16, 16)).toImage();
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_GT(small.pixelColor(8, 8).alpha(), 0);
}

// A recorder that also notes, for every error shown, whether the start-up
// lock was already in force.
class tLockWatchingMessages : public tRecordedMessages {
public:
    const TMainForm* form = nullptr;
    std::vector<bool> lockedAtError;

    void ShowError(int number, const std::string& message, bool helpEnabled) override
    {
        lockedAtError.push_back(form && form->startupFailed());
        tRecordedMessages::ShowError(number, message, helpEnabled);
    }
};

}  // namespace prognova::testing
