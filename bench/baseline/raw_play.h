// The hand-written game the frame benchmarks hold the engine to: Box2D and SDL by hand over a copy of the
// engine's world (taken when play starts) and the same sprites. It steers the ball with the same finger,
// bounces it on a brick's top in a contact listener, turns it a quarter at a bounce, follows it down with a
// camera whose shake rolls the view as the game's does (a turned sprite costs SDL's software renderer about
// twice an unturned one), keeps its ribbon and landing splash, hangs the sky on the camera and drifts, wraps
// and raises its clouds by their factors (out of the simulation and undrawn while out of sight, as the game
// keeps them), and draws each frame with SDL calls (a clear, a copy of each sprite's texture in view, its
// tint baked in as the engine's software target does, the sky's rows in sight as the engine draws them,
// SDL_RenderGeometry for the ribbon and the particles). Live, it also does what the pieces do in the engine:
// moving bricks turned at the view's edges, hinged bricks on their two joints losing one at the first
// landing, ghost bricks fading and passable, breakable bricks shattering into particles at the ball's touch,
// bombs fusing and blowing up into a short-lived hazard with its flash, fireball and particles, side cannons
// firing on their clocks and their balls flying until they leave the view. It keeps its HUD as the game keeps
// its own (baseline/raw_hud.h). As in the game, the moving, ghost, bomb and hinged bricks and the cannons
// farther from the camera than the game's reach sleep (a moving brick's body out of the world, a ghost not
// fading, a cannon not firing, a hinged brick at rest out of the world with its hinges) and replay what they
// missed when they wake; a lit bomb or a swinging brick is asked again every frame. The copy takes every
// piece, asleep or not.
#pragma once

#include <SDL.h>
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "baseline/raw_hud.h"
#include "baseline/raw_parts.h"
#include "support/engine_play.h"

namespace platform {
class Object;
class ParticleSystem;
class Scene;
class SpriteRenderer;
struct SpriteAsset;
}  // namespace platform
class BackgroundScenery;

namespace bench {

class RawPlay {
public:
    // Copies the engine's world, sprites and effect settings as they stand when play starts; live, the
    // pieces' behaviours too.
    RawPlay(const EnginePlay& source, bool live);
    ~RawPlay();
    RawPlay(const RawPlay&) = delete;
    RawPlay& operator=(const RawPlay&) = delete;

    void Frame(bool draw);
    [[nodiscard]] double SpritesDrawnPerFrame() const { return double(spritesDrawn_) / frames_; }

private:
    // --- the ball, the camera and the sky (raw_play.cpp) ---
    [[nodiscard]] float UnitsPerPixel() const { return 2 * cameraSize_ / kHeight; }
    [[nodiscard]] float HalfViewWidth() const { return cameraSize_ * kWidth / kHeight; }
    // The view turned by the camera's roll, as the engine's view turns the world.
    [[nodiscard]] Vec2 ToPixels(Vec2 world) const;
    // The camera's shake as the game's camera has it: a steady shake while the ball falls faster than the
    // threshold, a jolt when its fall speed changes sharply, each decaying over its time. Only its roll is
    // drawn (it turns every sprite of the world in view); the shake's small offsets cost nothing to draw.
    void ShakeCamera();
    void StartShake(float seconds, float power);
    [[nodiscard]] Vec2 BallPosition() const { return {ball_->GetPosition().x, ball_->GetPosition().y}; }
    void FixedStep(float dx);
    void ClampBall();
    // A quarter turn of the drawn ball after each bounce, eased.
    void Spin();
    void RecordRibbon();
    void MoveClouds();
    void WakeCloud(RawCloud& c);
    void SleepCloud(RawCloud& c);

    // --- copying the engine's level when play starts (raw_copy.cpp) ---
    // The live side's piece for an engine object, made on first sight; nullptr for what is not a brick.
    RawPiece* PieceOf(const platform::Object& o);
    void CopyWorld(const EnginePlay& source);
    // The hinges, so the hinged bricks hang as they do in the engine; the live side keeps them by brick.
    void CopyJoints(b2World& engine, const std::map<const b2Body*, b2Body*>& copies);
    // The sprite's texture with the tint's colour baked in, as the engine's software target keeps it.
    SDL_Texture* Texture(const platform::SpriteAsset& sprite, SDL_Color tint);
    static bool OnBall(const platform::Object& o, const platform::Object& ball);
    RawDrawn SpriteOf(const platform::SpriteRenderer& s);
    void CopyDrawing(const EnginePlay& source);
    void CopyCannons(platform::Scene& scene);
    [[nodiscard]] bool IsCloud(const platform::Object& o) const { return cloudObjects_.contains(&o); }
    // The sky's clouds with their bodies (those that have one), factors and drifts, and the numbers that
    // place them, each with its entry in the drawing.
    void CopySky(const BackgroundScenery& scenery);
    ParticleRecipe RecipeOf(const platform::ParticleSystem& p);
    RawEffect& EffectOf(const platform::ParticleSystem& p);
    // The blast a bomb leaves: its hazard's size, its flash and fireball sprites, its sparks and smoke.
    void CopyBlast(platform::Scene& scene);

