/*
 * Plays the game by itself through a simulated finger and keeps a record of how each level went.
 * Once a frame Drive looks at the scene and takes the first step that applies: finish a tap, close
 * a dialog, shop, start or end a try, or steer. BeginTry opens or continues the last entry of
 * outcomes_, which the later steps of that try then update, so it has to run before them. Steering
 * goes from a snapshot through the skill's limits to the landing planner and back to a drag in
 * pixels. Summary turns the records into one line of text.
 */
#include "game/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "game/autopilot/landing_planner.h"
#include "game/autopilot/scene_snapshot.h"
#include "game/ball/player.h"
#include "game/common/ball_states.h"
#include "game/flow/main.h"
#include "game/frontend/dialog.h"
#include "game/frontend/shop_tutorial.h"
#include "game/frontend/skin_selector.h"
#include "game/pieces/view_sleep.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/process_memory.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/settings.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_query.h"

namespace {

// A steer shows in the ball's place after the next frame's physics step, or the one after when a frame
// has none.
constexpr float kReactionSeconds = 2.0f / 60.0f;
constexpr float kCloseEnough = 0.005f;  // units: no move for less
constexpr std::size_t kWarmTries = 10;  // memory is compared from this try on: caches fill before it

// Upper bound for the whole-number limits; it is below the largest 32-bit int (about 2.147e9), so
// the cast to int cannot overflow.
constexpr double kMaxLimit = 1e9;
constexpr const char* kTriesKey = "autopilot.tries";
constexpr const char* kLevelsKey = "autopilot.levels";
constexpr const char* kSkillKey = "autopilot.skill";
constexpr const char* kAdvertsKey = "autopilot.adverts";

}  // namespace

namespace {

// Draws the seed from a copy of the game's generator. The original does not advance, so creating
// the bot leaves the game's own random sequence as it was, and the same generator state gives the
// same seed.
std::uint64_t SeedFromTheGame() {
    std::mt19937_64 copy = platform::Random::Engine();
    return copy();
}

}  // namespace

Autopilot::Autopilot(Limits limits) : limits_(limits), skill_(limits.skill, SeedFromTheGame()) {}

platform::SwitchFlag Autopilot::Flag() {
    return {"--autopilot", "a bot plays: it steers the ball and taps continue and restart"};
}

platform::SettingFlag Autopilot::SkillFlag() {
    return {"--skill", "NAME", kSkillKey,
            "how well the bot plays: novice, casual, expert or perfect (the default)"};
}

// Registers the settings with their defaults; LimitsFromSettings reads the same keys, so this has
// to run first.
void Autopilot::DefineSettings() {
    // The skills' names are literals: their views end where the texts do.
    std::vector<std::string> skills;
    for (const Skill skill : kSkills) skills.emplace_back(SkillName(skill));
    platform::Settings::Instance().Define(
        {{kTriesKey, "3", platform::SettingKind::WholeNumber},
         {kLevelsKey, "0", platform::SettingKind::WholeNumber},
         {kSkillKey, SkillName(Skill::Perfect).data(), platform::SettingKind::Choice, skills},
         {kAdvertsKey, "false", platform::SettingKind::Bool}});
}

Autopilot::Limits Autopilot::LimitsFromSettings() {
    const auto& settings = platform::Settings::Instance();
    // Bounded before the cast: a setting may hold any whole number.
    const auto whole = [&](const char* key, double lo, double hi) {
        // With the bounds used below, a tries setting of 0 becomes 1 and one of 5e9 becomes 1e9.
        return static_cast<int>(std::clamp(settings.GetNumber(key), lo, hi));
    };
    return {whole(kTriesKey, 1, kMaxLimit), whole(kLevelsKey, 0, kMaxLimit),
            SkillNamed(settings.GetString(kSkillKey)).value_or(Skill::Perfect),
            settings.GetBool(kAdvertsKey)};
}

void Autopilot::BeforeFrame(platform::App& app) {
    Drive(app.CurrentScene());
    // Tested after Drive, so the frame that settles the last level also asks to quit; the second
    // test keeps a quit already requested from being asked for again.
    if (Done() && !app.QuitRequested()) app.Quit(0);
}

