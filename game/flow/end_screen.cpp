/*
 * Polls two of Main's widgets every update and mirrors their visibility into animator bools and
 * cards, so Main needs no call into it.
 */
#include "game/flow/end_screen.h"

#include "game/flow/main.h"

namespace {

template <class T>
bool Shown(const platform::Ref<T>& component) {
    return component && component->GetObject().ActiveSelf();
}

}  // namespace

void EndScreen::OnUpdate() {
    if (!main) return;
    const bool completed = Shown(main->levelCompleteText);
    // CompleteLevel shows the button together with the headline, so only the button alone means
    // failure.
    const bool failed = !completed && Shown(main->nextLevelButton);
    if (completedCard) completedCard->SetActive(completed);
    if (failedCard) failedCard->SetActive(failed);
    for (const auto& animator : animators) {
        if (!animator) continue;
        animator->SetBool("Completed", completed);
        animator->SetBool("Failed", failed);
    }
}
