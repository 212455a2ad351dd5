/*
 * Fills one screen in two layers: sprites placed in world units before an orthographic camera, and
 * a canvas of controls placed from its centre. Movement comes from components added to the
 * objects, while the controls report through callbacks that write into labels. Each callback holds
 * a Ref to its label and checks it before writing, so it does nothing once the label is gone.
 */
#include "content/scenes/showcase_scene.h"

#include <cmath>
#include <string>

#include "content/art/art.h"
#include "content/scenes/showcase_anim.h"
#include "content/scenes/showcase_behaviours.h"
#include "content/skins/skin_catalogue.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Scene;
using platform::Sprite;
using platform::Vec2;
using platform::Vec3;

// Scales x and y alike and leaves z at 1; the sky needs unequal factors and sets its own scale
// afterwards.
Object& SpriteObject(Scene& scene, const std::string& name, const char* sprite, Vec3 at, float scale = 1,
                     int order = 0) {
    Object& o = scene.CreateObject(name);
    o.SetPosition(at);
    o.SetLocalScale({scale, scale, 1});
    o.AddComponent<platform::SpriteRenderer>(Sprite(sprite), Color{}, order);
    return o;
}

void BuildWorld(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 0, -10});
    // This is half the view's height, so the view spans y from -5 to 5 and the positions below
    // have to stay within that.
    camera.AddComponent<platform::Camera>().orthographicSize = 5;

    // The sky covers the whole view: 16 × 256 pixels stretched over 5.625 × 10 units.
    Object& sky = SpriteObject(scene, "Sky", "sky_gradient", {0, 0}, 1, -100);
    // The divisors are the picture's unscaled size in units, 16 / 128 by 256 / 128, which gives
    // factors of 45 and 5.
    sky.SetLocalScale({5.625f / 0.125f, 10.0f / 2.0f, 1});
    // SpriteObject takes no colour, so the translucent white is written to the renderer it has
    // just added.
    SpriteObject(scene, "Cloud1", "cloud_1", {-1.6f, 3.0f}, 0.9f, -50)
        .GetComponent<platform::SpriteRenderer>()
        ->color = {1, 1, 1, 0.7f};
    SpriteObject(scene, "Cloud2", "cloud_2", {1.9f, -0.9f}, 0.8f, -50)
        .GetComponent<platform::SpriteRenderer>()
        ->color = {1, 1, 1, 0.6f};

    Object& balls = scene.CreateObject("Balls");
    const auto& skins = SkinCatalogue();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        // Spaced so that the catalogue's seven skins are centred: the first is at -2.4 and the
        // last at -2.4 + 0.8 × 6 = 2.4. Another skin would need a new start or spacing.
        const float x = -2.4f + 0.8f * static_cast<float>(i);
        const std::string name = skins[i].name;
        Object& ball = scene.CreateObject(name, &balls);
        ball.SetPosition({x, 3.7f});
        ball.SetLocalScale({1.3f, 1.3f, 1});
        // Cycles through the three faces to show each of them: "default" is plain, "red" is dead,
        // "blue" has won, and "green" is plain again. The sprite name is built from the skin's
        // name, so the two must agree.
        const char* suffix = i % 3 == 1 ? "_dead" : i % 3 == 2 ? "_win" : "";
        ball.AddComponent<platform::SpriteRenderer>(Sprite("ball_" + name + suffix));
    }

    const char* bricks[] = {"brick_standard", "brick_breakable", "brick_bomb",
                            "brick_hinge",    "brick_ghost",     "brick_moving"};
    // Two rows of three: i % 3 gives an x of -1.8, 0 or 1.8, and the first three go in the upper
    // row. Index 4 is the ghost brick, in the middle of the lower row, tilted to show a rotated
    // sprite.
    for (int i = 0; i < 6; ++i) {
        Object& b = SpriteObject(scene, bricks[i], bricks[i],
                                 {-1.8f + 1.8f * static_cast<float>(i % 3), i < 3 ? 2.6f : 2.0f});
        if (i == 4) b.SetLocalRotation(-8);
    }
    const char* pieces[] = {"spike", "power_fire", "star", "cannon", "cannon_ball", "explosion"};
    // Six pieces 0.88 apart run from -2.2 to 2.2, which centres the row.
    for (int i = 0; i < 6; ++i)
        SpriteObject(scene, pieces[i], pieces[i], {-2.2f + 0.88f * static_cast<float>(i), 1.2f});
    SpriteObject(scene, "FinishLine", "finish_line", {0, 0.35f});

    Object& orbiter = SpriteObject(scene, "Orbiter", "ball_blue", {-1.3f, -0.9f}, 1, 10);
    // The mover places the ball from its centre and radius, so the position given above only holds
    // until its first update.
    auto& mover = orbiter.AddComponent<OrbitMover>();
    mover.centre = {-1.3f, -0.9f};
    mover.radius = 0.75f;
    auto& trail = orbiter.AddComponent<platform::TrailRenderer>();
    trail.time = 0.6f;
    trail.startWidth = 0.4f;
    // Colour and alpha have separate keys: the colour runs from blue to violet while the alpha
    // falls from 0.9 to 0, so the trail fades out instead of ending in a hard edge.
    trail.colorGradient = platform::Gradient(
        {{Color::Bytes(120, 200, 255), 0}, {Color::Bytes(200, 120, 255), 1}}, {{0.9f, 0}, {0, 1}});
    trail.sortingOrder = 5;

    Object& burst = scene.CreateObject("Sparkles");
    burst.SetPosition({1.4f, -0.9f});
    auto& ps = burst.AddComponent<platform::ParticleSystem>();
    ps.duration = 1.2f;
    ps.rateOverTime = 12;
    // A burst of 40 at time 0 comes on top of the steady rate, which adds about 12 × 1.2 = 14 over
    // one duration.
    ps.bursts = {{0, 40}};
    // These pairs are ranges, which give the particles different lives, speeds, sizes and turns.
    ps.startLifetime = {0.6f, 1.2f};
    ps.startSpeed = {1.0f, 3.0f};
    ps.startSize = {0.08f, 0.22f};
    ps.startRotation = {0, 360};
    ps.angularVelocity = {-180, 180};
    ps.startColor = platform::ColorRange(Color::Bytes(255, 230, 90), Color::Bytes(255, 110, 160));
    ps.gravityModifier = 0.3f;
    ps.colorOverLifetime = platform::Gradient(Color{1, 1, 1, 1}, Color{1, 1, 1, 0});
    ps.endSize = 0.4f;
    ps.sprite = Sprite("particle_star");
    ps.sortingOrder = 20;

    // Order 30 is the highest among the world sprites, so the ball stays in view when it is
    // dragged over the star or the sparkles.
    Object& draggable = SpriteObject(scene, "Draggable", "ball_red", {0, -1.9f}, 1.8f, 30);
    draggable.AddComponent<DragToMove>();
}

