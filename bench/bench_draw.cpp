// Drawing a busy frame on SDL's software renderer (the headless screenshot path): 500 rotated, tinted sprites
// and 200 particles through the engine — camera, drawing order, sprite renderers, a particle system — against
// the same picture drawn with SDL calls by hand (colour and alpha modulation, then a rotated copy per
// sprite).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "content/art/art.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_target.h"
#include "platform/render/render_world.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "support/ratio.h"
#include "support/raw_texture.h"

namespace {

using platform::Color;
using platform::Vec2;

// Builds much the same picture twice and times only the repeated drawing of it, since the set-up
// runs before each benchmark's loop. Both sides take their sprites from one seeded list in world
// units: the engine side turns it into scene objects seen by a camera, the raw side into pixel
// positions worked out in advance. The particles share their count, colours and size range, but
// not their exact places. The report then sets the two timings against each other.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 500;
constexpr int kParticles = 200;
// 960 / 10 gives 96 pixels per unit. The raw side scales by this, so it has to change together
// with the camera's orthographicSize.
constexpr float kUnitPixels = kHeight / 10.0f;  // a camera of size 5

const char* const kSpriteNames[] = {"brick_standard", "ball_default", "star", "cloud_1", "spike"};
const Color kTints[] = {Color::Bytes(255, 120, 120), Color::Bytes(120, 255, 160),
                        Color::Bytes(130, 160, 255), Color::Bytes(255, 230, 120),
                        Color{1, 1, 1, 0.6f},        Color::Bytes(220, 140, 255)};

struct Placement {
    const char* sprite;
    Vec2 position;  // world units
    float rotation;
    float scale;
    Color tint;
};

// The fixed seed gives both benchmarks the same list. Centres stay just inside the view, whose
// half width is 270 / 96 = 2.8125 units.
std::vector<Placement> Placements() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-2.8f, 2.8f), y(-5, 5), angle(0, 360), scale(0.6f, 1.2f);
    std::vector<Placement> out;
    // Braces evaluate left to right, so the random draws keep their order. Sprite and tint pairs
    // repeat after 30: i = 34 gets sprite 4 and tint 4, as i = 4 does.
    for (int i = 0; i < kSprites; ++i)
        out.push_back(
            {kSpriteNames[i % 5], {x(random), y(random)}, angle(random), scale(random), kTints[i % 6]});
    return out;
}

void BM_EngineDraw(benchmark::State& state) {
    content::RegisterArt();
    platform::Screen::Configure(kWidth, kHeight);
    platform::Scene scene("Bench");
    scene.CreateObject("Camera").AddComponent<platform::Camera>().orthographicSize = 5;
    for (const Placement& p : Placements()) {
        platform::Object& o = scene.CreateObject(p.sprite);
        o.SetPosition(p.position);
        o.SetRotation(p.rotation);
        o.SetLocalScale({p.scale, p.scale, 1});
        o.AddComponent<platform::SpriteRenderer>(platform::Sprite(p.sprite), p.tint);
    }
    auto& ps = scene.CreateObject("Sparks").AddComponent<platform::ParticleSystem>();
    ps.sprite = platform::Sprite("particle_star");
    ps.startLifetime = 1000;
    ps.startSpeed = {0, 2};
    ps.startSize = {0.1f, 0.25f};
    ps.startRotation = {0, 360};
    ps.startColor = platform::ColorRange(Color::Bytes(255, 220, 80), Color::Bytes(255, 90, 160));
    ps.maxParticles = kParticles;
    ps.Emit(kParticles);
    // Thirty steps of 1/30 add up to one second, far below the lifetime of 1000, so no particle
    // runs out.
    for (int i = 0; i < 30; ++i)
        scene.System<platform::RenderWorld>().LateFrame(1 / 30.0f);  // spread them out
    // Paused, so the timed passes draw the particles where they are now.
    ps.Pause();
    auto target = platform::RenderTarget::CreateSoftware(kWidth, kHeight);
    for (auto _ : state) platform::DrawWorld(scene, *target);
}
BENCHMARK(BM_EngineDraw)->Unit(benchmark::kMillisecond);

// Takes pixels. The modulation stays on a texture, and the particles share one, so it is set
// before each copy. The casts drop fractions: alpha 0.6 becomes 153.
void DrawByHand(SDL_Renderer* r, SDL_Texture* t, Vec2 centre, Vec2 size, float angle, Color c) {
    SDL_SetTextureColorMod(t, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255));
    SDL_SetTextureAlphaMod(t, Uint8(c.a * 255));
    const SDL_FRect dst{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    SDL_RenderCopyExF(r, t, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

void BM_RawDraw(benchmark::State& state) {
    content::RegisterArt();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    struct Sprite {
        SDL_Texture* texture;
        Vec2 centre, size;
        float angle;
        Color tint;
    };
    std::vector<Sprite> sprites;
    for (const Placement& p : Placements()) {
        const platform::Sprite s(p.sprite);
        // World y points up and SDL's points down, hence the minus: y = 5 lands on row 480 - 480 =
        // 0. The angle is negated because SDL turns clockwise.
        sprites.push_back(
            {bench::RawTextureOf(renderer, platform::Sprite(p.sprite).Asset()->pixels),
             {kWidth / 2 + p.position.x * kUnitPixels, kHeight / 2 - p.position.y * kUnitPixels},
             s.Size() * (p.scale * kUnitPixels),
             -p.rotation,
             p.tint});
    }
    SDL_Texture* spark = bench::RawTextureOf(renderer, platform::Sprite("particle_star").Asset()->pixels);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Sprite> particles;
    for (int i = 0; i < kParticles; ++i) {
        // The engine's startSize range of 0.1 to 0.25 units, here 9.6 to 24 pixels.
        const float size = (0.1f + 0.15f * unit(random)) * kUnitPixels;
        particles.push_back(
            {spark,
             {kWidth / 2 + (unit(random) - 0.5f) * 2 * kUnitPixels,
              kHeight / 2 + (unit(random) - 0.5f) * 2 * kUnitPixels},
             {size, size},
             unit(random) * 360,
             platform::Lerp(Color::Bytes(255, 220, 80), Color::Bytes(255, 90, 160), unit(random))});
    }
    for (auto _ : state) {
        // Without this fill the translucent sprites would build up over the previous pass's
        // picture.
        SDL_SetRenderDrawColor(renderer, 40, 44, 60, 255);
        SDL_RenderFillRect(renderer, nullptr);
        for (const Sprite& s : sprites) DrawByHand(renderer, s.texture, s.centre, s.size, s.angle, s.tint);
        for (const Sprite& p : particles) DrawByHand(renderer, p.texture, p.centre, p.size, p.angle, p.tint);
    }
    // Frees the renderer's textures too, and comes before the surface it draws into is freed.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RawDraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndReport(argc, argv, {{"draw", "BM_EngineDraw", "BM_RawDraw"}});
}
