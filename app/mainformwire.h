// How the main window connects a command: shared by the files that build
// the window and wire its rooms.
#pragma once

#include "mainform.h"

#include <QAction>

#include <type_traits>

namespace prognova {

// Properties of a command's action: whether its handler is connected, and
// the state the enablers asked of it.
inline const char* const WiredProperty = "commandWired";
inline const char* const WantedProperty = "commandWanted";

template <typename Slot>
void TMainForm::wire(QAction* action, Slot slot)
{
    connect(action, &QAction::triggered, this, [this, action, slot] {
        // A command runs only while the program's state allows it, however it
        // was asked for; what it changed shows in the states afterwards.
        updateCommandStates();
        if (!action->isEnabled())
            return;
        if constexpr (std::is_member_function_pointer_v<Slot>)
            (this->*slot)();
        else
            slot();
        updateCommandStates();
    });
    action->setProperty(WiredProperty, true);
    action->setEnabled(action->property(WantedProperty).toBool());
}

}  // namespace prognova