// Both anchors and the pivot are at the middle, so a position is the offset from the parent's
// centre to the control's own centre.
platform::RectTransform& Rect(Object& o, Vec2 at, Vec2 size) {
    auto& r = o.AddComponent<platform::RectTransform>();
    r.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
    return r;
}

platform::Label& AddLabel(Scene& scene, Object& parent, const std::string& name, const std::string& text,
                          Vec2 at, Vec2 size, float fontSize) {
    Object& o = scene.CreateObject(name, &parent);
    Rect(o, at, size);
    return o.AddComponent<platform::Label>(text, fontSize, Color::Bytes(30, 36, 52));
}

void BuildInterface(Scene& scene) {
    Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();

    auto& title = AddLabel(scene, canvas, "Title", "Plummet showcase", {0, 870}, {1000, 110}, 64);
    title.bold = true;
    title.color = Color{1, 1, 1, 1};

    Object& band = scene.CreateObject("Band", &canvas);
    // A centre of -725 and a height of 470 cover y from -960 to -490, enough for the three rows of
    // controls at -560, -700 and -850.
    Rect(band, {0, -725}, {1080, 470});
    // The band is only a backdrop, so it takes no part in touch hits.
    band.AddComponent<platform::Image>(Sprite("ui_panel"), Color{1, 1, 1, 0.85f}).raycastTarget = false;

    Object& button = scene.CreateObject("ClickButton", &canvas);
    Rect(button, {-250, -560}, {440, 120});
    button.AddComponent<platform::Image>(Sprite("ui_button"), Color::Bytes(255, 200, 60));
    auto& clicks = button.AddComponent<platform::Button>();
    AddLabel(scene, button, "Text", "Click me", {0, 0}, {420, 110}, 52).bold = true;
    auto& count = AddLabel(scene, canvas, "ClickCount", "Clicks: 0", {250, -560}, {420, 110}, 52);
    // The count lives in the callback itself, which is why the lambda is mutable. It starts at 0
    // like the label's first text, and it rises only while the label exists.
    clicks.AddClickAction([counter = platform::Ref<platform::Label>(count), n = 0]() mutable {
        if (auto* label = counter.Get()) label->text = "Clicks: " + std::to_string(++n);
    });

    Object& slider = scene.CreateObject("VolumeSlider", &canvas);
    Rect(slider, {-130, -700}, {640, 36});
    auto& s = slider.AddComponent<platform::Slider>();
    s.minValue = 0;
    s.maxValue = 10;
    s.wholeNumbers = true;
    // The range is set first so that 4 lies within it. Setting it quietly runs no callback, so the
    // label below starts with a hand-written "Value: 4"; change the two together.
    s.SetValueWithoutNotify(4);
    s.trackSprite = Sprite("ui_bar");
    s.handleSprite = Sprite("ui_circle");
    auto& value = AddLabel(scene, canvas, "SliderValue", "Value: 4", {330, -700}, {320, 100}, 48);
    s.AddChangeAction([shown = platform::Ref<platform::Label>(value)](float v) {
        // The slider holds whole numbers, so the cast to int drops no fraction.
        if (auto* label = shown.Get()) label->text = "Value: " + std::to_string(static_cast<int>(v));
    });

    Object& field = scene.CreateObject("NumberField", &canvas);
    Rect(field, {-250, -850}, {440, 110});
    field.AddComponent<platform::Image>(Sprite("ui_field"));
    auto& input = field.AddComponent<platform::InputField>();
    input.contentType = platform::InputField::ContentType::IntegerNumber;
    input.placeholder = "Type a number";
    auto& echo = AddLabel(scene, canvas, "FieldEcho", "Typed: ", {250, -850}, {420, 110}, 48);
    echo.italic = true;
    // The field's text is shown as it comes; when it is cleared the label returns to its opening
    // "Typed: ".
    input.AddChangeAction([shown = platform::Ref<platform::Label>(echo)](const std::string& text) {
        if (auto* label = shown.Get()) label->text = "Typed: " + text;
    });
}

}  // namespace

void BuildShowcaseScene(Scene& scene) {
    BuildWorld(scene);
    AddShowcaseAnimation(scene);
    // AddShowcaseAnimation returns nothing, so the star is found by name. Moving the root is
    // enough, because its body and glow are children.
    if (Object* star = scene.Find("AnimatedStar")) star->SetPosition({1.7f, -1.9f});
    BuildInterface(scene);
}

void RegisterShowcaseScene() {
    // Registered here too, so that this scene can be used without the rest of the content.
    RegisterArt();
    platform::SceneRegistry::Register("Showcase", BuildShowcaseScene);
}

}  // namespace content
