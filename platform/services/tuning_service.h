// The tuning service: remote questions with alternatives. The game makes a question from named alternatives
// (each with the attributes the service may weigh), asks it, and gets exactly one answer per question asked,
// through the question's callback, on the frame loop (Services::Update) and never inside the ask. An answer
// names the chosen alternative or carries no value (service off, offline, slower than the time-out); the game
// calls Use() once it has applied a value. The project identifier is the setting "tuning.projectId".
// A callback can arrive after the scene that asked is gone: capture a Ref to the component, not a pointer.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using TuningAttribute = std::variant<double, std::string>;

struct TuningAlternative {
    std::string name;
    std::map<std::string, TuningAttribute> attributes;
};

// AlwaysNew: any ask may get a different answer. NewUntilUsed: once an answer is used, later asks get it
// again.
enum class AnswerType { AlwaysNew = 0, NewUntilUsed = 1 };

class TuningAnswer {
public:
    TuningAnswer(std::string question, std::optional<std::string> value, std::function<void()> onUse)
        : question_(std::move(question)), value_(std::move(value)), onUse_(std::move(onUse)) {}

    [[nodiscard]] const std::string& Question() const { return question_; }
    // The chosen alternative's name, or none.
    [[nodiscard]] const std::optional<std::string>& Value() const { return value_; }
    // Tells the service this answer was applied. Later calls change nothing.
    void Use() const {
        if (onUse_) onUse_();
    }

private:
    std::string question_;
    std::optional<std::string> value_;
    std::function<void()> onUse_;
};

struct TuningQuestion {
    std::string name;
    std::vector<TuningAlternative> alternatives;
    AnswerType answerType = AnswerType::AlwaysNew;
    std::function<void(const TuningAnswer&)> onAnswer;  // called once per ask of this question
};

struct TuningOptions {
    bool serviceEnabled = true;      // switched off, every question is answered without a value
    double askTimeoutSeconds = 2.0;  // an answer not ready by then comes without a value
};

class TuningService {
public:
    virtual ~TuningService() = default;

    // May be called again (every start of the gameplay scene does); the latest options hold.
    virtual void Initialize(const std::string& projectId, const TuningOptions& options) = 0;
    // Asks each question; each one's callback runs once, on a later frame.
    virtual void AskQuestions(std::vector<TuningQuestion> questions) = 0;
};

}  // namespace platform
