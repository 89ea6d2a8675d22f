// A tMessages for tests: answers questions from a queue and keeps everything
// that was shown. tMessageRecorderGuard installs one for a scope.
#pragma once

#include "messages.h"

#include <deque>
#include <string>
#include <vector>

namespace prognova {

class tMessageRecorder : public tMessages {
public:
    struct tShownError {
        int number = 0;
        std::string message;
        bool helpEnabled = true;
    };
    struct tShownQuestion {
        std::string caption;
        std::string message;
        bool withCancel = false;
    };
    struct tShownPlain {
        std::string caption;
        std::string message;
        bool information = false;  // an information box rather than a plain one
    };

    // Answers for the next questions, first in first out; when the queue is
    // empty a question is answered No (Yes/No) or Cancel (Yes/No/Cancel).
    std::deque<int> answers;

    std::vector<tShownError> errors;
    std::vector<tShownQuestion> questions;
    std::vector<tShownPlain> plains;
    int beeps = 0;

    void QueueAnswer(int answer) { answers.push_back(answer); }

    // Numbers of the errors shown, in order.
    std::vector<int> ErrorNumbers() const
    {
        std::vector<int> numbers;
        for (const tShownError& e : errors)
            numbers.push_back(e.number);
        return numbers;
    }

    void Clear()
    {
        answers.clear();
        errors.clear();
        questions.clear();
        plains.clear();
        beeps = 0;
    }

    void ShowError(int number, const std::string& message, bool helpEnabled) override
    {
        errors.push_back({number, message, helpEnabled});
    }

    int ShowQuestion(const std::string& caption, const std::string& message, bool withCancel) override
    {
        questions.push_back({caption, message, withCancel});
        if (answers.empty())
            return withCancel ? IdCancel : IdNo;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void ShowPlain(const std::string& caption, const std::string& message) override
    {
        plains.push_back({caption, message, false});
    }

    void ShowInformation(const std::string& caption, const std::string& message) override
    {
        plains.push_back({caption, message, true});
    }

    void Beep() override { ++beeps; }
};

// Installs a recorder for its lifetime and restores what was installed before.
class tMessageRecorderGuard {
public:
    explicit tMessageRecorderGuard(tMessageRecorder& recorder) : previous_(&Messages()) { SetMessages(&recorder); }
    ~tMessageRecorderGuard() { SetMessages(previous_); }
    tMessageRecorderGuard(const tMessageRecorderGuard&) = delete;
    tMessageRecorderGuard& operator=(const tMessageRecorderGuard&) = delete;

private:
    tMessages* previous_;
};

// A recorder that installs itself: `tRecordedMessages rec;` then use rec.errors.
class tRecordedMessages : public tMessageRecorder {
public:
    tRecordedMessages() : guard_(*this) {}

private:
    tMessageRecorderGuard guard_;
};

}  // namespace prognova
