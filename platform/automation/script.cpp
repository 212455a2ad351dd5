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

ScriptStep ParseStep(const json& s) {
    if (!s.is_object()) throw StepError{"a step must be a JSON object"};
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

}  // namespace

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
    for (std::size_t i = 0; i < doc.size(); ++i) {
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