// Takes at most one kind of action a frame, and the order of the checks is the priority. Dialogs
// and the shop come before the search for the game controller.
void Autopilot::Drive(platform::Scene& scene) {
    if (Done()) return;
    // A tap spans several calls; until it is over nothing else may move the finger.
    if (finger_.AdvanceTap()) return;
    if (limits_.adverts && CloseDialog(scene)) return;
    if (auto* shop = shops_.FirstActive(scene)) {
        BuyTheTutorialSkin(*shop);
        return;
    }
    // An empty main_ means that no try is being followed: the controller found now is remembered,
    // so BeginTry runs once for it and not on every frame.
    if (!main_) {
        Main* found = scene.FindComponent<Main>();
        if (!found) return;
        main_ = found;
        // What the autopilot looks at is awake, so that it plays as it would with every piece awake: the
        // camera follows a little below the ball.
        if (auto* sleep = scene.FindComponent<ViewSleep>())
            sleep->reach = std::max(sleep->reach, kLookBelowBall + kLookAboveBall);
        BeginTry(*found);
    }
    Main& main = *main_;
    Player* ball = main.player ? main.player->GetComponent<Player>() : nullptr;
    if (!ball) return;
    if (tryEnded_) {
        // Only a finished level can have an offer to wait for here. Once WaitOnOffer returns
        // false, the end button is tapped, and again on later frames until the scene changes.
        const bool offered = limits_.adverts && outcomes_.back().finished;
        if (!offered || !WaitOnOffer(main.getExtraStarsButton)) TapEndButton(main);
        return;
    }
    // Once a run the second chance revives the ball, which plays on in the same try.
    if (ball->IsIn(ball_states::kDeath) && limits_.adverts && !main.SecondChanceUsed() &&
        WaitOnOffer(main.secondChanceButton))
        return;
    // A dead ball gets this far only when adverts are off, the second chance is used, or waiting
    // for its button has ended.
    if (ball->IsIn(ball_states::kWin) || ball->IsIn(ball_states::kDeath)) {
        EndTry(scene, main, ball->IsIn(ball_states::kWin) ? TryEnd::Finished : TryEnd::Died);
        return;
    }
    if (scene.Clock().time > kTrySeconds) {
        const platform::Vec3 at = ball->GetObject().Position();
        char where[64];
        std::snprintf(where, sizeof where, " (the ball at %.2f, %.2f)", static_cast<double>(at.x),
                      static_cast<double>(at.y));
        platform::LogWarning("AUTOPILOT: a try at level " + std::to_string(outcomes_.back().level) +
                             " did not end in " + std::to_string(static_cast<int>(kTrySeconds)) + " s" +
                             where + "; it counts as a death");
        // EndTry goes first because it may move the current level on. No end screen is up to tap
        // through, so the scene is loaded again directly.
        EndTry(scene, main, TryEnd::Abandoned);
        scene.RequestLoad(scene.Name());
        return;
    }
    if (main.menu && main.menu->IsTutorialShown()) {
        OpenTheShop(main);
        return;
    }
    if (ball->IsIn(ball_states::kLevelGeneration) || ball->IsIn(ball_states::kWaitingForLevelGeneration))
        return;
    Steer(scene, *ball);
}

void Autopilot::OpenTheShop(Main& main) {
    const platform::Object* button = main.menu->GetObject().Child("SkinSceneButton");
    const auto centre = button ? platform::ScreenCenterOf(*button) : std::nullopt;
    if (!centre) return;
    // The detour is no try at the level: the one after the shop is.
    --outcomes_.back().tries;
    // Forgetting the controller makes Drive look for one again and begin a new try. The count just
    // lowered then rises again, for example from 1 to 0 and back to 1.
    main_.Reset();
    finger_.Tap(*centre);
}

// Picks one thing to tap: the back button by default, or the tutorial skin's slot while the
// tutorial object is active. If that slot has no "Button" child the target is null and nothing is
// tapped.
void Autopilot::BuyTheTutorialSkin(SkinSelector& shop) {
    if (shop.skinSlots.empty()) return;  // not set up yet: its first frame is still to come
    const bool due = shop.tutorial && shop.tutorial->ActiveSelf();
    const platform::Object* target = shop.backButton ? &shop.backButton->GetObject() : nullptr;
    if (due)
        for (const auto& entry : shop.skinSlots)
            if (entry->skin && entry->skin->skinName == shop_tutorial::kSkinName && entry->slot)
                target = entry->slot->Child("Button");
    const auto centre = target ? platform::ScreenCenterOf(*target) : std::nullopt;
    if (centre) finger_.Tap(*centre);
}

