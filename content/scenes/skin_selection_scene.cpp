/*
 * Builds the skin shop: a SkinSelector and the objects it works on. The selector is added first
 * and its fields are then filled one by one, with the skins, slot templates, grid, tutorial,
 * effects and header controls. The canvas and camera come from BuildScreenCanvas, so the sky, the
 * grid and the header can only follow it. The sky is scaled once, from the camera's size at build
 * time.
 */
#include "content/scenes/skin_selection_scene.h"

#include "content/prefabs/scenery.h"
#include "content/skins/skin_table.h"
#include "content/sound/sounds.h"
#include "content/ui/pause_screen.h"
#include "content/ui/purchase_burst.h"
#include "content/ui/screen_frame.h"
#include "content/ui/skin_slots.h"
#include "content/ui/star_counter.h"
#include "content/ui/ui_kit.h"
#include "game/common/scene_names.h"
#include "game/frontend/skin_selector.h"
#include "game/scenery/cloud_move.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace content {
namespace {

using platform::Object;

constexpr int kSkyOrder = -100;  // behind the clouds

// The list under the header, down to the bottom of the screen; the slots hang from its top edge.
Object& BuildGrid(platform::Scene& scene, Object& canvas) {
    // Canvas heights count from the middle of the screen, with the bottom at -960. Were the
    // header's bottom at 700, the list would be 1660 high and centred at 700 - 830 = -130,
    // reaching down to exactly -960.
    const float height = kHeaderBottom + 960;
    Object& viewport = ui::Rect(scene, "Viewport", canvas, {0, kHeaderBottom - height / 2}, {1080, height});
    Object& content = scene.CreateObject("Content", &viewport);
    // Stretched along the viewport's top edge with its origin at the top left. It has no height
    // yet, as no slots exist here.
    content.AddComponent<platform::RectTransform>().Place({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    viewport.AddComponent<platform::ScrollRect>().content = &content;
    return content;
}

// Dims the shop and points at the slot to buy; "Arrow" is placed by the shop.
Object& BuildTutorial(platform::Scene& scene, Object& canvas) {
    Object& tutorial = ui::FullRect(scene, "Tutorial", canvas);
    // No picture, only a dark blue at 55% opacity, so the shop stays visible beneath it.
    tutorial.AddComponent<platform::Image>(platform::Sprite(), platform::Color{0.05f, 0.08f, 0.2f, 0.55f});
    // Below the grid's last row, clear of the slots.
    ui::Text(scene, "Text", tutorial, {0, -870}, {1000, 150}, "Tap the red ball to buy it!", 50, true);
    ui::Picture(scene, "Arrow", tutorial, {0, 0}, {150, 150}, "ui_arrow");
    // Hidden from the start; the selector holds the pointer with which to show it.
    tutorial.SetActive(false);
    return tutorial;
}

// Behind the shop: the game's sky gradient stretched over the still view, and CloudMove's drifting clouds.
void BuildSky(platform::Scene& scene, platform::Camera& camera) {
    // A child of the camera, so it stays in the view wherever the camera is, ten units in front of
    // it.
    Object& sky = scene.CreateObject("Sky", &camera.GetObject());
    sky.SetLocalPosition({0, 0, 10});
    auto& picture = sky.AddComponent<platform::SpriteRenderer>(platform::Sprite("sky_gradient"),
                                                               platform::Color{}, kSkyOrder);
    // Measured before any scaling. A picture 0.125 × 2 units has halves 0.0625 and 1; a view with
    // halves 2.8125 and 5 then needs a scale of 45 by 5.
    const platform::Vec2 half = picture.Bounds().Size() * 0.5f;
    // A picture without size would mean dividing by zero, so the scale is then left as it was.
    if (half.x > 0 && half.y > 0)
        sky.SetLocalScale({camera.HalfWidth() / half.x, camera.orthographicSize / half.y, 1});
    auto& clouds = camera.GetObject().AddComponent<CloudMove>();
    clouds.cloud = &MakeCloudTemplate(scene);
    clouds.cloudTypes = CloudPictures();
}

}  // namespace

void BuildSkinSelectionScene(platform::Scene& scene) {
    Object& shop = scene.CreateObject("SkinSelection");
    auto& selector = shop.AddComponent<SkinSelector>();
    selector.skins = BuildSkins(scene);
    // The three slot looks are made together and handed over as pointers; the selector chooses
    // among them by a skin's state.
    const SkinSlotTemplates slots = MakeSkinSlotTemplates(scene);
    selector.lockedSkinSlot = slots.locked;
    selector.unlockedSkinSlot = slots.unlocked;
    selector.selectedSkinSlot = slots.selected;

    const ScreenCanvas screen = BuildScreenCanvas(scene);
    BuildSky(scene, *screen.camera);
    Object& canvas = *screen.canvas;
    selector.content = &BuildGrid(scene, canvas);
    selector.tutorial = &BuildTutorial(scene, canvas);
    selector.purchaseBurst = &MakePurchaseBurstTemplate(scene);
    selector.wearSound =
        &scene.CreateObject("WearSound", &shop).AddComponent<platform::AudioSource>(sound::kWear);
    platform::Button& back = BuildScreenHeader(scene, canvas, "Skins", true);
    selector.backButton = &back;
    // The counter joins the back button's parent, so it sits in the header with it and does not
    // scroll with the grid. The button must have a parent, as the pointer is followed unchecked.
    selector.stars = &BuildStarCounter(scene, *back.GetObject().Parent(), {400, 30});
    BuildPauseScreen(scene, canvas, nullptr);
}

void RegisterSkinSelectionScene() {
    platform::SceneRegistry::Register(scene_names::kSkinSelection, BuildSkinSelectionScene);
}

}  // namespace content
