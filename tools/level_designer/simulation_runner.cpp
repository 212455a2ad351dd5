/*
 * Runs a simulation in worker processes and shows its results as they arrive. Start writes the
 * tier to a file and launches one worker per profile; Poll turns their lines into table entries
 * and a running count; Show copies one skill's rows into the labels and words the progress from
 * that count against the expected total. Start resets the workers, table and counts together, so
 * results of two runs never mix.
 */
#include "tools/level_designer/simulation_runner.h"

#include <nlohmann/json.hpp>

#include "platform/core/scene.h"
#include "platform/storage/files.h"
#include "tools/level_designer/paused_polls.h"

void SimulationRunner::OnCreate() {
    GetScene().AddDumpSection("simulation", *this, [this] {
        return nlohmann::json{{"running", Running()}, {"received", received_}, {"expected", expected_}};
    });
    GetScene().System<PausedPolls>().Add(*this);
}

bool SimulationRunner::Start() {
    workers_.Clear();
    table_ = {};
    // A zero expected_ also tells Show to leave the progress label alone, so the reason given
    // below stays readable while the cells are cleared.
    received_ = expected_ = 0;
    const LevelCreator::Reading reading = creator ? creator->ReadControls() : LevelCreator::Reading{};
    if (!reading.tier) {
        Say("not simulated: " + reading.error);
        Show();
        return false;
    }
    const std::string tierFile = dataDir + "/simulated-tier.json";
    if (!platform::WriteFileAtomically(tierFile, ToLevelFileText(*reading.tier))) {
        Say("not simulated: cannot write " + tierFile);
        return false;
    }
    // All workers must start or none is kept, as a missing profile would leave the total out of
    // reach. The seed given here is the one the finished message names as its first.
    for (const PreviewProfile profile : kSimulatedProfiles)
        if (!workers_.Start({program, "--simulate", tierFile, "--runs", std::to_string(runs), "--profile",
                             std::string(ProfileName(profile)), "--json", "--seed", "1"})) {
            workers_.Clear();
            Say("not simulated: cannot start " + program);
            return false;
        }
    // Each worker plays every skill: 50 runs over three profiles make 150 trials per skill.
    expected_ = runs * static_cast<int>(kSimulatedProfiles.size() * kSkills.size());
    Show();
    return true;
}

bool SimulationRunner::Running() const {
    return workers_.Running();
}

void SimulationRunner::Poll() {
    if (workers_.Size() == 0) return;
    const int before = received_;
    const bool wasRunning = Running();
    workers_.ReadLines([this](const std::string& line) {
        const auto record = ReadTrialLine(line);
        // Other output is skipped and not counted, so a lost or damaged line shows up as a
        // shortfall at the end.
        if (!record) return;
        table_.Add(record->skill, record->profile, record->trial);
        ++received_;
    });
    // The second test catches workers that end without a new line, when the message still has to
    // change.
    if (received_ != before || wasRunning != Running()) Show();
}

void SimulationRunner::Show(Skill skill) {
    shown = skill;
    Show();
}

void SimulationRunner::Show() {
    for (std::size_t p = 0; p < kSimulatedProfiles.size(); ++p) {
        const OutcomeTally& row = table_.Row(shown, kSimulatedProfiles[p]);
        // The causes sit between two fixed cells at each end: with n causes they fill 2 to n + 1,
        // stars take n + 2 and time n + 3.
        std::array<std::string, kMeasures> texts;
        texts[0] = ShareCell(row);
        texts[1] = DeathsCell(row);
        for (std::size_t c = 0; c < kDeathCauses.size(); ++c) texts[2 + c] = CauseCell(row, kDeathCauses[c]);
        texts[kMeasures - 2] = StarsCell(row);
        texts[kMeasures - 1] = SecondsCell(row);
        for (std::size_t m = 0; m < kMeasures; ++m)
            if (platform::Label* cell = cells[m][p].Get()) cell->text = texts[m];
    }
    if (expected_ == 0) return;
    if (Running())
        Say("simulating: " + std::to_string(received_) + " of " + std::to_string(expected_));
    else if (received_ == expected_)
        Say("seeds 1 to " + std::to_string(runs) + ", " + std::to_string(kTriesPerRun) + " tries a run");
    else
        Say("a worker quit at " + std::to_string(received_) + " of " + std::to_string(expected_));
}

void SimulationRunner::Say(const std::string& text) {
    if (progress) progress->text = text;
}
