// SimulationRunner: the Simulate button's work. The engine runs on one thread and a trial plays a whole level
// at once, so the trials run in child processes of this program (its --simulate command, one per profile,
// each playing every skill, side by side on the machine's cores) that report each run as a JSON line; every
// frame the runner reads what has come and the table on screen grows, while the screen goes on as before.
// The table shows one skill at a time, the one chosen above it. The tier simulated is the controls' as they
// stood at the click, handed over in a file of the data folder. Leaving the screen stops the workers.
#pragma once

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"
#include "tools/level_designer/level_creator.h"
#include "tools/level_designer/simulation.h"
#include "tools/level_designer/worker_group.h"

class SimulationRunner : public platform::ComponentOf<SimulationRunner> {
public:
    // The table's rows, top to bottom: finished, deaths a try, one row per cause, stars a run, mean time.
    static constexpr std::size_t kMeasures = 4 + kDeathCauses.size();

    platform::Ref<LevelCreator> creator;
    // Per measure, per simulated profile (kSimulatedProfiles' order).
    std::array<std::array<platform::Ref<platform::Label>, kSimulatedProfiles.size()>, kMeasures> cells;
    platform::Ref<platform::Label> progress;
    int runs = 50;        // seeds per skill and profile
    std::string program;  // the designer's own file
    std::string dataDir;  // where the tier goes for the workers
    Skill shown = Skill::Casual;

    [[nodiscard]] const char* TypeName() const override { return "SimulationRunner"; }
    // Registers the "simulation" section of the state dump: runs received and expected, and whether the
    // workers are at it.
    void OnCreate() override;
    void OnUpdate() override { Poll(); }

    // Starts the workers on the controls' tier, stopping any still at work; false (progress says why) when
    // the controls do not read as a tier or a worker cannot start.
    bool Start();
    // Reads what the workers wrote and shows the table.
    void Poll();
    // The table shows this skill's rows.
    void Show(Skill skill);
    [[nodiscard]] bool Running() const;
    [[nodiscard]] const SimulationTable& Table() const { return table_; }

private:
    void Show();
    void Say(const std::string& text);

    WorkerGroup workers_;
    SimulationTable table_;
    int received_ = 0;
    int expected_ = 0;
};
