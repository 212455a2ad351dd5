/*
 * Assembles the JSON state dump from a table of named part builders and the sections the current
 * scene registers, and writes it to a file. BuildDump runs the whole table and then lays the
 * scene's sections over it, while BuildDumpPart answers for one key and must choose the same
 * source for it. Scene::PrepareDump has to run before a builder that walks the object list, so
 * both paths call it first. The automation hooks live here too, shared by whoever asks for
 * Hooks().
 */
#include "platform/automation/dump.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/runtime/app.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

// Rounded so that sums of 1/60 s frames read as the times a person would write.
double Tidy(double v) {
    // A sum such as 0.30000000000000004 becomes 300000 / 1e6, which prints as 0.3.
    return std::round(v * 1e6) / 1e6;
}

nlohmann::json DumpObject(const Object& o) {
    nlohmann::json out;
    out["path"] = o.Path();
    out["tag"] = o.Tag();
    out["active"] = o.ActiveInHierarchy();
    const Vec3 p = o.Position();
    out["position"] = {Tidy(p.x), Tidy(p.y)};
    nlohmann::json types = nlohmann::json::array();
    for (const auto& c : o.Components()) {
        // A component on its way out gives neither its type name nor its fields.
        if (c->IsDestroying()) continue;
        types.push_back(c->TypeName());
        // Fields go straight into the object's own JSON, beside path and tag. The type list is
        // stored after the loop, so a field called "components" would be replaced by it.
        c->DumpFields(out);
    }
    out["components"] = types;
    return out;
}

nlohmann::json DumpObjects(const Scene& scene) {
    nlohmann::json objects = nlohmann::json::array();
    for (const Object* o : scene.Objects())
        if (!o->IsDestroying()) objects.push_back(DumpObject(*o));
    return objects;
}

nlohmann::json DumpCounts(const Scene& scene) {
    // An object from the start, because value() throws on null; a scene with nothing active then
    // gives {}.
    nlohmann::json counts = nlohmann::json::object();
    // The right side of the assignment is evaluated first, so value() still finds a new tag absent
    // and starts it from 0.
    for (const Object* o : scene.Objects())
        if (!o->IsDestroying() && o->ActiveInHierarchy()) counts[o->Tag()] = counts.value(o->Tag(), 0) + 1;
    return counts;
}

// The dump's own parts, each built alone; the scene's sections join them (and win over a part of the same
// name). The parts that list the scene's objects first bring them up to date.
struct Part {
    const char* key;
    bool listsObjects;
    nlohmann::json (*build)(App& app);
};
const Part kParts[] = {
    {"scene", false, [](App& app) -> nlohmann::json { return app.CurrentScene().Name(); }},
    {"frame", false, [](App& app) -> nlohmann::json { return app.FrameCount(); }},
    {"time", false, [](App& app) -> nlohmann::json { return Tidy(app.Time()); }},
    {"paused", false, [](App& app) -> nlohmann::json { return app.IsPaused(); }},
    {"camera", false,
     [](App& app) { return Hooks().camera ? Hooks().camera(app.CurrentScene()) : nlohmann::json(nullptr); }},
    {"prefs", false, [](App&) { return Preferences::Instance().ToJson(); }},
    {"notice", false, [](App& app) -> nlohmann::json { return app.PlayerNotice().Text(); }},
    {"objects", true, [](App& app) { return DumpObjects(app.CurrentScene()); }},
    {"counts", true, [](App& app) { return DumpCounts(app.CurrentScene()); }},
    {"services", false, [](App&) { return Services::Dump(); }},
};

}  // namespace

AutomationHooks& Hooks() {
    // Each hook is empty until it is assigned, so test one before calling it.
    static AutomationHooks hooks;
    return hooks;
}

nlohmann::json BuildDump(App& app) {
    Scene& scene = app.CurrentScene();
    scene.PrepareDump();
    nlohmann::json out;
    for (const Part& part : kParts) out[part.key] = part.build(app);
    const nlohmann::json sections = scene.DumpSections();
    for (auto& [name, section] : sections.items()) out[name] = section;
    return out;
}

std::optional<nlohmann::json> BuildDumpPart(App& app, std::string_view key) {
    Scene& scene = app.CurrentScene();
    // Sections are asked before the table because in BuildDump they overwrite a part of the same
    // name.
    if (auto section = scene.DumpSectionNamed(key)) return section;
    for (const Part& part : kParts) {
        if (key != part.key) continue;
        if (part.listsObjects) scene.PrepareDump();
        return part.build(app);
    }
    return std::nullopt;
}

bool WriteDump(App& app, const std::string& path, const std::string& program) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The replace handler turns invalid UTF-8 in a string into U+FFFD, where the default would
    // throw.
    if (file) file << BuildDump(app).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    if (!file) {
        std::fprintf(stderr, "%s: cannot write the dump to %s\n", program.c_str(), path.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
