/*
 * Keeps the saved keys in memory as 32-bit integers or strings and writes them to one JSON file.
 * Open loads the file; setters and deletes change only the map and mark it unsaved, and Flush,
 * reached directly or through SaveChanges and SaveDue, writes the whole map. A file with bad
 * content is first copied aside by KeepAside, and if that fails saving stops, so that unread
 * progress is not written over. Failed saves are spaced out by SaveDue, and the first problem met
 * is handed out once by TakeProblem.
 */
#include "platform/storage/preferences.h"

#include <chrono>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/quote.h"
#include "platform/core/web_page.h"
#include "platform/storage/files.h"
#include "platform/storage/flat_object.h"
#include "platform/storage/json_reader.h"

namespace platform {
namespace {

constexpr const char* kSaveFailed = "Progress could not be saved";
constexpr const char* kUnreadable = "The save cannot be read: progress is not saved";
constexpr int kMaxBackups = 1000;

// The unsigned case is tested first, because a value above the signed 64-bit range would turn
// negative in the second read. 2147483647 and -2147483648 pass, 2147483648 does not, and neither
// does 1.0, which is no integer in JSON terms here.
std::optional<std::int32_t> AsInt32(const nlohmann::json& v) {
    if (!v.is_number_integer()) return std::nullopt;
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                   ? std::optional<std::int32_t>(static_cast<std::int32_t>(v.get<std::uint64_t>()))
                   : std::nullopt;
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(i);
}

}  // namespace

Preferences& Preferences::Instance() {
    static Preferences store;
    return store;
}

void Preferences::Open(const std::string& dataDir, const std::string& noSaveReason) {
    // The order matters: Reset would clear a reason set before it, and Load must already know
    // whether this run saves, because KeepAside makes no copy when it does not.
    Reset();
    dataDir_ = dataDir;
    if (!noSaveReason.empty()) StopSaving(noSaveReason);
    if (Saves() && !dataDir.empty()) RemoveStaleTemporaries(FilePath());
    Load();
}

void Preferences::Reset() {
    // The revision counts on instead of returning to 0, so a number remembered from before the
    // reset does not match again. The clock stays too, and lastTry_ needs no clearing because it
    // is read only while failedTries_ is above 0.
    ++revision_;
    dataDir_.clear();
    values_.clear();
    noSaveReason_.clear();
    problem_.clear();
    problemTaken_ = false;
    unsaved_ = false;
    failedTries_ = 0;
}

// Booleans, null, fractions, arrays, objects and integers beyond 32 bits all give nothing.
std::optional<Preferences::Value> Preferences::ValueOf(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (const auto i = AsInt32(v)) return *i;
    return std::nullopt;
}

std::string Preferences::Replace(const nlohmann::json& values) {
    // Reset also drops the data folder, so a later Flush writes no file. The replacement is all or
    // nothing: one bad value empties the map again.
    Reset();
    if (!values.is_object()) return "it is not a JSON object";
    for (const auto& [key, v] : values.items()) {
        auto value = ValueOf(v);
        if (!value) {
            values_.clear();
            return "\"" + QuotePrefix(key) + "\" is neither a 32-bit integer nor a string";
        }
        values_[key] = std::move(*value);
        ++revision_;
    }
    return "";
}

std::string Preferences::FilePath() const {
    return dataDir_.empty() ? "" : dataDir_ + "/prefs.json";
}

void Preferences::StopSaving(const std::string& reason) {
    // The latest reason is kept for the saving state, but a problem noted earlier stays the one
    // the player is told.
    noSaveReason_ = reason;
    if (problem_.empty()) problem_ = reason;
}

void Preferences::Load() {
    ++revision_;
    const std::string path = FilePath();
    const FileText file = ReadFile(path, kMaxSaveBytes);
    // Without a data folder the path is empty and opening it gives ENOENT, so this return covers
    // that case as well as a first run.
    if (file.missing) return;
    if (!file.text) {
        LogWarning("PREFS: " + file.error +
                   "; playing from defaults without saving, so it is not written over");
        StopSaving(kUnreadable);
        return;
    }
    const auto doc = ParseJsonText(*file.text, path);
    if (doc.value && doc.value->is_object()) {
        std::vector<std::pair<std::string, std::string>> bad;
        for (const auto& [key, v] : doc.value->items())
            if (!Keep(key, v)) bad.emplace_back(key, v.dump());
        // The good keys are already in the map; the copy holds the whole file, so the bad values
        // can still be found in it.
        KeepAsideFor(*file.text, bad);
        return;
    }
    // One value nested too deep or a number too large spoils the whole parse, not the other keys.
    const auto members = !doc.value && doc.outOfBounds ? SplitFlatObject(*file.text) : std::nullopt;
    // Text with a plain syntax error is not taken apart, and neither is a valid document that is
    // no object; both go aside whole.
    if (!members) {
        const std::string why = doc.value ? path + " is not a JSON object" : doc.error;
        if (KeepAside(*file.text, why)) LogWarning("PREFS: starting from defaults");
        return;
    }
    std::vector<std::pair<std::string, std::string>> bad;
    for (const FlatMember& m : *members) {
        // Each value is parsed alone, so in {"a":1,"b":1e999} the key a is kept and only b is
        // listed as bad. The raw text is listed, since a refused value cannot be dumped.
        const auto value = ParseJsonText(m.value, path);
        if (!value.value || !Keep(m.key, *value.value)) bad.emplace_back(m.key, std::string(m.value));
    }
    KeepAsideFor(*file.text, bad);
}

bool Preferences::Keep(const std::string& key, const nlohmann::json& v) {
    auto value = ValueOf(v);
    if (value) values_[key] = std::move(*value);
    return value.has_value();
}

void Preferences::KeepAsideFor(const std::string& text,
                               const std::vector<std::pair<std::string, std::string>>& bad) {
    // Returning here leaves the store unmarked, so loading a good file causes no write.
    if (bad.empty()) return;
    std::string keys;
    for (const auto& [key, value] : bad) {
        LogWarning("PREFS: " + FilePath() + ": \"" + QuotePrefix(key) + "\" holds " + QuotePrefix(value) +
                   ", neither a 32-bit integer nor a string; it starts from its default");
        keys += (keys.empty() ? "\"" : ", \"") + QuotePrefix(key) + "\"";
    }
    KeepAside(text, FilePath() + " has bad values (" + keys + ")");
}

bool Preferences::KeepAside(const std::string& text, const std::string& why) {
    // True means that going on loses nothing: either this run leaves the file alone or a copy of
    // it exists.
    if (!Saves()) {
        LogWarning("PREFS: " + why + "; this run does not save, so the file stays as it is");
        return true;
    }
    const std::string base = FilePath() + ".bad";
    for (int n = 1; n <= kMaxBackups; ++n) {
        // The names run "prefs.json.bad", "prefs.json.bad2", "prefs.json.bad3" and so on; an
        // earlier copy is never replaced.
        const std::string name = n == 1 ? base : base + std::to_string(n);
        bool taken = false;
        if (WriteNewFile(name, text, taken)) {
            LogWarning("PREFS: " + why + "; the file is kept as " + name);
            // Its copy is safe: the next save writes over it, changed or not, or every run would keep it
            // aside again.
            unsaved_ = true;
            return true;
        }
        // Only a taken name is worth another try; a full disk or a read-only folder would fail for
        // the next name too.
        if (!taken) break;
    }
    LogWarning("PREFS: " + why + " and no copy of it could be kept; playing without saving");
    StopSaving(kUnreadable);
    return false;
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

std::int32_t Preferences::GetInt(const std::string& key, std::int32_t fallback) const {
    return FindInt(key).value_or(fallback);
}

std::optional<std::int32_t> Preferences::FindInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // A key that holds a string counts as absent here, so GetInt gives its fallback instead of
    // converting the text.
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return std::nullopt;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void Preferences::SetInt(const std::string& key, std::int32_t value) {
    Store(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}
void Preferences::Store(const std::string& key, Value value) {
    ++revision_;
    auto [it, added] = values_.try_emplace(key, value);
    // Setting the value a key already has, such as 5 over 5, does not mark the store unsaved, so
    // it causes no disk write. The revision has gone up all the same.
    if (!added && it->second == value) return;
    it->second = std::move(value);
    unsaved_ = true;
}
void Preferences::DeleteKey(const std::string& key) {
    ++revision_;
    if (values_.erase(key) > 0) unsaved_ = true;
}
void Preferences::DeleteAll() {
    if (!values_.empty()) unsaved_ = true;
    values_.clear();
    ++revision_;
}

nlohmann::json Preferences::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, v] : values_) std::visit([&, k = key](const auto& x) { out[k] = x; }, v);
    return out;
}

