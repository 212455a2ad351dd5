/*
 * Start writes the controls' tier to a file and launches one worker per simulated profile; Poll
 * then collects their output each frame, cuts it into lines and adds the records to the table, and
 * Show puts the table on the labels. The received and expected counts decide whether the closing
 * message reports a full simulation or one that stopped early.
 */
#include "tools/level_designer/simulation_runner.h"

#include <nlohmann/json.hpp>

#include "platform/core/scene.h"
#include "platform/storage/files.h"

void SimulationRunner::OnCreate() {
    GetScene().AddDumpSection("simulation", *this, [this] {
        return nlohmann::json{{"running", Running()}, {"received", received_}, {"expected", expected_}};
    });
}

bool SimulationRunner::Start() {
    // The previous workers and their half-read lines go before the table is reset, so no run of
    // the old tier can be counted in the new table.
    workers_.list.clear();
    workers_.pending.clear();
    table_ = {};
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
    for (const PreviewProfile profile : kSimulatedProfiles) {
        ChildProcess worker;
        if (!worker.Start({program, "--simulate", tierFile, "--runs", std::to_string(runs), "--profile",
                           std::string(ProfileName(profile)), "--json", "--seed", "1"})) {
            // Workers already started are dropped too, since a table lacking a profile would never
            // reach its expected count; with the list empty, Poll returns at once.
            workers_.list.clear();
            Say("not simulated: cannot start " + program);
            return false;
        }
        workers_.list.push_back(std::move(worker));
        // Entry i of pending belongs to worker i, so the two vectors must grow and be cleared
        // together.
        workers_.pending.emplace_back();
    }
    // 50 runs under three profiles make 150 expected lines.
    expected_ = runs * static_cast<int>(kSimulatedProfiles.size());
    Show();
    return true;
}

bool SimulationRunner::Running() const {
    for (const ChildProcess& worker : workers_.list)
        if (worker.Running()) return true;
    return false;
}

void SimulationRunner::Poll() {
    if (workers_.list.empty()) return;
    const int before = received_;
    const bool wasRunning = Running();
    for (std::size_t i = 0; i < workers_.list.size(); ++i) {
        std::string& pending = workers_.pending[i];
        workers_.list[i].Read(pending);
        // A read can stop in the middle of a line. From "A\nB\nC" the loop takes A and B and
        // leaves C in pending until the rest of it arrives.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const auto record = ReadTrialLine(pending.substr(0, end));
            // A line that is no trial record is skipped without being counted, so a lost record
            // shows up as a shortfall in the closing message.
            if (!record) continue;
            table_.Add(record->profile, record->trial);
            ++received_;
        }
    }
    if (received_ != before || wasRunning != Running()) Show();
}

void SimulationRunner::Show() {
    for (std::size_t p = 0; p < kSimulatedProfiles.size(); ++p) {
        const SimulationRow& row = table_.Row(kSimulatedProfiles[p]);
        const std::string texts[3] = {ShareCell(row), DeathsCell(row), SecondsCell(row)};
        for (std::size_t c = 0; c < 3; ++c)
            if (platform::Label* cell = cells[p][c].Get()) cell->text = texts[c];
    }
    // Start leaves expected_ at zero until all workers are up, so a failure message it has just
    // set is not overwritten here.
    if (expected_ == 0) return;
    if (Running())
        Say("simulating: " + std::to_string(received_) + " of " + std::to_string(expected_) + " runs");
    else if (received_ == expected_)
        Say(std::to_string(runs) + " runs a profile, seeds 1 to " + std::to_string(runs) + ", up to " +
            std::to_string(kTriesPerRun) + " tries a run");
    else
        Say("stopped at " + std::to_string(received_) + " of " + std::to_string(expected_) +
            " runs: a worker ended early");
}

void SimulationRunner::Say(const std::string& text) {
    if (progress) progress->text = text;
}
