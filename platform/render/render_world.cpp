/*
 * Keeps one scene's lists of drawables, cameras, particle systems and trails, and turns them into
 * a frame. Components are added and removed one by one; LateFrame advances the effects, and
 * DrawWorld picks the camera, fills its viewport and draws the sorted drawables through it. The
 * lists hold plain pointers and own nothing, so a component must be removed before it dies, unless
 * SceneEnding has already emptied them.
 */
#include "platform/render/render_world.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/reserve_more.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_target.h"
#include "platform/render/trail_renderer.h"
#include "platform/render/world_view.h"

namespace platform {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

}  // namespace

RenderWorld::RenderWorld(Scene& /*scene*/) {}

void RenderWorld::Add(Drawable& drawable) {
    // The slot doubles as the mark of being listed, so a second Add returns at once without a
    // search.
    if (drawable.slot_ != Drawable::kNotDrawn) return;
    drawable.slot_ = drawables_.size();
    drawables_.push_back(&drawable);
}
void RenderWorld::AddCamera(Camera& camera) {
    AddOnce(cameras_, camera);
}
void RenderWorld::AddParticles(ParticleSystem& particles) {
    AddOnce(particles_, particles);
}
void RenderWorld::AddTrail(TrailRenderer& trail) {
    AddOnce(trails_, trail);
}

// The drawing order is sorted afresh each frame, so the last drawable may fill the gap.
void RenderWorld::Remove(Drawable& drawable) {
    // Once the scene is ending the list is empty while slots still hold their old numbers; going
    // on would call back() on an empty vector.
    if (ending_ || drawable.slot_ == Drawable::kNotDrawn) return;
    // With five drawables, removing slot 1 moves the one from slot 4 there and cuts the list to
    // four. The removed drawable may itself be the last, so its slot is cleared only after
    // last->slot_ is written.
    Drawable* last = drawables_.back();
    drawables_[drawable.slot_] = last;
    last->slot_ = drawable.slot_;
    drawables_.pop_back();
    drawable.slot_ = Drawable::kNotDrawn;
}
void RenderWorld::RemoveCamera(Camera& camera) {
    if (!ending_) std::erase(cameras_, &camera);
}
void RenderWorld::RemoveParticles(ParticleSystem& particles) {
    if (!ending_) std::erase(particles_, &particles);
}
void RenderWorld::RemoveTrail(TrailRenderer& trail) {
    if (!ending_) std::erase(trails_, &trail);
}

Camera* RenderWorld::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->GetObject().CompareTag("MainCamera")) return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

std::vector<const Drawable*> RenderWorld::InDrawingOrder() const {
    // Each drawable's key is read once, not at every comparison: an object's depth goes up its parents.
    struct Key {
        int order;
        float z;
        std::uint64_t serial;
        const Drawable* drawable;
    };
    std::vector<Key> keys;
    keys.reserve(drawables_.size());
    for (const Drawable* d : drawables_) {
        const Object& o = d->DrawnObject();
        keys.push_back({d->SortingOrder(), o.Position().z, o.Serial(), d});
    }
    // Orders 0, 0 and 1 with depths 5, 2 and 9 draw in just that sequence: depth counts only
    // within one sorting order. std::sort may shuffle equal keys, so the serial settles ties
    // between objects.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
    std::vector<const Drawable*> order;
    order.reserve(keys.size());
    for (const Key& k : keys) order.push_back(k.drawable);
    return order;
}

void RenderWorld::LateFrame(float dt) {
    // Copies: a system may stop or enable others while it runs.
    particlesNow_.assign(particles_.begin(), particles_.end());
    for (ParticleSystem* p : particlesNow_) p->Simulate(dt);
    trailsNow_.assign(trails_.begin(), trails_.end());
    for (TrailRenderer* t : trailsNow_) t->Record();
}

void RenderWorld::Reserve(std::size_t components) {
    ReserveMore(drawables_, components);
}

void RenderWorld::SceneEnding() {
    ending_ = true;
    drawables_.clear();
    cameras_.clear();
    particles_.clear();
    trails_.clear();
}

void DrawWorld(Scene& scene, RenderTarget& target) {
    auto* world = scene.FindSystem<RenderWorld>();
    Camera* camera = world ? world->MainCamera() : nullptr;
    if (!camera) return;
    const WorldView view = WorldView::Of(*camera, target.PixelScale());
    target.SetClip(&view.viewport);
    target.FillRect(view.viewport, camera->backgroundColor);
    for (const Drawable* d : world->InDrawingOrder()) d->Draw(view, target);
    // Lifts the clip so that later drawing on this target is not held to the viewport.
    target.SetClip(nullptr);
}

}  // namespace platform
