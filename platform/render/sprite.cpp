/*
 * Stores registered pictures in one program-wide registry and hands out Sprite values that point
 * into it. A picture given as a drawing function gets its pixels in the first Pixels call, made
 * either by a caller or by the backlog job queued at registration. Both ways of registering end in
 * Keep, which files the asset under its name for Find.
 */
#include "platform/render/sprite.h"

#include <cassert>
#include <map>
#include <memory>

#include "platform/core/backlog.h"
#include "platform/core/log.h"

namespace platform {
namespace {

struct Registry {
    // The unique_ptr keeps an asset at one address while the vector grows, which the raw pointers
    // in byName and in sprites rely on.
    std::vector<std::unique_ptr<SpriteAsset>> assets;  // every asset ever registered: sprites never dangle
    std::map<std::string, const SpriteAsset*, std::less<>> byName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The backlog's job for a picture: nothing once it is drawn; else a slice, queued again while more are
// left; then the drawing, which finishes what the slices began.
struct SpareTimeDrawing {
    const SpriteAsset* asset;
    std::function<bool()> slice;

    void operator()() const {
        if (asset->Drawn()) return;
        // A true result means more is left, so a copy of the job goes back into the backlog;
        // false, or no slice at all, falls through to Pixels.
        if (slice && slice()) {
            backlog::Add(*this);
            return;
        }
        static_cast<void>(asset->Pixels());
    }
};

}  // namespace

SpriteAsset::SpriteAsset(std::string name, int width, int height, float pixelsPerUnit, std::uint32_t id,
                         std::function<Bitmap()> draw)
    : name(std::move(name)),
      width(width),
      height(height),
      pixelsPerUnit(pixelsPerUnit),
      id(id),
      draw_(std::move(draw)) {
    assert(width > 0 && height > 0 && pixelsPerUnit > 0 && draw_);
}

// The width and height fields are declared before pixels_, so they are read from the parameter
// before it is moved from. Reordering the fields would break that.
SpriteAsset::SpriteAsset(std::string name, Bitmap pixels, float pixelsPerUnit, std::uint32_t id)
    : name(std::move(name)),
      width(pixels.Width()),
      height(pixels.Height()),
      pixelsPerUnit(pixelsPerUnit),
      id(id),
      pixels_(std::move(pixels)),
      drawn_(true) {
    assert(!pixels_.Empty() && pixelsPerUnit > 0);
}

const Bitmap& SpriteAsset::Pixels() const {
    // Empty means never drawn or let go since, so draw_ may run more than once and must give the
    // same size each time. drawn_ stays true after a release, which stops the backlog job from
    // drawing the picture again.
    if (pixels_.Empty() && draw_) {
        pixels_ = draw_();
        drawn_ = true;
        assert(pixels_.Width() == width && pixels_.Height() == height);
    }
    return pixels_;
}

void SpriteAsset::ReleasePixels() const {
    // Pixels given as they are have no draw_ to bring them back, so they stay. A reference got
    // from Pixels earlier sees the bitmap emptied.
    if (draw_) pixels_ = Bitmap();
}

Sprite::Sprite(std::string_view name) : asset_(SpriteRegistry::Find(name).Asset()) {
    if (!asset_) LogWarning("RENDER: no sprite named \"" + std::string(name) + "\"");
}

std::string_view Sprite::Name() const {
    return asset_ ? std::string_view(asset_->name) : std::string_view();
}

Vec2 Sprite::Size() const {
    if (!asset_) return {};
    return {static_cast<float>(asset_->width) / asset_->pixelsPerUnit,
            static_cast<float>(asset_->height) / asset_->pixelsPerUnit};
}

Sprite SpriteRegistry::Register(std::string name, Bitmap pixels, float pixelsPerUnit) {
    Registry& r = TheRegistry();
    // Assets are never removed, so the count plus one is a fresh id: the first asset gets 1, the
    // next 2.
    return Keep(std::make_unique<SpriteAsset>(std::move(name), std::move(pixels), pixelsPerUnit,
                                              static_cast<std::uint32_t>(r.assets.size() + 1)));
}

Sprite SpriteRegistry::Register(std::string name, int width, int height, float pixelsPerUnit,
                                std::function<Bitmap()> draw, std::function<bool()> slice) {
    Registry& r = TheRegistry();
    const Sprite sprite =
        Keep(std::make_unique<SpriteAsset>(std::move(name), width, height, pixelsPerUnit,
                                           static_cast<std::uint32_t>(r.assets.size() + 1), std::move(draw)));
    backlog::Add(SpareTimeDrawing{sprite.Asset(), std::move(slice)});
    return sprite;
}

Sprite SpriteRegistry::Keep(std::unique_ptr<SpriteAsset> asset) {
    Registry& r = TheRegistry();
    const SpriteAsset* raw = asset.get();
    r.assets.push_back(std::move(asset));
    // Replaces an earlier entry of the same name; the older asset stays in the list for sprites
    // that still point to it.
    r.byName[raw->name] = raw;
    return Sprite(raw);
}

Sprite SpriteRegistry::Find(std::string_view name) {
    const Registry& r = TheRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? Sprite() : Sprite(it->second);
}

bool SpriteRegistry::Contains(std::string_view name) {
    return TheRegistry().byName.contains(name);
}

std::vector<std::string> SpriteRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, asset] : TheRegistry().byName) names.push_back(name);
    return names;
}

Sprite SpriteRegistry::White() {
    // Four pixels at 4 per unit make a square of one world unit. The static keeps the asset
    // itself, so registering "white" again changes what Find gives, not this.
    static const Sprite white = [] {
        Bitmap b(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) b.Set(x, y, {255, 255, 255, 255});
        return Register("white", std::move(b), 4);
    }();
    return white;
}

}  // namespace platform
