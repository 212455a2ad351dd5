/*
 * Composes a still picture from four sprites in front of an orthographic camera; no behaviour
 * moves them. SpriteObject places and scales each one, and the draw order decides what covers
 * what: sky, cloud, brick, then ball.
 */
#include "content/scenes/icon_scene.h"

#include "content/art/art.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using platform::Object;
using platform::Scene;
using platform::Vec3;

Object& SpriteObject(Scene& scene, const char* name, const char* sprite, Vec3 at, Vec3 scale, int order) {
    Object& o = scene.CreateObject(name);
    o.SetPosition(at);
    o.SetLocalScale(scale);
    o.AddComponent<platform::SpriteRenderer>(platform::Sprite(sprite), platform::Color{}, order);
    return o;
}

}  // namespace

void BuildIconScene(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 0, -10});
    // Half the view's height, which the sky's scale counts on: 10 / 2 = 5 down and 5.625 / 0.125 =
    // 45 across. Change one and the other must follow.
    camera.AddComponent<platform::Camera>().orthographicSize = 5;
    // The sky covers the whole view: 16 × 256 pixels stretched over 5.625 × 10 units.
    SpriteObject(scene, "Sky", "sky_gradient", {0, 0}, {5.625f / 0.125f, 10.0f / 2.0f, 1}, -100);
    // SpriteObject gives the default colour, so the cloud's transparency is set afterwards.
    SpriteObject(scene, "Cloud", "cloud_1", {1.2f, 1.7f}, {1.1f, 1.1f, 1}, -50)
        .GetComponent<platform::SpriteRenderer>()
        ->color = {1, 1, 1, 0.7f};
    SpriteObject(scene, "Brick", "brick_standard", {0, -1.3f}, {2.4f, 2.4f, 1}, 0);
    SpriteObject(scene, "Ball", "ball_red", {0, 0.35f}, {3.8f, 3.8f, 1}, 10);
}

void RegisterIconScene() {
    RegisterArt();
    platform::SceneRegistry::Register("Icon", BuildIconScene);
}

}  // namespace content
