#include "game/scenery/cloud_field.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace cloud_field {

platform::Object& Place(platform::Scene& scene, const platform::Object& cloud, platform::Vec2 at,
                        float factor, const std::vector<platform::Sprite>& pictures, float slowest,
                        float fastest) {
    platform::Object& copy = scene.Instantiate(cloud, platform::Vec3{at, 0});
    // Slower clouds are smaller: they read as farther away.
    copy.SetLocalScale(copy.LocalScale() * factor);
    if (auto* sprite = copy.GetComponent<platform::SpriteRenderer>()) {
        if (!pictures.empty())
            sprite->sprite = pictures[static_cast<std::size_t>(
                platform::Random::Range(0, static_cast<int>(pictures.size())))];
        sprite->color = {1, 1, 1, 0.5f};
    }
    if (auto* body = copy.GetComponent<platform::Rigidbody>())
        body->SetVelocity({platform::Random::Range(slowest, fastest), 0});
    return copy;
}

float WrappedX(float x, float reach) {
    return x > reach ? -reach : x;
}

float DriftedX(float x, float distance, float reach) {
    const float to = x + distance;
    if (to <= reach || reach <= 0) return WrappedX(to, reach);
    // Each lap of the view is 2 × reach long; a whole number of laps past reach is reach itself, not yet out.
    const float into = std::fmod(to - reach, 2 * reach);
    return into == 0 ? reach : -reach + into;
}

void Wrap(platform::Object& cloud, float reach) {
    const platform::Vec3 p = cloud.Position();
    const float x = WrappedX(p.x, reach);
    if (x != p.x) cloud.SetPosition({x, p.y, p.z});
}

}  // namespace cloud_field