void Autopilot::BeginTry(Main& main) {
    const std::int32_t level = main.CurrentLevel();
    // Tries share a record while the level is the same, unfinished and below the limit. With a
    // limit of 3, a third try joins a record showing 2, while the next one opens a new record even
    // if the level number has not changed.
    const bool sameLevel = !outcomes_.empty() && outcomes_.back().level == level &&
                           !outcomes_.back().finished && outcomes_.back().tries < limits_.tries;
    if (!sameLevel) outcomes_.push_back({level});
    ++outcomes_.back().tries;
    tryEnded_ = false;
    offerFrames_ = 0;
    offerTapped_ = false;
    offerAnswered_ = false;
    offerAt_.reset();
    offerAt_.reset();
    released_ = false;
    skill_.Forget();
    // One sample at each start; Summary reads them by position, sample n at index n - 1.
    memory_.push_back(platform::ResidentBytes());
    CountObjects(main);
}

void Autopilot::CountObjects(Main& main) {
    // Only a scene whose level is not built yet holds the same objects at every try.
    const Player* ball = main.player ? main.player->GetComponent<Player>() : nullptr;
    if (!ball || !ball->CMP_Anim || ball->CMP_Anim->GetBool(ball_params::kLevelGenerated)) return;
    const std::size_t objects = platform::Object::LiveCount();
    // Zero stands for no baseline yet, so the first count taken becomes the one that later tries
    // are compared with.
    if (baselineObjects_ == 0) baselineObjects_ = objects;
    if (objects == baselineObjects_ || objectsDrifted_) return;
    // Set once and not cleared here, so the warning is logged a single time and Summary can still
    // report the drift.
    objectsDrifted_ = true;
    platform::LogWarning("AUTOPILOT: " + std::to_string(objects) + " objects live at the start of a try, " +
                         std::to_string(baselineObjects_) + " at the first");
}

void Autopilot::Steer(platform::Scene& scene, Player& ball) {
    auto snapshot = ReadSnapshot(scene, ball, pieces_);
    const platform::Camera* camera = platform::Camera::Main(scene);
    if (!snapshot || !camera) return;
    // Read before the snapshot is moved into See below. The drag has to start from where the ball
    // really is, not from what the skill lets the bot see.
    const float ballX = snapshot->ball.x;
    const SkillLimits& limits = skill_.Limits();
    const LevelSnapshot seen = skill_.See(std::move(*snapshot), scene.Clock().time);
    const LandingChoice choice =
        PlanLanding(seen, kReactionSeconds + limits.reactionSeconds, limits.lookAheadSeconds);
    float dx = skill_.Aim(choice.x) - ballX;
    // Stops the finger from trembling around the target: a remaining 0.004 units counts as
    // arrived.
    if (std::abs(dx) < kCloseEnough) dx = 0;
    dx = skill_.Drag(dx, 2 * camera->HalfWidth(), scene.Clock().FrameDeltaTime());
    // The first real move starts the clock for the finishing time, so waiting before it is not
    // counted.
    if (dx != 0 && !released_) {
        released_ = true;
        releaseTime_ = scene.Clock().time;
    }
    // World units become screen pixels: at 0.01 units a pixel, a move of 0.5 units is a drag of 50
    // pixels. A dx of zero is passed on too.
    finger_.Drag(scene, dx / camera->UnitsPerPixel());
}

// Closes the current try in the last record. A finish or the last allowed failure settles the
// level and raises resolved_; an earlier failure leaves the record open for BeginTry to continue.
void Autopilot::EndTry(platform::Scene& scene, Main& main, TryEnd end) {
    tryEnded_ = true;
    // The end screen's offer is a new one, whatever a second chance before it was.
    offerFrames_ = 0;
    offerTapped_ = false;
    offerAnswered_ = false;
    finger_.Lift();
    LevelOutcome& outcome = outcomes_.back();
    // Added up over all tries at the level, failed ones included.
    outcome.stars += main.NumStarsCollected();
    if (end == TryEnd::Finished) {
        outcome.finished = true;
        outcome.seconds = released_ ? scene.Clock().time - releaseTime_ : 0;
        ++resolved_;
        platform::LogDetail("AUTOPILOT: level " + std::to_string(outcome.level) + " finished on try " +
                            std::to_string(outcome.tries));
        return;
    }
    ++outcome.deaths;
    const Player* ball = main.player ? main.player->GetComponent<Player>() : nullptr;
    const bool killed = end == TryEnd::Died && ball;
    // An abandoned try passes an empty name, so a killer noted on the ball is not blamed for a
    // time-out.
    ++outcome.deathsBy[static_cast<std::size_t>(CauseOfDeath(killed ? ball->killedBy : ""))];
    if (outcome.tries < limits_.tries) return;
    ++resolved_;
    platform::LogDetail("AUTOPILOT: level " + std::to_string(outcome.level) + " given up after " +
                        std::to_string(outcome.tries) + " tries");
    // Moves past a level that was given up; saturating, so the highest level number stays put
    // instead of overflowing.
    main.SetCurrentLevel(platform::SaturatingAdd(outcome.level, 1));
}

