/*
 * Works out each frame how the run ended from which of Main's end widgets are active, then fills
 * in the result texts, fits the card and sets the animators' bools. It is told nothing directly,
 * so showing or hiding those widgets in Main is what drives it. Scores, level and stars are read
 * back from Main.
 */
#include "game/flow/end_screen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/flow/main.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace {

template <class T>
bool Shown(const platform::Ref<T>& component) {
    return component && component->GetObject().ActiveSelf();
}

// Writes only on a difference, since ShowResult runs on every frame the result is up.
void SetText(const platform::Ref<platform::Label>& label, std::string text) {
    if (label && label->text != text) label->text = std::move(text);
}

void SetShown(const platform::Ref<platform::Label>& label, bool shown) {
    if (label) label->GetObject().SetActive(shown);
}

std::string StarsEarned(std::int32_t stars) {
    if (stars <= 0) return "No stars this time";
    return "+" + std::to_string(stars) + (stars == 1 ? " star earned" : " stars earned");
}

}  // namespace

void EndScreen::OnUpdate() {
    if (!main) return;
    const bool completed = Shown(main->levelCompleteText);
    // Main shows this button after a completed level too, so the headline has to be ruled out
    // first.
    const bool failed = !completed && Shown(main->nextLevelButton);
    // Through play the card stays hidden: once hidden, nothing to do until the run ends.
    const bool hidden = !completed && !failed;
    // The first hidden frame still runs on, to hide the card and clear both bools; only the ones
    // after it are skipped.
    if (hidden && hiddenLastFrame_) return;
    hiddenLastFrame_ = hidden;
    ShowResult(completed, failed);
    if (card) {
        card->SetActive(completed || failed);
        if (completed || failed) FitCard();
    }
    for (const auto& animator : animators) {
        if (!animator) continue;
        animator->SetBool("Completed", completed);
        animator->SetBool("Failed", failed);
    }
}

void EndScreen::ShowResult(bool completed, bool failed) {
    SetShown(failedHeadline, failed);
    SetShown(resultText, completed || failed);
    SetShown(detailText, completed || failed);
    if (!completed && !failed) return;
    // The best is saved: completion has raised it already when the run beat it.
    const std::string scores =
        "Score " + std::to_string(main->Score()) + "  \u00b7  Best " + std::to_string(main->HighScore());
    if (completed) {
        SetText(resultText, scores);
        SetText(detailText, StarsEarned(main->StarsEarned()));
        return;
    }
    // The level number has not moved on after a failure.
    SetText(resultText, "Level " + std::to_string(main->CurrentLevel()) + "  \u00b7  " + scores);
    const float progress =
        main->currentProgressBar ? main->currentProgressBar->GetObject().LocalScale().x : 0;
    // Rounded down, so a bar at 0.999 reads 99% and only a full one reads 100%.
    const int percent = static_cast<int>(std::floor(std::clamp(progress, 0.0f, 1.0f) * 100));
    SetText(detailText, "Fell " + std::to_string(percent) + "% of the way down");
}

void EndScreen::FitCard() {
    // The largest float stands for no button found; the card then keeps its size and place.
    float bottom = std::numeric_limits<float>::max();
    for (const platform::Button* button :
         {main->nextLevelButton.Get(), main->getExtraStarsButton.Get(), main->secondChanceButton.Get()}) {
        if (!button || !button->GetObject().ActiveSelf()) continue;
        const auto* rect = button->GetObject().GetComponent<platform::RectTransform>();
        if (rect) bottom = std::min(bottom, button->GetObject().LocalPosition().y - rect->Height() * 0.5f);
    }
    auto* rect = card->GetComponent<platform::RectTransform>();
    if (!rect || bottom == std::numeric_limits<float>::max()) return;
    bottom -= cardPadding;
    // With the top at 480, padding 45 and the lowest button edge at -140, the bottom is -185:
    // height 665, centre y 147.5.
    rect->SetSize({rect->Width(), cardTop - bottom});
    card->SetLocalPosition({card->LocalPosition().x, (cardTop + bottom) * 0.5f, card->LocalPosition().z});
}
