// Run settings: the flat key/value configuration that --settings FILE and --set key=value provide, later ones
// winning. Every key is known here with its default and its kind, so a typo or a bad value is refused with a
// message that names it. The account identifiers of the outside services live here, never in game code.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Settings {
public:
    // The settings of this run.
    static Settings& Instance();

    // Sets one key from text; an error message when the key is unknown or the value does not fit its kind.
    [[nodiscard]] std::optional<std::string> Set(const std::string& key, const std::string& value);
    // Sets every key of a flat JSON object (numbers, strings and booleans); the first error, if any.
    [[nodiscard]] std::optional<std::string> SetFromJson(const nlohmann::json& object);
    // Back to the defaults (tests).
    void Reset();

    [[nodiscard]] const std::string& GetString(const std::string& key) const;
    [[nodiscard]] double GetNumber(const std::string& key) const;
    [[nodiscard]] bool GetBool(const std::string& key) const;
    [[nodiscard]] bool IsSet(const std::string& key) const;
    // Every known key, with its current text.
    [[nodiscard]] const std::map<std::string, std::string>& All() const { return values_; }

private:
    Settings();
    std::map<std::string, std::string> values_;
    std::map<std::string, bool> explicit_;
};

}  // namespace platform
