// LevelPreview: the pane that draws the level the designer's controls stand for. Each frame it reads the
// controls, the profile and the seed; when any of them changed it plans the level again (preview_plan.h) and
// the next drawing shows it. The level is scaled to fit and scrolled by dragging inside the pane;
// the pane shows it in two columns, top to bottom and then on in the next column; each piece is drawn with
// its template's own picture. Controls that do not read as numbers keep the last
// level drawn, and the caption says why.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/levelgen/level_plan.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_graphic.h"
#include "tools/level_designer/level_creator.h"
#include "tools/level_designer/preview_plan.h"

// How one kind of piece is drawn: its template's sprite, tint and drawn size (world units).
struct PieceLook {
    platform::Sprite sprite;
    platform::Color color;
    platform::Vec2 size;
};

class LevelPreview : public platform::ComponentOf<LevelPreview>, public platform::UiGraphic {
public:
    platform::Ref<LevelCreator> creator;
    platform::Ref<platform::InputField> seedField;  // the seed of the level's draws, a whole number
    platform::Ref<platform::Label> caption;         // the steps and pieces drawn, or why nothing new is
    PreviewProfile profile = PreviewProfile::None;
    PieceSizes sizes;                            // as the game's templates measure
    std::array<PieceLook, kPieceCount> looks{};  // indexed by Piece
    PieceLook finishLook;
    PieceLook startPadLook;
    float halfWidth = 0;  // W of the game's view
    platform::Color background = platform::Color::Bytes(120, 190, 240);

    [[nodiscard]] const char* TypeName() const override { return "LevelPreview"; }
    void OnUpdate() override;
    void DumpFields(nlohmann::json& out) const override;

    // Plans again when the controls, the profile or the seed changed since the last plan.
    void Refresh();
    [[nodiscard]] const LevelPlan& Plan() const { return plan_; }
    // The tier and seed of the plan drawn (nothing before the first plan).
    [[nodiscard]] const std::optional<LevelTierDataSet>& PlannedTier() const { return tier_; }
    [[nodiscard]] std::uint64_t PlannedSeed() const { return seed_; }
    // The seed field read as a whole number.
    [[nodiscard]] std::optional<std::uint64_t> Seed() const;

    // World units scrolled down from the top of the level, within what the level's length allows.
    [[nodiscard]] float Scroll() const { return scroll_; }
    void SetScroll(float worldUnits);

    void DrawUi(const platform::CanvasView& view, platform::RenderTarget& target) const override;
    [[nodiscard]] bool BlocksPointer() const override { return true; }

private:
    [[nodiscard]] float UnitsPerWorld() const;  // canvas units per world unit
    [[nodiscard]] float ColumnWidth() const;    // world units across one column of the pane
    [[nodiscard]] float ScrollLimit() const;
    void FollowDrag();
    void Say(const std::string& text);
    struct PaneDraw {
        const platform::CanvasView& view;
        platform::RenderTarget& target;
        platform::Bounds rect;  // the pane, local canvas units
        float unitsPerWorld;
    };
    // One picture centred on a world point, scaled; nothing when it lies outside the pane.
    void DrawPiece(const PaneDraw& pane, const PieceLook& look, platform::Vec2 center, platform::Vec2 scale,
                   bool flipX) const;

    std::optional<LevelTierDataSet> tier_;
    PreviewProfile plannedProfile_ = PreviewProfile::None;
    std::uint64_t seed_ = 0;
    LevelPlan plan_;
    float scroll_ = 0;
    bool dragging_ = false;
};
