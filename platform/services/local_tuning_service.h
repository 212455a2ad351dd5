// The embedded tuning service: answers every question asked exactly once, on the frame loop, by the setting
// "tuning.policy": "random" (uniform among the alternatives, from the shared random generator), "easy",
// "medium" or "hard" (that alternative by name), "none" (an answer without a value) or "offline" (nothing
// until the ask time-out has passed, then an answer without a value). "tuning.latencyMs" delays every answer;
// one slower than the time-out comes at the time-out without a value. It keeps a record of every ask and of
// which answers were used, for tests and the state dump.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/callback_queue.h"
#include "platform/services/tuning_service.h"

namespace platform {

class LocalTuningService final : public TuningService {
public:
    struct Record {
        std::string question;
        std::optional<std::string> value;
        bool answered = false;
        bool used = false;
    };

    void Initialize(const std::string& projectId, const TuningOptions& options) override;
    void AskQuestions(std::vector<TuningQuestion> questions) override;

    // Advances to nowSeconds on the service clock and delivers the answers that are due.
    void Update(double nowSeconds);
    // One record per question asked, in the order asked.
    [[nodiscard]] const std::vector<Record>& Records() const { return history_->records; }
    [[nodiscard]] nlohmann::json Dump() const;

private:
    // Shared with the answers, whose Use() may come after the service was replaced.
    struct History {
        std::vector<Record> records;
        std::map<std::string, std::string> kept;  // used values of questions that are new until used
    };
    struct Choice {
        std::optional<std::string> value;
        double delaySeconds = 0;
    };

    [[nodiscard]] Choice Choose(const TuningQuestion& question) const;
    [[nodiscard]] std::optional<std::string> ByPolicy(const TuningQuestion& question) const;
    void Answer(std::size_t record, AnswerType type,
                const std::function<void(const TuningAnswer&)>& onAnswer);

    double now_ = 0;
    bool initialized_ = false;
    std::string projectId_;
    TuningOptions options_;
    std::shared_ptr<History> history_ = std::make_shared<History>();
    CallbackQueue queue_;
};

}  // namespace platform
