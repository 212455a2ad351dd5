// plummet-designer: the level designer. It takes the game's flags, starts on its own scene, and keeps its
// saves and log apart from the game's unless --data-dir says otherwise.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/runtime/options.h"
#include "tools/level_designer/level_designer_scene.h"

namespace {

constexpr const char* kName = "plummet-designer";

bool Has(const std::vector<std::string>& args, const char* flag) {
    return std::find(args.begin(), args.end(), flag) != args.end();
}

std::string Usage() {
    const std::string game = platform::UsageText();
    return std::string("usage: ") + kName + " [flags]   (run from the project's root)\n" +
           game.substr(game.find('\n') + 1);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = platform::ParseOptions(args);
    if (std::holds_alternative<platform::HelpRequested>(parsed)) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (auto* error = std::get_if<platform::ParseError>(&parsed)) return app::Refuse(kName, error->message);
    platform::AppOptions options = std::get<platform::AppOptions>(parsed);
    // A play in the designer saves progress like the game does: not into the player's own saves.
    if (!Has(args, "--data-dir")) options.dataDir = platform::DefaultDataDir() + "-designer";
    if (!Has(args, "--scene")) options.startScene = kLevelDesignerScene;
    return app::RunProgram(options, kName, RegisterLevelDesigner);
}
