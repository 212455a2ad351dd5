/*
 * Turns the designer's controls into a planned level and paints it in the pane. OnUpdate runs
 * Refresh, which replaces plan_ when the tier, profile or seed differs from the one last planned,
 * and then FollowDrag, which moves scroll_. DrawUi only reads that stored state and passes each
 * piece to DrawPiece, which maps it from world to pane. The scale is worked out on demand from the
 * RectTransform, so it follows a resized pane.
 */
#include "tools/level_designer/level_preview.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/render/render_target.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr float kTopY = 1.5f;      // world height shown at the top of the pane, above the start pad
constexpr float kSideRoom = 0.5f;  // world units beside the view, where the cannons stick out
// The level runs down the pane in columns, as a newspaper does, so a whole tier mostly fits at a readable
// size.
constexpr int kColumns = 2;

}  // namespace

void LevelPreview::OnUpdate() {
    Refresh();
    FollowDrag();
}

std::optional<std::uint64_t> LevelPreview::Seed() const {
    if (!seedField) return std::nullopt;
    const std::string& text = seedField->Text();
    std::uint64_t seed = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The whole text must be digits that fit in 64 bits: "12a" stops at the a, "-1" and an empty
    // field hold no number, and each gives nullopt.
    if (text.empty() || ec != std::errc{} || p != text.data() + text.size()) return std::nullopt;
    return seed;
}

void LevelPreview::Refresh() {
    if (!creator) return;
    const LevelCreator::Reading reading = creator->ReadControls();
    if (!reading.tier) {
        Say("preview unchanged: " + reading.error);
        return;
    }
    const auto seed = Seed();
    if (!seed) {
        Say("preview unchanged: the seed \"" + (seedField ? seedField->Text() : "") +
            "\" is not a whole number");
        return;
    }
    // halfWidth and sizes are not compared, so they must be set before the first plan; changing
    // them alone does not plan again.
    if (tier_ == reading.tier && plannedProfile_ == profile && seed_ == *seed) return;
    tier_ = reading.tier;
    plannedProfile_ = profile;
    seed_ = *seed;
    plan_ = PlanPreview(*tier_, profile, seed_, halfWidth, sizes);
    // The new level may be shorter, so the old scroll is clamped again; this comes after plan_ is
    // set because ScrollLimit reads its finish line.
    SetScroll(scroll_);
    const LevelTierDataSet scaled = ScaledTier(*tier_, profile);
    Say(std::to_string(scaled.levelSteps) + " steps, " + std::to_string(plan_.pieces.size()) + " pieces (" +
        std::string(ProfileName(profile)) + ", seed " + std::to_string(seed_) + ")");
}

void LevelPreview::DumpFields(nlohmann::json& out) const {
    out["pieces"] = plan_.pieces.size();
    out["scroll"] = scroll_;
    out["profile"] = ProfileName(plannedProfile_);
}

float LevelPreview::UnitsPerWorld() const {
    const auto* rect = GetObject().GetComponent<platform::RectTransform>();
    if (!rect) return 0;
    // With halfWidth 2.5 a column is 6 world units and two are 12, so a pane 600 wide gives 50
    // canvas units per world unit.
    return rect->Width() / (kColumns * ColumnWidth());
}

float LevelPreview::ColumnWidth() const {
    return 2 * (halfWidth + kSideRoom);
}

float LevelPreview::ScrollLimit() const {
    const auto* rect = GetObject().GetComponent<platform::RectTransform>();
    const float k = UnitsPerWorld();
    if (!rect || k <= 0) return 0;
    // Leaves one world unit of room under the finish line. With bottom at -42 the level takes 43.5
    // units; two columns of 15 show 30 of them, so the limit is 13.5, and it is 0 when everything
    // fits.
    const float bottom = plan_.finishLine.position.y - finishLook.size.y * plan_.finishLine.scale - 1;
    return std::max(0.0f, (kTopY - bottom) - kColumns * rect->Height() / k);
}

void LevelPreview::SetScroll(float worldUnits) {
    scroll_ = platform::Clamp(worldUnits, 0, ScrollLimit());
}

