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
        if (c->IsDestroying()) continue;
        types.push_back(c->TypeName());
        c->DumpFields(out);
    }
    out["components"] = types;
    return out;
}

}  // namespace

AutomationHooks& Hooks() {
    static AutomationHooks hooks;
    return hooks;
}

nlohmann::json BuildDump(App& app) {
    Scene& scene = app.CurrentScene();
    scene.PrepareDump();
    nlohmann::json out;
    out["scene"] = scene.Name();
    out["frame"] = app.FrameCount();
    out["time"] = Tidy(app.Time());
    out["paused"] = app.IsPaused();
    out["camera"] = Hooks().camera ? Hooks().camera(scene) : nlohmann::json(nullptr);
    out["prefs"] = Preferences::Instance().ToJson();
    out["notice"] = app.PlayerNotice().Text();
    nlohmann::json objects = nlohmann::json::array();
    nlohmann::json counts = nlohmann::json::object();
    for (const Object* o : scene.Objects()) {
        if (o->IsDestroying()) continue;
        objects.push_back(DumpObject(*o));
        if (o->ActiveInHierarchy()) counts[o->Tag()] = counts.value(o->Tag(), 0) + 1;
    }
    out["objects"] = std::move(objects);
    out["counts"] = std::move(counts);
    out["services"] = Services::Dump();
    const nlohmann::json sections = scene.DumpSections();
    for (auto& [name, section] : sections.items()) out[name] = section;
    return out;
}

bool WriteDump(App& app, const std::string& path, const std::string& program) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << BuildDump(app).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    if (!file) {
        std::fprintf(stderr, "%s: cannot write the dump to %s\n", program.c_str(), path.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
