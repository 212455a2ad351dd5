/*
 * Reads JSON credit lists from the resource folder into one Credits value: LoadCredits passes the
 * same value through ParseCredits for each file, so the entries of several files join in load
 * order.
 */
#include "content/credits/credits.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/json_reader.h"
#include "platform/storage/resources.h"

namespace content {

bool ParseCredits(const std::string& text, Credits& out) {
    const auto doc = platform::ParseJsonText(text, "credits");
    if (!doc.value) return false;
    const nlohmann::json& j = *doc.value;
    if (!j.is_object() || !j.contains("game") || !j.contains("thirdParty")) return false;
    // Entries gather here first: at() and get() throw on a missing key or a wrong type, even
    // halfway through the list, and out must then stay as it was.
    Credits read;
    try {
        read.game = j.at("game").get<std::vector<std::string>>();
        // name and licence are required; an entry without what gets an empty string.
        for (const auto& entry : j.at("thirdParty"))
            read.thirdParty.push_back({entry.at("name").get<std::string>(),
                                       entry.value("what", std::string()),
                                       entry.at("licence").get<std::string>()});
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    out.game.insert(out.game.end(), read.game.begin(), read.game.end());
    out.thirdParty.insert(out.thirdParty.end(), read.thirdParty.begin(), read.thirdParty.end());
    return true;
}

Credits LoadCredits() {
    Credits credits;
    const auto files = platform::Resources::LoadAll("Credits");
    if (files.empty()) platform::LogWarning("CREDITS: the resource folder Credits holds no list");
    for (const auto& file : files)
        if (!ParseCredits(file.text, credits))
            platform::LogWarning("CREDITS: '" + file.path + "' is not a list of credits; left out");
    return credits;
}

}  // namespace content
