// plummet-designer: the level designer. It takes the game's flags, starts on its own scene, and keeps its
// saves and log apart from the game's unless --data-dir says otherwise.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/runtime/options.h"
#include "platform/services/services.h"
#include "tools/level_designer/curve_command.h"
#include "tools/level_designer/curve_view.h"
#include "tools/level_designer/designer_flags.h"
#include "tools/level_designer/designer_session.h"
#include "tools/level_designer/level_designer_scene.h"
#include "tools/level_designer/simulate_command.h"

namespace {

constexpr const char* kName = "plummet-designer";

bool Has(const std::vector<std::string>& args, const char* flag) {
    return std::find(args.begin(), args.end(), flag) != args.end();
}

std::string Usage() {
    const std::string game = platform::UsageText(app::GameFlags());
    return std::string("usage: ") + kName + " [flags]   (run from the project's root)\n" +
           DesignerFlagsUsage() + game.substr(game.find('\n') + 1);
}

// This program's own file, which the Simulate button starts again as its workers.
std::string ProgramPath(const char* argv0) {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string(argv0);
}

// --curve: plays the curve, prints its table, and with --out opens the curve's screen headless on it for
// one frame and writes that frame, at twice the design size, as the PNG.
int DrawTheCurve(const CurveCommand& command, platform::AppOptions options) {
    const std::uint64_t seed = options.seed.value_or(1);
    auto curve = RunCurveCommand(command, options.assetsDir, seed, stdout);
    if (!curve) return app::kBadInput;
    if (command.out.empty()) return 0;
    // The trials' services (a banner shown, adverts loaded) stay with the trials.
    platform::Services::Reset();
    CurveSession::Current().played = std::move(*curve);
    CurveSession::Current().note = CurveNote(command, seed);
    options.headless = true;
    options.startScene = kCurveScene;
    options.frames = 2;
    options.screenshot = command.out;
    options.openWidth = 2 * options.windowWidth;
    options.openHeight = 2 * options.windowHeight;
    return app::RunProgram(options, kName, RegisterLevelDesigner);
}

}  // namespace

int main(int argc, char** argv) {
    const DesignerFlags flags = SplitDesignerFlags(std::vector<std::string>(argv + 1, argv + argc));
    if (!flags.error.empty()) return app::Refuse(kName, flags.error);
    const std::vector<std::string>& args = flags.gameArgs;
    const auto parsed = platform::ParseOptions(args, app::GameFlags());
    if (std::holds_alternative<platform::HelpRequested>(parsed)) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (auto* error = std::get_if<platform::ParseError>(&parsed)) return app::Refuse(kName, error->message);
    platform::AppOptions options = std::get<platform::AppOptions>(parsed);
    // A play in the designer saves progress like the game does: not into the player's own saves.
    if (!Has(args, "--data-dir")) options.dataDir = platform::DefaultDataDir() + "-designer";
    if (!Has(args, "--scene")) options.startScene = kLevelDesignerScene;
    if (flags.simulate) return RunSimulateCommand(*flags.simulate, options.seed.value_or(1), stdout);
    if (flags.curve) return DrawTheCurve(*flags.curve, options);
    DesignerSession::Current().program = ProgramPath(argv[0]);
    DesignerSession::Current().dataDir = options.dataDir;
    DesignerSession::Current().headless = options.headless;
    return app::RunProgram(options, kName, RegisterLevelDesigner);
}