    // --- the live pieces (raw_pieces.cpp) ---
    // The live pieces and the cannons in order of height, for the stretch within reach of the view.
    void SortByHeight();
    // Wakes what came within reach and puts to sleep what left it, as the game does: asleep, a moving
    // brick's body is out of the step, a ghost does not fade and a cannon does not fire.
    void Reach();
    // False while the piece may not sleep yet: a lit bomb, a hinged brick not at rest.
    bool Sleep(RawPiece& p);
    // A moving or hinged brick's body out of the world and back, its hinges with it.
    void Park(RawPiece& p);
    void Unpark(RawPiece& p);
    // A piece or a cannon that wakes replays what it missed, as the game's do.
    void CatchUp(RawPiece& p);
    void CatchUp(RawCannon& c);
    void TurnMovingBricks();
    void AnswerTouches();
    [[nodiscard]] Vec2 PieceAt(const RawPiece& p) const;
    void Remove(RawPiece& p);
    void LiveFrame();
    void Fire(const RawCannon& c);
    void RemoveShotsOutOfView();
    // FadeInOut's cycle, with the fixture's mask standing in for switching the collider off.
    void Fade(RawPiece& p);
    static void Passable(RawPiece& p, bool passable);
    void Explode(RawPiece& p);

    // --- effects and drawing (raw_draw.cpp) ---
    // A burst of the recipe's count at a point; vy sets the shards' velocity over their life as Breakable
    // does.
    void Burst(RawEffect& e, Vec2 at, float vy = 0);
    static void MoveParticles(RawEffect& e);
    void DrawSprite(const RawDrawn& s, Vec2 world, float rotation, Vec2 scale = {1, 1});
    // The sky, an opaque picture of one colour a row far larger than the view, as the engine's software
    // target draws it: each row's colour worked out once by stretching it to its drawn height, then its rows
    // in sight filled, a rectangle a run of one colour (SDL's software renderer stretches a picture that
    // reaches past the target through a temporary as large as the whole picture).
    void DrawSky(const RawDrawn& sky);
    void StretchSky(const RawDrawn& sky, int height);
    void DrawRibbon();
    void DrawParticles(const RawEffect& e);
    // Each blast's flash and fireball, growing and fading as the blast's animation has them, then the
    // particles of every live effect.
    void DrawLiveEffects();
    void Draw();

    static constexpr float kFuseSeconds = 1.0f;  // as the bomb's graph runs it
    static constexpr float kHazardSeconds = 0.3f;
    static constexpr float kFlareSeconds = 0.1f;
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr float kBlastSeconds = 1.3f;
    static constexpr float kMuzzleHeight = 0.8f;  // of the cannon's collider height, as Cannon fires

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Uint32> skyRows_;  // the colour of each row of the sky stretched to its drawn height
    std::map<std::uint64_t, SDL_Texture*> textures_;  // by sprite and baked tint
    b2World world_{{0, -9.81f}};
    LandingListener listener_;
    b2Body* ball_ = nullptr;
    b2Body* ground_ = nullptr;
    Finger finger_;
    bool live_ = false;
    float accumulator_ = 0;
    float ballHalfWidth_ = 0, splashDrop_ = 0, bounceSpeed_ = 0, fastestFall_ = 0;
    float ballRotation_ = 0, spinFrom_ = 0, spinTimer_ = -1, spinSeconds_ = 0.3f;
    float cameraSize_ = 5, cameraY_ = 0, followOffset_ = 2;
    float shakeAbove_ = 0, previousFall_ = 0, shakeTimer_ = 0, shakeSeconds_ = 0, shakePower_ = 0,
          shakeFrom_ = 0;
    float roll_ = 0, drawRoll_ = 0;  // degrees, counter-clockwise: the shake's, and the one being drawn
    SDL_Color background_{};
    std::vector<RawDrawn> drawing_;
    RawEffect splash_;
    std::vector<RawPiece> pieces_;
    std::vector<std::size_t> livePieces_;  // moving, ghost, bomb and hinged bricks, highest first
    std::vector<std::size_t> restless_;    // in livePieces_: out of reach, not asleep yet
    std::vector<std::size_t> litBombs_;
    std::pair<std::size_t, std::size_t> awakePieces_{0, 0}, awakeCannons_{0, 0};  // [first, last)
    long frame_ = 0, step_ = 0;  // frames and fixed steps played
    std::map<const platform::Object*, std::size_t> pieceIndex_;
    std::map<const platform::Object*, b2Body*> bodies_;  // by the engine object whose body it copies
    std::vector<RawCloud> clouds_;
    std::set<const platform::Object*> cloudObjects_;
    float cloudSlot_ = 0, cloudReach_ = 0, cloudSight_ = 0;
    std::map<const platform::ParticleSystem*, std::unique_ptr<RawEffect>> effects_;
    std::vector<RawBlast> blasts_;
    std::vector<RawCannon> cannons_;
    std::vector<b2Body*> shots_;
    RawDrawn shotSprite_;
    Vec2 shotSize_;
    float shotReach_ = 0;
    Vec2 blastHazard_;
    RawDrawn flash_, fireball_;
    RawEffect* sparks_ = nullptr;
    RawEffect* smoke_ = nullptr;
    std::minstd_rand random_{11};
    RawHud hud_;
    RibbonRecipe ribbon_;
    std::vector<std::pair<Vec2, float>> ribbonPoints_;
    float time_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    long spritesDrawn_ = 0;
    long frames_ = 0;
};

}  // namespace bench
