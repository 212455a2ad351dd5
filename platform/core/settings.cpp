/*
 * Keeps settings as text, each key governed by a rule that gives its fallback and the values it
 * takes. The platform's rules are there from construction and Define adds others, which must
 * happen before their keys are set, since unknown keys are refused. Set has Check judge the text
 * and stores it only when it passes; SetFromJson turns JSON values into text and goes the same
 * way. The getters convert on each call. Failures return a message for the user, success returns
 * nullopt.
 */
#include "platform/core/settings.h"

#include <cassert>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/compat.h"
#include "platform/core/quote.h"

namespace platform {
namespace {

// A service that answers later than an hour is as good as one that never answers.
constexpr double kMaxServiceSeconds = 3600;

// The limit as a player writes it: 3600, not 3600.0.
std::string UpTo(const SettingRule& rule) {
    // A max of 0 or less means no limit, here and in Check, so the message then names none.
    if (rule.max <= 0) return "";
    const auto whole = static_cast<long long>(rule.max);
    return " and at most " +
           (static_cast<double>(whole) == rule.max ? std::to_string(whole) : nlohmann::json(rule.max).dump());
}

// Defaults of the account identifiers are the development accounts; a release sets its own.
std::vector<SettingRule> PlatformKeys() {
    // Each row gives key, fallback, kind, choices and max; the empty braces fill the place of
    // choices so that a max can follow. The latency limit is the same hour in milliseconds, 3600 *
    // 1000 = 3600000.
    return {
        {"ads.gameId", "4012345", SettingKind::Text},
        {"ads.loadSeconds", "1", SettingKind::Number, {}, kMaxServiceSeconds},
        {"ads.result", "manual", SettingKind::Choice, {"manual", "finished", "skipped", "failed"}},
        {"ads.ready", "true", SettingKind::Bool},
        {"tuning.projectId", "5b7a2f0e-3c1d-4e8a-9f61-2d4c8b1e7a90", SettingKind::Text},
        {"tuning.policy",
         "random",
         SettingKind::Choice,
         {"random", "easy", "medium", "hard", "none", "offline"}},
        {"tuning.latencyMs", "0", SettingKind::WholeNumber, {}, kMaxServiceSeconds * 1000},
        {"haptics.supported", "false", SettingKind::Bool},
        {"seed", "", SettingKind::WholeNumber},
    };
}

// Returns the complaint, or nullopt when the value fits. The text must fit as a whole: parsing has
// to reach its last character, so "1.5s" is no number even though it begins with one.
std::optional<std::string> Check(const SettingRule& rule, const std::string& value) {
    const std::string bad = "bad value \"" + QuotePrefix(value) + "\" for setting " + rule.key + ": ";
    switch (rule.kind) {
        case SettingKind::Text:
            if (value.empty()) return bad + "expected a non-empty text";
            return std::nullopt;
        case SettingKind::Number: {
            double d = 0;
            auto [p, ec] = compat::FromChars(value.data(), value.data() + value.size(), d);
            // from_chars reads "nan" and "inf" too: !(d >= 0) refuses nan.
            if (ec != std::errc{} || p != value.data() + value.size() || !(d >= 0) ||
                (rule.max > 0 && !(d <= rule.max)))
                return bad + "expected a number >= 0" + UpTo(rule);
            return std::nullopt;
        }
        case SettingKind::WholeNumber: {
            std::uint64_t n = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // Parsing into an unsigned type refuses a minus sign, and a number too large for 64
            // bits gives an error instead of wrapping round. "2.0" fails as well, because parsing
            // stops at the point.
            if (ec != std::errc{} || p != value.data() + value.size() ||
                (rule.max > 0 && static_cast<double>(n) > rule.max))
                return bad + "expected a whole number >= 0" + UpTo(rule);
            return std::nullopt;
        }
        case SettingKind::Bool:
            if (value != "true" && value != "false") return bad + "expected true or false";
            return std::nullopt;
        case SettingKind::Choice:
            // The match is exact, including case: "Easy" is not "easy".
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

Settings::Settings() : rules_(PlatformKeys()) {
    Reset();
}

// Fills in the fallback only where the key has no value yet. Fallbacks are stored as they stand,
// here and in Reset, without passing through Check.
void Settings::Define(const std::vector<SettingRule>& rules) {
    for (const auto& rule : rules) {
        assert(!FindRule(rule.key) && "a setting is defined twice");
        rules_.push_back(rule);
        if (!values_.contains(rule.key)) values_[rule.key] = rule.fallback;
    }
}

// Returns to the fallbacks but keeps the rules, so keys added by Define remain known.
void Settings::Reset() {
    values_.clear();
    explicit_.clear();
    for (const auto& k : rules_) values_[k.key] = k.fallback;
}

// The pointer leads into rules_ and must not be kept across Define, which may move the rules as
// the list grows.
const SettingRule* Settings::FindRule(const std::string& key) const {
    for (const auto& k : rules_)
        if (key == k.key) return &k;
    return nullptr;
}

std::optional<std::string> Settings::Set(const std::string& key, const std::string& value) {
    const SettingRule* rule = FindRule(key);
    if (!rule) {
        std::string list;
        for (const auto& k : rules_) list += (list.empty() ? "" : ", ") + std::string(k.key);
        return "unknown setting \"" + key + "\" (known: " + list + ")";
    }
    // A refused value leaves both the old value and its explicit mark untouched.
    if (auto error = Check(*rule, value)) return error;
    values_[key] = value;
    explicit_[key] = true;
    return std::nullopt;
}

// Stops at the first bad entry, and entries set before it stay set. Numbers travel as their JSON
// text: 2 arrives as "2" and suits a whole-number setting, while 2.0 arrives as "2.0" and is
// refused there. Null, arrays and nested objects are refused for any key.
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

// The key must have been defined. The reference leads to the stored text, so a later Set of the
// key changes what it reads, and Reset ends its validity.
const std::string& Settings::GetString(const std::string& key) const {
    auto it = values_.find(key);
    assert(it != values_.end() && "unknown setting");
    return it->second;
}

double Settings::GetNumber(const std::string& key) const {
    const std::string& v = GetString(key);
    // Remains 0 when the text does not parse as a number.
    double d = 0;
    compat::FromChars(v.data(), v.data() + v.size(), d);
    return d;
}

bool Settings::GetBool(const std::string& key) const {
    return GetString(key) == "true";
}

// Tells a value given through Set from a fallback, even when the two are equal; Reset forgets the
// difference.
bool Settings::IsSet(const std::string& key) const {
    return explicit_.contains(key);
}

}  // namespace platform
