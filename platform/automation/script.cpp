#include "platform/automation/script.h"

namespace platform {
namespace {

using nlohmann::json;

struct StepError {
    std::string message;
};

Vec2 ReadPoint(const json& v, const char* what) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw StepError{std::string(what) + " must be [x, y]"};
    return {v[0].get<float>(), v[1].get<float>()};
}

double ReadSeconds(const json& v, const char* what) {
    if (!v.is_number() || v.get<double>() < 0) throw StepError{std::string(what) + " must be a number >= 0"};
    return v.get<double>();
}

std::string ReadText(const json& v, const char* what) {
    if (!v.is_string()) throw StepError{std::string(what) + " must be a string"};
    return v.get<std::string>();
}

const char* const kEditNames[] = {"backspace", "enter"};

ScriptStep ParseInputStep(const json& s) {
    if (s.contains("key")) {
        const std::string kind = ReadText(s["key"], "\"key\"");
        if (kind != "down" && kind != "up") throw StepError{"\"key\" must be down or up"};
        const std::string name = ReadText(s.value("name", json()), "\"name\"");
        const auto key = KeyFromName(name);
        if (!key) throw StepError{"\"" + name + "\" is not a key the game reads"};
        return step::Key{kind == "down", *key};
    }
    if (s.contains("stick")) {
        const json& x = s["stick"];
        if (!x.is_number() || x.get<double>() < -1 || x.get<double>() > 1)
            throw StepError{"\"stick\" must be a number from -1 to 1"};
        return step::Stick{x.get<float>()};
    }
    if (s.contains("focus")) {
        const std::string kind = ReadText(s["focus"], "\"focus\"");
        if (kind != "lost" && kind != "gained") throw StepError{"\"focus\" must be lost or gained"};
        return step::Focus{kind == "lost"};
    }
    if (s.contains("type")) return step::Type{ReadText(s["type"], "\"type\"")};
    const std::string edit = ReadText(s["edit"], "\"edit\"");
    for (int i = 0; i < 2; ++i)
        if (edit == kEditNames[i]) return step::Edit{static_cast<EditKey>(i)};
    throw StepError{"\"edit\" must be backspace or enter"};
}

ScriptStep ParseStep(const json& s) {
    if (!s.is_object()) throw StepError{"a step must be a JSON object"};
    for (const char* input : {"key", "stick", "focus", "type", "edit"})
        if (s.contains(input)) return ParseInputStep(s);
    if (s.contains("frames")) {
        if (!s["frames"].is_number_integer() || s["frames"].get<std::int64_t>() < 0)
            throw StepError{"\"frames\" must be a whole number >= 0"};
        return step::Frames{s["frames"].get<std::int64_t>()};
    }
    if (s.contains("seconds")) return step::Seconds{ReadSeconds(s["seconds"], "\"seconds\"")};
    if (s.contains("until")) {
        const std::string pointer = ReadText(s["until"], "\"until\"");
        if (!s.contains("equals")) throw StepError{"\"until\" needs \"equals\""};
        try {
            return step::Until{json::json_pointer(pointer), s["equals"],
                               s.contains("timeout") ? ReadSeconds(s["timeout"], "\"timeout\"") : 10.0};
        } catch (const json::exception&) {
            throw StepError{"\"" + pointer + "\" is not a JSON pointer (it starts with /)"};
        }
    }
    if (s.contains("touch")) {
        const std::string kind = ReadText(s["touch"], "\"touch\"");
        step::Touch t{step::Touch::Kind::Down, ReadPoint(s.value("at", json()), "\"at\""), s.value("id", 0)};
        if (kind == "down")
            t.kind = step::Touch::Kind::Down;
        else if (kind == "move")
            t.kind = step::Touch::Kind::Move;
        else if (kind == "up")
            t.kind = step::Touch::Kind::Up;
        else
            throw StepError{"\"touch\" must be down, move or up"};
        return t;
    }
    if (s.contains("drag")) {
        const json& d = s["drag"];
        if (!d.is_object()) throw StepError{"\"drag\" must be an object with from, to and seconds"};
        return step::Drag{ReadPoint(d.value("from", json()), "\"from\""),
                          ReadPoint(d.value("to", json()), "\"to\""),
                          ReadSeconds(d.value("seconds", json(0.5)), "\"seconds\"")};
    }
    if (s.contains("click")) return step::Click{ReadText(s["click"], "\"click\"")};
    if (s.contains("text")) {
        const json& t = s["text"];
        if (!t.is_object()) throw StepError{"\"text\" must be an object with path and value"};
        return step::Text{ReadText(t.value("path", json()), "\"path\""),
                          ReadText(t.value("value", json()), "\"value\"")};
    }
    if (s.contains("dump")) return step::Dump{ReadText(s["dump"], "\"dump\"")};
    if (s.contains("screenshot")) return step::Screenshot{ReadText(s["screenshot"], "\"screenshot\"")};
    if (s.contains("quit")) return step::Quit{};
    throw StepError{"unknown step " + s.dump()};
}

// A set-up step ({"seed"}, {"settings"}, {"prefs"}) read into out; false for any other step.
bool ReadSetUp(const json& s, ParsedScript& out) {
    if (!s.is_object() || s.size() != 1) return false;
    if (s.contains("seed")) {
        if (!s["seed"].is_number_unsigned())
            out.error = "\"seed\" must be a whole number >= 0";
        else
            out.seed = s["seed"].get<std::uint64_t>();
        return true;
    }
    for (const char* key : {"settings", "prefs"}) {
        if (!s.contains(key)) continue;
        if (!s[key].is_object())
            out.error = "\"" + std::string(key) + "\" must be an object";
        else
            (std::string(key) == "settings" ? out.settings : out.prefs) = s[key];
        return true;
    }
    return false;
}

}  // namespace

