// Numbered errors and fixed questions. The engine reports every failure by
// number and asks its yes/no questions by code through one small interface;
// the program implements it with dialogs, tests with a recorder.
#pragma once

#include <string>

namespace prognova {

// Message-box button identifiers, kept as the values callers compare with.
constexpr int IdYes = 6;
constexpr int IdNo = 7;
constexpr int IdCancel = 2;

// What the user interface must offer the engine.
class tMessages {
public:
    virtual ~tMessages() = default;
    // Shows the error dialog: caption, "Error: N" line, composed message; help
    // is offered unless helpEnabled is false. Returns when it is closed.
    virtual void ShowError(int number, const std::string& message, bool helpEnabled) = 0;
    // Shows a question box; returns IdYes/IdNo (withCancel false) or
    // IdYes/IdNo/IdCancel (withCancel true).
    virtual int ShowQuestion(const std::string& caption, const std::string& message, bool withCancel) = 0;
    // A plain message box without number (the preferences-write failure).
    virtual void ShowPlain(const std::string& caption, const std::string& message) = 0;
    // An information box with an OK button.
    virtual void ShowInformation(const std::string& caption, const std::string& message) = 0;
    // The exclamation beep.
    virtual void Beep() = 0;
};

// Installs the interface the free functions below use; null restores the
// silent default (errors dropped, questions answered No / Cancel).
void SetMessages(tMessages* messages);
tMessages& Messages();

// The text of an error number; empty for numbers that are not used.
std::string ErrorText(int number);
// Detail + ": " + text (text alone when detail is empty); positive numbers gain
// the text of 14.
std::string ComposeErrorMessage(int number, const std::string& detail);
// The caption of the error dialog: " GRX Prognova: Warning!".
std::string ErrorCaption();
// Help is offered for every number but -52 and -53.
bool ErrorHelpEnabled(int number);

// Question message (statement + ending) and caption of a code; empty message
// for an unknown code.
std::string QuestionMessage(int code, bool withCancel);
std::string QuestionCaption(int code, bool withCancel);

// Beeps and shows the error dialog.
void SayError(int number, const std::string& detail = std::string());
bool AskYesNo(int code);
int AskYesNoCancel(int code);

}  // namespace prognova
