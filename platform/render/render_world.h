// RenderWorld: the drawing state of one scene — its cameras, everything that draws in the world (sprites,
// particle effects, trails) and the per-frame work of effects. Components register while enabled, so the
// lists hold only what is in play and active. After the timed tasks of each frame, LateFrame moves the
// particles and records the trails; drawing then walks the drawables in order: sorting order, then farther
// first (larger z), then creation order.
#pragma once

#include <cstddef>
#include <random>
#include <vector>

#include "platform/core/scene.h"

namespace platform {

class Camera;
class ParticleSystem;
class RenderTarget;
class TrailRenderer;
struct WorldView;

// Something that draws itself in the world.
class Drawable {
public:
    Drawable() = default;
    // A copy is not drawn until it is added itself.
    Drawable(const Drawable&) {}
    Drawable& operator=(const Drawable&) = delete;
    virtual ~Drawable() = default;
    [[nodiscard]] virtual int SortingOrder() const = 0;
    // The object whose depth and creation order break ties of the sorting order.
    [[nodiscard]] virtual const Object& DrawnObject() const = 0;
    virtual void Draw(const WorldView& view, RenderTarget& target) const = 0;

private:
    friend class RenderWorld;
    static constexpr std::size_t kNotDrawn = static_cast<std::size_t>(-1);
    std::size_t slot_ = kNotDrawn;  // its place in the render world's list
};

class RenderWorld : public SceneSystem {
public:
    explicit RenderWorld(Scene& scene);

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddParticles(ParticleSystem& particles);
    void RemoveParticles(ParticleSystem& particles);
    void AddTrail(TrailRenderer& trail);
    void RemoveTrail(TrailRenderer& trail);

    // The enabled camera tagged "MainCamera", else the first enabled camera; nullptr without one.
    [[nodiscard]] Camera* MainCamera() const;
    // The drawables in drawing order.
    [[nodiscard]] std::vector<const Drawable*> InDrawingOrder() const;
    [[nodiscard]] std::size_t DrawableCount() const { return drawables_.size(); }

    // Effects draw their randomness from here, not from the game's shared generator, so that the game's own
    // draws stay the same whatever effects are on the screen.
    [[nodiscard]] std::minstd_rand& EffectRandom() { return random_; }

    void LateFrame(float dt) override;
    void SceneEnding() override;
    void Reserve(std::size_t components) override;

private:
    // Each drawable knows its place here, so a level adds and removes thousands at no search.
    std::vector<Drawable*> drawables_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particles_;
    std::vector<TrailRenderer*> trails_;
    // This frame's copies of the two lists, kept so that a frame allocates nothing.
    std::vector<ParticleSystem*> particlesNow_;
    std::vector<TrailRenderer*> trailsNow_;
    std::minstd_rand random_{20240601u};
    bool ending_ = false;  // the scene is unloading: removals are moot
};

// Draws the scene's world through its main camera: the camera's background over the letterboxed picture area,
// then every drawable. Without a main camera the area is left black.
void DrawWorld(Scene& scene, RenderTarget& target);

}  // namespace platform
