// The preferences store: a persistent map from text keys to a 32-bit integer or a string. Writes go to memory
// at once; Flush writes the whole store to prefs.json in the data folder atomically (a flat JSON object:
// integers as JSON integers, strings as JSON strings). One store lives for the whole run and outlives scenes.
//
// A save is never lost on the way in: a file that is not JSON, or that holds values of other kinds, is first
// copied aside under a name of its own (prefs.json.bad, then prefs.json.bad2, ...); every good key of it is
// kept and only the bad ones start from their defaults, each named in the log. A file that exists but cannot
// be read (or whose copy cannot be written) is never written over: the run goes on without saving. A save
// that fails, or a run without saving, leaves one problem text for the player (TakeProblem).
//
// A save that fails stays due: the frame loop tries it again every kRetrySeconds (SaveDue), each try writing
// the store as it is then, so the newest state is what finally lands. The log says so once when the saves
// start failing and once when one works again, not at every try.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Preferences {
public:
    // How long after a failed save the frame loop tries again, in seconds.
    static constexpr double kRetrySeconds = 5.0;
    // The time in seconds, on any steady base.
    using Clock = std::function<double()>;

    // The store of this run.
    static Preferences& Instance();

    // Binds the store to a data folder and reads prefs.json there (an empty store when there is none). A
    // non-empty noSaveReason makes the run read the file but never write it (another instance holds the
    // folder), and becomes the problem text.
    void Open(const std::string& dataDir, const std::string& noSaveReason = "");
    // Forgets everything and unbinds from any folder (tests).
    void Reset();
    // Forgets everything and takes a flat JSON object's values instead, bound to no folder, so Flush leaves
    // every file alone (a replay starts from the recorded state). What is wrong with the object, or "" (the
    // store is then empty).
    std::string Replace(const nlohmann::json& values);

    [[nodiscard]] bool HasKey(const std::string& key) const;
    // The integer under key, or fallback when absent or a string.
    [[nodiscard]] std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    // The integer under key; nothing when absent or a string.
    [[nodiscard]] std::optional<std::int32_t> FindInt(const std::string& key) const;
    // The string under key, or fallback when absent or an integer.
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, std::int32_t value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes prefs.json atomically; false (logged) when it could not or when this run does not save. Without
    // a folder it does nothing.
    bool Flush();
    // Flushes only when the file is behind the store, so a run that changed nothing leaves the file alone;
    // false when a flush was due and failed.
    bool SaveChanges();
    // The frame loop's save, once a frame: the game may end at any moment without an exit, so each change is
    // written by the frame that made it; after a failure no sooner than kRetrySeconds since the last try.
    void SaveDue();
    // True when the file is behind the store: a write changed the store since the last successful Flush (a
    // failed one leaves the change unsaved), or the file read had bad values that were kept aside.
    [[nodiscard]] bool HasUnsavedChanges() const { return unsaved_; }
    // True unless this run was opened without saving.
    [[nodiscard]] bool Saves() const { return noSaveReason_.empty(); }
    // The text for the player about saving, once: the first failed save or the reason the run does not save.
    [[nodiscard]] std::optional<std::string> TakeProblem();

    // Grows with every change of the store: what a reader keeps from it stays good while this stands.
    [[nodiscard]] std::uint64_t Revision() const { return revision_; }

    [[nodiscard]] nlohmann::json ToJson() const;
    [[nodiscard]] std::string FilePath() const;
    // The clock the retries are timed by; an empty one is the steady clock (tests set their own).
    void UseClock(Clock clock);

private:
    using Value = std::variant<std::int32_t, std::string>;
    // A JSON value as the store keeps it: a string, or an integer that fits 32 bits.
    static std::optional<Value> ValueOf(const nlohmann::json& v);
    void Load();
    // Stores the value under key when it is one the store keeps; false when it is not.
    bool Keep(const std::string& key, const nlohmann::json& v);
    // Copies the text of prefs.json aside under the first free backup name; false when it could not.
    bool KeepAside(const std::string& text, const std::string& why);
    // Names each bad (key, value text) in the log and keeps the text aside, when there is any.
    void KeepAsideFor(const std::string& text, const std::vector<std::pair<std::string, std::string>>& bad);
    void StopSaving(const std::string& reason);
    [[nodiscard]] double Now() const;
    void Store(const std::string& key, Value value);

    std::string dataDir_;
    std::map<std::string, Value> values_;
    std::string noSaveReason_;
    std::string problem_;
    bool problemTaken_ = false;
    bool unsaved_ = false;
    std::uint64_t revision_ = 1;
    Clock clock_;
    int failedTries_ = 0;  // the saves that failed since the last one that worked
    double lastTry_ = 0;   // when the last of them was tried
};

}  // namespace platform
