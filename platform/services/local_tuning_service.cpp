/*
 * Decides the answer to a question when it is asked and delivers it later from Update.
 * AskQuestions stores a record and queues Answer with its index; Choose picks the value and delay,
 * leaving the pick among alternatives to ByPolicy. Answer gives the caller a function that marks
 * the record used and may keep its value, which Choose then finds for later questions of the same
 * name.
 */
#include "platform/services/local_tuning_service.h"

#include <cassert>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/settings.h"

namespace platform {

void LocalTuningService::Initialize(const std::string& projectId, const TuningOptions& options) {
    // Calling again is allowed and takes the new options; questions already queued keep the value
    // and delay they were given.
    if (!initialized_ || projectId != projectId_) LogDetail("TUNING: initialised project " + projectId);
    initialized_ = true;
    projectId_ = projectId;
    options_ = options;
}

void LocalTuningService::AskQuestions(std::vector<TuningQuestion> questions) {
    if (!initialized_) LogWarning("TUNING: questions asked before Initialize are answered without a value");
    for (auto& question : questions) {
        assert(question.onAnswer && "a question needs an answer callback");
        const Choice choice = Choose(question);
        // The callback gets an index, not a reference, because a later push_back may move the
        // records.
        const std::size_t record = history_->records.size();
        history_->records.push_back(Record{question.name, choice.value});
        queue_.Post(now_ + choice.delaySeconds,
                    [this, record, type = question.answerType, onAnswer = std::move(question.onAnswer)] {
                        Answer(record, type, onAnswer);
                    });
    }
}

LocalTuningService::Choice LocalTuningService::Choose(const TuningQuestion& question) const {
    // An empty Choice has no delay, so the question is still answered at the next Deliver, without
    // a value.
    if (!initialized_ || !options_.serviceEnabled) return {};
    const double timeout = options_.askTimeoutSeconds;
    if (Settings::Instance().GetString("tuning.policy") == "offline") return {std::nullopt, timeout};
    const double latency = Settings::Instance().GetNumber("tuning.latencyMs") / 1000.0;
    // With a time-out of 2 seconds and a latency of 3000 ms the answer comes after 2 seconds
    // without a value. A latency equal to the time-out still brings one.
    if (latency > timeout) return {std::nullopt, timeout};
    // A kept value overrides the policy, even "none", but comes after the offline and time-out
    // cases, where no value would have arrived.
    if (question.answerType == AnswerType::NewUntilUsed) {
        auto kept = history_->kept.find(question.name);
        if (kept != history_->kept.end()) return {kept->second, latency};
    }
    return {ByPolicy(question), latency};
}

std::optional<std::string> LocalTuningService::ByPolicy(const TuningQuestion& question) const {
    const std::string& policy = Settings::Instance().GetString("tuning.policy");
    const auto& alternatives = question.alternatives;
    if (policy == "none" || alternatives.empty()) return std::nullopt;
    if (policy == "random") return alternatives[Random::Range(0, static_cast<int>(alternatives.size()))].name;
    for (const auto& alternative : alternatives)
        if (alternative.name == policy) return alternative.name;
    LogWarning("TUNING: question \"" + question.name + "\" has no alternative \"" + policy +
               "\"; answering without a value");
    return std::nullopt;
}

void LocalTuningService::Answer(std::size_t record, AnswerType type,
                                const std::function<void(const TuningAnswer&)>& onAnswer) {
    Record& r = history_->records[record];
    // Set before the handler runs, so a dump made from inside it already lists this answer.
    r.answered = true;
    // The weak pointer lets the history go with the service; a use after that finds nothing to
    // lock and does nothing.
    auto use = [history = std::weak_ptr<History>(history_), record, type] {
        auto h = history.lock();
        if (!h || h->records[record].used) return;
        Record& used = h->records[record];
        used.used = true;
        // The last use wins: if two asks of one question were answered "easy" and "hard" and used
        // in that order, "hard" is kept.
        if (type == AnswerType::NewUntilUsed && used.value) h->kept[used.question] = *used.value;
    };
    const TuningAnswer answer(r.question, r.value, use);
    onAnswer(answer);
}

void LocalTuningService::Update(double nowSeconds) {
    now_ = nowSeconds;
    queue_.Deliver(now_);
}

nlohmann::json LocalTuningService::Dump() const {
    nlohmann::json answers = nlohmann::json::array();
    for (const Record& r : history_->records) {
        // Unanswered questions are left out here but counted in "asked": three asked and one
        // answered gives 3 and a list of one.
        if (!r.answered) continue;
        answers.push_back({{"question", r.question},
                           {"value", r.value ? nlohmann::json(*r.value) : nlohmann::json(nullptr)},
                           {"used", r.used}});
    }
    return {{"projectId", projectId_}, {"asked", history_->records.size()}, {"answers", std::move(answers)}};
}

}  // namespace platform
