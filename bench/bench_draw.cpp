// Drawing a busy frame on SDL's software renderer (the headless screenshot path): 500 rotated, tinted sprites
// and 200 particles through the engine — camera, drawing order, sprite renderers, a particle system — against
// the same picture drawn with SDL calls by hand: each sprite's texture with its tint's colour baked in once
// (as the engine's software target does), its alpha modulated and a rotated copy per sprite, and the
// particles as turned, coloured squares in one geometry call.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <utility>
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
    for (int i = 0; i < 30; ++i)
        scene.System<platform::RenderWorld>().LateFrame(1 / 30.0f);  // spread them out
    ps.Pause();
    auto target = platform::RenderTarget::CreateSoftware(kWidth, kHeight);
    for (auto _ : state) platform::DrawWorld(scene, *target);
}
BENCHMARK(BM_EngineDraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A sprite as the raw side keeps it: its texture with the tint's colour baked in, as the engine's software
// target keeps it, and the tint's alpha applied at draw.
struct RawSprite {
    SDL_Texture* texture;
    bool opaque;
    Vec2 centre, size;
    float angle;
    Uint8 alpha;
};

void DrawByHand(SDL_Renderer* r, const RawSprite& s) {
    SDL_SetTextureBlendMode(s.texture, s.opaque && s.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(s.texture, s.alpha);
    const SDL_FRect dst{s.centre.x - s.size.x / 2, s.centre.y - s.size.y / 2, s.size.x, s.size.y};
    SDL_RenderCopyExF(r, s.texture, nullptr, &dst, s.angle, nullptr, SDL_FLIP_NONE);
}

SDL_Color Bytes(Color c) {
    return {Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255)};
}

// A particle: a turned, coloured square of the spark's picture, as the engine's particle system draws it.
struct RawParticle {
    Vec2 centre;
    float half, angle;
    SDL_Color color;
};

// Every particle as two triangles of one geometry call.
void DrawParticles(SDL_Renderer* r, SDL_Texture* t, const std::vector<RawParticle>& particles,
                   std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    vertices.clear();
    indices.clear();
    for (const RawParticle& p : particles) {
        const Vec2 ax = platform::Rotate({p.half, 0}, p.angle);
        const Vec2 ay{-ax.y, ax.x};
        const int base = static_cast<int>(vertices.size());
        for (const auto& [corner, uv] : {std::pair{-ax - ay, Vec2{0, 0}}, std::pair{ax - ay, Vec2{1, 0}},
                                         std::pair{ax + ay, Vec2{1, 1}}, std::pair{-ax + ay, Vec2{0, 1}}}) {
            const Vec2 at = p.centre + corner;
            vertices.push_back({{at.x, at.y}, p.color, {uv.x, uv.y}});
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, t, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void BM_RawDraw(benchmark::State& state) {
    content::RegisterArt();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::map<std::pair<std::string, std::uint32_t>, SDL_Texture*> baked;  // by sprite and tint colour
    std::vector<RawSprite> sprites;
    for (const Placement& p : Placements()) {
        const platform::Sprite s(p.sprite);
        const SDL_Color tint = Bytes(p.tint);
        SDL_Texture*& t = baked[{p.sprite, Uint32{tint.r} << 16 | Uint32{tint.g} << 8 | tint.b}];
        if (!t) t = bench::RawTextureOf(renderer, s.Asset()->Pixels(), tint);
        sprites.push_back(
            {t,
             bench::IsOpaque(s.Asset()->Pixels()),
             {kWidth / 2 + p.position.x * kUnitPixels, kHeight / 2 - p.position.y * kUnitPixels},
             s.Size() * (p.scale * kUnitPixels),
             -p.rotation,
             tint.a});
    }
    SDL_Texture* spark = bench::RawTextureOf(renderer, platform::Sprite("particle_star").Asset()->Pixels());
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<RawParticle> particles;
    for (int i = 0; i < kParticles; ++i) {
        const float half = 0.5f * (0.1f + 0.15f * unit(random)) * kUnitPixels;
        const Vec2 centre{kWidth / 2 + (unit(random) - 0.5f) * 2 * kUnitPixels,
                          kHeight / 2 + (unit(random) - 0.5f) * 2 * kUnitPixels};
        const float angle = unit(random) * 360;
        particles.push_back(
            {centre, half, angle,
             Bytes(platform::Lerp(Color::Bytes(255, 220, 80), Color::Bytes(255, 90, 160), unit(random)))});
    }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 40, 44, 60, 255);
        SDL_RenderFillRect(renderer, nullptr);
        for (const RawSprite& s : sprites) DrawByHand(renderer, s);
        DrawParticles(renderer, spark, particles, vertices, indices);
    }
    for (auto& [key, texture] : baked) SDL_DestroyTexture(texture);
    SDL_DestroyTexture(spark);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RawDraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndReport(argc, argv, {{"draw", "BM_EngineDraw", "BM_RawDraw"}});
}
