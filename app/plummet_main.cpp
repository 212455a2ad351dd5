// plummet: parses the flags and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"
#include "content/register_content.h"
#include "platform/runtime/options.h"

int main(int argc, char** argv) {
    // argv + 1 skips the program's own path, so the parser sees the flags alone.
    const auto parsed =
        platform::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), app::GameFlags());
    if (std::holds_alternative<platform::HelpRequested>(parsed)) {
        std::fputs(platform::UsageText(app::GameFlags()).c_str(), stdout);
        return 0;
    }
    // Help and errors both leave before the last line, where std::get would throw if the result
    // held anything but options.
    if (auto* error = std::get_if<platform::ParseError>(&parsed))
        return app::Refuse("plummet", error->message);
    return app::RunProgram(std::get<platform::AppOptions>(parsed), "plummet", content::RegisterContent);
}
