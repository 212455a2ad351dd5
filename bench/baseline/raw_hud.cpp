/*
 * Works out the score, the progress bar and the popups from the ball's height and vertical speed.
 * Copy comes first: it takes the starting score and step counters from the scene and fills the two
 * popup looks, whose keys KeyAt needs. After that Step adds points and popups as the ball gets
 * lower, and Frame moves the bar and ages the popups. A popup points at one of the two looks held
 * by the RawHud, and that address also tells its kind.
 */
#include "baseline/raw_hud.h"

#include <algorithm>
#include <cmath>

#include "game/ball/player.h"
#include "game/ball/praise.h"
#include "game/flow/main.h"
#include "game/flow/popup_stack.h"
#include "game/pieces/self_destruct_on_time.h"
#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace bench {
namespace {

// The popup template's stacking, life and clip.
RawPopupLook LookOf(const platform::Object& popup) {
    RawPopupLook look;
    const auto& stack = *popup.GetComponent<PopupStack>();
    look.line = stack.Line();
    look.maxShown = stack.maxShown;
    look.glideSeconds = stack.glideSeconds;
    look.seconds = popup.GetComponent<SelfDestructOnTime>()->timer;
    const auto& graph = *popup.GetComponentInChildren<platform::Animator>()->Controller();
    const auto& clip = graph.States()[static_cast<std::size_t>(graph.DefaultState())].clip;
    for (const platform::ClipTrack& t : clip.Tracks()) {
        auto& keys = t.property == platform::AnimProperty::Scale ? look.scale : look.rise;
        for (const platform::Keyframe& k : t.keys) {
            const auto& v = std::get<platform::Vec3>(k.value);
            keys.emplace_back(k.time, t.property == platform::AnimProperty::Scale ? v.x : v.y);
        }
    }
    return look;
}

// Straight lines between the keys, held before the first and after the last.
float KeyAt(const std::vector<std::pair<float, float>>& keys, float t) {
    // Needs at least one key. The loop passes every key with t1 <= t, so the pair it stops at has
    // t0 <= t < t1 and two keys at one time never divide by zero. Keys (0, 0) and (0.2, 1) give
    // 0.5 at t = 0.1.
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto [t1, v1] = keys[i];
        if (t >= t1) continue;
        const auto [t0, v0] = keys[i - 1];
        return v0 + (v1 - v0) * ((t - t0) / (t1 - t0));
    }
    return keys.back().second;
}

}  // namespace

void RawHud::Copy(const platform::Object& ball) {
    const Player& player = *ball.GetComponent<Player>();
    Main& main = *player.main;
    level_ = main.CurrentLevel();
    const LevelTierDataSet& tier = main.CurrentLevelData();
    stepSize_ = tier.levelStepSize;
    levelSteps_ = tier.levelSteps;
    finishTop_ = main.levelComplete->GetComponent<platform::SpriteRenderer>()->Bounds().max.y;
    ballHalfHeight_ = player.CMP_Spr->Bounds().Size().y * 0.5f;
    score_ = main.Score();
    scoreText_ = std::to_string(score_);
    lastStopStep_ = player.lastStopStep;
    lastScoredStep_ = player.lastScoredStep;
    fill_ = main.currentProgressBar->GetObject().LocalScale().x;
    scoreLook_ = LookOf(*main.PREFAB_SCORE_INCREASED_TEXT);
    praiseLook_ = LookOf(*main.PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT);
}

void RawHud::Step(float ballY, float ballVy) {
    // Steps count downwards from height 0: with a step size of 2, a ball at -7 gives floor(3.5) =
    // 3.
    const auto c = static_cast<std::int32_t>(std::lround(std::floor(-ballY / stepSize_)));
    // Kept before the update below, so a step that both scores and stops the fall still counts its
    // run from the previous stop.
    const std::int32_t before = lastStopStep_;
    if (ballVy >= 0) lastStopStep_ = c;
    const std::int64_t newSteps = std::int64_t{c} - lastScoredStep_;
    if (newSteps < 1) return;
    const std::int64_t run = std::max<std::int64_t>(std::int64_t{c} - before, 0);
    // At level 2 with last stop 3, last scored 4 and c = 5, the run is 2 and one step is new: 2 *
    // 2 * 1 = 4 points. The product is 64-bit and capped before it narrows.
    const auto points = static_cast<std::int32_t>(std::min<std::int64_t>(level_ * run * newSteps, INT32_MAX));
    score_ = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{score_} + points, INT32_MAX));
    scoreText_ = std::to_string(score_);
    Show(scoreLook_, "+" + std::to_string(points));
    for (const Praise& praise : kPraiseTable) {
        if (praise.run != run) continue;
        std::uniform_int_distribution<std::size_t> pick(0, praise.texts.size() - 1);
        Show(praiseLook_, praise.texts[pick(random_)]);
        popups_.back().bold = praise.style != PraiseStyle::Unchanged;
        popups_.back().italic = praise.style == PraiseStyle::BoldItalic;
    }
    if (run == levelSteps_) {
        Show(praiseLook_, "PERFECT");
        popups_.back().bold = popups_.back().italic = popups_.back().red = true;
    }
    lastScoredStep_ = c;
}

void RawHud::Show(const RawPopupLook& look, std::string text) {
    RawPopup& p = popups_.emplace_back();
    p.look = &look;
    p.text = std::move(text);
}

// With the finish at -21 and half the ball 0.5, a ball at -10 fills -10.5 / -21 = 0.5. Taking the
// max keeps the bar from sinking when the ball bounces up.
void RawHud::Frame(float ballY, float dt) {
    // Both are negative once the ball is under way.
    if (finishTop_ < 0)
        fill_ = std::max(fill_, std::clamp((ballY - ballHalfHeight_) / finishTop_, 0.0f, 1.0f));
    LivePopups(dt);
}

void RawHud::LivePopups(float dt) {
    // Expired popups go before the stacking below, so they neither lift others nor use up a place
    // in maxShown.
    std::erase_if(popups_, [&](RawPopup& p) { return (p.age += dt) >= p.look->seconds; });
    // Newest first, adding up each kind's lines above the one at hand.
    float scoreLift = 0, praiseLift = 0;
    int scoreNewer = 0, praiseNewer = 0;
    for (auto p = popups_.rbegin(); p != popups_.rend(); ++p) {
        const bool score = p->look == &scoreLook_;
        float& lift = score ? scoreLift : praiseLift;
        int& newer = score ? scoreNewer : praiseNewer;
        if (newer >= p->look->maxShown) {
            p->age = p->look->seconds;  // pushed out: gone below
            continue;
        }
        // Closes a share of the gap that depends on elapsed time, not on the number of frames: dt
        // 0.02 and glide 0.04 give 1 - e^-0.5, about 0.39, so a lift of 0 moves about 31 towards a
        // target of 80.
        p->lift += (lift - p->lift) * (1 - std::exp(-dt / p->look->glideSeconds));
        const float t = std::min(p->age, p->look->seconds);
        p->scale = KeyAt(p->look->scale, t);
        p->y = p->lift + KeyAt(p->look->rise, t);
        lift += p->look->line;
        ++newer;
    }
    std::erase_if(popups_, [](const RawPopup& p) { return p.age >= p.look->seconds; });
}

}  // namespace bench
