// The program's tMessages: the numbered error dialog, question boxes and the
// plain box, owned by the modal dialog in front or else by the main window.
#pragma once

#include "messages.h"

#include <QPointer>
#include <QWidget>

namespace prognova {

class tQtMessages final : public tMessages {
public:
    // The window that owns the dialogs; may be null.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    void ShowError(int number, const std::string& message, bool helpEnabled) override;
    int ShowQuestion(const std::string& caption, const std::string& message, bool withCancel) override;
    void ShowPlain(const std::string& caption, const std::string& message) override;
    void ShowInformation(const std::string& caption, const std::string& message) override;
    void Beep() override;

private:
    // The modal dialog in front, else the owner: a message stays on top of
    // the dialog it is about instead of raising the main window over it.
    QWidget* Parent() const;

    QPointer<QWidget> owner_;
};

}  // namespace prognova
