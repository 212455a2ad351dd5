// Run settings: the flat key/value configuration that --settings FILE and --set key=value provide, later ones
// winning. Every key is known with its default and its kind, so a typo or a bad value is refused with a
// message that names it. The platform's own keys (the account identifiers of the outside services among them,
// never in game code) are known from the start; the game defines its own before the settings are read.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class SettingKind { Text, Number, WholeNumber, Bool, Choice };

struct SettingRule {
    const char* key;
    const char* fallback;
    SettingKind kind;
    std::vector<std::string> choices = {};
    double max = 0;  // the largest number a Number or a bounded WholeNumber takes; 0 for no bound
};

class Settings {
public:
    // The settings of this run.
    static Settings& Instance();

    // Makes more keys known, each at its default; a key is defined once.
    void Define(const std::vector<SettingRule>& rules);

    // Sets one key from text; an error message when the key is unknown or the value does not fit its kind.
    [[nodiscard]] std::optional<std::string> Set(const std::string& key, const std::string& value);
    // Sets every key of a flat JSON object (numbers, strings and booleans); the first error, if any.
    [[nodiscard]] std::optional<std::string> SetFromJson(const nlohmann::json& object);
    // Every key back to its default (tests); defined keys stay known.
    void Reset();

    [[nodiscard]] const std::string& GetString(const std::string& key) const;
    [[nodiscard]] double GetNumber(const std::string& key) const;
    [[nodiscard]] bool GetBool(const std::string& key) const;
    [[nodiscard]] bool IsSet(const std::string& key) const;
    // Every known key, with its current text.
    [[nodiscard]] const std::map<std::string, std::string>& All() const { return values_; }

private:
    Settings();
    [[nodiscard]] const SettingRule* FindRule(const std::string& key) const;
    std::vector<SettingRule> rules_;
    std::map<std::string, std::string> values_;
    std::map<std::string, bool> explicit_;
};

}  // namespace platform