nlohmann::ordered_json StepOf(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    using Step = nlohmann::ordered_json;
    const auto touch = [&](const char* kind) {
        return Step{{"touch", kind}, {"at", {e.at.x, e.at.y}}, {"id", e.id}};
    };
    switch (e.kind) {
        case Kind::Press:
            return touch("down");
        case Kind::Move:
            return touch("move");
        case Kind::Release:
            return touch("up");
        case Kind::Text:
            return {{"type", e.text}};
        case Kind::Edit:
            return {{"edit", kEditNames[static_cast<int>(e.edit)]}};
        case Kind::KeyDown:
            return {{"key", "down"}, {"name", KeyName(e.key)}};
        case Kind::KeyUp:
            return {{"key", "up"}, {"name", KeyName(e.key)}};
        case Kind::Stick:
            return {{"stick", e.value}};
        case Kind::Away:
            return {{"focus", e.value > 0 ? "lost" : "gained"}};
    }
    return nullptr;
}

ParsedScript ParseScript(const std::string& text) {
    ParsedScript out;
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        out.error = "the script is not valid JSON";
        return out;
    }
    if (!doc.is_array()) {
        out.error = "the script must be a JSON array of steps";
        return out;
    }
    std::size_t i = 0;
    for (; i < doc.size() && ReadSetUp(doc[i], out); ++i) {
        if (!out.error.empty()) {
            out.error = "step " + std::to_string(i + 1) + ": " + out.error;
            return out;
        }
    }
    for (; i < doc.size(); ++i) {
        if (ParsedScript probe; ReadSetUp(doc[i], probe)) {
            out.steps.clear();
            out.error = "step " + std::to_string(i + 1) + ": the set-up steps come before every other step";
            return out;
        }
        try {
            out.steps.push_back(ParseStep(doc[i]));
        } catch (const StepError& e) {
            out.steps.clear();
            out.error = "step " + std::to_string(i + 1) + ": " + e.message;
            return out;
        }
    }
    return out;
}

}  // namespace platform
