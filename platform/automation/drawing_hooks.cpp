/*
 * Fills the automation's hook table with small lambdas that forward to the camera, screen, UI and
 * app, so the automation reaches drawing only through function objects. CameraDump gives null when
 * the scene has no main camera.
 */
#include "platform/automation/drawing_hooks.h"

#include <cmath>

#include "platform/automation/dump.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/runtime/app.h"
#include "platform/ui/ui_query.h"

namespace platform {
namespace {

// As the rest of the dump: rounded so that float noise does not show.
double Tidy(double v) {
    // Six decimals: the float 0.3, which widens to about 0.300000012, comes out as 0.3.
    return std::round(v * 1e6) / 1e6;
}

}  // namespace

nlohmann::json CameraDump(const Scene& scene) {
    const Camera* camera = Camera::Main(scene);
    if (!camera) return nullptr;
    const Vec3 p = camera->GetObject().Position();
    return {{"position", {Tidy(p.x), Tidy(p.y)}},
            {"size", Tidy(camera->orthographicSize)},
            {"aspect", Tidy(camera->Aspect())}};
}

void InstallDrawingHooks() {
    // A reference to the one shared table, so the assignments take effect at once and a repeated
    // call just replaces the same entries.
    AutomationHooks& hooks = Hooks();
    hooks.camera = [](Scene& scene) { return CameraDump(scene); };
    hooks.screenCenter = [](Object& object) { return ScreenCenterOf(object); };
    hooks.setText = [](Object& object, const std::string& text) { return SetFieldText(object, text); };
    hooks.screenshot = [](App& app, const std::string& path) { return app.SaveScreenshot(path); };
    hooks.scriptToWindow = [](Vec2 p) { return Screen::DesignToWindow(p); };
    hooks.windowToScript = [](Vec2 p) { return Screen::WindowToDesign(p); };
}

}  // namespace platform
