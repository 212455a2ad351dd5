/*
 * Runs one play of a level from setup to result. OnCreate resets the widgets, links the level
 * generator to this object and starts its loading; OnUpdate then moves the progress bar. The run
 * ends in CompleteLevel, which pays and saves, or in GameOver, which may offer a second chance
 * that UseSecondChance carries out. Score lives in this object, while best score and level live in
 * the preferences store, which is how they outlast the scene reload behind the end button.
 */
#include "game/flow/main.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "game/ball/camera_controller.h"
#include "game/ball/player.h"
#include "game/common/ball_states.h"
#include "game/common/saved_int.h"
#include "game/common/saved_keys.h"
#include "game/common/scene_names.h"
#include "game/levelgen/level_generation.h"
#include "game/levelgen/levels.h"
#include "game/pieces/coin.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"

namespace {

constexpr float kConfettiTilt = 30;        // degrees either side of upright
constexpr float kConfettiHeight = -0.8f;   // times the half view height, from the camera's rest y
constexpr float kSecondConfettiDelay = 1;  // seconds
constexpr std::int32_t kOddLevelStarReward = 10;

void SetText(const platform::Ref<platform::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

template <class T>
void SetShown(const platform::Ref<T>& component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

}  // namespace

void Main::OnCreate() {
    WarnMissingReferences();
    platform::HapticsService& haptics = platform::Services::Haptics();
    if (haptics.IsSupported()) haptics.Vibrate();
    // One action serves both endings: CompleteLevel has saved the next level number and GameOver
    // leaves it alone, so reloading the scene either continues or retries.
    if (nextLevelButton)
        nextLevelButton->AddClickAction([&scene = GetScene()] { scene.RequestLoad(scene_names::kMain); });
    // Saving the value just read changes nothing in it; the call is there to fill the "Best"
    // label.
    SetHighScore(HighScore());
    SetScore(0);
    SetShown(nextLevelButton, false);
    SetShown(levelCompleteText, false);
    if (currentProgressBar) currentProgressBar->GetObject().SetLocalScale({0, 1, 1});
    const std::int32_t level = CurrentLevel();
    SetText(currentLevelNumber, std::to_string(level));
    // At the largest integer the sum stays put, so both labels then show the same number.
    SetText(nextLevelNumber, std::to_string(platform::SaturatingAdd(level, 1)));
    SetShown(getExtraStarsButton, false);
    SetShown(secondChanceButton, false);
    if (auto* generation = GetObject().GetComponent<LevelGeneration>()) {
        // Linked before loading starts, so the generator has its callbacks from the outset.
        LinkGenerator(*generation);
        generation->LoadNecessaryData();
    } else {
        platform::LogWarning("MAIN: '" + GetObject().Path() + "' has no LevelGeneration; no level is built");
    }
    // From here on both fields refer to the copies, and the later Play calls go to them.
    if (cannon) cannon = &cannon->CreateCopy();
    if (partyHorn) partyHorn = &partyHorn->CreateCopy();
    RegisterDumpSection();
}

void Main::OnUpdate() {
    UpdateProgressBar();
}

void Main::SetScore(std::int32_t score) {
    _score = score;
    SetText(scoreText, std::to_string(score));
}

std::int32_t Main::HighScore() {
    return ReadSavedInt(saved_keys::kHighScore, 0);
}

void Main::SetHighScore(std::int32_t highScore) {
    platform::Preferences::Instance().SetInt(saved_keys::kHighScore, highScore);
    SetText(bestScoreText, "Best: " + std::to_string(highScore));
}

std::int32_t Main::CurrentLevel() {
    // Read again only when the saves changed: the ball asks every fixed step.
    const auto& prefs = platform::Preferences::Instance();
    // The revision is noted after the read, because reading an absent key writes the default and
    // so may itself change the store.
    if (prefs.Revision() != levelRevision_) {
        currentLevel_ = ReadSavedInt(saved_keys::kCurrentLevel, 1);
        levelRevision_ = prefs.Revision();
    }
    return currentLevel_;
}

// Leaves the cached level alone; CurrentLevel picks the new one up through the store's revision.
void Main::SetCurrentLevel(std::int32_t level) {
    platform::Preferences::Instance().SetInt(saved_keys::kCurrentLevel, level);
}

LevelTierDataSet& Main::CurrentLevelData() {
    return Levels::getLevelSet(TierNumber(CurrentLevel()));
}

void Main::CompleteLevel() {
    // Kept in a local because the saved number moves on below. CreditStars reads the saved level
    // itself, so it must run before that: finishing level 7 pays the odd-level reward and then
    // saves 8, whereas the other order would treat the run as level 8.
    const std::int32_t level = CurrentLevel();
    platform::Services::Analytics().LevelComplete(level);
    if (partyHorn) partyHorn->Play();
    StartConfetti();
    SetShown(levelCompleteText, true);
    SetShown(nextLevelButton, true);
    SetShown(getExtraStarsButton, true);
    SetNextLevelButtonLook("TAP TO CONTINUE", true);
    // Raised before the end screen next reads it, so a record run shows its own score as the best.
    // An equal score writes nothing.
    if (Score() > HighScore()) SetHighScore(Score());
    SetText(levelCompleteText, "Level " + std::to_string(level) + " Complete!");
    CreditStars();
    // The last level number stays the last: one more would overflow.
    SetCurrentLevel(platform::SaturatingAdd(level, 1));
    // Flushed last, so that the new best score and level number are both included.
    platform::Preferences::Instance().Flush();
}

void Main::GameOver() {
    platform::HapticsService& haptics = platform::Services::Haptics();
    if (haptics.IsSupported()) haptics.VibrateDevice();
    SetShown(nextLevelButton, true);
    // Once UseSecondChance has set the flag, a further death offers only the restart.
    if (!SecondChanceUsed()) SetShown(secondChanceButton, true);
    SetNextLevelButtonLook("tap to restart", false);
    platform::Preferences::Instance().Flush();
    platform::Services::Analytics().LevelFail(CurrentLevel());
}

void Main::UseSecondChance() {
    if (Player* ball = player ? player->GetComponent<Player>() : nullptr) ball->Revive();
    // Hiding the button and the headline is also what EndScreen watches for to take its card away.
    SetShown(nextLevelButton, false);
    SetShown(levelCompleteText, false);
    SetShown(getExtraStarsButton, false);
    SetSecondChanceUsed(true);
}

// The arguments are taken by value because the coroutine outlives the call that starts it;
// references could dangle during the wait.
platform::Task Main::SpawnConfetti(float time, platform::Vec2 pos, float rot) {
    co_await platform::WaitSeconds{time};
    if (cannon) cannon->Play();
    if (PREFAB_PS_CONFETTI) GetScene().Instantiate(*PREFAB_PS_CONFETTI, {pos.x, pos.y, 0}, rot);
}

// Reports only and stops nothing, so code using one of these references still has to test it.
void Main::WarnMissingReferences() const {
    const std::pair<const char*, bool> references[] = {
        {"player", bool(player)},
        {"levelComplete", bool(levelComplete)},
        {"menu", bool(menu)},
        {"PREFAB_PS_CONFETTI", bool(PREFAB_PS_CONFETTI)},
        {"cannon", bool(cannon)},
        {"partyHorn", bool(partyHorn)},
        {"PREFAB_SCORE_INCREASED_TEXT", bool(PREFAB_SCORE_INCREASED_TEXT)},
        {"PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT", bool(PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT)},
        {"canvas", bool(canvas)},
        {"nextLevelButton", bool(nextLevelButton)},
        {"scoreText", bool(scoreText)},
        {"bestScoreText", bool(bestScoreText)},
        {"levelCompleteText", bool(levelCompleteText)},
        {"currentProgressBar", bool(currentProgressBar)},
        {"currentLevelNumber", bool(currentLevelNumber)},
        {"nextLevelNumber", bool(nextLevelNumber)},
        {"stars", bool(stars)},
        {"getExtraStarsButton", bool(getExtraStarsButton)},
        {"secondChanceButton", bool(secondChanceButton)},
    };
    for (const auto& [name, set] : references)
        if (!set)
            platform::LogWarning("MAIN: '" + GetObject().Path() + "' has no " + name + "; it is left out");
}

void Main::LinkGenerator(LevelGeneration& generation) {
    // The callbacks look values up when called, not now, so they follow later changes. The finish
    // line is handed out as a reference to this object's own field, which lets the generator
    // replace it. All of them capture this and must not be called after Main is gone.
    generation.main = MainLink{
        .currentLevel = [this] { return CurrentLevel(); },
        .levelComplete = [this]() -> platform::Ref<platform::Object>& { return levelComplete; },
        .player = [this] { return player.Get(); },
        .disableLoadingAnimation =
            [this] {
                if (menu) menu->DisableLoadingAnimation();
            },
        .starPlaced =
            [this](platform::Object& star) {
                if (auto* coin = star.GetComponent<Coin>()) coin->main = this;
            },
    };
}

void Main::RegisterDumpSection() {
    // The values are gathered when a dump is made. HighScore and CurrentLevel go through
    // ReadSavedInt, so a dump can write a missing default into the store.
    GetScene().AddDumpSection("main", *this, [this] {
        return nlohmann::json{{"Score", Score()},
                              {"HighScore", HighScore()},
                              {"CurrentLevel", CurrentLevel()},
                              {"NumStarsCollected", NumStarsCollected()},
                              {"SecondChanceUsed", SecondChanceUsed()}};
    });
}

void Main::UpdateProgressBar() {
    // The null tests must come before ProgressFrozen, which uses player without testing it.
    if (!player || !levelComplete || !currentProgressBar || ProgressFrozen()) return;
    const auto* ball = player->GetComponent<platform::SpriteRenderer>();
    const auto* finish = levelComplete->GetComponent<platform::SpriteRenderer>();
    if (!ball || !finish) return;
    // Both are negative once the ball is under way. A finish line whose top is not below the start (not
    // placed yet: the level is still waiting for its tuning answer) gives no number and no change; the ball
    // on its pad over it would read as a full bar, which never shrinks.
    const float finishTop = finish->Bounds().max.y;
    if (finishTop >= 0) return;
    // The start is at y 0 and the ball falls towards negative y: with its lower edge at -25 and
    // the finish top at -100, progress is 0.25. An edge still above 0 gives a negative ratio,
    // clamped to 0.
    const float progress = platform::Clamp01(ball->Bounds().min.y / finishTop);
    platform::Object& bar = currentProgressBar->GetObject();
    // The bar only grows, so a ball bouncing back up does not lower it. Its x scale is also the
    // stored progress, which EndScreen reads for the percentage.
    if (progress > bar.LocalScale().x) bar.SetLocalScale({progress, 1, 1});
}

bool Main::ProgressFrozen() const {
    const auto* animator = player->GetComponent<platform::Animator>();
    // By name alone: the bar stays frozen while a transition leaves "Death" too.
    if (animator && animator->CurrentStateName() == ball_states::kDeath) return true;
    const auto* ball = player->GetComponent<Player>();
    return ball && ball->IsIn(ball_states::kLevelGeneration);
}

void Main::StartConfetti() {
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    if (!camera) {
        platform::LogWarning("MAIN: the scene has no main camera; no confetti");
        return;
    }
    const auto* controller = camera->GetObject().GetComponent<CameraController>();
    if (!controller) platform::LogWarning("MAIN: the main camera has no CameraController; confetti at its y");
    const float restY = controller ? controller->OriginalPosition().y : camera->GetObject().Position().y;
    const float h = camera->orthographicSize;
    const float w = h * camera->Aspect();
    const float y = restY + kConfettiHeight * h;
    // One burst at each side edge of the view, the right one later. With a half height of 5 and an
    // aspect of 0.5, they stand at x -2.5 and 2.5, 4 units below the rest height.
    GetScene().StartTask(*this, SpawnConfetti(0, {-w, y}, -kConfettiTilt));
    GetScene().StartTask(*this, SpawnConfetti(kSecondConfettiDelay, {w, y}, kConfettiTilt));
}

// Reads the saved level, so it has to run before CompleteLevel moves that on. The reward is also
// added to the run's earned stars, the figure EndScreen shows.
void Main::CreditStars() {
    if (!stars) return;
    const std::int32_t level = CurrentLevel();
    // Breather levels (even) pay their pickups; ordinary levels a fixed reward.
    const std::int32_t reward = level % 2 != 0 ? kOddLevelStarReward : NumStarsCollected();
    stars->AddStars(reward, 1.0f);
    AddStarsEarned(reward);
    stars->ShowStarCounter();
    stars->BounceStarCounter();
}

void Main::SetNextLevelButtonLook(const char* text, bool animated) {
    if (!nextLevelButton) return;
    platform::Object& button = nextLevelButton->GetObject();
    // The label and the animator are each optional; a button with only one of them still gets that
    // part of the look.
    if (auto* label = button.GetComponentInChildren<platform::Label>()) label->text = text;
    if (auto* animator = button.GetComponentInChildren<platform::Animator>())
        animator->SetBool("IsAnimated", animated);
}
