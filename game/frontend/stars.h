// Stars: the player's star balance in one scene, and its counter. The balance is loaded from the saved
// "numStars" when the component starts and written back at every change. A change is shown as a count: the
// label keeps its old number until the counter's own animation (triggered "AddStars") calls the action
// "StartAnimationTimer", then counts from the old balance to the live one over the caller's duration.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class Stars : public platform::ComponentOf<Stars> {
public:
    platform::Ref<platform::Label> numStarsText;  // the counter label; set in the scene

private:
    std::int32_t _numStars = 0;

public:
    float numStarsAnimationTimer = 0;        // seconds into the current count
    float numStarsAnimationDuration = 0;     // seconds the current count lasts
    bool isAnimatingNumStars = false;        // the count runs (from StartAnimationTimer to its end)
    bool isAnimatingNumStarsQueued = false;  // an addition armed a count that has not finished yet
    std::int32_t previousStarCount = 0;      // the balance the count starts from
    std::int32_t numStarsToDisplay = 0;      // the number the count last showed
    platform::Ref<platform::Animator>
        CMP_Anim;  // the counter's animator on the same object; found at creation

    [[nodiscard]] const char* TypeName() const override { return "Stars"; }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAction(std::string_view name) override;

    [[nodiscard]] std::int32_t NumStars() const { return _numStars; }
    // Saves the balance (no flush), keeps it and shows it at once.
    void SetNumStars(std::int32_t value);

    // Adds numStars (negative to spend) at once, and counts the label to the new balance over
    // animationDuration seconds (> 0) once the counter's animation starts the count. While a count is armed
    // or running, only the balance changes and that count ends at the new total.
    void AddStars(std::int32_t numStars, float animationDuration);
    // Animation triggers of the counter.
    void ShowStarCounter();
    void BounceStarCounter();
    // Starts the count; called by the counter's animation (the action "StartAnimationTimer").
    void StartAnimationTimer();

private:
    void Show(std::int32_t value);
    void Trigger(std::string_view name);
};
