/*
 * Collects trial outcomes per skill and profile and turns them into text, for people as table
 * cells and for other processes as JSON lines. Add feeds the tallies, Row hands one out, and the
 * cell functions format it, so Text and other callers show the same figures. TrialLine and
 * ReadTrialLine are two ends of one format: a field added to or renamed in one must change in the
 * other.
 */
#include "tools/level_designer/simulation.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

// The format must hold exactly one conversion for a double. No value gives "-", which keeps
// "nothing measured" apart from a measured zero.
std::string Fixed(std::optional<double> value, const char* format) {
    if (!value) return "-";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, *value);
    return buffer;
}

// Text already as wide as the column is returned uncut and without a gap, so a width must exceed
// its longest entry by at least one.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// The JSON name of a cause: its words joined, "cannonBall".
std::string CauseKey(DeathCause cause) {
    std::string key;
    bool upper = false;
    for (const char c : DeathCauseName(cause)) {
        if (c == ' ') {
            upper = true;
            continue;
        }
        // The shift to upper case works for the letters a to z only, so a cause's name must have
        // one of these after each space: "cannon ball" gives "cannonBall".
        key += upper ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
    }
    return key;
}

}  // namespace

// The enum values are the indices, so the row for a profile sits at its own number: Easy at 1,
// Hard at 3.
void SimulationTable::Add(Skill skill, PreviewProfile profile, const LevelOutcome& trial) {
    rows_[static_cast<std::size_t>(skill)][static_cast<std::size_t>(profile)].Add(trial);
}

const OutcomeTally& SimulationTable::Row(Skill skill, PreviewProfile profile) const {
    return rows_[static_cast<std::size_t>(skill)][static_cast<std::size_t>(profile)];
}

std::string SimulationTable::Text() const {
    // The heading's spacing is matched by hand to the widths padded below: 9, 9, 6, 10 and 14,
    // then 13 for each cause and for the stars. A change to one needs the same change to the
    // other.
    std::string text = "skill    profile  runs  finished  deaths a try  ";
    for (const DeathCause cause : kDeathCauses) text += Padded(std::string(DeathCauseName(cause)), 13);
    text += "stars a run  mean time of a finished try\n";
    for (const Skill skill : kSkills)
        for (const PreviewProfile profile : kSimulatedProfiles) {
            const OutcomeTally& row = Row(skill, profile);
            // Combinations that were not played, as when the command is limited to one skill, get
            // no line.
            if (row.runs == 0) continue;
            std::string line = Padded(std::string(SkillName(skill)), 9) +
                               Padded(std::string(ProfileName(profile)), 9) +
                               Padded(std::to_string(row.runs), 6) + Padded(ShareCell(row), 10) +
                               Padded(DeathsCell(row), 14);
            for (const DeathCause cause : kDeathCauses) line += Padded(CauseCell(row, cause), 13);
            text += line + Padded(StarsCell(row), 13) + SecondsCell(row) + "\n";
        }
    return text;
}

std::string ShareCell(const OutcomeTally& row) {
    // The share is a fraction, so 0.96 becomes "96 %"; an absent share stays absent and shows as
    // "-".
    const auto share = row.FinishedShare();
    return Fixed(share ? std::optional<double>(*share * 100) : std::nullopt, "%.0f %%");
}

std::string DeathsCell(const OutcomeTally& row) {
    return Fixed(row.DeathsPerTry(), "%.2f");
}

std::string CauseCell(const OutcomeTally& row, DeathCause cause) {
    return Fixed(row.DeathsPerTry(cause), "%.2f");
}

std::string StarsCell(const OutcomeTally& row) {
    return Fixed(row.StarsPerRun(), "%.1f");
}

std::string SecondsCell(const OutcomeTally& row) {
    return Fixed(row.MeanSeconds(), "%.1f s");
}

std::string TrialLine(const TrialRecord& record) {
    // Each cause gets a key even when its count is zero, since the reader rejects a line that
    // lacks one.
    nlohmann::json deathsBy = nlohmann::json::object();
    for (const DeathCause cause : kDeathCauses)
        deathsBy[CauseKey(cause)] = record.trial.deathsBy[static_cast<std::size_t>(cause)];
    // Called without an indent, dump writes no line breaks, which keeps a record to one line.
    return nlohmann::json{{"skill", SkillName(record.skill)},
                          {"profile", ProfileName(record.profile)},
                          {"seed", record.seed},
                          {"level", record.trial.level},
                          {"finished", record.trial.finished},
                          {"tries", record.trial.tries},
                          {"deaths", record.trial.deaths},
                          {"deathsBy", deathsBy},
                          {"stars", record.trial.stars},
                          {"seconds", record.trial.seconds}}
        .dump();
}

std::optional<TrialRecord> ReadTrialLine(const std::string& line) {
    // With exceptions switched off, text that is not JSON yields a discarded value, which is no
    // object and so ends at the next check.
    const auto doc = nlohmann::json::parse(line, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto skill = SkillNamed(doc.value("skill", std::string()));
    const auto profile = ProfileNamed(doc.value("profile", std::string()));
    // Gives nothing for a missing key or for a number with a fraction or exponent, such as 3.0.
    const auto whole = [&](const char* key) {
        const auto it = doc.find(key);
        return it != doc.end() && it->is_number_integer() ? std::optional<int>(it->get<int>()) : std::nullopt;
    };
    const auto seed = doc.find("seed"), finished = doc.find("finished"), seconds = doc.find("seconds"),
               deathsBy = doc.find("deathsBy");
    const auto level = whole("level"), tries = whole("tries"), deaths = whole("deaths"),
               stars = whole("stars");
    // Each iterator is compared with the end before it is dereferenced, so the order within each
    // pair matters. The seed must be unsigned, which rules out -1, while seconds may be a whole
    // number or a fraction.
    if (!skill || !profile || seed == doc.end() || !seed->is_number_unsigned() || finished == doc.end() ||
        !finished->is_boolean() || seconds == doc.end() || !seconds->is_number() || !level || !tries ||
        !deaths || !stars || deathsBy == doc.end() || !deathsBy->is_object())
        return std::nullopt;
    // The values are matched to the fields by position, so this line depends on their order in
    // LevelOutcome. The empty braces leave the deaths by cause at zero for the loop to fill.
    LevelOutcome trial{*level, *tries, *deaths, {}, *stars, finished->get<bool>(), seconds->get<double>()};
    for (const DeathCause cause : kDeathCauses) {
        const auto count = deathsBy->find(CauseKey(cause));
        if (count == deathsBy->end() || !count->is_number_integer()) return std::nullopt;
        trial.deathsBy[static_cast<std::size_t>(cause)] = count->get<int>();
    }
    return TrialRecord{*skill, *profile, seed->get<std::uint64_t>(), trial};
}