bool Preferences::Flush() {
    // With no data folder there is nothing to write to, and callers are not told of a failure.
    if (dataDir_.empty()) return true;
    if (!Saves()) return false;
    // A text typed by the player may be bad UTF-8; it is saved with replacement characters, not refused.
    const std::string text = ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const std::string why = TryWriteFileAtomically(FilePath(), text);
    if (why.empty()) {
        unsaved_ = false;
        if (failedTries_ > 0)
            Log("PREFS: saved again, after " + std::to_string(failedTries_) + " failed tries");
        failedTries_ = 0;
        // In a browser the folder lives in memory until the page copies it to IndexedDB.
        web::SyncSaves();
        return true;
    }
    // Only the first failure in a row is logged. After three failures there is one warning, and
    // the next success reports 3 failed tries.
    if (failedTries_++ == 0)
        LogWarning("PREFS: " + why + "; trying again every " +
                   std::to_string(static_cast<int>(kRetrySeconds)) + " s until a save works");
    // Taken after the attempt, so the wait counts from its end.
    lastTry_ = Now();
    if (problem_.empty()) problem_ = kSaveFailed;
    return false;
}

bool Preferences::SaveChanges() {
    // True when nothing needed writing. Otherwise it tries at once, without the wait that SaveDue
    // keeps between failed tries.
    return !unsaved_ || Flush();
}

void Preferences::SaveDue() {
    // The wait applies only after a failure; a first change is written on the next call.
    if (!unsaved_ || (failedTries_ > 0 && Now() - lastTry_ < kRetrySeconds)) return;
    Flush();
}

void Preferences::UseClock(Clock clock) {
    // lastTry_ is not converted, so a change of clock during failed saves would compare times from
    // two clocks. An empty clock brings back the steady one.
    clock_ = std::move(clock);
}

double Preferences::Now() const {
    if (clock_) return clock_();
    // The steady clock does not jump when the system time is set, so the retry wait keeps its
    // length.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<std::string> Preferences::TakeProblem() {
    // problem_ stays set after it is taken, which also keeps later failures from replacing it;
    // only Reset lets another one through.
    if (problem_.empty() || problemTaken_) return std::nullopt;
    problemTaken_ = true;
    return problem_;
}

}  // namespace platform
