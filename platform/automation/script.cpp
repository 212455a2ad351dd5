/*
 * Turns script text into typed steps, and heard input back into step objects. ParseScript walks
 * the JSON array in order: leading set-up steps go through ReadSetUp into the result's own fields,
 * the rest through ParseStep, which picks the variant by the key it finds. The readers below throw
 * StepError on a bad field and ParseScript catches it, so its caller gets an error text and no
 * steps. StepOf writes the keys and words that ParseStep reads, so a change to one side needs the
 * same change in the other.
 */
#include "platform/automation/script.h"

#include <cstdio>

#include "platform/storage/json_reader.h"

namespace platform {
namespace {

using nlohmann::json;

// Carries only what is wrong with the step; ParseScript adds the source and the step's number when
// it catches it.
struct StepError {
    std::string message;
};

// The field of a step object, or null when it is absent.
const json& Field(const json& s, const char* name) {
    // Static because a reference to it is returned. Null fails the type checks of the readers, so
    // a missing required field gets the same message as one of the wrong type, and an optional
    // field given as null counts as left out.
    static const json absent;
    const auto it = s.find(name);
    return it == s.end() ? absent : *it;
}

std::string Range(double lo, double hi) {
    char text[64];
    // %g keeps the limits short: "0 to 86400", where std::to_string would add six decimals.
    std::snprintf(text, sizeof text, "%g to %g", lo, hi);
    return text;
}

// A whole number in [lo, hi]; checked before any conversion, so a huge or fractional value is an error.
std::int64_t ReadWhole(const json& v, const char* what, std::int64_t lo, std::int64_t hi) {
    // A number stored as floating point, such as 3.0, is no whole number here. The unsigned test
    // comes before the signed reads below because 18446744073709551615 would read as -1 in an
    // int64. The cast of hi needs hi to be 0 or more.
    const bool whole = v.is_number_integer() &&
                       !(v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi));
    if (!whole || v.get<std::int64_t>() < lo || v.get<std::int64_t>() > hi)
        throw StepError{std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                        std::to_string(hi)};
    return v.get<std::int64_t>();
}

double ReadNumber(const json& v, const char* what, double lo, double hi) {
    // The range test is negated as a whole, so a NaN, which compares false with everything, is
    // refused too.
    if (!v.is_number() || !(v.get<double>() >= lo && v.get<double>() <= hi))
        throw StepError{std::string(what) + " must be a number from " + Range(lo, hi)};
    return v.get<double>();
}

Vec2 ReadPoint(const json& v, const char* what) {
    if (!v.is_array() || v.size() != 2) throw StepError{std::string(what) + " must be [x, y]"};
    // Each coordinate is checked as a double before it is narrowed to float. Negative values are
    // allowed, since a point may lie outside the window.
    const double x = ReadNumber(v[0], what, -kMaxScriptCoordinate, kMaxScriptCoordinate);
    const double y = ReadNumber(v[1], what, -kMaxScriptCoordinate, kMaxScriptCoordinate);
    return {static_cast<float>(x), static_cast<float>(y)};
}

double ReadSeconds(const json& v, const char* what) {
    return ReadNumber(v, what, 0, kMaxScriptSeconds);
}

std::string ReadText(const json& v, const char* what) {
    if (!v.is_string()) throw StepError{std::string(what) + " must be a string"};
    return v.get<std::string>();
}

// The order must follow the values of EditKey: ParseInputStep casts an index here to EditKey, and
// StepOf indexes with the enum.
const char* const kEditNames[] = {"backspace", "enter"};

// Call it only when s has one of the five keys ParseStep tests for. The last branch reads "edit"
// without checking that it is there, so a sixth key in that list needs its own branch before it.
ScriptStep ParseInputStep(const json& s) {
    if (s.contains("key")) {
        const std::string kind = ReadText(s["key"], "\"key\"");
        if (kind != "down" && kind != "up") throw StepError{"\"key\" must be down or up"};
        const std::string name = ReadText(Field(s, "name"), "\"name\"");
        const auto key = KeyFromName(name);
        if (!key) throw StepError{"\"" + QuotePrefix(name) + "\" is not a key the game reads"};
        return step::Key{kind == "down", *key};
    }
    if (s.contains("stick"))
        return step::Stick{static_cast<float>(ReadNumber(s["stick"], "\"stick\"", -1, 1))};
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
    // Kinds are tested in a fixed order and the first one found decides the step: an object with
    // both "key" and "frames" is a key step.
    for (const char* input : {"key", "stick", "focus", "type", "edit"})
        if (s.contains(input)) return ParseInputStep(s);
    if (s.contains("frames")) return step::Frames{ReadWhole(s["frames"], "\"frames\"", 0, kMaxScriptFrames)};
    if (s.contains("seconds")) return step::Seconds{ReadSeconds(s["seconds"], "\"seconds\"")};
    if (s.contains("until")) {
        const std::string pointer = ReadText(s["until"], "\"until\"");
        // Tested by presence, not by type, because any JSON value may be waited for, null
        // included.
        if (!s.contains("equals")) throw StepError{"\"until\" needs \"equals\""};
        auto parsed = DumpPointer::Parse(pointer);
        if (!parsed)
            throw StepError{"\"" + QuotePrefix(pointer) + "\" is not a JSON pointer (it starts with /)"};
        return step::Until{std::move(*parsed), s["equals"],
                           s.contains("timeout") ? ReadSeconds(s["timeout"], "\"timeout\"") : 10.0};
    }
    if (s.contains("touch")) {
        const std::string kind = ReadText(s["touch"], "\"touch\"");
        const json& id = Field(s, "id");
        // Down only fills the field until kind is read below. A touch without an id is finger 0,
        // the one that drags and clicks use.
        step::Touch t{step::Touch::Kind::Down, ReadPoint(Field(s, "at"), "\"at\""),
                      id.is_null() ? 0 : static_cast<int>(ReadWhole(id, "\"id\"", 0, kMaxTouchId))};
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
        const json& seconds = Field(d, "seconds");
        // Without "seconds" a drag lasts 0.5 s, which the runner spreads over 30 frames.
        return step::Drag{ReadPoint(Field(d, "from"), "\"from\""), ReadPoint(Field(d, "to"), "\"to\""),
                          seconds.is_null() ? 0.5 : ReadSeconds(seconds, "\"seconds\"")};
    }
    if (s.contains("click")) return step::Click{ReadText(s["click"], "\"click\"")};
    if (s.contains("text")) {
        const json& t = s["text"];
        if (!t.is_object()) throw StepError{"\"text\" must be an object with path and value"};
        return step::Text{ReadText(Field(t, "path"), "\"path\""), ReadText(Field(t, "value"), "\"value\"")};
    }
    if (s.contains("dump")) return step::Dump{ReadText(s["dump"], "\"dump\"")};
    if (s.contains("screenshot")) return step::Screenshot{ReadText(s["screenshot"], "\"screenshot\"")};
    // The key alone makes the step; its value is not read.
    if (s.contains("quit")) return step::Quit{};
    throw StepError{"unknown step " + QuotePrefix(s.dump())};
}

// A set-up step ({"seed"}, {"settings"}, {"prefs"}) read into out; false for any other step.
bool ReadSetUp(const json& s, ParsedScript& out) {
    // A set-up step has exactly one key. An object with "seed" and anything else is left to
    // ParseStep, which knows no "seed".
    if (!s.is_object() || s.size() != 1) return false;
    if (s.contains("seed")) {
        // The parser stores whole numbers from 0 up as unsigned, so -1 and 1.5 fail here while the
        // full 64-bit range passes. When a set-up step is repeated, the later one replaces the
        // earlier.
        if (!s["seed"].is_number_unsigned()) throw StepError{"\"seed\" must be a whole number >= 0"};
        out.seed = s["seed"].get<std::uint64_t>();
        return true;
    }
    for (const char* key : {"settings", "prefs"}) {
        if (!s.contains(key)) continue;
        if (!s[key].is_object()) throw StepError{"\"" + std::string(key) + "\" must be an object"};
        (std::string(key) == "settings" ? out.settings : out.prefs) = s[key];
        return true;
    }
    return false;
}

}  // namespace