void LevelPreview::FollowDrag() {
    const platform::Touch* touch = platform::Input::Instance().Find(0);
    const auto* rect = GetObject().GetComponent<platform::RectTransform>();
    const auto* canvas = GetObject().GetComponentInParent<platform::Canvas>();
    if (!touch || !rect || !canvas) {
        dragging_ = false;
        return;
    }
    // Only a touch that begins inside the pane starts a drag, which then goes on even if the
    // finger leaves the pane.
    if (touch->phase == platform::TouchPhase::Began)
        dragging_ = rect->ContainsWorldPoint(canvas->ScreenToWorld(touch->position));
    if (touch->phase == platform::TouchPhase::Ended) dragging_ = false;
    const float k = UnitsPerWorld();
    if (!dragging_ || touch->phase != platform::TouchPhase::Moved || k <= 0) return;
    // Dragging up shows what lies further down, as on a phone.
    SetScroll(scroll_ + touch->deltaPosition.y * -1 / platform::Canvas::Scale() / k);
}

void LevelPreview::Say(const std::string& text) {
    if (caption && caption->text != text) caption->text = text;
}

void LevelPreview::DrawPiece(const PaneDraw& pane, const PieceLook& look, platform::Vec2 center,
                             platform::Vec2 scale, bool flipX) const {
    const platform::Bounds& r = pane.rect;
    const float k = pane.unitsPerWorld;
    const float columnHeight = r.Size().y / k;
    const float below = kTopY - scroll_ - center.y;  // world units below the pane's first column's top
    // The centre alone picks the column: with columns 15 high, no scroll and center.y at -20,
    // below is 21.5, so the piece lands in column 1, 6.5 units under its top.
    const float column = std::floor(below / columnHeight);
    if (column < 0 || column >= kColumns) return;
    const platform::Vec2 local{r.min.x + ((column + 0.5f) * ColumnWidth() + center.x) * k,
                               r.max.y - (below - column * columnHeight) * k};
    const platform::Vec2 half{look.size.x * scale.x * k * 0.5f, look.size.y * scale.y * k * 0.5f};
    const platform::CanvasView::Quad q = pane.view.QuadOf(GetObject(), {local - half, local + half});
    platform::SpriteDraw d;
    d.center = q.center;
    d.size = q.size;
    d.tint = look.color;
    d.flipX = flipX;
    // A look without a sprite is drawn as a plain block in its tint.
    pane.target.DrawSprite(*(look.sprite ? look.sprite : platform::SpriteRegistry::White()).Asset(), d);
}

void LevelPreview::DrawUi(const platform::CanvasView& view, platform::RenderTarget& target) const {
    const auto* rect = GetObject().GetComponent<platform::RectTransform>();
    if (!rect || UnitsPerWorld() <= 0) return;
    const platform::CanvasView::Quad pane = view.QuadOf(GetObject(), rect->LocalRect());
    const platform::ScreenRect clip{pane.center.x - pane.size.x * 0.5f, pane.center.y - pane.size.y * 0.5f,
                                    pane.size.x, pane.size.y};
    // Pieces are placed by their centres and can overhang the pane, so the clip cuts them at its
    // border; it is lifted at the end to keep it from cutting what is drawn next.
    target.SetClip(&clip);
    target.FillRect(clip, background);
    const PaneDraw draw{view, target, rect->LocalRect(), UnitsPerWorld()};
    for (int c = 1; c < kColumns; ++c) {
        const float x = clip.x + clip.width * static_cast<float>(c) / kColumns;
        target.FillRect({x - 1, clip.y, 2, clip.height}, platform::Color{1, 1, 1, 0.6f});
    }
    DrawPiece(draw, startPadLook, {0, 0.5f}, {1, 1}, false);
    for (const Placement& p : plan_.pieces)
        DrawPiece(draw, looks[static_cast<std::size_t>(p.piece)], p.position, {1, 1}, p.edge == Edge::Right);
    const float s = plan_.finishLine.scale;
    DrawPiece(draw, finishLook, plan_.finishLine.position, {s, s}, false);
    target.SetClip(nullptr);
}
