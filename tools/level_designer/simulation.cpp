#include "tools/level_designer/simulation.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

std::string Fixed(double value, const char* format) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

std::optional<double> SimulationRow::FinishedShare() const {
    if (runs == 0) return std::nullopt;
    return static_cast<double>(finished) / runs;
}

std::optional<double> SimulationRow::MeanDeaths() const {
    if (runs == 0) return std::nullopt;
    return static_cast<double>(deaths) / runs;
}

std::optional<double> SimulationRow::MeanSeconds() const {
    if (finished == 0) return std::nullopt;
    return finishSeconds / finished;
}

void SimulationTable::Add(PreviewProfile profile, const LevelOutcome& trial) {
    SimulationRow& row = rows_[static_cast<std::size_t>(profile)];
    ++row.runs;
    row.deaths += trial.deaths;
    if (!trial.finished) return;
    ++row.finished;
    row.finishSeconds += trial.seconds;
}

const SimulationRow& SimulationTable::Row(PreviewProfile profile) const {
    return rows_[static_cast<std::size_t>(profile)];
}

std::string SimulationTable::Text() const {
    std::string text = "profile  runs  finished  mean deaths  mean time to finish\n";
    for (const PreviewProfile profile : kSimulatedProfiles) {
        const SimulationRow& row = Row(profile);
        if (row.runs == 0) continue;
        text += Padded(std::string(ProfileName(profile)), 9) + Padded(std::to_string(row.runs), 6) +
                Padded(ShareCell(row), 10) + Padded(DeathsCell(row), 13) + SecondsCell(row) + "\n";
    }
    return text;
}

std::string ShareCell(const SimulationRow& row) {
    const auto share = row.FinishedShare();
    return share ? Fixed(*share * 100, "%.0f %%") : "-";
}

std::string DeathsCell(const SimulationRow& row) {
    const auto deaths = row.MeanDeaths();
    return deaths ? Fixed(*deaths, "%.2f") : "-";
}

std::string SecondsCell(const SimulationRow& row) {
    const auto seconds = row.MeanSeconds();
    return seconds ? Fixed(*seconds, "%.1f s") : "-";
}

std::string TrialLine(const TrialRecord& record) {
    return nlohmann::json{{"profile", ProfileName(record.profile)},
                          {"seed", record.seed},
                          {"finished", record.trial.finished},
                          {"deaths", record.trial.deaths},
                          {"seconds", record.trial.seconds}}
        .dump();
}

std::optional<TrialRecord> ReadTrialLine(const std::string& line) {
    const auto doc = nlohmann::json::parse(line, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto profile = doc.value("profile", std::string());
    const auto named = ProfileNamed(profile);
    const auto seed = doc.find("seed"), finished = doc.find("finished"), deaths = doc.find("deaths"),
               seconds = doc.find("seconds");
    if (!named || seed == doc.end() || !seed->is_number_unsigned() || finished == doc.end() ||
        !finished->is_boolean() || deaths == doc.end() || !deaths->is_number_integer() ||
        seconds == doc.end() || !seconds->is_number())
        return std::nullopt;
    LevelOutcome trial;
    trial.finished = finished->get<bool>();
    trial.deaths = deaths->get<int>();
    trial.seconds = seconds->get<double>();
    return TrialRecord{*named, seed->get<std::uint64_t>(), trial};
}
