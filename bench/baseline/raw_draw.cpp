/*
 * Paints the copied play with SDL calls and runs its particles. Draw walks drawing_ in order and
 * sends each entry to the routine for its kind, with the moving ones placed from their Box2D
 * bodies. Burst adds particles to an effect, MoveParticles ages them by one fixed frame, and
 * DrawParticles paints those left. The ribbon and the particles share vertices_ and indices_ as
 * scratch space, so each clears them first. Draw sets drawRoll_ before anything else is placed,
 * since the sprites turn by it.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "baseline/raw_play.h"

namespace bench {

// A burst of the recipe's count at a point; vy sets the shards' velocity over their life as Breakable
// does.
void RawPlay::Burst(RawEffect& e, Vec2 at, float vy) {
    const ParticleRecipe& r = e.recipe;
    // A vy of 2 spreads the sideways speed over -4 to 4 and sets the upward extra to 3; a vy of 0
    // means the recipe's own ranges.
    const platform::FloatRange extraX = vy != 0 ? platform::FloatRange{-2 * vy, 2 * vy} : r.extraX;
    // Picked once, so the whole burst shares it, while the sideways extra is picked anew for each
    // particle.
    const float extraY = vy != 0 ? 1.5f * vy : Pick(random_, r.extraY);
    for (int i = 0; i < r.count; ++i) {
        // The spread is centred on the angle: angle 90 with spread 60 gives 60 to 120 degrees.
        const float degrees = r.angle + (Pick(random_, {0, 1}) - 0.5f) * r.spread;
        const float speed = Pick(random_, r.speed);
        const float radians = degrees * 3.14159265f / 180;
        const Vec2 dir{std::cos(radians), std::sin(radians)};
        // One number for all four channels keeps the colour on the line between the two ends.
        const float t = Pick(random_, {0, 1});
        const SDL_Color c{Uint8(r.colorA.r + (r.colorB.r - r.colorA.r) * t),
                          Uint8(r.colorA.g + (r.colorB.g - r.colorA.g) * t),
                          Uint8(r.colorA.b + (r.colorB.b - r.colorA.b) * t),
                          Uint8(r.colorA.a + (r.colorB.a - r.colorA.a) * t)};
        e.particles.push_back({at + dir * (r.radius * Pick(random_, {0, 1})),
                               dir * speed + Vec2{Pick(random_, extraX), extraY}, 0,
                               Pick(random_, r.lifetime), Pick(random_, r.size), c});
    }
}

void RawPlay::MoveParticles(RawEffect& e) {
    for (RawParticle& p : e.particles) {
        // Gravity changes the velocity before the position uses it, so a particle already falls in
        // its first frame.
        p.velocity.y -= e.recipe.gravity * kFrame;
        p.position = p.position + p.velocity * kFrame;
        p.age += kFrame;
    }
    // Once moved, a particle still in the list is younger than its lifetime, which keeps the age
    // ratio in DrawParticles below 1.
    std::erase_if(e.particles, [](const RawParticle& p) { return p.age >= p.lifetime; });
}

void RawPlay::DrawSprite(const RawDrawn& s, Vec2 world, float rotation, Vec2 scale) {
    // Pixels per world unit, as the view is twice cameraSize_ high: 1000 pixels at size 5 give
    // 100.
    const float k = kHeight / (2 * cameraSize_);
    const Vec2 centre = ToPixels(world);
    const float w = s.size.x * scale.x * k, h = s.size.y * scale.y * k;
    // Half of width plus height is never less than half the diagonal, so the test holds at any
    // rotation: 30 by 40 gives 35, against a true reach of 25.
    const float reach = 0.5f * (w + h);
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > kWidth ||
        centre.y - reach > kHeight)
        return;
    // Blend mode and alpha belong to the texture, which several entries may share, so both are set
    // at every draw. Blending is skipped only for opaque pixels at full alpha.
    SDL_SetTextureBlendMode(s.texture,
                            s.opaque && s.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(s.texture, s.tint.a);
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    // SDL turns clockwise and the world's angles run the other way, hence the minus: a sprite at
    // 30 degrees with no roll is passed as -30.
    SDL_RenderCopyExF(renderer_, s.texture, nullptr, &dst, drawRoll_ - rotation, nullptr, s.flip);
    ++spritesDrawn_;
}

void RawPlay::DrawSky(const RawDrawn& sky) {
    const float k = kHeight / (2 * cameraSize_);
    // Hung on the camera, it turns with it: unturned in the view.
    const float roll = std::exchange(drawRoll_, 0.0f);
    const Vec2 centre = ToPixels(sky.position + Vec2{0, cameraY_});
    drawRoll_ = roll;
    const float w = sky.size.x * k, h = sky.size.y * k;
    // Where SDL puts it: it truncates.
    const SDL_Rect at{static_cast<int>(centre.x - w / 2), static_cast<int>(centre.y - h / 2),
                      static_cast<int>(w), static_cast<int>(h)};
    // The rows depend on the height alone, so the costly read back from the renderer happens only
    // when that changes.
    if (skyRows_.size() != static_cast<std::size_t>(at.h)) StretchSky(sky, at.h);
    const SDL_Rect view{0, 0, kWidth, kHeight};
    SDL_Rect shown;
    if (skyRows_.empty() || !SDL_IntersectRect(&at, &view, &shown)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Neighbouring rows of one colour are filled as one band: rows A, A, A, B take two fills, 3
    // pixels and 1 pixel high.
    for (int y = shown.y, end = shown.y + shown.h; y < end;) {
        // Rows count from the sky's own top: with at.y at -20, the view's first line uses row 20.
        const Uint32 c = skyRows_[static_cast<std::size_t>(y - at.y)];
        int next = y + 1;
        while (next < end && skyRows_[static_cast<std::size_t>(next - at.y)] == c) ++next;
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
                               static_cast<Uint8>(c), 255);
        const SDL_Rect band{shown.x, y, shown.w, next - y};
        SDL_RenderFillRect(renderer_, &band);
        y = next;
    }
    ++spritesDrawn_;
}

// Lets SDL scale the sky to the wanted height in an off-screen target and keeps one pixel of each
// row. This stands for the whole sky only while its colour does not change from left to right.
void RawPlay::StretchSky(const RawDrawn& sky, int height) {
    int width = 0;
    SDL_QueryTexture(sky.texture, nullptr, nullptr, &width, nullptr);
    SDL_Texture* strip =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    skyRows_.assign(static_cast<std::size_t>(height), 0);
    SDL_SetRenderTarget(renderer_, strip);
    SDL_SetTextureBlendMode(sky.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, sky.texture, nullptr, nullptr);
    const SDL_Rect column{0, 0, 1, height};
    // The pitch of 4 bytes fits one 32-bit pixel per row. The read must come while the strip is
    // still the render target.
    SDL_RenderReadPixels(renderer_, &column, SDL_PIXELFORMAT_ARGB8888, skyRows_.data(), 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(strip);
}

void RawPlay::DrawRibbon() {
    const float k = kHeight / (2 * cameraSize_);
    vertices_.clear();
    indices_.clear();
    // A copy, so that the ball's present position can end the ribbon without joining the stored
    // points.
    auto points = ribbonPoints_;
    points.emplace_back(BallPosition(), time_);
    for (std::size_t i = 0; i < points.size() && points.size() >= 2; ++i) {
        // The direction runs from the previous point to the next; at either end the point itself
        // stands in for the missing neighbour.
        const Vec2 before = ToPixels(points[i > 0 ? i - 1 : i].first);
        const Vec2 after = ToPixels(points[i + 1 < points.size() ? i + 1 : i].first);
        Vec2 along = after - before;
        const float length = along.Length();
        // Points that fall together have no direction, so a fixed one avoids a division by zero.
        along = length > 0 ? along * (1 / length) : Vec2{1, 0};
        // 0 for a fresh point and 1 for one at the end of its time: 0.2 seconds old out of 0.5
        // gives 0.4.
        const float t = std::clamp((time_ - points[i].second) / ribbon_.time, 0.0f, 1.0f);
        const float half = 0.5f * (ribbon_.startWidth + (ribbon_.endWidth - ribbon_.startWidth) * t) * k;
        const Vec2 side = Vec2{-along.y, along.x} * half;
        const Vec2 centre = ToPixels(points[i].first);
        const SDL_Color c = SliceAt(ribbon_.colors, t);
        vertices_.push_back({{centre.x + side.x, centre.y + side.y}, c, {0, 0}});
        vertices_.push_back({{centre.x - side.x, centre.y - side.y}, c, {0, 1}});
        if (i == 0) continue;
        // The first vertex of the previous pair. At the second point four vertices exist, so b is
        // 0 and the triangles are 0, 1, 2 and 1, 3, 2.
        const int b = static_cast<int>(vertices_.size()) - 4;
        indices_.insert(indices_.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
    }
    if (indices_.empty()) return;
    // The ribbon fades out: blended, as the engine's trail is.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void RawPlay::DrawParticles(const RawEffect& e) {
    if (e.particles.empty()) return;
    const float k = kHeight / (2 * cameraSize_);
    vertices_.clear();
    indices_.clear();
    for (const RawParticle& p : e.particles) {
        const float t = p.age / p.lifetime;
        const SDL_Color f = SliceAt(e.recipe.fade, t);
        const SDL_Color c{Uint8(f.r * p.color.r / 255), Uint8(f.g * p.color.g / 255),
                          Uint8(f.b * p.color.b / 255), Uint8(f.a * p.color.a / 255)};
        // endSize is a factor on the starting size: at 0.5, a particle halfway through its life is
        // drawn at 0.75.
        const float half = 0.5f * p.size * (1 + (e.recipe.endSize - 1) * t) * k;
        const Vec2 o = ToPixels(p.position);
        const int b = static_cast<int>(vertices_.size());
        vertices_.push_back({{o.x - half, o.y - half}, c, {0, 0}});
        vertices_.push_back({{o.x + half, o.y - half}, c, {1, 0}});
        vertices_.push_back({{o.x + half, o.y + half}, c, {1, 1}});
        vertices_.push_back({{o.x - half, o.y + half}, c, {0, 1}});
        indices_.insert(indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    SDL_RenderGeometry(renderer_, e.recipe.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

// Each blast's flash and fireball, growing and fading as the blast's animation has them, then the
// particles of every live effect.
void RawPlay::DrawLiveEffects() {
    for (const b2Body* shot : shots_)
        DrawSprite(shotSprite_, {shot->GetPosition().x, shot->GetPosition().y}, 0);
    for (const RawBlast& b : blasts_) {
        const float grow = std::min(b.age / kFlareSeconds, 1.0f);
        const float fade = std::clamp(1 - b.age / kFadeSeconds, 0.0f, 1.0f);
        // Copies, so one blast's fade does not touch the sprites that the other blasts use.
        RawDrawn flash = flash_, fireball = fireball_;
        flash.tint.a = Uint8(255 * fade);
        fireball.tint.a = Uint8(255 * fade);
        // The flash grows from 0.6 to 4.2 times its size, and the fireball from 0.3 to 1.7.
        DrawSprite(flash, b.at, 0, Vec2{1, 1} * (0.6f + 3.6f * grow));
        DrawSprite(fireball, b.at, 0, Vec2{1, 1} * (0.3f + 1.4f * grow));
    }
    for (const auto& [system, effect] : effects_) DrawParticles(*effect);
}

void RawPlay::Draw() {
    SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
    SDL_RenderClear(renderer_);
    drawRoll_ = roll_;
    for (const RawDrawn& d : drawing_) {
        if (d.hidden) continue;
        switch (d.kind) {
            case RawDrawn::Kind::Sprite:
                // A sprite with a body follows it, its angle turned from radians to degrees; one
                // without stays where it was copied.
                if (d.body)
                    DrawSprite(d, {d.body->GetPosition().x, d.body->GetPosition().y},
                               d.body->GetAngle() * 180 / 3.14159265f);
                else
                    DrawSprite(d, d.position, d.rotation);
                break;
            case RawDrawn::Kind::Ball:
                DrawSprite(d, BallPosition(), ballRotation_);
                break;
            case RawDrawn::Kind::Sky:
                DrawSky(d);
                break;
            case RawDrawn::Kind::Cloud:
                DrawSprite(d, {d.body->GetPosition().x, d.body->GetPosition().y}, 0);
                break;
            case RawDrawn::Kind::Ribbon:
                DrawRibbon();
                break;
            case RawDrawn::Kind::Splash:
                DrawParticles(splash_);
                // The splash's entry also fixes where shots, blasts and shards are painted among
                // the other entries.
                if (live_) DrawLiveEffects();
                break;
        }
    }
    ++frames_;
}

}  // namespace bench