nlohmann::ordered_json StepOf(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    using Step = nlohmann::ordered_json;
    // The three touch kinds differ only in their word; the id is written even when it is 0.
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
            return Step{{"type", e.text}};
        case Kind::Edit:
            return Step{{"edit", kEditNames[static_cast<int>(e.edit)]}};
        case Kind::KeyDown:
            return Step{{"key", "down"}, {"name", KeyName(e.key)}};
        case Kind::KeyUp:
            return Step{{"key", "up"}, {"name", KeyName(e.key)}};
        case Kind::Stick:
            return Step{{"stick", e.value}};
        case Kind::Away:
            // The event holds the focus as a number: above 0 the window is away, which a script
            // calls "lost".
            return Step{{"focus", e.value > 0 ? "lost" : "gained"}};
        case Kind::FieldText:
            return Step{{"text", {{"path", e.path}, {"value", e.text}}}};
    }
    // Reached only by a kind the switch does not list; the step is then null.
    return nullptr;
}

ParsedScript ParseScript(const std::string& text, const std::string& source) {
    ParsedScript out;
    auto doc = ParseJsonText(text, source);
    if (!doc.value) {
        out.error = doc.error;
        return out;
    }
    if (!doc.value->is_array()) {
        out.error = source + " must be a JSON array of steps";
        return out;
    }
    // The set-up first; once another step came, a set-up step is out of place.
    bool settingUp = true;
    // Stops at the first bad step. With [{"frames": 1}, {"seed": 5}] the second element fails at i
    // = 1 and is reported as step 2.
    for (std::size_t i = 0; i < doc.value->size(); ++i) {
        try {
            const json& step = (*doc.value)[i];
            ParsedScript probe;
            // ReadSetUp still runs after the set-up is over, to recognise a step that comes too
            // late. It then writes into probe, so the values already in out stay as they were.
            if (ReadSetUp(step, settingUp ? out : probe)) {
                if (!settingUp)
                    throw StepError{"the set-up steps (seed, settings, prefs) come before every other step"};
                continue;
            }
            settingUp = false;
            out.steps.push_back(ParseStep(step));
        } catch (const StepError& e) {
            // Steps parsed so far are dropped, so a bad script cannot be half played. Set-up
            // values already read remain in out, so go by error to tell whether the script is
            // good.
            out.steps.clear();
            out.error = source + ": step " + std::to_string(i + 1) + ": " + e.message;
            return out;
        }
    }
    return out;
}

}  // namespace platform
