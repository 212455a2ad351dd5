// Main: the game controller of the scene "Main". One load of the scene is one attempt at one level: Main sets
// the run up, keeps its score and the saved best score and level number, grows the progress bar as the ball
// falls, and stages the end of the run — completed (reward, level + 1, saved) or failed (restart, and once
// per run a second chance). Its end button reloads "Main"; the saved level number decides which level that
// is. Every reference is set by the scene; Main sits on one object with the LevelGeneration that builds the
// level.
#pragma once

#include <cstdint>

#include "game/frontend/menu.h"
#include "game/frontend/stars.h"
#include "game/levelgen/level_tier_data_set.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/task.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class LevelGeneration;

class Main : public platform::ComponentOf<Main> {
public:
    platform::Ref<platform::Object> player;         // the ball (Player, sprite renderer, animator)
    platform::Ref<platform::Object> levelComplete;  // the finish line; the generator puts the placed one here
    platform::Ref<Menu> menu;
    platform::Ref<platform::Object> PREFAB_PS_CONFETTI;  // confetti effect, copied twice at completion
    platform::Ref<platform::AudioSource> cannon;         // confetti shot; replaced by a free copy at set-up
    platform::Ref<platform::AudioSource> partyHorn;  // completion fanfare; replaced by a free copy at set-up
    platform::Ref<platform::Object> PREFAB_SCORE_INCREASED_TEXT;                // "+N" popup
    platform::Ref<platform::Object> PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT;  // praise popup
    platform::Ref<platform::Canvas> canvas;                                     // parent of the popups
    platform::Ref<platform::Button>
        nextLevelButton;  // continue or restart; a label and an "IsAnimated" animator
    platform::Ref<platform::Label> scoreText;
    platform::Ref<platform::Label> bestScoreText;
    platform::Ref<platform::Label> levelCompleteText;
    platform::Ref<platform::Image> currentProgressBar;  // its horizontal scale is the progress, 0..1
    platform::Ref<platform::Label> currentLevelNumber;
    platform::Ref<platform::Label> nextLevelNumber;
    platform::Ref<Stars> stars;
    platform::Ref<platform::Button> getExtraStarsButton;
    platform::Ref<platform::Button> secondChanceButton;

private:
    std::int32_t _numStarsCollected = 0;
    std::int32_t _score = 0;
    std::int32_t _starsEarned = 0;
    bool _secondChanceUsed = false;

public:
    [[nodiscard]] const char* TypeName() const override { return "Main"; }
    // The run set-up.
    void OnCreate() override;
    // The progress bar.
    void OnUpdate() override;

    // The run's score; setting it shows it.
    [[nodiscard]] std::int32_t Score() const { return _score; }
    void SetScore(std::int32_t score);
    // The saved best score (0, written back, when absent); setting it saves it (no flush) and shows it.
    [[nodiscard]] std::int32_t HighScore();
    void SetHighScore(std::int32_t highScore);
    // The saved level number (1, written back, when absent); setting it saves it (no flush).
    [[nodiscard]] std::int32_t CurrentLevel();
    void SetCurrentLevel(std::int32_t level);
    // Star pickups taken in this run.
    [[nodiscard]] std::int32_t NumStarsCollected() const { return _numStarsCollected; }
    void SetNumStarsCollected(std::int32_t count) { _numStarsCollected = count; }
    // Stars this run has paid: the level's reward, then an advert's extra stars.
    [[nodiscard]] std::int32_t StarsEarned() const { return _starsEarned; }
    void AddStarsEarned(std::int32_t stars) { _starsEarned = platform::SaturatingAdd(_starsEarned, stars); }
    [[nodiscard]] bool SecondChanceUsed() const { return _secondChanceUsed; }
    void SetSecondChanceUsed(bool used) { _secondChanceUsed = used; }

    // The tier record of the current level: the table's own, which the generator scales in place.
    [[nodiscard]] LevelTierDataSet& CurrentLevelData();

    // The ball entered its winning state: fanfare, confetti, best score, star reward, level + 1, flush.
    void CompleteLevel();
    // The ball died: the restart button, the second-chance button once per run, flush.
    void GameOver();
    // A watched advert revives the ball; score, stars and bar carry on.
    void UseSecondChance();
    // One confetti burst time seconds from now (0: the next frame) at pos, turned rot degrees. The task
    // belongs to Main, so a reload before it fires cancels it.
    platform::Task SpawnConfetti(float time, platform::Vec2 pos, float rot);

private:
    void WarnMissingReferences() const;
    // What the generator on the same object reads and calls back.
    void LinkGenerator(LevelGeneration& generation);
    void RegisterDumpSection();
    void UpdateProgressBar();
    [[nodiscard]] bool ProgressFrozen() const;
    void StartConfetti();
    void CreditStars();
    // The button's label and "IsAnimated" animator (on it or among its children).
    void SetNextLevelButtonLook(const char* text, bool animated);

    std::int32_t currentLevel_ = 1;
    std::uint64_t levelRevision_ = 0;  // of the saves, when currentLevel_ was read; 0: never
};