void Autopilot::TapEndButton(Main& main) {
    if (!main.nextLevelButton || !main.nextLevelButton->GetObject().ActiveInHierarchy()) return;
    if (const auto centre = platform::ScreenCenterOf(main.nextLevelButton->GetObject())) finger_.Tap(*centre);
}

// Returns true while the caller should keep waiting and false when it should go on. Each call
// counts as a frame, and the count is capped by kOfferFrames, so a button that never appears
// cannot hold up the run.
bool Autopilot::WaitOnOffer(const platform::Ref<platform::Button>& button) {
    if (++offerFrames_ > kOfferFrames || offerAnswered_) return false;
    const bool shown = button && button->GetObject().ActiveInHierarchy();
    if (offerTapped_) return shown;  // a watched advert takes its offer away
    const auto centre =
        shown && button->interactable ? platform::ScreenCenterOf(button->GetObject()) : std::nullopt;
    // The end screen slides in: a finger taps the button once it stands still.
    const bool still = centre && offerAt_ && *centre == *offerAt_;
    // Kept for the next call: a tap needs the same centre on two calls in a row, so the first
    // sighting never taps. A hidden or disabled button clears it, and the comparison starts
    // afresh.
    offerAt_ = centre;
    if (!still) return true;
    finger_.Tap(*centre);
    offerTapped_ = true;
    return true;
}

bool Autopilot::CloseDialog(platform::Scene& scene) {
    Dialog* dialog = dialogs_.FirstActive(scene);
    const auto centre =
        dialog && dialog->ok ? platform::ScreenCenterOf(dialog->ok->GetObject()) : std::nullopt;
    if (!centre) return false;
    finger_.Tap(*centre);
    // Tells WaitOnOffer to stop waiting, since a dialog has been dealt with.
    offerAnswered_ = true;
    return true;
}

// Adds all records together and formats them; averages that have no value, as before any try,
// print as 0.
std::string Autopilot::Summary() const {
    OutcomeTally tally;
    double seconds = 0;
    for (const LevelOutcome& o : outcomes_) {
        tally.Add(o);
        seconds += o.seconds;
    }
    std::string causes;
    for (const DeathCause cause : kDeathCauses)
        causes += (causes.empty() ? "" : ", ") +
                  std::to_string(tally.deathsBy[static_cast<std::size_t>(cause)]) + " " +
                  std::string(DeathCauseName(cause));
    char line[600];
    // Returns the length the full text needs, which the memory part below uses both as its
    // starting offset and to tell whether the text was cut off.
    int n = std::snprintf(
        line, sizeof line,
        "autopilot: %d of %d levels finished within %d tries (%.0f %%) at skill %s; %d tries, %d deaths "
        "(%.2f a try: %s), %d stars taken, %.1f s a finished try, %.1f s to the finish lines; objects at "
        "each try's start %s %zu",
        tally.finished, tally.runs, limits_.tries, tally.FinishedShare().value_or(0) * 100,
        std::string(SkillName(limits_.skill)).c_str(), tally.tries, tally.deaths,
        tally.DeathsPerTry().value_or(0), causes.c_str(), tally.stars, tally.MeanSeconds().value_or(0),
        seconds, objectsDrifted_ ? "drifted from" : "stayed at", baselineObjects_);
    // Memory once the caches have filled, halfway (never before the first sample, so a short run still reads
    // in order) and at the last try: flat when the last two agree.
    const std::size_t tries = memory_.size();
    if (tries > kWarmTries && n > 0 && static_cast<std::size_t>(n) < sizeof line) {
        const double mb = 1.0 / (1024.0 * 1024.0);
        // With 15 tries the middle sample is the 10th, as half would be 7; with 40 it is the 20th.
        const std::size_t half = std::max(kWarmTries, tries / 2);
        std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n),
                      "; memory %.1f MB at try %zu, %.1f MB at try %zu, %.1f MB at try %zu",
                      static_cast<double>(memory_[kWarmTries - 1]) * mb, kWarmTries,
                      static_cast<double>(memory_[half - 1]) * mb, half,
                      static_cast<double>(memory_.back()) * mb, tries);
    }
    return line;
}
