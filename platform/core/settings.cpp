#include "platform/core/settings.h"

#include <cassert>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/core/quote.h"

namespace platform {
namespace {

enum class Kind { Text, Number, WholeNumber, Bool, Choice };

struct KeyRule {
    const char* key;
    const char* fallback;
    Kind kind;
    std::vector<std::string> choices = {};
    double max = 0;  // the largest number a Number or a bounded WholeNumber takes; 0 for no bound
};

// A service that answers later than an hour is as good as one that never answers.
constexpr double kMaxServiceSeconds = 3600;

std::string UpTo(const KeyRule& rule) {
    return rule.max > 0 ? " and at most " + nlohmann::json(rule.max).dump() : "";
}

// Defaults of the account identifiers are the development accounts; a release sets its own.
const std::vector<KeyRule>& Keys() {
    static const std::vector<KeyRule> keys = {
        {"ads.gameId", "4012345", Kind::Text},
        {"ads.loadSeconds", "1", Kind::Number, {}, kMaxServiceSeconds},
        {"ads.result", "manual", Kind::Choice, {"manual", "finished", "skipped", "failed"}},
        {"ads.ready", "true", Kind::Bool},
        {"tuning.projectId", "5b7a2f0e-3c1d-4e8a-9f61-2d4c8b1e7a90", Kind::Text},
        {"tuning.policy", "random", Kind::Choice, {"random", "easy", "medium", "hard", "none", "offline"}},
        {"tuning.latencyMs", "0", Kind::WholeNumber, {}, kMaxServiceSeconds * 1000},
        {"haptics.supported", "false", Kind::Bool},
        {"seed", "", Kind::WholeNumber},
        {"autopilot.tries", "3", Kind::WholeNumber},
        {"autopilot.levels", "0", Kind::WholeNumber},
        {"autopilot.skill", "perfect", Kind::Choice, {"novice", "casual", "expert", "perfect"}},
    };
    return keys;
}

const KeyRule* FindKey(const std::string& key) {
    for (const auto& k : Keys())
        if (key == k.key) return &k;
    return nullptr;
}

std::optional<std::string> Check(const KeyRule& rule, const std::string& value) {
    const std::string bad = "bad value \"" + QuotePrefix(value) + "\" for setting " + rule.key + ": ";
    switch (rule.kind) {
        case Kind::Text:
            if (value.empty()) return bad + "expected a non-empty text";
            return std::nullopt;
        case Kind::Number: {
            double d = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), d);
            // from_chars reads "nan" and "inf" too: !(d >= 0) refuses nan.
            if (ec != std::errc{} || p != value.data() + value.size() || !(d >= 0) ||
                (rule.max > 0 && !(d <= rule.max)))
                return bad + "expected a number >= 0" + UpTo(rule);
            return std::nullopt;
        }
        case Kind::WholeNumber: {
            std::uint64_t n = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc{} || p != value.data() + value.size() ||
                (rule.max > 0 && static_cast<double>(n) > rule.max))
                return bad + "expected a whole number >= 0" + UpTo(rule);
            return std::nullopt;
        }
        case Kind::Bool:
            if (value != "true" && value != "false") return bad + "expected true or false";
            return std::nullopt;
        case Kind::Choice:
            for (const auto& c : rule.choices)
                if (c == value) return std::nullopt;
            std::string list;
            for (const auto& c : rule.choices) list += (list.empty() ? "" : ", ") + c;
            return bad + "expected one of " + list;
    }
    return std::nullopt;
}

}  // namespace

Settings& Settings::Instance() {
    static Settings settings;
    return settings;
}

Settings::Settings() {
    Reset();
}

void Settings::Reset() {
    values_.clear();
    explicit_.clear();
    for (const auto& k : Keys()) values_[k.key] = k.fallback;
}

std::optional<std::string> Settings::Set(const std::string& key, const std::string& value) {
    const KeyRule* rule = FindKey(key);
    if (!rule) {
        std::string list;
        for (const auto& k : Keys()) list += (list.empty() ? "" : ", ") + std::string(k.key);
        return "unknown setting \"" + key + "\" (known: " + list + ")";
    }
    if (auto error = Check(*rule, value)) return error;
    values_[key] = value;
    explicit_[key] = true;
    return std::nullopt;
}

std::optional<std::string> Settings::SetFromJson(const nlohmann::json& object) {
    if (!object.is_object()) return std::string("settings must be a JSON object of keys and values");
    for (auto& [key, v] : object.items()) {
        std::string text;
        if (v.is_string())
            text = v.get<std::string>();
        else if (v.is_boolean())
            text = v.get<bool>() ? "true" : "false";
        else if (v.is_number())
            text = v.dump();
        else
            return "bad value for setting " + key + ": expected a number, a string or true/false";
        if (auto error = Set(key, text)) return error;
    }
    return std::nullopt;
}

const std::string& Settings::GetString(const std::string& key) const {
    auto it = values_.find(key);
    assert(it != values_.end() && "unknown setting");
    return it->second;
}

double Settings::GetNumber(const std::string& key) const {
    const std::string& v = GetString(key);
    double d = 0;
    std::from_chars(v.data(), v.data() + v.size(), d);
    return d;
}

bool Settings::GetBool(const std::string& key) const {
    return GetString(key) == "true";
}

bool Settings::IsSet(const std::string& key) const {
    return explicit_.contains(key);
}

}  // namespace platform
