// Starting the game, as a player pays it at every launch, against a program that starts what any SDL game
// starts before its first frame — SDL's video and audio with the dummy drivers, a window and its renderer,
// SDL_ttf with the game's font, SDL_mixer's device — and presents one cleared frame. The game is its own
// program, in a window on the dummy drivers, to the end of its first frame (`--frames 1`): drawn, with every
// picture it shows; it opens its audio device only after that frame, and opening the dummy one costs the raw
// side well under a millisecond. It starts in the data folder an earlier launch left, as a returning player's
// does: the saves, the pictures that launch painted and the texts its first frame set, which are read rather
// than made again. The very first launch, into an empty folder, painting everything it shows, is timed
// beside it (BM_GameFirstStart, in no ratio). Each side runs as a child process of its own from start to
// exit, so no round inherits another's warm memory; the fastest of the rounds counts. "startup" compares the
// processor time each spends, all its threads, "startup_memory" their peak resident memory (reported in place
// of a time: kilobytes as seconds). Not the wall time: the dummy audio driver sleeps a buffer's length or two
// when its device closes (the raw side's wall time is mostly that), and the game's frame pacer, its saves'
// disk sync and a loaded machine add waits that are no one's work.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ratio.h"

extern char** environ;

namespace {

constexpr const char* kRawFlag = "--raw-start";
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
std::string self;

struct ChildRun {
    double cpuSeconds = 0;
    long maxResidentKb = 0;
    bool ok = false;
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Runs a program to its end with the dummy drivers; its processor time and peak resident memory.
ChildRun Run(std::vector<std::string> args) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ChildRun run;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run = {Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss,
               WIFEXITED(status) && WEXITSTATUS(status) == 0};
    }
    posix_spawn_file_actions_destroy(&quiet);
    return run;
}

std::string DataFolder(const std::string& kind) {
    return std::filesystem::temp_directory_path() /
           ("plummet-bench-" + kind + "-" + std::to_string(getpid()));
}

ChildRun LaunchGame(const std::string& data) {
    return Run(
        {PLUMMET_BINARY, "--data-dir", data, "--assets", PLUMMET_SOURCE_DIR "/Assets", "--frames", "1"});
}

// A player's launch: the data folder an earlier launch left, with its saves and the pictures it painted.
ChildRun RunGame() {
    static const std::string data = [] {
        const std::string folder = DataFolder("returning");
        std::filesystem::remove_all(folder);
        LaunchGame(folder);
        return folder;
    }();
    return LaunchGame(data);
}

// The very first launch, into an empty data folder: everything it shows is painted.
ChildRun RunFirstGame() {
    const std::string data = DataFolder("first");
    std::filesystem::remove_all(data);
    ChildRun run = LaunchGame(data);
    std::filesystem::remove_all(data);
    return run;
}

ChildRun RunRaw() {
    return Run({self, kRawFlag});
}

// The raw side's whole program: what an SDL game starts, one frame, and an orderly end.
int RawStart() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Plummet", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540,
                                          960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer || TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont(kFont, 32);
    if (!font || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return 1;
    SDL_SetRenderDrawColor(renderer, 40, 44, 60, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    Mix_CloseAudio();
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

template <ChildRun (*Side)(), bool kMemory>
void BM_Start(benchmark::State& state) {
    for (auto _ : state) {
        const ChildRun run = Side();
        if (!run.ok) {
            state.SkipWithError("the program did not start and end cleanly");
            return;
        }
        state.SetIterationTime(kMemory ? static_cast<double>(run.maxResidentKb) : run.cpuSeconds);
    }
}

void Rounds(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(7)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Start<RunGame, false>)->Name("BM_GameStart")->Apply(Rounds);
BENCHMARK(BM_Start<RunFirstGame, false>)->Name("BM_GameFirstStart")->Apply(Rounds);
BENCHMARK(BM_Start<RunRaw, false>)->Name("BM_RawStart")->Apply(Rounds);
BENCHMARK(BM_Start<RunGame, true>)->Name("BM_GameStartMemory")->Apply(Rounds);
BENCHMARK(BM_Start<RunRaw, true>)->Name("BM_RawStartMemory")->Apply(Rounds);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kRawFlag) == 0) return RawStart();
    self = std::filesystem::canonical("/proc/self/exe");
    const int status = bench::RunAndReport(
        argc, argv,
        {{"startup", "BM_GameStart/iterations:1/manual_time", "BM_RawStart/iterations:1/manual_time"},
         {"startup_memory", "BM_GameStartMemory/iterations:1/manual_time",
          "BM_RawStartMemory/iterations:1/manual_time"}});
    std::filesystem::remove_all(DataFolder("returning"));
    return status;
}
