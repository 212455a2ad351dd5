/*
 * Plays a range of levels with the autopilot and sums up the outcomes. PlayCurve gets its lines
 * from EmptyCurve, which gives each line one tally per level, and files each run through AddRun.
 * The shares per tier and over the ordinary levels are not stored: they are merged from the level
 * tallies whenever Text or a caller asks. A level's tally sits at level - first throughout, so a
 * line handed to these methods must have been sized for the same range.
 */
#include "tools/level_designer/difficulty_curve.h"

#include <cstdio>
#include <optional>

#include "game/autopilot/level_trial.h"
#include "game/levelgen/levels.h"
#include "tools/level_designer/simulation.h"

namespace {

// A tally without a share shows as "-", so that it is not taken for 0 %. A share of 0.6 gives
// "60".
std::string Percent(const OutcomeTally& tally) {
    const auto share = tally.FinishedShare();
    if (!share) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", *share * 100);
    return text;
}

// Aligns to the right. A text wider than the column is kept whole and pushes the rest of the row
// along.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// The record whose range holds the level's tier number, the first one as the game looks it up; nothing for a
// level no file serves.
std::optional<std::size_t> ServingTier(const std::vector<LevelTierDataSet>& table, std::int32_t level) {
    // The ranges in the table are compared with the tier number, not with the level itself. Where
    // ranges overlap, the earlier record wins.
    const std::int32_t number = TierNumber(level);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].levelRangeFirst <= number && number <= table[i].levelRangeLast) return i;
    return std::nullopt;
}

}  // namespace

// With seed 1, level 1 plays from 1 and level 3 from 2001. The levels' seeds stay apart as long as
// a level gets no more than kSeedsPerLevel runs.
std::uint64_t RunSeed(std::uint64_t seed, std::int32_t level) {
    return seed + kSeedsPerLevel * static_cast<std::uint64_t>(level - 1);
}

std::string LineName(const CurveLine& line) {
    return std::string(SkillName(line.skill)) + " " + std::string(ProfileName(line.profile));
}

std::vector<std::int32_t> DifficultyCurve::TierLevels(std::size_t tier) const {
    std::vector<std::int32_t> levels;
    // An empty ServingTier equals no index, so a level without a record falls out here. A level
    // that two records cover counts for the first alone.
    for (std::int32_t level = first; level <= last; ++level)
        if (!IsBreather(level) && ServingTier(table, level) == tier) levels.push_back(level);
    return levels;
}

OutcomeTally DifficultyCurve::TierTally(const CurveLine& line, std::size_t tier) const {
    OutcomeTally tally;
    for (const std::int32_t level : TierLevels(tier))
        tally.Merge(line.levels[static_cast<std::size_t>(level - first)]);
    return tally;
}

// Unlike the tier tallies, this one does not ask for a serving record, so it can hold more runs
// than all the tiers together.
OutcomeTally DifficultyCurve::OrdinaryTally(const CurveLine& line) const {
    OutcomeTally tally;
    for (std::int32_t level = first; level <= last; ++level)
        if (!IsBreather(level)) tally.Merge(line.levels[static_cast<std::size_t>(level - first)]);
    return tally;
}

std::string DifficultyCurve::Text() const {
    constexpr std::size_t kColumn = 16;
    // The part before the columns is 25 characters wide: 5 for the level, 2 of gap, 18 for the
    // name. The tier rows and the "all ordinary" row start with 7 spaces to match.
    std::string heading = "level  tier              ";
    for (const CurveLine& line : lines) heading += Padded(LineName(line), kColumn);
    std::string text = "share of runs finished, %\n" + heading + "\n";
    for (std::int32_t level = first; level <= last; ++level) {
        const auto tier = ServingTier(table, level);
        std::string row = Padded(std::to_string(level), 5) + "  ";
        // The breather test comes first, so an even level is called a breather whether or not a
        // record serves it.
        const std::string name = IsBreather(level) ? "breather"
                                 : tier            ? LevelFileName(table[*tier])
                                                   : "no tier";
        // A name of 18 characters or more still gets one space, so it never runs into the first
        // column.
        row += name + std::string(name.size() < 18 ? 18 - name.size() : 1, ' ');
        for (const CurveLine& line : lines)
            row += Padded(Percent(line.levels[static_cast<std::size_t>(level - first)]), kColumn);
        text += row + "\n";
    }
    text += "\nper tier, its ordinary levels in the range\n" + heading + "\n";
    for (std::size_t tier = 0; tier < table.size(); ++tier) {
        // A record with no ordinary level in the range would only give a row of "-".
        if (TierLevels(tier).empty()) continue;
        const std::string name = LevelFileName(table[tier]);
        std::string row = "       " + name + std::string(name.size() < 18 ? 18 - name.size() : 1, ' ');
        for (const CurveLine& line : lines) row += Padded(Percent(TierTally(line, tier)), kColumn);
        text += row + "\n";
    }
    std::string all = "       all ordinary      ";
    for (const CurveLine& line : lines) all += Padded(Percent(OrdinaryTally(line)), kColumn);
    return text + all + "\n";
}

DifficultyCurve EmptyCurve(const std::vector<LevelTierDataSet>& table, const CurveRequest& request) {
    DifficultyCurve curve{request.first, request.last, {}, table};
    // Held at 0 because a range that runs backwards, say 5 to 3, gives -1, which as an unsigned
    // size would be enormous.
    const auto levels = static_cast<std::size_t>(std::max(request.last - request.first + 1, 0));
    // The profile is the outer loop, so the columns show all skills of one profile before the next
    // profile begins.
    for (const PreviewProfile profile : request.profiles)
        for (const Skill skill : request.skills)
            curve.lines.push_back({skill, profile, std::vector<OutcomeTally>(levels)});
    return curve;
}

void AddRun(DifficultyCurve& curve, Skill skill, PreviewProfile profile, const LevelOutcome& run) {
    // This has to come before the tally is looked up, since level - first is used as an index
    // without a further check.
    if (run.level < curve.first || run.level > curve.last) return;
    for (CurveLine& line : curve.lines)
        if (line.skill == skill && line.profile == profile)
            line.levels[static_cast<std::size_t>(run.level - curve.first)].Add(run);
}

DifficultyCurve PlayCurve(const std::vector<LevelTierDataSet>& table, const CurveRequest& request,
                          const CurveRunSeen& seen) {
    DifficultyCurve curve = EmptyCurve(table, request);
    // The loop walks a copy of the lines, because AddRun changes the tallies in `curve` while it
    // runs.
    for (const CurveLine& line : std::vector<CurveLine>(curve.lines))
        for (std::int32_t level = request.first; level <= request.last; ++level)
            for (int i = 0; i < request.runs; ++i) {
                // With firstSeed 1 and 5 runs, level 2 plays seeds 1001 to 1005. Every line plays
                // the same seeds, which makes their shares comparable.
                const std::uint64_t seed = RunSeed(request.firstSeed + static_cast<std::uint64_t>(i), level);
                const LevelOutcome run = PlayTableLevel(table, level, std::string(ProfileName(line.profile)),
                                                        seed, kTriesPerRun, line.skill);
                AddRun(curve, line.skill, line.profile, run);
                // The run is in the tally before the callback hears of it. The test is needed
                // because calling an empty std::function throws.
                if (seen) seen(line.skill, line.profile, seed, run);
            }
    return curve;
}
