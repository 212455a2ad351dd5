#include "platform/storage/preferences.h"

#include <filesystem>
#include <limits>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace platform {

Preferences& Preferences::Instance() {
    static Preferences store;
    return store;
}

void Preferences::Open(const std::string& dataDir) {
    dataDir_ = dataDir;
    values_.clear();
    Load();
}

void Preferences::Reset() {
    dataDir_.clear();
    values_.clear();
}

std::string Preferences::FilePath() const {
    return dataDir_.empty() ? "" : dataDir_ + "/prefs.json";
}

std::string Preferences::Take(const nlohmann::json& doc) {
    if (doc.is_discarded()) return "it is not JSON";
    if (!doc.is_object()) return "it is not a JSON object";
    for (auto& [key, v] : doc.items()) {
        if (v.is_string()) {
            values_[key] = v.get<std::string>();
        } else if (v.is_number_integer() &&
                   v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                   v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
            values_[key] = static_cast<std::int32_t>(v.get<std::int64_t>());
        } else {
            values_.clear();
            return "the value of \"" + key + "\" is neither a 32-bit integer nor a string";
        }
    }
    return "";
}

std::string Preferences::Replace(const nlohmann::json& values) {
    Reset();
    return Take(values);
}

void Preferences::Load() {
    const std::string path = FilePath();
    const auto text = ReadTextFile(path);
    if (!text) return;
    const std::string problem = Take(nlohmann::json::parse(*text, nullptr, false));
    if (problem.empty()) return;
    values_.clear();
    std::error_code ec;
    std::filesystem::rename(path, path + ".bad", ec);
    LogWarning("PREFS: " + path + " cannot be read (" + problem + "); kept aside as " + path +
               ".bad, starting from defaults");
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

std::int32_t Preferences::GetInt(const std::string& key, std::int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void Preferences::SetInt(const std::string& key, std::int32_t value) {
    values_[key] = value;
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}
void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
}
void Preferences::DeleteAll() {
    values_.clear();
}

nlohmann::json Preferences::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, v] : values_) std::visit([&, k = key](const auto& x) { out[k] = x; }, v);
    return out;
}

bool Preferences::Flush() {
    if (dataDir_.empty()) return true;
    return WriteFileAtomically(FilePath(), ToJson().dump() + "\n");
}

}  // namespace platform
