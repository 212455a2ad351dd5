// The preferences store: a persistent map from text keys to a 32-bit integer or a string. Writes go to memory
// at once; Flush writes the whole store to prefs.json in the data folder atomically (a flat JSON object:
// integers as JSON integers, strings as JSON strings). An unreadable file is kept aside as prefs.json.bad,
// reported in the log, and play starts from defaults. One store lives for the whole run and outlives scenes.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace platform {

class Preferences {
public:
    // The store of this run.
    static Preferences& Instance();

    // Binds the store to a data folder and reads prefs.json there (an empty store when there is none).
    void Open(const std::string& dataDir);
    // Forgets everything and unbinds from any folder (tests).
    void Reset();
    // Forgets everything and takes a flat JSON object's values instead, bound to no folder, so Flush leaves
    // every file alone (a replay starts from the recorded state). What is wrong with the object, or "" (the
    // store is then empty).
    std::string Replace(const nlohmann::json& values);

    [[nodiscard]] bool HasKey(const std::string& key) const;
    // The integer under key, or fallback when absent or a string.
    [[nodiscard]] std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    // The string under key, or fallback when absent or an integer.
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, std::int32_t value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes prefs.json atomically; false (logged) when it could not. Without a folder it does nothing.
    bool Flush();

    [[nodiscard]] nlohmann::json ToJson() const;
    [[nodiscard]] std::string FilePath() const;

private:
    using Value = std::variant<std::int32_t, std::string>;
    void Load();
    // Adds a flat JSON object's values; what is wrong with it, or "" (the store is then empty).
    std::string Take(const nlohmann::json& doc);

    std::string dataDir_;
    std::map<std::string, Value> values_;
};

}  // namespace platform
